/*
 * Splits a real number into its fractional part and finds a small fraction near it, using checked
 * rounding, a real GCD and the shared ProblemContext. Each function clears Ctx().ServiceError on
 * entry and sets it to 1 on input that is not finite. ApproximateFraction runs a Euclid-like loop
 * whose last nonzero remainder is a common measure of |x| and 1, reduces the two counts by their
 * GCD, and then searches nearby numerators and denominators when the reduced fraction misses by
 * more than kTolerance.
 */
#include "core/services/real_fractions.h"

#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"

namespace {

constexpr int kEuclidSteps = 5000;
constexpr double kTolerance = 1e-6;

}  // namespace

double FractionalPart(double x) {
  Ctx().ServiceError = 0;
  if (!std::isfinite(x)) {
    Ctx().ServiceError = 1;
    return 0;
  }
  const double a = std::fabs(x);
  // Doubles this large carry little or no fractional part, so 0 is returned.
  if (a > 1e15) return 0;
  const double part = a - Int(a);
  return x < 0 ? -part : part;
}

void ApproximateFraction(double x, double& n, double& d) {
  ProblemContext& ctx = Ctx();
  ctx.ServiceError = 0;
  if (!std::isfinite(x)) {
    ctx.ServiceError = 1;
    return;
  }
  const double a = std::fabs(x);
  if (a > 1e6 || a < 1e-4) {
    n = x, d = 1;
    return;
  }
  // x is never 0 past the range check, so s is 1 or -1; it is applied to n only, so d stays
  // positive.
  const double s = (x > 0) - (x < 0);

  // Euclid between |x| and 1 with a tolerance: q becomes a common measure.
  double c = a, q = 1;
  for (int step = 0;; ++step) {
    if (step == kEuclidSteps) {
      ctx.ServiceError = 1;
      return;
    }
    const double r = c - q * Int(c / q);
    const double shown = RoundAtExponent(r, -5);
    if (ctx.ServiceError != 0) return;
    // The loop ends when the remainder, rounded at exponent -5, shows as zero; q then holds the
    // previous remainder. With Int taking the whole part, 0.75 gives remainders 0.75, 0.25 and 0,
    // so q is 0.25.
    if (shown == 0) break;
    c = q;
    q = r;
  }
  n = RoundAtExponent(a / q, -1);
  if (ctx.ServiceError != 0) return;
  d = RoundAtExponent(1 / q, -1);
  if (ctx.ServiceError != 0) return;
  // A fraction this large falls back to x over 1.
  if (std::fabs(n) + d > 200000) {
    n = x, d = 1;
    return;
  }
  double g = RealGcd(n, d);
  if (ctx.ServiceError != 0) return;
  n /= g, d /= g;
  if (std::fabs(n / d - a) < kTolerance) {
    n = s * n;
    return;
  }
  // The first pair in i-then-j order that comes within kTolerance wins. A zero denominator is
  // skipped.
  for (int i = -5; i <= 5; ++i) {
    for (int j = -5; j <= 5; ++j) {
      if (d + j == 0) continue;
      if (std::fabs((n + i) / (d + j) - a) < kTolerance) {
        n += i, d += j;
        g = RealGcd(n, d);
        if (ctx.ServiceError != 0) return;
        n = (n / g) * s, d /= g;
        return;
      }
    }
  }
  n = x, d = 1;
}
