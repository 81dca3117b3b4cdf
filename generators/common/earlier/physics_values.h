// What the earlier physics modules share: their draws on a grid (never 0),
// the coin flip, the problem's sub-kind and the rounding of their values (the
// number forms are the kit's: kit::Number, kit::Figures, kit::Decimals).
#pragma once

#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/common/earlier/coin_flip.h"

namespace earlier {

// A value from minimum upwards on the grid of the step, never 0.
inline double Draw(double minimum, double maximum, double step) {
  return RandomInRange(minimum, maximum, step, true);
}

// x rounded to a multiple of 10^(e+1) (e = -2 tenths, -3 hundredths).
inline double Rounded(double x, double e) { return RoundAtExponent(x, e); }

// The problem's variant number modulo count.
inline int VariantMod(int count) { return Ctx().ProbVariant % count; }

}  // namespace earlier
