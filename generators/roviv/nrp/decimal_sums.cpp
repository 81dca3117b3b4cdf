// Sums and differences of two decimals, and of two or three repeating
// decimals answered as a fraction.
#include "generators/roviv/nrp/decimal_sums.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <set>

#include "core/generation/generator_failure.h"
#include "core/services/checked_math.h"
#include "core/services/fraction_markup.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// Number of draws DrawTerm makes before it throws.
constexpr int kTermDrawBound = 10000;

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

// Three times, each time on a draw above 0.6 (and while above `floor`), v is divided by 10.
void ShiftThrice(double& v, bool wholeDigits, double floor = 0) {
  // With wholeDigits the quotient goes through Int; the floor check stops any division once v is
  // at or below floor.
  for (int k = 0; k < 3; ++k)
    if (DrawAbove(0.6) && v > floor) v = wholeDigits ? Int(v / 10) : v / 10;
}

// Whole is a digit 1 to 9; Before is empty, one digit or two, since the second draw replaces the
// first; Period is one digit or two, and its last digit is always 1 to 8.
RepeatingDecimal DrawTerm() {
  for (int tries = 0; tries < kTermDrawBound; ++tries) {
    RepeatingDecimal r;
    r.Whole = std::to_string(Draw(1, 9));
    if (DrawAbove(0.6)) r.Before = std::to_string(Draw(1, 9));
    if (DrawAbove(0.6)) r.Before = std::to_string(Draw(10, 99));
    r.Period = std::to_string(Draw(1, 8));
    if (DrawAbove(0.7)) r.Period = std::to_string(Draw(1, 9)) + std::to_string(Draw(1, 8));
    // The digits after the point all different.
    const std::string digits = r.Before + r.Period;
    // The set shrinks when a digit repeats, so Before "12" with Period "2" is redrawn.
    if (std::set<char>(digits.begin(), digits.end()).size() == digits.size()) return r;
  }
  throw GeneratorFailure(failure::kInternal, "no repeating decimal drawn");
}

}  // namespace

std::string RepeatingDecimalMarkup(const RepeatingDecimal& r) {
  return r.Whole + "&." + r.Before + markup::Arc(r.Period);
}

Rational RepeatingDecimalValue(const RepeatingDecimal& r) {
  // All digits minus those before the period, over 9 or 99 times 10 per Before digit: 3.1 with
  // period 45 gives (3145 - 31) / 990.
  const std::int64_t all = std::stoll(r.Whole + r.Before + r.Period), head = std::stoll(r.Whole + r.Before);
  std::int64_t den = r.Period.size() == 1 ? 9 : 99;
  for (size_t k = 0; k < r.Before.size(); ++k) den *= 10;
  return Rational(all - head, den);
}

ListItem DecimalSumItem(bool difference, double X, double Y) {
  ListItem item;
  if (difference) {
    // The difference is shown as (X + Y) - X, so its answer is the drawn Y; rounding at the sixth
    // decimal keeps the floating-point error of the sum out of the shown number. E.g. X = 12.5, Y
    // = 3.25 gives 15.75 - 12.5.
    Y = RoundAtExponent(X + Y, -6);
    item.Given = Number(Y) + " - " + Number(X);
    item.Answer = txt::Trim(Decimals(Y - X, 5));
  } else {
    item.Given = Number(Y) + " + " + Number(X);
    item.Answer = txt::Trim(Decimals(X + Y, 5));
  }
  return item;
}

void DecimalAddSubtract() {
  const auto items = DrawItemsOfForms(ListItemCount(), TwoFormsInTurn(0.1), [](int form) -> std::optional<ListItem> {
    // Six-digit wholes, each cut up to three times, then given a nonzero last digit and divided by
    // 10: 345670 becomes 345673, then 34567.3.
    double X = WholeInRange(100000, 999999), Y = WholeInRange(100000, 999999);
    ShiftThrice(Y, true);
    ShiftThrice(X, true);
    // One decimal digit, never a trailing zero; then up to three more places.
    if (std::fmod(Y, 10) == 0) Y += WholeInRange(1, 9);
    if (std::fmod(X, 10) == 0) X += WholeInRange(1, 9);
    Y /= 10;
    X /= 10;
    ShiftThrice(Y, false, 1);
    ShiftThrice(X, false, 1);
    return DecimalSumItem(form == 2, X, Y);
  });
  WriteList(ListHeading("HallarSiguienteOperaciones"), items, ItalicColumns({5, 37, 68}).Closing("&LF"),
            PlainColumns({10, 27, 44, 61, 78}));
}

void RepeatingDecimalSums() {
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    std::array<RepeatingDecimal, 3> terms;
    std::array<int, 3> sign = {1, 1, 1};
    for (size_t t = 0; t < 3; ++t) {
      // The first term is always added; the second and third are subtracted on a draw above 0.7.
      if (t > 0 && DrawAbove(0.7)) sign[t] = -1;
      terms[t] = DrawTerm();
    }
    // All three terms are drawn, but the third joins the expression only when this draw is not
    // above 0.6.
    const bool third = !DrawAbove(0.6);
    Rational total;
    ListItem item;
    for (size_t t = 0; t < (third ? 3u : 2u); ++t) {
      total += RepeatingDecimalValue(terms[t]) * Rational(sign[t]);
      item.Given += (t == 0 ? "" : sign[t] > 0 ? " + " : " - ") + RepeatingDecimalMarkup(terms[t]);
    }
    // Totals of zero, or with a numerator of 50000 or more in size, are redrawn.
    if (total.Num() == 0 || std::llabs(total.Num()) >= 50000) return std::nullopt;
    item.Answer = FractionMarkup(static_cast<double>(total.Num()), static_cast<double>(total.Den()), false);
    item.Key = item.Answer;
    return item;
  });
  WriteList(ListHeading("HallarSiguienteOperaciones"), items, Columns({5, 37, 69}).Separator(" "),
            PlainColumns({10, 25, 40, 55, 70, 85}));
}

}  // namespace nrp
