// The page canvas: the picture of the current page, shown in the window and
// kept in memory, with the mouse events of the selection.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt_canvas.h"

class PageCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PageCanvas(QWidget* parent);

  // A new white picture when the size changes (the page is drawn again by
  // whoever changed the zoom).
  void SetPictureSize(int widthPixels, int heightPixels);
  // The picture is made when it is first drawn on or read; until then the
  // canvas shows a white page of its size without holding its pixels.
  platform::ImageCanvas& Picture();
  void Clear();
  // The picture as an image (a copy).
  QImage Snapshot() const;

  std::function<void(Qt::MouseButton, double xTwips, double yTwips)> MouseDown;
  std::function<void()> DoubleClick;
  std::function<void()> GotFocus;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  std::unique_ptr<platform::ImageCanvas> picture_;
  QSize pictureSize_;
};
