// Derivatives of quotients (a sine, cosine, e^x or ln x over k x^n, k x over
// a sine, cosine or logarithm, a constant over a linear function or over
// k x^n + b, a quotient of two linear functions, a linear function over the
// root of x) and of the logarithm of a root, the inverse trigonometric
// functions and three products (e^x √x, √x sin x, x^n sin x cos x). Each
// derivative is written simplified.
#include <cmath>
#include <optional>
#include <string>

#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

std::string S(double v) { return v > 0 ? " + " : " - "; }
// Two spaces after a negative numerator.
std::string Spaced(double v) { return Number(v) + (v < 0 ? "  " : ""); }

}  // namespace

ListItem QuotientDerivativeItem(int kind, const QuotientNumbers& v) {
  // Kinds 23, 24 and 25 build the same items as kinds 10, 14 and 16, and the list draws numbers
  // for 24 and 25 as it does for 14 and 16.
  if (kind == 23) kind = 10;
  if (kind == 24) kind = 14;
  if (kind == 25) kind = 16;
  const std::string X = kX, L = Linear(v.k, v.b);
  double k = v.k, b = v.b;
  const double n = v.n;
  // Kinds 2 to 9 divide by k x or k x^n, so their k is written without its sign.
  if (kind >= 2 && kind <= 9) k = std::fabs(k);
  // The quotient rule gives (x^n cos x - n x^(n-1) sin x) / (k x^(2n)) for sin x over k x^n;
  // cancelling x^(n-1) leaves (x cos x - n sin x) / (k x^(n+1)), which is why KXn1 carries n + 1
  // and "^2" after KX means k x^2, not (k x)^2.
  const std::string KX = Number(k) + X, KXn = Number(k) + X + "^" + Number(n), KXn1 = Number(k) + X + "^" + Number(n + 1);
  std::string y, dy;
  switch (kind) {
    case 1:
      // The logarithm of the r-th root of x^s is (s / r) ln x, so the derivative is s / (r x).
      y = "ln_ " + markup::Root(Number(v.r), X + "^" + Number(v.s));
      dy = markup::Fraction(Number(v.s), Number(v.r) + "_ " + X);
      break;
    case 2:
      y = markup::Fraction("&sen_ " + X, KX);
      dy = markup::Fraction(X + "_ cos_ " + X + " - &sen_ " + X, KX + "^2");
      break;
    case 3:
      y = markup::Fraction("cos_ " + X, KX);
      dy = markup::Fraction("-" + X + "_ &sen_ " + X + " - cos_ " + X, KX + "^2");
      break;
    case 4:
      y = markup::Fraction("&sen_ " + X, KXn);
      dy = markup::Fraction(X + "_ cos_ " + X + " - " + Number(n) + "&sen_ " + X, KXn1);
      break;
    case 5:
      y = markup::Fraction("cos_ " + X, KXn);
      dy = markup::Fraction("-" + X + "_ &sen_ " + X + " - " + Number(n) + "cos_ " + X, KXn1);
      break;
    case 6:
      y = markup::Fraction(markup::Exp(X), KX);
      dy = markup::Fraction(markup::Exp(X) + "_ (" + X + " - 1)", KX + "^2");
      break;
    case 7:
      y = markup::Fraction(markup::Exp(X), KXn);
      dy = markup::Fraction(markup::Exp(X) + "_ (" + X + " - " + Number(n) + ")", KXn1);
      break;
    case 8:
      y = markup::Fraction("ln_ " + X, KX);
      dy = markup::Fraction("1 - ln_ " + X, KX + "^2");
      break;
    case 9:
      y = markup::Fraction("ln_ " + X, KXn);
      dy = markup::Fraction("1 - " + Number(n) + "_ ln_ " + X, KXn1);
      break;
    case 10: {
      y = markup::Fraction(L, markup::SquareRoot(X));
      std::string two = "2_ ";
      // The derivative (k x - b) / (2 √(x^3)) loses its 2 when k and b are both even: k = 4, b =
      // -6 gives (2x + 3) / √(x^3).
      if (IsEvenWhole(k) && IsEvenWhole(b)) {
        k /= 2, b /= 2;
        two = "";
      }
      dy = markup::Fraction(Linear(k, -b), two + markup::SquareRoot(X + "^3"));
      break;
    }
    case 11:
      // The derivative is (k sin x - k x cos x) / sin^2 x. The second sign is the opposite of k's
      // and only |k| is written, so k = -3 gives -3 sin x + 3x cos x.
      y = markup::Fraction(k < 0 ? KX + "  " : KX, "&sen_ " + X);
      dy = markup::Fraction(Number(k) + "&sen_ " + X + (k > 0 ? " - " : " + ") + Number(std::fabs(k)) + X + "_ cos_ " + X,
                            "&sen^2_ " + X);
      break;
    case 12:
      y = markup::Fraction(k < 0 ? KX + "  " : KX, "cos_ " + X);
      // Here the derivative is (k cos x + k x sin x) / cos^2 x, and S(k) repeats k's sign.
      dy = markup::Fraction(Number(k) + "cos_ " + X + S(k) + Number(std::fabs(k)) + X + "_ &sen_ " + X, "cos^2_ " + X);
      break;
    case 13:
      y = markup::Fraction(k < 0 ? KX + "  " : KX, "ln_ " + X);
      // The derivative is (k ln x - k) / ln^2 x.
      dy = markup::Fraction(Number(k) + "_ ln_ " + X + (k > 0 ? " - " : " + ") + Number(std::fabs(k)), "ln^2_ " + X);
      break;
    case 14: {
      double m = v.m;
      // Only k changes sign, so both k and b are never negative at once. The drawn k = 1 in the
      // list relies on this.
      if (k < 0 && b < 0) k = -k;
      // All three numbers are divided by their common factor, and the derivative is -k m / (k x +
      // b)^2. For example, k = 4, b = -6, m = 8 gives g = 2, y = 4 / (2x - 3) and y' = -8 / (2x -
      // 3)^2.
      const double g = RealGcd(RealGcd(k, b), m);
      k /= g, b /= g, m /= g;
      const std::string D = Linear(k, b);
      y = markup::Fraction(Spaced(m), D);
      dy = markup::Fraction(Spaced(-k * m), "(" + D + ")_ ^2");
      break;
    }
    case 15: {
      if (k < 0 && b < 0) k = -k;
      // The derivative of m / (k x^n + b) is -k m n x^(n-1) over the square. For example, k = 3, n
      // = 4, m = 2 gives -24 x^3. Nothing is reduced here, and the list draws only k, b and m with
      // no common factor.
      const double m = v.m, e = -k * m * n;
      const std::string D = Number(k) + X + "^" + Number(n) + S(b) + Number(std::fabs(b));
      y = markup::Fraction(Spaced(m), D);
      dy = markup::Fraction(Number(e) + "_ " + X + "^" + Number(n - 1) + (e < 0 ? "  " : ""), "(" + D + ")_ ^2");
      break;
    }
    case 16: {
      k = std::fabs(k);
      double p = v.p, q = v.q;
      // The four numbers are divided by their common factor, and the derivative of (k x + b) / (p
      // x + q) is (q k - p b) / (p x + q)^2. For example, 2, 4, 2, 6 become (x + 2) / (x + 3),
      // whose derivative is 1 / (x + 3)^2.
      const double g = RealGcd(q, RealGcd(p, RealGcd(k, b)));
      k /= g, b /= g, p /= g, q /= g;
      y = markup::Fraction(Linear(k, b), Linear(p, q));
      dy = markup::Fraction(Spaced(q * k - p * b), "(" + Linear(p, q) + ")_ ^2");
      break;
    }
    case 17:
      // Kinds 17 to 19 keep k's sign, and Spaced pads a negative numerator.
      y = Number(k) + "_ arc&sen_ " + X;
      dy = markup::Fraction(Spaced(k), markup::SquareRoot("1 - " + X + "^2"));
      break;
    case 18:
      y = Number(k) + "_ arccos_ " + X;
      dy = markup::Fraction(Spaced(-k), markup::SquareRoot("1 - " + X + "^2"));
      break;
    case 19:
      y = Number(k) + "_ arctan_ " + X;
      dy = markup::Fraction(Spaced(k), "1 + " + X + "^2");
      break;
    case 20: {
      y = Number(k) + "_ " + markup::Exp(X) + "_ " + markup::SquareRoot(X);
      std::string two = "2_ ";
      // The derivative of k e^x √x is k e^x (2x + 1) / (2 √x). An even k absorbs the 2, and C
      // writes the coefficient as nothing for 1 and as "-" for -1. So k = -2 gives -e^x [(2x + 1)
      // / √x].
      if (IsEvenWhole(k)) {
        k /= 2;
        two = "";
      }
      const std::string C = std::string(k < 0 ? "-" : "") + (std::fabs(k) != 1 ? Number(std::fabs(k)) + "_ " : "");
      dy = C + markup::Exp(X) + "_ " +
           markup::Brackets(markup::Fraction("2" + X + " + 1", two + markup::SquareRoot(X)));
      break;
    }
    case 21: {
      y = Number(k) + "_ " + markup::SquareRoot(X) + "_ &sen_ " + X;
      std::string two = "2_ ";
      if (IsEvenWhole(k)) {
        k /= 2;
        two = "";
      }
      // The derivative is k (sin x + 2x cos x) / (2 √x). Parentheses appear only when a
      // coefficient or a minus sign stands in front, so that it covers both terms; k = 6 gives 3
      // (sin x + 2x cos x) / √x.
      const bool grouped = k < 0 || k > 1;
      const std::string C = std::string(k < 0 ? "-" : "") + (std::fabs(k) != 1 ? Number(std::fabs(k)) + "_ " : "");
      dy = markup::Fraction(C + (grouped ? "(" : "") + "&sen_ " + X + " + 2" + X + "_ cos_ " + X + (grouped ? ")" : ""),
                            two + markup::SquareRoot(X));
      break;
    }
    case 22:
    default:
      // By the product rule, the derivative is x^n (cos^2 x - sin^2 x) + n x^(n-1) sin x cos x,
      // written without the double angle.
      y = X + "^" + Number(n) + "_ &sen_ " + X + "_ cos_ " + X;
      dy = X + "^" + Number(n) + "_ (cos^2_ " + X + " - &sen^2_ " + X + ") + " + Number(n) + X + "^" + Number(n - 1) + "_ &sen_ " +
           X + "_ cos_ " + X;
      break;
  }
  return DerivativeItem(y, dy);
}

