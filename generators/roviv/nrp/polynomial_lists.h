// Polynomial lists: sums, products, divisions (long and by x + b), powers
// of binomials, factoring from integer roots. The items built from their
// polynomials, for the lists and the tests alike.
#pragma once

#include <array>
#include <string>

#include "generators/kit/exercise_list.h"

namespace nrp {

// Coefficients by power 0..9.
using Coefficients = std::array<double, 10>;

// A polynomial in the italic x ("0" when every coefficient is 0).
std::string PolynomialText(const Coefficients& c);

// The division of quotient · divisor + remainder by the divisor, answered with
// the quotient and the remainder.
kit::ListItem DivisionItem(const Coefficients& quotient, const Coefficients& divisor, const Coefficients& remainder);

// The polynomial factor · (x - r1) ... (x - rm), answered with its factors:
// the prefix (the factor without real roots, or a constant, or nothing) and
// then the factors of the roots.
kit::ListItem FactoringItem(const std::array<double, 5>& roots, int m, const Coefficients& factor,
                            const std::string& factorPrefix);

}  // namespace nrp
