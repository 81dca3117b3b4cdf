// Whole numbers: products with a factor missing, square roots worked out
// mentally or with a remainder, divisors, and prime factorisations.
#include "generators/roviv/nrp/whole_numbers.h"

#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// Draws a whole number from minimum to maximum and narrows it to int; every factor, root and
// divisor candidate in this file comes through it.
int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

// The primes that FactorisationItem reads: e[j] is the exponent of kPrimes[j], so both arrays hold
// seven entries.
constexpr std::array<int, 7> kPrimes = {2, 3, 5, 7, 11, 13, 17};

}  // namespace

ListItem MissingFactorItem(int form, int F1, int F2) {
  // The empty box is four spaces wide; boxed pads a shown number with one space on each side.
  const std::string a = Number(F1), b = Number(F2), p = Number(F1 * F2), box = markup::Boxed("    ");
  const auto boxed = [](const std::string& t) { return markup::Boxed(" " + t + " "); };
  ListItem item;
  // Form 1 hides F2, the factor written first, and form 2 hides F1; any other form hides the
  // product. The answer repeats the line with the hidden number boxed.
  switch (form) {
    case 1:
      item.Given = " " + box + " &· " + a + " = " + p;
      item.Answer = " " + boxed(b) + " &· " + a + " = " + p;
      break;
    case 2:
      item.Given = " " + b + " &· " + box + " = " + p;
      item.Answer = " " + b + " &· " + boxed(a) + " = " + p;
      break;
    default:
      // The box as wide as the product it waits for.
      item.Given = " " + b + " &· " + a + " = " + boxed(std::string(2 * p.size(), ' '));
      item.Answer = " " + b + " &· " + a + " = " + boxed(p);
      break;
  }
  return item;
}

ListItem SquareRootRemainderItem(long long number) {
  const long long q = IntegerSqrt(number), r = number - q * q;
  ListItem item;
  item.Given = markup::SquareRoot(Number(static_cast<double>(number)));
  item.Answer = markup::Italic(ModuleText("Raiz_entera") + " = " + Number(static_cast<double>(q)) + ".  " +
                               ModuleText("Resto") + " = " + Number(static_cast<double>(r)));
  return item;
}

ListItem DivisorsItem(int number) {
  std::string list;
  int count = 0;
  // Trial division by every d from 1 to number lists the divisors in increasing order; count ends
  // at 2 exactly when only 1 and number divide it, e.g. 13 gives {1, 13}.
  for (int d = 1; d <= number; ++d) {
    if (number % d != 0) continue;
    // The separator goes before every divisor but the first.
    list += (count++ == 0 ? "" : "_ , ") + std::to_string(d);
  }
  ListItem item;
  item.Given = Number(number);
  item.Answer = "{_ " + list + "_ }.  " + Number(number) + " " + ModuleText(count == 2 ? "Primo" : "Compuesto") + ".";
  return item;
}

ListItem FactorisationItem(const std::array<int, 7>& e) {
  double number = 1;
  std::string text;
  // Zero exponents are skipped and an exponent of 1 is written without a power, so e = {2, 1, 0,
  // ...} gives 12 = 2^2 · 3.
  for (size_t j = 0; j < kPrimes.size(); ++j) {
    if (e[j] == 0) continue;
    number *= std::pow(kPrimes[j], e[j]);
    text += (text.empty() ? "" : markup::Bold(" &· ")) + std::to_string(kPrimes[j]) + (e[j] > 1 ? "^" + Number(e[j]) : "");
  }
  ListItem item;
  item.Given = Number(number);
  item.Answer = Number(number) + " = " + text;
  return item;
}

void MissingFactor() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) -> std::optional<ListItem> {
    // The form cycles 1, 2, 3 through the list, offset by the variant, and both factors run from 2
    // to 9.
    return MissingFactorItem((i + variant) % 3 + 1, Draw(2, 9), Draw(2, 9));
  });
  WriteList(ListHeading("CompletarNumeros"), items, ItalicColumns({5, 40, 75}).Closing("&LF"),
            PlainColumns({10, 40, 70}));
}

void MentalSquareRoots() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const int s = Draw(2, 12);
    ListItem item;
    item.Given = markup::SquareRoot(std::to_string(s * s));
    item.Answer = Number(s);
    return item;
  });
  WriteList(ListHeading("MentalmenteRaicesCuad"), items, PlainColumns({10, 35, 60}).Closing("&LF"),
            PlainColumns({10, 28, 46, 64, 82}));
}

