// Type 7: a, b and c from an extremum, a point, the Y-axis intercept, a
// tangent line or a line parallel to it.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/common/earlier/coin_flip.h"
#include "generators/earlier/roviv/lfd/lfd_routines.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"

namespace earlier::lfd {

namespace {

double Whole(double minimum, double maximum, bool nonZero = true) {
  return RandomInRange(minimum, maximum, 1, nonZero);
}

using Row = std::array<double, 3>;

// The conditions as three linear equations in a, b, c fix them.
bool Independent(const Row& r1, const Row& r2, const Row& r3) {
  // The 3×3 determinant of the rows, expanded by Sarrus's rule. A nonzero value means the three
  // conditions, read as equations in a, b and c, have exactly one solution.
  const double det = r1[0] * r2[1] * r3[2] + r2[0] * r3[1] * r1[2] + r3[0] * r1[1] * r2[2] -
                     r3[0] * r1[2] * r2[1] - r1[1] * r2[0] * r3[2] - r2[2] * r1[0] * r3[1];
  return det != 0;
}

// A is first a nonzero value in -2..2, and each coin flip may then force 2 or -2, with the second
// flip winning. B = 2·A·h puts the vertex at x = -h, a whole number. Example A=2, h=3: B=12,
// XV=-3.
bool QuadraticAttempt(PolynomialDraw& d) {
  d.A = Whole(-2, 2);
  if (CoinAbove(0.7)) d.A = 2;
  if (CoinAbove(0.7)) d.A = -2;
  const double h = Whole(-5, 5);
  d.B = 2 * d.A * h;
  d.C = Whole(-16, 16);
  const auto f = [&](double x) { return d.A * x * x + d.B * x + d.C; };
  d.XV = (-d.B / 2) / d.A;
  d.YV = f(d.XV);
  d.X1 = Whole(-7, 7);
  d.X2 = Whole(-7, 7);
  d.Y1 = f(d.X1), d.Y2 = f(d.X2);
  d.M = 2 * d.A * d.X1 + d.B;
  d.N1 = d.Y1 - d.M * d.X1;
  // The offset is drawn nonzero, so the second line is parallel to the tangent but never equal to
  // it.
  d.N2 = d.N1 + Whole(-6, 6);
  if (!(std::abs(d.YV) < 60 && d.X1 != d.X2 && d.X1 != d.XV && d.X2 != d.XV && std::abs(d.Y1) < 60 &&
        std::abs(d.Y2) < 60 && std::abs(d.N1) < 60 && std::abs(d.N2) < 60 && std::abs(d.M) < 30))
    return false;
  // Each row holds the coefficients of a, b, c in one condition. point: X2^2·a + X2·b + c = Y2.
  // intercept: c = C. slope: 2·X1·a + b = M. Mode 1 adds the extremum condition 2·XV·a + b = 0.
  const Row point{d.X2 * d.X2, d.X2, 1}, intercept{0, 0, 1}, slope{2 * d.X1, 1, 0};
  switch (d.Mode) {
    case 1: return Independent(point, {2 * d.XV, 1, 0}, intercept);
    case 4: return Independent(point, slope, intercept);
    case 5: return Independent(point, slope, {d.X1 * d.X1, d.X1, 1});
    // Modes 2 and 3 are accepted without the determinant test.
    default: return true;
  }
}

bool CubicAttempt(PolynomialDraw& d) {
  d.R1 = Whole(-5, 5, false);
  d.R2 = Whole(-5, 5, false);
  const double k = Whole(-2, 2);
  // With these coefficients, f' = 6k(x - R1)(x - R2), so the extrema lie at R1 and R2. Example
  // k=1, R1=1, R2=3: A=2, B=-12, C=18, and f' = 6(x-1)(x-3).
  d.A = 2 * k;
  d.B = -3 * k * (d.R1 + d.R2);
  d.C = 6 * k * d.R1 * d.R2;
  const auto f = [&](double x) { return d.A * x * x * x + d.B * x * x + d.C * x; };
  d.X1 = Whole(-7, 7);
  d.X2 = Whole(-7, 7);
  d.Y1 = f(d.X1), d.Y2 = f(d.X2), d.YR = f(d.R1);
  d.M = 3 * d.A * d.X1 * d.X1 + 2 * d.B * d.X1 + d.C;
  d.N1 = d.Y1 - d.M * d.X1;
  d.N2 = d.N1 + Whole(-6, 6);
  // Although R1 and R2 may be drawn as zero, C = 6k·R1·R2 must be nonzero, so neither can be zero
  // in an accepted draw.
  if (!(std::abs(d.N1) < 100 && std::abs(d.N2) < 100 && std::abs(d.M) < 50 && std::abs(d.Y1) < 100 &&
        std::abs(d.Y2) < 100 && std::abs(d.YR) < 129 && std::abs(d.B) < 30 && d.X1 != d.X2 && d.X1 != d.R1 &&
        d.X1 != d.R2 && d.X2 != d.R1 && d.X2 != d.R2 && d.R1 != d.R2 && std::abs(d.C) < 70 && d.C != 0))
    return false;
  // This row encodes f'(R2) = 0. Mode 7 pairs it with the value and extremum at R1, and mode 9
  // pairs it with the value and slope at X1. Other modes skip the test.
  const Row extremum2{3 * d.R2 * d.R2, 2 * d.R2, 1};
  switch (d.Mode) {
    case 7: return Independent(extremum2, {d.R1 * d.R1 * d.R1, d.R1 * d.R1, d.R1}, {3 * d.R1 * d.R1, 2 * d.R1, 1});
    case 9:
      return Independent({d.X1 * d.X1 * d.X1, d.X1 * d.X1, d.X1}, extremum2, {3 * d.X1 * d.X1, 2 * d.X1, 1});
    default: return true;
  }
}

std::string Line(double m, double n) {
  return kit::markup::Italic("y") + "& =& " + LinearBinomialMarkup(1, m, n, 1, kit::markup::Italic("x"), -1, false);
}

}  // namespace

int PolynomialMode(int variant, double groupSize, double groupIndex) {
  // A group size below 1 throws instead of dividing by zero.
  if (groupSize < 1) throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  // A single-member group spans all ten modes through variant % 10 + 1.
  if (groupSize == 1) return variant % 10 + 1;
  // The index is capped at the size, so pct is at most 100. Example size 4: index 2 gives 50, so
  // the modes are quadratics 1..5; index 3 gives 75, so the modes are cubics 6..10.
  const double pct = std::floor(100 * std::min(groupIndex, groupSize) / groupSize);
  return variant % 5 + (pct <= 50 ? 1 : 6);
}

PolynomialDraw DrawPolynomial(int mode) {
  PolynomialDraw d;
  // The mode is stored before the redraws because each attempt reads d.Mode to pick its
  // independence test.
  d.Mode = mode;
  kit::RedrawUntil([&] { return mode <= 5 ? QuadraticAttempt(d) : CubicAttempt(d); });
  return d;
}

ProblemTexts PolynomialTexts(const PolynomialDraw& d) {
  const bool quadratic = d.Mode <= 5;
  // Point A is the vertex for a quadratic and the extremum (R1, YR) for a cubic.
  const std::string A = quadratic ? kit::markup::Italic("A") + "(" + Plain(d.XV) + "&,& " + Plain(d.YV) + ")"
                                  : kit::markup::Italic("A") + "(" + Plain(d.R1) + "&,& " + Plain(d.YR) + ")";
  const std::string P = kit::markup::Italic("P") + "(" + Plain(d.X2) + "&,& " + Plain(d.Y2) + ")";
  const std::string L1 = Line(d.M, d.N1), L2 = Line(d.M, d.N2);
  const std::string Q =
      kit::markup::Italic("f& ") + "(" + kit::markup::Italic("x") + ")& =& " + kit::markup::Italic("ax^2& +& bx& +& c");
  const std::string K = kit::markup::Italic("f& ") + "(" + kit::markup::Italic("x") + ")& =& " +
                        kit::markup::Italic("ax^3& +& bx^2& +& cx");
  const std::string F = "Find out the values of coefficients  " + kit::markup::Italic("a") + ",  " +
                        kit::markup::Italic("b") + "  and  " + kit::markup::Italic("c") + "  if the function  ";
  // Y states C as the Y-axis intercept and is used only in modes 1, 2 and 4, which are quadratics.
  const std::string Y =
      "  and cuts Y-axis at the point whose " + kit::markup::Italic("y") + " value is " + Plain(d.C) + ".&LF";
  const std::string coefficients = "Find out the values of coefficients  " + kit::markup::Italic("a") + ",  " +
                                   kit::markup::Italic("b") + "  and  " + kit::markup::Italic("c");
  const std::string atX1 = kit::markup::Italic("x") + "& =& " + Plain(d.X1),
                    atR2 = kit::markup::Italic("x") + "& =& " + Plain(d.R2);
  std::string s;
  switch (d.Mode) {
    case 1:
      s = "Let the function  " + Q + ",  " + "find out the values of coefficients  " + kit::markup::Italic("a") +
          ",  " + kit::markup::Italic("b") + "  and  " + kit::markup::Italic("c") + "  " +
          "if the function has an extrema at the point whose " + kit::markup::Italic("x") + " value is " + Plain(d.XV) +
          ",  passes through point  " + P + Y;
      break;
    case 2: s = F + Q + "  has an extrema at the point  " + A + Y; break;
    case 3: s = F + Q + "  has an extrema at the point  " + A + "  and passes through the point  " + P + ".&LF"; break;
    case 4:
      s = F + Q + "  passes through the point  " + P + ",  its tangent line at the point " + atX1 +
          "  is parallel to the line  " + L2 + Y;
      break;
    case 5:
      s = "The function  " + Q + "  passes through the point  " + P + "  and its tangent line at the point  " + atX1 +
          "  is  " + L1 + ".  " + coefficients + ".&LF";
      break;
    case 6: s = F + K + "  has an extrema at the point  " + A + "  and passes through the point  " + P + ".&LF"; break;
    case 7:
      s = F + K + "  has an extrema at the point  " + A + "  and another extrema at the point " + atR2 + ".&LF";
      break;
    case 8:
      s = "Let the function  " + K + ".  " + coefficients + "  if the function passes through the point  " + P +
          "   and its tangent line at the point " + atX1 + "  is  " + L1 + ".&LF";
      break;
    case 9:
      s = F + K + "  has an extrema at the point  " + atR2 + "  and its tangent line at the point " + atX1 + "  is  " +
          L1 + ".&LF";
      break;
    default:
      s = F + K + "  has an extrema at the point  " + atR2 + ",  passes through the point  " + P +
          "  and its tangent line at the point " + atX1 + "  is parallel to the line  " + L2 + ".&LF";
      break;
  }
  // The answer quotes the drawn A, B and C, which the stated conditions were built from.
  return {s, "&SP=10:" + kit::markup::Italic("a") + " = " + Plain(d.A) + ",   " + kit::markup::Italic("b") + " = " +
                 Plain(d.B) + ",   " + kit::markup::Italic("c") + " = " + Plain(d.C) + "&LF"};
}

void PolynomialFromConditions() {
  const auto& c = Ctx();
  // The context's variant, group size and group index together pick the mode before the draw.
  WriteProblem(PolynomialTexts(DrawPolynomial(PolynomialMode(c.ProbVariant, c.ProbGroupSize, c.ProbGroupIndex))));
}

}  // namespace earlier::lfd
