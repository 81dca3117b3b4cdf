/*
 * Shows a page picture that is made lazily: until Picture() is first called the canvas paints
 * white at its size, and a size change drops the picture so the next call makes a new one.
 * Presses, double clicks and focus go to the optional callbacks, with press positions in twips.
 */
#include "ui/common/page_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/canvas.h"

PageCanvas::PageCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Every paint covers the whole rectangle, white or the picture, so Qt need not clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  SetPictureSize(796, 1125);
}

void PageCanvas::SetPictureSize(int w, int h) {
  // A zero or negative size is raised to 1 pixel.
  const QSize size(std::max(1, w), std::max(1, h));
  if (size != pictureSize_) picture_.reset();
  pictureSize_ = size;
  resize(size);
  update();
}

platform::ImageCanvas& PageCanvas::Picture() {
  if (!picture_) picture_ = platform::ImageCanvas::Create(pictureSize_.width(), pictureSize_.height());
  return *picture_;
}

void PageCanvas::Clear() {
  if (picture_) picture_->Clear(platform::Rgb(255, 255, 255));
  update();
}

QImage PageCanvas::Snapshot() const {
  if (!picture_) {
    QImage white(pictureSize_, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
  }
  // Wraps the picture's pixels without copying them, four bytes a pixel and rows the width long;
  // copy() detaches the result from the canvas's memory.
  const QImage view(reinterpret_cast<const uchar*>(picture_->Pixels()), picture_->WidthPixels(),
                    picture_->HeightPixels(), picture_->WidthPixels() * 4, QImage::Format_RGB32);
  return view.copy();
}

void PageCanvas::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (!picture_) {
    p.fillRect(e->rect(), Qt::white);
    return;
  }
  const QImage view(reinterpret_cast<const uchar*>(picture_->Pixels()), picture_->WidthPixels(),
                    picture_->HeightPixels(), picture_->WidthPixels() * 4, QImage::Format_RGB32);
  p.drawImage(0, 0, view);
}

void PageCanvas::mousePressEvent(QMouseEvent* e) {
  if (!MouseDown) return;
  const QPointF pos = e->position();
  // Pixels times the screen's twips per pixel: 10 pixels at 15 twips a pixel give 150 twips.
  MouseDown(e->button(), pos.x() * platform::ScreenTwipsPerPixelX(), pos.y() * platform::ScreenTwipsPerPixelY());
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent*) {
  if (DoubleClick) DoubleClick();
}

void PageCanvas::focusInEvent(QFocusEvent* e) {
  if (GotFocus) GotFocus();
  QWidget::focusInEvent(e);
}
