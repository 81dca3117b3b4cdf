// Complex numbers as markup: the binomial form a + bi, the polar form with its
// argument, and the argument itself.
#pragma once

#include <string>

// a + bi as markup; a unit imaginary coefficient is not written, a pure real
// number has no "i", 0 + 0i is "0".
std::string WriteComplex(double re, double im);

// The argument of re + im i in radians, from 0 up to (not including) 2 pi:
// atan(im / re), plus pi when re < 0; pi / 2 on the positive imaginary axis and
// 3 pi / 2 on the negative one (and for 0).
double ComplexArgument(double re, double im);

// The units WritePolar can give the argument in.
enum class AngleUnit { Degrees, Radians, None };

// The polar form: the modulus with the argument written below and to its
// right, in degrees (six significant digits), in radians (a multiple of pi
// when exact), or no argument text. Sets Ctx().Pi.
std::string WritePolar(double re, double im, AngleUnit unit);
