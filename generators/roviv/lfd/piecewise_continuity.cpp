// Continuity of functions defined by pieces: at the break point of two pieces
// (continuous, removable discontinuity, finite or infinite jump, each forced
// by how the pieces are built), and the parameter that makes such a function
// continuous (the pieces built backwards from the answer, or the continuity
// equation solved exactly).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

std::string L(double a, double b) { return Linear(a, b); }
std::string Q(double a, double b, double c) { return Quadratic(a, b, c); }
std::string Sign(double b) { return b > 0 ? " + " : " - "; }
double R(double lo, double hi) { return WholeOrZero(lo, hi); }
double RNonZero(double lo, double hi) { return WholeInRange(lo, hi); }

const std::string kCondition = "  " + markup::Italic("x");

}  // namespace

// Joins a piece, a tab stop, the module's text for Si_if and its condition.
std::string PieceRow(const std::string& piece, const std::string& stop, const std::string& condition) {
  return piece + stop + ModuleText("Si_if") + condition;
}

std::string PiecewiseFormula(const std::vector<std::string>& rows) {
  return markup::Italic("f (x) = ") + markup::Brackets(markup::Rows("L", rows), "{X");
}

std::string PiecewiseBlock(const std::vector<std::string>& rows) { return "    " + PiecewiseFormula(rows); }

// Outcome indexes kAnswers: 0 is continuous, 1 removable, 2 finite jump, 3 infinite jump. The
// outcome shows in the rows only through which piece contains x0.
ProblemTexts ContinuityAtPointTexts(const ContinuityNumbers& v) {
  const std::string stop = "     &SP=16:", x0 = Number(v.x0);
  // For a removable outcome both pieces use strict inequalities. x0 then belongs to no piece, so f
  // is undefined there while the two limits agree.
  const std::string rel = v.Outcome == 1 ? " &> " : " &>= ";
  std::string row1, middle = " ", row3;
  std::vector<std::string> rows;
  switch (v.Family) {
    case 1:
      row1 = PieceRow(L(v.a, v.b), stop, kCondition + " < " + x0);
      row3 = PieceRow(Q(v.c, v.d, v.e), stop, kCondition + rel + x0);
      break;
    case 2:
      row1 = PieceRow(L(v.s1, v.d), stop, kCondition + (v.Outcome == 1 ? " &< " : " &<= ") + x0);
      row3 = PieceRow(markup::Fraction(L(v.k, v.b), L(1, -v.p)), stop, kCondition + " > " + x0);
      break;
    case 3:
      row1 = PieceRow(Q(v.c, v.d, v.e), stop, kCondition + " < " + x0);
      row3 = PieceRow(markup::Exp(" " + L(1, -v.x0)), stop, kCondition + rel + x0);
      break;
    // Family 4 gives x0 its own middle row. A removable outcome there comes from a value y0 that
    // differs from both limits, not from a gap.
    case 4:
      row1 = PieceRow(L(v.a, v.b), stop, kCondition + " < " + x0);
      middle = PieceRow(Number(v.y0), stop, kCondition + " = " + x0);
      row3 = PieceRow(L(v.c, v.d), stop, kCondition + " > " + x0);
      break;
    default:
      row1 = PieceRow(" " + markup::Fraction(Number(v.k), L(1, -v.p)), stop, kCondition + " < " + x0);
      row3 = PieceRow(" " + Q(v.c, v.d, v.e), stop, kCondition + rel + x0);
      break;
  }
  rows = {" " + row1 + " ", " " + middle + " ", " " + row3 + " "};
  if (v.Family == 5) rows.push_back("  ");
  static const char* const kAnswers[] = {"FXContinua", "FXDiscontEvitable", "FXDiscontSaltoFINITO",
                                         "FXDiscontSaltoINFINITO"};
  ProblemTexts texts;
  texts.Statement = txt::ReplaceAll(ModuleText("EStudiarContinuidadPto") + ":&LF", "%V%", x0) +
                    PiecewiseBlock(rows) + "&LF";
  texts.Solution = ModuleText(kAnswers[v.Outcome]) + "&LF";
  return texts;
}

