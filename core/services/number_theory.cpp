#include "core/services/number_theory.h"

#include <cmath>
#include <cstdint>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"

namespace {

// Euclid on whole numbers ends within about a hundred steps; on reals the
// remainders shrink to nothing within a few thousand. More means a remainder
// chain that cycles through rounding: a failure, not an endless loop.
constexpr int kEuclidSteps = 5000;

double Failed() {
  Ctx().ServiceError = 1;
  return 0;
}

// Euclid's remainder chain from a and b (b != 0); b is left holding the last
// divisor. False when the chain fails (a remainder that is not finite, or no
// end within the step limit).
bool Euclid(double a, double& b) {
  double r = a - b * Int(a / b);
  for (int step = 0; r != 0; ++step) {
    if (step == kEuclidSteps || !std::isfinite(r)) return false;
    a = b;
    b = r;
    r = a - b * Int(a / b);
  }
  return true;
}

}  // namespace

double RealGcd(double a, double b) {
  Ctx().ServiceError = 0;
  if (!std::isfinite(a) || !std::isfinite(b)) return Failed();
  const double A = std::fabs(a);
  double B = std::fabs(b);
  if (A > 1e10 || B > 1e10) return 1;
  if (a == 0 && b == 0) return 1;
  if (a == 0) return B;
  if (b == 0) return A;
  return Euclid(A, B) ? B : Failed();
}

double RealLcm(double a, double b) {
  Ctx().ServiceError = 0;
  if (!std::isfinite(a) || !std::isfinite(b) || b == 0) return Failed();
  const double p = a * b;
  if (!Euclid(a, b)) return Failed();
  const double lcm = p / b;
  return std::isfinite(lcm) ? lcm : Failed();
}

bool IsPrime(double x) {
  if (!(x > 0) || x > 1e9 || !IsWhole(x)) {
    Ctx().ServiceError = 5;
    return false;
  }
  const auto n = static_cast<std::int64_t>(x);
  if (n == 1) return false;
  if (n == 2 || n == 3 || n == 5 || n == 7) return true;
  if (n % 2 == 0) return false;
  const std::int64_t root = IntegerSqrt(n);
  for (std::int64_t f = 3; f <= root; f += 2)
    if (n % f == 0) return false;
  return true;
}

void ReduceCoefficients4(double a, double b, double c, double d, double& ra, double& rb, double& rc,
                         double& rd) {
  if (a == 0 && b == 0 && c == 0) {
    ra = a, rb = b, rc = c, rd = d;
    return;
  }
  double g = RealGcd(a, b);
  g = RealGcd(g, c);
  g = RealGcd(g, d);
  ra = CheckedDiv(a, g), rb = CheckedDiv(b, g), rc = CheckedDiv(c, g), rd = CheckedDiv(d, g);
  if (ra < 0) {
    ra = -ra, rb = -rb, rc = -rc, rd = -rd;
  } else if (ra == 0 && rb < 0) {
    rb = -rb, rc = -rc, rd = -rd;
  } else if (ra == 0 && rb == 0 && rc < 0) {
    rc = -rc, rd = -rd;
  }
}
