// The wizard's steps: Next, Back, Cancel, the picture buttons, the option
// toggles, the keys, the mouse wheel and the running total.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "core/text/text_util.h"
#include "platform/messages.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/wizard/tree_canvas.h"
#include "ui/common/skin_widgets.h"

// These accessors read the hidden command buttons, which hold the real state behind the picture
// buttons.
bool FrmWizard::NextEnabled() const { return cmdNext_->isEnabled(); }
bool FrmWizard::BackEnabled() const { return cmdBack_->isEnabled(); }
std::string FrmWizard::NextCaption() const { return cmdNext_->text().toStdString(); }

// Slot 0 stays false from the value-initialisation; slots 1..4 follow the kind boxes.
DocumentKinds FrmWizard::Kinds() const {
  DocumentKinds k{};
  for (size_t i = 1; i <= 4; ++i) k[i] = chkTip_[i]->isChecked();
  return k;
}

// Sets the welcome texts 3 and 4 back to black. This runs on every Next and Back and when the
// welcome step is turned back on.
void FrmWizard::SetBlack() {
  for (int i : {3, 4}) {
    QPalette p = label1_[i]->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    label1_[i]->setPalette(p);
  }
}

// Exactly one step panel ends up visible.
void FrmWizard::ShowStep(int step) {
  frame1_[static_cast<size_t>(step)]->show();
  for (int k = 1; k <= 7; ++k)
    if (k != step) frame1_[static_cast<size_t>(k)]->hide();
}

