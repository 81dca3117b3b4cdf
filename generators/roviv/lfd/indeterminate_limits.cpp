// Limits of indeterminate forms built from sines, cosines, tangents,
// exponentials, logarithms and square roots, mostly as x tends to 0. Each kind
// is a fixed template with a few small whole coefficients; its answer follows
// from the template's expansions and is exact.
#include <cmath>

#include "core/services/fraction_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;
using markup::Exp;
using markup::Fraction;

namespace {

// The monomial k x^power in the italic x ("x" for k = 1).
std::string Mono(double k, int power) {
  return PolynomialMarkup(0, power == 3 ? k : 0, power == 2 ? k : 0, power == 1 ? k : 0, 0, "");
}

}  // namespace

// The answer is the exact limit p/q from the leading terms of each template's expansions at its
// point, or literal when it is not a finite fraction; the defaults p = 0, q = 1 stand for the
// limit 0.
ListItem IndeterminateLimitItem(const IndeterminateNumbers& v) {
  const double a = v.a, b = v.b, c = v.c, d = v.d;
  const std::string atZero = LimitOf("0 ") + " ";
  const std::string ax = Mono(a, 1);
  std::string given;
  double p = 0, q = 1;
  std::string literal;  // an answer that is not a fraction
  switch (v.Kind) {
    case 1:
      given = atZero + Fraction("1 - " + Exp("_ " + ax), Mono(b, 1));
      p = -a, q = b;
      break;
    case 2:
      given = atZero + Fraction(Exp("_ &sen_ " + ax) + " - 1", Mono(b, 1));
      p = a, q = b;
      break;
    case 3:
      given = atZero + Fraction("#1 - cos_ " + ax, Mono(b, 2));
      // 1 - cos ax behaves as a^2 x^2/2.
      p = a * a, q = 2 * b;
      break;
    case 4:
      given = atZero + Fraction("#cos_ " + ax + " - cos_ " + Mono(b, 1), "1 - cos_ " + Mono(c, 1));
      // Both cos differences are halves of squares times x^2, so the limit is (b^2 - a^2)/c^2; the
      // draw keeps a and b apart.
      p = b * b - a * a, q = c * c;
      break;
    case 5:
      given = atZero + Fraction("#" + ax + " - tan_ " + kX, Mono(b, 1) + " - &sen_ " + kX);
      // ax - tan x behaves as (a-1)x - x^3/3 and bx - sin x as (b-1)x + x^3/6. With a = 1 alone, a
      // cubic over a linear term gives 0; with b = 1 alone the limit is infinite; with both equal
      // to 1 it is (-1/3)/(1/6) = -2.
      if (a != 1 && b != 1) p = a - 1, q = b - 1;
      else if (a == 1 && b != 1) p = 0;
      else literal = a != 1 ? "&oo" : "-2";
      break;
    case 6:
      given = atZero + Fraction(Exp("_ " + ax) + " + " + Exp("_ " + Mono(-a, 1)) + " - 2", "1 - cos_ " + Mono(b, 1));
      // e^ax + e^-ax - 2 behaves as a^2 x^2, and 1 - cos bx as b^2 x^2/2.
      p = 2 * a * a, q = b * b;
      break;
    case 7:
      given = LimitOf("1 ") + " " + Fraction("#" + kX, kX + " - 1") + " - " + Fraction("#1", "ln_ " + kX);
      p = 1, q = 2;
      break;
    case 8:
      given = atZero + Fraction(Exp("_ " + ax), Mono(b, 1) + "_ ^" + Number(v.n));
      literal = "&oo";
      break;
    case 9:
      given = atZero + Fraction("#" + ax + "_ cos_ " + ax + " - &sen_ " + ax, Mono(b, 3));
      // ax cos ax - sin ax behaves as -a^3 x^3/2 + a^3 x^3/6 = -a^3 x^3/3.
      p = -a * a * a, q = 3 * b;
      break;
    case 10:
      given = atZero + Fraction("#cos_ " + ax + " - cos_ " + Mono(b, 1), "cos_ " + Mono(c, 1) + " - cos_ " + Mono(d, 1));
      p = b * b - a * a, q = d * d - c * c;
      break;
    case 11:
      given = atZero + Fraction("#tan_ " + kX + " - &sen_ " + kX, Mono(b, 3));
      // tan x - sin x behaves as x^3/2.
      p = 1, q = 2 * b;
      break;
    case 12:
      given = atZero + Fraction("#1", kX + "_ &sen_ " + kX) + " - " + Fraction("#1", kX + "_ ^2");
      // The difference is (x - sin x)/(x^2 sin x), and x - sin x behaves as x^3/6.
      p = 1, q = 6;
      break;
    case 13: {
      // a (x - t)(x - c) and (x - t)(x - d)^2.
      const double t = v.t;
      std::string q1 = PolynomialMarkup(0, 0, a, -a * (t + c), a * t * c, "");
      std::string q2 = PolynomialMarkup(0, 1, -(2 * d + t), d * d + 2 * t * d, -t * d * d, "");
      // Both polynomials share the factor x - t, which cancels, leaving a (x - c) over (x - d)^2
      // at t. Example a=1, t=2, c=d=0: (x^2 - 2x)/(x^3 - 2x^2) = 1/x tends to 1/2.
      p = a * (t - c), q = (t - d) * (t - d);
      if (v.Reciprocal) std::swap(q1, q2), std::swap(p, q);
      given = LimitOf(Number(t)) + "  " + Fraction("#" + q1, q2);
      break;
    }
    case 14: {
      // m (x - t) over the root of (x + k) minus r, k = r^2 - t.
      std::string top = Linear(v.m, -v.m * v.t);
      std::string bottom = markup::SquareRoot(Linear(1, v.k)) + " - " + Number(v.r);
      // Multiplying by the root plus r turns the denominator into x + k - r^2 = x - t, which
      // cancels, and the root tends to r, giving 2 m r. Example m=3, r=2, t=1: k = 3, limit 12.
      p = 2 * v.m * v.r, q = 1;
      if (v.Reciprocal) std::swap(top, bottom), std::swap(p, q);
      given = LimitOf(Number(v.t)) + "  " + Fraction(top, bottom);
      break;
    }
    default:
      given = atZero + Fraction("#ln(1 + " + kX + ") - &sen_ " + kX, kX + "_ &sen_ " + ax);
      // ln(1 + x) - sin x behaves as -x^2/2, over a x^2.
      p = -1, q = 2 * a;
      break;
  }
  ListItem item;
  item.Given = given;
  item.Answer = literal.empty() ? FractionMarkup(p, q, false) : literal;
  return item;
}

