/*
 * Gives a panel inside a parent widget its frame and the mouse gestures that move and resize it.
 * The constructor makes seven border handles, a title, a close button and a grip, and eventFilter
 * routes their left-button presses, moves and releases to the Title, Grip and Border gesture
 * methods. A press sets the drag state (dragActive_, dragHandle_, dragRef_, dragStart_) that later
 * moves read and a release clears. PlaceFrame fixes positions and thicknesses, LayOutFrame the
 * lengths that follow the panel's size, and each keeps what the other set.
 */
#include "ui/common/floating_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/common/picture_button.h"
#include "ui/common/ui_pictures.h"
#include "ui/common/widget_colours.h"

FloatingPanel::FloatingPanel(QWidget* parent, int minWidth, int minHeight)
    : QWidget(parent), minWidth_(minWidth), minHeight_(minHeight) {
  FillBackground(this, QColor(240, 240, 240));
  // The border handles lie under everything else: where they meet the title
  // or the grip near a corner, those take the press.
  for (QWidget*& handle : handles_) {
    handle = new QWidget(this);
    FillBackground(handle, QColor(65, 115, 190));
    handle->installEventFilter(this);
  }
  // Indexed like handles_: corners get diagonal arrows, top and bottom vertical ones, left and
  // right horizontal ones.
  const Qt::CursorShape shapes[7] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                     Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor};
  for (size_t i = 0; i < handles_.size(); ++i) handles_[i]->setCursor(shapes[i]);

  title_ = new QLabel(this);
  FillBackground(title_, QColor(3, 155, 237));
  title_->setStyleSheet("QLabel { color: white; }");
  title_->setCursor(Qt::SizeAllCursor);
  title_->installEventFilter(this);
  close_ = MakeCloseButton(this);
  connect(close_, &PictureButton::clicked, this, [this] { CloseClicked(); });

  grip_ = new QLabel(this);
  QImage grip = LoadUiPicture("ImageSize");
  // Without the picture, a plain grey 20 × 20 square keeps the grip visible and pressable.
  if (grip.isNull()) {
    grip = QImage(20, 20, QImage::Format_RGB32);
    grip.fill(QColor(200, 200, 200));
  }
  grip_->setPixmap(QPixmap::fromImage(grip));
  grip_->resize(20, 20);
  grip_->setCursor(Qt::SizeFDiagCursor);
  grip_->installEventFilter(this);
}

// Widgets made after the grip, such as a subclass's content, stack above it; raising puts it back
// on top.
void FloatingPanel::RaiseGrip() { grip_->raise(); }

int FloatingPanel::InnerWidth() const { return parentWidget() ? parentWidget()->width() : width(); }
int FloatingPanel::InnerHeight() const { return parentWidget() ? parentWidget()->height() : height(); }

void FloatingPanel::PlaceFrame() {
  // Corners are 20 × 20 and edges 4 pixels thick; each call keeps the length LayOutFrame gave.
  handles_[0]->setGeometry(0, 0, 20, 20);
  handles_[1]->setGeometry(20, 0, handles_[1]->width(), 4);
  handles_[2]->setGeometry(handles_[2]->x(), 0, 20, 20);
  handles_[3]->setGeometry(0, 20, 4, handles_[3]->height());
  handles_[4]->setGeometry(handles_[4]->x(), 20, 4, handles_[4]->height());
  handles_[5]->setGeometry(0, handles_[5]->y(), 20, 20);
  handles_[6]->setGeometry(20, handles_[6]->y(), handles_[6]->width(), 4);
  title_->setGeometry(4, 4, title_->width(), 22);
}

void FloatingPanel::LayOutFrame() {
  const int W = width(), H = height();
  // For W 300 and a 20-pixel close button the title is 271 wide from x 4, and the button sits at
  // 276, ending 4 pixels from the right edge.
  title_->resize(std::max(0, W - 9 - close_->width()), title_->height());
  close_->move(title_->x() + title_->width() + 1, 4);
  handles_[1]->resize(W, handles_[1]->height());
  handles_[2]->move(W - 20, handles_[2]->y());
  handles_[3]->resize(handles_[3]->width(), H);
  // Copies the left edge's height set just above, so it must stay after it; the bottom edge
  // likewise copies the top edge's width.
  handles_[4]->setGeometry(W - 4, handles_[4]->y(), handles_[4]->width(), handles_[3]->height());
  handles_[5]->move(handles_[5]->x(), H - 20);
  handles_[6]->setGeometry(handles_[6]->x(), H - 4, handles_[1]->width(), handles_[6]->height());
  grip_->move(W - grip_->width() - 4, H - grip_->height() - 4);
}