void SquareRootWithRemainder() {
  const int variant = Ctx().ProbVariant;
  // A perfect square now and then, never two running: the remainder of the item before.
  long long previousRemainder = 0;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    // k cycles 2, 3, 4 with the variant unless a fresh draw replaces it. Ten to the k times m,
    // with m from 1.1 to 9.9, floors to a number of k + 1 digits, e.g. k = 2 gives 110 to 990.
    int k = (variant + i) % 3 + 2;
    if (DrawAbove(0.7)) k = Draw(2, 4);
    const double m = RandomInRange(1.1, 9.9, 0, true);
    long long number = static_cast<long long>(std::floor(std::pow(10.0, k) * m));
    // Replacing the number with the square of its integer root makes a perfect square, but only
    // when the previous accepted item left a remainder.
    if (DrawAbove(0.8) && previousRemainder != 0) {
      const long long root = IntegerSqrt(number);
      number = root * root;
    }
    ListItem item = SquareRootRemainderItem(number);
    const long long remainder = number - IntegerSqrt(number) * IntegerSqrt(number);
    // previousRemainder changes only when the list accepts the item, so a dropped draw does not
    // count as the item before. The lambda holds it by reference, so it must run before
    // SquareRootWithRemainder returns.
    item.OnAccept = [&previousRemainder, remainder](ListItem&) { previousRemainder = remainder; };
    return item;
  });
  WriteList(ListHeading("AlgoritmoRaizEntera_resto"), items, PlainColumns({10, 35, 60}).Closing("&LF"),
            PlainColumns({10, 55}));
}

void DivisorsPrimeComposite() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const int number = Draw(10, 100);
    // Primes above 50 are asked less often.
    if (number > 50 && IsPrime(number) && DrawAbove(0.3)) return std::nullopt;
    return DivisorsItem(number);
  });
  WriteList(ListHeading("HallarDivisoresPrimoComp"), items,
            PlainColumns({10, 20, 30, 40, 50, 60, 70, 80}).Closing("&LF"), PlainColumns({10}));
}

void PrimeFactorisation() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    std::array<int, 7> e{};
    const struct {
      int low, high, wideLow, wideHigh;
    } ranges[3] = {{1, 3, 3, 7}, {1, 2, 3, 4}, {1, 3, 3, 4}};
    for (size_t j = 0; j < 3; ++j) {
      // The exponents of 2, 3 and 5 come from a narrow range, sometimes from a wider one, and
      // sometimes drop to 0.
      e[j] = Draw(ranges[j].low, ranges[j].high);
      if (DrawAbove(0.6)) e[j] = Draw(ranges[j].wideLow, ranges[j].wideHigh);
      if (DrawAbove(0.7)) e[j] = 0;
    }
    e[3] = Draw(1, 2);
    if (DrawAbove(0.6)) e[3] = 0;
    // With no 7, one of 11, 13 or 17 may enter with exponent 1: (Draw(1, 6) - 1) % 3 picks index
    // 4, 5 or 6.
    if (e[3] == 0 && DrawAbove(0.5)) e[4 + (Draw(1, 6) - 1) % 3] = 1;
    ListItem item = FactorisationItem(e);
    // The number is rebuilt here because FactorisationItem returns only the texts; zero exponents
    // multiply by 1.
    double number = 1;
    for (size_t j = 0; j < kPrimes.size(); ++j) number *= std::pow(kPrimes[j], e[j]);
    // Now and then a prime from 31 to 97.
    if (DrawAbove(0.95)) {
      // Twenty draws from 30 to 100 look for a prime; if none is found, the factorised item
      // stands.
      for (int tries = 0; tries < 20; ++tries) {
        const int x = Draw(30, 100);
        if (IsPrime(x)) {
          number = x;
          item.Given = Number(x);
          item.Answer = Number(x) + " = " + Number(x);
          break;
        }
      }
    }
    // Numbers outside 18 to 2000 are dropped, which includes 1 from an all-zero e. Numbers below
    // 180 or above 700 are dropped part of the time, which thins both ends of the range.
    if (number < 18 || number > 2000) return std::nullopt;
    if (number < 180 && DrawAbove(0.4)) return std::nullopt;
    if (number > 700 && DrawAbove(0.4)) return std::nullopt;
    return item;
  });
  WriteList(ListHeading("HallarFactoresPrimos"), items, PlainColumns({10, 24, 38, 52, 66, 80}).Closing("&LF"),
            PlainColumns({10, 38, 66}));
}

}  // namespace nrp
