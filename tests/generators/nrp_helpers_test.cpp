// Complex numbers, angles and polynomial arithmetic of the numbers module.
#include <gtest/gtest.h>

#include "core/services/polynomial_markup.h"
#include "generators/roviv/nrp/nrp_helpers.h"
#include "tests/test_support.h"

namespace {

TEST(NumbersHelpers, ComplexNumbersInBinomialForm) {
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

TEST(NumbersHelpers, PolarFormWithTheArgumentBelow) {
  EXPECT_EQ(WritePolar(0, 0, 1), "0#SPB(L #T)(270°#SPB)");
  EXPECT_EQ(WritePolar(-1, 0, 1), "1#SPB(L #T)(180°#SPB)");
  EXPECT_EQ(WritePolar(1, -1, 1), "#SQR(2#SQR)#SPB(L #T)(315°#SPB)");
  EXPECT_EQ(WritePolar(3, 4, 1), "5#SPB(L #T)(53&.1301°#SPB)");
  const std::string radians = WritePolar(0, 2, 0);
  EXPECT_EQ(radians.substr(0, 13), "2#SPB(L #T)(#");
  EXPECT_NE(radians.find("&pi"), std::string::npos);
  EXPECT_NE(radians.find(" rad#SPB)"), std::string::npos);
  EXPECT_EQ(WritePolar(3, 4, 7), "5#SPB(L #T)(#SPB)");
}

TEST(NumbersHelpers, DegreesMinutesSecondsOnlyWhenNotZero) {
  EXPECT_EQ(WriteAngleDms(3600), "1°& ");
  EXPECT_EQ(WriteAngleDms(-3661), "-1°& 1'& 1\"");
  EXPECT_EQ(WriteAngleDms(7230.5), "2°& 30&.5\"");
  EXPECT_EQ(WriteAngleDms(0), "0°& ");
}

class PolynomialOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PolyOperands() = PolynomialOperands{};
    PolyArrays() = PolynomialArrays{};
  }
  const std::array<double, 19>& Values() { return PolyArrays().PolyValues; }
};

TEST_F(PolynomialOperationsTest, SumsDifferencesAndProducts) {
  auto& ops = PolyOperands();
  ops.PolyOperandA[0] = 1, ops.PolyOperandA[1] = 2;  // 2x + 1
  ops.PolyOperandB[0] = -3, ops.PolyOperandB[2] = 1;  // x^2 - 3
  PolyArrays().PolyValues[15] = 9;                     // cleared by every operation
  PolySum();
  EXPECT_EQ(PolyArrayMarkup("x"), "x^2& +& 2x& -& 2");
  EXPECT_EQ(Values()[15], 0);
  PolyDifference();
  EXPECT_EQ(PolyArrayMarkup("x"), "-x^2& +& 2x& +& 4");
  PolyProduct();
  EXPECT_EQ(PolyArrayMarkup("x"), "2x^3& +& x^2& -& 6x& -& 3");
}

TEST_F(PolynomialOperationsTest, PowersAndProductsOfFactors) {
  auto& ops = PolyOperands();
  PolyPower(0);
  EXPECT_EQ(Values()[0], 1);  // even when A is zero
  ops.PolyOperandA[0] = 1, ops.PolyOperandA[1] = 1;
  PolyPower(3);
  EXPECT_EQ((std::array<double, 4>{Values()[0], Values()[1], Values()[2], Values()[3]}),
            (std::array<double, 4>{1, 3, 3, 1}));
  PolyPower(-1);
  EXPECT_EQ(Values()[0], 0);

  ops.PolyOperandA = {};
  ops.PolyOperandA[1] = 2, ops.PolyOperandA[2] = 3;
  ops.PolyOperandB = {};
  ops.PolyOperandB[0] = 1;
  PolyFromFactors(2);
  EXPECT_EQ(PolyArrayMarkup("x"), "x^2& -& 5x& +& 6");
  EXPECT_EQ(ops.PolyOperandA[1], 1);
  EXPECT_EQ(ops.PolyOperandA[0], -3);  // the last factor x - 3
}

}  // namespace
