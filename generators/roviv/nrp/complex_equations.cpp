// Polynomial equations in z of degree 2 to 4 whose roots have exact values
// with square roots, and, with figures, the roots drawn as arrows from the
// origin of the complex plane.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/figures/picture_markup.h"
#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "platform/figure_canvas.h"
#include "platform/random.h"

namespace nrp {

using namespace kit;

namespace {

const std::string Z = markup::Italic("z");
const std::string kI = "_ " + markup::Italic("i");

// A whole coefficient of i: the italic i alone for 1.
std::string U(double b) { return b == 1 ? markup::Italic("i") : Number(b) + kI; }
std::string Sqr(double x) { return markup::SquareRoot(Number(x)); }

// Re and Im are only read by RootFigure; the answer uses Text.
struct Root {
  double Re, Im;
  std::string Text;  // after "_k = "
  // The minus is written before Text, so it changes only the sign of the leading term: Text "R -
  // J" with Minus reads "-R - J".
  bool Minus = false;  // written "_k = -"
};

struct Equation {
  std::string Text;
  std::vector<Root> Roots;
};

// kind runs 1 to 9; formB picks between "z^n = c" and "z^n - c = 0", more often for kinds 3 and 9.
Equation DrawEquation(int kind) {
  const bool formB = DrawAbove(kind == 3 || kind == 9 ? 0.6 : 0.5);
  const double s2 = std::sqrt(2.0), s3 = std::sqrt(3.0);
  Equation e;
  switch (kind) {
    case 1: {
      // z^4 = -16a^4 has its roots of modulus 2a at 45°, 135°, 225° and 315°, so each part is
      // 2a·cos 45° = √(2a²); a = 1 gives ±√2 ± √2 i.
      const double a = WholeInRange(1, 5), c = std::pow(2 * a, 4);
      e.Text = formB ? Z + "^4 = -" + Number(c) : Z + "^4 + " + Number(c) + " = 0";
      const std::string R = Sqr(2 * a * a), J = R + kI;
      e.Roots = {{s2 * a, s2 * a, R + " + " + J},
                 {-s2 * a, s2 * a, R + " + " + J, true},
                 {-s2 * a, -s2 * a, R + " - " + J, true},
                 {s2 * a, -s2 * a, R + " - " + J}};
      break;
    }
    case 2:
    case 4: {
      // z^3 = ±8a^3: for a = 1 and kind 2 the roots are 2 and -1 ± √3 i; kind 4 negates them.
      const double a = WholeInRange(1, 10), c = std::pow(2 * a, 3);
      const std::string J = Sqr(3 * a * a) + kI;
      if (kind == 2) {
        e.Text = formB ? Z + "^3 = " + Number(c) : Z + "^3 - " + Number(c) + " = 0";
        e.Roots = {{2 * a, 0, Number(2 * a)}, {-a, s3 * a, Number(-a) + " + " + J}, {-a, -s3 * a, Number(-a) + " - " + J}};
      } else {
        e.Text = formB ? Z + "^3 = -" + Number(c) : Z + "^3 + " + Number(c) + " = 0";
        e.Roots = {{a, s3 * a, Number(a) + " + " + J}, {-2 * a, 0, Number(-2 * a)}, {a, -s3 * a, Number(a) + " - " + J}};
      }
      break;
    }
    case 3: {
      // z^2 = 2P + 2P√3 i has modulus 4P at 60°, so the roots have modulus 2√P at 30° and 210°:
      // √(3P) + √P i and its negative; P = 1 gives ±(√3 + i).
      const double P = DrawAbove(0.5) ? WholeInRange(6, 49) : WholeInRange(1, 5);
      const std::string twoP = Number(2 * P);
      const std::string rootThree = markup::SquareRoot("3");
      e.Text = formB ? Z + "^2 - " + twoP + " - " + twoP + rootThree + kI + " = 0"
                     : Z + "^2 = " + twoP + " + " + twoP + rootThree + kI;
      const std::string R = SquareRootMarkup(3 * P);
      // A perfect square P has its root written whole, so P = 4 gives 2i rather than √4 i.
      const std::string J = IsPerfectSquare(P) ? U(std::sqrt(P)) : Sqr(P) + kI;
      e.Roots = {{std::sqrt(3 * P), std::sqrt(P), R + " + " + J}, {-std::sqrt(3 * P), -std::sqrt(P), R + " - " + J, true}};
      break;
    }
    case 5: {
      // z^4 = a^4: roots a, ai, -a and -ai, the last two through Minus.
      const double a = WholeInRange(1, 10);
      e.Text = formB ? Z + "^4 = " + Number(std::pow(a, 4)) : Z + "^4 - " + Number(std::pow(a, 4)) + " = 0";
      e.Roots = {{a, 0, Number(a)}, {0, a, U(a)}, {-a, 0, Number(a), true}, {0, -a, U(a), true}};
      break;
    }
    case 6:
    case 8: {
      // z^3 = ±8a^3 i: roots at 30°, 150° and 270° (kind 6) or at 90°, 210° and 330° (kind 8),
      // with parts √3 a and a.
      const double a = WholeInRange(1, 10), c = std::pow(2 * a, 3);
      const std::string R = Sqr(3 * a * a);
      if (kind == 6) {
        e.Text = formB ? Z + "^3 = " + Number(c) + kI : Z + "^3 - " + Number(c) + kI + " = 0";
        e.Roots = {{s3 * a, a, R + " + " + U(a)}, {-s3 * a, a, R + " + " + U(a), true}, {0, -2 * a, Number(-2 * a) + kI}};
      } else {
        e.Text = formB ? Z + "^3 = -" + Number(c) + kI : Z + "^3 + " + Number(c) + kI + " = 0";
        e.Roots = {{0, 2 * a, Number(2 * a) + kI}, {-s3 * a, -a, R + " - " + U(a), true}, {s3 * a, -a, R + " - " + U(a)}};
      }
      break;
    }
    case 7: {
      // z^2 = -a² gives ±ai.
      const double a = WholeInRange(1, 12);
      e.Text = formB ? Z + "^2 = -" + Number(a * a) : Z + "^2 + " + Number(a * a) + " = 0";
      e.Roots = {{0, a, U(a)}, {0, -a, U(a), true}};
      break;
    }
    default: {
      // (z - p)^2 = -q^2 expanded: p = 2, q = 3 gives z^2 - 4z + 13 = 0, roots 2 ± 3i; formB moves
      // the constant to the right side.
      double p = WholeInRange(1, 7);
      if (DrawAbove(0.5)) p = -p;
      const double q = WholeInRange(1, 7);
      e.Text = formB ? PolynomialMarkup(0, 0, 1, -2 * p, 0, Z) + " = -" + Number(p * p + q * q)
                     : PolynomialMarkup(0, 0, 1, -2 * p, p * p + q * q, Z) + " = 0";
      e.Roots = {{p, q, Number(p) + " + " + U(q)}, {p, -q, Number(p) + " - " + U(q)}};
      break;
    }
  }
  return e;
}

// The roots as arrows from the origin on a square complex plane, saved; the
// figure's block under the item's answer.
std::string RootFigure(const std::vector<Root>& roots) {
  // M starts below any absolute value, so the largest |Re| or |Im| of the roots replaces it; floor
  // plus 2 leaves a margin.
  double M = -99;
  for (const Root& r : roots) M = std::max({M, std::fabs(r.Re), std::fabs(r.Im)});
  M = std::floor(M) + 2;
  double xMax = M, xMin = -M, yMax = M, yMin = -M;
  // Wider spans get larger tick steps: a span below 8 steps by 1, below 20 by 2, else by 5 (15 and
  // 25 for y).
  const double xStep = xMax - xMin < 8 ? 1 : xMax - xMin < 20 ? 2 : 5;
  const double yStep = yMax - yMin < 15 ? 1 : yMax - yMin < 25 ? 2 : 5;
  // Rounds up to a whole step unless the bound lies within 0.1 step above a multiple: M = 3, step
  // 1 gives 3.
  xMax = std::floor(xMax / xStep + 0.9) * xStep;
  xMin = -xMax;
  yMax = std::floor(yMax / yStep + 0.9) * yStep;
  yMin = -yMax;
  // Both spans are made equal by raising the upper bound of the shorter, so the square canvas
  // keeps one scale on both axes.
  if (yMax - yMin < xMax - xMin) yMax = yMin + (xMax - xMin);
  if (xMax - xMin < yMax - yMin) xMax = xMin + (yMax - yMin);

  constexpr double kSize = 640;
  const PlotMapping map = PlotGraph(kSize, kSize, 55, 34, xMin, xMax, yMin, yMax, xStep, yStep, true, true, "X", "Y");
  platform::FigureCanvas& c = platform::PicDIRU();
  c.SetDrawWidth(6);
  constexpr std::int32_t kArrow = platform::Rgb(255, 0, 64);
  // Pixel position of 0 + 0i, where every arrow starts.
  const double ox = map.Column(0), oy = map.Row(0);
  for (const Root& r : roots) {
    const double px = map.Column(r.Re), py = map.Row(r.Im);
    c.Line(ox, oy, px, py, kArrow);
    const double length = std::hypot(px - ox, py - oy);
    // A 12-pixel step along the arrow; each head stroke goes 18 pixels back and 12 pixels to one
    // side of the tip.
    const double ux = (px - ox) * 12 / length, uy = (py - oy) * 12 / length;
    c.Line(px, py, px - 1.5 * ux - uy, py - 1.5 * uy + ux, kArrow);
    c.Line(px, py, px - 1.5 * ux + uy, py - 1.5 * uy - ux, kArrow);
  }
  const std::string name = SaveFigureAsJpeg();
  return "&SP=13:" + FittedPictureMarkup(name, c.Width(), c.Height(), 51, 51);
}

}  // namespace

// The kind moves one step per item, now and then two, wrapping after 9; retries of an item keep
// its kind and draw new numbers.
void ComplexEquations(RootFigures figures) {
  const bool drawFigures = figures == RootFigures::With;
  const std::string heading = ListHeading(drawFigures ? "ResolEcuacionesComplejasGRAF" : "ResolEcuacionesComplejas");
  const int n = ListItemCount();
  int kind = static_cast<int>(WholeInRange(1, 9));
  const auto items = DrawDistinctItems(n, [&](int, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {
      ++kind;
      if (platform::Rnd() > 0.95) ++kind;
      if (kind > 9) kind = 1;
    }
    const Equation e = DrawEquation(kind);
    ListItem item;
    item.Given = e.Text;
    for (size_t k = 0; k < e.Roots.size(); ++k) {
      if (k > 0) item.Answer += ",   ";
      // Reads "z_1 = ..., z_2 = ...", with a minus added for roots marked Minus.
      item.Answer += Z + "_" + std::to_string(k + 1) + (e.Roots[k].Minus ? " = -" : " = ") + e.Roots[k].Text;
    }
    // The figure is built in OnAccept rather than here; the roots are captured by value because e
    // ends with this call.
    if (drawFigures)
      item.OnAccept = [roots = e.Roots](ListItem& accepted) { accepted.AnswerBlock = RootFigure(roots); };
    return item;
  });
  // Each figure block goes after its row of answers.
  WriteList(heading, items, Columns({5, 50}).Separator(" "),
            Columns({10}).Separator(" ").Blocks(BlockPlace::AfterRow));
}

}  // namespace nrp
