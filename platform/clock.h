#pragma once

#include <ctime>

namespace platform {

// Seconds since midnight, local time, with fractions.
double SecondsSinceMidnight();
// The local date and time now.
std::tm LocalNow();

}  // namespace platform
