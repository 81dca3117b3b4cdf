/*
 * Wraps floor, division, square root, logarithm and whole-number conversion in checks that turn
 * input outside the allowed range into GeneratorFailure with a failure code.
 */
#include "core/services/checked_math.h"

#include <cmath>

#include "core/generation/generator_failure.h"

namespace {

constexpr double kWholeLimit = 9007199254740992.0;  // 2^53

std::int64_t CheckedWhole(double v) {
  // Past 2^53 a double no longer holds every whole number, and a cast outside the int64 range is
  // undefined, so such values fail.
  if (!std::isfinite(v) || std::fabs(v) > kWholeLimit)
    throw GeneratorFailure(failure::kOverflow, "Overflow: a number too large for a whole number");
  return static_cast<std::int64_t>(v);
}

}  // namespace

double Int(double v) { return std::floor(v); }

double CheckedDiv(double a, double b) {
  if (b == 0) throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  const double q = a / b;
  if (!std::isfinite(q)) throw GeneratorFailure(failure::kNotFinite, "Overflow in a division");
  return q;
}

double CheckedSqrt(double v) {
  // Written as !(v >= 0) so that NaN, for which every comparison is false, also fails.
  if (!(v >= 0) || !std::isfinite(v))
    throw GeneratorFailure(failure::kInvalidArgument, "Invalid procedure call: square root of a negative number");
  return std::sqrt(v);
}

double CheckedLog(double v) {
  if (!(v > 0) || !std::isfinite(v))
    throw GeneratorFailure(failure::kInvalidArgument, "Invalid procedure call: logarithm of a number not above 0");
  return std::log(v);
}

std::int64_t RoundToWhole(double v) { return CheckedWhole(std::nearbyint(v)); }

std::int64_t FloorToWhole(double v) { return CheckedWhole(std::floor(v)); }
