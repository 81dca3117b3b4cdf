// Areas of the regions enclosed between two curves, in ten families of
// curve pairs that meet at whole abscissas: a parabola and a line, a
// hyperbola and its secant, two parabolas, odd cubics, a root and a line,
// a reciprocal and a falling line, and cubics cut three times by a
// parabola, a line or another cubic. With the graph the solution first
// gives the points where they meet, the shaded figure and the integrals.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/integral_markup.h"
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

// kDx closes every integrand; kNamed opens each solution line with an italic A = .
const std::string kDx = "_ " + markup::Italic("dx"), kNamed = "&SP=10:" + markup::Italic("A") + " = ";

std::string Frac(double p, double q) { return FractionMarkup(p, q, false); }
std::string Poly(double c3, double c2, double c1, double c0) { return PolynomialMarkup(0, c3, c2, c1, c0, ""); }
double Any(double lo, double hi) { return RandomInRange(lo, hi, 1, false); }
// Horner form of c3 x³ + c2 x² + c1 x + c0.
double Cubic(double c3, double c2, double c1, double c0, double x) { return ((c3 * x + c2) * x + c1) * x + c0; }

// Bracket writes [upper − (lower)] dx; Simplified wraps one polynomial; Stretched writes upper −
// lower in markup brackets without inner parentheses, for a fraction or root curve.
std::string Bracket(const std::string& upper, const std::string& lower) {
  return "[_ " + upper + " - (_ " + lower + "_ )]" + kDx;
}
std::string Simplified(const std::string& polynomial) { return "(_ " + polynomial + "_ )" + kDx; }
std::string Stretched(const std::string& upper, const std::string& lower) {
  return markup::Brackets("_ " + upper + " - " + lower) + kDx;
}
std::string Point(double x, double y) { return "(" + Number(x) + ", " + Number(y) + ")"; }

// The set-up line: the bracket integral, then the simplified one.
std::string SetUpLine(const std::string& bracket, const std::string& simplified, double lo, double hi) {
  return kNamed + DefiniteIntegralMarkup(bracket, Number(lo), Number(hi)) + " = " +
         DefiniteIntegralMarkup(simplified, Number(lo), Number(hi)) + "&LF";
}
// Twice the integral over the right half of a region symmetric about the origin.
std::string DoubledSetUpLine(const std::string& bracket, const std::string& simplified, double hi) {
  // For families 4 and 6, whose difference of curves is odd, so the left half of the region
  // mirrors the right.
  return kNamed + "2_ " + DefiniteIntegralMarkup(bracket, Number(0), Number(hi)) + " = " +
         DefiniteIntegralMarkup(simplified, Number(0), Number(hi)) + "&LF";
}
std::string ExactAreaLine(double p, double q) { return kNamed + Frac(p, q) + " u^2.&LF"; }

// The x range of families 1 and 3: a bound that comes out 0 moves out by 1.
void RootsWindow(BetweenCurvesProblem& p, double r1, double r2) {
  // Keeps x = 0 off the window's edge: r1 = 1 gives xMin = −1 rather than 0. Families 1 and 3
  // accept only windows with xMin < 0 < xMax.
  p.XMin = r1 - 1 == 0 ? -1 : r1 - 1;
  p.XMax = r2 + 1 == 0 ? 1 : r2 + 1;
}

// The y range scanned over the curves every 0.1 from xMin + inset to
// xMax − inset, widened by 0.7.
void ScanWindow(BetweenCurvesProblem& p, double inset, const AreaCurves& c, bool withSecond) {
  // Reads only the cubic coefficients A and B, so it fits the families whose first curve is Cubic;
  // the ±9e99 starts let the first sample set both extremes.
  double low = 9e99, high = -9e99;
  for (double x = p.XMin + inset; x <= p.XMax - inset; x += 0.1) {
    const double f = Cubic(c.A3, c.A2, c.A1, c.A0, x);
    low = std::min(low, f), high = std::max(high, f);
    if (withSecond) {
      const double g = Cubic(c.B3, c.B2, c.B1, c.B0, x);
      low = std::min(low, g), high = std::max(high, g);
    }
  }
  p.YMin = low - 0.7;
  p.YMax = high + 0.7;
}

