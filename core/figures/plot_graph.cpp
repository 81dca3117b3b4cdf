/*
 * Draws the background of a graph on the shared figure canvas. It first checks the ranges, steps
 * and sizes, then sets the canvas size, font and pen, and computes a PlotMapping from plane
 * coordinates to pixels. With that mapping it draws the grid lines, the axes that fall inside the
 * plot area with their names, the tick labels and an outer frame. It returns the mapping so the
 * caller can draw curves at matching pixels. All four loops over the grid stop after kMostLines +
 * 1 passes, even if their range test would keep them running.
 */
#include "core/figures/plot_graph.h"

#include <cmath>

#include "core/generation/generator_failure.h"
#include "core/generation/notation.h"
#include "core/services/markup_text.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "platform/figure_canvas.h"

namespace {

constexpr std::int32_t kGridGrey = platform::Rgb(192, 192, 192);
constexpr std::int32_t kBlack = 0;
constexpr int kMostLines = 2000;

// Rejects non-finite values, empty or reversed ranges, steps that are not positive, and ranges of
// more than kMostLines steps. Example: 0..10 with step 0.001 is 10000 steps, so it throws.
void CheckRange(double from, double to, double step) {
  const bool sound = std::isfinite(from) && std::isfinite(to) && std::isfinite(step) && from < to && step > 0 &&
                     (to - from) / step <= kMostLines;
  if (!sound) throw GeneratorFailure(failure::kInvalidArgument, "Invalid procedure call: graph range or step");
}

// The tick label of a grid value: rounded to three decimals, "0" before a
// leading point, the user's decimal mark.
std::string TickText(double value) {
  const std::string text = LeadingZeroNumber(RoundAtExponent(value, -4));
  return txt::ReplaceAll(text, ".", Notation().DecimalMark);
}

void PrintAt(platform::FigureCanvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text);
}

}  // namespace

PlotMapping PlotMapping::For(double width, double height, double marginLeft, double marginBottom, double xMin,
                             double xMax, double yMin, double yMax) {
  PlotMapping m;
  // E puts xMin at column marginLeft and xMax at column width. Example: width 500, marginLeft 50
  // and x from -5 to 10 give E = 450/15 = 30 and x0 = 50 + 5*30 = 200.
  m.E = (width - marginLeft) / (xMax - xMin);
  // F is negative, so larger y sits higher. Example: height 400, marginBottom 40 and y from -2 to
  // 4 give F = -360/6 = -60 and y0 = 240, so y = 4 maps to row 0 and y = -2 to row 360.
  m.F = -(height - marginBottom) / (yMax - yMin);
  m.x0 = marginLeft - xMin * m.E;
  m.y0 = -yMax * m.F;
  return m;
}

