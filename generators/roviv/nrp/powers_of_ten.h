// Whole numbers written in powers of ten.
#pragma once

#include <string>

namespace nrp {

// The terms of a whole number in powers of ten, the zero digits left out:
// 30452 gives "3&·10^4 + 4&·10^2 + 5&·10 + 2".
std::string PowersOfTenTerms(long long number);

}  // namespace nrp
