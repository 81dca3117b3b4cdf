// Arithmetic that a generator may not get wrong silently: a division by zero,
// the root or logarithm of a value outside its domain and a conversion to a
// whole number that cannot hold the value throw GeneratorFailure, so that the
// problem becomes the program's error markup instead of showing inf or nan.
#pragma once

#include <cstdint>

// The largest whole number below or equal to v (floor), as the program's
// formulas mean by Int(v). Not checked: a value that is not finite stays so.
double Int(double v);

// a / b; a zero divisor or a result that is not finite is a failure.
double CheckedDiv(double a, double b);
// Square root of v >= 0; natural logarithm of v > 0.
double CheckedSqrt(double v);
double CheckedLog(double v);

// Whole-number conversions. Both fail for a value that is not finite or lies
// beyond +-2^53 (where doubles stop holding every whole number).
// Nearest whole number, halves to the even neighbour.
std::int64_t RoundToWhole(double v);
// Largest whole number not above v.
std::int64_t FloorToWhole(double v);