// Families 7, 8 and 10: first minus second is P x (x − r1)(x − r2).
void CutThreeTimes(BetweenCurvesProblem& p, const BetweenCurvesNumbers& v, double P) {
  // Here r1 < 0 < r2 and P > 0, so P x(x − r1)(x − r2) is positive on (r1, 0) and negative on (0,
  // r2): the first curve is on top left of 0, the second right of it, and the set-up splits the
  // integral at 0.
  const double r1 = v.R1, r2 = v.R2, s = r1 + r2, t = r1 * r2;
  const AreaCurves& c = p.Curves;
  const auto g = [&](double x) { return Cubic(c.B3, c.B2, c.B1, c.B0, x); };
  // All three meeting points are read off the second curve.
  p.Points = " " + Point(r1, g(r1)) + ",  " + Point(0, g(0)) + ",  " + Point(r2, g(r2));
  p.XFrom = r1, p.XTo = r2;
  p.SetUp = kNamed + DefiniteIntegralMarkup(Bracket(p.First, p.Second), Number(r1), Number(0)) + " + &LF&SP=10:   + " +
            DefiniteIntegralMarkup(Bracket(p.Second, p.First), Number(0), Number(r2)) + "&LF" + kNamed +
            DefiniteIntegralMarkup(Simplified(Poly(P, -P * s, P * t, 0)), Number(r1), Number(0)) + " + " +
            DefiniteIntegralMarkup(Simplified(Poly(-P, P * s, -P * t, 0)), Number(0), Number(r2)) + "&LF";
  // Twelve over P times the area. r1 = −1, r2 = 1, P = 1: the numerator is 1 + 1 + 4 = 6, so the
  // area is 6 over 12, a half.
  const double numerator = std::pow(r1, 4) + std::pow(r2, 4) - 2 * t * (r1 * r1 + r2 * r2);
  p.AreaLine = ExactAreaLine(numerator, 12 / P);
}

}  // namespace

