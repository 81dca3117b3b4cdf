/*
 * Draws an area problem's figure and returns its picture markup. CubicCurves and
 * QuadraticPairCurves fill an AreaCurves; FirstCurveAt evaluates the first curve under its kind's
 * guard, and AreaFigureWindow makes the y range whole and aligned to a tick step. AreaFigure uses
 * both: it takes a fresh canvas, shades the region with vertical strokes, lets PlotGraph draw grid
 * and axes over the shading, dots both curves on top and saves the result as a JPEG.
 */
#include "generators/roviv/int/area_figure.h"

#include <cmath>
#include <cstdint>

#include "core/figures/fresh_canvas.h"
#include "core/figures/picture_markup.h"
#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "platform/figure_canvas.h"

namespace intg {

namespace {

// kPlotBottom (606) is the lowest row a shade stroke or dot may use.
constexpr double kWidth = 800, kHeight = 640, kLeft = 55, kBottom = 34, kPlotBottom = kHeight - kBottom;
constexpr double kWidthMm = 68.8, kHeightMm = 55;  // 55 × 800 / 640 to one decimal
// Colours packed as red + green·256 + blue·65536: kShade is (200, 220, 240), kRed pure red, kBlue
// pure blue.
constexpr std::int32_t kShade = 200 + 220 * 256 + 240 * 65536, kRed = 255, kBlue = 255 * 65536;

double Cubic(double a3, double a2, double a1, double a0, double x) { return a3 * x * x * x + a2 * x * x + a1 * x + a0; }

// A bound with a fractional part made whole: up for the top, down for the bottom.
double WholeTop(double v) { return v == std::floor(v) || std::fabs(v) > 1e15 ? v : std::floor(v) + 1; }
// 3.2 gives a top of 4 and a bottom of 3, −3.2 a top of −3 and a bottom of −4; whole values and
// magnitudes over 1e15 pass unchanged.
double WholeBottom(double v) { return v == std::floor(v) || std::fabs(v) > 1e15 ? v : std::floor(v); }

double Sign(double v) { return (v > 0) - (v < 0); }

}  // namespace

AreaCurves CubicCurves(double a3, double a2, double a1, double a0, double b3, double b2, double b1, double b0) {
  AreaCurves c;
  c.First = AreaCurves::Cubic;
  c.A3 = a3, c.A2 = a2, c.A1 = a1, c.A0 = a0;
  c.B3 = b3, c.B2 = b2, c.B1 = b1, c.B0 = b0;
  return c;
}

// The A coefficients stay 0; FirstCurveAt reads P and Q for every kind but Cubic.
AreaCurves QuadraticPairCurves(AreaCurves::Kind kind, double p2, double p1, double p0, double q2, double q1, double q0,
                               double b3, double b2, double b1, double b0) {
  AreaCurves c;
  c.First = kind;
  c.P2 = p2, c.P1 = p1, c.P0 = p0, c.Q2 = q2, c.Q1 = q1, c.Q0 = q0;
  c.B3 = b3, c.B2 = b2, c.B1 = b1, c.B0 = b0;
  return c;
}

// P and Q are quadratics evaluated through Cubic with no cube term. Each guard is a negated
// comparison, so a NaN Q fails it too, and any kind besides the four named falls to the
// exponential case.
bool FirstCurveAt(const AreaCurves& c, double x, double& y) {
  if (c.First == AreaCurves::Cubic) {
    y = Cubic(c.A3, c.A2, c.A1, c.A0, x);
    return std::isfinite(y);
  }
  const double p = Cubic(0, c.P2, c.P1, c.P0, x), q = Cubic(0, c.Q2, c.Q1, c.Q0, x);
  switch (c.First) {
    case AreaCurves::Root:
      if (!(q >= 0)) return false;
      y = p * std::sqrt(q);
      break;
    case AreaCurves::Rational:
      if (!(std::fabs(q) > 0.001)) return false;
      y = p / q;
      break;
    case AreaCurves::Log:
      if (!(q > 0.001)) return false;
      y = p * std::log(q);
      break;
    default:
      if (!(q < 200)) return false;
      y = p * std::exp(q);
      break;
  }
  return std::isfinite(y);
}

AreaWindow AreaFigureWindow(double xMin, double xMax, double yMin, double yMax) {
  AreaWindow w;
  yMax = WholeTop(yMax);
  yMin = WholeBottom(yMin);
  const double span = yMax - yMin;
  // Spans up to 12 (or negative) tick every 1, up to 40 every 2, up to 1e15 every 5; larger or NaN
  // spans get 1.
  w.YStep = span < 0 || span <= 12 ? 1 : span <= 40 ? 2 : span <= 1e15 ? 5 : 1;
  // Widened to multiples of the step (the remainder keeps the bound's sign).
  const double rTop = std::fmod(yMax, w.YStep), rBottom = std::fmod(yMin, w.YStep);
  // yMin = −7, yMax = 23: span 30, step 2; the remainders are 1 and −1, so yMax = 23 − 1 + 2 = 24
  // and yMin = −7 + 1 + 0 − 2 = −8.
  if (rTop != 0) yMax = yMax - rTop + (Sign(yMax) + 1) * w.YStep / 2;
  if (rBottom != 0) yMin = yMin - rBottom + (Sign(yMin) + 1) * w.YStep / 2 - w.YStep;
  w.YMin = yMin;
  w.YMax = yMax;
  const double xSpan = xMax - xMin;
  w.XStep = xSpan > 40 ? 5 : xSpan > 12 ? 2 : 1;
  return w;
}

std::string AreaFigure(const AreaCurves& c, double xFrom, double xTo, double xMin, double xMax, double yMin,
                       double yMax) {
  const AreaWindow w = AreaFigureWindow(xMin, xMax, yMin, yMax);
  const PlotMapping m = PlotMapping::For(kWidth, kHeight, kLeft, kBottom, xMin, xMax, w.YMin, w.YMax);
  // All-zero coefficients stand for the x axis: still the shading's lower edge, but not dotted.
  const bool axis = c.B3 == 0 && c.B2 == 0 && c.B1 == 0 && c.B0 == 0;
  const auto second = [&](double x) { return Cubic(c.B3, c.B2, c.B1, c.B0, x); };
  const auto onPlot = [](double row) { return row >= 0 && row <= kPlotBottom; };

  platform::FigureCanvas& canvas = FreshFigureCanvas(kWidth, kHeight, "Arial", 18, 4);
  // The region: a 4-pixel stroke every 2 pixels, left out whole when an end
  // falls outside the plot area.
  const double stroke = 2 / m.E;
  // x comes from the counter k rather than a running sum, so rounding does not accumulate; the
  // negated test also ends the loop on a NaN x.
  for (long k = 0;; ++k) {
    const double x = xFrom + static_cast<double>(k) * stroke;
    if (!(x <= xTo)) break;
    double f = 0;
    if (!FirstCurveAt(c, x, f)) continue;
    const double px = m.Column(x), top = m.Row(f), bottom = m.Row(second(x));
    if (px >= kLeft && px <= kWidth && onPlot(top) && onPlot(bottom)) canvas.Line(px, top, px, bottom, kShade);
  }
  // Between shading and dots, so grid and axes lie over the region and the curves over both.
  PlotGraph(kWidth, kHeight, kLeft, kBottom, xMin, xMax, w.YMin, w.YMax, w.XStep, w.YStep, false, false, "X", "Y");

  // The curves as dots every half pixel, 6 pixels inside each end.
  canvas.SetDrawWidth(6);
  const double dot = 0.5 / m.E, from = xMin + 6 / m.E, to = xMax - 6 / m.E;
  for (long k = 0;; ++k) {
    const double x = from + static_cast<double>(k) * dot;
    if (!(x <= to)) break;
    const double px = m.Column(x);
    double f = 0;
    if (FirstCurveAt(c, x, f) && onPlot(m.Row(f))) canvas.PSet(px, m.Row(f), kRed);
    if (!axis && onPlot(m.Row(second(x)))) canvas.PSet(px, m.Row(second(x)), kBlue);
  }
  // 68.8 × 55 mm keeps the canvas's 800 : 640 ratio.
  return PictureMarkup(SaveFigureAsJpeg(), kWidthMm, kHeightMm);
}

}  // namespace intg
