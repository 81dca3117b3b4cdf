/*
 * Implements the shared helpers of the equations generators: whole-number draws on RandomInRange's
 * unit grid rounded to I64, text for numbers, fractions, braced systems and reduced surd roots, a
 * checked whole power, and a wrapper that demands a full item list. The functions keep no state of
 * their own. The checks made here report failure by throwing GeneratorFailure rather than
 * returning a flag.
 */
#include "generators/roviv/ecu/equation_helpers.h"

#include <cmath>

#include "core/generation/generator_failure.h"
#include "core/services/checked_math.h"
#include "core/services/fraction_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "platform/random.h"

namespace ecu {

using namespace kit;

// Step 1 puts the draw on whole numbers and the final true excludes zero; RoundToWhole turns the
// double into an I64.
I64 DrawWhole(I64 minimum, I64 maximum) { return RoundToWhole(RandomInRange(D(minimum), D(maximum), 1, true)); }

I64 DrawWholeOrZero(I64 minimum, I64 maximum) {
  return RoundToWhole(RandomInRange(D(minimum), D(maximum), 1, false));
}

std::string Whole(I64 v) { return Number(D(v)); }

std::string Stacked(I64 p, I64 q) { return FractionMarkup(D(p), D(q), false); }

// Multiplies e times starting from 1, so e = 0 gives 1 and PowerOf(3, 4) gives 81;
// __builtin_mul_overflow reports each product that would leave the I64 range.
I64 PowerOf(I64 b, I64 e) {
  if (e < 0) throw GeneratorFailure(failure::kInvalidArgument, "Negative exponent of a whole power");
  I64 r = 1;
  for (I64 k = 0; k < e; ++k)
    if (__builtin_mul_overflow(r, b, &r)) throw GeneratorFailure(failure::kOverflow, "Overflow in a whole power");
  return r;
}

std::string UnknownText(double above) {
  if (!DrawAbove(above)) return markup::Italic("x");
  static const std::string kLetters = "kmtyzuvwpqn";
  // Truncating Rnd()·10.999 keeps the index within the 11 letters for draws below 1.
  const auto k = static_cast<size_t>(platform::Rnd() * 10.999);
  return markup::Italic(kLetters.substr(k, 1));
}

std::string BracedSystem(const std::vector<std::string>& rows, const std::string& align,
                         const std::string& afterRow) {
  // Rows are numbered from 1 in the #RW markers, and each row's number appears in both its opening
  // and closing marker.
  std::string text = "#NES(X}#RWS(" + align;
  for (size_t r = 1; r <= rows.size(); ++r) {
    const std::string n = std::to_string(r);
    text += "#RW" + n + "(" + rows[r - 1] + afterRow + "#RW" + n + ")";
  }
  return text + "#RWS)#NES)";
}

std::vector<ListItem> DrawAllItems(int n, const std::function<std::optional<ListItem>(int, int)>& draw) {
  // Gives the draw twenty times the usual attempt bound, and a list that is still short is an
  // error rather than a shorter list.
  std::vector<ListItem> items = DrawDistinctItems(n, draw, 20 * kItemDrawBound);
  if (static_cast<int>(items.size()) < n)
    throw GeneratorFailure(failure::kInternal, "No item found within the draw bound");
  return items;
}

SurdRoots ReducedSurdRoots(I64 num, I64 den, I64 disc) {
  if (den == 0) throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  SurdRoots r;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Each p is tried once, from 7 down: num = 4, den = 6, disc = 20 is divided at p = 2 (4, 6 and
  // 20 divisible by 2, 2 and 4) into 2, 3, 5, that is (2 ± √5)/3.
  for (I64 p = 7; p >= 2; --p) {
    if (den % p == 0 && num % p == 0 && disc % (p * p) == 0) {
      num /= p;
      den /= p;
      disc /= p * p;
    }
  }
  r.Num = num;
  r.Den = den;
  r.Disc = disc;
  const std::string root = markup::SquareRoot(Whole(disc));
  if (num != 0) {
    r.LowerText = Whole(num) + " - " + root;
    r.UpperText = Whole(num) + " + " + root;
    if (den != 1) {
      r.LowerText = markup::Fraction(r.LowerText, Whole(den));
      r.UpperText = markup::Fraction(r.UpperText, Whole(den));
    }
  } else if (den != 1) {
    r.LowerText = markup::Fraction("-" + root, Whole(den));
    r.UpperText = markup::Fraction(root, Whole(den));
  } else {
    r.LowerText = "-" + root;
    r.UpperText = root;
  }
  // The values use the reduced num, den and disc, which give the same roots as the numbers passed
  // in.
  const double s = CheckedSqrt(D(disc));
  r.LowerValue = (D(num) - s) / D(den);
  r.UpperValue = (D(num) + s) / D(den);
  return r;
}

std::string Approximately(double value) { return " &aprox " + Figures(value, 8) + "..."; }

}  // namespace ecu
