// Expressions of three or four fractions joined by the four operations, with
// and without brackets, to work out and simplify.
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

// n carries the sign; d comes from a draw that starts at 1.
struct Fraction {
  std::int64_t n;
  std::int64_t d;
  Rational Value() const { return Rational(n, d); }
};

// Numerator and denominator are divided by their gcd, e.g. 6 and 9 give 2/3.
Fraction DrawFraction(double numMin, double numMax, double denMax) {
  const auto n = static_cast<std::int64_t>(WholeInRange(numMin, numMax));
  const auto d = static_cast<std::int64_t>(WholeInRange(1, denMax));
  const std::int64_t g = IntegerGcd(n, d);
  return {n / g, d / g};
}

// The magnitude only; SignOf, Signed and LeadingMinus print the sign, so a negative term reads " -
// 2/3" rather than " + -2/3".
std::string Shown(const Fraction& f) {
  return FractionMarkup(static_cast<double>(std::llabs(f.n)), static_cast<double>(f.d), false);
}
std::string SignOf(const Fraction& f) { return f.n < 0 ? " - " : " + "; }
std::string Signed(const Fraction& f) { return SignOf(f) + Shown(f); }
std::string LeadingMinus(const Fraction& f) { return f.n < 0 ? "- " : ""; }

const std::string kTimes = " &· ";
const std::string kDivided = markup::Bold(" &: ");

std::optional<ListItem> DrawItem(int form) {
  const Fraction a = DrawFraction(-12, 25, 12), c = DrawFraction(-12, 25, 10), e = DrawFraction(-12, 25, 12),
                 g = DrawFraction(-12, 25, 12);
  // After reduction |n| == d only when d is 1 and n is ±1; such unit terms are redrawn at a in
  // form 4, at c except in forms 3 and 7, and at e in forms 2 and 3.
  if (form == 4 && std::llabs(a.n) == a.d) return std::nullopt;
  if (std::llabs(c.n) == c.d && form != 3 && form != 7) return std::nullopt;
  if (std::llabs(e.n) == e.d && (form == 2 || form == 3)) return std::nullopt;
  // Two neighbouring whole numbers, or two neighbouring equal denominators, are redrawn.
  if ((a.d == 1 && c.d == 1) || (c.d == 1 && e.d == 1) || (e.d == 1 && g.d == 1)) return std::nullopt;
  if (a.d == c.d || c.d == e.d || e.d == g.d) return std::nullopt;

  const Rational A = a.Value(), C = c.Value(), E = e.Value(), G = g.Value();
  Rational value;
  switch (form) {
    case 1: value = A + C + E; break;
    case 2: value = A + C * E; break;
    case 3: value = A + C / E; break;
    case 4: value = A * (C + E); break;
    case 5:
      // A zero bracket is redrawn before it becomes a divisor.
      if (C + E == Rational(0)) return std::nullopt;
      value = A / (C + E);
      break;
    case 6: value = A + C * (E + G); break;
    default:
      if (E + G == Rational(0)) return std::nullopt;
      value = A + C / (E + G);
      break;
  }
  // Results of 100 or more in numerator size, or with a denominator of 80 or more, are redrawn.
  if (std::llabs(value.Num()) >= 100 || value.Den() >= 80) return std::nullopt;

  std::string text = LeadingMinus(a) + Shown(a);
  switch (form) {
    case 1: text += Signed(c) + Signed(e); break;
    case 2:
    case 3:
      text += Signed(c) + (form == 2 ? kTimes : kDivided);
      // e follows the operator directly, so a negative e is wrapped in brackets after a minus
      // sign.
      text += e.n < 0 ? markup::Brackets(" - " + Shown(e)) : Shown(e);
      break;
    case 4:
    case 5:
      text += (form == 4 ? kTimes : kDivided) + markup::Brackets(" " + LeadingMinus(c) + Shown(c) + Signed(e) + " ");
      break;
    default:
      text += Signed(c) + (form == 6 ? kTimes : kDivided) +
              markup::Brackets(" " + LeadingMinus(e) + Shown(e) + Signed(g) + " ");
      break;
  }
  const auto d = [](std::int64_t v) { return static_cast<double>(v); };
  ListItem item;
  item.Given = text;
  item.Answer = FractionMarkup(d(value.Num()), d(value.Den()), false);
  return item;
}

}  // namespace

void FractionCombinedOperations() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) {
    // Forms run through 1 to 7 in turn from an offset set by the variant: variant 3 starts item 0
    // at form 4.
    return DrawItem((i + variant) % 7 + 1);
  });
  WriteList(ListHeading("OperarSimplificar"), items, Columns({5, 35, 65}).Tall(), Columns({10, 27, 44, 61, 78}));
}

}  // namespace nrp
