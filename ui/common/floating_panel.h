// The frame of a floating panel inside a window's client area: a blue border
// with seven handles that resize it, a title that moves it, a close button
// and a grip, never smaller than its minimum size and never past the edges
// of its parent. The panel's content lives in a subclass.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

class PictureButton;

class FloatingPanel : public QWidget {
  Q_OBJECT

 public:
  // Gestures by pointer positions on the screen (the mouse events call these).
  void TitleDown(QPoint screen);
  void TitleMove(QPoint screen);
  void TitleUp();
  void GripDown(QPoint screen);
  void GripMove(QPoint screen);
  // Handles 0..6: top left, top, top right, left, right, bottom left, bottom.
  void BorderDown(int handle, QPoint screen);
  void BorderMove(QPoint screen);
  // Mouse-up of a border handle or the grip.
  void ResizeUp();

  QLabel* TitleBar() const { return title_; }
  PictureButton* CloseButton() const { return close_; }
  QWidget* Grip() const { return grip_; }
  QWidget* Handle(int i) const { return handles_[static_cast<size_t>(i)]; }

 protected:
  // `parent` is the client area the panel moves and resizes in.
  FloatingPanel(QWidget* parent, int minWidth, int minHeight);

  // Puts the handles and the title at their places on the frame's edges.
  void PlaceFrame();
  // Lays the frame out for the panel's present size.
  void LayOutFrame();
  // Puts the grip above the content (call once the content is built).
  void RaiseGrip();
  // The size of the client area the panel lies in.
  int InnerWidth() const;
  int InnerHeight() const;

  // The title or a handle was pressed.
  virtual void FrameGrabbed() {}
  // A resize by a handle or the grip ended.
  virtual void ResizeEnded() {}
  // The close button was clicked.
  virtual void CloseClicked() { hide(); }

  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int minWidth_, minHeight_;
  QLabel* title_ = nullptr;
  PictureButton* close_ = nullptr;
  std::array<QWidget*, 7> handles_{};
  QLabel* grip_ = nullptr;

  bool dragActive_ = false;
  int dragHandle_ = -1;
  QPoint dragRef_;
  QRect dragStart_;
};
