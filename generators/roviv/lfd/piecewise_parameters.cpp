// Functions defined by pieces with two parameters: the values that make a
// function of three pieces continuous at both break points, and the values
// that make a function of two pieces differentiable at its break point
// (equal values and equal slopes there; one family with a single parameter).
// Each family draws until its answers are whole (or, once, a fraction) and
// small, and the two equations have one solution.
#include <cmath>
#include <string>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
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


const std::string kX1 = "  " + markup::Italic("x");

// The italic letters of pair r (1-6).
std::pair<std::string, std::string> Letters(int pair) {
  static const char* const kPairs[6][2] = {{"a", "b"}, {"h", "k"}, {"p", "r"}, {"m", "p"}, {"u", "v"}, {"p", "q"}};
  const int r = (pair - 1) % 6;
  return {markup::Italic(std::string(kPairs[r][0])), markup::Italic(std::string(kPairs[r][1]))};
}

std::string Heading(const std::string& key, const std::string& P1, const std::string& P2) {
  return txt::ReplaceAll(txt::ReplaceAll(ModuleText(key) + ".&LF", "%P1%", P1), "%P2%", P2);
}

std::string Row(const std::string& piece, const std::string& stop, const std::string& condition) {
  return " " + PieceRow(piece, stop, condition) + " ";
}

}  // namespace

// The left piece c x^2 + n meets (x + P1)/(x^2 + P2) at x1 when P1 = (c x1^2 + n)(x1^2 + P2) - x1.
// D + e^(x - x2) meets the middle piece at x2 when D = (x2 + P1 - x2^2 - P2)/(x2^2 + P2). The draw
// fails if P1 is large, or D is zero or not whole.
bool SettleQuotientFamily(TwoParameterNumbers& v) {
  const double x1 = v.x1, x2 = x1 + v.w;
  v.P1 = (v.c * x1 * x1 + v.n) * (x1 * x1 + v.P2) - x1;
  const double Dn = x2 + v.P1 - x2 * x2 - v.P2, Dd = x2 * x2 + v.P2;
  if (std::fabs(v.P1) > 99 || Dn == 0 || !IsWhole(Dn / Dd)) return false;
  v.D = Dn / Dd;
  // When the left piece at x1 equals the right piece at x2 the two equations
  // are one, and every pair on a line solves them.
  return std::fabs(v.D + 1 + x1 - v.c * x1 * x1) >= 0.1 && v.c * x1 * x1 + v.n != v.D + 1;
}

