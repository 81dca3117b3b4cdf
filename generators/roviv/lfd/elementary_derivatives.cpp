// Derivatives of the elementary functions and the chain rule: sine, cosine,
// logarithm, exponentials, inverse trigonometric functions, reciprocals,
// powers and roots of a polynomial of two or three terms, and a few fixed
// shapes in x (e^(Ax) cos Bx, A x^n ln Bx, ln cos(alpha x + beta) ...). The
// logarithm's and the roots' answers are reduced by common factors.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/services/polynomial_signs.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

namespace {

std::string M(double c4, double c3, double c2, double c1, double c0) { return PolynomialMarkup(c4, c3, c2, c1, c0, ""); }

// A sum in brackets, a single term as it is.
std::string Grouped(const std::string& text, const double* c, int count) {
  int terms = 0;
  for (int j = 0; j < count; ++j) terms += c[j] != 0;
  return terms > 1 ? "(" + text + ")" : text;
}

// The common divisor of the non-zero values.
double CommonDivisor(std::initializer_list<double> values, double start = 0) {
  double g = start;
  for (double x : values)
    if (x != 0) g = g == 0 ? std::abs(x) : RealGcd(g, x);
  return g == 0 ? 1 : g;
}

// The logarithm's answer: derivative over polynomial, common numbers and
// common powers of x cancelled, the numerator's leading coefficient positive.
std::string LogAnswer(double a[5], double d[4]) {
  const double g = CommonDivisor({a[0], a[1], a[2], a[3], a[4], d[0], d[1], d[2], d[3]});
  for (int j = 0; j < 5; ++j) a[j] /= g;
  for (int j = 0; j < 4; ++j) d[j] /= g;
  for (int shift = 0; shift < 4 && a[0] == 0 && d[0] == 0; ++shift) {
    for (int j = 0; j < 4; ++j) a[j] = a[j + 1];
    a[4] = 0;
    for (int j = 0; j < 3; ++j) d[j] = d[j + 1];
    d[3] = 0;
  }
  double s = 1;
  for (int j = 3; j >= 0; --j)
    if (d[j] != 0) {
      s = d[j] > 0 ? 1 : -1;
      break;
    }
  return markup::Fraction(M(0, s * d[3], s * d[2], s * d[1], s * d[0]),
                          M(s * a[4], s * a[3], s * a[2], s * a[1], s * a[0]));
}

}  // namespace

