/*
 * Reads local wall time: the broken-down date and time, and seconds since midnight with the
 * fraction taken from the system clock.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {

std::tm LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

double SecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::tm tm = LocalNow();
  // The microseconds within the current second, 0 to 999999.
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + micros / 1e6;
}

}  // namespace platform
