// Powers and the inverse of a 2x2 matrix by the Cayley-Hamilton theorem: with
// A² + pA + qI = 0 every power (and the inverse) is a combination x·A + y·I.
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/line_plane_markup.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_problems.h"

namespace alg {

using namespace kit;
using namespace kit::markup;

namespace {

// About three draws in five are accepted.
constexpr int kDrawBound = 100000;

// x·A + y·I as markup: the line equation writer's x and y terms become A and I.
std::string CombinationMarkup(std::int64_t x, std::int64_t y) {
  std::string text = LineEquationMarkup(static_cast<double>(x), static_cast<double>(y), 0, false, "", "", "", false);
  text = txt::ReplaceAll(text, "x", "A");
  text = txt::ReplaceAll(text, "y", "I");
  return txt::ReplaceAll(text, "& =& 0", "");
}

}  // namespace

// With p = -trace and q = det, A² = -pA - qI; each higher power follows by multiplying by A and
// replacing A² again.
CayleyHamiltonParts CayleyHamiltonOf(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  CayleyHamiltonParts parts;
  const std::int64_t p = -(a + d), q = a * d - b * c;
  // A singular matrix has no inverse, so the parts are returned as default-constructed.
  if (q == 0) return parts;
  // The coefficients (of A, of I) of A², A³ and A⁴.
  const std::int64_t coefficients[3][2] = {
      {-p, -q}, {p * p - q, p * q}, {p * (2 * q - p * p), q * (q - p * p)}};
  // Turns a pair of coefficients into the matrix x·A + y·I.
  const auto matrixOf = [&](std::int64_t x, std::int64_t y) {
    return MatrixOf({{x * a + y, x * b}, {x * c, x * d + y}});
  };
  // For A = (1 2; 3 4), p = -5 and q = -2, so A² = 5A + 2I = (7 10; 15 22) and A³ = (p² - q)A +
  // pqI = 27A + 10I = (37 54; 81 118).
  CayleyPart* powers[3] = {&parts.Square, &parts.Cube, &parts.Fourth};
  for (int k = 0; k < 3; ++k)
    *powers[k] = {Italic("A") + "^" + std::to_string(k + 2), CombinationMarkup(coefficients[k][0], coefficients[k][1]),
                  GridMarkup(matrixOf(coefficients[k][0], coefficients[k][1]), 2, 2)};
  // Accepted only when every entry of A⁴ is at most 5000 in size; A² and A³ are not checked.
  const IntMatrix fourth = matrixOf(coefficients[2][0], coefficients[2][1]);
  parts.Accepted = true;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) parts.Accepted = parts.Accepted && std::llabs(fourth(i, j)) <= 5000;

  // The adjugate over q, reduced together, the denominator made positive.
  IntMatrix adjugate = MatrixOf({{-a - p, -b}, {-c, -d - p}});
  // The adjugate (d -b; -c a) and q are divided by their common divisor, its sign chosen so the
  // denominator ends positive. For A above, (4 -2; -3 1) over -2 becomes (-4 2; 3 -1) over 2 when
  // that divisor is 1.
  std::int64_t denominator = q;
  const std::int64_t g = IntegerGcd(
      IntegerGcd(IntegerGcd(IntegerGcd(adjugate(1, 1), adjugate(1, 2)), adjugate(2, 1)), adjugate(2, 2)), denominator);
  const std::int64_t turn = denominator / g < 0 ? -g : g;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) adjugate(i, j) /= turn;
  denominator /= turn;
  // The combination keeps |q| as its denominator.
  const std::int64_t sign = q > 0 ? 1 : -1;
  // A⁻¹ = -(A + pI)/q, written over |q|: for A above, sign = -1 gives (A - 5I)/2.
  std::string combination = CombinationMarkup(-sign, -p * sign);
  if (std::llabs(q) != 1) combination = Fraction(combination, Number(static_cast<double>(std::llabs(q))));
  // A denominator of 1 shows the adjugate alone.
  const std::string factor = denominator != 1 ? FractionMarkup(1, static_cast<double>(denominator), false) + "_ " : "";
  parts.Inverse = {Italic("A") + "^-^1", combination, factor + GridMarkup(adjugate, 2, 2)};
  return parts;
}

void CayleyHamilton(CayleyAsk ask) {
  ProblemContext& ctx = Ctx();
  const std::string statement = ModuleText("Cayley-Hamilton_Poten");
  std::int64_t a = 0, b = 0, c = 0, d = 0;
  CayleyHamiltonParts parts;
  RedrawUntil(kDrawBound, [&] {
    std::int64_t* entries[] = {&a, &b, &c, &d};
    for (std::int64_t* e : entries) *e = 9 - UniformWhole(18);
    for (std::int64_t* e : entries)
      if (DrawAbove(0.5)) *e = std::llabs(*e);
    // The draw is kept only when A is invertible and A⁴ stays small.
    parts = CayleyHamiltonOf(a, b, c, d);
    return parts.Accepted;
  });
  // A choice up to 4 asks for A² and A³, 5 to 7 for A² and A⁴, above 7 for A³ and A⁴.
  const int choice = static_cast<int>(RandomInRange(1, 9, 1, true));
  CayleyPart first = choice <= 7 ? parts.Square : parts.Cube;
  CayleyPart second = choice <= 4 ? parts.Cube : parts.Fourth;
  // The inverse always replaces the first power; the second becomes A² when DrawAbove(0.5) holds,
  // else keeps the power chosen above.
  if (ask == CayleyAsk::InverseAndPower) {
    first = parts.Inverse;
    if (DrawAbove(0.5)) second = parts.Square;
  }
  PlaceholderFiller fill;
  fill.Set("A", Italic("A") + "& =& " + GridMarkup(MatrixOf({{a, b}, {c, d}}), 2, 2))
      .Set("P1", first.Name)
      .Set("P2", second.Name);
  ctx.ProbStatement = fill.Apply(statement);
  ctx.ProbSolution = "&SP=10:" + first.Name + " = " + first.Combination + " = " + first.Matrix + ",    " +
                     second.Name + " = " + second.Combination + " = " + second.Matrix + "&LF";
}

}  // namespace alg