void FloatingPanel::paintEvent(QPaintEvent*) {
  // The frame around the whole panel.
  QPainter p(this);
  QPen pen(QColor(0, 99, 189), 3);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  // A 3-pixel pen is centred on its path, so insetting by 1.5 puts the whole stroke on the outer 3
  // pixels.
  p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

// ---- gestures

void FloatingPanel::TitleDown(QPoint screen) {
  FrameGrabbed();
  dragActive_ = true;
  dragHandle_ = -1;
  // The pointer's offset from the panel's corner stays fixed: pressed at (500, 300) with the panel
  // at (100, 50) it is (400, 250), and a move to (510, 305) puts the panel at (110, 55).
  dragRef_ = screen - pos();
}

void FloatingPanel::TitleMove(QPoint screen) {
  if (!dragActive_) return;
  int left = screen.x() - dragRef_.x(), top = screen.y() - dragRef_.y();
  // The far-edge checks run last and win over the clamp at 0.
  if (left < 0) left = 0;
  if (width() + left > InnerWidth()) left = InnerWidth() - width();
  if (top < 0) top = 0;
  if (height() + top > InnerHeight()) top = InnerHeight() - height();
  move(left, top);
}

void FloatingPanel::TitleUp() { dragActive_ = false; }

void FloatingPanel::GripDown(QPoint screen) {
  dragActive_ = true;
  dragHandle_ = -1;
  // New size is pointer minus this reference: width 200 pressed at x 700 gives 500, and x 730
  // makes the width 230.
  dragRef_ = QPoint(screen.x() - width(), screen.y() - height());
}

void FloatingPanel::GripMove(QPoint screen) {
  if (!dragActive_) return;
  int w = std::max(minWidth_, screen.x() - dragRef_.x());
  int h = std::max(minHeight_, screen.y() - dragRef_.y());
  // The window's edge wins over the minimum.
  if (x() + w > InnerWidth()) w = InnerWidth() - x();
  if (y() + h > InnerHeight()) h = InnerHeight() - y();
  resize(std::max(0, w), std::max(0, h));
}

void FloatingPanel::BorderDown(int handle, QPoint screen) {
  FrameGrabbed();
  dragActive_ = true;
  dragHandle_ = handle;
  dragRef_ = screen;
  // Moves are measured from the press against this geometry, not step by step, so clamps do not
  // build up over a drag.
  dragStart_ = geometry();
}

void FloatingPanel::BorderMove(QPoint screen) {
  if (!dragActive_ || dragHandle_ < 0) return;
  const int dx = screen.x() - dragRef_.x(), dy = screen.y() - dragRef_.y();
  const int W0 = dragStart_.width(), H0 = dragStart_.height(), L0 = dragStart_.x(), T0 = dragStart_.y();
  int W = width(), H = height(), L = x(), T = y();
  // Moves the top and keeps the bottom: T0 100, H0 150, minimum 80 and dy 100 give H 50, raised to
  // 80 with T 170, the bottom staying at 250.
  auto top = [&] {
    T = T0 + dy;
    H = H0 - dy;
    if (T < 0) {
      H = H0 + T0;
      T = 0;
    }
    if (H < minHeight_) {
      H = minHeight_;
      T = T0 + H0 - minHeight_;
    }
  };
  auto left = [&] {
    W = W0 - dx;
    L = L0 + dx;
    if (L < 0) {
      W = W0 + L0;
      L = 0;
    }
    if (W < minWidth_) {
      W = minWidth_;
      L = L0 + W0 - minWidth_;
    }
  };
  // The minimum is applied after the parent's edge here, so it wins, unlike in GripMove.
  auto right = [&] {
    W = W0 + dx;
    if (L + W > InnerWidth()) W = InnerWidth() - L;
    if (W < minWidth_) W = minWidth_;
  };
  auto bottom = [&] {
    H = H0 + dy;
    if (T + H > InnerHeight()) H = InnerHeight() - T;
    if (H < minHeight_) H = minHeight_;
  };
  switch (dragHandle_) {
    case 0: top(); left(); break;
    case 1: top(); break;
    case 2: right(); top(); break;
    case 3: left(); break;
    case 4: right(); break;
    case 5: left(); bottom(); break;
    case 6: bottom(); break;
    default: return;
  }
  setGeometry(L, T, W, H);
}

void FloatingPanel::ResizeUp() {
  // ResizeEnded fires only when a drag was under way.
  if (dragActive_) ResizeEnded();
  dragActive_ = false;
  dragHandle_ = -1;
}

bool FloatingPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* me = static_cast<QMouseEvent*>(event);
  // Screen coordinates, because the title and handles move with the panel; their local positions
  // would shift under the pointer.
  const QPoint screen = me->globalPosition().toPoint();
  // Moves carry no button, so only presses and releases are held to the left button; a move with
  // no drag under way is ignored by the gesture methods.
  if (type != QEvent::MouseMove && me->button() != Qt::LeftButton) return false;
  if (watched == title_) {
    if (type == QEvent::MouseButtonPress) TitleDown(screen);
    else if (type == QEvent::MouseMove) TitleMove(screen);
    else TitleUp();
    return true;
  }
  if (watched == grip_) {
    if (type == QEvent::MouseButtonPress) GripDown(screen);
    else if (type == QEvent::MouseMove) GripMove(screen);
    else ResizeUp();
    return true;
  }
  for (size_t i = 0; i < handles_.size(); ++i) {
    if (watched != handles_[i]) continue;
    if (type == QEvent::MouseButtonPress) BorderDown(static_cast<int>(i), screen);
    else if (type == QEvent::MouseMove) BorderMove(screen);
    else ResizeUp();
    return true;
  }
  return false;
}
