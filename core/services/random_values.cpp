#include "core/services/random_values.h"

#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/number_text.h"
#include "platform/random.h"

namespace {

constexpr int kMostDraws = 100000;

// The last of the 15 significant digits that a rounding to fewer figures
// counts as noise, and their scale.
constexpr int kNoiseDigits = 3;
constexpr std::int64_t kNoiseScale = 1000;

double Failed() {
  Ctx().ServiceError = 1;
  return 0;
}

std::int64_t PowerOfTen(int k) {
  std::int64_t p = 1;
  while (k-- > 0) p *= 10;
  return p;
}

}  // namespace

double RandomInRange(double minimum, double maximum, double step, bool nonZero) {
  Ctx().ServiceError = 0;
  const double d = maximum - minimum;
  if (d == 0) return minimum;
  if (!std::isfinite(d) || std::isnan(step)) return Failed();
  const bool grid = std::fabs(step / d) > 1e-6;
  const double k = grid ? d / step : 0;
  for (int draw = 1;; ++draw) {
    const double r = platform::Rnd();
    double v = grid ? minimum + step * Int(r * k + 0.5) : minimum + d * r;
    if (draw > kMostDraws) return Failed();
    if (!std::isfinite(v)) return Failed();
    v = SnapToInteger(v);
    if (!nonZero || v != 0) return v;
  }
}

double SnapToInteger(double x) {
  Ctx().ServiceError = 0;
  const double w = Int(x + 0.5);
  if (Int(x * 1e7 + 0.5) == w * 1e7) return w;
  return x;
}

double RoundAtExponent(double x, double e) {
  Ctx().ServiceError = 0;
  if (std::isnan(x) || std::isnan(e)) return Failed();
  const double p = std::pow(10.0, -e - 1);
  if (!std::isfinite(p) || p == 0 || !std::isfinite(x * p)) return Failed();
  if (x == 0) return 0;
  if (e != Int(e)) return Int(x * p + 0.5) / p;

  // Decimal rounding of the 15 significant digits: |x| = mantissa * 10^low.
  const DecimalDigits d = ToDecimalDigits(x);
  const int unit = static_cast<int>(e) + 1;  // round to a multiple of 10^unit
  const int low = d.exponent - 14;
  const int shift = unit - low;
  if (shift <= 0) return x < 0 ? -FromDecimal(d.mantissa, low) : FromDecimal(d.mantissa, low);
  // Arithmetic leaves noise in the last digits of a double: the power given
  // off in a resistor, 5 * 1.15^2 = 6.6125, comes out of a circuit solved in
  // doubles as 6.6124999999999945. A rounding to fewer than 12 figures starts
  // from the value taken to 12 figures, so that a decimal half a reader works
  // out by hand rounds up whatever the noise.
  std::int64_t mantissa = d.mantissa;
  if (shift > kNoiseDigits) mantissa = (mantissa + kNoiseScale / 2) / kNoiseScale * kNoiseScale;
  std::int64_t q = 0;
  if (shift <= 17) {
    const std::int64_t scale = PowerOfTen(shift);
    q = mantissa / scale;
    const std::int64_t rest = mantissa % scale;
    // Halves go up towards plus infinity: away from 0 for a positive x, towards 0 for a negative one.
    if (x > 0 ? 2 * rest >= scale : 2 * rest > scale) ++q;
  }
  if (q == 0) return 0;
  const double magnitude = FromDecimal(q, unit);
  return x < 0 ? -magnitude : magnitude;
}
