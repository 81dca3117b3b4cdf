// The point of a graph where the tangent is parallel to a given line: the
// point of tangency is drawn first, the function built so that f(x0) and
// f'(x0) are simple, and the line offered is the tangent moved by 1 to 5.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/line_plane_markup.h"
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

double R(double lo, double hi) { return RandomInRange(lo, hi, 1, true); }

// x0 from -4 to 7, the non-negative half more likely.
double PointFromMinusFourToSeven() {
  double x0 = R(1, 12) - 5;
  if (DrawAbove(0.5)) x0 = std::fabs(x0);
  return x0;
}

std::string Explicit(double slope, double constant) {
  return markup::Italic("y") + " = " + PolynomialMarkup(0, 0, 0, slope, constant, "");
}

std::string Implicit(double A, double B, double C) { return LineEquationMarkup(A, B, C, true, "", "", "", true); }

}  // namespace

// Each kind builds f so that f(x0) is simple, writes the tangent at x0 as t, and writes r as the
// same line with its constant term raised by d. Since r keeps t's slope, the answer is (x0, y0)
// together with t.
ProblemTexts ParallelTangentTexts(const ParallelTangentNumbers& v, double d) {
  const double x0 = v.x0, a = v.a, k = v.k, q = v.q, c = v.c;
  std::string f, t, r;
  double y0 = 0;
  switch (v.Kind) {
    // For a x^2 + b x + c the slope is 2a x0 + b and the intercept is y0 - slope x0. Example a=1,
    // b=-2, c=3, x0=2: y0=3 and the slope is 2, so t is y = 2x - 1, and with d=3 r is y = 2x + 2.
    case 1: {
      f = PolynomialMarkup(0, 0, a, v.b, c, "");
      y0 = a * x0 * x0 + v.b * x0 + c;
      const double slope = 2 * a * x0 + v.b;
      t = Explicit(slope, y0 - slope * x0);
      r = Explicit(slope, y0 - slope * x0 + d);
      break;
    }
    // The radicand a x + B equals k^2 at x0, so f(x0)=k and f'(x0)=a/(2k). Clearing y - k =
    // a/(2k)(x - x0) gives a x - 2k y + 2k^2 - a x0 = 0. Example k=2, a=1, x0=3: t is x - 4y + 5 =
    // 0.
    case 2: {
      const double B = k * k - a * x0;
      f = markup::SquareRoot(PolynomialMarkup(0, 0, 0, a, B, ""));
      y0 = k;
      t = Implicit(a, -2 * k, 2 * k * k - a * x0);
      r = Implicit(a, -2 * k, 2 * k * k - a * x0 + d);
      break;
    }
    // The radicand is the same, so f(x0) = qk/k = q and f'(x0) = -qa/(2k^2). Multiplying the
    // tangent through by 2k^2 gives these coefficients.
    case 3: {
      const double B = k * k - a * x0;
      f = markup::Fraction(Number(q * k), markup::SquareRoot(PolynomialMarkup(0, 0, 0, a, B, "")));
      y0 = q;
      t = Implicit(q * a, 2 * k * k, -2 * k * k * q - q * a * x0);
      r = Implicit(q * a, 2 * k * k, -2 * k * k * q - q * a * x0 + d);
      break;
    }
    // The exponent is zero at x0, so f(x0)=1 and the slope there is a.
    case 4:
      f = markup::Exp(PolynomialMarkup(0, 0, 0, a, -a * x0, ""));
      y0 = 1;
      t = Explicit(a, 1 - a * x0);
      r = Explicit(a, 1 - a * x0 + d);
      break;
    // The logarithm's argument is 1 at x0, so f(x0)=c and f'(x0)=a.
    default:
      f = "ln_ (" + PolynomialMarkup(0, 0, 0, a, 1 - a * x0, "") + ")" + (c > 0 ? " + " : " - ") +
          Number(std::fabs(c));
      y0 = c;
      t = Explicit(a, c - a * x0);
      r = Explicit(a, c - a * x0 + d);
      break;
  }
  std::string statement =
      ModuleText("DadaFx_recta") + ". " + ModuleText("Hallar_ptorectaTanParalRecta") + ".&LF";
  statement = txt::ReplaceAll(statement, "%FX%", " " + markup::Italic("f_ (x) =") + " " + f + " ");
  statement = txt::ReplaceAll(statement, "%R%", r);
  return {statement, "&SP=10: (" + Number(x0) + ", " + Number(y0) + "),  " + t + "&LF"};
}

void ParallelTangentPoint() {
  int kind = Ctx().ProbVariant % 5 + 1;
  if (DrawAbove(0.9)) kind = static_cast<int>(R(1, 5));
  ParallelTangentNumbers v;
  v.Kind = kind;
  RedrawUntil([&] {
    switch (kind) {
      case 1: {
        v.x0 = R(1, 7) - 4;
        if (DrawAbove(0.5)) v.x0 = std::fabs(v.x0);
        v.a = R(1, 3);
        if (DrawAbove(0.8)) v.a = -v.a;
        if (DrawAbove(0.6)) v.a = 1;
        v.b = R(1, 20) - 10;
        v.c = R(1, 20) - 10;
        return std::fabs(v.a * v.x0 * v.x0 + v.b * v.x0 + v.c) <= 25;
      }
      case 2:
        v.k = R(1, 9);
        v.x0 = PointFromMinusFourToSeven();
        v.a = R(1, 8);
        if (DrawAbove(0.8)) v.a = -v.a;
        if (DrawAbove(0.6)) v.a = 1;
        // a x0 + B equals k^2 for every draw, so f is defined at x0; this check only keeps the
        // radicand's constant term from vanishing.
        return v.k * v.k - v.a * v.x0 != 0;
      case 3: {
        v.k = R(1, 9);
        v.q = R(1, 12);
        if (DrawAbove(0.9)) v.q = -v.q;
        v.x0 = PointFromMinusFourToSeven();
        v.a = R(1, 8);
        if (DrawAbove(0.9)) v.a = -v.a;
        if (DrawAbove(0.6)) v.a = 1;
        const double B = v.k * v.k - v.a * v.x0;
        // Bounds qk, the radicand's constant and the tangent's constant term to two digits.
        return B != 0 && std::fabs(v.q * v.k) <= 99 && std::fabs(B) <= 99 &&
               std::fabs(2 * v.k * v.k * v.q + v.q * v.a * v.x0) <= 99;
      }
      case 4:
        v.x0 = PointFromMinusFourToSeven();
        v.a = R(1, 8);
        if (DrawAbove(0.8)) v.a = -v.a;
        return v.a * v.x0 != 0;
      default:
        v.x0 = PointFromMinusFourToSeven();
        v.a = R(1, 8);
        if (DrawAbove(0.8)) v.a = -v.a;
        v.c = R(1, 12);
        if (DrawAbove(0.9)) v.c = -v.c;
        // Keeps a constant term in the logarithm's argument.
        return 1 - v.a * v.x0 != 0;
    }
  });
  // The shift d of 1 to 5 moves the tangent's constant term, giving the parallel line offered.
  const ProblemTexts texts = ParallelTangentTexts(v, R(1, 5));
  Ctx().ProbStatement = texts.Statement;
  Ctx().ProbSolution = texts.Solution;
}

}  // namespace lfd
