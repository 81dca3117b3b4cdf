// Lists of rational integrals (a x + b)/(p² x² + q²), answered by a logarithm,
// an arctangent or both:
// ∫(a x + b)/(p² x² + q²) dx = a/(2p²) ln|p² x² + q²| + b/(p q) arctan(p x/q) + C.
#include <cmath>
#include <optional>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/calculus_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;
using namespace kit::markup;

namespace {

// True when m divides each of a, b, p and q with no remainder. A zero counts as a multiple, so for
// m = 2 the numbers a = 0, b = 4, p = 2, q = 6 give true.
bool AllMultiplesOf(double m, double a, double b, double p, double q) {
  for (double v : {a, b, p, q})
    if (std::fmod(v, m) != 0) return false;
  return true;
}

}  // namespace

// Rejects four numbers that share a factor 2, 3, 5 or 7. Because zero divides evenly, a dropped
// term (a = 0 or b = 0) does not prevent such a rejection.
bool LnArctanNumbersAllowed(double a, double b, double p, double q) {
  if (std::fabs(a) == 2 * p * p) return false;         // the logarithm's coefficient would be ±1
  if (std::fabs(b) == std::fabs(p * q)) return false;  // so would the arctangent's
  for (double m : {2, 3, 5, 7})
    if (AllMultiplesOf(m, a, b, p, q)) return false;
  return true;
}

// Cycles through 1, 2 and 3 along the items; for example, variant 4 and item 0 give 4 % 3 + 1 = 2.
// Sub-kind 2 later forces b = 0 (logarithm only), 3 forces a = 0 (arctangent only) and 1 keeps
// both.
int LnArctanSubKindFor(int variant, int item) { return (item + variant) % 3 + 1; }

IntegralItem LnArctanItem(double a, double b, double p, double q) {
  const std::string x = X();
  const std::string numerator = PolynomialMarkup(0, 0, 0, a, b, x);
  const std::string denominator = PolynomialMarkup(0, 0, p * p, 0, q * q, x);
  std::string answer;
  if (a != 0) answer = FractionMarkup(a, 2 * p * p, false) + "_ ln|" + denominator + "|";
  if (b != 0) {
    // Only r's sign is used, to choose how the arctangent term joins the logarithm term or opens
    // the answer; the fraction itself is rebuilt from |b| and |p q|.
    const double r = b / (p * q);
    if (r > 0 && !answer.empty()) answer += " + ";
    if (r < 0) answer += answer.empty() ? "-_ " : " - ";
    // The arctangent's argument p x/q is shown reduced by gcd(p, q): p = 2 and q = 6 give x/3.
    const double g = Gcd(p, q);
    answer += FractionMarkup(std::fabs(b), std::fabs(p * q), false) + "_ arctan_ " +
              LinearBinomialMarkup(1, p / g, 0, q / g, x, -1, false);
  }
  return {Integral(Fraction(numerator, denominator) + " " + Italic("dx")), PlusConstant(answer)};
}

void LnArctanIntegrals() {
  const std::string heading = ListHeading(kSolveHeading);
  const int variant = Ctx().ProbVariant;
  int subKind = 1;
  // subKind lives outside the lambda, so the value set on attempt 0 of item i is still in force
  // when that item is redrawn.
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {  // one sub-kind per item, kept through its redraws
      subKind = LnArctanSubKindFor(variant, i);
      if (DrawAbove(0.9)) subKind = static_cast<int>(WholeInRange(1, 3));
    }
    double a = WholeInRange(1, 6);
    if (DrawAbove(0.7)) a = 1;
    if (subKind == 3) a = 0;
    double b = WholeInRange(-10, 10);
    if (DrawAbove(0.5)) b = std::fabs(b);
    if (subKind == 2) b = 0;
    double p = WholeInRange(1, 8);
    double q = WholeInRange(1, 9);
    if (DrawAbove(0.6)) p = 1;
    // With p = 1, q starts at 2, so the denominator x² + 1 is never produced.
    if (p == 1) q = WholeInRange(2, 9);
    // Returning nullopt makes the item be drawn again with a later attempt number, so its sub-kind
    // is kept.
    if (!LnArctanNumbersAllowed(a, b, p, q)) return std::nullopt;
    ListItem item = AsListItem(LnArctanItem(a, b, p, q));
    item.Key = ItemKey({a, b, p, q});
    return item;
  });
  WriteList(heading, items, Columns({5, 28, 51, 74}).Separator(" "), Columns({10, 55}));
}

}  // namespace intg
