/*
 * Implements the dialogs' shared parts. SkinButton creates a picture label and a ClickLabel
 * caption as children of the parent widget. It wires the caption's signals to press, release and
 * the Command callback, and moves both parts from the home point that SetHome sets. SkinDialog
 * fixes the window frame and filters key presses from every child at show time, so Esc and
 * KeyPreview act whatever control has the focus.
 */
#include "ui/dialogs/dialog_parts.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include "platform/messages.h"
#include "platform/program_env.h"
#include "ui/common/skin_frame.h"
#include "ui/common/wizard_pictures.h"
#include "ui/common/skin_widgets.h"

SkinButton::SkinButton(QWidget* parent, const QPixmap& face)
    : QObject(parent), picture_(new QLabel(parent)), caption_(new ClickLabel(parent)) {
  // Until SetHome runs, home_ is (0, 0).
  picture_->resize(141, 34);
  picture_->setPixmap(face);
  caption_->resize(141, 22);
  caption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  caption_->setFont(ScreenFont(11, true));
  caption_->setStyleSheet("color: rgb(64,64,128); background: transparent;");
  caption_->raise();
  connect(caption_, &ClickLabel::pressed, this, [this](Qt::MouseButton) { Press(); });
  connect(caption_, &ClickLabel::released, this, [this] { Release(); });
  connect(caption_, &ClickLabel::clicked, this, [this] {
    if (enabled_ && Command) Command();
  });
}

void SkinButton::SetHome(int left, int top) {
  home_ = QPoint(left, top);
  // Release places both parts at the new home, with the caption 6 pixels lower and as wide as the
  // picture so that its centred text lines up.
  Release();
}

void SkinButton::Press() {
  // A disabled button does not move. When pressed, the picture moves to home + (1, 1) and the
  // caption to home + (1, 7).
  if (!enabled_) return;
  picture_->move(home_ + QPoint(1, 1));
  caption_->move(home_ + QPoint(1, 7));
}

void SkinButton::Release() {
  picture_->move(home_);
  caption_->setGeometry(home_.x(), home_.y() + 6, picture_->width(), caption_->height());
}

void SkinButton::SetCaption(const std::string& text) { caption_->setText(QString::fromStdString(text)); }
std::string SkinButton::Caption() const { return caption_->text().toStdString(); }
void SkinButton::SetFace(const QPixmap& face) { picture_->setPixmap(face); }

void SkinButton::SetEnabled(bool enabled, const QPixmap& face) {
  enabled_ = enabled;
  caption_->setEnabled(enabled);
  // A null face keeps the current picture, so SetEnabled with one argument changes only the click
  // behaviour and the caption's enabled state.
  if (!face.isNull()) picture_->setPixmap(face);
}

void PaintedSurface::PaintStripes(int width, int height) {
  image_ = QImage(width, height, QImage::Format_RGB32);
  PaintDialogBackground(image_);
  resize(width, height);
}

void PaintedSurface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

QPixmap DialogPicture(const std::string& name) {
  return PictureFile((platform::ProgramFolder() / "dialogs" / (name + ".png")).string());
}

QPixmap ButtonFace() { return WizardPicture("Image1_0"); }
QPixmap GreyButtonFace() { return WizardPicture("Image1_3"); }

SkinDialog::SkinDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
}

void SkinDialog::SetClientSize(int width, int height) { setFixedSize(width, height); }

void SkinDialog::showEvent(QShowEvent* event) {
  // Every key passes the dialog first, whatever control has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  QDialog::showEvent(event);
}

bool SkinDialog::eventFilter(QObject* watched, QEvent* event) {
  // Key presses sent to the dialog itself are left to keyPressEvent, which applies the same Esc
  // and KeyPreview rules.
  if (event->type() == QEvent::KeyPress && watched != this) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      CancelCommand();
      return true;
    }
    if (KeyPreview(key)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void SkinDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return CancelCommand();
  if (KeyPreview(event)) return;
  // No button is the default one: Enter runs no command.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(event);
}

void DialogWarning(const std::string& text) {
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

void SetListTicks(QListWidget* list, int how) {
  list->hide();
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    // how 0 ticks every entry and 2 turns each one over; any other value, 1 included, unticks
    // every entry.
    const bool ticked = how == 0 || (how == 2 && item->checkState() != Qt::Checked);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  list->show();
}
