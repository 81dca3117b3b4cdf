// The numbering step: prefix, first number, suffix and colour of the problem
// numbers; page numbers on or off, first page number, position and alignment.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/common/header_controls.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/common/skin_widgets.h"

void FrmWizard::Picture2MouseDown(int x) { PickSwatch(x, header_.COLRESPRO, shape2_); }

void FrmWizard::Check1Click() {
  PageNumbersTicked(check1_, frame2_6_, header_.POSNUMPAG, [this] { Combo1Click(); });
}

void FrmWizard::Combo1Click() {
  if (ignoreControlEvents_) return;
  std::array<int, 2> shown{};
  PageListsChanged(combo1_, combo2_, check1_, image4_, sketches_, header_.POSNUMPAG, shown);
}