ListItem ElementaryDerivativeItem(int kind, const ElementaryNumbers& v) {
  if (kind == 23) kind = 5;
  if (kind == 24) kind = 6;
  if (kind == 25) kind = 13;
  double a[5] = {v.a[0], v.a[1], v.a[2], v.a[3], v.a[4]};
  double d[4] = {a[1], 2 * a[2], 3 * a[3], 4 * a[4]};
  const std::string F = M(a[4], a[3], a[2], a[1], a[0]), FB = "(" + F + ")";
  const std::string D = M(0, d[3], d[2], d[1], d[0]), DG = Grouped(D, d, 4);
  const double nd[4] = {-d[0], -d[1], -d[2], -d[3]};
  const std::string Dn = M(0, nd[3], nd[2], nd[1], nd[0]), DnG = Grouped(Dn, nd, 4);
  const std::string X = kX, L = Linear(v.alpha, v.beta);
  const double A = v.A, B = v.B, n = v.n;
  std::string y, dy;
  switch (kind) {
    case 1:
      y = "&sen_ " + FB;
      dy = DG + "_ cos_ " + FB;
      break;
    case 2:
      y = "cos_ " + FB;
      dy = DnG + "_ &sen_ " + FB;
      break;
    case 3:
      y = "ln_ " + FB;
      dy = LogAnswer(a, d);
      break;
    case 4:
      y = markup::Exp(" " + Number(A) + X + " ") + "cos_ " + Number(B) + X;
      dy = markup::Exp(" " + Number(A) + X + " ") + "(" + Number(A) + "_ cos_ " + Number(B) + X + " - " + Number(B) +
           "_ &sen_ " + Number(B) + X + ")";
      break;
    case 5:
      y = markup::Fraction("1", F);
      dy = markup::Fraction(Dn, FB + "^2");
      break;
    case 6:
      y = markup::Fraction("1", FB + "^" + Number(n));
      dy = markup::Fraction(M(0, -n * d[3], -n * d[2], -n * d[1], -n * d[0]), FB + "^" + Number(n + 1));
      break;
    case 7: {
      const double g = CommonDivisor({d[0], d[1], d[2], d[3]}, n), q = n / g;
      y = markup::Root(Number(n), F);
      dy = markup::Fraction(M(0, d[3] / g, d[2] / g, d[1] / g, d[0] / g),
                            (q != 1 ? Number(q) + "_ " : "") + markup::Root(Number(n), FB + "^" + Number(n - 1)));
      break;
    }
    case 8:
      y = markup::Exp(" " + F);
      dy = DG + "_ " + y;
      break;
    case 9:
      y = "arccos_ " + FB;
      dy = markup::Fraction(Dn, markup::SquareRoot("1 - " + FB + "^2"));
      break;
    case 10:
      y = markup::Fraction(Number(v.gamma), "(" + L + ")_ ^" + Number(n));
      dy = markup::Fraction(Number(-v.alpha * v.gamma * n) + "  ", "(" + L + ")_ ^" + Number(n + 1));
      break;
    case 11:
      y = Number(A) + "_ " + X + "^" + Number(n) + "_ " + markup::Exp(" " + Number(B) + X);
      dy = markup::Exp(" " + Number(B) + X) + "_ (" + Number(A * B) + "_ " + X + "^" + Number(n) + "_  + " +
           Number(n * A) + "_ " + X + "^" + Number(n - 1) + "_ " + ")";
      break;
    case 12:
      y = "ln cos_ (" + L + ")";
      dy = Number(-v.alpha) + "_ tan_ (" + L + ")";
      break;
    case 13: {
      const double k = v.k, kd[4] = {k * d[0], k * d[1], k * d[2], k * d[3]};
      const std::string K = M(0, kd[3], kd[2], kd[1], kd[0]);
      y = FB + "^" + Number(k);
      dy = Grouped(K, kd, 4) + "_ " + FB + "^" + Number(k - 1);
      break;
    }
    case 14:
      y = "arctan_ " + FB;
      dy = markup::Fraction(D, "1 + " + FB + "^2");
      break;
    case 15:
      y = "arc&sen_ " + FB;
      dy = markup::Fraction(D, markup::SquareRoot("1 - " + FB + "^2"));
      break;
    case 16:
      y = markup::Power(Number(v.b), "_ " + F);
      dy = DG + "_ ·_ " + y + "_ ·_ ln_ " + Number(v.b);
      break;
    case 17:
      y = markup::Exp(" " + Number(A) + X + " ") + "&sen_ " + Number(B) + X;
      dy = markup::Exp(" " + Number(A) + X + " ") + "(" + Number(A) + "_ &sen_ " + Number(B) + X + " + " + Number(B) +
           "_ cos_ " + Number(B) + X + ")";
      break;
    case 18: {
      // The whole polynomial stays under the root: taking x^2 out as x would
      // give the wrong sign wherever x < 0.
      const double g = CommonDivisor({d[0], d[1], d[2], d[3]}, 2), q = 2 / g;
      y = markup::SquareRoot(F);
      dy = markup::Fraction(M(0, d[3] / g, d[2] / g, d[1] / g, d[0] / g),
                            (q != 1 ? Number(q) + "_ " : "") + markup::SquareRoot(F));
      break;
    }
    case 19:
      y = "ln &sen_ (" + L + ")";
      dy = Number(v.alpha) + "_ cot_ (" + L + ")";
      break;
    case 20:
      y = Number(A) + "_ " + X + "^" + Number(n) + "_ " + "ln_ " + Number(B) + X;
      dy = Number(n * A) + "_ " + X + "^" + Number(n - 1) + "_ " + "ln_ " + Number(B) + X + " + " + Number(A) + X + "^" + Number(n - 1);
      break;
    case 21:
    default: {
      const double h = RealGcd(v.alpha, v.beta), a1 = v.alpha / h, b1 = v.beta / h;
      const std::string factor = a1 != 1 ? Number(a1) + "_ " : "";
      if (kind == 21) {
        y = "&sen_ ln_ (" + L + ")";
        dy = markup::Fraction(factor + "cos_ ln_ (" + L + ")", Linear(a1, b1));
      } else {
        y = "cos_ ln_ (" + L + ")";
        dy = markup::Fraction("-" + factor + "&sen_ ln_ (" + L + ")", Linear(a1, b1));
      }
      break;
    }
  }
  return DerivativeItem(y, dy);
}

