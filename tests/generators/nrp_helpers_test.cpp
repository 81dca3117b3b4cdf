// Polynomial arithmetic of the numbers module.
#include <gtest/gtest.h>

#include "core/services/polynomial_markup.h"
#include "generators/roviv/nrp/polynomial_operations.h"
#include "tests/test_support.h"

namespace {

using namespace nrp;

// Resets the operands and result arrays before each test, because the polynomial operations read
// and write this shared state rather than taking arguments.
class PolynomialOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both accessors return references, so assigning a default value clears coefficients left
    // behind by an earlier test.
    PolyOperands() = PolynomialOperands{};
    PolyArrays() = PolynomialArrays{};
  }
  // Coefficients of the last result, indexed by power: index 0 is the constant term.
  const std::array<double, 19>& Values() { return PolyArrays().PolyValues; }
};

TEST_F(PolynomialOperationsTest, SumsDifferencesAndProducts) {
  auto& ops = PolyOperands();
  ops.PolyOperandA[0] = 1, ops.PolyOperandA[1] = 2;  // 2x + 1
  ops.PolyOperandB[0] = -3, ops.PolyOperandB[2] = 1;  // x^2 - 3
  PolyArrays().PolyValues[15] = 9;                     // cleared by every operation
  PolySum();
  // (2x + 1) + (x^2 - 3) gives x^2 + 2x - 2.
  EXPECT_EQ(PolyArrayMarkup("x"), "x^2& +& 2x& -& 2");
  EXPECT_EQ(Values()[15], 0);
  PolyDifference();
  EXPECT_EQ(PolyArrayMarkup("x"), "-x^2& +& 2x& +& 4");
  PolyProduct();
  // (2x + 1)(x^2 - 3) gives 2x^3 + x^2 - 6x - 3.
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
  // A negative exponent leaves the constant coefficient 0, unlike power 0.
  PolyPower(-1);
  EXPECT_EQ(Values()[0], 0);

  ops.PolyOperandA = {};
  ops.PolyOperandA[1] = 2, ops.PolyOperandA[2] = 3;
  ops.PolyOperandB = {};
  ops.PolyOperandB[0] = 1;
  PolyFromFactors(2);
  // The expected result equals (x - 2)(x - 3), built from the 2 and 3 set in A.
  EXPECT_EQ(PolyArrayMarkup("x"), "x^2& -& 5x& +& 6");
  EXPECT_EQ(ops.PolyOperandA[1], 1);
  EXPECT_EQ(ops.PolyOperandA[0], -3);  // the last factor x - 3
}

}  // namespace
