// Private helpers of the numbers module: complex numbers and angles as markup,
// and polynomial arithmetic on the module's coefficient arrays.
#pragma once

#include <array>
#include <string>

// a + bi as markup; a unit imaginary coefficient is not written, a pure real
// number has no "i", 0 + 0i is "0".
std::string WriteComplex(double re, double im);

// The polar form: the modulus with the argument written below and to its
// right. unit 1: degrees; 0: radians (a multiple of pi when exact); any other
// value: no argument text. Sets Ctx().Pi.
std::string WritePolar(double re, double im, int unit);

// An amount in seconds of arc (or of time) as degrees, minutes and seconds;
// minutes and seconds only when not zero.
std::string WriteAngleDms(double seconds);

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