void QuotientDerivativeList(Trig trig) {
  const std::string heading = ListHeading("HallarDerivada");
  ListKinds kinds = ListKinds::CycleWithRandom(25, 25);
  // The builder returns nullopt for a set of numbers that must be drawn again.
  const auto items = DrawDerivativeItems(kinds, trig, [](int kind) -> std::optional<ListItem> {
    QuotientNumbers v;
    // k is a whole number from 2 to 12 in size, sometimes negative, and b may be 0.
    v.k = WholeInRange(2, 12);
    if (DrawAbove(0.7)) v.k = -v.k;
    v.b = WholeInRange(-12, 12);
    switch (kind) {
      case 1:
        // For the root kind, the item is drawn again when DrawRootPower gives no root and power.
        if (!DrawRootPower(v.r, v.s)) return std::nullopt;
        break;
      case 4:
      case 5:
      case 7:
      case 9:
        // These are the exponents of the x^n denominators.
        v.n = WholeInRange(2, 8);
        break;
      case 14:
      case 24:
        v.m = WholeInRange(-12, 12);
        if (DrawAbove(0.5)) v.k = 1;  // the builder makes k positive first when k and b are both negative
        break;
      case 15:
        v.n = WholeInRange(3, 9);
        v.m = WholeInRange(-12, 12);
        // Case 15 writes its numbers unreduced, so only k, b and m with no common factor are kept.
        if (RealGcd(RealGcd(v.k, v.b), v.m) != 1) return std::nullopt;
        break;
      case 16:
      case 25:
        v.p = WholeInRange(1, 12);
        v.q = WholeInRange(-12, 12);
        if (DrawAbove(0.7)) v.k = 1;
        if (DrawAbove(0.7)) v.p = 1;
        // A constant quotient is drawn again.
        if (v.q * std::fabs(v.k) == v.p * v.b) return std::nullopt;
        break;
      case 22:
        // This is the exponent for x^n sin x cos x.
        v.n = WholeInRange(3, 9);
        break;
      default:
        break;
    }
    return QuotientDerivativeItem(kind, v);
  });
  WriteList(heading, items, DerivativeStatementColumns({5, 29, 53, 77}), DerivativeAnswerColumns({10, 55}));
}

}  // namespace lfd
