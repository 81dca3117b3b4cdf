// Derivatives of functions given implicitly by an equation in x and y: a sum
// of two monomials, a power product plus sin(A x y) or cos(A x y), plus
// ln(x + y^m) or the root of x + y^m, plus A/(1 + B x y). Each derivative is
// written from its kind's formula as one fraction, cleared of common powers.
#include <string>

#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

// Y is the italic y; G goes between the factors of each product written here, as between x^P and
// y^Q.
const std::string Y = markup::Italic("y"), G = "_ ";

double R(double lo, double hi) { return RandomInRange(lo, hi, 1, true); }
// The coefficient, left out when it is 1.
std::string Coefficient(double v) { return v == 1 ? "" : Number(v); }
// "^e" when the exponent is above 1.
std::string Exponent(double e) { return e > 1 ? "^" + Number(e) : ""; }

}  // namespace

// Each kind writes -F_x/F_y, F being the equation's left side, with both parts scaled by one
// factor so that no fraction or negative power is left; the constant Right drops out.
ListItem ImplicitDerivativeItem(const ImplicitNumbers& v) {
  const double A = v.A, B = v.B, n = v.n, m = v.m;
  std::string equation, numerator, denominator;
  switch (v.Kind) {
    case 1: {
      const double P = v.P, Q = v.Q, p = v.p, q = v.q;
      equation = Coefficient(A) + kX + "^" + Number(P) + G + Y + "^" + Number(Q) + " + " + Coefficient(B) + kX + Exponent(p) + G +
                 Y + Exponent(q);
      // Dividing F_x and F_y by x^(p-1) y^(q-1) leaves these powers, which are positive because P
      // > p and Q > q; g divides all four coefficients. Example A=2, P=3, Q=2, B=4, p=q=1: g = 2,
      // and the answer is (-3x^2y^2 - 2y)/(2x^3y + 2x).
      double g = RealGcd(A * P, A * Q);
      g = RealGcd(B * q, g);
      g = RealGcd(B * p, g);
      numerator = "-" + Coefficient(A * P / g) + kX + Exponent(P - p) + G + Y + "^" + Number(Q - q + 1) + " - " +
                  Coefficient(B * p / g) + Y;
      denominator = Coefficient(A * Q / g) + kX + "^" + Number(P - p + 1) + G + Y + Exponent(Q - q) + " + " +
                    Coefficient(B * q / g) + kX;
      break;
    }
    case 2: {
      const std::string T = Coefficient(A) + kX + G + Y, S = "&sen_ (" + T + ")", K = "&cos_ (" + T + ")";
      equation = kX + Exponent(n) + G + Y + Exponent(m) + " + " + S;
      // g is the common divisor of n, A and m; a power that falls to 0 when n or m is 1 drops its
      // letter. Example n=2, m=4, A=6: g=2, and the answer is (-xy^4 - 3y cos 6xy)/(2x^2y^3 + 3x
      // cos 6xy).
      const double g = RealGcd(RealGcd(n, A), m);
      numerator = "-" + Coefficient(n / g) + (n - 1 > 0 ? kX : "") + Exponent(n - 1) + G + Y + Exponent(m) + " - " +
                  Coefficient(A / g) + Y + G + K;
      denominator = Coefficient(m / g) + kX + Exponent(n) + (m - 1 > 0 ? G + Y : "") + Exponent(m - 1) + " + " +
                    Coefficient(A / g) + kX + G + K;
      break;
    }
    case 3: {
      const std::string T = Coefficient(A) + kX + G + Y, S = "&sen_ (" + T + ")", K = "&cos_ (" + T + ")";
      equation = kX + Exponent(n) + G + Y + " + " + K;
      // The derivative of cos turns the sign of the A terms; this kind is not reduced by a common
      // divisor.
      numerator = "-" + Coefficient(n) + (n - 1 > 0 ? kX : "") + Exponent(n - 1) + G + Y + " + " + Coefficient(A) + Y +
                  G + S;
      denominator = kX + Exponent(n) + " - " + Coefficient(A) + kX + G + S;
      break;
    }
    case 4:
      equation = kX + "^" + Number(n) + G + Y + " + ln_ (" + kX + " + " + Y + "^" + Number(m) + ")";
      // F_x and F_y are multiplied by x + y^m to clear the logarithm's quotient, which gives the
      // -1 and the power m + 1.
      numerator = "-1 - " + Number(n) + kX + "^" + Number(n) + G + Y + " - " + Number(n) + kX + Exponent(n - 1) + G + Y + "^" + Number(m + 1);
      denominator = kX + "^" + Number(n + 1) + " + " + kX + "^" + Number(n) + G + Y + "^" + Number(m) + " + " + Number(m) + Y + Exponent(m - 1);
      break;
    case 5: {
      const std::string V = markup::SquareRoot(kX + " + " + Y + "^" + Number(m));
      equation = kX + "^" + Number(n) + G + Y + " + " + V;
      // Multiplying by twice the root clears the root's derivative 1/(2 root), hence the factor 2n
      // and the -1.
      numerator = "-1 - " + Number(2 * n) + kX + Exponent(n - 1) + G + Y + G + V;
      denominator = Number(m) + Y + Exponent(m - 1) + " + 2" + kX + "^" + Number(n) + G + V;
      break;
    }
    default: {
      const std::string T = "1 + " + Number(B) + kX + G + Y, W = "(" + T + ")^2";
      equation = kX + "^" + Number(n) + G + Y + " + " + markup::Fraction(Number(A), T);
      // Multiplying by (1 + Bxy)^2 clears the quotients A B y/(1 + Bxy)^2 and A B x/(1 + Bxy)^2
      // from F_x and F_y.
      numerator = Number(B * A) + Y + " - " + Number(n) + kX + Exponent(n - 1) + G + Y + G + W;
      denominator = W + G + kX + "^" + Number(n) + " - " + Number(B * A) + kX;
      break;
    }
  }
  ListItem item;
  item.Given = equation + " = " + Number(v.Right);
  item.Answer = markup::Fraction(numerator, denominator);
  return item;
}

