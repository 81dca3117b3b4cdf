// Divisors, primes, determinants, fractions of reals, angles and random vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "core/services/determinants.h"
#include "core/services/exact_integers.h"
#include "core/services/number_theory.h"
#include "core/services/random_vectors.h"
#include "core/services/real_fractions.h"
#include "platform/random.h"
#include "tests/core/locale_fixture.h"

namespace {

// Not-a-number and infinity inputs, shared by the checks on the error flag and on thrown failures.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(RealGcdLcm, WorkedExamplesAndErrorFlag) {
  const struct {
    double a, b, gcd;
  } gcds[] = {{12, -18, 6}, {0, -7, 7}, {0, 0, 1}, {2e10, 4, 1}, {1.5, 2, 0.5}, {-48, -36, 12}, {17, 5, 1}};
  // Each pair must give its expected divisor with the flag left at 0. The expected 0.5 for 1.5 and
  // 2 divides both, since 2 - 1.5 = 0.5 and 1.5 = 3 * 0.5. 0 and 0 give 1 rather than 0, and the
  // signs of the inputs never show in the result.
  for (const auto& c : gcds) {
    EXPECT_EQ(RealGcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
    EXPECT_EQ(Ctx().ServiceError, 0);
  }
  // The expected multiples equal a * b divided by the divisor: 4 * 6 / 2 = 12 and 21 * 6 / 3 = 42.
  EXPECT_EQ(RealLcm(4, 6), 12);
  EXPECT_EQ(RealLcm(21, 6), 42);
  EXPECT_EQ(Ctx().ServiceError, 0);
  // A zero divisor or a value that is not a number ends at once with the error flag.
  for (const auto& [a, b] : {std::pair{4.0, 0.0}, {kNaN, 4.0}, {4.0, kNaN}, {kInf, 3.0}}) {
    // A failing call returns 0 and leaves ServiceError at 1.
    EXPECT_EQ(RealLcm(a, b), 0) << a << ", " << b;
    EXPECT_EQ(Ctx().ServiceError, 1);
  }
  // The divisor fails the same way on a NaN or infinite input, returning 0 with the flag at 1.
  for (const auto& [a, b] : {std::pair{kNaN, 4.0}, {4.0, kInf}}) {
    EXPECT_EQ(RealGcd(a, b), 0);
    EXPECT_EQ(Ctx().ServiceError, 1);
  }
}

// IsPrime answers 1 with false and does not set the flag, while input outside its range gets the
// code 5.
TEST(IsPrime, WholeNumbersUpToABillion) {
  // The flag is cleared first, so a value left by an earlier call cannot decide these checks.
  Ctx().ServiceError = 0;
  EXPECT_FALSE(IsPrime(1));
  EXPECT_EQ(Ctx().ServiceError, 0);
  for (const double prime : {2.0, 3.0, 5.0, 7.0, 97.0, 7919.0, 999999937.0}) EXPECT_TRUE(IsPrime(prime)) << prime;
  // 7919 * 7919 = 62710561 is the square of a prime, so it has no factor smaller than 7919.
  for (const double composite : {4.0, 91.0, 999999999.0, 1000000.0, 121.0, 7919.0 * 7919.0}) EXPECT_FALSE(IsPrime(composite));
  // 0, a fraction, a negative, a value just over a billion and NaN each get the code 5. The flag
  // is cleared before each one, so every call must set it itself.
  for (const double bad : {0.0, 2.5, -7.0, 1e9 + 7, kNaN}) {
    Ctx().ServiceError = 0;
    EXPECT_FALSE(IsPrime(bad));
    EXPECT_EQ(Ctx().ServiceError, 5) << bad;
  }
}

TEST(Determinants, AgreeWithExpansionByHand) {
  // Arguments are given row by row. Expanding along the first row gives 2 * (3 * 1 - 2 * 1) - 0 +
  // 1 * (1 * 1 - 3 * 1) = 2 - 2 = 0.
  EXPECT_EQ(Det3(2, 0, 1, 1, 3, 2, 1, 1, 1), 2 * (3 - 2) - 0 + 1 * (1 - 3));
  // Row by row and column by column give the same value.
  EXPECT_EQ(Det3(1, 2, 3, 4, 5, 6, 7, 8, 10), Det3(1, 4, 7, 2, 5, 8, 3, 6, 10));
  // 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = 2 + 4 - 9 = -3.
  EXPECT_EQ(Det3(1, 2, 3, 4, 5, 6, 7, 8, 10), -3);
  // A diagonal matrix gives the product of its diagonal, 1 * 2 * 3 * 4 = 24.
  EXPECT_EQ(Det4(1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4), 24);
  EXPECT_EQ(Det4(1, 2, 3, 4, 5, 6, 7, 8, 2, 6, 4, 8, 3, 1, 1, 2), 72);
  double c1, c2, c3;
  // The result goes to the last three reference arguments. The x and y unit vectors give the z
  // unit vector.
  CrossProduct(1, 0, 0, 0, 1, 0, c1, c2, c3);
  EXPECT_EQ(c1, 0);
  EXPECT_EQ(c2, 0);
  EXPECT_EQ(c3, 1);
  // (2, 3, 4) x (5, 6, 7) = (3 * 7 - 4 * 6, 4 * 5 - 2 * 7, 2 * 6 - 3 * 5) = (-3, 6, -3). Its dot
  // products with both inputs are exactly 0.
  CrossProduct(2, 3, 4, 5, 6, 7, c1, c2, c3);
  EXPECT_EQ(c1 * 2 + c2 * 3 + c3 * 4, 0);  // perpendicular to both
  EXPECT_EQ(c1 * 5 + c2 * 6 + c3 * 7, 0);
}

TEST(FractionalPart, SignedPartAfterThePoint) {
  // The part keeps the sign of the input: -2.75 gives -0.75, not 0.25.
  EXPECT_EQ(FractionalPart(-2.75), -0.75);
  EXPECT_EQ(FractionalPart(3.25), 0.25);
  // At 1e16 neighbouring doubles are 2 apart, so no fraction can be stored and the result is 0.
  EXPECT_EQ(FractionalPart(1e16), 0);
  EXPECT_EQ(Ctx().ServiceError, 0);
  // NaN yields 0 and sets the flag; it does not throw.
  EXPECT_EQ(FractionalPart(kNaN), 0);
  EXPECT_EQ(Ctx().ServiceError, 1);
}

TEST(ArcCos, EndsAndOutside) {
  // Unlike the flag-setting services, ArcCos throws on NaN. An argument just above 1 gives 0
  // instead of failing.
  EXPECT_EQ(ArcCos(-1), Ctx().Pi);
  EXPECT_EQ(ArcCos(1), 0);
  EXPECT_EQ(ArcCos(1.0000001), 0);
  EXPECT_NEAR(ArcCos(0.5), Ctx().Pi / 3, 1e-15);
  EXPECT_THROW(ArcCos(kNaN), GeneratorFailure);
}

TEST(ApproximateFraction, WorkedExamples) {
  const struct {
    double x, n, d;
  } cases[] = {{0.375, 3, 8},      {-2.5, -5, 2}, {0.333333333, 1, 3}, {0.00005, 0.00005, 1},
               {3, 3, 1},          {0, 0, 1},     {2e6, 2e6, 1},       {22.0 / 7, 22, 7},
               {-0.142857142857, -1, 7}, {M_PI, 355, 113}};
  // Each value must come back as the listed numerator and denominator. 0.333333333 becomes 1/3, pi
  // becomes 355/113, and 0.00005 comes back unchanged over 1.
  for (const auto& c : cases) {
    // Both outputs start at -99, so a call that leaves either one untouched fails the check.
    double n = -99, d = -99;
    ApproximateFraction(c.x, n, d);
    EXPECT_EQ(n, c.n) << c.x;
    EXPECT_EQ(d, c.d) << c.x;
    EXPECT_EQ(Ctx().ServiceError, 0);
  }
  double n = 7, d = 9;
  // For NaN only the flag is checked, not the outputs.
  ApproximateFraction(kNaN, n, d);
  EXPECT_EQ(Ctx().ServiceError, 1);
}

// Each expected row is divided by the common divisor, and every sign flips so that the first
// nonzero coefficient is positive. So -2, 4, -6, 8 becomes 1, -2, 3, -4, and 0, 0, -4, 6 becomes
// 0, 0, 4, -6.
TEST(ReduceCoefficients4, DividesAndMakesTheFirstPositive) {
  const struct {
    double in[4], out[4];
  } cases[] = {{{-2, 4, -6, 8}, {1, -2, 3, -4}},
               {{0, 0, 0, 5}, {0, 0, 0, 5}},
               {{0, -3, 6, 9}, {0, 1, -2, -3}},
               {{0, 0, -4, 6}, {0, 0, 4, -6}},  // the divisor of 0 and 0 is 1
               {{6, 9, 0, 3}, {2, 3, 0, 1}}};
  for (const auto& c : cases) {
    double r[4];
    ReduceCoefficients4(c.in[0], c.in[1], c.in[2], c.in[3], r[0], r[1], r[2], r[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r[i], c.out[i]) << c.in[0] << " " << c.in[1] << " " << c.in[2] << " " << c.in[3];
  }
}

TEST(RandomIntLengthVectors, WholeLengthWithinTheMaximum) {
  // The fixed seed lets the first draw be checked against exact values.
  platform::SeedRandom(7);
  double x, y, z, length;
  RandomIntLengthVector2(x, y, length, 4, false);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  EXPECT_EQ(length, 5);
  for (int i = 0; i < 20; ++i) {
    // A maximum of 5 admits only the 3-4-5 triangle, in either order.
    RandomIntLengthVector2(x, y, length, 5, false);
    EXPECT_TRUE((x == 3 && y == 4) || (x == 4 && y == 3));
    EXPECT_EQ(length, 5);
  }
  for (int i = 0; i < 50; ++i) {
    // On even passes the last argument asks for a primitive vector, which the gcd check confirms.
    // Every draw must satisfy x^2 + y^2 = length^2 exactly.
    RandomIntLengthVector2(x, y, length, 30, i % 2 == 0);
    EXPECT_EQ(x * x + y * y, length * length);
    EXPECT_LE(length, 30);
    if (i % 2 == 0) {
      EXPECT_EQ(RealGcd(x, y), 1);
    }
  }
  for (const int relation : {-1, 0, 5}) {
    for (int i = 0; i < 30; ++i) {
      // Relation -1 asks for x equal to y, and 0 asks for x different from y. For 5 only the whole
      // length within the maximum is checked.
      RandomIntLengthVector3(x, y, z, length, 15, relation, false);
      EXPECT_EQ(x * x + y * y + z * z, length * length);
      EXPECT_LE(length, 15);
      if (relation == -1) {
        EXPECT_EQ(x, y);
      }
      if (relation == 0) {
        EXPECT_NE(x, y);
      }
    }
  }
  RandomIntLengthVector3(x, y, z, length, 3, 0, false);  // the smallest: (1, 2, 2)
  EXPECT_EQ(length, 3);
  // With the last argument true, x, y, z and the length share no divisor above 1.
  RandomIntLengthVector3(x, y, z, length, 12, -1, true);
  EXPECT_EQ(RealGcd(RealGcd(RealGcd(x, y), z), length), 1);
  // Below 3 no vector exists: a failure, not an endless search.
  EXPECT_THROW(RandomIntLengthVector3(x, y, z, length, 2, 0, false), GeneratorFailure);
}

class DmsTest : public AnyLocaleTest {};
INSTANTIATE_ANY_LOCALE(DmsTest);

TEST_P(DmsTest, DegreesMinutesSeconds) {
  const struct {
    double a;
    const char* text;
  } cases[] = {
      {30.5, "30° 30' 0\""},      {-12.25, "-12° 15' 0\""},      {59.999999, "60° 0' 0\""},
      {10.1234, "10° 7' 24&.24\""}, {45, "45°"},                 {-45, "-45°"},
      {0.0001, "0° 0' 0&.36\""},   {2e14 + 0.5, "200000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(DegreesToDms(c.a), c.text) << c.a;
  EXPECT_THROW(DegreesToDms(kNaN), GeneratorFailure);
}

TEST(ExactIntegers, SquaresRootsAndFractions) {
  // 9007199136250225 is 94906265 squared, just under 2^53, the range where every integer is still
  // exact in a double.
  for (const std::int64_t n : {0LL, 1LL, 4LL, 144LL, 4503599761588225LL /* (2^26+1)^2 */, 9007199136250225LL})
    EXPECT_TRUE(IsPerfectSquare(n)) << n;
  for (const std::int64_t n : {2LL, 3LL, 143LL, 4503599761588224LL, -4LL}) EXPECT_FALSE(IsPerfectSquare(n)) << n;
  // The root is the floor: one below a perfect square gives the smaller root.
  EXPECT_EQ(IntegerSqrt(9007199136250225LL), 94906265);
  EXPECT_EQ(IntegerSqrt(9007199136250224LL), 94906264);
  EXPECT_TRUE(IsPerfectSquare(49.0));
  EXPECT_FALSE(IsPerfectSquare(49.5));
  EXPECT_FALSE(IsPerfectSquare(kNaN));
  EXPECT_TRUE(IsWhole(-3.0));
  // 0.1 + 0.2 is 0.30000000000000004 as a double, so it is not whole.
  EXPECT_FALSE(IsWhole(0.1 + 0.2));
  EXPECT_FALSE(IsWhole(kInf));

  // The sign moves to the numerator and the fraction is reduced: 6/-8 becomes -3/4.
  const Rational a(6, -8);
  EXPECT_EQ(a.Num(), -3);
  EXPECT_EQ(a.Den(), 4);
  EXPECT_EQ(Rational(1, 3) + Rational(1, 6), Rational(1, 2));
  EXPECT_EQ(Rational(1, 10) + Rational(2, 10), Rational(3, 10));  // exact where doubles are not
  EXPECT_EQ(Rational(2, 3) * Rational(9, 4), Rational(3, 2));
  // 2/3 divided by -4/9 is 2/3 * 9/-4 = 18/-12 = -3/2.
  EXPECT_EQ(Rational(2, 3) / Rational(-4, 9), Rational(-3, 2));
  EXPECT_TRUE(Rational(1, 3) < Rational(1, 2));
  EXPECT_TRUE((Rational(5) - Rational(5)).Num() == 0);
  EXPECT_THROW(Rational(1, 0), GeneratorFailure);
  EXPECT_THROW(Rational(1) / Rational(0), GeneratorFailure);
  // A product beyond the 64-bit range throws instead of returning a value.
  EXPECT_THROW(Rational(INT64_MAX) * Rational(2), GeneratorFailure);
  EXPECT_THROW(Rational::FromWhole(0.5), GeneratorFailure);
}

}  // namespace
