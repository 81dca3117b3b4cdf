// The test reader of formulas in x: what it makes of the markup the
// generators write, each row a construct or a reading rule.
#include "tests/generators/common/formula_reader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using gen_test::Formula;

TEST(FormulaReaderTest, ReadsTheConstructsOfCalculusMarkup) {
  struct Row {
    const char* markup;
    double x;
    double value;
  };
  const double e = std::exp(1.0);
  const Row rows[] = {
      {"3&+Ix&-I^2 - 2&+Ix&-I + 1", 2, 9},
      {"&+Ix&-I^1^0", 2, 1024},  // an exponent written digit by digit
      {"#COC(2#SQR(&+Ix&-I^3#SQR)#N)(3#COC)", 4, 16.0 / 3},
      {"#RAD(#RI(3#RI)(&+Ix&-I - 9)^1^1#RAD)", 1, -std::pow(8.0, 11.0 / 3)},  // an odd root of a negative
      {"#EXP(_ 2&+Ix&-I#EXP)_ (&+Ix&-I - 1)", 1, 0},
      {"#POT(9#PB)(_ ln_ &+Ix&-I#POT)", e, 9},
      {"tan^2_ &+Ix&-I - &+Ix&-I", 1, std::pow(std::tan(1.0), 2) - 1},  // tan² x, then minus x
      {"&sen_ 3&+Ix&-I - 3&+Ix&-I_ cos_ 3&+Ix&-I", 1, std::sin(3.0) - 3 * std::cos(3.0)},
      {"-ln_ cos_ &+Ix&-I", 1, -std::log(std::cos(1.0))},  // a function of a function
      {"arc&sen_ ln_ &+Ix&-I", std::sqrt(e), std::asin(0.5)},
      {"#COC(4#N)(9#COC)_ ln_ |9&+Ix&-I& +& 7| + 2", -1, 4.0 / 9 * std::log(2.0) + 2},
      {"ln_ #NES(||#COC(1 - #SQR(1 - &+Ix&-I^2#SQR)#N)(&+Ix&-I#COC)#NES)", -0.6, std::log(0.2 / 0.6)},
      {"&-Iarctan&+Ix", 1, std::atan(1.0)},
      {"–&+Ix&-I_ cos_ &+Ix&-I", 2, -2 * std::cos(2.0)},                            // an en dash for the minus sign
      {"#COC(#&+Ix&-I_ (&sen_ ln_ &+Ix&-I + cos_ ln_ &+Ix&-I)#N)(2#COC)", 1, 0.5},  // a lone "#"
      {"#INT(#COC(_ &+Idx&-I#N)(1 + &+Ix&-I^2#COC)#INT)", 1, 0.5},                  // dx counts as 1
      {"#COC(5#N)((2&+Ix&-I + 3)_ ^4#COC)", 1, 5.0 / 625},                           // a space before the power
      {"#RAD(#RI( #RI)&+Ix&-I^3#RAD)", 4, 8},                                        // a blank index
  };
  for (const Row& r : rows) EXPECT_NEAR(Formula(r.markup)(r.x), r.value, 1e-9 * (1 + std::fabs(r.value))) << r.markup;
}

TEST(FormulaReaderTest, NotRealIsNotANumberAndUnreadableThrows) {
  EXPECT_TRUE(std::isnan(Formula("#SQR(1 - &+Ix&-I^2#SQR)")(2)));
  EXPECT_TRUE(std::isnan(Formula("ln_ &+Ix&-I")(-1)));
  EXPECT_TRUE(std::isnan(Formula("#COC(1#N)(&+Ix&-I#COC)")(0)));
  EXPECT_THROW(Formula("3&+Iy&-I"), std::runtime_error);
  EXPECT_THROW(Formula("(&+Ix&-I + 1"), std::runtime_error);
}

}  // namespace
