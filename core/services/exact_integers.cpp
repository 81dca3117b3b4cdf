/*
 * Exact whole-number tests and a reduced 64-bit fraction type; every Rational result passes
 * through the checked Mul, Add and Neg helpers or the reducing constructor, so overflow and zero
 * divisors throw GeneratorFailure.
 */
#include "core/services/exact_integers.h"

#include <cmath>
#include <numeric>

#include "core/generation/generator_failure.h"

namespace {

[[noreturn]] void Overflow() {
  throw GeneratorFailure(failure::kOverflow, "Overflow in exact fraction arithmetic");
}

std::int64_t Mul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // The compiler builtins report a product or sum that falls outside 64 bits instead of wrapping
  // it.
  if (__builtin_mul_overflow(a, b, &r)) Overflow();
  return r;
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) Overflow();
  return r;
}

std::int64_t Neg(std::int64_t a) {
  // -INT64_MIN has no 64-bit value.
  if (a == INT64_MIN) Overflow();
  return -a;
}

}  // namespace

bool IsWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

bool IsEvenWhole(double v) { return IsWhole(v) && std::fmod(v, 2.0) == 0; }

std::int64_t IntegerSqrt(std::int64_t n) {
  if (n < 0) throw GeneratorFailure(failure::kInvalidArgument, "Square root of a negative whole number");
  // r * r is formed only after r <= n / r holds, so the corrections cannot overflow; for n = 0, r
  // stays 0.
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  // The double root can be one off either way for large n: correct it exactly.
  while (r > 0 && (r > n / r || r * r > n)) --r;
  while ((r + 1) <= n / (r + 1)) ++r;
  return r;
}

bool IsPerfectSquare(std::int64_t n) {
  if (n < 0) return false;
  const std::int64_t r = IntegerSqrt(n);
  return r * r == n;
}

bool IsPerfectSquare(double v) {
  // The bound keeps the cast exact, since below 2^53 every whole double converts unchanged.
  if (!IsWhole(v) || v < 0 || v >= 9007199254740992.0) return false;
  return IsPerfectSquare(static_cast<std::int64_t>(v));
}

std::int64_t IntegerGcd(std::int64_t a, std::int64_t b) {
  // The gcd of INT64_MIN would need 2^63, which int64 cannot hold.
  if (a == INT64_MIN || b == INT64_MIN) Overflow();
  return std::gcd(a, b);
}

Rational::Rational(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  // The sign moves to the numerator and the gcd is divided out, so each value has one form and the
  // defaulted == can compare fields: Rational(4, -6) becomes -2/3.
  if (denominator < 0) {
    numerator = Neg(numerator);
    denominator = Neg(denominator);
  }
  const std::int64_t g = IntegerGcd(numerator, denominator);
  num_ = numerator / g;
  den_ = denominator / g;
}

Rational Rational::FromWhole(double v) {
  if (!IsWhole(v) || std::fabs(v) > 9007199254740992.0)
    throw GeneratorFailure(failure::kOverflow, "Not a whole number for an exact fraction");
  return Rational(static_cast<std::int64_t>(v));
}

Rational Rational::operator-() const { return Rational(Neg(num_), den_); }

Rational operator+(const Rational& a, const Rational& b) {
  // Adds over the lcm of the denominators: 1/6 + 1/4 has g = 2, da = 3, db = 2, giving 5/12.
  const std::int64_t g = IntegerGcd(a.den_, b.den_);
  const std::int64_t da = a.den_ / g;
  const std::int64_t db = b.den_ / g;
  return Rational(Add(Mul(a.num_, db), Mul(b.num_, da)), Mul(a.den_, db));
}

Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }

Rational operator*(const Rational& a, const Rational& b) {
  // Cross-reduce first so that products stay small.
  const std::int64_t g1 = IntegerGcd(a.num_, b.den_);
  const std::int64_t g2 = IntegerGcd(b.num_, a.den_);
  const std::int64_t n1 = g1 ? a.num_ / g1 : a.num_, d2 = g1 ? b.den_ / g1 : b.den_;
  const std::int64_t n2 = g2 ? b.num_ / g2 : b.num_, d1 = g2 ? a.den_ / g2 : a.den_;
  return Rational(Mul(n1, n2), Mul(d1, d2));
}

Rational operator/(const Rational& a, const Rational& b) {
  if (b.num_ == 0) throw GeneratorFailure(failure::kDivisionByZero, "Division by zero");
  return a * Rational(b.den_, b.num_);
}

// Compares by the sign of the difference, which can itself throw on overflow.
bool operator<(const Rational& a, const Rational& b) { return (a - b).num_ < 0; }