// The variant picks the family and the outcome. Each family builds its pieces to meet at x0, then
// disturbs them only as that outcome needs.
void ContinuityAtPoint() {
  const int variant = Ctx().ProbVariant;
  ContinuityNumbers v;
  v.Family = variant % 5 + 1;
  // Families 1, 3 and 4 have no pole, so their outcome stays within 0 to 2. Families 2 and 5 also
  // allow 3, the infinite jump. A continuous outcome may be redrawn at random.
  switch (v.Family) {
    case 1:
    case 4:
      v.Outcome = variant % 3;
      break;
    case 3:
      v.Outcome = variant % 3;
      if (v.Outcome == 0 && DrawAbove(0.6)) v.Outcome = static_cast<int>(R(0, 2));
      break;
    default:
      v.Outcome = variant % 4;
      if (v.Outcome == 0 && DrawAbove(0.7)) v.Outcome = static_cast<int>(R(0, 3));
      break;
  }
  const int m = v.Outcome;
  switch (v.Family) {
    // e is solved so that c x0^2 + d x0 + e = a x0 + b. Example a=2, b=1, c=1, d=0, x0=1: e = 2
    // and both pieces give 3. A finite jump adds a nonzero offset to e.
    case 1:
      v.a = RNonZero(1, 9);
      v.b = RNonZero(-10, 10);
      v.c = RNonZero(1, 3);
      v.d = R(-9, 9);
      v.x0 = R(-3, 5);
      v.e = v.a * v.x0 + v.b - v.c * v.x0 * v.x0 - v.d * v.x0;
      if (m == 2) v.e += RNonZero(-9, 9);
      break;
    // At x0 = p + 1 the denominator of (kx + b)/(x - p) is 1, so the right piece takes k x0 + b
    // there; d makes the left line match it.
    case 2: {
      v.s1 = RNonZero(1, 9);
      v.k = RNonZero(1, 10);
      v.p = RNonZero(-5, 8);
      v.s = RNonZero(1, 10);
      // k and s come from positive ranges and b takes p's sign, so kp + b is nonzero. Moving x0
      // onto the pole p therefore gives an infinite jump, not a removable one.
      v.b = v.p > 0 ? v.s : -v.s;
      v.x0 = v.p + 1;
      v.d = v.x0 * v.k + v.b - v.x0 * v.s1;
      if (m == 2) v.d += RNonZero(-5, 5);
      // x0 moves after d is fixed, so the left line stays finite at p while the right piece grows
      // without bound.
      if (m == 3) v.x0 = v.p;
      break;
    }
    case 3:
      v.c = RNonZero(1, 4);
      v.d = RNonZero(-9, 9);
      v.x0 = R(-4, 4);
      // e^(x - x0) is 1 at x0, so e is solved to make the parabola give 1 there too.
      v.e = 1 - v.c * v.x0 * v.x0 - v.d * v.x0;
      if (m == 2) v.e += RNonZero(-9, 9);
      break;
    case 4:
      v.a = RNonZero(1, 9);
      v.b = RNonZero(-10, 10);
      v.c = RNonZero(1, 3);
      v.x0 = R(-3, 5);
      // d puts the right line through (x0, y0), which the left line also reaches. A removable
      // outcome moves only y0; a finite jump moves d and sometimes y0 as well.
      v.y0 = v.a * v.x0 + v.b;
      v.d = v.y0 - v.c * v.x0;
      if (m == 1) v.y0 += RNonZero(-5, 5);
      if (m == 2) {
        v.d += RNonZero(-9, 9);
        if (DrawAbove(0.5)) v.y0 += RNonZero(-9, 9);
      }
      break;
    default:
      v.k = RNonZero(-9, 9);
      v.p = RNonZero(-6, 9);
      v.c = RNonZero(1, 4);
      v.d = RNonZero(-10, 10);
      // At x0 = p - 1 the left piece k/(x - p) equals -k, and e makes the parabola match that. An
      // infinite jump moves x0 onto p, where k/(x - p) grows without bound for nonzero k.
      v.x0 = v.p - 1;
      v.e = -v.k - v.c * v.x0 * v.x0 - v.d * v.x0;
      if (m == 2) v.e += RNonZero(-5, 5);
      if (m == 3) v.x0 = v.p;
      break;
  }
  const ProblemTexts texts = ContinuityAtPointTexts(v);
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

// Odd families build two pieces meeting at x0 and keep the outcome's answer. All the others write
// one formula over the reals with a fixed answer, and return early.
ProblemTexts ContinuityDifferentiabilityTexts(const SmoothnessNumbers& v) {
  static const char* const kAnswers[] = {"FxContiDeriv", "FxPtoAnguloso", "FxSaltoFinitoNoDeriv"};
  ProblemTexts texts;
  // Every family looks the outcome's answer up; the formulas then replace it.
  texts.Solution = "&SP=10:" + ModuleText(kAnswers[v.Outcome]) + ".&LF";
  const std::string stop = "&SP=17:", x0 = Number(v.x0), X = kX;
  const auto pad = [&] { return std::string(v.k < 0 ? "  " : ""); };
  std::string row1, row3, formula;
  switch (v.Family) {
    case 1:
      row1 = PieceRow(L(v.s, v.n), stop, kCondition + " < " + x0);
      row3 = PieceRow(Q(v.a, v.b, v.c), stop, kCondition + " &>= " + x0);
      break;
    case 3:
      row1 = PieceRow(PolynomialMarkup(0, v.k, 0, 0, v.d, ""), stop, kCondition + " &<= " + x0);
      row3 = PieceRow(Q(v.a, v.b, v.c), stop, kCondition + " > " + x0);
      break;
    case 5:
      row1 = PieceRow(Q(v.a, v.b, v.c), stop, kCondition + " < " + x0);
      row3 = PieceRow(" " + markup::Fraction(Number(v.k) + pad(), L(1, -v.p)), stop, kCondition + " &>= " + x0);
      break;
    case 7: {
      // Prints k's sign before the exponential, dropping a magnitude of 1.
      const std::string coefficient =
          std::string(v.k < 0 ? "-" : "") + (std::fabs(v.k) != 1 ? Number(std::fabs(v.k)) : "");
      row1 = PieceRow(Q(v.a, v.b, v.c), stop, kCondition + " &<= " + x0);
      row3 = PieceRow(coefficient + markup::Exp(" " + L(1, -v.p)), stop, kCondition + " > " + x0);
      break;
    }
    case 9:
      row1 = PieceRow(PolynomialMarkup(0, v.a, 0, v.b, v.c, ""), stop, kCondition + " &<= " + x0);
      row3 = PieceRow(" " + markup::Fraction(L(v.k, 0) + pad(), L(1, -v.p)), stop, kCondition + " > " + x0);
      break;
    default: {
      const std::string continuous = ModuleText("FXContinuaEn"), differentiable = ModuleText("FXDerivableEn");
      const auto onePoint = [&](const char* key) {
        return "&SP=10:" + continuous + " &real.  " + differentiable + " &real - {" + Number(v.a) + "} (" +
               ModuleText(key) + ").&LF";
      };
      // In each of these formulas, a is the one point where the behaviour changes: a cube root, or
      // a root of |x - a|, has a vertical tangent there, and an absolute value has a corner.
      switch (v.Family) {
        case 2:
          formula = Number(v.g) + "_ " + markup::Root("3", L(1, -v.a));
          texts.Solution = onePoint("tangenteVertical");
          break;
        case 4:
          formula = "|_ " + L(1, -v.a) + "_ | + |_ " + L(1, -v.b) + "_ |";
          // The two corners are printed in increasing order.
          texts.Solution = "&SP=10:" + continuous + " &real.  " + differentiable + " &real - {" +
                           Number(std::min(v.a, v.b)) + ", " + Number(std::max(v.a, v.b)) + "} (" +
                           ModuleText("puntosAngulosos") + ").&LF";
          break;
        case 6:
          formula = "|_ " + L(1, -v.a) + "_ | - " + Number(v.g) + markup::Italic("x") + " ";
          texts.Solution = onePoint("puntoAnguloso");
          break;
        case 8:
          formula = markup::SquareRoot("|_ " + L(1, -v.a) + "_ |") + " + " + Number(v.g) + markup::Italic("x");
          texts.Solution = onePoint("tangenteVertical");
          break;
        // (x^n - a^n)/(x - a) tends to n a^(n-1) at a but is undefined there, so both sets leave a
        // out.
        case 10:
          formula = markup::Fraction(markup::Italic("x") + "^" + Number(v.n) + " - " + Number(std::pow(v.a, v.n)),
                                     L(1, -v.a));
          // Mid-sentence, in brackets, as the corner points and vertical tangents are.
          texts.Solution = "&SP=10:" + continuous + " &real - {" + Number(v.a) + "} (" +
                           ModuleText("discontinuidadEvitable") + ").  " + differentiable + " &real - {" + Number(v.a) +
                           "}&LF";
          break;
        // x|x - a| + b has slope -a just left of a and a just right of it, so the corner this
        // names needs a nonzero a.
        default:
          texts.Statement = ModuleText("EStudiarContDerivReal") + ":&LF&SP=5:" + markup::Italic("f (x) = x_ ") + "|_ " +
                            L(1, -v.a) + "_ | + " + Number(v.b) + "&LF";
          texts.Solution = onePoint("puntoAnguloso");
          return texts;
      }
      texts.Statement =
          ModuleText("EStudiarContDerivReal") + ":&LF&SP=5:" + markup::Italic("f (x) = ") + formula + "&LF";
      return texts;
    }
  }
  texts.Statement = txt::ReplaceAll(ModuleText("EStudiarContDerivPto") + ":&LF", "%V%", x0) +
                    PiecewiseBlock({" " + row1 + " ", "   ", " " + row3 + " "}) + "&LF";
  return texts;
}

void ContinuityDifferentiability() {
  const int variant = Ctx().ProbVariant;
  SmoothnessNumbers v;
  // Only the odd families use the outcome. A finite-jump outcome may be redrawn among all three.
  v.Outcome = variant % 3;
  if (v.Outcome == 2 && DrawAbove(0.7)) v.Outcome = static_cast<int>(R(0, 2));
  v.Family = variant % 11 + 1;
  const int m = v.Outcome;
  // The slope term matches the other piece's slope at x0 and the constant
  // term its value; a corner shifts the slope term first, a jump the
  // constant term after.
  switch (v.Family) {
    // s is the parabola's slope 2a x0 + b, and n puts the line through the parabola's point, so
    // the left line is its tangent at x0. Example a=1, b=0, c=1, x0=1: s=2 and n=0; both pieces
    // give 2 with slope 2.
    case 1:
      v.a = RNonZero(1, 4);
      v.b = RNonZero(-10, 10);
      v.c = RNonZero(-12, 12);
      v.x0 = R(-3, 5);
      v.s = 2 * v.a * v.x0 + v.b;
      if (m == 1) v.s += RNonZero(-9, 9);
      v.n = v.a * v.x0 * v.x0 + v.b * v.x0 + v.c - v.x0 * v.s;
      if (m == 2) v.n += RNonZero(-9, 9);
      break;
    // b makes the parabola's slope 2a x0 + b equal the cubic's 3k x0^2. c sets the parabola's
    // value at x0 to a drawn number from -9 to 9, and d makes k x^3 + d meet that value.
    case 3:
      RedrawUntil([&] {
        v.a = RNonZero(1, 4);
        v.k = RNonZero(-1, 2);
        v.x0 = RNonZero(-4, 4);
        v.b = 3 * v.k * v.x0 * v.x0 - 2 * v.a * v.x0;
        v.c = R(-9, 9) - v.a * v.x0 * v.x0 - v.b * v.x0;
        // Shrinking c changes the parabola's value at x0, but d is computed later from the new c,
        // so the pieces still meet.
        if (std::fabs(v.c) >= 100) v.c = std::floor(v.c / 4);
        if (m == 1) v.b += RNonZero(-9, 9);
        v.d = v.a * v.x0 * v.x0 + v.b * v.x0 + v.c - v.k * v.x0 * v.x0 * v.x0;
        if (m == 2) v.d += RNonZero(-5, 5);
        return std::fabs(v.c) < 100 && std::fabs(v.b) < 100;
      });
      break;
    // k/(x - p) has value k and slope -k at x0 = p + 1. b matches the parabola's slope to it and c
    // its value.
    case 5:
      v.k = RNonZero(-5, 15);
      v.a = RNonZero(1, 4);
      v.p = RNonZero(-4, 4);
      v.x0 = v.p + 1;
      v.b = -v.k - 2 * v.a * v.x0;
      if (m == 1) v.b += RNonZero(-5, 5);
      v.c = v.k - v.a * v.x0 * v.x0 - v.b * v.x0;
      if (m == 2) v.c += RNonZero(-5, 5);
      break;
    // k e^(x - p) has value k and slope k at x0 = p. b and c match the parabola to both.
    case 7:
      v.k = RNonZero(-5, 15);
      v.a = RNonZero(1, 4);
      v.p = RNonZero(-4, 4);
      v.x0 = v.p;
      v.b = v.k - 2 * v.a * v.p;
      if (m == 1) v.b += RNonZero(-5, 5);
      v.c = v.k - v.a * v.p * v.p - v.b * v.p;
      if (m == 2) v.c += RNonZero(-5, 5);
      break;
    // kx/(x - p) has derivative -kp/(x - p)^2, so at x0 = p + 1 its value is k x0 and its slope
    // -kp. b and c make a x^3 + b x + c match.
    case 9:
      RedrawUntil([&] {
        v.k = RNonZero(-5, 15);
        v.a = RNonZero(1, 4);
        v.p = RNonZero(-4, 4);
        v.x0 = v.p + 1;
        v.b = -v.k * v.p - 3 * v.a * v.x0 * v.x0;
        if (m == 1) v.b += RNonZero(-5, 5);
        v.c = v.x0 * v.k - v.a * v.x0 * v.x0 * v.x0 - v.b * v.x0;
        if (m == 2) v.c += RNonZero(-5, 5);
        return std::fabs(v.c) < 100;
      });
      break;
    case 2:
      v.a = RNonZero(-9, 9);
      v.g = RNonZero(2, 9);
      break;
    case 4:
      v.a = R(-9, 9);
      v.b = R(-9, 9);
      // Keeps the two corners apart.
      if (v.a == v.b) v.b += 2;
      break;
    case 6:
      v.a = R(-9, 9);
      v.g = RNonZero(2, 9);
      break;
    case 8:
      v.a = RNonZero(-9, 9);
      v.g = RNonZero(2, 9);
      break;
    case 10:
      RedrawUntil([&] {
        v.a = RNonZero(1, 9);
        v.n = RNonZero(2, 6);
        // Keeps a^n, which is printed in the numerator, within 100.
        return std::pow(v.a, v.n) <= 100;
      });
      break;
    default:
      v.a = RNonZero(-9, 9);
      v.b = RNonZero(1, 9);
      break;
  }
  const ProblemTexts texts = ContinuityDifferentiabilityTexts(v);
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

// Each family sets up one continuity equation at x0 whose unknown is the parameter; value holds
// its solution, worked out from the drawn numbers.
ProblemTexts ContinuityParameterTexts(const ParameterNumbers& v) {
  const std::string letter = std::string(1, "ahkmnpqrw"[(v.Letter - 1) % 9]);
  const std::string P = markup::Italic(letter), X = kX, x0 = Number(v.x0);
  const std::string sb = Sign(v.b) + Number(std::fabs(v.b));
  std::string left, right, stop = "&SP=16:", value;
  std::string leftCondition = kCondition + " < " + x0, rightCondition = kCondition + " &>= " + x0;
  switch (v.Family) {
    case 1:
      // e was solved so that the parabola equals P x0 + b at x0, so the drawn P is the answer.
      left = Q(v.a, v.d, v.e);
      right = P + X + sb;
      value = Number(v.P);
      break;
    // q is the parabola's value at x0. Continuity q = k/(P x0 + b) gives P = (k - qb)/(q x0),
    // reduced by the gcd with the sign moved to the numerator. Example a=1, d=0, e=1, x0=1, k=4,
    // b=1: q=2 and P=1.
    case 2: {
      const double q = v.a * v.x0 * v.x0 + v.d * v.x0 + v.e;
      double num = v.k - q * v.b, den = q * v.x0;
      const double g = RealGcd(num, den);
      num /= g, den /= g;
      if (den < 0) num = -num, den = -den;
      left = Q(v.a, v.d, v.e);
      right = markup::Fraction(Number(v.k), P + X + sb);
      value = FractionMarkup(num, den, false);
      break;
    }
    // The root of x0^2 + P equals the parabola's y0 when P = y0^2 - x0^2, which
    // ContinuityParameter stored.
    case 3:
      left = markup::SquareRoot(X + "^2 + " + P);
      right = Q(v.a, v.d, v.e);
      value = Number(v.P);
      stop = "&SP=18:";
      break;
    // (x^n - a^n)/(c(x - a)) tends to n a^(n-1)/c at a, which P must equal. Example a=2, n=3, c=1:
    // P = 12.
    case 4: {
      const double A = std::pow(v.a, v.n);
      left = "   " + P;
      leftCondition = kCondition + " = " + Number(v.a);
      right = markup::Fraction(X + "^" + Number(v.n) + " - " + Number(A), L(v.c, -v.a * v.c));
      rightCondition = kCondition + " &!= " + Number(v.a);
      value = FractionMarkup(v.n * std::pow(v.a, v.n - 1), v.c, false);
      break;
    }
    // x0^2 + P x0 + b = P - x0^2 gives P = (2x0^2 + b)/(1 - x0). Example x0=2, b=1: P = -9, and
    // both pieces give -13.
    case 5: {
      double num = 2 * v.x0 * v.x0 + v.b, den = 1 - v.x0;
      if (den < 0) num = -num, den = -den;
      const double g = RealGcd(num, den);
      num /= g, den /= g;
      left = X + "^2 + " + P + X + sb;
      right = P + " - " + X + "^2";
      value = FractionMarkup(num, den, false);
      break;
    }
    // c makes a x^2 + P x + c reach b + 1, the value of e^(x - x0) + b at x0, for the drawn P.
    default: {
      const double c = v.b + 1 - v.a * v.x0 * v.x0 - v.P * v.x0;
      left = std::string(v.a < 0 ? "-" : "") + (std::fabs(v.a) != 1 ? Number(std::fabs(v.a)) : "") + X + "^2 + " + P +
             L(1, c);
      right = markup::Exp("_ " + L(1, -v.x0)) + sb;
      value = Number(v.P);
      stop = "&SP=18:";
      break;
    }
  }
  // Only the pieces trade places while the conditions stay put; the continuity equation at x0 is
  // unchanged.
  if (v.Swapped) std::swap(left, right);
  ProblemTexts texts;
  texts.Statement = txt::ReplaceAll(ModuleText("FxContinuidadParametro") + ".&LF", "%P%", P) +
                    PiecewiseBlock({" " + PieceRow(left, stop, leftCondition) + " ", " ",
                                    " " + PieceRow(right, stop, rightCondition) + " "}) +
                    "&LF";
  texts.Solution = "&SP=10: " + P + " = " + value + "&LF";
  return texts;
}

void ContinuityParameter() {
  ParameterNumbers v;
  v.Letter = static_cast<int>(RNonZero(1, 9));
  v.Family = Ctx().ProbVariant % 6 + 1;
  switch (v.Family) {
    case 1:
      RedrawUntil([&] {
        v.P = RNonZero(-9, 9);
        v.b = RNonZero(-9, 9);
        v.a = RNonZero(1, 3);
        v.d = RNonZero(-6, 12);
        v.x0 = RNonZero(-5, 8);
        v.e = v.x0 * v.P + v.b - v.a * v.x0 * v.x0 - v.d * v.x0;
        return std::fabs(v.e) <= 50;
      });
      break;
    case 2:
      RedrawUntil([&] {
        v.b = RNonZero(-9, 9);
        v.k = RNonZero(1, 9);
        v.a = RNonZero(1, 3);
        v.d = RNonZero(-6, 12);
        v.e = RNonZero(-6, 12);
        v.x0 = RNonZero(-5, 8);
        const double q = v.a * v.x0 * v.x0 + v.d * v.x0 + v.e;
        double num = v.k - q * v.b, den = q * v.x0;
        // den is zero when x0 or q is zero, and then no single P makes the pieces meet.
        if (den == 0) return false;
        const double g = RealGcd(num, den);
        num /= g, den /= g;
        if (den < 0) num = -num, den = -den;
        // A fractional answer survives only when DrawAbove(0.05) is false.
        if (den != 1 && DrawAbove(0.05)) return false;
        if (num == 0 || std::fabs(num) > 99 || std::fabs(den) > 99) return false;
        // The pole -b/P of the right piece lies left of x0, outside its piece.
        return -v.b * den / num + 0.1 <= v.x0;
      });
      break;
    case 3: {
      double y0 = 0;
      RedrawUntil([&] {
        v.x0 = RNonZero(-5, 8);
        v.a = RNonZero(1, 29);
        v.d = RNonZero(-6, 12);
        v.e = RNonZero(-20, 20);
        y0 = v.a * v.x0 * v.x0 + v.d * v.x0 + v.e;
        v.P = y0 * y0 - v.x0 * v.x0;
        // A root is never negative, so the parabola must be positive at x0.
        return y0 > 0 && std::fabs(v.P) <= 99;
      });
      v.Swapped = DrawAbove(0.5);
      break;
    }
    case 4:
      RedrawUntil([&] {
        v.c = RNonZero(1, 5);
        if (DrawAbove(0.5)) v.c = 1;
        v.a = RNonZero(1, 9);
        v.n = RNonZero(2, 6);
        return std::pow(v.a, v.n) <= 100;
      });
      break;
    case 5:
      RedrawUntil([&] {
        v.x0 = RNonZero(-5, 8);
        v.b = RNonZero(-15, 25);
        double num = 2 * v.x0 * v.x0 + v.b, den = 1 - v.x0;
        // At x0 = 1, P cancels out of the continuity equation.
        if (den == 0) return false;
        if (den < 0) num = -num, den = -den;
        den /= RealGcd(num, den);
        return !(den != 1 && DrawAbove(0.05));
      });
      v.Swapped = DrawAbove(0.5);
      break;
    default:
      v.x0 = RNonZero(-5, 8);
      v.a = RNonZero(-2, 5);
      if (DrawAbove(0.5)) v.a = 1;
      v.P = RNonZero(-6, 12);
      v.b = RNonZero(-6, 12);
      v.Swapped = DrawAbove(0.5);
      break;
  }
  const ProblemTexts texts = ContinuityParameterTexts(v);
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

}  // namespace lfd
