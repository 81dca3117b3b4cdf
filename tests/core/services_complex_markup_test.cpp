// Complex numbers and angles as markup.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/services/angles.h"
#include "core/services/complex_markup.h"
#include "core/services/number_markup.h"
#include "tests/test_support.h"

namespace {

TEST(ComplexMarkup, ComplexNumbersInBinomialForm) {
  struct Case {
    double re, im;
    const char* text;
  } cases[] = {{0, 0, "0"},
               {5, 0, "5"},
               {0, 1, "&+I& i&-I"},
               {0, -3, "& -& 3&+I& i&-I"},
               {3, -2, "3& -& 2&+I& i&-I"},
               {0, -1, "& -& &+I& i&-I"},
               {-1, 1, "-1& +& &+I& i&-I"},
               {0.5, 4, "#COC(1#N)(2#COC)& +& 4&+I& i&-I"}};
  for (const Case& c : cases) EXPECT_EQ(WriteComplex(c.re, c.im), c.text) << c.re << " " << c.im;
}

TEST(ComplexMarkup, PolarFormWithTheArgumentBelow) {
  EXPECT_EQ(WritePolar(0, 0, AngleUnit::Degrees), "0#SPB(L #T)(270°#SPB)");
  EXPECT_EQ(WritePolar(-1, 0, AngleUnit::Degrees), "1#SPB(L #T)(180°#SPB)");
  EXPECT_EQ(WritePolar(1, -1, AngleUnit::Degrees), "#SQR(2#SQR)#SPB(L #T)(315°#SPB)");
  EXPECT_EQ(WritePolar(3, 4, AngleUnit::Degrees), "5#SPB(L #T)(53&.1301°#SPB)");
  const std::string radians = WritePolar(0, 2, AngleUnit::Radians);
  EXPECT_EQ(radians.substr(0, 13), "2#SPB(L #T)(#");
  EXPECT_NE(radians.find("&pi"), std::string::npos);
  EXPECT_NE(radians.find(" rad#SPB)"), std::string::npos);
  EXPECT_EQ(WritePolar(3, 4, AngleUnit::None), "5#SPB(L #T)(#SPB)");
}

TEST(ComplexMarkup, DegreesMinutesSecondsOnlyWhenNotZero) {
  EXPECT_EQ(WriteAngleDms(3600), "1°& ");
  EXPECT_EQ(WriteAngleDms(-3661), "-1°& 1'& 1\"");
  EXPECT_EQ(WriteAngleDms(7230.5), "2°& 30&.5\"");
  EXPECT_EQ(WriteAngleDms(0), "0°& ");
}

TEST(ComplexMarkup, ArgumentByQuadrantFromZeroToAFullTurn) {
  const double pi = 4 * std::atan(1.0);
  struct Case {
    double re, im, turns;  // the argument as a part of a full turn
  } cases[] = {{1, 0, 0},      {1, 1, 0.125},  {0, 2, 0.25},  {-1, 1, 0.375}, {-3, 0, 0.5},
               {-1, -1, 0.625}, {0, -2, 0.75}, {1, -1, 0.875}, {0, 0, 0.75}};
  for (const Case& c : cases) {
    const double theta = ComplexArgument(c.re, c.im);
    EXPECT_NEAR(theta, c.turns * 2 * pi, 1e-12) << c.re << " " << c.im;
    EXPECT_GE(theta, 0);
    EXPECT_LT(theta, 2 * pi);
  }
}

TEST(ComplexMarkup, SquareRootIsTheWholeNumberOnlyForAPerfectSquare) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {{25, "5"}, {0, "0"}, {1, "1"}, {2, "#SQR(2#SQR)"}, {2.25, "#SQR(2&.25#SQR)"}, {50, "#SQR(50#SQR)"}};
  for (const Case& c : cases) EXPECT_EQ(SquareRootMarkup(c.x), c.text) << c.x;
}

// The numbers the complex-number lists draw have whole parts from -28 to 28.
// Each is written in polar form with its argument in radians, and every number
// printed is read back and checked against exact arithmetic: the modulus is the
// root of a^2 + b^2, an argument written as a multiple of pi is exactly that
// angle, and every angle that whole parts make exact (the axes and diagonals)
// is written as one.
TEST(ComplexMarkup, EveryWholeNumberOfTheListsGetsItsTrueModulusAndArgument) {
  static const char* const kEighths[] = {"0",
                                         "#COC(&pi#N)(4#COC)",
                                         "#COC(&pi#N)(2#COC)",
                                         "#COC(3&pi#N)(4#COC)",
                                         "&pi",
                                         "#COC(5&pi#N)(4#COC)",
                                         "#COC(3&pi#N)(2#COC)",
                                         "#COC(7&pi#N)(4#COC)"};
  const std::string open = "#SPB(L #T)(", close = " rad#SPB)";
  for (long a = -28; a <= 28; ++a) {
    for (long b = -28; b <= 28; ++b) {
      if (a == 0 && b == 0) continue;
      const std::string polar = WritePolar(static_cast<double>(a), static_cast<double>(b), AngleUnit::Radians);
      SCOPED_TRACE(std::to_string(a) + " + " + std::to_string(b) + "i: " + polar);
      const size_t at = polar.find(open);
      ASSERT_NE(at, std::string::npos);
      ASSERT_EQ(polar.substr(polar.size() - close.size()), close);

      // The modulus: a whole k with k^2 = a^2 + b^2, or the root of exactly a^2 + b^2.
      const std::string modulus = polar.substr(0, at);
      const long square = a * a + b * b;
      if (modulus.rfind("#SQR(", 0) == 0) {
        EXPECT_EQ(modulus, "#SQR(" + std::to_string(square) + "#SQR)");
      } else {
        const long k = std::atol(modulus.c_str());
        EXPECT_EQ(std::to_string(k), modulus);
        EXPECT_EQ(k * k, square);
      }

      const std::string argument = polar.substr(at + open.size(), polar.size() - at - open.size() - close.size());
      const bool exact = a == 0 || b == 0 || std::labs(a) == std::labs(b);
      if (exact) {
        // Which eighth of a turn, from the signs alone.
        const int eighth = b == 0 ? (a > 0 ? 0 : 4)
                           : a == 0 ? (b > 0 ? 2 : 6)
                           : a > 0 ? (b > 0 ? 1 : 7)
                                   : (b > 0 ? 3 : 5);
        EXPECT_EQ(argument, kEighths[eighth]);
      } else {
        // No exact form: six significant figures of the true angle.
        EXPECT_EQ(argument.find("&pi"), std::string::npos);
        std::string digits = argument;
        const size_t point = digits.find("&.");
        if (point != std::string::npos) digits.replace(point, 2, ".");
        double truth = std::atan2(static_cast<double>(b), static_cast<double>(a));
        if (truth < 0) truth += 2 * M_PI;
        const double shown = std::stod(digits);
        const double unit = std::pow(10.0, std::floor(std::log10(truth)) - 5);
        EXPECT_LE(std::fabs(shown - truth), unit / 2 + 1e-12) << shown << " against " << truth;
      }
    }
  }
}

}  // namespace
