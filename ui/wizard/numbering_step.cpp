// The numbering step: prefix, first number, suffix and colour of the problem
// numbers; page numbers on or off, first page number, position and alignment.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/wizard/box_number.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/common/skin_widgets.h"

void FrmWizard::NumberBoxChange(QLineEdit* box, int& field, bool emptyIsOne) {
  const std::string text = box->text().toStdString();
  if (emptyIsOne && text.empty()) {
    field = 1;
    return;
  }
  const std::optional<int> v = ReadBoxNumber16(text);
  if (v && *v >= 1 && *v <= 1999) {
    field = *v;
    return;
  }
  box->setText(QString::number(field));
}

void FrmWizard::Picture2MouseDown(int x) {
  const int cell = x >= 0 ? x / 20 : -1;
  if (cell < 0 || cell > 21) return;
  Doc().Header.COLRESPRO = numberBoxPalette_[static_cast<size_t>(cell)];
  shape2_->move(20 * cell + 2, shape2_->y());
}

void FrmWizard::Check1Click() {
  if (check1_->isChecked()) {
    frame2_6_->show();
    Combo1Click();
  } else {
    frame2_6_->hide();
    Doc().Header.POSNUMPAG = 0;
  }
}

void FrmWizard::Combo1Click() {
  if (ignoreControlEvents_) return;
  const int alignment = combo2_->currentIndex();
  image4_[1]->setVisible(alignment == 3 || alignment == 4);  // inside, outside: both pages
  if (const auto choice = PageCodeOfLists(combo1_->currentIndex(), alignment)) {
    image4_[0]->setPixmap(sketches_[static_cast<size_t>(choice->FirstSketch)]);
    if (choice->SecondSketch != 0) image4_[1]->setPixmap(sketches_[static_cast<size_t>(choice->SecondSketch)]);
    Doc().Header.POSNUMPAG = choice->Code;
  }
  if (!check1_->isChecked()) Doc().Header.POSNUMPAG = 0;
}
