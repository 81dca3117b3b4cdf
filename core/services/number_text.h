// The standard number text: the one conversion of a double to decimal text
// that every number service builds on. It never depends on the C locale.
//
//   at most 15 significant digits, rounded; "." as the decimal point;
//   no trailing zeros after the point and no point for a whole number;
//   no "0" before the point of a number below 1 in size (0.5 is ".5");
//   a leading "-" for a negative number;
//   exponent form for magnitudes of 10^15 or more and below 10^-4:
//   "1.5E+20", "1E-05" (sign and at least two exponent digits).
#pragma once

#include <cstdint>
#include <string>

// A value that is not finite throws GeneratorFailure: "inf" or "nan" never
// reaches a page.
std::string StandardNumberText(double x);

// The 15 significant digits of a finite |x| > 0 after rounding, and the decimal
// exponent of the first one: |x| is about 0.d1d2...d15 * 10^(exponent + 1).
struct DecimalDigits {
  std::int64_t mantissa;  // the 15 digits as one whole number, 10^14 <= mantissa < 10^15
  int exponent;
};
DecimalDigits ToDecimalDigits(double x);

// Decimal digits of a whole number, with "-" when negative.
std::string WholeNumberText(std::int64_t n);

// The double nearest to mantissa * 10^exponent (correctly rounded).
double FromDecimal(std::int64_t mantissa, int exponent);