// Builds three pieces with breaks at x1 and x2 = x1 + w. The answers are P1 and P2; family 1
// prints P1 as a fraction.
ProblemTexts ContinuityTwoParametersTexts(const TwoParameterNumbers& v) {
  const auto [P1, P2] = Letters(v.Pair);
  const double x1 = v.x1, x2 = v.x1 + v.w;
  const std::string X = kX, a1 = Number(x1), a2 = Number(x2);
  std::string left, middle, right, leftCondition, middleCondition, rightCondition, V1 = Number(v.P1), V2 = Number(v.P2);
  switch (v.Family) {
    case 1:
      left = X + "^2 + " + P1 + "_ " + X;
      leftCondition = kX1 + " < " + a1;
      middle = Linear(v.m, v.n);
      middleCondition = "  " + a1 + " &<= " + markup::Italic("x") + " &<= " + a2;
      right = markup::Fraction(X + " + " + P2, X + "^2 + " + Number(v.a));
      rightCondition = kX1 + " > " + a2;
      // x^2 + P1 x meets m x + n at x1 when P1 = (m x1 + n - x1^2)/x1.
      V1 = FractionMarkup(x1 * v.m + v.n - x1 * x1, x1, false);
      break;
    case 2:
      left = Quadratic(v.c, 0, v.A);
      leftCondition = kX1 + " &<= " + a1;
      middle = P1 + X + " + " + P2;
      middleCondition = "  " + a1 + " < " + markup::Italic("x") + " < " + a2;
      right = markup::Fraction(Linear(1, v.B), Quadratic(1, 0, v.k));
      rightCondition = kX1 + " &>= " + a2;
      break;
    case 3:
      left = Quadratic(v.c, 0, v.n);
      leftCondition = kX1 + " &< " + a1;
      middle = markup::Fraction(X + " + " + P1, X + "^2 + " + P2);
      middleCondition = "  " + a1 + " &<= " + markup::Italic("x") + " < " + a2;
      right = Number(v.D) + " + " + markup::Exp("_ " + Linear(1, -x2));
      rightCondition = kX1 + " &>= " + a2;
      break;
    case 4:
      left = Quadratic(v.c, 0, v.A);
      leftCondition = kX1 + " &<= " + a1;
      middle = markup::SquareRoot(P1 + X + " + " + P2);
      middleCondition = "  " + a1 + " < " + markup::Italic("x") + " < " + a2;
      // D is left out when it is zero, and D + e is the right piece's value at x2.
      right = (v.D != 0 ? Number(v.D) + " + " : "") + Number(v.e) + "_ " + markup::Exp("_ " + Linear(1, -x2));
      rightCondition = kX1 + " &>= " + a2;
      break;
    default:
      left = X + "^2 + " + P1 + " + " + markup::Exp("_ " + Linear(1, -x1));
      leftCondition = kX1 + " < " + a1;
      middle = Quadratic(v.a, v.b, v.c);
      middleCondition = "  " + a1 + " &<= " + markup::Italic("x") + " &<= " + a2;
      right = markup::Fraction(Linear(1, v.B), X + "^2 + " + P2);
      rightCondition = kX1 + " > " + a2;
      break;
  }
  const std::string stop = v.Family == 5 ? "&SP=17:" : "&SP=14:";
  ProblemTexts texts;
  texts.Statement = Heading("FxContinuidad2Parametros", P1, P2) +
                    PiecewiseBlock({Row(left, stop, leftCondition), "  ", Row(middle, stop, middleCondition), "  ",
                                    Row(right, stop, rightCondition)}) +
                    "&LF";
  texts.Solution = "&SP=10: " + P1 + " = " + V1 + ",  " + P2 + " = " + V2 + "&LF";
  return texts;
}

