/*
 * Out-of-line parts of the canvas base: a fixed screen scale of 15 twips per pixel, and a font
 * size and pen width kept in range before they are stored.
 */
#include "platform/canvas.h"

#include <cmath>

namespace platform {

double ScreenTwipsPerPixelX() { return 15.0; }
double ScreenTwipsPerPixelY() { return 15.0; }

void Canvas::SetFontSize(double points) {
  if (!std::isfinite(points) || points < 0) points = 0;
  // Rounds to the nearest twentieth: 11.97 × 20 = 239.4 becomes 239, giving 11.95.
  const double size = std::round(points * 20.0) / 20.0;
  if (size == font_.Size) return;
  font_.Size = size;
  ++fontChanges_;
}

void Canvas::Polyline(const std::vector<Point>& points, Colour c) {
  for (size_t k = 1; k < points.size(); ++k) Line(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, c);
}

void Canvas::SetDrawWidth(double pixels) {
  if (!std::isfinite(pixels)) pixels = 1;
  const double r = std::nearbyint(pixels);  // default rounding mode: halves to even
  // Clamped to 1 through 1000; 2.5 rounds to 2.
  drawWidth_ = r < 1 ? 1 : (r > 1000 ? 1000 : static_cast<int>(r));
}

}  // namespace platform
