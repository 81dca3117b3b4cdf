// Products and quotients of powers and roots written as one power or one
// root: the items of one form built from their drawn numbers.
#pragma once

#include <array>
#include <optional>

#include "generators/kit/exercise_list.h"

namespace nrp {

// The exponents e[1] .. e[6] of an item (e[0] unused).
using Exponents = std::array<int, 7>;

// Powers of one prime base in forms 1-3: (b^e1)^e6 · b^e2 · b^e3 · b^e4,
// (b^e1 · b^e5)^e2 · b^e3, and (b^e1)^e6 · b^e2 · b^e3 over b^e4 · b^e5; the
// answer one power of the base (empty when its exponent would be negative).
kit::ListItem SinglePowerItem(int form, int base, const Exponents& e);

// The same forms with powers of p/q (each written as the power of q/p to the
// opposite exponent where `reciprocal` says), in brackets; the answer one
// power with a positive exponent.
kit::ListItem PositiveExponentItem(int form, long long p, long long q, const Exponents& e,
                                   const std::array<bool, 6>& reciprocal);

// Roots of the primes a and b (indexes r1, r2, exponents k1, k2) in forms
// 1-6: products, quotients and nestings written as one root; nothing when
// the numbers do not make a true root.
std::optional<kit::ListItem> SingleRootItem(int form, int a, int b, int r1, int r2, int k1, int k2);

}  // namespace nrp
