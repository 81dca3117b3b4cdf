#include "core/services/quadratic_surds.h"

#include "core/generation/generator_failure.h"

namespace {

using Wide = __int128;

int SignOf(Wide x) { return (x > 0) - (x < 0); }

// The sign of a + b·√d on 128-bit values (a and b small enough that a² and b²·d fit).
int WideSurdSign(Wide a, Wide b, Wide d) {
  const int sa = SignOf(a);
  const int sb = d == 0 ? 0 : SignOf(b);
  if (sb == 0) return sa;
  if (sa == 0 || sa == sb) return sb;
  // Opposite signs: the larger of a² and b²·d decides.
  const Wide left = a * a, right = b * b * d;
  if (left == right) return 0;
  return left > right ? sa : sb;
}

void CheckRange(std::int64_t x) {
  constexpr std::int64_t kLimit = std::int64_t{1} << 40;
  if (x > kLimit || x < -kLimit) throw GeneratorFailure(failure::kOverflow, "Overflow in a surd comparison");
}

}  // namespace

int SurdSign(std::int64_t u, std::int64_t v, std::int64_t d) {
  if (d < 0) throw GeneratorFailure(failure::kInvalidArgument, "Square root of a negative whole number");
  CheckRange(u);
  CheckRange(v);
  CheckRange(d);
  return WideSurdSign(u, v, d);
}

int CompareSurd(std::int64_t u, std::int64_t v, std::int64_t d, std::int64_t w, const Rational& c) {
  if (w == 0) throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  if (d < 0) throw GeneratorFailure(failure::kInvalidArgument, "Square root of a negative whole number");
  for (std::int64_t x : {u, v, d, w, c.Num(), c.Den()}) CheckRange(x);
  // (u + v√d)/w - n/m has the sign of (m·u - n·w + m·v·√d) times the sign of w (m > 0).
  const Wide m = c.Den(), n = c.Num();
  const int s = WideSurdSign(m * u - n * w, m * v, d);
  return w > 0 ? s : -s;
}
