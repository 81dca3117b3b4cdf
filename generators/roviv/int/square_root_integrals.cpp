// Lists of integrals holding √(k² − x²), √(x² + k²) or √(x² − k²), answered
// with arcsines, arccosines, logarithms and roots.
#include <optional>

#include "core/generation/problem_context.h"
#include "core/services/polynomial_markup.h"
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

// Returns the integral and its primitive without the constant; SquareRootItem appends it. The
// family is 1 to 9, and anything outside 1 to 8 takes the default case.
IntegralItem Antiderivative(int family, double k) {
  const std::string x = X(), dx = DX();
  const std::string r1 = SquareRoot(Number(k * k) + " - " + x + "^2");  // √(k² − x²)
  const std::string r2 = SquareRoot(x + "^2 + " + Number(k * k));       // √(x² + k²)
  const std::string r3 = SquareRoot(x + "^2 - " + Number(k * k));       // √(x² − k²)
  // When k is 1, x/k is written as x, and the coefficient k is written as nothing.
  const std::string z = k == 1 ? x : Fraction(x, Number(k));            // x/k
  const std::string factor = k == 1 ? "" : Number(k) + "_ ";
  switch (family) {
    case 1:
      // ∫x³/√(k² − x²) dx = −√(k² − x²)(x² + 2k²)/3.
      return {Integral(Fraction(x + "^3", r1) + dx), Fraction("-" + r1, "3") + "(" + x + "^2 + " + Number(2 * k * k) + ")"};
    case 2:
      return {Integral(Fraction(r2, x + "^2") + dx), "ln_ " + AbsoluteValue(x + " + " + r2) + " - " + Fraction(r2, x)};
    case 3:
      // For k = 3 the arcsine's coefficient is Fr(9, 2), that is, 9/2.
      return {Integral(Fraction(x + "^2", r1) + dx),
              Fr(k * k, 2) + "_ arc&sen_ " + z + " - " + Fraction(x, "2") + "_ " + r1};
    case 4:
      // The arccosine of k/|x|, so that the answer holds for x ≤ −k as well as for x ≥ k.
      return {Integral(Fraction(r3, x) + dx), r3 + " - " + factor + "arccos_ " + Fraction(Number(k), "|" + x + "|")};
    case 5:
      // k ln|(√(x² + k²) − k)/x| equals −k ln|(k + √(x² + k²))/x|, because the two numerators
      // multiply to x².
      return {Integral(Fraction(r2, x) + dx),
              r2 + " + " + factor + "ln_ " + AbsoluteValue(Fraction(r2 + " - " + Number(k), x))};
    case 6: return {Integral(r1 + dx), Fr(k * k, 2) + "_ arc&sen_ " + z + " + " + Fraction(x, "2") + "_ " + r1};
    case 7:
      // ∫dx/(x²√(x² + k²)) = −√(x² + k²)/(k² x).
      return {Integral(Fraction(dx, x + "^2_ " + r2)), Fraction("-" + r2, PolynomialMarkup(0, 0, 0, k * k, 0, ""))};
    case 8:
      return {Integral(Fraction(dx, x + "_ " + r1)),
              (k == 1 ? "" : Fr(1, k) + "_ ") + "ln_ " + AbsoluteValue(Fraction(Number(k) + " - " + r1, x))};
    default: {
      // Dividing x + √(x² − k²) by k changes the logarithm only by a constant.
      const std::string w = k == 1 ? x + " + " + r3 : Fraction(x + " + " + r3, Number(k));
      return {Integral(Fraction(r3, x + "^2") + dx), "ln_ " + AbsoluteValue(w) + " - " + Fraction(r3, x)};
    }
  }
}

}  // namespace

IntegralItem SquareRootItem(int family, double k) {
  IntegralItem item = Antiderivative(family, k);
  item.Answer = PlusConstant(item.Answer);
  return item;
}

// Cycles the families 1 to 9 along the items; variant 3 and item 6 give 9 % 9 + 1 = 1.
int SquareRootFamilyFor(int variant, int item) { return (variant + item) % 9 + 1; }

void SquareRootIntegrals() {
  const std::string heading = ListHeading(kSolveHeading);
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) -> std::optional<ListItem> {
    int family = SquareRootFamilyFor(variant, i);
    if (DrawAbove(0.9)) family = static_cast<int>(WholeInRange(1, 9));
    double k = WholeInRange(1, 9);
    if (DrawAbove(0.25)) k = 1;
    return AsListItem(SquareRootItem(family, k));
  });
  WriteList(heading, items, Columns({5, 28, 51, 74}), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
