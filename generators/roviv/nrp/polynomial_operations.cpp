/*
 * Polynomial arithmetic on coefficient arrays indexed by power. Every operation reads the operands
 * from one shared PolynomialOperands and writes into PolyArrays().PolyValues, which it clears
 * first. Callers fill the operands, call one operation, then read the values. A product keeps all
 * 19 places, while powers and factoring multiply step by step and carry only places 0-9 of each
 * partial product into the next step.
 */
#include "generators/roviv/nrp/polynomial_operations.h"

#include <cmath>

#include "core/services/polynomial_markup.h"

namespace nrp {

PolynomialOperands& PolyOperands() {
  static PolynomialOperands operands;
  return operands;
}

namespace {

std::array<double, 19>& Values() { return PolyArrays().PolyValues; }

void ClearValues() { Values().fill(0); }

// PolyValues := A * W (powers 0-9 of each).
void MultiplyInto(const std::array<double, 10>& a, const std::array<double, 10>& w) {
  // Cleared because the loop adds into the places; i + j reaches 18, the last of the 19 places.
  ClearValues();
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) Values()[i + j] += a[i] * w[j];
}

std::array<double, 10> LowPowers() {
  std::array<double, 10> w{};
  for (int i = 0; i < 10; ++i) w[i] = Values()[i];
  return w;
}

}  // namespace

void PolyDifference() {
  ClearValues();
  for (int i = 0; i < 10; ++i) Values()[i] = PolyOperands().PolyOperandA[i] - PolyOperands().PolyOperandB[i];
}

void PolySum() {
  ClearValues();
  for (int i = 0; i < 10; ++i) Values()[i] = PolyOperands().PolyOperandB[i] + PolyOperands().PolyOperandA[i];
}

void PolyProduct() { MultiplyInto(PolyOperands().PolyOperandA, PolyOperands().PolyOperandB); }

void PolyPower(double n) {
  ClearValues();
  const std::array<double, 10>& a = PolyOperands().PolyOperandA;
  if (n < 0) return;
  const long long power = std::llround(n);
  if (power == 0) {
    Values()[0] = 1;
    return;
  }
  if (power == 1) {
    for (int i = 0; i < 10; ++i) Values()[i] = a[i];
    return;
  }
  // After the step for k the values hold A^k: for power 3, the first step gives A·A, then A
  // multiplies the low places of A².
  std::array<double, 10> w = a;
  for (long long k = 2; k <= power; ++k) {
    MultiplyInto(a, w);
    w = LowPowers();
  }
}

void PolyFromFactors(int n) {
  ClearValues();
  if (n <= 0) return;
  PolynomialOperands& ops = PolyOperands();
  // Copied because A is overwritten with each factor x - r. Place 0 of the roots is never read,
  // and at most 9 factors are taken.
  const std::array<double, 10> roots = ops.PolyOperandA;
  std::array<double, 10> w = ops.PolyOperandB;
  ops.PolyOperandA.fill(0);
  for (int k = 1; k <= n && k < 10; ++k) {
    ops.PolyOperandA.fill(0);
    ops.PolyOperandA[1] = 1;
    ops.PolyOperandA[0] = -roots[k];
    MultiplyInto(ops.PolyOperandA, w);
    w = LowPowers();
  }
}

}  // namespace nrp
