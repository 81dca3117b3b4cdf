/*
 * Draws a caption frame with a QPainter whose state is saved and restored around the drawing. Top
 * and height are rounded down to even pixels and the caption width is measured in a bold Arial
 * font scaled to the screen. The steps then run in this order: five shadow passes and a grey rim
 * for the panel below, a tab outline with rounded top corners filled by a vertical gradient, and
 * the caption text. The `active` flag picks the blue or the grey colours of the tab and its text.
 */
#include "ui/wizard/caption_frame.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "platform/canvas.h"

void DrawCaptionFrame(QPainter& p, QRectF outer, const QString& caption, bool active) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Even top and height keep the frame in step with the background stripes.
  const double x = outer.left(), w = outer.width();
  // Example: a top of 51 and a height of 311 become y = 50 and h = 310; the left edge and width
  // are used as given.
  const double y = 2 * std::floor(outer.top() / 2), h = 2 * std::floor(outer.height() / 2);

  QFont font("Arial");
  // At 15 twips per pixel the caption is 10 points, and the size grows in proportion to the twips
  // per pixel.
  font.setPointSizeF(10 * platform::ScreenTwipsPerPixelX() / 15.0);
  font.setBold(true);
  p.setFont(font);
  const double t = QFontMetricsF(font).horizontalAdvance(caption);

  // The panel below the tab: soft shadow, then the rim.
  const QRectF panel(x + 3.5, y + 16.5, w - 12, h - 25);
  // The offset runs from 4.0 px down to 0.8 px and the alpha from 10 up to 34, so the ring nearest
  // the panel is the darkest.
  for (int s = 5; s >= 1; --s) {
    p.setPen(QPen(QColor(0, 0, 0, 10 + 6 * (5 - s)), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.translated(s * 0.8, s * 0.8), 5, 5);
  }
  p.setPen(QPen(QColor(196, 196, 196), 1));
  p.drawRoundedRect(panel, 5, 5);
  p.setPen(QPen(QColor(165, 165, 165), 1));
  p.drawLine(QPointF(panel.left() + 5, panel.bottom()), QPointF(panel.right() - 5, panel.bottom()));

  // The caption tab.
  const QRectF tab(x + 3.5, y + 0.5, t + 24, 16);
  QPainterPath path;
  path.moveTo(tab.bottomLeft());
  path.lineTo(tab.left(), tab.top() + 4);
  path.quadTo(tab.topLeft(), QPointF(tab.left() + 4, tab.top()));
  path.lineTo(tab.right() - 4, tab.top());
  path.quadTo(tab.topRight(), QPointF(tab.right(), tab.top() + 4));
  path.lineTo(tab.bottomRight());
  QLinearGradient g(tab.topLeft(), tab.bottomLeft());
  if (active) {
    g.setColorAt(0, QColor(188, 205, 255));
    g.setColorAt(0.55, QColor(168, 191, 253));
    g.setColorAt(1, QColor(221, 230, 255));
  } else {
    g.setColorAt(0, QColor(230, 230, 230));
    g.setColorAt(0.55, QColor(217, 217, 217));
    g.setColorAt(1, QColor(246, 246, 246));
  }
  p.setBrush(g);
  p.setPen(QPen(active ? QColor(137, 165, 243) : QColor(172, 172, 172), 1));
  p.drawPath(path);

  p.setPen(active ? QColor(64, 64, 128) : QColor(104, 104, 108));
  p.drawText(QRectF(x + 12, y, t + 4, 17), Qt::AlignLeft | Qt::AlignVCenter, caption);
  p.restore();
}
