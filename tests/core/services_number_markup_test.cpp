// The standard number text and the number markup services, in the C locale
// and in a comma locale.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "tests/core/locale_fixture.h"

namespace {

class NumberTextTest : public AnyLocaleTest {};
INSTANTIATE_ANY_LOCALE(NumberTextTest);

TEST_P(NumberTextTest, StandardNumberText) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {0, "0"},
      {0.5, ".5"},
      {-0.5, "-.5"},
      {-2, "-2"},
      {100, "100"},
      {1234.5, "1234.5"},
      {0.1 + 0.2, ".3"},                   // no rounding noise
      {0.9999999999999999, "1"},
      {1.0 / 3, ".333333333333333"},       // 15 significant digits, rounded
      {2.0 / 3, ".666666666666667"},
      {123456789012345.6, "123456789012346"},
      {999999999999999.9, "1E+15"},        // rounding carries into the exponent form
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {1e100, "1E+100"},
      {0.0001, ".0001"},
      {1e-5, "1E-05"},
      {-1.23456789012345678e-7, "-1.23456789012346E-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(StandardNumberText(c.x), c.text) << c.x;
}

TEST_P(NumberTextTest, NumberMarkup) {
  const struct {
    double x;
    const char* markup;
  } cases[] = {
      {0.5, "0&.5"},       {-2, "-2"},          {1234.5, "1234&.5"},  {1e-5, "1&E-5"},
      {1.5e20, "1&.5&E+20"}, {-1e-5, "-1&E-5"}, {-0.25, "-0&.25"},   {0.1 + 0.2, "0&.3"},
      {-0.0, "0"},         {1e100, "1&E+100"},  {2.5e-12, "2&.5&E-12"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberMarkup(c.x), c.markup) << c.x;
}

TEST_P(NumberTextTest, SignificantMarkup) {
  const struct {
    double x, n;
    const char* markup;
  } cases[] = {
      {123456, 3, "1&.23&E5"},   {0.000123456, 2, "1&.2&E-4"}, {999999, 2, "1&.0&E6"},
      {-1234.5, 3, "-1230"},     {0, 4, "0"},                  {123456, 1, "1&E5"},
      {2.5, 3, "2&.5"},          {100000, 3, "1&.00&E5"},      {0.009, 2, "9&.0&E-3"},
      {0.01, 2, "0&.01"},        {-0.000123456, 3, "-1&.23&E-4"}, {6.0e24, 2, "6&.0&E24"},
  };
  for (const auto& c : cases) EXPECT_EQ(SignificantMarkup(c.x, c.n), c.markup) << c.x << " n=" << c.n;
}

// The value a statement prints: the same rounding as SignificantMarkup, so that
// an answer worked from it agrees with what the reader works from.
TEST_P(NumberTextTest, SignificantValueIsThePrintedValue) {
  const struct {
    double x, n, value;
    const char* markup;
  } cases[] = {
      {0.13256, 3, 0.133, "0&.133"},        {-1234.5, 3, -1230, "-1230"},
      {2.675, 3, 2.68, "2&.68"},            // the decimal half as written rounds up
      {-2.675, 3, -2.68, "-2&.68"},         // and away from 0 below it
      {6.69512e-14, 3, 6.70e-14, "6&.70&E-14"}, {999999, 2, 1.0e6, "1&.0&E6"},
      {0.0099996, 3, 0.01, "1&.00&E-2"},    {0, 4, 0, "0"},
      {3.1622776601683795e-9, 3, 3.16e-9, "3&.16&E-9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignificantValue(c.x, c.n), c.value) << c.x << " n=" << c.n;
    EXPECT_EQ(SignificantMarkup(c.x, c.n), c.markup) << c.x << " n=" << c.n;
  }
  EXPECT_THROW(SignificantValue(std::numeric_limits<double>::infinity(), 3), GeneratorFailure);
  EXPECT_THROW(SignificantValue(1.5, 0), GeneratorFailure);
  EXPECT_THROW(SignificantValue(1.5, 2.5), GeneratorFailure);
}

// A half that a reader works out by hand from short decimals rounds up, also
// when the double that arithmetic gives for it lies a few units of its last
// place off: 5 * 1.15^2 = 6.6125 came out of a solved circuit as
// 6.6124999999999945 and was printed 6.612.
TEST_P(NumberTextTest, ExactHalvesRoundUpWhateverTheArithmeticNoise) {
  const struct {
    double half;  // a product of short decimals
    double n, value;
    const char* markup;
  } cases[] = {
      {6.6125, 4, 6.613, "6&.613"},             // 5 * 1.15^2
      {0.1225, 2, 0.12, "0&.12"},               // 0.35^2 to 2 figures is no half
      {0.1225, 3, 0.123, "0&.123"},
      {15.625, 4, 15.63, "15&.63"},             // 2.5^3
      {0.105, 2, 0.11, "0&.11"},                // 1.5 * 0.07
      {156.25, 4, 156.3, "156&.3"},             // 12.5^2
      {6.75e-9, 2, 6.8e-9, "6&.8&E-9"},         // 4.5e-7 * 1.5e-2
      {2812500, 4, 2.813e6, "2&.813&E6"},       // 250 * 4.5 * 2500
      {-6.6125, 4, -6.613, "-6&.613"},          // away from 0 below it
      {98.65, 3, 98.7, "98&.7"},                // 19.73 * 5
  };
  for (const auto& c : cases) {
    double below = c.half, above = c.half;
    for (int ulps = 0; ulps <= 64; ++ulps) {
      for (const double x : {below, above}) {
        EXPECT_EQ(SignificantValue(x, c.n), c.value) << std::setprecision(17) << x << " n=" << c.n;
        EXPECT_EQ(SignificantMarkup(x, c.n), c.markup) << std::setprecision(17) << x << " n=" << c.n;
      }
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 2 * above);
    }
  }
  EXPECT_EQ(SignificantValue(6.6124999999999945, 4), 6.613);  // the circuit's value
  EXPECT_EQ(RoundAtExponent(2.6749999999999994, -3), 2.68);
  EXPECT_EQ(RoundAtExponent(-2.6749999999999994, -3), -2.67);  // halves towards plus infinity
  // A value below the half at 12 figures is no half: it rounds down.
  EXPECT_EQ(SignificantValue(6.61249999999, 4), 6.612);
  EXPECT_EQ(RoundAtExponent(2.67499999999, -3), 2.67);
  // Rounding to 12 figures or more keeps every digit: nothing there is noise.
  EXPECT_EQ(SignificantValue(6.61249999999945, 13), 6.612499999999);
  EXPECT_EQ(SignificantValue(1.23456789012345, 15), 1.23456789012345);
}

TEST_P(NumberTextTest, GroupedNumberMarkup) {
  EXPECT_EQ(GroupedNumberMarkup(1234567.891, ""), "1_ 234_ 567&.891");
  EXPECT_EQ(GroupedNumberMarkup(0, "-12345,678901"), "-12_ 345&.678_ 901");
  EXPECT_EQ(GroupedNumberMarkup(1234.5678, ""), "1234&.5678");
  EXPECT_EQ(GroupedNumberMarkup(-1234567, ""), "-1_ 234_ 567");
  EXPECT_EQ(GroupedNumberMarkup(0, " 12 345&.5 "), "12_ 345&.5");
  EXPECT_EQ(GroupedNumberMarkup(1.5e20, ""), "1&.5&E+20");
}

// Numbers read from text are read without the locale as well.
TEST_P(NumberTextTest, ValReadsAPointWhateverTheLocale) {
  EXPECT_EQ(txt::Val("6.0E24"), 6.0e24);
  EXPECT_EQ(txt::Val(" 2.5 kg"), 2.5);
  EXPECT_EQ(txt::Val("-.5"), -0.5);
  EXPECT_EQ(txt::Val("+3"), 3);
}

TEST(NumberMarkup, ValuesThatAreNotFiniteNeverBecomeText) {
  for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW(NumberMarkup(x), GeneratorFailure);
    EXPECT_THROW(SignificantMarkup(x, 3), GeneratorFailure);
    EXPECT_THROW(GroupedNumberMarkup(x, ""), GeneratorFailure);
    EXPECT_THROW(StandardNumberText(x), GeneratorFailure);
  }
  EXPECT_THROW(SignificantMarkup(1.5, 1e9), GeneratorFailure);  // would append zeros without end
}

TEST(RoundAtExponent, RoundsToAPowerOfTenWithHalvesUp) {
  const struct {
    double x, e, expected;
  } cases[] = {
      {1234.567, 0, 1230}, {3.14159, -3, 3.14}, {-2.5, -1, -2},  {2.5, -1, 3},
      {29, 0, 30},         // exactly 30, not 30.000000000000004
      {2.675, -3, 2.68},   // the decimal half as written rounds up
      {-2.675, -3, -2.67}, {0.30000000000000004, -2, 0.3}, {4, 5, 0}, {-4, 5, 0},
      {123.456, -4, 123.456}, {1e-20, -4, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundAtExponent(c.x, c.e), c.expected) << c.x << " at " << c.e;
    EXPECT_EQ(Ctx().ServiceError, 0);
  }
  for (const auto& [x, e] : {std::pair{1e300, -20.0}, {5.0, 400.0}, {std::nan(""), 0.0}}) {
    EXPECT_EQ(RoundAtExponent(x, e), 0);
    EXPECT_EQ(Ctx().ServiceError, 1) << x << " at " << e;
  }
}

TEST(SnapToInteger, MakesNearlyWholeNumbersWhole) {
  EXPECT_EQ(SnapToInteger(2.99999996), 3);
  EXPECT_EQ(SnapToInteger(2.9999999), 2.9999999);
  EXPECT_EQ(SnapToInteger(-4.00000003), -4);
  EXPECT_EQ(SnapToInteger(0.1 + 0.2), 0.1 + 0.2);
  EXPECT_EQ(SnapToInteger(1e300), 1e300);
  EXPECT_EQ(Ctx().ServiceError, 0);
}

}  // namespace
