/*
 * Accepts ASCII digits only; an empty string gives false.
 */
#include "platform/digits.h"

namespace platform {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace platform
