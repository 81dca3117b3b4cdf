// The titles step: pre-title, title and two lines of additional text, each
// stored trimmed in the header; Enter and the arrows move between the boxes.
#include <QKeyEvent>
#include <QLineEdit>

#include "core/text/text_util.h"
#include "ui/common/header_controls.h"
#include "ui/common/layout_helpers.h"
#include "ui/wizard/frm_wizard.h"

void FrmWizard::TitleChange(QLineEdit* box, std::string& field) { field = txt::Trim(BoxText(box)); }

bool FrmWizard::TitleKey(QLineEdit* box, QKeyEvent* e) {
  return TitleRingKey({txtPretit_, txTitulo_, txtPosti1_, txtPosti2_}, box, e);
}