namespace {

// The numbers of one pass of the list in the given kind; nothing when a
// bounded draw ran out.
std::optional<ElementaryNumbers> DrawElementaryNumbers(int kind) {
  ElementaryNumbers v;
  // The polynomial: two terms (and now and then a constant), never with
  // the derivative 1 or -1.
  const bool drawn = Redraw([&] {
    v.a[0] = WholeInRange(-36, 36);
    v.a[1] = WholeInRange(-4, 12);
    for (int j = 2; j <= 4; ++j) v.a[j] = WholeInRange(-4, 9);
    int left = 5;
    for (int tries = 0; left > 2 && tries < 1000; ++tries) {
      const int j = static_cast<int>(WholeOrZero(0, 4));
      if (v.a[j] != 0) --left;
      v.a[j] = 0;
    }
    if (left != 2) return false;
    if (DrawAbove(0.8)) v.a[0] = WholeInRange(-36, 36);
    const double d[4] = {v.a[1], 2 * v.a[2], 3 * v.a[3], 4 * v.a[4]};
    return !(d[1] == 0 && d[2] == 0 && d[3] == 0 && (d[0] == 1 || d[0] == -1));
  });
  double gamma = 0, delta = 0;
  const bool paired = DrawLinearPair(v.alpha, v.beta, gamma, delta);
  if (!drawn || !paired) return std::nullopt;
  v.gamma = gamma;
  switch (kind) {
    case 4:
    case 17:
      v.A = WholeInRange(2, 15);
      v.B = WholeInRange(2, 15);
      break;
    case 6:
    case 24:
    case 7:
      v.n = WholeInRange(3, 8);
      break;
    case 10:
      v.n = WholeInRange(2, 8);
      break;
    case 11:
    case 20:
      v.A = WholeInRange(2, 15);
      v.B = WholeInRange(2, 9);
      v.n = WholeInRange(3, 8);
      break;
    case 13:
    case 25:
      v.k = WholeInRange(5, 9);
      break;
    case 16:
      v.b = WholeInRange(2, 9);
      break;
    default:
      break;
  }
  return v;
}

}  // namespace

bool ElementaryFunctionIsReal(int kind, const ElementaryNumbers& v) {
  const std::vector<double> F(v.a, v.a + 5);
  std::vector<double> below1 = F, above1 = F;  // 1 - F and F + 1
  for (double& c : below1) c = -c;
  below1[0] += 1;
  above1[0] += 1;
  switch (kind) {
    case 3:   // ln F
    case 18:  // the square root of F
      return PositiveSomewhere(F);
    case 7:  // the n-th root of F
      return !IsEvenWhole(v.n) || PositiveSomewhere(F);
    case 9:   // arccos F
    case 15:  // arcsin F: the values of F, an interval, must reach inside (-1, 1)
      return PositiveSomewhere(below1) && PositiveSomewhere(above1);
    default:
      return true;
  }
}

void ElementaryDerivativeList(Trig trig) {
  const std::string heading = ListHeading("HallarDerivada");
  ListKinds kinds = ListKinds::CycleWithRandom(25, 25);
  const auto items = DrawDerivativeItems(kinds, trig, [trig](int kind) -> std::optional<ListItem> {
    // A function that is real on no interval (the logarithm of a polynomial
    // that is never positive, the arc sine of one that never comes between -1
    // and 1) is no exercise: its numbers are drawn again in the same kind,
    // unless the list refuses the item for its trigonometry anyway.
    std::optional<ListItem> item;
    RedrawUntil([&] {
      const std::optional<ElementaryNumbers> v = DrawElementaryNumbers(kind);
      item = v ? std::optional<ListItem>(ElementaryDerivativeItem(kind, *v)) : std::nullopt;
      return !item || RefusedForTrig(trig, *item) || ElementaryFunctionIsReal(kind, *v);
    });
    return item;
  });
  WriteList(heading, items, DerivativeStatementColumns({5, 37, 69}), DerivativeAnswerColumns({10, 55}));
}

}  // namespace lfd
