// The details of the tree's current row: difficulty, description, and for a
// ticked type the number of problems and of questions per problem.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "core/text/text_util.h"
#include "ui/common/box_number.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/tree_canvas.h"
#include "ui/common/skin_widgets.h"

namespace {

// The spinners hold the negated number (see the layout), so that the upper
// arrow raises it.
int SpinnerValue(const QScrollBar* s) { return -s->value(); }
int SpinnerTop(const QScrollBar* s) { return -s->minimum(); }
int SpinnerBottom(const QScrollBar* s) { return -s->maximum(); }

}  // namespace

void FrmWizard::AE_ItemEXProyect() {
  const int row = treeCanvas_->CurrentRow();
  if (row < 1 || row > treeCanvas_->ArbolCount()) return;
  ArbolItem& e = treeCanvas_->Item(row);
  imageProgre_->hide();
  for (size_t d = 1; d <= 3; ++d) imgDif_[d]->hide();
  label1_[10]->hide();

  struct Code {
    const char* Text;
    QLabel* Picture;
    const std::string* Caption;
  };
  const Code codes[4] = {{"&DP", imageProgre_, &progressiveDifficultyText_},
                         {"&D1", imgDif_[1], &difficultyTexts_[1]},
                         {"&D2", imgDif_[2], &difficultyTexts_[2]},
                         {"&D3", imgDif_[3], &difficultyTexts_[3]}};
  std::string description = e.Description;
  for (const Code& c : codes)
    if (txt::Left(e.Description, 3) == c.Text) {
      c.Picture->show();
      label1_[10]->setText(QString::fromStdString(*c.Caption));
      label1_[10]->show();
      description = txt::Mid(e.Description, 4);
      break;
    }
  label1_[6]->setText(QString::fromStdString(description));
  label1_[27]->setToolTip(QString::fromStdString(txt::Left(e.ModuleName, 13) + "-" + std::to_string(e.TypeNumber)));

  const auto showGroup = [this](int n, bool on) {
    const auto k = static_cast<size_t>(n);
    for (QWidget* w : {static_cast<QWidget*>(txCan_[k]), static_cast<QWidget*>(vscroll2_[k]),
                       static_cast<QWidget*>(amountShapes_[k]), static_cast<QWidget*>(label1_[n == 0 ? 16 : 21])})
      w->setVisible(on);
  };
  if (!e.IsTopic && e.Selected) {
    showGroup(0, true);
    if (e.Count == 0) e.Count = 1;
    SetBoxText(0, e.Count);
    if (e.Kind == 1 || e.Kind == 2) {
      showGroup(1, true);
      if (e.ItemCount == 0) e.ItemCount = 6;
      SetBoxText(1, e.ItemCount);
      label1_[21]->setText(QString::fromStdString(GetL_win(e.Kind == 1 ? "NumberQuestionsEach" : "NumberExercicesEach")));
      RECUENTA();
      return;
    }
    showGroup(1, false);
  } else {
    showGroup(0, false);
    showGroup(1, false);
  }
  RECUENTA();
}

// Puts a number into a box; the box's rule then stores it, also when the box
// already showed that text (so a count above the type's maximum never stays).
void FrmWizard::SetBoxText(int n, int value) {
  QLineEdit* box = txCan_[static_cast<size_t>(n)];
  const QString text = QString::number(value);
  if (box->text() == text) TxCanChange(n);
  else box->setText(text);
}

void FrmWizard::TxCanChange(int n) {
  const int row = treeCanvas_->CurrentRow();
  if (row < 1 || row > treeCanvas_->ArbolCount()) return;
  ArbolItem& e = treeCanvas_->Item(row);
  QLineEdit* box = txCan_[static_cast<size_t>(n)];
  QScrollBar* spinner = vscroll2_[static_cast<size_t>(n)];
  const std::optional<int> v = ReadBoxNumber16(box->text().toStdString());
  // A type that allows fewer questions than the spinner's bottom keeps its maximum.
  if (n == 1 && v && e.MaxItems >= 1 && e.MaxItems < SpinnerBottom(spinner) && *v == e.MaxItems) {
    e.ItemCount = e.MaxItems;
    return;
  }
  if (v && *v >= SpinnerBottom(spinner) && *v <= SpinnerTop(spinner)) {
    spinner->setValue(-*v);
    if (n == 0) {
      e.Count = *v;
      RECUENTA();
      return;
    }
    // A type never gets more questions than it allows.
    if (e.MaxItems >= 1 && *v > e.MaxItems) {
      e.ItemCount = e.MaxItems;
      if (e.MaxItems >= SpinnerBottom(spinner)) spinner->setValue(-e.MaxItems);
      box->setText(QString::number(e.MaxItems));
      return;
    }
    e.ItemCount = *v;
    return;
  }
  // Rejected: the spinner's value comes back.
  const int kept = SpinnerValue(spinner);
  box->setText(QString::number(kept));
  if (n == 0) {
    e.Count = kept;
    RECUENTA();
  } else {
    e.ItemCount = e.MaxItems >= 1 ? std::min(kept, e.MaxItems) : kept;
  }
}

void FrmWizard::VScroll2Change(int n) {
  txCan_[static_cast<size_t>(n)]->setText(QString::number(SpinnerValue(vscroll2_[static_cast<size_t>(n)])));
}
