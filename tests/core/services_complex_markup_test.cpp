// Complex numbers and angles as markup.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
