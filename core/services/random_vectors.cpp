/*
 * Searches for vectors with whole components and a whole length. It draws components through
 * RandomInRange until the sum of their squares is a perfect square within the maximum. After
 * 100000 draws without such a vector it throws GeneratorFailure. On request, the result is then
 * divided by the common divisor found with RealGcd and CheckedDiv.
 */
#include "core/services/random_vectors.h"

#include <cmath>

#include "core/generation/generator_failure.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"

namespace {

// Draws before a search gives up: far more than any maximum a problem uses needs.
constexpr int kMostDraws = 100000;

[[noreturn]] void NoVector() {
  throw GeneratorFailure(failure::kInvalidArgument, "No vector with a whole length within the maximum");
}

// The whole length of a vector whose squared length is sum, or -1 when the
// length is not whole.
double WholeLength(double sum) {
  return IsPerfectSquare(sum) ? static_cast<double>(IntegerSqrt(static_cast<std::int64_t>(sum))) : -1;
}

}  // namespace

void RandomIntLengthVector2(double& x, double& y, double& length, double maximum, bool reduce) {
  // Below 5, no pair drawn from 3 upwards has a length within the maximum, so the fixed triple 3,
  // 4, 5 is returned.
  if (maximum < 5) {
    x = 3, y = 4, length = 5;
    return;
  }
  for (int draw = 0;; ++draw) {
    if (draw == kMostDraws) NoVector();
    x = RandomInRange(3, maximum, 1, true);
    y = RandomInRange(3, maximum, 1, true);
    length = WholeLength(x * x + y * y);
    // WholeLength gives -1 for a sum that is not a perfect square, and that fails this test.
    if (length > 0 && length <= maximum) break;
  }
  if (reduce) {
    // 6, 8 gives g = 2 and so 3, 4 with a recomputed length of 5.
    const double g = RealGcd(x, y);
    x = CheckedDiv(x, g);
    y = CheckedDiv(y, g);
    length = WholeLength(x * x + y * y);
  }
}

void RandomIntLengthVector3(double& x, double& y, double& z, double& length, double maximum,
                            int xyRelation, bool reduce) {
  // The smallest such vector is 1, 2, 2 with length 3, so a maximum below 3 finds none. The
  // negated test also rejects NaN.
  if (!(maximum >= 3)) NoVector();
  for (int draw = 0;; ++draw) {
    if (draw == kMostDraws) NoVector();
    x = RandomInRange(1, maximum, 1, true);
    y = RandomInRange(1, maximum, 1, true);
    z = RandomInRange(1, maximum, 1, true);
    length = WholeLength(x * x + y * y + z * z);
    if (length <= 0 || length > maximum) continue;
    // xyRelation -1 keeps only draws with x = y, and 0 keeps only draws with x different from y.
    if (xyRelation == -1 && x != y) continue;
    if (xyRelation == 0 && x == y) continue;
    break;
  }
  if (reduce) {
    double g = RealGcd(x, y);
    g = RealGcd(g, z);
    // The length is part of the divisor: 2, 4, 4 with length 6 becomes 1, 2, 2 with length 3.
    g = RealGcd(g, length);
    x = CheckedDiv(x, g), y = CheckedDiv(y, g), z = CheckedDiv(z, g);
    length = CheckedDiv(length, g);
  }
}