PlotMapping PlotGraph(double width, double height, double marginLeft, double marginBottom, double xMin,
                      double xMax, double yMin, double yMax, double xStep, double yStep, bool clear,
                      bool complexPlane, const std::string& xName, const std::string& yName) {
  CheckRange(xMin, xMax, xStep);
  CheckRange(yMin, yMax, yStep);
  if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(marginLeft) ||
      !std::isfinite(marginBottom))
    throw GeneratorFailure(failure::kInvalidArgument, "Invalid procedure call: graph size");

  platform::FigureCanvas& canvas = platform::PicDIRU();
  if (clear) canvas.Clear();
  canvas.SetSize(width, height);
  canvas.SetFontName("Arial");
  // The font size scales with TwipsPerPixelX: 15 twips per pixel gives 15*18/15 = 18.
  canvas.SetFontSize(canvas.TwipsPerPixelX() * 18 / 15);
  canvas.SetFontBold(false);
  canvas.SetDrawWidth(3);

  const PlotMapping m = PlotMapping::For(width, height, marginLeft, marginBottom, xMin, xMax, yMin, yMax);
  const double bottom = height - marginBottom;
  const std::string xLabel = complexPlane ? "Re  " : xName + "  ";
  const std::string yLabel = complexPlane ? "Im  " : yName + "  ";

  // Every loop over the grid also counts its lines: a step lost in the
  // rounding of a huge coordinate must not keep it running.
  int n = 0;
  // The bound xMax + xStep/2 keeps the last line when summing the steps leaves x a little above
  // xMax.
  for (double x = xMin; x <= xMax + xStep / 2 && n <= kMostLines; x += xStep, ++n)
    canvas.Line(m.Column(x), 0, m.Column(x), bottom, kGridGrey);
  n = 0;
  for (double y = yMin; y <= yMax + yStep / 2 && n <= kMostLines; y += yStep, ++n)
    canvas.Line(marginLeft, m.Row(y), width, m.Row(y), kGridGrey);

  canvas.SetDrawWidth(4);
  // An axis is drawn only when zero lies inside the plot area. The x name goes 10 pixels below the
  // axis when the axis is within 1.5 bottom margins of the top, and otherwise one bottom margin
  // above it.
  if (m.y0 >= 0 && m.y0 <= bottom) {
    canvas.Line(marginLeft, m.y0, width, m.y0, kBlack);
    const double top = m.y0 <= 1.5 * marginBottom ? m.y0 + 10 : m.y0 - marginBottom;
    // The position is measured with the two trailing spaces but the name is printed trimmed, which
    // leaves a gap before the right edge.
    PrintAt(canvas, width - canvas.TextWidth(xLabel), top, txt::TrimRight(xLabel));
  }
  if (m.x0 >= marginLeft && m.x0 <= width) {
    canvas.Line(m.x0, 0, m.x0, bottom, kBlack);
    // The y name goes 9 pixels right of the axis, unless the axis lies within two left margins of
    // the right edge; there it ends at the axis, on its left.
    const double left = m.x0 < width - 2 * marginLeft ? m.x0 + 9 : m.x0 - canvas.TextWidth(yLabel);
    PrintAt(canvas, left, 9, txt::TrimRight(yLabel));
  }

  n = 0;
  for (double x = xMin; x <= xMax + xStep / 2 && n <= kMostLines; x += xStep, ++n) {
    if (std::fabs(x - xMax) <= xStep / 2) continue;  // the axis name stands there
    if (std::fabs(x / xStep) < 1e-6) x = 0;            // later labels continue from exactly 0
    std::string text = TickText(x);
    // The added space widens the measured text, so a negative label is placed half a space further
    // left than its width alone would put it.
    if (text[0] == '-') text += " ";
    PrintAt(canvas, m.Column(x) - canvas.TextWidth(text) / 2, bottom + 3, text);
  }
  n = 0;
  for (double y = yMin; y <= yMax + yStep / 2 && n <= kMostLines; y += yStep, ++n) {
    if (std::fabs(y - yMax) <= yStep / 2) continue;
    if (std::fabs(y / yStep) < 1e-6) y = 0;
    std::string text = TickText(y);
    // In the complex plane, y labels become multiples of i: 1 becomes i, -1 becomes -i, 2 becomes
    // 2i, and 0 is left as it is.
    if (complexPlane && text != "0") {
      if (text == "1") text = "i";
      else if (text == "-1") text = "-i";
      else text += "i";
    }
    // Each label ends one space width left of the plot area and is centred vertically on its grid
    // line.
    PrintAt(canvas, marginLeft - canvas.TextWidth(text + " "), m.Row(y) - canvas.TextHeight(text) / 2, text);
  }

  canvas.SetDrawWidth(4);
  // The caller's fill style is saved here and put back after the frame is drawn.
  const platform::FillStyle fill = canvas.GetFillStyle();
  canvas.SetFillStyle(platform::FillStyle::Transparent);  // the frame is an outline whatever the fill style
  canvas.Box(0, 0, width, height, kBlack);
  canvas.SetFillStyle(fill);
  return m;
}
