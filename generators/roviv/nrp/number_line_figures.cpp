/*
 * Draws two kinds of number line on a fresh figure canvas and saves each one as a JPEG, returning
 * its file name and its size in pixels. Each public function starts from FreshFigureCanvas, draws
 * with the small helpers in the anonymous namespace, and ends with SaveFigureAsJpeg, so everything
 * drawn between those two calls lands in the picture. DrawInterval puts its ends at fixed x
 * positions whatever their numbers are. DrawFractionLine scales five whole units to the picture's
 * width.
 */
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/number_line_figures.h"

#include <cmath>

#include "core/figures/fresh_canvas.h"
#include "core/figures/save_figure.h"
#include "core/services/number_text.h"
#include "platform/figure_canvas.h"

namespace nrp {

namespace {

using platform::FigureCanvas;
using platform::FillStyle;
using platform::Rgb;

constexpr std::int32_t kGreen = Rgb(0, 150, 0);
constexpr std::int32_t kWhite = Rgb(255, 255, 255);
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kMarkerRed = 255;
constexpr std::int32_t kLabelRed = Rgb(192, 0, 0);
// Ends smaller than this in size are finite and get a circle and a label; ends larger than this
// get an arrowhead.
constexpr double kInfinite = 1e98;

// A box given by its corner, width and height, filled with the colour.
void FilledBox(FigureCanvas& c, double x, double y, double w, double h, std::int32_t colour) {
  c.SetFillColor(colour);
  c.Box(x, y, x + w, y + h, colour);
}

void IntervalEnd(FigureCanvas& c, double x, double y0, bool closed) {
  c.SetFillColor(closed ? kGreen : kWhite);
  // The circle has radius 9 and is centred on the axis. The white fill of an open end hides the
  // green bar inside the circle.
  c.Circle(x, y0, 9, kGreen);
}

// The number of a finite end written under it, its digits centred on x.
void EndLabel(FigureCanvas& c, double x, double value) {
  const std::string text = kit::Number(value);
  double left = x - c.TextWidth(text) / 2;
  // For a negative number the text moves left by half the width of a minus sign, so the digits,
  // not the sign, sit centred on x.
  if (value < 0) left -= c.TextWidth("-") / 2;
  c.SetCurrentX(left);
  // 0.47 of the 52-pixel height is about 24.4, which puts the label below the axis at about 14.0.
  c.SetCurrentY(0.47 * 52);
  c.Print(text);
}

}  // namespace

SavedFigure DrawInterval(const std::string& leftBracket, double left, double right,
                         const std::string& rightBracket) {
  constexpr double kWidth = 250, kHeight = 52;
  const double y0 = IntervalFigureGeometry::kAxisY;
  const double xl = IntervalFigureGeometry::kLeftX, xr = IntervalFigureGeometry::kRightX;
  FigureCanvas& c = FreshFigureCanvas(kWidth, kHeight, "Arial", 20, 4);
  c.Line(4, y0, 246, y0, kBlack);
  // The bar is 4 pixels high and runs from x = 30 to x = 220 whatever the end values are, so the
  // figure is not drawn to scale.
  FilledBox(c, xl, y0 - 2, xr - xl, 4, kGreen);

  if (std::fabs(left) < kInfinite) {
    if (leftBracket == "[") IntervalEnd(c, xl, y0, true);
    else if (leftBracket == "]" || leftBracket == "(") IntervalEnd(c, xl, y0, false);
  }
  if (std::fabs(right) < kInfinite) {
    if (rightBracket == "]") IntervalEnd(c, xr, y0, true);
    else if (rightBracket == ")" || rightBracket == "[") IntervalEnd(c, xr, y0, false);
  }
  c.SetDrawWidth(2);
  // Lines from a tip on the axis to every y from y0 - 12 to y0 + 12 fill a triangle, which is the
  // arrowhead of an infinite end.
  for (double y = y0 - 12; y <= y0 + 12; y += 1) {
    if (std::fabs(left) > kInfinite) c.Line(0, y0, xl, y, kGreen);
    if (std::fabs(right) > kInfinite) c.Line(xr, y, kWidth, y0, kGreen);
  }

  c.SetFillStyle(FillStyle::Transparent);
  if (std::fabs(left) < kInfinite) EndLabel(c, xl, left);
  if (std::fabs(right) < kInfinite) EndLabel(c, xr, right);
  return {SaveFigureAsJpeg(), kWidth, kHeight};
}

SavedFigure DrawFractionLine(double p, double q, bool showLabel) {
  constexpr double kWidth = 300, kHeight = 90;
  // Five units across 276 pixels gives 55.2 pixels per unit.
  constexpr double u = (kWidth - 24) / 5;
  FigureCanvas& c = FreshFigureCanvas(kWidth, kHeight, "Arial", 20, 1);
  const double a = p / q > 0 ? -1 : -4;
  // With a = -1, the number 0 maps to 55.2 + 16 = 71.2 and the number 4 maps to 292.
  const auto x = [&](double v) { return u * (v - a) + 16; };

  FilledBox(c, 10, 35, kWidth, 6, kBlack);
  for (double k = a; k <= a + 5; ++k) {
    FilledBox(c, x(k) - 3, 35, 6, 24, kBlack);
    const std::string label = StandardNumberText(k);
    double left = x(k) - c.TextWidth(label) / 2;
    if (k < 0) left -= 3;
    c.SetCurrentX(left);
    c.SetCurrentY(58);
    c.Print(label);
  }
  const double first = std::round(a * q), last = std::round((a + 5) * q);
  for (double i = first; i <= last; ++i) {
    // Only the units from 0 up to the one holding the fraction get 1/q ticks. For 7/3, floor(7/3)
    // = 2, so i runs from 1 to 8 and the units 0-1, 1-2 and 2-3 are divided into thirds.
    const bool divided = (p > 0 && i > 0 && std::floor(i / q) <= std::floor(p / q)) ||
                         (p < 0 && i < 0 && std::floor(i / q) >= std::floor(p / q));
    if (divided) FilledBox(c, x(i / q) - 1, 35, 2, 18, kBlack);
  }

  const double f = x(p / q);
  // Every box starts at y = 29: l = 1 gives a 2 x 28 box and l = 4 gives an 8 x 7 box, so the
  // marker is widest at the top and narrows downward across the line.
  for (int l = 1; l <= (showLabel ? 5 : 6); ++l) FilledBox(c, f - l, 29, 2.0 * l, 35 - 7.0 * l, kMarkerRed);

  if (showLabel) {
    const bool wasBold = c.FontBold();
    const std::string label = StandardNumberText(p) + "/" + StandardNumberText(q);
    c.SetFontBold(true);
    c.SetForeColor(kLabelRed);
    const double w = c.TextWidth(label);
    double left = f - w / 2 - (p < 0 ? 3 : 0);
    if (left < 0) left = 0;
    if (left + w > kWidth) left = kWidth - w;
    c.SetCurrentX(left);
    c.SetCurrentY(0);
    c.Print(label);
    c.SetForeColor(kBlack);
    // Puts back the font weight and colour that the label changed.
    c.SetFontBold(wasBold);
  }
  return {SaveFigureAsJpeg(), kWidth, kHeight};
}

}  // namespace nrp
