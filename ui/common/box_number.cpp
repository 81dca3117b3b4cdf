/*
 * Reads a box's text as a whole number and refuses values outside the signed 16-bit or 32-bit
 * range.
 */
#include "ui/common/box_number.h"

#include <cmath>
#include <cstdint>

#include "core/text/text_util.h"

namespace {

std::optional<long> ReadInRange(const std::string& text, double lo, double hi) {
  const double v = std::nearbyint(txt::Val(text));
  // Only finite values in range reach the cast: 32767.4 passes for 16 bits, 32767.5 rounds to
  // 32768 and fails.
  if (!std::isfinite(v) || v < lo || v > hi) return std::nullopt;
  return static_cast<long>(v);
}

}  // namespace

std::optional<int> ReadBoxNumber16(const std::string& text) {
  const auto v = ReadInRange(text, INT16_MIN, INT16_MAX);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<long> ReadNumber32(const std::string& text) { return ReadInRange(text, INT32_MIN, INT32_MAX); }
