// A scroll bar whose value is the position of the page's edge: its range runs
// from the edge's place when the page's start is shown (the minimum) down to
// a smaller number when its end is shown (the maximum). The window's bar runs
// the usual way; this class translates.
#pragma once

#include <QObject>
#include <QScrollBar>
#include <functional>

class ReversedScrollBar : public QObject {
  Q_OBJECT

 public:
  ReversedScrollBar(Qt::Orientation orientation, QWidget* parent, int smallStep, int largeStep);

  QScrollBar* Bar() const { return bar_; }
  // minimum >= maximum, both whole pixels.
  void SetRange(int minimum, int maximum);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Value() const { return minimum_ - bar_->value(); }
  // Clamped to the range.
  void SetValue(int value);
  bool Shown() const { return shown_; }
  void SetShown(bool shown);

  // Called with the new value when it changes (code or user).
  std::function<void(int)> Changed;

 private:
  QScrollBar* bar_;
  int minimum_ = 0;
  int maximum_ = 0;
  bool shown_ = false;
};
