/*
 * Paints one of four looks, each picture set at once or made on first need by a source function;
 * made_ marks the looks already fetched, so a look without a picture is asked for only once.
 * Press, release, enter and leave switch the look, and a left release inside after a left press
 * emits clicked.
 */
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
  make_ = nullptr;
  // All looks count as made, so no source is ever called for these pictures.
  for (bool& made : made_) made = true;
  update();
}

void PictureButton::SetPictureSource(std::function<QImage(Look)> make) {
  make_ = std::move(make);
  for (int look = Normal; look <= Disabled; ++look) {
    // Drops the old pictures so each look is fetched again from the new source.
    pictures_[look] = QImage();
    made_[look] = false;
  }
  update();
}

QImage& PictureButton::PictureOf(Look look) {
  if (!made_[look]) {
    made_[look] = true;
    if (make_) pictures_[look] = make_(look);
  }
  return pictures_[look];
}

void PictureButton::ShowLook(Look look) {
  look_ = look;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage* img = &PictureOf(isEnabled() ? look_ : Disabled);
  // A look without a picture, such as a missing disabled one, falls back to the normal picture; if
  // that is null too, nothing is drawn.
  if (img->isNull()) img = &PictureOf(Normal);
  if (!img->isNull()) p.drawImage(rect(), *img);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pressed_ = true;
  // pressed_ is set even when the pressed look is refused, so the release can still emit clicked.
  if (!PressAllowed || PressAllowed()) ShowLook(Pressed);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  const bool inside = rect().contains(e->position().toPoint());
  ShowLook(inside && (!HoverAllowed || HoverAllowed()) ? Hover : Normal);
  // A release outside the button emits nothing but still restores the normal look.
  if (inside) emit clicked();
}

void PictureButton::enterEvent(QEnterEvent*) {
  // While pressed, leaving and entering again keep the current look until the release.
  if (pressed_ || (HoverAllowed && !HoverAllowed())) return;
  ShowLook(Hover);
}

void PictureButton::leaveEvent(QEvent*) {
  if (!pressed_) ShowLook(Normal);
}

void PictureButton::changeEvent(QEvent* e) {
  // Repaints so the disabled picture appears or goes.
  if (e->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(e);
}

PictureButton* MakeCloseButton(QWidget* parent) {
  auto* button = new PictureButton(parent);
  button->SetPictureSource([](PictureButton::Look look) {
    if (look == PictureButton::Disabled) return QImage();
    return LoadUiPicture(look == PictureButton::Pressed ? "ImageCloseDW" : "ImageCloseUP");
  });
  button->resize(23, 22);
  return button;
}
