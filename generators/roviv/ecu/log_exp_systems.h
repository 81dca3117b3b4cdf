// Systems of two equations with logarithms of x and y, or with x and y in
// exponents; the solution is drawn first and is the answer.
#pragma once

#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// Whether log_B(a x + b y + c) = w with log_B x - log_B y = u - v has the one
// solution x = B^u, y = B^v: a B^(u-v) + b must not vanish (otherwise every
// point of a half-line solves it). Tested as a B^u + b B^v on whole numbers.
bool LogDifferenceSystemHasOneSolution(I64 a, I64 b, I64 base, I64 u, I64 v);

// The answer text of a logarithm system's coordinate B^e: "10^e" above 1000
// for base 10, the whole number otherwise.
std::string PowerAnswer(I64 base, I64 e);

}  // namespace ecu
