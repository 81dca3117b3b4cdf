/*
 * Draws dialog backgrounds, white with grey lines on every second row, and a skinned frame with a
 * caption tab, cut from two skin pictures that are each loaded once, on first use.
 */
#include "ui/common/skin_frame.h"

#include <QPainter>
#include <cmath>

#include "platform/canvas.h"
#include "ui/common/ui_pictures.h"

void PaintDialogBackground(QImage& surface) {
  QPainter p(&surface);
  p.fillRect(surface.rect(), Qt::white);
  p.setPen(QColor(229, 229, 229));
  for (int y = 0; y < surface.height(); y += 2) p.drawLine(0, y, surface.width() - 1, y);
}

const QImage& ActiveSkin() {
  static const QImage skin = LoadUiPicture("Picanvas");
  return skin;
}

const QImage& InactiveSkin() {
  static const QImage skin = LoadUiPicture("Picanvasg");
  return skin;
}

namespace {

// A plain copy of a piece of the skin, stretched when the sizes differ.
void Piece(QPainter& p, const QImage& skin, double x, double y, double w, double h, int sx, int sy, int sw, int sh) {
  if (w <= 0 || h <= 0 || skin.isNull()) return;
  p.drawImage(QRectF(x, y, w, h), skin, QRectF(sx, sy, sw, sh));
}

}  // namespace

void DrawSkinButton(QImage& target, double left, double top, double width, double height, const std::string& caption,
                    bool active) {
  const double X = left, W = width;
  // Top and height are rounded down to even numbers: top 37.5 gives 36, height 101 gives 100.
  const double Y = 2 * std::floor(top / 2), H = 2 * std::floor(height / 2);
  QPainter p(&target);
  // Source mode writes the skin's pixels, alpha included, over the target instead of blending
  // them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QFont font("Arial");
  font.setBold(true);
  // 10 points at 15 twips a pixel, scaled with the screen: at 12 twips a pixel it is 8 points.
  font.setPointSizeF(10 * platform::ScreenTwipsPerPixelX() / 15);
  p.setFont(font);
  const QString text = QString::fromStdString(caption);
  const double T = QFontMetricsF(font).horizontalAdvance(text);
  const QColor colour = active ? QColor(64, 64, 128) : QColor(104, 104, 108);

  const QImage& tab = active ? ActiveSkin() : InactiveSkin();
  // The tab: a left end 13 wide, a middle stretched to the caption's width plus 10, and a right
  // end 14 wide that closes at X + T + 34, where the top border begins.
  Piece(p, tab, X, Y, 13, 26, 0, 0, 13, 26);
  Piece(p, tab, X + 13, Y, T + 10, 26, 13, 0, 8, 26);
  Piece(p, tab, X + T + 20, Y, 14, 26, 23, 0, 14, 26);

  // The rest of the frame always comes from the active skin; only the tab differs between the
  // states.
  const QImage& skin = ActiveSkin();
  Piece(p, skin, X + T + 34, Y, W - T - 46, 26, 38, 0, 12, 26);
  Piece(p, skin, X + W - 12, Y, 12, 26, 54, 0, 12, 26);
  // The sides are stacked from 6-pixel pieces starting at row 26 while v ≤ H − 12: a height of 100
  // gives v = 26, 32, … 86.
  for (double v = 26; v <= H - 12; v += 6) Piece(p, skin, X, Y + v, 13, 6, 0, 26, 13, 6);
  for (double v = 26; v <= H - 12; v += 6) Piece(p, skin, X + W - 12, Y + v, 12, 6, 54, 26, 12, 6);
  Piece(p, skin, X, Y + H - 13, 13, 12, 0, 43, 13, 12);
  Piece(p, skin, X + 13, Y + H - 13, W - 25, 12, 13, 43, 12, 12);
  Piece(p, skin, X + W - 12, Y + H - 13, 12, 12, 54, 43, 12, 12);

  // The caption is blended normally and antialiased, at X + 12 with its baseline one ascent below
  // the top.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(colour);
  p.drawText(QPointF(X + 12, Y + QFontMetricsF(font).ascent()), text);
}