// Builds the problem from drawn numbers: statement markups, plot curves and window, meeting
// points, set-up and exact area. Accepted says whether the sizes and window suit;
// DrawBetweenCurves draws again while it is false.
BetweenCurvesProblem BetweenCurves(const BetweenCurvesNumbers& v) {
  BetweenCurvesProblem p;
  p.Family = v.Family;
  const double a = v.A, r1 = v.R1, r2 = v.R2;
  switch (v.Family) {
    case 1: {
      p.Key = "Hallar_Area_PARAB_REC";
      // b and c make a x² + b x + c = a(x − r1)(x − r2); the parabola is that plus the line m x +
      // n, so both meet exactly at r1 and r2.
      const double b = -a * (r1 + r2), c = a * r1 * r2, m = v.M, n = v.N, B = b + m, C = c + n;
      p.First = Poly(0, a, B, C);
      p.Second = Poly(0, 0, m, n);
      p.Curves = CubicCurves(0, a, B, C, 0, 0, m, n);
      RootsWindow(p, r1, r2);
      // The vertex bounds the side the parabola opens towards; the values at the window's ends
      // bound the other side.
      const double xv = -B / 2 / a, yv = Cubic(0, a, B, C, xv);
      const double fl = Cubic(0, a, B, C, p.XMin), fr = Cubic(0, a, B, C, p.XMax);
      p.YMin = a > 0 ? yv - 1 : std::min(fl, fr);
      p.YMax = a > 0 ? std::max(fl, fr) : yv + 1;
      p.XFrom = r1, p.XTo = r2;
      p.Points = " " + Point(r1, m * r1 + n) + ",  " + Point(r2, m * r2 + n);
      // For a ≥ 0 the line lies above the parabola between the roots, so it comes first in the
      // bracket.
      p.SetUp = a >= 0 ? SetUpLine(Bracket(p.Second, p.First), Simplified(Poly(0, -a, m - B, n - C)), r1, r2)
                       : SetUpLine(Bracket(p.First, p.Second), Simplified(Poly(0, a, B - m, C - n)), r1, r2);
      // Six times |∫ a(x − r1)(x − r2) dx| over [r1, r2]. a = 1, r1 = 0, r2 = 3: b = −3, c = 0, S6
      // = |54 − 81| = 27, area 27/6 = 4.5.
      const double S6 = std::fabs(2 * a * (std::pow(r2, 3) - std::pow(r1, 3)) + 3 * b * (r2 * r2 - r1 * r1) +
                                  6 * c * (r2 - r1));
      p.AreaLine = ExactAreaLine(S6, 6);
      // Rejects the x axis as the line, tall windows and windows that do not cross both axes.
      p.Accepted = std::fabs(c) < 20 && !(m == 0 && n == 0) && p.YMax - p.YMin <= 40 && p.XMax * p.XMin < 0 &&
                   p.YMax * p.YMin < 0;
      break;
    }
    case 2: {
      p.Key = "Hallar_Area_HIPER_SEC";
      // k/(x − h) is k at x1 = h + 1 and k/(d + 1) at x2; the secant joins these points.
      const double k = v.K, h = v.H, d = v.D, x1 = h + 1, x2 = x1 + d;
      p.XMin = h - 1, p.XMax = x2 + 1, p.YMin = -1;
      double top = -9e99;
      // The window's top scans the hyperbola, skipping 0.6 on each side of its pole at h.
      for (double x = p.XMin; x <= p.XMax; x += 0.1)
        if (std::fabs(x - h) > 0.6) top = std::max(top, k / (x - h));
      p.YMax = top + 0.7;
      const double m = (k / (x2 - h) - k) / (x2 - x1), n = k - x1 * m;
      const double I = k * std::log(x2 - h) - (x2 * x2 - x1 * x1) * m / 2 - (x2 - x1) * n;
      p.First = markup::Fraction(Number(k), Poly(0, 0, 1, -h));
      p.A = x1, p.B = x2;
      // The secant in whole numbers: (s x + t)/q.
      double s = k * (1 - x2 + h), q = (x2 - h) * (x2 - x1), t = k * q - x1 * s;
      const double g = RealGcd(RealGcd(s, q), t);
      s /= g, q /= g, t /= g;
      if (q < 0) s = -s, q = -q, t = -t;
      std::string line = Poly(0, 0, s, t);
      if (q != 1) line = markup::Fraction(line, Number(q));
      p.Secant = line;
      p.Curves = QuadraticPairCurves(AreaCurves::Rational, 0, 0, k, 0, 1, -h, 0, 0, m, n);
      p.XFrom = x1, p.XTo = x2;
      p.Points = " " + Point(x1, k) + ",  " + markup::Brackets(Number(x2) + ", " + Frac(k, x2 - h)) + ".";
      p.SetUp = kNamed + DefiniteIntegralMarkup(Stretched(line, p.First), Number(x1), Number(x2)) + "&LF";
      p.AreaLine = kNamed + Frac(k * d * (d + 2), 2 * (d + 1)) + " - " +
                   PolynomialMarkup(0, 0, 0, k, 0, " ln " + Number(d + 1)) + " u^2 " + " &aprox " +
                   Figures(std::fabs(I), 6) + " u^2.&LF";
      p.Accepted = std::fabs(I) >= 0.5 && p.YMax - p.YMin <= 90;
      break;
    }
    case 3: {
      p.Key = "Hallar_Area_PARAB_PAR";
      const double B = -(r1 + r2), C = r1 * r2, P = v.P, Q = v.Q, d = r2 - r1;
      // First minus second is 2(x − r1)(x − r2), so they meet at r1 and r2 and the area is d³/3:
      // r1 = −1, r2 = 2 gives d = 3 and an area of 9.
      p.First = Poly(0, 1, 2 * B + P, 2 * C + Q);
      p.Second = Poly(0, -1, P, Q);
      p.Curves = CubicCurves(0, 1, 2 * B + P, 2 * C + Q, 0, -1, P, Q);
      p.B = B;
      RootsWindow(p, r1, r2);
      // From just below the upward parabola's vertex to just above the downward one's.
      p.YMin = Cubic(0, 1, 2 * B + P, 2 * C + Q, -(2 * B + P) / 2) - 1;
      p.YMax = Cubic(0, -1, P, Q, P / 2) + 1;
      p.XFrom = r1, p.XTo = r2;
      p.Points = " " + Point(r1, Cubic(0, -1, P, Q, r1)) + ",  " + Point(r2, Cubic(0, -1, P, Q, r2));
      p.SetUp = SetUpLine(Bracket(p.Second, p.First), Simplified(Poly(0, -2, -2 * B, -2 * C)), r1, r2);
      p.AreaLine = ExactAreaLine(d * d * d, 3);
      p.Swappable = true;
      p.Accepted = std::fabs(2 * B + P) < 30 && std::fabs(2 * C + Q) < 30 && p.YMax - p.YMin <= 40 &&
                   p.XMax * p.XMin < 0 && p.YMax * p.YMin < 0;
      break;
    }
    case 4: {
      p.Key = "Hallar_Area_FX_REC";
      const double c = v.C;
      // First minus second is x(x − a)(x + a), so the area is twice the right half, a⁴/2: a = 2
      // gives 8.
      p.First = Poly(1, 0, c - a * a, 0);
      p.Second = Poly(0, 0, c, 0);
      p.Curves = CubicCurves(1, 0, c - a * a, 0, 0, 0, c, 0);
      p.A = a, p.B = c;
      p.XMin = -a - 1, p.XMax = a + 1;
      ScanWindow(p, 0.5, p.Curves, false);
      p.XFrom = -a, p.XTo = a;
      p.Points = " " + Point(-a, -a * c) + ",  " + Point(0, 0) + ",  " + Point(a, a * c);
      p.SetUp = DoubledSetUpLine(Bracket(p.Second, p.First), Simplified(Poly(-2, 0, 2 * a * a, 0)), a);
      p.AreaLine = ExactAreaLine(std::pow(a, 4), 2);
      p.Accepted = p.YMax - p.YMin <= 90;
      break;
    }
    case 5: {
      p.Key = "Hallar_Area_FX_REC";
      const double b = v.B;
      // a√x meets (a/b)x where √x = b, at 0 and b², and the area between is a b³/6: a = 2, b = 3
      // gives 54/6 = 9.
      p.First = PolynomialMarkup(0, 0, 0, a, 0, markup::SquareRoot(markup::Italic("x")));
      p.Second = a == b ? markup::Italic("x") : Frac(a, b) + markup::Italic("x");
      p.Curves = QuadraticPairCurves(AreaCurves::Root, 0, 0, a, 0, 1, 0, 0, 0, a / b, 0);
      p.A = a, p.B = b;
      p.XMin = -2, p.XMax = b * b + 2, p.YMin = -1, p.YMax = a * b + 1;
      p.XFrom = 0, p.XTo = b * b;
      p.Points = " " + Point(0, 0) + ",  " + Point(b * b, a * b);
      p.SetUp = kNamed + DefiniteIntegralMarkup(Stretched(p.First, p.Second), Number(0), Number(b * b)) + "&LF";
      p.AreaLine = ExactAreaLine(a * b * b * b, 6);
      break;
    }
    case 6: {
      p.Key = "Hallar_Area_FX_REC";
      // First minus second is a x(x² − b²); the area is |a| b⁴/2, and the sign of a decides which
      // curve is on top over (0, b).
      const double b = v.B, ab2 = a * b * b;
      p.First = Poly(a, 0, 0, 0);
      p.Second = Poly(0, 0, ab2, 0);
      p.Curves = CubicCurves(a, 0, 0, 0, 0, 0, ab2, 0);
      p.XMin = -b - 1, p.XMax = b + 1;
      ScanWindow(p, 0.85, p.Curves, false);
      p.XFrom = -b, p.XTo = b;
      p.Points = " " + Point(-b, -a * b * b * b) + ",  " + Point(0, 0) + ",  " + Point(b, a * b * b * b);
      p.SetUp = a > 0 ? DoubledSetUpLine(Bracket(p.Second, p.First), Simplified(Poly(-2 * a, 0, 2 * ab2, 0)), b)
                      : DoubledSetUpLine(Bracket(p.First, p.Second), Simplified(Poly(2 * a, 0, -2 * ab2, 0)), b);
      p.AreaLine = ExactAreaLine(std::fabs(a) * std::pow(b, 4), 2);
      p.Accepted = p.YMax - p.YMin <= 90;
      break;
    }
    case 9: {
      p.Key = "Hallar_Area_FX_REC";
      // k/x = m x + n reduces to m(x − r1)(x − r2) = 0, so the curves meet at r1 and r2.
      const double m = v.M, k = -m * r1 * r2, n = -m * (r1 + r2);
      // m < 0 makes k positive and puts the line above k/x between the meeting points. r1 = 1, r2
      // = 2, m = −1: k = 2, n = 3, area 1.5 − 2 ln 2 ≈ 0.114, below 4 and so redrawn.
      const double area = (r2 * r2 - r1 * r1) * (-m) / 2 + m * r1 * r2 * std::log(r2 / r1);
      p.First = markup::Fraction(Number(k), markup::Italic("x"));
      p.Second = Poly(0, 0, m, n);
      p.Curves = QuadraticPairCurves(AreaCurves::Rational, 0, 0, k, 0, 1, 0, 0, 0, m, n);
      p.A = area, p.B = m;
      p.XMin = r1 - 2, p.XMax = r2 + 2, p.YMin = -m * r1 - 2, p.YMax = -m * r2 + 2;
      p.XFrom = r1, p.XTo = r2;
      p.Points = " " + Point(r1, -m * r2) + ",  " + Point(r2, -m * r1);
      p.SetUp = kNamed + DefiniteIntegralMarkup(Stretched(p.Second, p.First), Number(r1), Number(r2)) + "&LF";
      // With m negative, −m and the absolute value keep both displayed terms positive.
      p.AreaLine = kNamed + Frac((r2 * r2 - r1 * r1) * (-m), 2) + " - " + Number(std::fabs(r1 * r2 * m)) + "_ ln_ " +
                   Frac(r2, r1) + "  &aprox  " + Number(RoundAtExponent(area, -5)) + " u^2.&LF";
      p.Accepted = p.YMax - p.YMin <= 40 && p.YMax <= 30 && std::fabs(area) >= 4;
      break;
    }
    case 7: {
      p.Key = "Hallar_Area_FX_FX";
      const double u = v.U, w = v.W, vv = v.V;
      // First minus second is x(x − r1)(x − r2), the P = 1 case of CutThreeTimes.
      p.First = Poly(1, u - r1 - r2, r1 * r2 + vv, w);
      p.Second = Poly(0, u, vv, w);
      p.Curves = CubicCurves(1, u - r1 - r2, r1 * r2 + vv, w, 0, u, vv, w);
      p.A = u, p.B = vv;
      p.XMin = r1 - 1, p.XMax = r2 + 1;
      ScanWindow(p, 0.85, p.Curves, true);
      CutThreeTimes(p, v, 1);
      p.Swappable = true;
      // Only this family refuses a root at 1 or −1.
      p.Accepted = r2 != 1 && r1 != -1 && p.YMax - p.YMin <= 90;
      break;
    }
    case 8: {
      p.Key = "Hallar_Area_FX_REC";
      const double m = v.M, n = v.N;
      p.First = Poly(1, -(r1 + r2), r1 * r2 + m, n);
      p.Second = Poly(0, 0, m, n);
      p.Curves = CubicCurves(1, -(r1 + r2), r1 * r2 + m, n, 0, 0, m, n);
      p.B = m;
      p.XMin = r1 - 1, p.XMax = r2 + 1;
      ScanWindow(p, 0.85, p.Curves, false);
      CutThreeTimes(p, v, 1);
      p.Accepted = !(m == 0 && n == 0) && p.YMax - p.YMin <= 90;
      break;
    }
    default: {
      p.Key = "Hallar_Area_FX_FX";
      const double P = v.P, Q = v.Q, u = v.U, vv = v.V, w = v.W;
      // First minus second is P x(x − r1)(x − r2); the drawn P and Q leave the cubic a leading
      // coefficient of 1 or 2.
      p.First = Poly(P - Q, u - P * (r1 + r2), P * r1 * r2 + vv, w);
      p.Second = Poly(-Q, u, vv, w);
      p.Curves = CubicCurves(P - Q, u - P * (r1 + r2), P * r1 * r2 + vv, w, -Q, u, vv, w);
      p.A = u, p.B = vv;
      p.XMin = r1 - 1, p.XMax = r2 + 1;
      ScanWindow(p, 0.85, p.Curves, true);
      CutThreeTimes(p, v, P);
      p.Swappable = true;
      p.Accepted = p.YMax - p.YMin <= 99;
      break;
    }
  }
  return p;
}

