// Written arithmetic and divisibility with whole numbers: the items built
// from their numbers.
#pragma once

#include <array>

#include "generators/kit/exercise_list.h"

namespace nrp {

// D divided by d in the long-division layout of the notation language, with
// the quotient and the remainder.
kit::ListItem WholeDivisionItem(double D, double d);

// F2 · F1 = F1·F2 with the first factor (form 1), the second (2) or the
// product (3) in an empty box.
kit::ListItem MissingFactorItem(int form, int F1, int F2);

// The square root of N: its integer root and remainder.
kit::ListItem SquareRootRemainderItem(long long N);

// N, its divisors and whether it is prime.
kit::ListItem DivisorsItem(int N);

// The number 2^e[0] 3^e[1] 5^e[2] 7^e[3] 11^e[4] 13^e[5] 17^e[6] and its factorisation.
kit::ListItem FactorisationItem(const std::array<int, 7>& e);

}  // namespace nrp