void FrmWizard::CmdNextClick() {
  if (!cmdNext_->isEnabled()) return;
  SetBlack();
  // Leaving step 4 with more than kMaxProblems chosen shows a warning and keeps the wizard on step
  // 4.
  if (wizardStep_ == 4) {
    if (chosenTotal_ > kMaxProblems) {
      platform::ShowMessage(GetL_win("More500Problems"), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
      return;
    }
    if (txTitulo_->text().isEmpty()) txTitulo_->setText(QString::fromStdString(GetDefaultTitle()));
  }
  if (wizardStep_ == 7) {
    Finish();
    return;
  }
  // Steps that are off are skipped. From step 2 with the advanced steps off, step 3 is passed over
  // and step 4 is shown. Whenever the loop reaches step 7, the caption becomes Finish.
  do {
    ++wizardStep_;
    cmdNext_->setText(QString::fromStdString(wizardStep_ == 7 ? GetL_win("But_Finish") : GetL_win("But_Next") + " >"));
  } while (!stepEnabled_[static_cast<size_t>(wizardStep_)]);
  ShowStep(wizardStep_);
  // With the welcome step off there is nothing before step 2, so Back is disabled there.
  cmdBack_->setEnabled(!(wizardStep_ == 2 && !stepEnabled_[1]));
  // The wheel stays hooked once set and is unhooked only in done; MouseWheel checks which panel is
  // visible itself.
  if (wizardStep_ == 2 || wizardStep_ == 4) HookMouseWheel();
  EnterStep(wizardStep_, true);
}

void FrmWizard::EnterStep(int step, bool byNext) {
  switch (step) {
    case 2:
      // Next stays off on the subject step until a subject is chosen, which is shown by a
      // non-negative lstAsigIndex_.
      if (byNext && lstAsigIndex_ < 0) cmdNext_->setEnabled(false);
      break;
    case 3:
      if (byNext) ChkTIPClick();
      else label1_[30]->show();
      break;
    case 4: {
      if (byNext) {
        // The key joins the kind code and the subject name. The tree is reloaded only when either
        // one changed, so going back to step 3 and forward again with the same choices keeps the
        // ticks and amounts.
        const std::string key = std::to_string(DocumentKindCode(Kinds())) + ChosenSubject();
        if (key != loadedTreeKey_) {
          loadedTreeKey_ = key;
          LoadTOLISTBOX_BUILT_CODE();
        }
        cmdNext_->setEnabled(txt::Val(txTot_->text().toStdString()) != 0);
      }
      treeCanvas_->SetCurrentRow(1);
      treeCanvas_->ActualizaTree();
      // Only entry by Next scrolls the tree back to its top.
      if (byNext) treeCanvas_->SetVScrollValue(0);
      treeCanvas_->setFocus();
      AE_ItemEXProyect();
      break;
    }
    case 7:
      if (byNext) txTitulo_->setFocus();
      break;
    default: break;
  }
}

void FrmWizard::CmdBackClick() {
  // This is the same guard that disables Back: there is nothing to go back to from step 1, nor
  // from step 2 when the welcome step is off.
  if (!cmdBack_->isEnabled() || wizardStep_ == 1 || (wizardStep_ == 2 && !stepEnabled_[1])) return;
  SetBlack();
  do {
    --wizardStep_;
    // Back is disabled as soon as the first reachable step is arrived at.
    if (wizardStep_ == 1 || (wizardStep_ == 2 && !stepEnabled_[1])) cmdBack_->setEnabled(false);
    cmdNext_->setText(QString::fromStdString(GetL_win("But_Next") + " >"));
  } while (!stepEnabled_[static_cast<size_t>(wizardStep_)]);
  ShowStep(wizardStep_);
  // The step just left lies ahead, so Next is always usable again.
  cmdNext_->setEnabled(true);
  EnterStep(wizardStep_, false);
}

void FrmWizard::CmdCancelClick() {
  // The defaults are saved once, from the header as the user left it; the
  // close that follows does not save them again.
  GuardarAjustes();
  defaultsSaved_ = true;
  // A value of 0 marks the wizard as cancelled for done and RunCollectionWizard.
  dialogAccepted_ = 0;
  reject();
}

// closing_ makes this run once. Defaults are saved here only for a cancel or close with
// dialogAccepted_ at 0 and not yet saved; Finish sets -1 and has already saved them.
void FrmWizard::done(int result) {
  if (closing_) return;
  closing_ = true;
  UnhookMouseWheel();
  if (dialogAccepted_ == 0) {
    if (!defaultsSaved_) GuardarAjustes();
    defaultsSaved_ = true;
  }
  timer1_->stop();
  QDialog::done(result);
}

void FrmWizard::Timer1Tick() {
  // mirror and dim act only when the state changes, so repeated 50 ms ticks with no change do
  // nothing. The enabled picture comes from image1_[0] and the dimmed one from image1_[3].
  const auto mirror = [this](QPushButton* cmd, size_t i) {
    if (cmd->isEnabled() && !label3_[i]->isEnabled()) {
      image1_[i]->setPixmap(image1_[0]->pixmap());
      label3_[i]->setEnabled(true);
      image1_[i]->setEnabled(true);
    }
  };
  const auto dim = [this](QPushButton* cmd, size_t i) {
    if (!cmd->isEnabled() && label3_[i]->isEnabled()) {
      image1_[i]->setPixmap(image1_[3]->pixmap());
      label3_[i]->setEnabled(false);
      image1_[i]->setEnabled(false);
    }
  };
  mirror(cmdBack_, 1);
  mirror(cmdNext_, 2);
  dim(cmdBack_, 1);
  dim(cmdNext_, 2);
  // The Next caption follows the hidden button's text, so its picture button reads Finish on step
  // 7.
  if (label3_[2]->text() != cmdNext_->text()) label3_[2]->setText(cmdNext_->text());
}

void FrmWizard::CheckClick2() {
  const bool on = check2_->isChecked();
  // One box turns steps 3, 5 and 6 on or off together; the Next and Back loops then skip whichever
  // are off.
  stepEnabled_[3] = stepEnabled_[5] = stepEnabled_[6] = on;
}

void FrmWizard::CheckClick3() {
  if (check3_->isChecked()) {
    stepEnabled_[1] = true;
    if (wizardStep_ == 2) cmdBack_->setEnabled(true);
    SetBlack();
  } else {
    stepEnabled_[1] = false;
    if (wizardStep_ == 2) cmdBack_->setEnabled(false);
  }
}

// Next on the kind step needs at least one kind ticked.
void FrmWizard::ChkTIPClick() {
  int sum = 0;
  for (size_t i = 1; i <= 4; ++i) sum += chkTip_[i]->isChecked() ? 1 : 0;
  cmdNext_->setEnabled(sum != 0);
}

void FrmWizard::TxTOTChange() { cmdNext_->setEnabled(txt::Val(txTot_->text().toStdString()) != 0); }

void FrmWizard::RECUENTA() {
  chosenTotal_ = ChosenProblemCount(tree_);
  txTot_->setText(QString::number(chosenTotal_));
}

void FrmWizard::HookMouseWheel() { wheelHooked_ = true; }
void FrmWizard::UnhookMouseWheel() { wheelHooked_ = false; }

// Escape cancels on any step. Every other key is handled only on the subject step, where it is
// always taken even when it moves nothing.
bool FrmWizard::HandleKey(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CmdCancelClick();
    return true;
  }
  if (!frame1_[2]->isVisible()) return false;
  // p is the 1-based current subject. Up and Down move by 3, so with 10 subjects and p = 5, Down
  // goes to 8, and a second Down stays at 8 because 11 > 10.
  const int p = lstAsigIndex_ + 1;
  int n = -1;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (cmdNext_->isEnabled()) CmdNextClick();
      return true;
    case Qt::Key_Right: n = std::min(p + 1, subjectCount_); break;
    case Qt::Key_Left: n = std::max(p - 1, 1); break;
    case Qt::Key_Down:
    case Qt::Key_PageDown: n = p + 3 <= subjectCount_ ? p + 3 : p; break;
    case Qt::Key_Up:
    case Qt::Key_PageUp: n = p - 3 >= 1 ? p - 3 : p; break;
    case Qt::Key_Home:
      // The list bar is moved to its ends only when there are 15 or more subjects.
      if (subjectCount_ >= 15) vscroll3_->setValue(0);
      n = 1;
      break;
    case Qt::Key_End:
      if (subjectCount_ >= 15) vscroll3_->setValue(vscroll3_->maximum());
      n = subjectCount_;
      break;
    default: break;
  }
  // A target that is out of range, such as n = -1 for an unhandled key, changes nothing.
  if (n >= 1 && n <= subjectCount_) ImageASIGClick(n);
  return true;
}