namespace {

// The roots r1 < 0 < r2 of families 7, 8 and 10.
void DrawSplitRoots(BetweenCurvesNumbers& v, double lowest) {
  // R1 is negative and R2 positive; if they are opposite R2 moves up by 1, so r1 + r2 is never 0.
  v.R1 = -WholeInRange(lowest, 6);
  v.R2 = WholeInRange(lowest, 5);
  if (v.R1 + v.R2 == 0) v.R2 += 1;
}

BetweenCurvesProblem DrawBetweenCurves(int family) {
  BetweenCurvesNumbers v;
  v.Family = family;
  BetweenCurvesProblem p;
  // Each attempt redraws all of the family's numbers and rebuilds the problem; the lambda hands
  // Accepted to RedrawUntil, and p keeps the last one built.
  RedrawUntil([&] {
    switch (family) {
      case 1:
        v.A = WholeInRange(-2, 2);
        // DrawAbove may make a its absolute value, favouring upward parabolas.
        if (DrawAbove(0.6)) v.A = std::fabs(v.A);
        v.R1 = Any(-6, 4);
        v.R2 = v.R1 + WholeInRange(2, 5);
        v.M = Any(-4, 4);
        v.N = Any(-6, 6);
        break;
      case 2:
        v.K = WholeInRange(1, 9);
        if (DrawAbove(0.6)) v.K = 1;
        v.H = Any(-5, 5);
        v.D = WholeInRange(2, 4);
        break;
      case 3:
        v.R1 = Any(-5, 5);
        v.R2 = v.R1 + WholeInRange(2, 7);
        v.P = Any(-6, 6);
        v.Q = Any(-6, 6);
        break;
      case 4:
        v.A = Any(2, 6);
        v.C = WholeInRange(-7, 7);
        break;
      case 5:
        v.A = Any(1, 7);
        v.B = WholeInRange(1, 6);
        break;
      case 6:
        v.A = WholeInRange(1, 6);
        if (DrawAbove(0.7)) v.A = -v.A;
        v.B = WholeInRange(1, 6);
        break;
      case 9:
        v.R1 = WholeInRange(1, 6);
        v.R2 = v.R1 + WholeInRange(1, 5);
        // m is negative and r1 at least 1, so k = −m r1 r2 is positive and the hyperbola stays in
        // the first quadrant.
        v.M = -WholeInRange(1, 7);
        break;
      case 7:
        DrawSplitRoots(v, 1);
        v.U = WholeInRange(1, 4);
        v.V = WholeInRange(1, 15);
        v.W = WholeInRange(1, 16) - 8;
        if (DrawAbove(0.2) && v.R1 + v.R2 > 0) v.U = -v.U;
        break;
      case 8:
        DrawSplitRoots(v, 2);
        v.M = WholeInRange(1, 14) - 7;
        if (DrawAbove(0.85)) v.M = 0;
        v.N = WholeInRange(1, 16) - 8;
        break;
      default: {
        DrawSplitRoots(v, 2);
        const double t = WholeInRange(1, 9);
        // Small t gives P = 3, Q = 2; middle t P = 3, Q = 1; large t P = 2, Q = 1.
        v.P = t <= 6 ? 3 : 2;
        v.Q = t <= 3 ? 2 : 1;
        v.U = WholeInRange(1, 4);
        v.V = WholeInRange(1, 15);
        v.W = WholeInRange(1, 16) - 8;
        if (DrawAbove(0.2) && v.R1 + v.R2 > 0) v.U = -v.U;
        // Later draws override earlier ones: u may become P(r1 + r2) and still be set to 0
        // afterwards; v likewise.
        if (DrawAbove(0.6)) v.U = v.P * (v.R1 + v.R2);
        if (DrawAbove(0.6)) v.V = -v.P * v.R1 * v.R2;
        if (DrawAbove(0.5)) v.V = 0;
        if (DrawAbove(0.6)) v.U = 0;
        if (DrawAbove(0.5)) v.W = 0;
        break;
      }
    }
    p = BetweenCurves(v);
    return p.Accepted;
  });
  return p;
}

}  // namespace

