/*
 * Writes complex numbers as markup: WriteComplex joins the exact real and imaginary parts, and
 * WritePolar joins the square-root markup of the modulus with the angle from ComplexArgument.
 */
#include "core/services/complex_markup.h"

#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/text/text_util.h"

std::string WriteComplex(double a, double b) {
  if (a == 0 && b == 0) return "0";
  std::string real = a == 0 ? "" : ExactValueMarkup(a);
  const std::string imaginary = (std::fabs(b) != 1 ? ExactValueMarkup(std::fabs(b)) : "") + "&+I& i&-I";
  if (b == 0) return real;
  // The joiner carries the sign of b and only |b| is written, so with a = 0 and b < 0 the text
  // starts with the minus joiner.
  if (b < 0) real += "& -& ";
  else if (a != 0) real += "& +& ";
  return real + imaginary;
}

double ComplexArgument(double a, double b) {
  const double pi = 4 * std::atan(1.0);
  double theta;
  if (a != 0) theta = std::atan(b / a) + (a < 0 ? pi : 0);
  else theta = b > 0 ? pi / 2 : 3 * pi / 2;
  // Brings atan's result into [0, 2 pi): for a = 1, b = -1, atan gives -pi/4, which becomes 7
  // pi/4.
  if (theta < 0) theta += 2 * pi;
  if (theta >= 2 * pi) theta -= 2 * pi;
  return theta;
}

std::string WritePolar(double a, double b, AngleUnit unit) {
  const double pi = 4 * std::atan(1.0);
  Ctx().Pi = pi;
  const std::string modulus = SquareRootMarkup(a * a + b * b);
  const double theta = ComplexArgument(a, b);
  std::string argument;
  if (unit == AngleUnit::Degrees) {
    argument = SignificantMarkup(theta * 180 / pi, 6) + "°";
  } else if (unit == AngleUnit::Radians) {
    argument = ExactValueMarkup(theta);
    // The exact markup is kept only when it is a multiple of pi; otherwise the angle is written to
    // six significant digits.
    argument = txt::Contains(argument, "&pi") ? argument + " rad" : SignificantMarkup(theta, 6) + " rad";
  }
  return modulus + "#SPB(L #T)(" + argument + "#SPB)";
}
