/*
 * Draws one square-root construction per RootFigure on a 390 × 240 canvas, with whole numbers
 * kUnit = 55 px apart starting at kZeroX. The triangle's legs are A and B units, and an 80-chord
 * arc of radius √N units swings from the hypotenuse's end down to the line, where the red mark and
 * label fall. In every one of RootFigures' eleven entries A² + B² = N, so the arc starts exactly
 * at the hypotenuse's end.
 */
#include "tools/draw-stock-pictures/root_figures.h"

#include <algorithm>
#include <cmath>

namespace stock {

namespace {

constexpr std::int32_t kBlack = platform::Rgb(0, 0, 0);
constexpr std::int32_t kMark = platform::Rgb(220, 0, 0);
constexpr double kUnit = 55, kZeroX = 28, kLineY = 196;

// Centres the text horizontally on centreX, with its top at topY.
void Text(platform::FigureCanvas& c, const std::string& text, double centreX, double topY) {
  c.SetCurrentX(centreX - c.TextWidth(text) / 2);
  c.SetCurrentY(topY);
  c.Print(text);
}

}  // namespace

const std::vector<RootFigure>& RootFigures() {
  static const std::vector<RootFigure> kRoots = {{2, 1, 1},   {5, 2, 1},   {8, 2, 2},  {10, 3, 1},
                                                 {13, 3, 2},  {17, 4, 1},  {18, 3, 3}, {20, 4, 2},
                                                 {26, 5, 1},  {29, 5, 2},  {34, 5, 3}};
  return kRoots;
}

void DrawRootFigure(platform::FigureCanvas& c, const RootFigure& root) {
  c.Clear();
  c.SetSize(390, 240);
  c.SetFontName("DejaVu Sans");
  c.SetFontSize(13);
  c.SetFontItalic(false);
  c.SetFontBold(false);
  c.SetForeColor(kBlack);
  c.SetDrawWidth(2);
  // The line and its whole numbers.
  c.Line(kZeroX - 14, kLineY, kZeroX + 6.4 * kUnit, kLineY, kBlack);
  for (int k = 0; k <= 6; ++k) {
    const double x = kZeroX + k * kUnit;
    c.Line(x, kLineY - 6, x, kLineY + 6, kBlack);
    Text(c, std::to_string(k), x, kLineY + 10);
  }
  // The triangle: legs a and b, the hypotenuse from 0.
  const double ax = kZeroX + root.A * kUnit, by = kLineY - root.B * kUnit;
  c.Line(ax, kLineY, ax, by, kBlack);
  c.Line(kZeroX, kLineY, ax, by, kBlack);
  c.Line(ax - 10, kLineY, ax - 10, kLineY - 10, kBlack);
  c.Line(ax - 10, kLineY - 10, ax, kLineY - 10, kBlack);
  // The arc from the hypotenuse's end down to the line.
  const double r = std::sqrt(static_cast<double>(root.N)) * kUnit, top = std::atan2(root.B, root.A);
  const int steps = 80;
  double lastX = ax, lastY = by;
  for (int i = 1; i <= steps; ++i) {
    const double t = top * (1 - static_cast<double>(i) / steps);
    const double x = kZeroX + r * std::cos(t), y = kLineY - r * std::sin(t);
    c.Line(lastX, lastY, x, y, kBlack);
    lastX = x;
    lastY = y;
  }
  // The point of √n, marked and labelled.
  const double px = kZeroX + r;
  c.SetDrawWidth(3);
  c.Line(px, kLineY - 9, px, kLineY + 9, kMark);
  c.SetForeColor(kMark);
  c.SetFontBold(true);
  // The label goes 18 px right of the mark, but min keeps its right side 2 px inside the 390-px
  // edge.
  Text(c, "\xE2\x88\x9A" + std::to_string(root.N), std::min(px + 18, 390.0 - c.TextWidth("\xE2\x88\x9A" + std::to_string(root.N)) / 2 - 2), kLineY - 34);
}

}  // namespace stock