void ContinuityTwoParameters() {
  TwoParameterNumbers v;
  v.Pair = static_cast<int>(WholeInRange(1, 6));
  v.Family = Ctx().ProbVariant % 5 + 1;
  // Draws the parabola's leading coefficient, sometimes forcing it to 1.
  const auto drawC = [&] {
    v.c = WholeInRange(-2, 3);
    if (DrawAbove(0.5)) v.c = 1;
  };
  RedrawUntil([&] {
    switch (v.Family) {
      case 1: {
        v.x1 = WholeInRange(-4, 6);
        v.w = WholeInRange(2, 5);
        const double x2 = v.x1 + v.w;
        v.a = WholeInRange(1, 9);
        v.m = WholeInRange(-5, 9);
        v.n = WholeInRange(-9, 12);
        // Solves (x2 + P2)/(x2^2 + a) = m x2 + n for P2.
        v.P2 = (x2 * x2 + v.a) * (v.m * x2 + v.n) - x2;
        return std::fabs(v.P2) <= 100;
      }
      case 2: {
        v.x1 = WholeOrZero(-4, 6);
        v.w = WholeInRange(2, 5);
        const double x1 = v.x1, x2 = x1 + v.w;
        drawC();
        v.P1 = WholeInRange(-10, 15);
        v.P2 = WholeOrZero(-15, 15);
        v.k = WholeInRange(1, 20);
        // P1 and P2 are drawn and the outer pieces are built from them. A puts the left parabola
        // on the middle line at x1, and B makes (x + B)/(x^2 + k) take the line's value at x2.
        // Since w is at least 2, the two points fix the line.
        v.A = x1 * v.P1 + v.P2 - v.c * x1 * x1;
        v.B = (x2 * x2 + v.k) * (v.P1 * x2 + v.P2) - x2;
        return std::fabs(v.B) <= 19 && std::fabs(v.A) <= 19;
      }
      case 3:
        v.x1 = WholeOrZero(-4, 6);
        v.w = WholeInRange(2, 5);
        drawC();
        v.P2 = WholeInRange(1, 15);
        v.n = WholeInRange(-12, 19);
        return SettleQuotientFamily(v);
      case 4: {
        v.x1 = WholeOrZero(-4, 6);
        v.w = WholeInRange(2, 5);
        const double x1 = v.x1, x2 = x1 + v.w;
        drawC();
        v.e = WholeInRange(2, 9);
        // The root of P1 x + P2 must be s1 at x1 and s2 = s1 + t at x2, so the line passes through
        // (x1, s1^2) and (x2, s2^2). Example x1=0, w=3, s1=1, t=1: P1=1 and P2=1.
        const double s1 = WholeInRange(1, 7), t = WholeInRange(1, 8), s2 = s1 + t;
        v.A = s1 - v.c * x1 * x1;
        v.D = s2 - v.e;
        v.P1 = (s2 * s2 - s1 * s1) / (x2 - x1);
        v.P2 = s1 * s1 - x1 * v.P1;
        return std::fabs(v.A) <= 69 && std::fabs(v.D) <= 69 && IsWhole(v.P1) && IsWhole(v.P2);
      }
      default: {
        v.x1 = WholeInRange(-4, 6);
        v.w = WholeInRange(2, 5);
        const double x1 = v.x1, x2 = x1 + v.w;
        v.a = WholeInRange(-2, 3);
        v.b = WholeInRange(-9, 9);
        v.c = WholeInRange(-12, 12);
        v.P2 = WholeInRange(1, 29);
        // P1 makes x^2 + P1 + e^(x - x1), which is x1^2 + P1 + 1 at x1, equal the middle parabola
        // there. B makes the quotient equal the parabola at x2 for the drawn P2.
        v.P1 = v.a * x1 * x1 + v.b * x1 + v.c - x1 * x1 - 1;
        v.B = (v.a * x2 * x2 + v.b * x2 + v.c) * (x2 * x2 + v.P2) - x2;
        // If x2 + B were zero, the parabola would be zero at x2 and every P2 would satisfy that
        // equation.
        return std::fabs(v.P1) <= 100 && std::fabs(v.B) <= 40 && x2 + v.B != 0;
      }
    }
  });
  const ProblemTexts texts = ContinuityTwoParametersTexts(v);
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

// Family 2 asks for P1 alone; the others ask for both parameters, which come from equal values and
// equal slopes at x0.
ProblemTexts DifferentiabilityParametersTexts(const DifferentiabilityNumbers& v) {
  const auto [P1, P2] = Letters(v.Pair);
  const std::string X = kX, a0 = Number(v.x0);
  std::string left, right, leftCondition = kX1 + " < " + a0, rightCondition = kX1 + " &>= " + a0;
  std::string stop = "&SP=17:";
  switch (v.Family) {
    case 1:
      left = Quadratic(v.a, 0, 0) + " + " + P1 + "_ " + X + " + " + P2;
      right = Linear(v.m, v.n);
      break;
    case 2:
      left = Number(v.h) + " - " + P1 + "_ " + X + "^2";
      leftCondition = kX1 + " &<= " + a0;
      right = "   " + markup::Fraction(Number(v.k), P1 + "_ " + X);
      rightCondition = kX1 + " > " + a0;
      stop = "&SP=15:";
      break;
    case 3:
      left = Quadratic(1, v.b, 0) + " + " + P1;
      leftCondition = kX1 + " &<= " + a0;
      right = "-" + X + "^2 + " + P2 + "_ " + X;
      rightCondition = kX1 + " > " + a0;
      break;
    case 4:
      left = PolynomialMarkup(0, v.a, 0, v.c, 0, "");
      right = P1 + "_ " + X + " + " + P2;
      break;
    default:
      left = Linear(v.m, 0) + " + " + P1 + "_ " + markup::Exp("_ " + Linear(1, -v.x0));
      right = Quadratic(v.a, 0, 0) + " + " + P2 + "_ " + X;
      break;
  }
  ProblemTexts texts;
  texts.Statement = (v.Family == 2 ? Heading("FxDerivabilidadParametro", P1, P2)
                                   : Heading("FxDerivabilidad2Parametros", P1, P2)) +
                    PiecewiseBlock({Row(left, stop, leftCondition), "  ", Row(right, stop, rightCondition)}) + "&LF";
  texts.Solution = v.Family == 2 ? "&SP=10: " + P1 + " = " + Number(v.P1) + "&LF"
                                 : "&SP=10: " + P1 + " = " + Number(v.P1) + ",  " + P2 + " = " + Number(v.P2) + "&LF";
  return texts;
}

void DifferentiabilityParameters() {
  DifferentiabilityNumbers v;
  v.Pair = static_cast<int>(WholeInRange(1, 6));
  v.Family = Ctx().ProbVariant % 5 + 1;
  RedrawUntil([&] {
    switch (v.Family) {
      case 1: {
        v.x0 = WholeInRange(-4, 6);
        v.a = WholeInRange(-3, 5);
        v.m = WholeInRange(-5, 9);
        v.n = WholeInRange(-15, 25);
        const double x0 = v.x0;
        // Equal slopes give P1 = m - 2a x0, and equal values then give P2, making m x + n the
        // tangent of the left parabola.
        v.P1 = v.m - 2 * v.a * x0;
        v.P2 = x0 * v.m + v.n - v.a * x0 * x0 - x0 * v.P1;
        return std::fabs(v.P2) <= 99 && std::fabs(v.P1) <= 99;
      }
      case 2: {
        v.x0 = WholeInRange(1, 7);
        v.P1 = WholeInRange(1, 7);
        const double x0 = v.x0, P = v.P1;
        // Equal slopes -2 P1 x0 = -k/(P1 x0^2) give k = 2 P1^2 x0^3, and equal values give h.
        // Since k/(P1 x0) = 2 P1 x0^2, h is 3 P1 x0^2. Example x0=1, P1=1: k=2 and h=3; both
        // pieces give 2 with slope -2.
        v.k = 2 * x0 * x0 * x0 * P * P;
        v.h = P * x0 * x0 + v.k / (P * x0);
        return std::fabs(v.k) <= 199 && std::fabs(v.h) <= 99;
      }
      case 3: {
        v.x0 = WholeInRange(-4, 6);
        v.b = WholeInRange(-12, 16);
        const double x0 = v.x0;
        // Equal slopes 2x0 + b = -2x0 + P2 give P2; equal values then give P1.
        v.P2 = 4 * x0 + v.b;
        v.P1 = x0 * v.P2 - x0 * v.b - 2 * x0 * x0;
        return std::fabs(v.P2) <= 99 && std::fabs(v.P1) <= 99;
      }
      case 4: {
        v.x0 = WholeInRange(-4, 8);
        v.a = WholeInRange(-3, 5);
        v.c = WholeInRange(-19, 19);
        const double x0 = v.x0;
        // P1 x + P2 is the tangent of a x^3 + c x at x0.
        v.P1 = 3 * v.a * x0 * x0 + v.c;
        v.P2 = v.a * x0 * x0 * x0 + v.c * x0 - x0 * v.P1;
        return std::fabs(v.P2) <= 199 && std::fabs(v.P1) <= 199;
      }
      default: {
        v.x0 = WholeOrZero(-4, 6);
        // x0 = 1 would zero the denominator of P2, so x0 is redrawn from 2 to 6.
        if (v.x0 == 1) v.x0 = WholeInRange(2, 6);
        v.m = WholeInRange(-5, 15);
        v.a = WholeInRange(-5, 6);
        const double x0 = v.x0;
        // Values m x0 + P1 = a x0^2 + P2 x0 and slopes m + P1 = 2a x0 + P2 give this quotient, and
        // P1 follows. Example x0=2, m=1, a=1: P2=1 and P1=4; both pieces give 6 with slope 5.
        v.P2 = (v.m - x0 * v.m + v.a * x0 * x0 - 2 * v.a * x0) / (1 - x0);
        v.P1 = 2 * v.a * x0 - v.m + v.P2;
        return IsWhole(v.P2) && std::fabs(v.P2) <= 99 && std::fabs(v.P1) <= 99;
      }
    }
  });
  const ProblemTexts texts = DifferentiabilityParametersTexts(v);
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

}  // namespace lfd
