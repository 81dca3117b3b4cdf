// Areas between a curve and the x axis in six advanced kinds: three with
// limits whose areas hold a logarithm or powers of e, k/(x² + m²) with an
// area in π, and a parabola and an odd cubic whose enclosed region runs
// between their outer crossings. With the graph the solution first gives
// the crossings (known from the construction), the figure and the integral.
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

namespace intg {

using namespace kit;

namespace {

std::string Linear(double a, double b) { return PolynomialMarkup(0, 0, 0, a, b, ""); }
double Any(double lo, double hi) { return RandomInRange(lo, hi, 1, false); }
// e to a whole power t ≠ 0: e itself for 1.
std::string EPower(double t) { return t == 1 ? markup::Italic("e") : markup::Exp(Number(t)); }

// The pieces each kind works out besides the problem's texts.
double KindOneValue(const AdvancedAxisNumbers& v, double x) { return (v.A * x + v.B) / (x - v.C); }
// The value of kind 2's integrand, used to bound its plot window.
double KindTwoValue(const AdvancedAxisNumbers& v, double x) { return (v.A * x + v.B) * std::exp(x - v.C); }
double KindThreeValue(const AdvancedAxisNumbers& v, double x) { return (v.A * x + v.B) * std::log(x - v.C); }
// The antiderivative of (a x + b)e^(x − c) is (a x + b − a)e^(x − c); K is its linear factor, so
// for a = 1, b = 0, c = 0 the area comes from (x − 1)eˣ.
double KindTwoArea(const AdvancedAxisNumbers& v) {
  const auto K = [&](double x) { return v.A * x + v.B - v.A; };
  return K(v.X2) * std::exp(v.X2 - v.C) - K(v.X1) * std::exp(v.X1 - v.C);
}
// An odd cubic a x(x² − m²) with roots −m, 0 and m.
double KindSixValue(const AdvancedAxisNumbers& v, double x) { return v.A * x * x * x - v.A * v.M * v.M * x; }

// The y range of kind 6: the least and greatest values from −m − 0.5 to
// m + 0.5 in steps of 0.1, widened by 0.7.
void KindSixRange(const AdvancedAxisNumbers& v, double& low, double& high) {
  // There are (2m + 1)·10 steps, so the samples run from X1 − 0.5 to X1 + 2m + 0.5; X1 must
  // already be −m, as the default case sets before calling; m = 2 gives 50 steps from −2.5 to 2.5.
  const int steps = static_cast<int>(std::lround((2 * v.M + 1) * 10));
  low = high = KindSixValue(v, v.X1 - 0.5);
  for (int k = 1; k <= steps; ++k) {
    const double y = KindSixValue(v, v.X1 - 0.5 + 0.1 * k);
    low = std::min(low, y);
    high = std::max(high, y);
  }
  low -= 0.7;
  high += 0.7;
}

AdvancedAxisNumbers DrawAdvancedKind(int kind) {
  AdvancedAxisNumbers v;
  v.Kind = kind;
  switch (kind) {
    case 1:
      RedrawUntil([&] {
        v.A = WholeInRange(1, 8);
        v.B = Any(0, 10);
        if (DrawAbove(0.7)) v.B = 0;
        // C lies 1 to 4 right of the root −B/A, so on x > C both the numerator and the denominator
        // are positive.
        v.C = std::floor(-v.B / v.A) + WholeInRange(1, 4);
        v.W = WholeInRange(1, 4);
        v.D = WholeInRange(2, 5);
        // (X2 − C)/(X1 − C) = D, and since (a x + b)/(x − c) = a + (a c + b)/(x − c), the area is
        // a·W(D − 1) + L ln D; a = 2, b = 0, c = 1, W = 1, D = 3 gives 4 + 2 ln 3.
        v.X1 = v.C + v.W;
        v.X2 = v.C + v.W * v.D;
        return v.X2 < 15;
      });
      break;
    case 2:
      RedrawUntil([&] {
        v.A = WholeInRange(1, 9);
        v.B = Any(-9, 9);
        if (DrawAbove(0.8)) v.B = 0;
        // X1 lies 1 to 5 right of the root −B/A, so the integrand is positive between the limits.
        v.X1 = std::floor(-v.B / v.A) + WholeInRange(1, 5);
        v.X2 = v.X1 + WholeInRange(1, 5);
        v.C = Any(-5, 5);
        if (DrawAbove(0.7)) v.C = 0;
        const double top = KindTwoValue(v, v.X2) + 1;
        // Keeping both limits off C means neither power of e that EPower receives is zero, as its
        // comment requires.
        return v.X1 != v.C && v.X2 != v.C && std::fabs(v.X1) <= 9 && std::fabs(v.X2) <= 9 && KindTwoArea(v) <= 300 &&
               top >= 3 && top <= 60;
      });
      break;
    case 3:
      RedrawUntil([&] {
        v.A = RandomInRange(2, 8, 2, true);
        if (DrawAbove(0.3)) v.A = 4;
        if (DrawAbove(0.8) && v.A != 4) v.A = 8;
        v.B = WholeInRange(1, 20) - 10;
        // C lies right of the root of the linear factor, and X1 ≥ C + 2 keeps ln(x − C) positive
        // between the limits.
        v.C = std::floor(-v.B / v.A) + WholeInRange(1, 3);
        if (DrawAbove(0.8) && v.C < 0) v.C = 0;
        v.X1 = v.C + WholeInRange(2, 5);
        v.X2 = v.X1 + WholeInRange(1, 4);
        return KindThreeValue(v, v.X2) + 3 <= 100;
      });
      break;
    case 4:
      RedrawUntil([&] {
        v.A = WholeInRange(1, 3);
        if (DrawAbove(0.7)) v.A = -v.A;
        if (DrawAbove(0.7)) v.A = 1;
        v.R1 = Any(-3, 4);
        v.R2 = v.R1 + WholeInRange(2, 4);
        v.B = -v.A * (v.R1 + v.R2);
        v.C = v.A * v.R1 * v.R2;
        return std::fabs(v.C) < 20;
      });
      // The limits are the two roots, so the problem is asked without them.
      v.X1 = v.R1, v.X2 = v.R2;
      break;
    case 5:
      RedrawUntil([&] {
        v.K = WholeInRange(1, 20);
        if (DrawAbove(0.8)) v.K = 1;
        if (DrawAbove(0.8)) v.K = -v.K;
        v.M = WholeInRange(2, 10);
        v.X1 = 0, v.X2 = v.M;
        if (DrawAbove(0.5)) v.X1 = -v.M;
        // |K| ≥ m² makes the curve's peak |K|/m² at least 1.
        return std::fabs(v.K) >= v.M * v.M;
      });
      break;
    default:
      RedrawUntil([&] {
        v.A = WholeInRange(1, 5);
        if (DrawAbove(0.7)) v.A = 1;
        if (DrawAbove(0.7)) v.A = -v.A;
        v.M = WholeInRange(1, 8);
        v.X1 = -v.M, v.X2 = v.M;
        double low = 0, high = 0;
        KindSixRange(v, low, high);
        // The area |A|m⁴/2 may be at most 5000 and the sampled y range at most 90 high.
        return std::fabs(v.A * std::pow(v.M, 4)) <= 5000 && high - low <= 90;
      });
      break;
  }
  return v;
}

}  // namespace

AxisAreaProblem AdvancedAxisArea(const AdvancedAxisNumbers& v) {
  AxisAreaProblem p;
  const double a = v.A, b = v.B, c = v.C, x1 = v.X1, x2 = v.X2;
  const std::string dx = "_ " + markup::Italic("dx");
  std::string prefix, integrand;
  // The window defaults to one unit beyond the limits; kinds 3 and 4 replace it.
  p.XFrom = x1, p.XTo = x2, p.XMin = x1 - 1, p.XMax = x2 + 1;
  switch (v.Kind) {
    case 1: {
      const double d = v.D, L = a * c + b;
      p.Function = markup::Fraction(Linear(a, b), Linear(1, -c));
      p.Exact = Number(a * v.W * (d - 1)) + " + " + (L != 1 ? Number(L) + "_ " : "") + "ln " + Number(d);
      p.Approx = Decimals(a * v.W * (d - 1) + L * std::log(d), 4);
      p.Curves = QuadraticPairCurves(AreaCurves::Rational, 0, a, b, 0, 1, -c);
      // Since L = a c + b > 0, (a x + b)/(x − c) decreases for x > c, so its largest value is at
      // x1.
      p.YMin = -1, p.YMax = KindOneValue(v, x1) + 2;
      p.CrossingKey = "CorteOX";
      p.CrossingPoints = " " + markup::Brackets(FractionMarkup(-b, a, false) + ", 0");
      integrand = p.Function + dx;
      break;
    }
    case 2: {
      // The coefficient is omitted when a is 1, and the parentheses appear only when b is nonzero.
      std::string factor = (a != 1 ? Number(a) : "") + markup::Italic("x");
      if (b != 0) factor = "(" + factor + (b > 0 ? "& +& " : "& -& ") + Number(std::fabs(b)) + ")";
      p.Function =
          factor + "& " +
          markup::Exp("_ " + markup::Italic("x") + (c != 0 ? (c > 0 ? " - " : " + ") + Number(std::fabs(c)) : ""));
      // K1 and K2 are the antiderivative's linear factor at each limit; the lower term is dropped
      // when K1 is 0, and its sign is taken from K1.
      const double K1 = a * x1 + b - a, K2 = a * x2 + b - a;
      std::string exact = (K2 != 1 ? Number(K2) : "") + EPower(x2 - c);
      if (K1 != 0) exact += (K1 > 0 ? " - " : " + ") + (std::fabs(K1) != 1 ? Number(std::fabs(K1)) : "") + EPower(x1 - c);
      p.Exact = exact;
      p.Approx = Decimals(KindTwoArea(v), 4);
      p.Curves = QuadraticPairCurves(AreaCurves::Exp, 0, a, b, 0, 1, -c);
      p.YMin = -1, p.YMax = KindTwoValue(v, x2) + 1;
      p.CrossingKey = "CorteOX";
      p.CrossingPoints = " " + markup::Brackets(FractionMarkup(-b, a, false) + ", 0");
      integrand = p.Function + " " + markup::Italic("dx");
      break;
    }
    case 3: {
      // V is the antiderivative of a x + b that vanishes at c, so V(x) = (x − c)(a(x + c)/2 + b);
      // integrating by parts leaves ∫V/(x − c) dx = a x²/4 + (a c/2 + b)x, which F subtracts.
      const auto V = [&](double x) { return a * x * x / 2 + b * x - (a * c * c / 2 + b * c); };
      const auto F = [&](double x) { return V(x) * std::log(x - c) - a * x * x / 4 - (a * c / 2 + b) * x; };
      // P over 4 is the polynomial part of F(x2) − F(x1), with its sign carried in.
      const double P = (2 * a * c + 4 * b) * (x1 - x2) + a * (x1 * x1 - x2 * x2);
      const std::string A = b != 0 ? "(_ " + Linear(a, b) + "_ )" : Linear(a, b);
      const std::string B = c != 0 ? "(_ " + Linear(1, -c) + "_ )" : Linear(1, -c);
      p.Function = A + "_ ln_ " + B;
      p.Exact = FractionMarkup(P, 4, false) + " + " + Number(V(x2)) + "_ ln_ " + Number(x2 - c) + " - " + Number(V(x1)) + "_ ln_ " +
                Number(x1 - c);
      p.Approx = Decimals(F(x2) - F(x1), 4);
      p.Curves = QuadraticPairCurves(AreaCurves::Log, 0, a, b, 0, 1, -c);
      // The window starts at the asymptote x = c.
      p.XMin = c, p.XMax = x2 + 2, p.YMin = -2, p.YMax = KindThreeValue(v, x2) + 1;
      p.CrossingKey = "CorteOX";
      // The crossing shown is the root of ln(x − c), at c + 1.
      p.CrossingPoints = " (" + Number(c + 1) + ", 0)";
      integrand = p.Function + " " + markup::Italic("dx");
      break;
    }
    case 4: {
      // fv is the value at the vertex, midway between the roots.
      const double r1 = v.R1, r2 = v.R2, fv = a * (r1 + r2) / 2 * (r1 + r2) / 2 + b * (r1 + r2) / 2 + c;
      p.Function = PolynomialMarkup(0, 0, a, b, c, "");
      p.Exact = FractionMarkup(std::fabs(2 * a * (r2 * r2 * r2 - r1 * r1 * r1) + 3 * b * (r2 * r2 - r1 * r1) +
                                         6 * c * (r2 - r1)),
                               6, false);
      p.Curves = CubicCurves(0, a, b, c);
      // The window is widened when needed so that it always contains x = 0.
      p.XMin = r1 - 1 > 0 ? 0 : r1 - 1;
      p.XMax = r2 + 1 < 0 ? 0 : r2 + 1;
      p.YMin = a > 0 ? fv - 2 : -2;
      p.YMax = a > 0 ? 2 : fv + 2;
      p.CrossingKey = "CortesOX";
      p.CrossingPoints = " (" + Number(r1) + ", 0),  (" + Number(r2) + ", 0)";
      // With a > 0 the parabola lies below the axis between its roots, so the negated form is
      // integrated.
      integrand = "(_ " + (a > 0 ? PolynomialMarkup(0, 0, -a, -b, -c, "") : p.Function) + ")" + dx;
      break;
    }
    case 5: {
      // ∫k/(x² + m²) dx = (k/m)arctan(x/m), so the area is |k|π/D with D = 4m²/(x2 − x1); k = 6, m
      // = 2 on 0 to 2 gives D = 8, g = 2 and 3π/4.
      const double k = v.K, m = v.M, D = 4 * m * m / (x2 - x1), g = RealGcd(std::fabs(k), D);
      p.Function = markup::Fraction(Number(k), PolynomialMarkup(0, 0, 1, 0, m * m, ""));
      p.Exact = LinearBinomialMarkup(1, std::fabs(k) / g, 0, D / g, "&pi", -1, false);
      p.Curves = QuadraticPairCurves(AreaCurves::Rational, 0, 0, k, 1, 0, m * m);
      p.YMin = k > 0 ? -1 : k / (m * m) - 1;
      p.YMax = k > 0 ? k / (m * m) + 1 : 1;
      if (k < 0) prefix = "-_ ";
      integrand = p.Function + dx;
      break;
    }
    default: {
      const double m = v.M, A = std::fabs(a);
      p.Function = PolynomialMarkup(0, a, 0, -a * m * m, 0, "");
      // By symmetry the area is twice |a|∫(m²x − x³) from 0 to m, which is 2·|a|m⁴/4 = |a|m⁴/2.
      p.Exact = FractionMarkup(std::fabs(a * std::pow(m, 4)), 2, false);
      p.Curves = CubicCurves(a, 0, -a * m * m, 0);
      KindSixRange(v, p.YMin, p.YMax);
      p.CrossingKey = "CortesOX";
      p.CrossingPoints = " (" + Number(-m) + ", 0),  (0, 0),  (" + Number(m) + ", 0)";
      prefix = "2_ ";
      // On 0 to m, −|a|x³ + |a|m²x is nonnegative for either sign of a, and the prefix 2 doubles
      // it over the symmetric half.
      integrand = "(_ " + PolynomialMarkup(0, -A, 0, A * m * m, 0, "") + ")" + dx;
      p.IntegralLine =
          "&SP=10:" + markup::Italic("A") + " = " + prefix + DefiniteIntegralMarkup(integrand, "0", Number(m)) + "&LF";
      break;
    }
  }
  // Every kind but 6 gets its integral line here, over the drawn limits.
  if (p.IntegralLine.empty())
    p.IntegralLine = "&SP=10:" + markup::Italic("A") + " = " + prefix +
                     DefiniteIntegralMarkup(integrand, Number(x1), Number(x2)) + "&LF";
  p.AnswerLine = "&SP=10:" + markup::Italic("A") + " = " + p.Exact + (p.Approx.empty() ? "" : "  &aprox  " + p.Approx) +
                 " u^2.&LF";
  return p;
}

void AxisAreaAdvanced(bool withGraph) {
  ProblemContext& ctx = Ctx();
  int kind = ctx.ProbVariant % 6 + 1;
  if (DrawAbove(0.9)) kind = static_cast<int>(WholeInRange(1, 6));
  std::string statement = ModuleText(withGraph ? "Hallar_Area_FX_OX_Graf" : "Hallar_Area_FX_OX");
  // The parabola and the cubic are asked without limits.
  if (kind == 4 || kind == 6) statement = ModuleText(withGraph ? "Hallar_Area_FX_OX_NoLim_graf" : "Hallar_Area_FX_OX_NoLim");
  const AdvancedAxisNumbers v = DrawAdvancedKind(kind);
  const AxisAreaProblem p = AdvancedAxisArea(v);
  const std::string head = withGraph ? AxisAreaSolutionHead(p) : "";
  ctx.ProbStatement = PlaceholderFiller().Set("F", p.Function).Set("A", Number(v.X1)).Set("B", Number(v.X2)).Apply(statement) +
                      ".&LF";
  // The solution starts with the spacing tag even when no head is shown.
  ctx.ProbSolution = "&SP=10:" + head + p.AnswerLine;
}

}  // namespace intg