void ImplicitDerivativeList() {
  const std::string heading = ListHeading("HallarDerivadaImplic", "&LF");
  ListKinds kinds = ListKinds::CycleWithRandom(6, 6);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    ImplicitNumbers v;
    v.Kind = kinds.Pick(i, attempt);
    const auto right = [&] {
      // A 0 is replaced by a draw from 1 to 9, so the right side of the equation is not 0.
      v.Right = 15 - R(1, 30);
      if (v.Right == 0) v.Right = R(1, 9);
    };
    switch (v.Kind) {
      case 1:
        v.A = R(1, 20);
        v.B = R(1, 20);
        right();
        v.p = R(1, 7);
        // P = p + R(1, 5) keeps P above p, which case 1 of the builder needs; past 9 it falls back
        // to p + 1, and p is at most 7.
        v.P = v.p + R(1, 5);
        if (v.P > 9) v.P = v.p + 1;
        v.q = R(1, 7);
        v.Q = v.q + R(1, 5);
        if (v.Q > 9) v.Q = v.q + 1;
        break;
      case 2:
        v.A = R(1, 9);
        right();
        v.m = R(1, 8);
        v.n = R(1, 8);
        break;
      case 3:
        v.A = R(1, 9);
        right();
        v.n = R(1, 8);
        break;
      case 4:
      case 5:
        right();
        // Kinds 4 to 6 draw n from 2 up because their equations write x^n with "^"
        // unconditionally.
        v.n = R(2, 8);
        v.m = R(2, 8);
        break;
      default:
        v.A = R(1, 9);
        v.B = R(2, 12);
        right();
        v.n = R(2, 8);
        break;
    }
    return ImplicitDerivativeItem(v);
  });
  WriteList(heading, items, Columns({5, 50}), Columns({10, 55}).Separator(" " + markup::Italic("y") + "_ ' = "));
}

}  // namespace lfd
