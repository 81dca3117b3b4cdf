/*
 * Turns doubles into decimal text that does not depend on the locale, and decimal digits back into
 * doubles, all through std::to_chars and std::from_chars. ToDecimalDigits turns a
 * 15-significant-digit scientific rendering into one whole mantissa and an exponent.
 * StandardNumberText drops that mantissa's trailing zeros and places the point by the exponent.
 * FromDecimal rebuilds a double from a mantissa and exponent pair.
 */
#include "core/services/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/generation/generator_failure.h"

DecimalDigits ToDecimalDigits(double x) {
  char buf[40];
  // Scientific form with 14 digits after the point: d.dddddddddddddde+XX,
  // correctly rounded to 15 significant digits.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  const std::string_view s(buf, res.ptr - buf);
  const size_t e = s.find('e');
  std::int64_t mantissa = 0;
  // The digits up to 'e' minus the point make one 15-digit number: "1.23450000000000e+02" gives
  // 123450000000000.
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') mantissa = mantissa * 10 + (s[i] - '0');
  int exponent = 0;
  const char* from = s.data() + e + 1;
  // std::from_chars does not accept a leading '+', so it is skipped here, while a '-' is read as
  // part of the exponent.
  if (*from == '+') ++from;
  std::from_chars(from, s.data() + s.size(), exponent);
  return {mantissa, exponent};
}

std::string WholeNumberText(std::int64_t n) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, n);
  return std::string(buf, res.ptr);
}

double FromDecimal(std::int64_t mantissa, int exponent) {
  char buf[48];
  // Only the first 30 bytes go to the mantissa, which leaves room for 'e' and the exponent;
  // std::from_chars then reads text such as "123e-2" as the nearest double.
  auto res = std::to_chars(buf, buf + 30, mantissa);
  *res.ptr++ = 'e';
  res = std::to_chars(res.ptr, buf + sizeof buf, exponent);
  double v = 0;
  std::from_chars(buf, res.ptr, v);
  return v;
}

std::string StandardNumberText(double x) {
  if (!std::isfinite(x))
    throw GeneratorFailure(failure::kNotFinite, "Overflow: a number that is not finite cannot be written");
  if (x == 0) return "0";
  const DecimalDigits d = ToDecimalDigits(x);
  std::string digits = WholeNumberText(d.mantissa);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = x < 0 ? "-" : "";
  const int e = d.exponent;
  // 1.5e20 has e = 20 and becomes "1.5E+20"; 1e-5 has digits "1" and e = -5 and becomes "1E-05"
  // after the zero pad.
  if (e >= 15 || e < -4) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    const std::string exp = WholeNumberText(std::abs(e));
    out += e < 0 ? "E-" : "E+";
    if (exp.size() < 2) out += "0";
    out += exp;
  } else if (e >= 0) {
    // With e = 2, the digits "15" are padded to "150", and the digits "12345" split as "123.45".
    const size_t whole = static_cast<size_t>(e) + 1;
    if (digits.size() <= whole) out += digits + std::string(whole - digits.size(), '0');
    else out += digits.substr(0, whole) + "." + digits.substr(whole);
  } else {
    // 0.05 has e = -2 and digits "5", giving ".05" with one zero and no zero before the point.
    out += "." + std::string(static_cast<size_t>(-e - 1), '0') + digits;
  }
  return out;
}
