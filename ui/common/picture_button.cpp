#include "ui/common/picture_button.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/common/ui_pictures.h"

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_Hover, true);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::SetPictures(QImage normal, QImage pressed, QImage hover, QImage disabled) {
  pictures_[Normal] = std::move(normal);
  pictures_[Pressed] = std::move(pressed);
  pictures_[Hover] = std::move(hover);
  pictures_[Disabled] = std::move(disabled);
  update();
}

void PictureButton::ShowLook(Look look) {
  look_ = look;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage* img = &pictures_[isEnabled() ? look_ : Disabled];
  if (img->isNull()) img = &pictures_[Normal];
  if (!img->isNull()) p.drawImage(rect(), *img);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pressed_ = true;
  if (!PressAllowed || PressAllowed()) ShowLook(Pressed);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const bool inside = rect().contains(e->position().toPoint());
  ShowLook(inside && (!HoverAllowed || HoverAllowed()) ? Hover : Normal);
  if (inside) emit clicked();
}

void PictureButton::enterEvent(QEnterEvent*) {
  if (pressed_ || (HoverAllowed && !HoverAllowed())) return;
  ShowLook(Hover);
}

void PictureButton::leaveEvent(QEvent*) {
  if (!pressed_) ShowLook(Normal);
}

void PictureButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(e);
}

PictureButton* MakeCloseButton(QWidget* parent) {
  auto* button = new PictureButton(parent);
  const QImage up = LoadUiPicture("ImageCloseUP"), down = LoadUiPicture("ImageCloseDW");
  button->SetPictures(up, down, up);
  button->resize(up.isNull() ? QSize(23, 22) : up.size());
  return button;
}
