// Exact whole-number helpers for the places where a problem tests "whole",
// "perfect square" or "equal" on values that must be exact. Every generator
// uses these rather than comparing square roots or quotients of doubles.
#pragma once

#include <cstdint>
#include <string>

// True when v is finite and has no fractional part.
bool IsWhole(double v);

// True when v is a whole number divisible by 2 (negative ones too).
bool IsEvenWhole(double v);

// The largest r with r*r <= n (n >= 0; a negative n fails).
std::int64_t IntegerSqrt(std::int64_t n);
// True when n is the square of a whole number (0 and 1 included).
bool IsPerfectSquare(std::int64_t n);
// True when v is a whole number, not negative, below 2^53 and a perfect square.
bool IsPerfectSquare(double v);

// Greatest common divisor of |a| and |b|, 0 only when both are 0.
std::int64_t IntegerGcd(std::int64_t a, std::int64_t b);

// A fraction of whole numbers kept reduced, with a positive denominator.
// Every operation that would overflow 64 bits throws GeneratorFailure, as does
// a zero denominator.
class Rational {
 public:
  Rational() = default;
  Rational(std::int64_t whole) : num_(whole) {}  // NOLINT: a whole number is a fraction
  Rational(std::int64_t numerator, std::int64_t denominator);

  // The exact fraction of a whole double (a failure when v is not whole).
  static Rational FromWhole(double v);

  std::int64_t Num() const { return num_; }
  std::int64_t Den() const { return den_; }
  bool IsInteger() const { return den_ == 1; }
  double ToDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }
  int Sign() const { return (num_ > 0) - (num_ < 0); }
  Rational Abs() const { return num_ < 0 ? -*this : *this; }

  Rational operator-() const;
  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  friend Rational operator/(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b) = default;
  friend bool operator<(const Rational& a, const Rational& b);
  Rational& operator+=(const Rational& b) { return *this = *this + b; }
  Rational& operator-=(const Rational& b) { return *this = *this - b; }
  Rational& operator*=(const Rational& b) { return *this = *this * b; }
  Rational& operator/=(const Rational& b) { return *this = *this / b; }

 private:
  std::int64_t num_ = 0;
  std::int64_t den_ = 1;
};
