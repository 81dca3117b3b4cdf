// Type 5: a body moving in a plane with r(t) = (A t² + C, B t³ + D); the
// tangential and normal accelerations as reduced fractions with a root, and
// the radius of curvature at an instant.
#include <cmath>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/matrix_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

using namespace kit;

namespace {

const std::string kTime = markup::Italic("t");

// This is an exact remainder test. It relies on the coefficients being whole numbers built from
// whole draws.
bool Multiple(double x, double m) { return std::fmod(x, m) == 0; }

// Divides the radicand coefficients by square² and the numerator ones by
// square when all of them allow it.
void ReduceBy(double square, double& r0, double& r2, double& n0, double& n2) {
  // All four must divide. Dividing the radicand by square² divides its root by square, so the
  // fraction keeps its value only when the numerator is divided by square as well.
  if (Multiple(r0, square * square) && Multiple(r2, square * square) && Multiple(n0, square) && Multiple(n2, square)) {
    r0 /= square * square;
    r2 /= square * square;
    n0 /= square;
    n2 /= square;
  }
}

// 4 and 2 (twice), 9 and 3, 25 and 5, in that order.
void Reduce(double& r0, double& r2, double& n0, double& n2) {
  // 2 is tried twice, so up to 16 can leave the radicand. For a = 1 and b = 2, (72t² + 4)/√(36t² +
  // 4) becomes (36t² + 2)/√(9t² + 1). The second 2 and the 3 then fail on r0 = 1.
  for (double square : {2.0, 2.0, 3.0, 5.0}) ReduceBy(square, r0, r2, n0, n2);
}

std::string Acceleration(const std::string& label, const std::string& numerator, double r2, double r0) {
  // r2 is the t² coefficient and r0 the constant of the root in the denominator.
  return "&+I&+Ba&-I&-B_" + label + "& =& " +
         markup::Fraction(numerator, markup::SquareRoot(PolynomialMarkup(0, 0, r2, 0, r0, kTime)));
}

}  // namespace

std::string TangentialAccelerationMarkup(double a, double b) {
  // The velocity is (2At, 3Bt²), so |v| = t√(9B²t² + 4A²). Its derivative gives the tangential
  // acceleration (18B²t² + 4A²)/√(9B²t² + 4A²).
  double n2 = 18 * b * b, n0 = 4 * a * a, r2 = 9 * b * b, r0 = 4 * a * a;
  Reduce(r0, r2, n0, n2);
  return Acceleration("t", PolynomialMarkup(0, 0, n2, 0, n0, kTime), r2, r0);
}

std::string NormalAccelerationMarkup(double a, double b) {
  // |v × a| = 6ABt² divided by |v| gives 6ABt over the same root as the tangential acceleration.
  double n1 = 6 * a * b, r2 = 9 * b * b, r0 = 4 * a * a;
  double n1Twin = n1;  // the tests on the numerator look at its one coefficient
  Reduce(r0, r2, n1, n1Twin);
  return Acceleration("n", PolynomialMarkup(0, 0, 0, n1, 0, kTime), r2, r0);
}

double CurvatureRadius(double a, double b, double t0) {
  const double root = std::sqrt(9 * b * b * t0 * t0 + 4 * a * a);
  // ρ = |v|³/|v × a| = root³ t0 / (6AB). For example, A = B = t0 = 1 gives 13√13/6 ≈ 7.81.
  const double rho = root * root * root * t0 / 6 / a / b;
  double rounded = RoundAtExponent(rho, -3);
  // Once the rounded value passes 100, and again past 1000, it is rounded at a coarser exponent.
  if (rounded > 100) rounded = RoundAtExponent(rho, -2);
  if (rounded > 1000) rounded = RoundAtExponent(rho, -1);
  return rounded;
}

void IntrinsicAcceleration() {
  const double a = RandomInRange(1, 7, 1, true);
  const double b = RandomInRange(1, 6, 1, true);
  double c = RandomInRange(-12, 20, 1, false);
  double d = RandomInRange(-12, 20, 1, true);
  // A zero C or D drops the parentheses added below.
  if (DrawAbove(0.7)) c = 0;
  if (DrawAbove(0.7)) d = 0;
  const double t0 = RandomInRange(1, 4, 1, true);

  std::string first = PolynomialMarkup(0, 0, a, 0, c, kTime);
  if (c != 0) first = "(" + first + ")";
  std::string second = PolynomialMarkup(0, b, 0, 0, d, kTime);
  if (d != 0) second = "(" + second + ")";
  // The swap only reorders the components. The magnitudes behind the answers do not depend on
  // component order, so they still follow from a and b alone.
  if (DrawAbove(0.5)) std::swap(first, second);
  const std::string vector = UnitVectorMarkup(0, 0, 0, first, second, "");

  const std::string object = GetTextFIS("Lista_moviles");
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetCapitalized("UOBJ", object)
                          .Set("OBJ", object)
                          .Set("RT", markup::LowVectorArrow(markup::Bold(markup::Italic("r"))) + "(" +
                                         markup::Italic("t") + ")& =& " + vector)
                          .Set("T", markup::Italic("t") + "& =& " + Number(t0) + "& s")
                          .Apply(GetTextFIS("Comp_Acel_intrins"));
  // All three answers are computed again from a, b and t0 rather than read from the printed
  // vector.
  ctx.ProbSolution = AnswerLine(LabelForm::FixedSpace, "      ")
                         .Next(TangentialAccelerationMarkup(a, b))
                         .Next(NormalAccelerationMarkup(a, b))
                         .Next(Number(CurvatureRadius(a, b, t0)) + "& m")
                         .Close();
}

}  // namespace cin
