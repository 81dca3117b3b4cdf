// Linear systems of two and three equations in x, y (and z).
#pragma once

#include <string>

#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// The rows a x + b y = c and a x + b y + c z = d, written reduced: the
// numbers divided by their common divisor, the first coefficient positive.
std::string LinearRow2(I64 a, I64 b, I64 c);
std::string LinearRow3(I64 a, I64 b, I64 c, I64 d);

}  // namespace ecu
