// Biquadratic and radical equations: the pieces the generators and the worked
// examples share.
#pragma once

#include <string>

#include "generators/kit/exercise_list.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// a4, a2 and a0 divided by p for p = 10 down to 2, once each, where p divides all three.
void ReduceBiquadratic(I64& a4, I64& a2, I64& a0);

// √(Bx + v) = Cx + g with v = A² - X·B and g = A - C·X, so that both sides are
// A at x = X; written in writing 0 (as it stands), 1 (√(Bx + v) - Cx = g) or 2
// (√(Bx + v) - Cx - g = 0). The answer names X and the other root of the
// squared equation when its right side is not negative.
kit::ListItem RadicalOneRootItem(I64 A, I64 B, I64 C, I64 X, int writing);

// √(x + A² - X) + √(x + B² - X) = A + B, in writing 0, or 1 (one root moved
// to the right side).
kit::ListItem RadicalTwoRootsItem(I64 A, I64 B, I64 X, int writing);

}  // namespace ecu
