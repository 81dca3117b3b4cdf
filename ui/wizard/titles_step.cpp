// The titles step: pre-title, title and two lines of additional text, each
// stored trimmed in the header; Enter and the arrows move between the boxes.
#include <QKeyEvent>
#include <QLineEdit>

#include "core/text/text_util.h"
#include "ui/wizard/frm_wizard.h"

void FrmWizard::TitleChange(QLineEdit* box, std::string& field) { field = txt::Trim(box->text().toStdString()); }

bool FrmWizard::TitleKey(QLineEdit* box, QKeyEvent* e) {
  const std::array<QLineEdit*, 4> cycle = {txtPretit_, txTitulo_, txtPosti1_, txtPosti2_};
  int at = -1;
  for (int i = 0; i < 4; ++i)
    if (cycle[static_cast<size_t>(i)] == box) at = i;
  if (at < 0) return false;
  int to = -1;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Down) to = (at + 1) % 4;
  else if (e->key() == Qt::Key_Up) to = (at + 3) % 4;
  if (to < 0) return false;
  cycle[static_cast<size_t>(to)]->setFocus(Qt::OtherFocusReason);
  return true;
}
