// Lists of integrals (C x + D)/(x² − 2A x + A² + B²) over a denominator
// (x − A)² + B² without real roots, answered by a logarithm and an arctangent:
// (C x + D)/((x − A)² + B²) = (C/2)·2(x − A)/((x − A)² + B²) + (A C + D)/((x − A)² + B²).
#include <cmath>
#include <optional>

#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/calculus_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;
using namespace kit::markup;

namespace {

// A coefficient p/q before a function: a stacked fraction, the number, or
// nothing when it is 1; each followed by a space.
std::string Coefficient(double p, double q) {
  if (q != 1) return Fraction(Number(std::fabs(p)), Number(q)) + " ";
  if (std::fabs(p) != 1) return Number(std::fabs(p)) + " ";
  return "";
}

// p/q reduced by g, the sign on p.
void Reduce(double& p, double& q, double g) {
  p /= g;
  q /= g;
  if (q < 0) p = -p, q = -q;
}

}  // namespace

IntegralItem CompletedSquareItem(double A, double B, double C, double D) {
  std::string numerator;
  if (C != 0) numerator = (C == 1 ? "" : Number(C)) + "x";
  if (D != 0) {
    numerator += numerator.empty() ? (D < 0 ? "-" : "") : (D < 0 ? " - " : " + ");
    numerator += Number(std::fabs(D));
  }
  const std::string q2 = PolynomialMarkup(0, 0, 1, -2 * A, A * A + B * B, X());
  const std::string given = "&+I" + Integral(Fraction(numerator, q2) + " dx");

  const double E = A * C + D;
  double p = C, q = 2, u = E, v = B;
  Reduce(p, q, Gcd(C, 2));
  Reduce(u, v, Gcd(E, B));
  std::string answer;
  if (p != 0) answer += (p < 0 ? "- " : "") + Coefficient(p, q) + "&-Iln|&+I" + q2 + "| ";
  if (u != 0) {
    if (u < 0)
      answer += "- ";
    else if (p != 0)
      answer += "+ ";
    answer += Coefficient(u, v) + "&-Iarctan&+I";
    const std::string shift = A == 0 ? "" : (A > 0 ? " - " : " + ") + Number(std::fabs(A));
    if (B != 1)
      answer += " " + Fraction("x" + shift, Number(B));
    else if (A != 0)
      answer += " (x" + shift + ")";
    else
      answer += "x";
  }
  return {given, PlusConstant(answer)};
}

void CompletedSquareIntegrals() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const double A = RandomInRange(-9, 9, 1, false);
    const double B = RandomInRange(1, 9, 1, false);
    double C = RandomInRange(0, 9, 1, false);
    if (DrawAbove(0.5)) C = 2;
    double D = RandomInRange(-10, 10, 1, false);
    if (DrawAbove(0.8)) C = 0;
    if (DrawAbove(0.8)) D = 0;
    if (C == 0 && D == 0) return std::nullopt;
    if (A * A + B * B >= 100) return std::nullopt;
    return AsListItem(CompletedSquareItem(A, B, C, D));
  });
  // The statement, heading included, is written once every item is drawn.
  WriteList("&-I" + ListHeading(kSolveHeading), items, ItalicColumns({5, 35, 65}), Columns({10}).Separator(" "));
}

}  // namespace intg
