/*
 * Probability functions worked in double precision. The binomial ones sum terms built from
 * Factorial; NormalCumulative uses either a tail formula or a power series.
 */
#include "generators/common/distributions.h"

#include <cmath>

#include "core/generation/problem_context.h"

namespace common {

double Factorial(double n) {
  double product = 1;
  // n = 4.7 multiplies 1..4, giving 24.
  for (double m = 1; m <= n; ++m) product *= m;
  return product;
}

double BinomialProbability(double n, double p, double k) {
  if (k < 0 || k > n) return 0;
  return Factorial(n) / Factorial(k) / Factorial(n - k) * std::pow(p, k) * std::pow(1 - p, n - k);
}

double BinomialCumulative(double n, double p, double k) {
  if (k >= n) return 1;
  double sum = 0;
  // k (and n in the upper tail) is rounded to a whole number before summing, so k = 2.4 sums terms
  // 0..2.
  const double last = std::nearbyint(k);
  for (double i = 0; i <= last; ++i) sum += BinomialProbability(n, p, i);
  return sum;
}

double BinomialUpperTail(double n, double p, double k) {
  if (k <= 0) return 1;
  double sum = 0;
  const double last = std::nearbyint(n);
  for (double i = std::nearbyint(k); i <= last; ++i) sum += BinomialProbability(n, p, i);
  return sum;
}

double NormalCumulative(double z) {
  if (z > 30) return 1;
  // Written as !(z >= -30) so that a NaN also returns 0.
  if (!(z >= -30)) return 0;
  const double pi = Ctx().Pi;
  const double d = std::fabs(z);
  if (d >= 4.71) {
    const double e = 1.0899066 + 0.44174655 * d + 0.46147054 * d * d + 0.0021140571 * d * d * d -
                     0.000060722893 * d * d * d * d + 0.0000006897702 * d * d * d * d * d;
    const double t = 1 / std::exp(e);
    return z > 0 ? 1 - t : t;
  }
  // √(π/2) plus the series of the integral of e^(−t²/2) from 0 to z.
  // It stops after the first term below 1e-9, or after 70 terms.
  double s = std::sqrt(pi / 2), D = 1;
  for (int i = 0; i < 70; ++i) {
    // D is (-2)^i i!: -2, 8, -48, and so on. z = 0 stops at the first term, giving √(π/2) / √(2π)
    // = 0.5.
    if (i > 0) D *= -2.0 * i;
    const double term = std::pow(z, 2 * i + 1) / (2 * i + 1) / D;
    s += term;
    if (std::fabs(term) < 1e-9) break;
  }
  return s / std::sqrt(2 * pi);
}

}  // namespace common
