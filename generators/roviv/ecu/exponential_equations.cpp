// Exponential equations in x, built backwards from whole or fractional
// solutions; consecutive items run through five forms.
#include "generators/roviv/ecu/exponential_equations.h"

#include <algorithm>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"

namespace ecu {

using namespace kit;

namespace {

// Markup for the multiplication dot, with the spacing it needs.
const char* const kTimes = "_ ·_ ";

// b to the power x.
std::string PowerX(I64 b) { return Whole(b) + markup::Italic("^ ^x"); }

// b to a built exponent.
std::string BuiltPower(const std::string& base, const std::string& exponent) {
  return markup::Power(base, " " + exponent);
}

std::string TwoSolutions(I64 x1, I64 x2) {
  return "&+Ix_1 = " + Whole(x1) + ",   &+Ix_2 = " + Whole(x2) + "&-I";
}

std::string OneSolution(const std::string& value) { return markup::Italic("x = " + value); }

ListItem Item(const std::string& given, const std::string& answer) {
  ListItem item;
  item.Given = given;
  item.Answer = answer;
  return item;
}

}  // namespace

// With y = a^x the item is y² - My + K = 0, whose roots are A = a^p and B = a^q. For q < 0 it is
// multiplied by L = a^(-q), giving Ly² - (1 + LA)y + A with roots A and 1/L. For a = 2, p = 1, q =
// 2: M = 6, K = 8 and 4^x - 6·2^x + 8 = 0 with x = 1, 2, where 4^x stands for (a·a)^x.
std::optional<ListItem> ExponentialForm1(I64 a, I64 p, I64 q, bool minusForm) {
  const I64 A = PowerOf(a, p);
  I64 L = 1, M = 0, K = 0;
  if (q >= 0) {
    const I64 B = PowerOf(a, q);
    M = A + B, K = A * B;
  } else {
    L = PowerOf(a, -q);
    M = 1 + L * A, K = A;
  }
  // The limits keep the numbers small, and p ≠ q keeps the two solutions distinct.
  if (M > 299 || K > 999 || p == q) return std::nullopt;
  const std::string lead = L == 1 ? "" : Whole(L) + kTimes;
  const std::string middle = Whole(M) + kTimes + PowerX(a);
  const std::string given = minusForm
                                ? lead + PowerX(a * a) + "  -  " + middle + "  +  " + Whole(K) + "  =  0"
                                : lead + PowerX(a * a) + "  +  " + Whole(K) + "  =  " + middle;
  return Item(given, TwoSolutions(std::min(p, q), std::max(p, q)));
}

// The left side is (a or a², by s) raised to c1x + c0; the right side is a^k times the d-th root
// of a^num, that is a^(k + num/d). Hence s(c1x + c0) = k + num/d. For a = 2, s = 1, c1 = 1, c0 =
// 0, k = 1, num = 1, d = 2 the item is 2^x = 2·√2 and x = (2 + 1)/2 = 3/2. d = 1 is rejected.
std::optional<ListItem> ExponentialForm2(I64 a, I64 s, I64 c1, I64 c0, I64 k, I64 num, I64 d) {
  if (d == 1) return std::nullopt;
  std::string right;
  if (k != 0) right = Whole(a) + (k != 1 ? "^" + Whole(k) : "");
  if (k != 0 && num != 0) right += kTimes;
  // The root index is left off for d = 2, so it is written as a square root.
  if (num != 0) right += markup::Root(d != 2 ? Whole(d) : "", Whole(a) + (num != 1 ? "^" + Whole(num) : ""));
  const std::string given = BuiltPower(Whole(s == 1 ? a : a * a), PolynomialMarkup(0, 0, 0, D(c1), D(c0), "")) +
                            "  =  " + right;
  return Item(given, OneSolution(FractionMarkup(D(d * k + num - c0 * s * d), D(c1 * s * d), false)));
}

std::optional<ListItem> ExponentialForm3(I64 a, I64 m, I64 r1, I64 r2) {
  if (r1 == r2) return std::nullopt;
  // The exponent is (x - r1)(x - r2) + m and the right side is a^m, so the exponent equation
  // reduces to (x - r1)(x - r2) = 0; for m = 0 the right side is written as 1.
  const std::string given = BuiltPower(Whole(a), PolynomialMarkup(0, 0, 1, D(-(r1 + r2)), D(r1 * r2 + m), "")) +
                            "  =  " + (m != 0 ? Whole(PowerOf(a, m)) : "1");
  return Item(given, TwoSolutions(r1, r2));
}

std::optional<ListItem> ExponentialForm4(I64 a, I64 x0, I64 k1, I64 k2, I64 c) {
  // R = a^x0·(1 + k1·a + k2·a²). The bracket leaves remainder 1 when divided by a, so it is never
  // zero.
  const I64 R = PowerOf(a, x0) + k1 * PowerOf(a, x0 + 1) + k2 * PowerOf(a, x0 + 2);
  if (std::llabs(R) > 499) return std::nullopt;
  // PolynomialMarkup with only the linear and constant terms writes x + e, so T(-c) is a^(x - c);
  // at x = x0 + c the three exponents are x0, x0 + 1 and x0 + 2.
  const auto T = [&](I64 e) { return BuiltPower(Whole(a), PolynomialMarkup(0, 0, 0, 1, D(e), "")); };
  const auto S = [](I64 k) {
    // Writes the sign of k and its absolute value with a dot, leaving out a coefficient of 1.
    return std::string(k > 0 ? "  +  " : "  -  ") + (std::llabs(k) != 1 ? Whole(std::llabs(k)) + kTimes : "");
  };
  const std::string given = T(-c) + S(k1) + T(1 - c) + S(k2) + T(2 - c) + "  =  " + Whole(R);
  return Item(given, OneSolution(Whole(x0 + c)));
}

std::optional<ListItem> ExponentialForm5(I64 a, I64 p, I64 q) {
  // With y = a^x, a^(p + q - x) = a^(p + q)/y, so y + a^(p + q)/y = a^p + a^q has y = a^p or y =
  // a^q.
  const I64 R = PowerOf(a, p) + PowerOf(a, q);
  if (R > 99 || p == q) return std::nullopt;
  const std::string given =
      PowerX(a) + " + " + BuiltPower(Whole(a), Whole(p + q) + " - " + markup::Italic("x")) + " = " + Whole(R);
  return Item(given, TwoSolutions(std::min(p, q), std::max(p, q)));
}

void ExponentialEquations() {
  const std::string heading = ListHeading("ResolEcuaExp");
  const int variant = Ctx().ProbVariant;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    // The form cycles with the item index, shifted by the variant, so consecutive items run
    // through all five forms.
    const int form = (variant + i) % 5 + 1;
    const I64 a = DrawWhole(2, 5);
    switch (form) {
      case 1: {
        // The exponent limit is smaller for bases above 2, which keeps M and K within the bounds
        // ExponentialForm1 checks.
        const I64 P = a == 2 ? 7 : 4;
        const I64 p = DrawWholeOrZero(0, P), q = DrawWholeOrZero(-3, P);
        return ExponentialForm1(a, p, q, DrawAbove(0.5));
      }
      case 2: {
        const I64 s = DrawWhole(1, 2), c1 = DrawWhole(1, 8), c0 = DrawWholeOrZero(-9, 9);
        I64 k = DrawWhole(1, 9), num = DrawWhole(1, 9), d = DrawWhole(2, 7);
        const I64 g = IntegerGcd(num, d);
        // num/d is reduced first, so d = 1 after the division means a whole exponent, and that
        // draw is rejected by ExponentialForm2.
        num /= g, d /= g;
        if (DrawAbove(0.6)) k = 0;
        // num is zeroed only when k ≠ 0, and it is at least 1 otherwise, so the right side always
        // has at least one factor.
        if (k != 0 && DrawAbove(0.8)) num = 0;
        return ExponentialForm2(a, s, c1, c0, k, num, d);
      }
      case 3: {
        // As in case 1, the exponent limit shrinks as the base grows: 6 for base 2, 4 for base 3,
        // 2 for bases 4 and 5.
        const I64 P = a == 2 ? 6 : a == 3 ? 4 : 2;
        const I64 m = DrawWholeOrZero(0, P), r1 = DrawWholeOrZero(-9, 9), r2 = DrawWholeOrZero(-9, 9);
        return ExponentialForm3(a, m, r1, r2);
      }
      case 4: {
        const I64 P = a == 2 ? 6 : a == 3 ? 4 : 2;
        const I64 x0 = DrawWholeOrZero(0, P), k1 = DrawWhole(-9, 9), k2 = DrawWhole(-9, 9);
        // c shifts the written exponents down by 0 to 2 and the solution up by the same amount.
        const I64 c = DrawWholeOrZero(0, 2);
        return ExponentialForm4(a, x0, k1, k2, c);
      }
      default: {
        const I64 P = a == 2 ? 5 : 4;
        const I64 p = DrawWholeOrZero(0, P), q = DrawWholeOrZero(0, P);
        return ExponentialForm5(a, p, q);
      }
    }
  });
  WriteList(heading, items, ColumnSet({5, 50}).Separator("&+I ").ItemClose("&-I"), ColumnSet({10, 37, 64}));
}

}  // namespace ecu
