// Lists of homogeneous second-order equations with constant coefficients,
// y'' + p y' + q y = 0, each built backwards from the roots of its
// characteristic equation m² + p m + q = 0: two distinct real roots, a double
// root, complex roots α ± βi, the roots 0 and r, or the imaginary roots ±βi.
#include <optional>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;
using namespace kit::markup;

namespace {

// The italic unknown and the constants C₁, C₂.
const std::string kY = markup::Italic("y");
std::string Constant(int k) { return markup::Italic("C") + "_" + std::to_string(k); }

// c·x as a monomial.
std::string Monomial(double c) { return PolynomialMarkup(0, 0, 0, c, 0, X()); }

// A whole number from 1 to 9, negative with the chance 0.3.
double Signed() {
  const double v = WholeInRange(1, 9);
  return DrawAbove(0.7) ? -v : v;
}

}  // namespace

int ConstantCoefficientPatternFor(int variant, int item) { return (variant + item) % 5; }

IntegralItem ConstantCoefficientItem(double r1, double r2, double beta) {
  // The powers of "$" stand for the derivatives: $^3 is y'', $^2 is y', $ is y.
  std::string equation = PolynomialMarkup(0, 1, -(r1 + r2), r1 * r2 + beta * beta, 0, "$") + " = 0";
  equation = txt::ReplaceAll(equation, "$^3", kY + "_ \"");
  equation = txt::ReplaceAll(equation, "$^2", kY + "_ '");
  equation = txt::ReplaceAll(equation, "$", kY);

  const std::string e1 = r1 != 0 ? "·" + Exp("_ " + Monomial(r1)) : "";
  std::string solution = kY + " = " + Constant(1) + e1;
  if (beta == 0) {
    solution += " + " + Constant(2);
    if (r2 == r1) solution += "·" + X();
    if (r2 != 0) solution += "·" + Exp("_ " + Monomial(r2));
  } else {
    const std::string b = Monomial(beta);
    solution += "·cos_ " + b + " + " + Constant(2) + e1 + "·&sen_ " + b;
  }
  return {equation, solution};
}

void ConstantCoefficientEquations() {
  const std::string heading = ListHeading("ResolverEEDD");
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    double r1 = 0, r2 = 0, beta = 0;
    switch (ConstantCoefficientPatternFor(variant, i)) {
      case 0:  // two distinct non-zero roots in -7..7
        for (int tries = 0; tries < kItemDrawBound && (r1 == 0 || r2 == 0 || r1 == r2); ++tries) {
          r1 = 8 - WholeInRange(1, 15);
          r2 = 8 - WholeInRange(1, 15);
        }
        if (r1 == 0 || r2 == 0 || r1 == r2) return std::nullopt;
        break;
      case 1:  // a double root
        r1 = r2 = Signed();
        break;
      case 2:  // r1 ± βi
        beta = WholeInRange(1, 9);
        r1 = r2 = Signed();
        break;
      case 3:  // 0 and r2
        r2 = Signed();
        break;
      default:  // ±βi
        beta = WholeInRange(1, 9);
        break;
    }
    return AsListItem(ConstantCoefficientItem(r1, r2, beta));
  });
  WriteList(heading, items, Columns({5, 35, 65}), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