namespace {

// A coefficient that is `usual` unless a fresh random number exceeds the
// threshold: then a whole number from lo to hi.
double Optional(double usual, double lo, double hi, double threshold = 0.8) {
  return DrawAbove(threshold) ? WholeInRange(lo, hi) : usual;
}

IndeterminateNumbers DrawNumbers(int kind) {
  IndeterminateNumbers v;
  v.Kind = kind;
  switch (kind) {
    case 1: case 2: case 3: case 6: case 9:
      v.a = Optional(1, 1, 8), v.b = Optional(1, 1, 8);
      break;
    case 4:
      v.a = Optional(1, 1, 8), v.b = Optional(2, 1, 7), v.c = Optional(1, 1, 7);
      // Keeping a and b apart stops the numerator, and so the answer, from being 0.
      if (v.a == v.b) v.b += 1;
      break;
    case 5:
      v.a = Optional(1, 1, 8, 0.6), v.b = Optional(1, 1, 8, 0.6);
      break;
    case 8:
      v.a = Optional(1, 1, 8), v.b = Optional(1, 1, 8), v.n = WholeInRange(2, 5);
      break;
    case 10:
      Redraw([&] {
        v.a = Optional(1, 1, 8), v.b = Optional(2, 1, 7), v.c = Optional(1, 1, 8), v.d = Optional(3, 1, 7);
        if (v.a == v.b) v.b += 1;
        if (v.c == v.d) v.d += 1;
        // Besides a differing from b and c from d, the two pairs may not coincide, which would
        // make the quotient 1 everywhere.
        return v.a != v.c || v.b != v.d;
      });
      break;
    case 11:
      v.b = Optional(1, 1, 8);
      break;
    case 13:
      v.a = DrawAbove(0.8) ? WholeInRange(1, 5) : 1;
      v.t = RandomInRange(0, 6, 1, false);
      if (DrawAbove(0.7)) v.t = -v.t;
      v.c = 0;
      if (DrawAbove(0.7)) {
        v.c = WholeInRange(1, 8);
        if (DrawAbove(0.5)) v.c = -v.c;
      }
      v.d = 0;
      if (DrawAbove(0.7)) v.d = WholeInRange(1, 8);
      // t differs from d so that (t - d)^2 is not 0, and from c so that the numerator's value a (t
      // - c) is not 0; a shift by 1 settles either clash.
      if (v.t == v.d) v.d += 1;
      if (v.t == v.c) v.c += 1;
      v.Reciprocal = !DrawAbove(0.4);
      break;
    case 14:
      v.t = RandomInRange(-9, 9, 1, false);
      v.r = WholeInRange(1, 5);
      // k = r^2 - t makes the root equal r at x = t, so the denominator vanishes there.
      v.k = v.r * v.r - v.t;
      v.m = WholeInRange(-9, 9);
      if (DrawAbove(0.6)) v.m = std::fabs(v.m);
      v.Reciprocal = DrawAbove(0.5);
      break;
    case 15:
      v.a = Optional(1, 1, 8);
      break;
    default:  // kinds 7 and 12 have no coefficients
      break;
  }
  return v;
}

}  // namespace

void IndeterminateLimitList() {
  const std::string heading = ListHeading("HallarLimites");
  ListKinds kinds = ListKinds::CycleWithRandom(15, 15);
  // Each attempt draws fresh numbers for the kind Pick gives; the lambda never refuses an item.
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) {
    return std::optional<ListItem>(IndeterminateLimitItem(DrawNumbers(kinds.Pick(i, attempt))));
  });
  WriteList(heading, items, LimitStatementColumns(), LimitAnswerColumns());
}

}  // namespace lfd