void FrmWizard::MouseWheel(int buttons, int rotation, int x, int y) {
  // Both bars hold 0 at their start and count rows further on.
  QScrollBar* bar = nullptr;
  // On the tree step the value runs from 0 down to VScrollEnd. A wheel turn down (rotation ≤ 0)
  // goes one row further, so with v = -2 and an end of -5 it becomes -3; a turn up goes back
  // toward 0.
  if (frame1_[4]->isVisible()) {
    if (!treeCanvas_->VScrollShown()) return;
    const int v = treeCanvas_->VScrollValue();
    treeCanvas_->SetVScrollValue(rotation <= 0 ? std::max(v - 1, treeCanvas_->VScrollEnd()) : std::min(v + 1, 0));
    return;
  }
  if (frame1_[2]->isVisible()) bar = vscroll3_;
  if (!bar || bar->isHidden()) return;
  // The subject bar counts up from 0, so a turn down adds one, stopping at the maximum.
  bar->setValue(rotation <= 0 ? std::min(bar->value() + 1, bar->maximum()) : std::max(bar->value() - 1, 0));
}

bool FrmWizard::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Only events of widgets inside this window are handled.
  const bool mine = widget && widget->window() == this;
  if (mine && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key)) return true;
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      if (box == txCan_[0] || box == txCan_[1]) {
        const int n = box == txCan_[0] ? 0 : 1;
        QScrollBar* s = vscroll2_[static_cast<size_t>(n)];
        // Each spinner holds the negated number, so Up lowers the bar value and raises the amount.
        // For example -5 becomes -6, which shows as 6, and the value stops at the range minimum.
        if (key->key() == Qt::Key_Up && s->value() - 1 >= s->minimum()) {
          s->setValue(s->value() - 1);
          return true;
        }
        if (key->key() == Qt::Key_Down && s->value() + 1 <= s->maximum()) {
          s->setValue(s->value() + 1);
          return true;
        }
      }
      if (box == txNumProbIni_) {
        const QString t = key->text();
        // In the start-number box a printable character that is not a digit is swallowed; digits,
        // backspace (8) and keys without printable text pass through.
        if (!t.isEmpty() && t[0] != QChar(8) && !(t[0] >= '0' && t[0] <= '9') && t[0].isPrint()) return true;
      }
      if (TitleKey(box, key)) return true;
    }
    return false;
  }
  if (mine && event->type() == QEvent::FocusIn) {
    // A box's whole text is selected as it gains focus, so typing replaces it.
    if (auto* box = qobject_cast<QLineEdit*>(watched)) box->selectAll();
  }
  if (mine && wheelHooked_ && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Only the vertical angle delta is passed on, and the wheel event is taken so it scrolls
    // nothing else.
    MouseWheel(0, wheel->angleDelta().y(), 0, 0);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