void AreaBetweenCurves(bool withGraph) {
  ProblemContext& ctx = Ctx();
  static const char* const kKeys[] = {"",
                                      "Hallar_Area_PARAB_REC",
                                      "Hallar_Area_HIPER_SEC",
                                      "Hallar_Area_PARAB_PAR",
                                      "Hallar_Area_FX_REC",
                                      "Hallar_Area_FX_REC",
                                      "Hallar_Area_FX_REC",
                                      "Hallar_Area_FX_FX",
                                      "Hallar_Area_FX_REC",
                                      "Hallar_Area_FX_REC",
                                      "Hallar_Area_FX_FX"};
  // The variant gives families 1 to 10, but DrawAbove may replace the family with a fresh whole
  // draw.
  int family = ctx.ProbVariant % 10 + 1;
  if (DrawAbove(0.85)) family = static_cast<int>(WholeInRange(1, 10));
  // Statement text is fetched before the numbers are drawn; with a graph its key gains _graf.
  const std::string statement = ModuleText(std::string(kKeys[family]) + (withGraph ? "_graf" : ""));
  BetweenCurvesProblem p = DrawBetweenCurves(family);
  std::string solution;
  if (withGraph) {
    // Only family 2 sets Secant, so only its solution names the secant line.
    solution = "&SP=10:" + ModuleText("PuntosCorte") + p.Points;
    if (!p.Secant.empty()) solution += "  " + ModuleText("RectaSecante") + " " + markup::Italic("y") + " = " + p.Secant;
    solution += "&LF&SP=10:" + AreaFigure(p.Curves, p.XFrom, p.XTo, p.XMin, p.XMax, p.YMin, p.YMax) + "&LF" + p.SetUp;
  }
  ctx.ProbSolution = solution + p.AreaLine;
  // Either curve may come first in the statement of families 3, 7 and 10.
  if (p.Swappable && DrawAbove(0.5)) std::swap(p.First, p.Second);
  // The swap follows the solution, so only the statement's order changes; A and B fill from p.A
  // and p.B.
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("F", p.First)
                          .Set("R", p.Second)
                          .Set("A", Number(p.A))
                          .Set("B", Number(p.B))
                          .Apply(statement) +
                      ".&LF";
}

}  // namespace intg
