// The number writers: a value as markup (the decimal point as the decimal-mark
// code "&.", an exponent as "&E"), each named for the rounding it does.
//
//   Number(2.5)           "2&.5"       the value as it stands (its 15 significant figures)
//   Figures(1234.5, 3)    "1230"       n significant figures, halves away from 0
//   Decimals(2.675, 2)    "2&.68"      n decimals of the decimal value, halves towards +infinity
//   BinaryDecimals(x, 2)  Int(x * 100 + 0.5) / 100: n decimals of the binary value
//
// A value that is not finite throws GeneratorFailure, as NumberMarkup does.
#pragma once

#include <concepts>
#include <string>

namespace kit {

// The value as it stands: up to 15 significant figures, scientific form past
// them ("1&.5&E+20", "1&E-5"). Whole numbers of any integer type go in as they are.
std::string Number(double x);
template <std::integral T>
std::string Number(T x) {
  return Number(static_cast<double>(x));
}

// n significant figures (1 to 15), halves away from 0, also a half that the
// arithmetic left a hair low (6.6124999999999945, 5 * 1.15^2 worked out in
// doubles, gives "6&.613" with n = 4): fixed form for
// 0.01 <= |x| < 100000 ("1230", "0&.0123"), otherwise scientific form with the
// trailing zeros up to n figures ("1&.00&E6" for 999999 with n = 3).
std::string Figures(double x, int n);

// Rounded to n decimals (n >= 0) on the value's 15-digit decimal form, halves
// towards plus infinity (2.675 -> "2&.68", -2.5 -> "-2" with n = 0); trailing
// zeros are not written ("2&.5", not "2&.50").
std::string Decimals(double x, int n);

// Rounded to n decimals (n >= 0) on the binary value: Int(x * 10^n + 0.5) / 10^n,
// so a decimal half that the double holds a hair low rounds down (1.005 -> "1"
// with n = 2). Halves towards plus infinity.
std::string BinaryDecimals(double x, int n);

}  // namespace kit
