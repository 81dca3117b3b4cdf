/*
 * Turns complex numbers and angles into exercise markup: a + bi in binomial form, the modulus and
 * argument in polar form, and a count of seconds as degrees, minutes and seconds. WritePolar also
 * stores pi in the shared problem context.
 */
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/real_fractions.h"
#include "core/text/text_util.h"
#include "generators/roviv/nrp/nrp_helpers.h"

std::string WriteComplex(double a, double b) {
  if (a == 0 && b == 0) return "0";
  std::string real = a == 0 ? "" : ExactValueMarkup(a);
  // The coefficient 1 is dropped and the sign is written apart, so b = -1 gives only the i after
  // "& -& ".
  const std::string imaginary = (std::fabs(b) != 1 ? ExactValueMarkup(std::fabs(b)) : "") + "&+I& i&-I";
  if (b == 0) return real;
  if (b < 0) real += "& -& ";
  else if (a != 0) real += "& +& ";
  return real + imaginary;
}

std::string WritePolar(double a, double b, int unit) {
  const double pi = 4 * std::atan(1.0);
  Ctx().Pi = pi;
  const double square = a * a + b * b;
  std::string modulus;
  // The root is exact when whole: 25 gives 5, 2.25 gives 1.5, 8 stays under the root sign.
  if (IsWhole(square) ? IsPerfectSquare(square) : FractionalPart(std::sqrt(square)) == 0)
    modulus = NumberMarkup(std::sqrt(square));
  else
    modulus = "#SQR(" + NumberMarkup(square) + "#SQR)";

  double theta;
  // atan covers only the right half-plane, so pi is added for a < 0: a = -1, b = -1 gives pi/4 +
  // pi = 5pi/4.
  if (a != 0) theta = std::atan(b / a) + (a < 0 ? pi : 0);
  else theta = b > 0 ? pi / 2 : 3 * pi / 2;
  if (theta < 0) theta += 2 * pi;
  if (theta >= 2 * pi) theta -= 2 * pi;

  std::string argument;
  if (unit == 1) {
    argument = SignificantMarkup(theta * 180 / pi, 6) + "°";
  } else if (unit == 0) {
    argument = ExactValueMarkup(theta);
    argument = txt::Contains(argument, "&pi") ? argument + " rad" : SignificantMarkup(theta, 6) + " rad";
  }
  return modulus + "#SPB(L #T)(" + argument + "#SPB)";
}

// 3725 seconds: d = 1, r = 125, m = 2, sec = 5, written 1° 2' 5"; zero minutes or seconds are left
// out.
std::string WriteAngleDms(double s) {
  const double total = std::fabs(s);
  const double d = std::floor(total / 3600);
  const double r = total - 3600 * d;
  const double m = std::floor(r / 60);
  const double sec = r - 60 * m;
  std::string text = NumberMarkup(d) + "°& ";
  if (m != 0) text += NumberMarkup(m) + "'& ";
  if (sec != 0) text += NumberMarkup(sec) + "\"";
  return s < 0 ? "-" + text : text;
}
