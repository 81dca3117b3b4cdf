/*
 * Paints 22 colour squares from RGB numbers and passes the x of each mouse press to OnMouseDown
 * when one is set.
 */
#include "ui/common/colour_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

// Red is the low byte: 0xC0C0FF gives red 255, green 192, blue 192.
QColor FromRgbNumber(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

void ColourStrip::SetPalette(const std::array<int, 22>& colours) {
  colours_ = colours;
  update();
}

void ColourStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  for (int k = 0; k < 22; ++k) {
    const int x = 3 + 20 * k;
    p.fillRect(QRect(x + 1, 4, 13, 13), FromRgbNumber(colours_[static_cast<size_t>(k)]));
    p.setPen(QColor(96, 96, 96));
    p.drawRect(QRect(x, 3, 14, 14));
  }
}

void ColourStrip::mousePressEvent(QMouseEvent* e) {
  // The x is in the strip's own pixels, floored.
  if (OnMouseDown) OnMouseDown(static_cast<int>(std::floor(e->position().x())));
}
