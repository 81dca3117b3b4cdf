// Limits of powers with a variable exponent and of quotients of
// exponentials: one-to-the-infinity forms answering e to a fraction, a power
// tending to 0 or to infinity, and a quotient of sums of powers answering a
// power of a whole number. Each item is built from its answer.
#include <cmath>
#include <cstdint>

#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"
#include "platform/random.h"

namespace lfd {

using namespace kit;

namespace {

// Truncates toward zero, so the whole coefficients held as doubles can feed the exact Rational and
// IntegerGcd routines.
std::int64_t Whole(double v) { return static_cast<std::int64_t>(v); }

// The exponent P/Q of an e-power answer, reduced, the sign on P.
Rational ExponentOf(const PowerLimitNumbers& v) {
  // Each case is the limit of the exponent times the base's excess over 1. In kind 1, (a x + b)/(a
  // x + c) is 1 + (b - c)/(a x + c), and times d x it tends to (b - c) d / a. With a = 2, b = 3, c
  // = -1 and d = 4 that is 16/2, so the answer is e^8. Kind 3's base simplifies to (a x + n b)/(a
  // x + b). Kinds 5 and 6 set their own answers in PowerLimitItem and do not use this.
  switch (v.Kind) {
    case 1: return Rational(Whole((v.b - v.c) * v.d), Whole(v.a));
    case 2: return Rational(Whole((v.b - v.d) * v.f), Whole(v.a));
    case 3: return Rational(Whole(v.d * v.b * (v.n - 1)), Whole(v.a));
    case 4: return Rational(Whole(v.r * v.p), Whole(v.q));
    case 7: return Rational(Whole(v.a * v.b));
    case 8: return Rational(Whole(v.a * v.b), 2);
    default: return Rational(0);
  }
}

// Multiplies the truncated base in a loop, so the exponent is truncated too and any exponent of 0
// or less gives 1. PowerOf(3, 2) is 9.
std::int64_t PowerOf(double base, double exponent) {
  std::int64_t out = 1;
  for (int k = 0; k < static_cast<int>(exponent); ++k) out *= Whole(base);
  return out;
}

std::string Quotient(const std::string& numerator, const std::string& denominator) {
  return markup::Brackets(markup::Fraction(numerator, denominator));
}

}  // namespace

// A negative Q gives its sign to P, so (3, -2) prints e^(-3/2). An exponent of exactly 1 prints a
// bare italic e, and a Q of 1 drops the slash.
std::string ExpAnswer(double P, double Q) {
  if (Q < 0) P = -P, Q = -Q;
  if (P == 1 && Q == 1) return markup::Italic("e");
  return markup::Exp(" " + Number(P) + (Q != 1 ? "/" + Number(Q) : ""));
}

// Cases 5 and 6 write their own answers and return. Every other kind falls through to the e-power
// answer built from ExponentOf.
ListItem PowerLimitItem(const PowerLimitNumbers& v) {
  const std::string atInfinity = LimitOf("&oo ");
  ListItem item;
  switch (v.Kind) {
    case 1:
      item.Given = atInfinity + markup::Power(Quotient(Linear(v.a, v.b), Linear(v.a, v.c)), Linear(v.d, v.k));
      break;
    case 2:
      item.Given = atInfinity + markup::Power(Quotient(Quadratic(v.a, v.b, v.c), Quadratic(v.a, v.d, v.h)),
                                              Linear(v.f, v.g));
      break;
    case 3:
      item.Given = atInfinity + markup::Power(markup::Brackets(Number(v.n) + " - " +
                                                               markup::Fraction(Linear((v.n - 1) * v.a, 0),
                                                                                Linear(v.a, v.b))),
                                              Linear(v.d, v.k));
      break;
    case 4:
      // At x = a the base p x + 1 - p a equals 1 and the exponent's denominator q(x - a) is 0,
      // which is a one-to-the-infinity form with answer e^(p r / q).
      item.Given = LimitOf(Number(v.a)) +
                   markup::Power("(" + Linear(v.p, 1 - v.p * v.a) + ")",
                                 "_ " + markup::Fraction(Number(v.r), Linear(v.q, -v.q * v.a)));
      break;
    case 5:
      item.Given = atInfinity + markup::Power(Quotient(Linear(v.a, v.b), Linear(v.c, v.d)), Linear(v.f, v.g));
      // The base tends to a/c, and the exponent f x + g tends to plus infinity because f is at
      // least 1. So a < c gives 0 and a > c gives infinity. DrawPass rejects a = c.
      item.Answer = v.a < v.c ? "0" : "&oo";
      return item;
    case 6: {
      const auto term = [](double base, double shift) { return markup::Power(Number(base), Linear(1, shift)); };
      std::string top[2] = {term(v.m, v.b1), term(v.n, v.c1)};
      std::string bottom[2] = {term(v.m, v.b2), term(v.n, v.c2)};
      if (v.SwapNumerator) std::swap(top[0], top[1]);
      if (v.SwapDenominator) std::swap(bottom[0], bottom[1]);
      item.Given = atInfinity + markup::Fraction(top[0] + " + " + top[1], bottom[0] + " + " + bottom[1]);
      // Because n > m, the n-terms dominate and the quotient tends to n^(c1 - c2). With n = 5, c1
      // = -1 and c2 = 1 the answer is the fraction 1/25. The swap flags only reorder the printed
      // terms.
      item.Answer = v.c1 >= v.c2 ? Number(static_cast<double>(PowerOf(v.n, v.c1 - v.c2)))
                                 : FractionMarkup(1, static_cast<double>(PowerOf(v.n, v.c2 - v.c1)), false);
      return item;
    }
    case 7:
      item.Given = LimitOf("0") + markup::Power("(" + PolynomialMarkup(0, 0, 0, v.a, 1, "&sen_ " + kX) + ")",
                                                "_ " + markup::Fraction(Number(v.b), kX));
      break;
    default:
      // Here 1 - cos x is about x²/2, so a(1 - cos x) + 1 raised to b/x² tends to e^(a b / 2), as
      // ExponentOf's kind 8 gives.
      item.Given = LimitOf("0") + markup::Power("(" + PolynomialMarkup(0, 0, 0, -v.a, v.a + 1, "cos_ " + kX) + ")",
                                                "_ " + markup::Fraction(Number(v.b), kX + "^2"));
      break;
  }
  const Rational e = ExponentOf(v);
  item.Answer = ExpAnswer(static_cast<double>(e.Num()), static_cast<double>(e.Den()));
  return item;
}

namespace {

double R(double lo, double hi) { return RandomInRange(lo, hi, 1, false); }

// Tests the numerator of the reduced exponent, which keeps the printed e-power small.
bool SmallExponent(const PowerLimitNumbers& v, std::int64_t bound) { return std::llabs(ExponentOf(v).Num()) < bound; }

// One pass of a kind's draw; false when its conditions fail.
bool DrawPass(PowerLimitNumbers& v) {
  // Each case fills only the fields its kind reads and returns whether they make a usable item.
  // PowerLimitList repeats the call through Redraw.
  switch (v.Kind) {
    case 1:
      v.a = WholeInRange(1, 9), v.b = R(-9, 9), v.c = R(-9, 9), v.d = WholeInRange(1, 9), v.k = R(-9, 9);
      // If b equaled c the base would be constant 1 and the exponent 0.
      return v.b != v.c && SmallExponent(v, 20);
    case 2:
      v.a = WholeInRange(1, 9), v.b = R(-9, 9), v.c = R(-9, 9), v.d = R(-9, 9), v.h = R(-9, 9);
      v.f = WholeInRange(1, 9), v.g = R(-9, 9);
      if (DrawAbove(0.7)) v.b = 0;
      if (DrawAbove(0.7)) v.c = 0;
      if (DrawAbove(0.7)) v.d = 0;
      if (DrawAbove(0.7)) v.h = 0;
      if (v.b == v.d || !SmallExponent(v, 20)) return false;
      // The five quadratic coefficients must share no common factor.
      return IntegerGcd(IntegerGcd(IntegerGcd(IntegerGcd(Whole(v.a), Whole(v.b)), Whole(v.c)), Whole(v.d)),
                        Whole(v.h)) == 1;
    case 3:
      v.a = WholeInRange(1, 9), v.b = WholeInRange(1, 9), v.n = WholeInRange(2, 9), v.d = WholeInRange(1, 9);
      v.k = R(-9, 9);
      // With a = 2, b = 4 and n = 3, the gcd of 4 and 4 rejects the pass.
      return SmallExponent(v, 20) && IntegerGcd(Whole((v.n - 1) * v.a), Whole(v.b)) == 1;
    case 4: {
      // Subtracting 5 from 1..7 gives a limit point a from -4 to 2.
      v.a = WholeInRange(1, 7) - 5;
      v.p = WholeInRange(1, 9), v.q = WholeInRange(1, 9), v.r = WholeInRange(1, 9);
      if (v.a == 0) v.r = 1;
      if (DrawAbove(0.3)) v.p = 1;
      if (DrawAbove(0.5)) v.q = 1;
      if (DrawAbove(0.9)) v.p = -v.p;
      if (DrawAbove(0.9)) v.q = -v.q;
      // A limit at 0 is kept one pass in five.
      const bool keepAtZero = platform::Rnd() <= 0.2;
      if (v.a == 0 && !keepAtZero) return false;
      // The exponent's fraction r/(q x - q a) must not reduce, and the base needs a nonzero
      // constant term. Its bound is 21, not 20.
      if (IntegerGcd(IntegerGcd(Whole(v.r), Whole(v.q)), Whole(-v.q * v.a)) != 1) return false;
      return 1 - v.p * v.a != 0 && SmallExponent(v, 21);
    }
    case 5:
      v.a = WholeInRange(1, 9), v.b = R(-9, 9);
      v.c = WholeInRange(1, 9), v.d = WholeInRange(1, 9), v.f = WholeInRange(1, 9), v.g = WholeInRange(1, 9);
      return v.a != v.c;
    case 6: {
      v.m = WholeInRange(2, 7);
      // n exceeds m by 1 to 3, so the n-terms are the dominant ones that PowerLimitItem's answer
      // relies on.
      v.n = v.m + WholeInRange(1, 3);
      // The later size test rejects, for example, n = 9 with |c1 - c2| = 5 (59049) but keeps 9^4 =
      // 6561.
      v.b1 = R(-9, 9), v.c1 = R(-5, 5), v.b2 = R(-9, 9), v.c2 = R(-5, 5);
      if (DrawAbove(0.6)) v.b1 = 0;
      if (DrawAbove(0.6)) v.c1 = 0;
      if (DrawAbove(0.6)) v.b2 = 0;
      if (DrawAbove(0.6)) v.c2 = 0;
      // n^(c1 - c2) and its reciprocal both below 9000.
      return PowerOf(v.n, std::fabs(v.c1 - v.c2)) < 9000 && v.b1 != v.b2;
    }
    case 7:
      v.a = WholeInRange(-2, 7), v.b = WholeInRange(-2, 7);
      // Kinds 7 and 8 accept every draw.
      return true;
    default:
      v.a = WholeInRange(-7, 2), v.b = WholeInRange(-2, 7);
      return true;
  }
}

}  // namespace

void PowerLimitList() {
  const std::string heading = ListHeading("HallarLimites");
  ListKinds kinds = ListKinds::Stride(8).KeepingKind();
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    PowerLimitNumbers v;
    v.Kind = kinds.Pick(i, attempt);
    // If Redraw returns false, this attempt yields no item. The swap flags are drawn afterwards,
    // so they never cause a rejection.
    if (!Redraw([&] { return DrawPass(v); })) return std::nullopt;
    if (v.Kind == 6) {
      v.SwapNumerator = DrawAbove(0.5);
      v.SwapDenominator = DrawAbove(0.5);
    }
    return PowerLimitItem(v);
  });
  WriteList(heading, items, Columns({5, 36, 67}).BlankBetweenRows(),
            Columns({10, 21, 32, 43, 54, 65, 76, 87}));
}

}  // namespace lfd
