/*
 * Wraps a Qt scroll bar that runs from 0 upward and reads its value v as minimum − v.
 */
#include "ui/common/reversed_scroll_bar.h"

#include <algorithm>

ReversedScrollBar::ReversedScrollBar(Qt::Orientation orientation, QWidget* parent, int smallStep, int largeStep)
    : QObject(parent), bar_(new QScrollBar(orientation, parent)) {
  bar_->setSingleStep(smallStep);
  bar_->setPageStep(largeStep);
  bar_->hide();
  connect(bar_, &QScrollBar::valueChanged, this, [this](int) {
    if (Changed) Changed(Value());
  });
}

void ReversedScrollBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  // A maximum above the minimum is lowered to it, leaving no range. With minimum 20 and maximum
  // −300 the bar runs 0..320: bar value 0 reads 20, and 320 reads −300.
  maximum_ = std::min(maximum, minimum);
  bar_->setRange(0, minimum_ - maximum_);
}

void ReversedScrollBar::SetValue(int value) {
  bar_->setValue(minimum_ - std::clamp(value, maximum_, minimum_));
}

void ReversedScrollBar::SetShown(bool shown) {
  shown_ = shown;
  bar_->setVisible(shown);
}
