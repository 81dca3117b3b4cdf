// Polynomial arithmetic of the numbers module on its coefficient arrays.
#pragma once

#include <array>

namespace nrp {

// The operands of the polynomial operations; the result goes to
// PolyArrays().PolyValues (powers 0-18), which every operation clears first.
struct PolynomialOperands {
  std::array<double, 10> PolyOperandA{};
  std::array<double, 10> PolyOperandB{};
};
PolynomialOperands& PolyOperands();

void PolyDifference();  // A - B
void PolySum();         // B + A
void PolyProduct();     // B * A
// A to the power n (n rounded to a whole number); powers above 9 of the
// intermediate results are dropped.
void PolyPower(double n);
// B * (x - r1) ... (x - rn), the roots in places 1..n of A; A is left holding
// the last factor.
void PolyFromFactors(int n);

}  // namespace nrp
