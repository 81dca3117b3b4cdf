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
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

std::string N(double v) { return NumberMarkup(v); }
// " + " before a positive value, " - " otherwise.
std::string S(double v) { return v > 0 ? " + " : " - "; }

}  // namespace

ListItem ProductDerivativeItem(int kind, const ProductNumbers& v) {
  if (kind == 27) kind = 1;
  if (kind == 28) kind = 2;
  if (kind == 29) kind = 5;
  const std::string X = kX;
  const double k = v.k, K = std::fabs(k), n = v.n;
  std::string y, dy;
  switch (kind) {
    case 1:
      y = PolynomialMarkup(v.A, v.B, v.C, v.D, v.E, "");
      dy = PolynomialMarkup(0, 4 * v.A, 3 * v.B, 2 * v.C, v.D, "");
      break;
    case 2:
      y = markup::Root(N(v.r), X + "^" + N(v.s));
      dy = markup::Fraction(N(v.s), N(v.r) + "_ " + markup::Root(N(v.r), X + "^" + N(v.r - v.s)));
      break;
    case 3:
      y = N(k) + "_ &sen_ " + X;
      dy = N(k) + "_ cos_ " + X;
      break;
    case 4:
      y = N(k) + "_ cos_ " + X;
      dy = N(-k) + "_ &sen_ " + X;
      break;
    case 5: {
      const double a = v.a, b = v.b, u = v.u, w = v.v, p = v.p, q = v.q;
      y = "(" + (a != 1 ? N(a) : "") + X + "^" + N(p) + S(b) + N(std::fabs(b)) + ")·(" + (u != 1 ? N(u) : "") + X +
          "^" + N(q) + S(w) + N(std::fabs(w)) + ")";
      dy = N(a * u * p + a * u * q) + X + "^" + N(p + q - 1) + S(a * w * p) + N(std::fabs(a * w * p)) + X +
           (p - 1 > 1 ? "^" + N(p - 1) : "") + S(b * u * q) + N(std::fabs(b * u * q)) + X +
           (q - 1 > 1 ? "^" + N(q - 1) : "");
      break;
    }
    case 6:
      y = N(k) + "_ " + markup::SquareRoot(X);
      dy = IsEvenWhole(k) ? markup::Fraction(N(k / 2), markup::SquareRoot(X))
                          : markup::Fraction(N(k), "2" + markup::SquareRoot(X));
      break;
    case 7: {
      const double g = RealGcd(k, n);
      y = N(k) + "_ " + markup::Root(N(n), X);
      dy = markup::Fraction(N(k / g), (n / g != 1 ? N(n / g) + "_ " : "") + markup::Root(N(n), X + "^" + N(n - 1)));
      break;
    }
    case 8:
      y = N(k) + "_ " + X + "^" + N(n) + "_ &sen_ " + X;
      dy = N(n * k) + "_ " + X + "^" + N(n - 1) + "_ &sen_ " + X + S(k) + N(K) + X + "^" + N(n) + "_ cos_ " + X;
      break;
    case 9:
      y = N(k) + X + "^" + N(n) + "_ cos_ " + X;
      dy = N(n * k) + X + "^" + N(n - 1) + "_ cos_ " + X + (k > 0 ? " - " : " + ") + N(K) + X + "^" + N(n) +
           "_ &sen_ " + X;
      break;
    case 10:
      y = N(k) + "_ " + X + "^" + N(n) + "_ ln_ " + X;
      dy = N(k) + "_ " + X + "^" + N(n - 1) + "_ (" + N(n) + "_ ln_ " + X + " + 1)";
      break;
    case 11:
      y = N(k) + "_ " + X + "^" + N(n) + "_ " + markup::Exp(X);
      dy = N(k) + "_ " + X + "^" + N(n - 1) + "_ " + markup::Exp(X) + "_ (" + N(n) + " + " + X + ")";
      break;
    case 12: {
      // x^(1/m - 1/n) = x^((n - m)/(m n)); its derivative over the root of x^E.
      const double m = v.m, mn = m * n;
      const double g1 = RealGcd(std::fabs(n - m), mn), P = (n - m) / g1, Q = mn / g1;
      const double g2 = RealGcd(std::fabs(m + mn - n), mn), E = (m + mn - n) / g2, F = mn / g2;
      y = markup::Fraction(markup::Root(N(m), X), markup::Root(N(n), X));
      dy = markup::Fraction(N(P), (Q != 1 ? N(Q) + "_ " : "") +
                                      markup::Root(F != 2 ? N(F) : " ", E > 1 ? markup::Power(X, "_ " + N(E)) : X));
      break;
    }
    case 13:
      y = markup::Fraction(std::string(k < 0 ? "-" : "") + "&sen_ " + X, N(K));
      dy = markup::Fraction(std::string(k < 0 ? "-" : "") + "cos_ " + X, N(K));
      break;
    case 14:
      y = markup::Fraction(std::string(k < 0 ? "-" : "") + "cos_ " + X, N(K));
      dy = markup::Fraction(std::string(k > 0 ? "-" : "") + "&sen_ " + X, N(K));
      break;
    case 15:
      y = markup::Fraction(std::string(k < 0 ? "-" : "") + "ln_ " + X, N(K));
      dy = markup::Fraction(k > 0 ? "1" : "-1  ", N(K) + X);
      break;
    case 16:
      y = N(v.b) + "·" + markup::Power(N(v.a), "_ " + X);
      dy = y + "_ ln_ " + N(v.a);
      break;
    case 17:
      y = N(k) + "_ " + markup::Exp(X) + "_ &sen_ " + X;
      dy = N(k) + "_ " + markup::Exp(X) + "_ (&sen_ " + X + " + cos_ " + X + ")";
      break;
    case 18:
      y = N(k) + "_ " + markup::Exp(X) + "_ cos_ " + X;
      dy = N(K) + "_ " + markup::Exp(X) + "_ " +
           (k > 0 ? "(cos_ " + X + " - &sen_ " + X + ")" : "(&sen_ " + X + " - cos_ " + X + ")");
      break;
    case 19:
      y = N(k) + "_ " + markup::Exp(X) + "_ ln_ " + X;
      dy = N(k) + "_ " + markup::Exp(X) + "_ (ln_ " + X + " + 1/" + X + ")";
      break;
    case 20:
      y = N(k) + "_ " + X + "_ " + markup::Exp(X);
      dy = N(k) + "_ " + markup::Exp(X) + "_ (1 + " + X + ")";
      break;
    case 21:
      y = N(k) + "_ " + X + "_ &sen_ " + X;
      dy = N(k) + "_ (&sen_ " + X + " + " + X + "_ cos_ " + X + ")";
      break;
    case 22:
      y = N(k) + "_ " + X + "_ cos_ " + X;
      dy = N(k) + "_ (cos_ " + X + " - " + X + "_ &sen_ " + X + ")";
      break;
    case 23:
      y = N(k) + "_ " + X + "_ ln_ " + X;
      dy = N(k) + "_ (ln_ " + X + " + 1)";
      break;
    case 24:
      y = N(k) + "_ ln_ " + X + "_ &sen_ " + X;
      dy = markup::Fraction(N(k) + "_ &sen_ " + X, X) + S(k) + N(K) + "_ ln_ " + X + "_ cos_ " + X;
      break;
    case 25:
      y = N(k) + "_ ln_ " + X + "_ cos_ " + X;
      dy = markup::Fraction(N(k) + "_ cos_ " + X, X) + (k < 0 ? " + " : " - ") + N(K) + "_ ln_ " + X + "_ &sen_ " + X;
      break;
    case 26:
    default:
      y = N(k) + "_ &sen_ " + X + "_ cos_ " + X;
      dy = k > 0 ? N(k) + "_ (cos^2_ " + X + " - &sen^2_ " + X + ")"
                 : N(-k) + "_ (&sen^2_ " + X + " - cos^2_ " + X + ")";
      break;
  }
  return DerivativeItem(y, dy);
}

void ProductDerivativeList(Trig trig) {
  const std::string heading = ListHeading("HallarDerivada");
  ListKinds kinds = ListKinds::CycleWithRandom(29, 29);
  const auto items = DrawDerivativeItems(kinds, trig, [](int kind) -> std::optional<ListItem> {
    ProductNumbers v;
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
  WriteList(heading, items, DerivativeStatementColumns({5, 50}), DerivativeAnswerColumns({10, 50}));
}

}  // namespace lfd
