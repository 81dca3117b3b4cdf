// Products, quotients, sums and differences of two algebraic fractions in x,
// built from forms whose result is known.
#pragma once

#include "generators/kit/exercise_list.h"

namespace nrp {

// Form b (1-5 products, 6-10 the quotients with the same factors) with the
// numbers A and B, every fraction turned upside down or not.
kit::ListItem AlgebraicFractionProductItem(int b, int A, int B, bool upsideDown);

// Mode m (1-6; 4 and 5 are differences) with the numbers A, B and K, the two
// fractions exchanged or not (sums only); the answer as built, not cancelled.
kit::ListItem AlgebraicFractionSumItem(int m, int A, int B, int K, bool exchange);

}  // namespace nrp
