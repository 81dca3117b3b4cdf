// The items of the proportion and percentage lists, built from their numbers.
#pragma once

#include <string>

#include "generators/kit/exercise_list.h"

namespace nrp {

// The proportion x/(b·d) = (a·c)/(b·c), x = a·d: turned upside down and with x
// on the right as the flags say.
kit::ListItem ProportionItem(int a, int b, int c, int d, bool upsideDown, bool xOnRight);

// The unit of percentage item i (1, 2, ...) of a problem of this variant.
std::string PercentageUnit(int item, int variant);

// P % of Q in the unit; the answer P·Q/100.
kit::ListItem PercentageItem(int P, int Q, const std::string& unit);

}  // namespace nrp
