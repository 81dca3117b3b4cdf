// Products and quotients of two fractions to work out and simplify.
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

std::optional<ListItem> DrawItem(bool product) {
  // a runs from -12 to 18 and a draw above 0.1 drops its sign; c is 1 to 18 and b at least 2, so a
  // quotient never divides by zero.
  auto a = static_cast<std::int64_t>(WholeInRange(-12, 18));
  const auto b = static_cast<std::int64_t>(WholeInRange(2, 20));
  if (DrawAbove(0.1)) a = std::llabs(a);
  const auto c = static_cast<std::int64_t>(WholeInRange(1, 18));
  const auto d = static_cast<std::int64_t>(WholeInRange(2, 20));
  // Whole-number fractions are redrawn, a = 0 among them since 0 % b is 0.
  if (a % b == 0 || c % d == 0) return std::nullopt;
  // Dividing flips c/d: 3/4 : 5/6 gives 18/20, which Rational holds as 9/10.
  const Rational result = product ? Rational(a * c, b * d) : Rational(a * d, b * c);
  // Results of 200 or more in numerator size, or with a denominator of 100 or more, are redrawn.
  if (std::llabs(result.Num()) >= 200 || result.Den() >= 100) return std::nullopt;

  const auto x = [](std::int64_t v) { return static_cast<double>(v); };
  ListItem item;
  item.Given = FractionMarkup(x(a), x(b), false) + markup::Bold(product ? " &· " : " &: ") +
               FractionMarkup(x(c), x(d), false);
  item.Answer = FractionMarkup(x(result.Num()), x(result.Den()), false);
  return item;
}

}  // namespace

void FractionProductsQuotients() {
  const std::string heading = ListHeading("OperarSimplificar");
  const int variant = Ctx().ProbVariant;
  const auto items =
      DrawDistinctItems(ListItemCount(), [variant](int i, int) { return DrawItem((i + variant) % 2 == 0); });
  WriteList(heading, items, Columns({2, 18, 34, 50, 66, 82}), Columns({10, 21, 32, 43, 54, 65, 76, 87}));
}

}  // namespace nrp
