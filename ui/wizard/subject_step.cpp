// The subject step: the education system, the grid of subject pictures and
// the chosen subject.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>

#include "core/generation/catalogue.h"
#include "core/text/education_system.h"
#include "core/text/text_util.h"
#include "platform/settings_store.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/tree_canvas.h"
#include "ui/common/wizard_pictures.h"
#include "ui/common/skin_widgets.h"

namespace {

constexpr int kButtonWidth = 179;
constexpr int kButtonHeight = 51;

}  // namespace

std::string FrmWizard::ChosenSubject() const {
  // An empty text stands for no chosen subject, as before any click or after the list is rebuilt.
  if (lstAsigIndex_ < 0 || lstAsigIndex_ >= static_cast<int>(lstAsig_.size())) return "";
  return SubjectOfLine(lstAsig_[static_cast<size_t>(lstAsigIndex_)]);
}

QWidget* FrmWizard::SubjectButton(int n) const {
  // Buttons are indexed from 1, and an index out of range gives nullptr.
  return n >= 1 && n < static_cast<int>(imageAsig_.size()) ? imageAsig_[static_cast<size_t>(n)] : nullptr;
}

int FrmWizard::GridTop() const { return picAsig_->y(); }

void FrmWizard::CmbSYSEDUClick() {
  if (ignoreControlEvents_) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  ChooseEducationSystem(systems_.KeyOf(cmbSysEdu_->currentIndex()));
  // Subjects depend on the system, so they are gathered again and the first one, if there is any,
  // is chosen.
  Recopilar_Asignaturas();
  frame1_[2]->setFocus();
  if (subjectCount_ > 0) ImageASIGClick(1);
  QGuiApplication::restoreOverrideCursor();
}

void FrmWizard::Recopilar_Asignaturas() {
  const std::vector<std::string> names = GatherSubjects();
  subjectCount_ = static_cast<int>(names.size());
  // Selection, label and Next are reset before the early return, so an empty catalogue leaves no
  // subject and Next disabled.
  lstAsig_.clear();
  lstAsigIndex_ = -1;
  for (size_t i = 1; i < imageAsig_.size(); ++i) imageAsig_[i]->hide();
  shaSelec_->hide();
  label1_[18]->setText(QString::fromStdString(GetL_win("NoSubjectSelec")));
  cmdNext_->setEnabled(false);
  if (subjectCount_ == 0) return;

  lstAsig_ = SubjectListLines(names);
  // Five rows of three buttons fit, so more than 15 subjects need the scroll bar and a narrower
  // panel.
  const bool scrolls = subjectCount_ > 15;
  picAsig_->resize(scrolls ? 611 : 632, picAsig_->height());
  vscroll3_->setVisible(scrolls);
  ignoreControlEvents_ = true;
  // The range counts rows past the first five: 33 subjects give (33 - 13) / 3 = 6 over 11 rows.
  // The guard stops VScroll3Change from moving the panel meanwhile.
  vscroll3_->setRange(0, std::max(0, (subjectCount_ - 13) / 3));
  vscroll3_->setValue(0);
  ignoreControlEvents_ = false;
  picAsig_->move(0, 0);

  for (int i = 1; i <= subjectCount_; ++i) {
    const std::string name = SubjectOfLine(lstAsig_[static_cast<size_t>(i - 1)]);
    // A button is made only when none exists at index i, and it is kept for later rebuilds; each
    // lambda holds its own i.
    if (static_cast<int>(imageAsig_.size()) <= i) {
      auto* button = new ClickLabel(picAsig_);
      button->resize(kButtonWidth, kButtonHeight);
      button->setScaledContents(true);
      button->setPixmap(subjectTemplate_);
      connect(button, &ClickLabel::pressed, this, [this, i](Qt::MouseButton) { ImageASIGClick(i); });
      connect(button, &ClickLabel::doubleClicked, this, [this, i] { ImageASIGDblClick(i); });
      imageAsig_.push_back(button);
    }
    ClickLabel* button = imageAsig_[static_cast<size_t>(i)];
    const std::filesystem::path picture = SubjectPicture(name);
    std::error_code ec;
    if (!std::filesystem::exists(picture, ec)) {
      button->setPixmap(subjectTemplate_);
    } else {
      const QPixmap loaded = PictureFile(picture.string());
      // A picture that fails to load leaves the button's previous pixmap.
      if (!loaded.isNull()) button->setPixmap(loaded);
    }
    button->setToolTip(QString::fromStdString(name));
    // Button 5 lands in column 1, row 1, at (225, 83), or at (216, 83) with the scroll bar.
    const int c = (i - 1) % 3, r = (i - 1) / 3;
    button->move(scrolls ? 20 + 196 * c : 25 + 200 * c, 15 + 68 * r);
    button->show();
    button->raise();
  }
  shaSelec_->raise();
}

void FrmWizard::ImageASIGClick(int n) {
  if (n < 1 || n > subjectCount_) return;
  cmdNext_->setEnabled(true);
  setFocus();
  // Button n shows list line n - 1.
  lstAsigIndex_ = n - 1;
  QWidget* button = imageAsig_[static_cast<size_t>(n)];
  shaSelec_->move(button->x() - 7, button->y() - 7);
  shaSelec_->show();
  shaSelec_->raise();
  label1_[18]->setText(QString::fromStdString(ChosenSubject()));
  if (subjectCount_ > 15) {
    // With scrolling, 15 buttons show from 3 × value + 1, and a button outside them moves the grid
    // one row: at value 2 buttons 7 to 21 show, and choosing 22 sets value 3.
    const int first = 3 * vscroll3_->value() + 1;
    if (n < first) vscroll3_->setValue(vscroll3_->value() - 1);
    else if (n > first + 14) vscroll3_->setValue(vscroll3_->value() + 1);
  }
}

void FrmWizard::ImageASIGDblClick(int n) {
  cmdNext_->setEnabled(true);
  treeCanvas_->SetVScrollValue(0);
  CmdNextClick();
}

void FrmWizard::VScroll3Change() {
  if (ignoreControlEvents_) return;
  // Each step moves the panel by one 68-pixel row, which is the grid's row pitch.
  picAsig_->move(0, -68 * vscroll3_->value());
  setFocus();
}

void FrmWizard::LoadTOLISTBOX_BUILT_CODE() {
  LoadSelectionTree(ChosenSubject(), Kinds(), list1_, tree_);
  // Row 1 is the subject root.
  treeCanvas_->SetCurrentRow(1);
}
