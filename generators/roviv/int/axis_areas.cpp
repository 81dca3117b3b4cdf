// Areas between a curve and the x axis over given limits, in six elementary
// kinds: a parabola that does not cross the axis, k/(1 + x²), a parabola
// crossing once inside the limits, k/(x − c), a parabola with its roots
// outside the limits, and e^(m x + n). With the graph the solution first
// gives the crossings, the shaded figure and the integrals set up.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/integral_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/int/area_figure.h"
#include "generators/roviv/int/int_items.h"
#include "generators/roviv/int/int_routines.h"
#include "platform/random.h"

namespace intg {

using namespace kit;

namespace {

// The differential text placed after each integrand in kinds 1 to 5; kind 6 builds its own with a
// plain space instead.
const std::string kDx = "_ " + markup::Italic("dx");

std::string Poly(double a2, double a1, double a0) { return PolynomialMarkup(0, 0, a2, a1, a0, ""); }
// Zero counts as positive, so a zero argument gives 1.
double Sgn(double v) { return v < 0 ? -1 : 1; }
double Parabola(const AxisAreaNumbers& v, double x) { return v.A * x * x + v.B * x + v.C; }
// 6 ∫ (a x² + B x + C) dx from lo to hi.
double SixTimesIntegral(const AxisAreaNumbers& v, double lo, double hi) {
  // The antiderivative a x³/3 + B x²/2 + C x is multiplied by 6 so that whole coefficients and
  // limits give a whole number, which callers divide by 6 through FractionMarkup; for A = 1, B = C
  // = 0 from 0 to 3 it gives 2·27 = 54, and 54/6 = 9.
  return 2 * v.A * (hi * hi * hi - lo * lo * lo) + 3 * v.B * (hi * hi - lo * lo) + 6 * v.C * (hi - lo);
}
double Any(double lo, double hi) { return RandomInRange(lo, hi, 1, false); }
// e to a whole power as markup: 1, e, or the power.
std::string EPower(double v) {
  // Kind 6 calls this with m x + n for whole m, x and n, so the printed power is always a whole
  // number.
  return v == 0 ? "1" : v == 1 ? markup::Italic("e") : markup::Exp("_ " + Number(v) + " ");
}

// The plot window of a drawn kind (only the parabolas and kind 6 have a
// condition on it).
bool ParabolaFits(const AxisAreaNumbers& v) {
  // Used as the result of the RedrawUntil lambdas of kinds 1, 3 and 5: it rejects a draw whose
  // constant term or either limit is too large, or whose y window is more than 40 high.
  return std::fabs(v.C) < 30 && std::fabs(v.X1) < 9 && std::fabs(v.X2) < 9 && v.YMax - v.YMin <= 40;
}

// The x window from xMin to xMax and the y window from the kind's rule.
void ParabolaWindow(AxisAreaNumbers& v, double xMin, double xMax) {
  v.XMin = xMin, v.XMax = xMax;
  // The values at the two window edges; the larger or smaller one bounds the side where the
  // parabola opens.
  const double fl = Parabola(v, xMin), fr = Parabola(v, xMax), top = std::max(fl, fr), low = std::min(fl, fr);
  if (v.Kind == 1) {
    // Kind 1 never crosses the axis, so with A > 0 the curve lies above it and the window runs
    // from −2 to the higher edge value; otherwise it runs from the lower edge value to 2.
    v.YMin = v.A > 0 ? -2 : low;
    v.YMax = v.A > 0 ? top : 2;
  } else if (v.Kind == 3) {
    // Kind 3 compares the vertex, which lies midway between the roots, with the value at the upper
    // limit, and pads both by 1.
    const double fv = Parabola(v, (v.R1 + v.R2) / 2), f2 = Parabola(v, v.X2);
    v.YMin = fv > f2 ? f2 - 1 : fv - 1;
    v.YMax = fv > f2 ? fv + 1 : f2 + 1;
  } else {
    // For kind 5 the vertex bounds the closed side and the edge value bounds the open side.
    const double fv = Parabola(v, (v.R1 + v.R2) / 2);
    v.YMin = v.A > 0 ? fv - 1 : low;
    v.YMax = v.A > 0 ? top : fv + 1;
  }
}

AxisAreaNumbers DrawKind(int kind) {
  AxisAreaNumbers v;
  v.Kind = kind;
  switch (kind) {
    case 1:
      RedrawUntil([&] {
        v.A = WholeInRange(-2, 2);
        double h = Any(-5, 5);
        // DrawAbove may reset h to 0 and A to 1, giving simpler coefficients.
        if (DrawAbove(0.7)) h = 0;
        if (DrawAbove(0.7)) v.A = 1;
        const double k = WholeInRange(1, 6);
        // With B = 2Ah and C = A(h² + k), f(x) = A((x + h)² + k) with k ≥ 1, so f has no real root
        // and its sign is the sign of A; A = 1, h = 2, k = 3 gives x² + 4x + 7 = (x + 2)² + 3.
        v.B = 2 * v.A * h;
        v.C = v.A * h * h + v.A * k;
        // The limits lie 1 to 3 units on each side of the vertex at −h, and the window reaches one
        // unit beyond them.
        v.X1 = -h - WholeInRange(1, 3);
        v.X2 = -h + WholeInRange(1, 3);
        ParabolaWindow(v, v.X1 - 1, v.X2 + 1);
        return ParabolaFits(v);
      });
      break;
    case 2:
      v.K = WholeInRange(1, 20);
      if (DrawAbove(0.9)) v.K = 1;
      if (DrawAbove(0.8)) v.K = -v.K;
      // The limits are 0 to 1 or −1 to 1, where arctan gives π/4 or π/2, which ElementaryAxisArea
      // uses for its exact answer.
      v.X1 = 0, v.X2 = 1;
      if (DrawAbove(0.5)) v.X1 = -1;
      v.XMin = v.X1 - 1, v.XMax = 2;
      v.YMin = v.K > 0 ? -1 : v.K - 1;
      v.YMax = v.K > 0 ? v.K + 1 : 1;
      break;
    case 3:
      RedrawUntil([&] {
        v.A = WholeInRange(-2, 2);
        if (DrawAbove(0.7)) v.A = 1;
        // The order is R1 < X1 < R2 < X2 with gaps of 1 to 3, and f = A(x − R1)(x − R2), so the
        // curve crosses the axis inside the limits only at R2.
        v.R1 = Any(-2, 4);
        v.X1 = v.R1 + WholeInRange(1, 3);
        v.R2 = v.X1 + WholeInRange(1, 3);
        v.X2 = v.R2 + WholeInRange(1, 3);
        v.B = -v.A * (v.R1 + v.R2);
        v.C = v.A * v.R1 * v.R2;
        ParabolaWindow(v, v.R1 - 1, v.X2 + 1);
        return ParabolaFits(v);
      });
      break;
    case 4:
      RedrawUntil([&] {
        v.K = WholeInRange(-9, 9);
        v.Cpole = Any(-8, 8);
        // The limits lie w and w·d to the right of the pole, so (X2 − c)/(X1 − c) is the whole
        // number d and the area is |k| ln d; c = 1, w = 2, d = 3 gives limits 3 and 7 and a ratio
        // of 6/2 = 3.
        const double w = WholeInRange(1, 5), d = WholeInRange(2, 6);
        v.X1 = v.Cpole + w;
        v.X2 = v.Cpole + w * d;
        v.XMin = v.Cpole - 1, v.XMax = v.X2 + 1;
        // |k|/w is the value at X1, the point of greatest magnitude between the limits, so it
        // bounds the window on the side of k's sign.
        v.YMin = v.K > 0 ? -1 : v.K / w - 1;
        v.YMax = v.K > 0 ? v.K / w + 1 : 1;
        return v.X2 <= 12;
      });
      break;
    case 5:
      RedrawUntil([&] {
        v.A = WholeInRange(-2, 2);
        if (DrawAbove(0.7)) v.A = 1;
        v.R1 = Any(-2, 4);
        double xMax = 0;
        // Between the roots the parabola has the sign opposite to A, so S = −Sgn(A) makes S·f
        // positive there; with A = 1, roots 0 and 3 and limits 1 and 2, f(1.5) < 0 and S = −1.
        if (!DrawAbove(0.5)) {  // the limits between the roots
          v.X1 = v.R1 + WholeInRange(1, 3);
          v.X2 = v.X1 + WholeInRange(1, 3);
          v.R2 = v.X2 + WholeInRange(1, 3);
          xMax = v.R2 + 1;
          v.S = -Sgn(v.A);
        } else {  // right of both roots
          // Right of both roots the parabola has the sign of A, so S = Sgn(A).
          v.R2 = v.R1 + WholeInRange(2, 4);
          v.X1 = v.R2 + WholeInRange(1, 3);
          v.X2 = v.X1 + WholeInRange(1, 3);
          xMax = v.X2 + 1;
          v.S = Sgn(v.A);
        }
        v.B = -v.A * (v.R1 + v.R2);
        v.C = v.A * v.R1 * v.R2;
        ParabolaWindow(v, v.R1 - 1, xMax);
        return ParabolaFits(v);
      });
      break;
    default:
      RedrawUntil([&] {
        v.M = WholeInRange(1, 5);
        if (DrawAbove(0.7)) v.M = -v.M;
        v.Nexp = WholeInRange(2, 10);
        // A negative n is allowed only when m is positive.
        if (DrawAbove(0.3) && v.M > 0) v.Nexp = -v.Nexp;
        v.X1 = WholeInRange(1, 6);
        if (DrawAbove(0.7)) v.X1 = -v.X1;
        v.X2 = v.X1 + WholeInRange(1, 5);
        const double e1 = std::exp(v.M * v.X1 + v.Nexp), e2 = std::exp(v.M * v.X2 + v.Nexp);
        v.XMin = v.X1 - 1, v.XMax = v.X2 + 1;
        v.YMin = -1, v.YMax = std::max(e1, e2) + 2;
        // The window may be at most 90 high, and the curve must be at least 0.2 at both limits.
        return v.YMax - v.YMin <= 90 && e1 >= 0.2 && e2 >= 0.2;
      });
      break;
  }
  return v;
}

}  // namespace

AxisAreaProblem ElementaryAxisArea(const AxisAreaNumbers& v) {
  AxisAreaProblem p;
  const double a = v.A, B = v.B, C = v.C, k = v.K, x1 = v.X1, x2 = v.X2;
  std::string integrals;
  switch (v.Kind) {
    case 1: {
      const double s = Sgn(a);
      p.Function = Poly(a, B, C);
      // The absolute value turns the negative integral of a downward parabola into an area.
      p.Exact = FractionMarkup(std::fabs(SixTimesIntegral(v, x1, x2)), 6, false);
      p.Curves = CubicCurves(0, a, B, C);
      // Multiplying every coefficient by s shows the integrand in its positive form.
      integrals = DefiniteIntegralMarkup("(" + Poly(s * a, s * B, s * C) + ")" + kDx, Number(x1), Number(x2));
      break;
    }
    case 2: {
      // The area is |k|π/D with D = 4/(x2 − x1), reduced by g; for k = 6 on −1 to 1, D = 2 and g =
      // 2, so the result is 3π over 1.
      const double D = 4 / (x2 - x1), g = RealGcd(std::fabs(k), D);
      p.Function = markup::Fraction(Number(k), "1 + " + markup::Italic("x") + "^2");
      p.Exact = LinearBinomialMarkup(1, std::fabs(k) / g, 0, D / g, "&pi", -1, false);
      p.Curves = QuadraticPairCurves(AreaCurves::Rational, 0, 0, k, 1, 0, 1);
      // For negative k, a leading minus makes the shown integral equal the positive area.
      integrals = (k < 0 ? "-_ " : "") + DefiniteIntegralMarkup(p.Function + kDx, Number(x1), Number(x2));
      break;
    }
    case 3: {
      const double r2 = v.R2;
      p.Function = Poly(a, B, C);
      // The area splits at the crossing R2 and adds the absolute value of each piece.
      p.Exact = FractionMarkup(std::fabs(SixTimesIntegral(v, x1, r2)) + std::fabs(SixTimesIntegral(v, r2, x2)), 6, false);
      p.Curves = CubicCurves(0, a, B, C);
      p.CrossingKey = "CortesOX";
      p.CrossingPoints = " (" + Number(v.R1) + ", 0),  (" + Number(r2) + ", 0)";
      // Each piece's integrand is the form that is positive on it.
      std::string negative = Poly(-a, -B, -C), positive = Poly(a, B, C);
      // For a > 0 the parabola is negative between R1 and R2 and positive after R2; a < 0 reverses
      // this, so the two forms trade places.
      if (a < 0) std::swap(negative, positive);
      integrals = DefiniteIntegralMarkup("(" + negative + ")" + kDx, Number(x1), Number(r2)) + "  +  " +
                  DefiniteIntegralMarkup("(" + positive + ")" + kDx, Number(r2), Number(x2));
      break;
    }
    case 4: {
      // d is the whole ratio that DrawKind built into the limits.
      const double c = v.Cpole, d = (x2 - c) / (x1 - c);
      p.Function = markup::Fraction(Number(k) + (k < 0 ? "  " : ""), PolynomialMarkup(0, 0, 0, 1, -c, ""));
      // The factor |k| is left out when it is 1.
      p.Exact = (std::fabs(k) != 1 ? Number(std::fabs(k)) + "_ " : "") + "ln " + Number(d);
      p.Approx = Number(RoundAtExponent(std::fabs(k) * std::log(d), -5));
      p.Curves = QuadraticPairCurves(AreaCurves::Rational, 0, 0, k, 0, 1, -c);
      integrals = (k < 0 ? "-_ " : "") + DefiniteIntegralMarkup(p.Function + kDx, Number(x1), Number(x2));
      break;
    }
    case 5: {
      const double s = v.S;
      p.Function = Poly(a, B, C);
      p.Exact = FractionMarkup(std::fabs(SixTimesIntegral(v, x1, x2)), 6, false);
      p.Curves = CubicCurves(0, a, B, C);
      p.CrossingKey = "CortesOX";
      p.CrossingPoints = " (" + Number(v.R1) + ", 0),  (" + Number(v.R2) + ", 0)";
      // With this false, the answer line omits the leading "A = ".
      p.NamedAnswer = false;
      integrals = DefiniteIntegralMarkup("(" + Poly(s * a, s * B, s * C) + ")" + kDx, Number(x1), Number(x2));
      break;
    }
    default: {
      const double m = v.M, n = v.Nexp, e1 = std::exp(m * x1 + n), e2 = std::exp(m * x2 + n);
      p.Function = markup::Exp("_ " + PolynomialMarkup(0, 0, 0, m, n, "") + " ");
      // e^(m x + n) grows when m > 0 and shrinks when m < 0, so the larger power is always written
      // first and the difference is positive.
      std::string text = m > 0 ? EPower(m * x2 + n) + " - " + EPower(m * x1 + n)
                               : EPower(m * x1 + n) + " - " + EPower(m * x2 + n);
      if (std::fabs(m) != 1) text = markup::Fraction(text, Number(std::fabs(m)));
      p.Exact = text;
      // (e2 − e1)/m is positive for either sign of m, since e2 > e1 exactly when m > 0.
      p.Approx = Number(RoundAtExponent(e2 / m - e1 / m, -5));
      p.Curves = QuadraticPairCurves(AreaCurves::Exp, 0, 0, 1, 0, m, n);
      integrals = DefiniteIntegralMarkup(p.Function + " " + markup::Italic("dx"), Number(x1), Number(x2));
      break;
    }
  }
  p.XFrom = x1, p.XTo = x2, p.XMin = v.XMin, p.XMax = v.XMax, p.YMin = v.YMin, p.YMax = v.YMax;
  p.IntegralLine = "&SP=10:" + markup::Italic("A") + " = " + integrals + "&LF";
  // The approximation is appended only in the kinds that set one.
  p.AnswerLine = std::string("&SP=10:") + (p.NamedAnswer ? markup::Italic("A") + " = " : "") + p.Exact +
                 (p.Approx.empty() ? "" : "  &aprox  " + p.Approx) + " u^2.&LF";
  return p;
}

std::string AxisAreaSolutionHead(const AxisAreaProblem& p) {
  // The crossing line, then the figure shaded from XFrom to XTo inside the window, then the
  // integral line; only kinds 3 and 5 of the elementary set fill the crossing fields.
  return "&SP=10:" + ModuleText(p.CrossingKey) + p.CrossingPoints + "&LF&SP=10:" +
         AreaFigure(p.Curves, p.XFrom, p.XTo, p.XMin, p.XMax, p.YMin, p.YMax) + "&LF" + p.IntegralLine;
}

void AxisAreaElementary(bool withGraph) {
  ProblemContext& ctx = Ctx();
  const std::string statement = ModuleText(withGraph ? "Hallar_Area_FX_OX_Graf" : "Hallar_Area_FX_OX");
  // The kind cycles with the variant (variant 0 gives kind 1, 5 gives 6, 6 gives 1) unless
  // DrawAbove switches to a random kind.
  int kind = ctx.ProbVariant % 6 + 1;
  if (DrawAbove(0.85)) kind = static_cast<int>(WholeInRange(1, 6));
  const AxisAreaNumbers v = DrawKind(kind);
  const AxisAreaProblem p = ElementaryAxisArea(v);
  const std::string solution = withGraph ? AxisAreaSolutionHead(p) : "";
  ctx.ProbSolution = solution + p.AnswerLine;
  // The placeholders F, A and B receive the function and the two limits.
  ctx.ProbStatement = PlaceholderFiller().Set("F", p.Function).Set("A", Number(v.X1)).Set("B", Number(v.X2)).Apply(statement) +
                      ".&LF";
}

}  // namespace intg
