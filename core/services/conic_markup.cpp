/*
 * Writes conic equations either in reduced form or, when expanded, as a general form that
 * GeneralForm builds from five coefficients; Shifted writes each centred letter and LinearSide the
 * factor side of a parabola.
 */
#include "core/services/conic_markup.h"

#include <cmath>

#include "core/services/checked_math.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/services/number_theory.h"

namespace {

const char* const kX = "&+Ix&-I";
const char* const kY = "&+Iy&-I";

// The letter shifted by c: "(x - c)" or "(x + |c|)", the letter alone for c = 0.
std::string Shifted(const char* letter, double c, bool hardJoiners) {
  if (c == 0) return letter;
  // The letter is shifted by -c, so a negative c is written as a plus with its absolute value: c =
  // -2 gives (x + 2).
  const char* joiner = c < 0 ? (hardJoiners ? "& +& " : " + ") : (hardJoiners ? "& -& " : " - ");
  return std::string("(") + letter + joiner + StandardNumberText(std::fabs(c)) + ")";
}

// y^2 = B x (or x^2 = A y): the sign and the factor of the linear side.
std::string LinearSide(double factor, const std::string& shifted) {
  return (factor < 0 ? "-_ " : "") + (std::fabs(factor) != 1 ? StandardNumberText(std::fabs(factor)) + "_ " : "") +
         shifted;
}

std::string Part(const char* letter, double c, double denominator) {
  return "#COC( " + Shifted(letter, c, false) + "^2#N)(" + StandardNumberText(denominator) + "#COC)";
}

// x^2, y^2, x, y and constant coefficients written as "... = 0".
std::string GeneralForm(const double (&coefficients)[5]) {
  static const char* const kTerms[5] = {"&+Ix&-I^2", "&+Iy&-I^2", "&+Ix&-I", "&+Iy&-I", nullptr};
  std::string text;
  bool first = true;
  for (int i = 0; i < 5; ++i) {
    const double value = coefficients[i];
    if (value == 0) continue;
    if (first) text += value < 0 ? "-" : "";
    else text += value < 0 ? "& -& " : "& +& ";
    first = false;
    // A null term marks the constant, written as its number alone; the other terms leave out a
    // coefficient of 1.
    if (!kTerms[i]) {
      text += NumberMarkup(std::fabs(value));
    } else {
      if (std::fabs(value) != 1) text += NumberMarkup(std::fabs(value));
      text += std::string("_ ") + kTerms[i];
    }
  }
  return text + "& =& 0";
}

}  // namespace

std::string ConicReducedMarkup(double A, double B, double h, double k, int signX, int signY, bool expanded) {
  const bool circle = A == B && A != 0 && signX >= 1 && signY >= 1;
  const bool parabola = (A == 0) != (B == 0);
  if (A == 0 && B == 0) return "";

  if (!expanded) {
    if (circle)
      return Shifted(kX, h, true) + "^2& +& " + Shifted(kY, k, true) + "^2& =& " + StandardNumberText(A);
    if (parabola) {
      if (A == 0) return Shifted(kY, k, true) + "^2& =& " + LinearSide(B, Shifted(kX, h, true));
      return Shifted(kX, h, true) + "^2& =& " + LinearSide(A, Shifted(kY, k, true));
    }
    const std::string x = Part(kX, h, A), y = Part(kY, k, B);
    std::string text;
    // Later tests override earlier ones: a negative y sign puts the y part after a minus, and a
    // negative x sign puts the y part first.
    if (signX > 0 && signY > 0) text = x + "& +& " + y + "& =& 1";
    if (signY < 0) text = x + "& -& " + y + "& =& 1";
    if (signX < 0) text = y + "& -& " + x + "& =& 1";
    return text;
  }

  // (x - h)^2 + (y - k)^2 = A multiplied out: h = 1, k = 2, A = 9 give x^2 + y^2 - 2x - 4y - 4 =
  // 0.
  if (circle) return GeneralForm({1, 1, -2 * h, -2 * k, h * h + k * k - A});
  if (parabola) {
    // (y - k)^2 = B(x - h) multiplied out and moved to one side; the branch below is the same with
    // x and y swapped.
    if (A == 0) return GeneralForm({0, 1, -B, -2 * k, B * h + k * k});
    return GeneralForm({1, 0, -2 * h, -A, A * k + h * h});
  }
  // Multiplying by L, a multiple of A and B, clears the denominators: with L = 36, A = 4, B = 9
  // and centre 0, p = 9 and q = 4 give 9x^2 + 4y^2 - 36 = 0.
  const double L = RealLcm(A, B);
  const double p = CheckedDiv(L, A), q = CheckedDiv(L, B);
  double c[5] = {p * signX, q * signY, -2 * p * h * signX, -2 * q * k * signY, h * h * p * signX + k * k * q * signY - L};
  // Every sign flips when the x^2 coefficient is negative, so the equation starts with a positive
  // term.
  if (c[0] < 0)
    for (double& value : c) value = -value;
  return GeneralForm(c);
}
