// Regions of linear inequalities in x and y drawn on a grid (types 18 and
// 19), and two lines solved graphically and analytically (type 33).
#include "generators/roviv/ecu/region_graphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/figures/fresh_canvas.h"
#include "core/figures/picture_markup.h"
#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"

namespace ecu {

using namespace kit;

namespace {

// Pixel row of the plot's bottom edge (640 - 34 = 606); rows grow downward from 0 at the top, so
// the fill and boundary loops treat rows outside 0 to 606 as off the plot.
constexpr double kPlotBottom = kRegionHeight - kRegionBottom;
// The figure is 55 mm high on the page, and its width follows from the pixel aspect: 55 · 800 /
// 640 = 68.75 mm.
constexpr double kFigureHeightMm = 55;
// One boundary gets a single red; a system gets two colours so its two lines can be told apart.
constexpr std::int32_t kSingleColour = platform::Rgb(255, 0, 0);
constexpr std::int32_t kFirstColour = platform::Rgb(255, 0, 64), kSecondColour = platform::Rgb(64, 0, 255);
// Draws of a system before the generator gives up (each is accepted with a
// probability of a few per cent at least).
constexpr int kSystemDrawBound = 200000;

const std::string kY = markup::Italic("y");

// d·var + e in x ("") or y.
std::string P(I64 d, I64 e, const std::string& var) { return PolynomialMarkup(0, 0, 0, D(d), D(e), var); }

// y compared with a x + c, written in one of three ways.
std::string InequalityText(I64 a, I64 c, const std::string& sign) {
  // The shift r (±1 to ±9) is added to both sides in forms 3 to 6, so every form is the same
  // inequality. For example, a = 2, c = -4, r = 3 gives "y + 3 ≥ 2x - 1" in forms 3 and 4.
  I64 r = DrawWhole(1, 9);
  if (DrawAbove(0.5)) r = -r;
  const I64 form = DrawWhole(1, 6);
  if (form <= 2) return kY + " " + sign + " " + P(a, c, "");
  // Forms 5 and 6 then move y and a x across, keeping the sign's direction: the same example
  // becomes "-2x + 3 ≥ -y - 1".
  if (form <= 4) return P(1, r, kY) + sign + P(a, r + c, "");
  return P(-a, r, "") + sign + P(-1, r + c, kY);
}

// Past a span of 12 the grid steps by 2, and odd ends are pushed outward to even so that grid
// lines land on them. For example, -9..9 becomes -10..10 with step 2.
void VerticalRange(RegionWindow& w) {
  if (w.YMax - w.YMin > 12) {
    w.YStep = 2;
    if (std::llabs(w.YMin) % 2 == 1) w.YMin -= 1;
    if (std::llabs(w.YMax) % 2 == 1) w.YMax += 1;
  }
}

// Widens the x range to at least -2..2, so the y axis always lies inside the plot with room on
// both sides.
void ShowZero(RegionWindow& w) {
  if (w.XMin >= -1) w.XMin = -2;
  if (w.XMax <= 1) w.XMax = 2;
}

std::string RegionLegend() {
  // The swatch colour 200;220;240 is the same as kRegionColour, so the legend matches the fill.
  return "&SP=10:" + ModuleText("RegionSolucion") + ": &BC=200;220;240:&FF=REC,10,4:&LF";
}

std::string GraphHeading() { return "&SP=10:" + ModuleText("Grafica") + ":&LF"; }

// Magnitude 1 or 2. The variant's parity sets the first sign, and DrawAbove(0.9) can flip it back,
// so the parity does not fix the sign every time.
I64 Slope(bool negate) {
  I64 a = DrawWhole(1, 2);
  if (negate) a = -a;
  if (DrawAbove(0.9)) a = -a;
  return a;
}

}  // namespace

RegionWindow WindowOfOne(I64 b, I64 c) {
  RegionWindow w;
  w.YMin = -std::llabs(c) - 2;
  w.YMax = std::llabs(c) + 2;
  if (c < 0) w.YMin -= 2;
  if (c > 0) w.YMax += 2;
  VerticalRange(w);
  w.XMin = b - 3;
  w.XMax = b + 3;
  ShowZero(w);
  return w;
}

// Uses the larger intercept for both y ends and spans both roots in x. For example, c1 = 4, c2 =
// -6 gives ±11, which VerticalRange turns into -12..12 with step 2.
RegionWindow WindowOfTwo(I64 b1, I64 c1, I64 b2, I64 c2) {
  RegionWindow w;
  const I64 m = std::max(std::llabs(c1), std::llabs(c2));
  w.YMin = -m - 5;
  w.YMax = m + 5;
  VerticalRange(w);
  w.XMin = std::min(b1, b2) - 3;
  w.XMax = std::max(b1, b2) + 3;
  ShowZero(w);
  return w;
}

// Positive codes are the "above" signs and negative ones the "below" signs; any code other than 1,
// 2 or -1 gives " < ".
std::string SignOfCode(int code) {
  switch (code) {
    case 1: return " &>= ";
    case 2: return " > ";
    case -1: return " &<= ";
    default: return " < ";
  }
}

std::string RegionFigure(const std::vector<Boundary>& lines, const RegionWindow& w, bool fill, int inset) {
  platform::FigureCanvas& canvas = FreshFigureCanvas(kRegionWidth, kRegionHeight, "Arial", 18, 4);
  const PlotMapping m = PlotMapping::For(kRegionWidth, kRegionHeight, kRegionLeft, kRegionBottom, D(w.XMin),
                                         D(w.XMax), D(w.YMin), D(w.YMax));
  // For each sampled x, an "above" boundary lowers the bottom limit to its row and a "below"
  // boundary raises the top limit. The segment between them is painted only when it is not empty.
  // Lines that leave the plot are clamped to 0 and kPlotBottom by the min and max.
  if (fill) {
    canvas.SetDrawWidth(4);
    // Every second pixel column: the rows where every inequality holds.
    for (double X = D(w.XMin); X <= D(w.XMax); X += 2 / m.E) {
      double top = 0, bottom = kPlotBottom;
      for (const Boundary& b : lines) {
        const double row = m.Row(D(b.A) * X + D(b.C));
        if (b.Code > 0) bottom = std::min(bottom, row);
        else top = std::max(top, row);
      }
      if (top < bottom) canvas.Line(m.Column(X), top, m.Column(X), bottom, kRegionColour);
    }
  }
  // The fill is painted before PlotGraph and the boundaries after it, so the boundaries are the
  // last pixels set.
  PlotGraph(kRegionWidth, kRegionHeight, kRegionLeft, kRegionBottom, D(w.XMin), D(w.XMax), D(w.YMin), D(w.YMax), 1,
            D(w.YStep), false, false, "X", "Y");
  canvas.SetDrawWidth(6);
  // `inset` pixels are skipped at each side, and every pixel column is visited; points whose row
  // lies outside 0..kPlotBottom are not drawn.
  for (double X = D(w.XMin) + inset / m.E; X <= D(w.XMax) - inset / m.E; X += 1 / m.E) {
    const double column = m.Column(X);
    for (const Boundary& b : lines) {
      const double row = m.Row(D(b.A) * X + D(b.C));
      if (row < 0 || row > kPlotBottom) continue;
      // A strict sign: dashes 8 pixels long.
      if (std::abs(b.Code) == 2 && static_cast<long long>(std::floor(column / 8)) % 2 == 0) continue;
      canvas.PSet(column, row, b.Colour);
    }
  }
  const std::string name = SaveFigureAsJpeg();
  const double widthMm = RoundAtExponent(kFigureHeightMm * kRegionWidth / kRegionHeight, -2);
  return "&SP=10:" + PictureMarkup(name, widthMm, kFigureHeightMm) + "&LF";
}

void InequalityRegion() {
  ProblemContext& ctx = Ctx();
  static const int kCodes[4] = {1, 2, -1, -2};
  // For example, variant 5 gives code 2 (a dashed line, region above) and a slope that starts
  // positive.
  const int code = kCodes[ctx.ProbVariant % 4];
  const I64 a = Slope(ctx.ProbVariant % 2 == 0);
  // c = -b·a puts the line through (b, 0); DrawWholeOrZero lets b, and so c, be 0.
  const I64 b = DrawWholeOrZero(-5, 5), c = -b * a;
  const std::string text = InequalityText(a, c, SignOfCode(code));
  const std::string picture = RegionFigure({{a, c, code, kSingleColour}}, WindowOfOne(b, c), true, 6);
  ctx.ProbStatement = ModuleText("RepresentarInec1x2") + ":&LF&SP=10:" + text + "&LF";
  ctx.ProbSolution = GraphHeading() + picture + RegionLegend();
}

void GraphicalSystems(bool region) {
  ProblemContext& ctx = Ctx();
  static const int kCodes[4] = {1, 2, -1, -2};
  int first = kCodes[ctx.ProbVariant % 4], second = kCodes[(DrawWhole(1, 8) - 1) / 2];
  if (!region) first = second = 1;
  I64 a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
  RegionWindow w;
  bool accepted = false;
  for (int attempt = 0; attempt < kSystemDrawBound && !accepted; ++attempt) {
    a1 = Slope(ctx.ProbVariant % 2 == 0);
    b1 = DrawWholeOrZero(-5, 5);
    c1 = -b1 * a1;
    a2 = DrawWhole(1, 2);
    if (DrawAbove(0.5)) a2 = -a2;
    b2 = DrawWholeOrZero(-5, 5);
    c2 = -b2 * a2;
    w = WindowOfTwo(b1, c1, b2, c2);
    // Parallel pairs need intercepts at least 2 apart, are never kept for two equations, and are
    // otherwise dropped again when DrawAbove(0.2) holds.
    if (a1 == a2) {
      if (std::llabs(c1 - c2) < 2 || !region || DrawAbove(0.2)) continue;
    } else {
      // The crossing X = (c2 - c1)/(a1 - a2) must lie 4 inside the x ends, 5 inside the y ends,
      // and within 3 of the vertical middle. For example, a1 = 1, c1 = 2, a2 = -1, c2 = 3 gives
      // (1/2, 5/2) in x -5..6, y -8..8: kept for a region, but redrawn for equations, which need
      // whole coordinates.
      const Rational X(c2 - c1, a1 - a2), Y = Rational(c1) + Rational(a1) * X;
      if (X < Rational(w.XMin + 4) || Rational(w.XMax - 4) < X) continue;
      if (Y < Rational(w.YMin + 5) || Rational(w.YMax - 5) < Y) continue;
      if (Rational(3) < (Y - Rational(w.YMin + w.YMax, 2)).Abs()) continue;
      if (!region && !(X.IsInteger() && Y.IsInteger())) continue;
    }
    accepted = true;
  }
  if (!accepted) throw GeneratorFailure(failure::kInternal, "No pair of lines found within the draw bound");
  // Puts the smaller slope first (or, for equal slopes, the smaller intercept), so the first
  // colour always goes to that line; the codes keep their places.
  if (a1 > a2 || (a1 == a2 && c2 < c1)) std::swap(a1, a2), std::swap(c1, c2);
  std::string t1 = InequalityText(a1, c1, SignOfCode(first)), t2 = InequalityText(a2, c2, SignOfCode(second));
  if (!region) {
    t1 = txt::ReplaceAll(t1, "&>=", "=");
    t2 = txt::ReplaceAll(t2, "&>=", "=");
  }
  const std::string picture =
      RegionFigure({{a1, c1, first, kFirstColour}, {a2, c2, second, kSecondColour}}, w, region, 2);
  ctx.ProbStatement = ModuleText(region ? "RepresentarInec2x2" : "ResolverSistemaGraficAnali") + ":&LF&SP=30:" +
                      BracedSystem({t1, t2}, "R") + "&LF";
  ctx.ProbSolution = GraphHeading() + picture;
  if (region) ctx.ProbSolution += RegionLegend();
  // The meeting point is ((c2 - c1)/(a1 - a2), (a1·c2 - a2·c1)/(a1 - a2)). The second coordinate
  // is c1 + a1·X on a common denominator; the example above gives (1/2, 5/2) after the swap.
  if (a1 != a2)
    ctx.ProbSolution += "&SP=10:" + ModuleText("PuntoCorte") + ": #NES(()" + Stacked(c2 - c1, a1 - a2) + " ,  " +
                        Stacked(a1 * c2 - a2 * c1, a1 - a2) + "#NES).&LF";
}

}  // namespace ecu
