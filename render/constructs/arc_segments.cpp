/*
 * Draws an arc as n straight chords, with the pen widening step by step from w1 towards w2, then
 * puts back the canvas's draw width.
 */
#include "render/constructs/arc_segments.h"

#include <cmath>

#include "render/render_env.h"

void DrawArcSegments(RenderState& st, double cx, double cy, double r, double start, double end, double w1,
                     double w2, int n) {
  platform::Canvas& c = st.canvas;
  if (n < 1) return;
  while (end < start) end += 360;
  const double rad = st.env.Pi / 180.0;
  const double s = start * rad, e = end * rad;
  const int kept = c.DrawWidth();
  const double tpp = st.TwipsPerPixelX();
  const double least = c.IsPrinter() ? 2 : 1;
  const double p1 = (w1 / tpp < least ? least : w1 / tpp), p2 = (w2 / tpp < least ? least : w2 / tpp);
  for (int i = 0; i < n; ++i) {
    const double a = s + i * (e - s) / n, b = s + (i + 1) * (e - s) / n;
    // The width grows in a straight line with i, so the last segment gets p1 + (p2 - p1)(n - 1)/n
    // and never reaches p2 exactly.
    double width = p1 + (p2 - p1) * i / n;
    if (width < least) width = least;
    c.SetDrawWidth(width);
    c.Line(cx + r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(b), cy - r * std::sin(b));
  }
  c.SetDrawWidth(kept);
}
