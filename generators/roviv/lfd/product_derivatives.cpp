// Derivatives of products and of single functions in x: a polynomial, k sin x
// and k cos x, roots and powers of x, powers of x, e^x and ln x times a sine,
// cosine, logarithm or exponential, sin x cos x, two binomials in powers of x,
// a quotient of two roots of x, sin x, cos x and ln x over a constant, b a^x.
// Each derivative is written simplified.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

// " + " before a positive value, " - " otherwise.
std::string S(double v) { return v > 0 ? " + " : " - "; }

}  // namespace

ListItem ProductDerivativeItem(int kind, const ProductNumbers& v) {
  // Kinds 27, 28 and 29 become 1, 2 and 5. The drawing lambda also fills them as those kinds, so
  // they repeat those exercises with fresh numbers.
  if (kind == 27) kind = 1;
  if (kind == 28) kind = 2;
  if (kind == 29) kind = 5;
  const std::string X = kX;
  // K, the size of k, lets a later term print its own sign through S or a ternary while Number(k)
  // leads the first term.
  const double k = v.k, K = std::fabs(k), n = v.n;
  std::string y, dy;
  switch (kind) {
    case 1:
      y = PolynomialMarkup(v.A, v.B, v.C, v.D, v.E, "");
      // Each coefficient is multiplied by its old power and moved one place toward the constant,
      // so A = 2 and B = -3 give 8 and -9 as the two leading coefficients.
      dy = PolynomialMarkup(0, 4 * v.A, 3 * v.B, 2 * v.C, v.D, "");
      break;
    case 2:
      y = markup::Root(Number(v.r), X + "^" + Number(v.s));
      // The r-th root of x^s is x^(s/r). Its derivative, (s/r) x^(s/r - 1), is written over the
      // root of x^(r - s), so r = 3 and s = 2 give 2/(3 ∛x).
      dy = markup::Fraction(Number(v.s), Number(v.r) + "_ " + markup::Root(Number(v.r), X + "^" + Number(v.r - v.s)));
      break;
    case 3:
      y = Number(k) + "_ &sen_ " + X;
      dy = Number(k) + "_ cos_ " + X;
      break;
    case 4:
      y = Number(k) + "_ cos_ " + X;
      dy = Number(-k) + "_ &sen_ " + X;
      break;
    case 5: {
      const double a = v.a, b = v.b, u = v.u, w = v.v, p = v.p, q = v.q;
      y = "(" + (a != 1 ? Number(a) : "") + X + "^" + Number(p) + S(b) + Number(std::fabs(b)) + ")·(" + (u != 1 ? Number(u) : "") + X +
          "^" + Number(q) + S(w) + Number(std::fabs(w)) + ")";
      // By the product rule this is a u (p + q) x^(p+q-1) + a w p x^(p-1) + b u q x^(q-1). With a
      // = 2, b = 3, u = 1, w = -4, p = 3 and q = 2 it prints 10x^4 - 24x^2 + 6x, leaving off a
      // power of 1.
      dy = Number(a * u * p + a * u * q) + X + "^" + Number(p + q - 1) + S(a * w * p) + Number(std::fabs(a * w * p)) + X +
           (p - 1 > 1 ? "^" + Number(p - 1) : "") + S(b * u * q) + Number(std::fabs(b * u * q)) + X +
           (q - 1 > 1 ? "^" + Number(q - 1) : "");
      break;
    }
    case 6:
      y = Number(k) + "_ " + markup::SquareRoot(X);
      // An even k is halved instead of keeping the 2 in the denominator, so 6√x gives 3/√x.
      dy = IsEvenWhole(k) ? markup::Fraction(Number(k / 2), markup::SquareRoot(X))
                          : markup::Fraction(Number(k), "2" + markup::SquareRoot(X));
      break;
    case 7: {
      // The result is k/(n · root of x^(n-1)) reduced by gcd(k, n). k = 6 and n = 4 give 3/(2
      // ∜x³), and a reduced n of 1 is left out.
      const double g = RealGcd(k, n);
      y = Number(k) + "_ " + markup::Root(Number(n), X);
      dy = markup::Fraction(Number(k / g), (n / g != 1 ? Number(n / g) + "_ " : "") + markup::Root(Number(n), X + "^" + Number(n - 1)));
      break;
    }
    case 8:
      y = Number(k) + "_ " + X + "^" + Number(n) + "_ &sen_ " + X;
      // By the product rule, the second term takes its sign from k through S and its size from K.
      dy = Number(n * k) + "_ " + X + "^" + Number(n - 1) + "_ &sen_ " + X + S(k) + Number(K) + X + "^" + Number(n) + "_ cos_ " + X;
      break;
    case 9:
      y = Number(k) + X + "^" + Number(n) + "_ cos_ " + X;
      // Because the derivative of cos x is -sin x, the second term's sign is the opposite of k's.
      dy = Number(n * k) + X + "^" + Number(n - 1) + "_ cos_ " + X + (k > 0 ? " - " : " + ") + Number(K) + X + "^" + Number(n) +
           "_ &sen_ " + X;
      break;
    case 10:
      y = Number(k) + "_ " + X + "^" + Number(n) + "_ ln_ " + X;
      // n k x^(n-1) ln x + k x^(n-1) is printed with k x^(n-1) factored out, as is case 11's e^x
      // product.
      dy = Number(k) + "_ " + X + "^" + Number(n - 1) + "_ (" + Number(n) + "_ ln_ " + X + " + 1)";
      break;
    case 11:
      y = Number(k) + "_ " + X + "^" + Number(n) + "_ " + markup::Exp(X);
      dy = Number(k) + "_ " + X + "^" + Number(n - 1) + "_ " + markup::Exp(X) + "_ (" + Number(n) + " + " + X + ")";
      break;
    case 12: {
      // x^(1/m - 1/n) = x^((n - m)/(m n)); its derivative over the root of x^E.
      const double m = v.m, mn = m * n;
      // P/Q is the reduced exponent (n - m)/(m n), and E/F is the reduced size of that exponent
      // minus 1. m = 3 and n = 4 give P/Q = 1/12 and E/F = 11/12, so dy is 1/(12 · twelfth root of
      // x^11). An F of 2 uses an empty index for a plain square root, and an E of 1 prints x
      // alone.
      const double g1 = RealGcd(std::fabs(n - m), mn), P = (n - m) / g1, Q = mn / g1;
      const double g2 = RealGcd(std::fabs(m + mn - n), mn), E = (m + mn - n) / g2, F = mn / g2;
      y = markup::Fraction(markup::Root(Number(m), X), markup::Root(Number(n), X));
      dy = markup::Fraction(Number(P), (Q != 1 ? Number(Q) + "_ " : "") +
                                      markup::Root(F != 2 ? Number(F) : " ", E > 1 ? markup::Power(X, "_ " + Number(E)) : X));
      break;
    }
    case 13:
      // A negative k moves its sign into the numerator, and the denominator is K.
      y = markup::Fraction(std::string(k < 0 ? "-" : "") + "&sen_ " + X, Number(K));
      dy = markup::Fraction(std::string(k < 0 ? "-" : "") + "cos_ " + X, Number(K));
      break;
    case 14:
      y = markup::Fraction(std::string(k < 0 ? "-" : "") + "cos_ " + X, Number(K));
      dy = markup::Fraction(std::string(k > 0 ? "-" : "") + "&sen_ " + X, Number(K));
      break;
    case 15:
      y = markup::Fraction(std::string(k < 0 ? "-" : "") + "ln_ " + X, Number(K));
      // The derivative of (ln x)/K is 1/(K x), and the numerator's sign comes from k.
      dy = markup::Fraction(k > 0 ? "1" : "-1  ", Number(K) + X);
      break;
    case 16:
      y = Number(v.b) + "·" + markup::Power(Number(v.a), "_ " + X);
      // The derivative of b a^x is b a^x ln a, so y's text is reused. The lambda sets a to |k|,
      // which is at least 2.
      dy = y + "_ ln_ " + Number(v.a);
      break;
    case 17:
      y = Number(k) + "_ " + markup::Exp(X) + "_ &sen_ " + X;
      dy = Number(k) + "_ " + markup::Exp(X) + "_ (&sen_ " + X + " + cos_ " + X + ")";
      break;
    case 18:
      y = Number(k) + "_ " + markup::Exp(X) + "_ cos_ " + X;
      // For negative k, K multiplies the bracket with its two terms swapped, which absorbs the
      // minus sign. Case 26 does the same.
      dy = Number(K) + "_ " + markup::Exp(X) + "_ " +
           (k > 0 ? "(cos_ " + X + " - &sen_ " + X + ")" : "(&sen_ " + X + " - cos_ " + X + ")");
      break;
    case 19:
      y = Number(k) + "_ " + markup::Exp(X) + "_ ln_ " + X;
      dy = Number(k) + "_ " + markup::Exp(X) + "_ (ln_ " + X + " + 1/" + X + ")";
      break;
    case 20:
      y = Number(k) + "_ " + X + "_ " + markup::Exp(X);
      dy = Number(k) + "_ " + markup::Exp(X) + "_ (1 + " + X + ")";
      break;
    case 21:
      y = Number(k) + "_ " + X + "_ &sen_ " + X;
      dy = Number(k) + "_ (&sen_ " + X + " + " + X + "_ cos_ " + X + ")";
      break;
    case 22:
      y = Number(k) + "_ " + X + "_ cos_ " + X;
      dy = Number(k) + "_ (cos_ " + X + " - " + X + "_ &sen_ " + X + ")";
      break;
    case 23:
      y = Number(k) + "_ " + X + "_ ln_ " + X;
      dy = Number(k) + "_ (ln_ " + X + " + 1)";
      break;
    case 24:
      y = Number(k) + "_ ln_ " + X + "_ &sen_ " + X;
      // The result is k sin x / x + k ln x cos x. Case 25 is the same with a minus, from the
      // derivative of cos x.
      dy = markup::Fraction(Number(k) + "_ &sen_ " + X, X) + S(k) + Number(K) + "_ ln_ " + X + "_ cos_ " + X;
      break;
    case 25:
      y = Number(k) + "_ ln_ " + X + "_ cos_ " + X;
      dy = markup::Fraction(Number(k) + "_ cos_ " + X, X) + (k < 0 ? " + " : " - ") + Number(K) + "_ ln_ " + X + "_ &sen_ " + X;
      break;
    case 26:
    default:
      y = Number(k) + "_ &sen_ " + X + "_ cos_ " + X;
      dy = k > 0 ? Number(k) + "_ (cos^2_ " + X + " - &sen^2_ " + X + ")"
                 : Number(-k) + "_ (&sen^2_ " + X + " - cos^2_ " + X + ")";
      break;
  }
  return DerivativeItem(y, dy);
}

