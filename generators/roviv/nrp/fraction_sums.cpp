// Sums and differences of fractions (unlike or like denominators) and of two
// mixed numbers, to work out and simplify.
#include <array>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

using Int64 = std::int64_t;

double D(Int64 v) { return static_cast<double>(v); }

std::string Fraction(Int64 n, Int64 d) { return FractionMarkup(D(n), D(d), false); }

// The whole part directly before the proper fraction.
std::string Mixed(Int64 n, Int64 d) { return Number(D(n / d)) + Fraction(n % d, d); }

std::optional<ListItem> DrawItem(int form, bool like, bool mixed) {
  std::array<Int64, 3> N{}, Dn{};
  for (int k = 0; k < 3; ++k) {
    N[k] = static_cast<Int64>(WholeInRange(-12, 28));
    Dn[k] = static_cast<Int64>(WholeInRange(1, 20));
  }
  // Like denominators copy the third draw into all three.
  if (like) Dn[0] = Dn[1] = Dn[2];
  if (mixed) {
    // Mixed items show only the first two fractions, each exceeding its denominator by 4 to 20;
    // the third, 1 over the sum of the drawn denominators, only has to pass the checks below.
    Dn[2] = Dn[0] + Dn[1];
    N[2] = 1;
    N[0] = Dn[0] + static_cast<Int64>(WholeInRange(4, 20));
    N[1] = Dn[1] + static_cast<Int64>(WholeInRange(4, 20));
  }
  for (int k = 0; k < 3; ++k) {
    const Int64 g = IntegerGcd(N[k], Dn[k]);
    N[k] /= g;
    Dn[k] /= g;
  }
  if (Dn[0] == 1 || Dn[1] == 1 || Dn[2] == 1) return std::nullopt;
  // Like items must keep one denominator after reduction; unlike items need three different ones,
  // even when form 2 shows only two.
  if (like ? !(Dn[0] == Dn[1] && Dn[1] == Dn[2]) : (Dn[0] == Dn[1] || Dn[1] == Dn[2] || Dn[0] == Dn[2]))
    return std::nullopt;

  Rational sum = Rational(N[0], Dn[0]) + Rational(N[1], Dn[1]);
  if (form == 1) sum += Rational(N[2], Dn[2]);
  // A like sum that reduces, or is negative, is redrawn, so its answer keeps the shared
  // denominator.
  if (like && (sum.Den() != Dn[0] || sum.Num() < 0)) return std::nullopt;
  if (std::llabs(sum.Num()) >= 200 || sum.Den() >= 100) return std::nullopt;

  ListItem item;
  if (form == 3) {
    item.Given = Mixed(N[0], Dn[0]) + " + " + Mixed(N[1], Dn[1]);
    item.Answer = Fraction(sum.Num(), sum.Den()) + " = " + Mixed(sum.Num(), sum.Den());
  } else {
    item.Given = (N[0] < 0 ? "- " : "") + Fraction(std::llabs(N[0]), Dn[0]);
    for (int k = 1; k < (form == 1 ? 3 : 2); ++k)
      item.Given += (N[k] < 0 ? " - " : " + ") + Fraction(std::llabs(N[k]), Dn[k]);
    item.Answer = Fraction(sum.Num(), sum.Den());
  }
  return item;
}

}  // namespace

void FractionSums(FractionDenominators denominators, FractionForm fractionForm) {
  const bool likeDenominators = denominators == FractionDenominators::Like;
  const bool mixedNumbers = fractionForm == FractionForm::MixedNumbers;
  const std::string heading = ListHeading("OperarSimplificar");
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [=](int i, int) {
    // Mixed numbers are always form 3; otherwise three terms (form 1) and two (form 2) alternate
    // from the variant's offset.
    const int form = mixedNumbers ? 3 : 1 + (i + variant) % 2;
    return DrawItem(form, likeDenominators, mixedNumbers);
  });
  WriteList(heading, items, Columns({5, 28, 51, 74}).Tall(), Columns({10, 32, 54, 76}));
}

}  // namespace nrp
