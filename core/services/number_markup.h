// Numbers as markup text: the decimal point becomes the decimal-mark code
// "&." and an exponent the code "&E", so the renderer writes the user's notation.
#pragma once

#include <string>

// 0.5 -> "0&.5", -2 -> "-2", 1.5e20 -> "1&.5&E+20", 1e-5 -> "1&E-5".
// A value that is not finite throws GeneratorFailure.
std::string NumberMarkup(double x);

// x with n significant figures (n a whole number from 1 to 15): fixed form for
// 0.01 <= |x| < 100000 ("2&.5" for 2.5 with n = 3), otherwise scientific form
// with trailing zeros up to n digits ("1&.0&E6" for 999999 with n = 2).
std::string SignificantMarkup(double x, double n);

// The value SignificantMarkup(x, n) writes: x rounded to n significant figures,
// halves away from 0 (SignificantValue(0.13256, 3) is 0.133). An answer worked
// from a given that the statement prints rounded starts from this value, so
// that it agrees with what a reader of the statement works out. Throws as
// SignificantMarkup does.
double SignificantValue(double x, double n);

// A long number with its digits in groups of three separated by narrow gaps
// ("1_ 234_ 567&.891"). With text given, the digits are taken from the text
// ("," or "&." as its decimal point); with text "", from x.
std::string GroupedNumberMarkup(double x, const std::string& text);

// The square root of x (not negative): the whole number when x is its square
// ("5" for 25), otherwise the root sign over x ("#SQR(2#SQR)", "#SQR(2&.25#SQR)").
std::string SquareRootMarkup(double x);