void ProductDerivativeList(Trig trig) {
  const std::string heading = ListHeading("HallarDerivada");
  ListKinds kinds = ListKinds::CycleWithRandom(29, 29);
  const auto items = DrawDerivativeItems(kinds, trig, [](int kind) -> std::optional<ListItem> {
    ProductNumbers v;
    // Every kind gets a k from 2 to 12, sometimes negated. Kinds that don't read k ignore it.
    v.k = WholeInRange(2, 12);
    if (DrawAbove(0.7)) v.k = -v.k;
    switch (kind) {
      case 1:
      case 27:
        v.A = WholeInRange(0, 9);
        if (DrawAbove(0.5)) v.A = 0;
        v.B = WholeInRange(-9, 9);
        if (DrawAbove(0.5)) v.B = 0;
        v.C = WholeInRange(-9, 15);
        v.D = WholeInRange(-9, 15);
        if (DrawAbove(0.5)) v.C = 0;
        v.E = WholeInRange(-9, 15);
        break;
      case 2:
      case 28:
        // If DrawRootPower fails, this draw yields no item.
        if (!DrawRootPower(v.r, v.s)) return std::nullopt;
        break;
      case 5:
      case 29:
        v.a = WholeInRange(1, 9);
        if (DrawAbove(0.5)) v.a = 1;
        v.b = WholeInRange(-9, 9);
        v.u = WholeInRange(1, 9);
        if (DrawAbove(0.5)) v.u = 1;
        v.v = WholeInRange(-9, 9);
        v.q = WholeInRange(2, 4);
        v.p = WholeInRange(2, 4);
        if (v.p == v.q) v.p += 1;
        // p and q start in 2..4, and a p equal to q is raised by one. After the swap p > q ≥ 2, so
        // p - 1 is at least 2 and always prints as a power, while q - 1 may be 1 and print as a
        // bare x.
        if (v.q > v.p) std::swap(v.p, v.q);
        break;
      case 7:
      case 8:
      case 9:
      case 10:
      case 11:
        v.n = WholeInRange(3, 9);
        break;
      case 12:
        v.m = WholeInRange(3, 8);
        v.n = WholeInRange(3, 8);
        // Raising n off m keeps n - m nonzero, so the quotient of roots is never constant.
        if (v.n == v.m) v.n += 1;
        break;
      case 16:
        v.a = std::fabs(v.k);
        v.b = WholeInRange(2, 12);
        if (DrawAbove(0.7)) v.b = -v.b;
        break;
      default:
        break;
    }
    return ProductDerivativeItem(kind, v);
  });
  // Statements and answers both stand two to a line.
  WriteList(heading, items, DerivativeStatementColumns({5, 50}), DerivativeAnswerColumns({10, 50}));
}

}  // namespace lfd
