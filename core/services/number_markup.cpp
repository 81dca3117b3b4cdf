/*
 * Turns doubles into markup numbers: the standard text gets a leading zero, an "&E" exponent code
 * and "&." for its point. Significant-figure output rounds first through SignificantValue, then
 * picks fixed or scientific form. Grouped output splits the number into integer, fraction and
 * exponent parts, and groups the digit parts by three.
 */
#include "core/services/number_markup.h"

#include <cmath>

#include "core/generation/generator_failure.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/number_text.h"
#include "core/services/random_values.h"
#include "core/services/real_fractions.h"
#include "core/text/text_util.h"

namespace {

// Inserts a blank after every third character, counted from the right end
// (fromRight) or from the left end; none at the far end. Texts of up to four
// characters stay as they are.
std::string GroupDigits(const std::string& digits, bool fromRight) {
  const std::u32string s = txt::ToU32(digits);
  if (s.size() <= 4) return digits;
  std::u32string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A blank goes where the count of characters left (fromRight) or passed is a multiple of 3:
    // "1234567" gives "1 234 567", and "89123" from the left gives "891 23".
    const size_t counted = fromRight ? s.size() - i : i;
    if (i > 0 && counted % 3 == 0) out.push_back(U' ');
    out.push_back(s[i]);
  }
  return txt::FromU32(out);
}

// The decimal exponent of a > 0: the g with 10^g <= a < 10^(g+1), exact also
// where the logarithm comes out a hair below a power of ten.
int DecimalExponent(double a) { return ToDecimalDigits(a).exponent; }

}  // namespace

std::string NumberMarkup(double x) {
  std::string t = StandardNumberText(std::fabs(x));
  if (t[0] == '.') t.insert(0, "0");
  const size_t e = t.find('E');
  if (e != std::string::npos) {
    std::string exponent = t.substr(e + 1);
    t = t.substr(0, e) + "&E";
    // Only a "-" is split off, so a leading zero is dropped after a minus or when there is no
    // sign, while a "+" stays in front and keeps its digits.
    if (exponent[0] == '-') {
      t += "-";
      exponent.erase(0, 1);
    }
    if (exponent[0] == '0') exponent.erase(0, 1);
    t += exponent;
  }
  if (x < 0) t.insert(0, "-");
  return txt::ReplaceAll(t, ".", "&.");
}

double SignificantValue(double x, double n) {
  if (!std::isfinite(x))
    throw GeneratorFailure(failure::kNotFinite, "Overflow: a number that is not finite cannot be written");
  // The test is negated so that a NaN count is rejected too.
  if (!(n >= 1 && n <= 15) || n != Int(n))
    throw GeneratorFailure(failure::kInvalidArgument, "Invalid number of significant figures");
  const double a = std::fabs(x);
  if (a == 0) return 0;
  // Rounding works on the magnitude, and the sign is put back afterwards.
  const double s = (x > 0) - (x < 0);
  return s * RoundAtExponent(a, DecimalExponent(a) - n);
}

std::string SignificantMarkup(double x, double n) {
  const double value = SignificantValue(x, n);
  const double a = std::fabs(x);
  if (a == 0) return "0";
  int g = DecimalExponent(a);
  if (a >= 0.01 && a < 100000) return NumberMarkup(value);

  const double rounded = std::fabs(value);
  // g comes from the unrounded value, so rounding up can give the mantissa "10": 999999 with n = 2
  // rounds to 1000000 with g = 5, and "10" becomes "1" with g = 6.
  std::string t = NumberMarkup(CheckedDiv(rounded, std::pow(10.0, g)));
  if (t == "10") {
    t = "1";
    ++g;
  }
  if (n >= 2 && !txt::Contains(t, "&.")) t += "&.";
  // "&." counts as two characters, so n digits need length n + 2: for n = 2, "1&." pads to "1&.0".
  const size_t wanted = static_cast<size_t>(n) + (txt::Contains(t, "&.") ? 2 : 0);
  while (txt::Len(t) < wanted) t += "0";
  t += "&E" + NumberMarkup(g);
  if (x < 0) t.insert(0, "-");
  return t;
}

std::string GroupedNumberMarkup(double x, const std::string& text) {
  std::string t, sign;
  if (!text.empty()) {
    // Given text is brought to one form: trimmed, "&." and "," read as ".", blanks dropped and the
    // sign set apart.
    t = txt::ReplaceAll(txt::ReplaceAll(txt::Trim(text), "&.", "."), ",", ".");
    t = txt::ReplaceAll(t, " ", "");
    if (txt::StartsWith(t, "-")) {
      sign = "-";
      t.erase(0, 1);
    }
  } else {
    t = StandardNumberText(std::fabs(x));
    sign = x < 0 ? "-" : "";
  }
  if (txt::StartsWith(t, ".")) t.insert(0, "0");
  std::string exponent;
  if (const size_t e = t.find('E'); e != std::string::npos) {
    exponent = "&" + t.substr(e);
    t.erase(e);
  }
  std::string fraction;
  bool hasFraction = false;
  if (const size_t p = t.find('.'); p != std::string::npos) {
    fraction = t.substr(p + 1);
    t.erase(p);
    hasFraction = true;
  }
  std::string out = sign + GroupDigits(t, true);
  if (hasFraction) out += "&." + GroupDigits(fraction, false);
  out += exponent;
  return txt::ReplaceAll(out, " ", "_ ");
}

std::string SquareRootMarkup(double x) {
  const bool exact = IsWhole(x) ? IsPerfectSquare(x) : FractionalPart(std::sqrt(x)) == 0;
  return exact ? NumberMarkup(std::sqrt(x)) : "#SQR(" + NumberMarkup(x) + "#SQR)";
}
