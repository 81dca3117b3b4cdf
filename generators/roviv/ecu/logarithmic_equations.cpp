// Logarithmic equations built backwards from whole or fractional solutions;
// a candidate that makes a logarithm, a base or a denominator undefined is
// dropped. Consecutive items run through eight forms.
#include "generators/roviv/ecu/logarithmic_equations.h"

#include <cstdlib>

#include "core/generation/generator_failure.h"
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

// The number of tries in Form5 and Form8 before NoDraw throws.
constexpr int kInnerDrawBound = 100000;

std::string Poly(I64 a2, I64 a1, I64 a0) { return PolynomialMarkup(0, 0, D(a2), D(a1), D(a0), ""); }

std::string Frac(const Rational& r) { return Stacked(r.Num(), r.Den()); }

ListItem Item(const std::string& given, const std::string& x1, const std::string& x2 = "") {
  ListItem item;
  item.Given = given;
  // With a second root the answer lists x_1 and x_2; otherwise it lists x alone.
  item.Answer = x2.empty() ? markup::Italic("x =") + " " + x1
                           : markup::Italic("x_1 =") + " " + x1 + "    " + markup::Italic("x_2 =") + " " + x2;
  return item;
}

// The largest exponent of base b in forms 2 and 3.
I64 TopExponent(I64 b) { return b == 2 ? 7 : b == 3 ? 4 : 3; }

[[noreturn]] void NoDraw() { throw GeneratorFailure(failure::kInternal, "No item found within the draw bound"); }

std::optional<ListItem> Form1() {
  const I64 m1 = DrawWhole(1, 9), k1 = DrawWholeOrZero(-9, 9), m2 = DrawWhole(1, 9), k2 = DrawWholeOrZero(-9, 9);
  I64 W = DrawWhole(1, 99);
  std::string right = "log " + Whole(W);
  if (DrawAbove(0.6)) {
    const I64 e = DrawWhole(2, 5), b = DrawWhole(2, 4);
    W = PowerOf(b, e);
    right = Whole(e) + "_ ·_ log " + Whole(b);
    if (DrawAbove(0.6)) {
      const I64 t = DrawWhole(1, 3);
      W = PowerOf(10, t);
      right = Whole(t);
    }
  }
  // log(m1x + k1) - log(m2x + k2) = log W gives m1x + k1 = W(m2x + k2), so x = (W k2 - k1)/(m1 -
  // m2 W).
  if (m1 - m2 * W == 0) return std::nullopt;
  const Rational x(W * k2 - k1, m1 - m2 * W);
  // Both logarithm arguments must be positive at x.
  if (!(Rational(0) < Rational(m1) * x + k1) || !(Rational(0) < Rational(m2) * x + k2)) return std::nullopt;
  const auto L = [](I64 m, I64 k) { return "log " + (k != 0 ? "(" + Poly(0, m, k) + ")" : Poly(0, m, k)); };
  const std::string given =
      DrawAbove(0.5) ? L(m1, k1) + " - " + L(m2, k2) + " = " + right : L(m1, k1) + " = " + right + " + " + L(m2, k2);
  return Item(given, Frac(x));
}

std::optional<ListItem> Form2() {
  const I64 b = DrawWhole(2, 7);
  I64 k = DrawWholeOrZero(0, TopExponent(b)), num = DrawWholeOrZero(0, 9), d = DrawWhole(2, 9);
  if (DrawAbove(0.5)) num = -num;
  if (DrawAbove(0.5)) k = -k;
  // Reduction turns a num of 0 into d = 1, which is then rejected, so the root sign always appears
  // with num nonzero.
  const I64 g = IntegerGcd(num, d);
  num /= g, d /= g;
  if (d == 1) return std::nullopt;
  const std::string P = Whole(PowerOf(b, std::llabs(k)));
  const std::string root =
      markup::Root(d != 2 ? Whole(d) : "", Whole(b) + (std::llabs(num) != 1 ? "^" + Whole(std::llabs(num)) : ""));
  std::string argument;
  if (k > 0) argument = num > 0 ? P + "_ ·_ " + root : markup::Fraction(P, root);
  else if (k == 0) argument = num > 0 ? root : markup::Fraction("1", root);
  else argument = num > 0 ? markup::Fraction(root, P) : markup::Fraction("1", P + "_ ·_ " + root);
  // The argument is b^k · b^(num/d), so x = k + num/d = (d k + num)/d. The root index is omitted
  // for d = 2.
  return Item(markup::Italic("x") + " = log_ _" + Whole(b) + " " + markup::Brackets(argument), Stacked(d * k + num, d));
}

std::optional<ListItem> Form5() {
  for (int tries = 0; tries < kInnerDrawBound; ++tries) {
    const I64 r1 = DrawWhole(-3, 4), r2 = r1 + DrawWhole(1, 5);
    const I64 Dn = DrawWhole(2, 9), A = DrawWhole(1, 3), m = DrawWhole(1, 7);
    I64 q = DrawWhole(1, 9);
    if (DrawAbove(0.5)) q = -q;
    // Both roots must make m x + q positive for the right side's logarithm.
    if (!(m * r1 + q > 0 && m * r2 + q > 0)) continue;
    const I64 S = -(r1 + r2), Pr = r1 * r2;
    // The left argument is A(x - r1)(x - r2) + Dn(m x + q), so the equation reduces to A(x - r1)(x
    // - r2) = 0. At each root that argument equals Dn(m r + q), which is positive.
    return Item("log_ (" + Poly(A, Dn * m + A * S, Dn * q + A * Pr) + ") = log_ " + Whole(Dn) + " + log_ (" +
                    Poly(0, m, q) + ")",
                Whole(r1), Whole(r2));
  }
  NoDraw();
}

std::optional<ListItem> Form8() {
  for (int tries = 0; tries < kInnerDrawBound; ++tries) {
    const I64 r = DrawWhole(1, 9);
    I64 s = DrawWhole(2, 10);
    if (s == r) ++s;
    const I64 m = DrawWhole(1, 9);
    // log_(x+h)(m x + C) = 2 means (x + h)^2 = m x + C. With h = s - r and C = s^2 - r m, x = r
    // solves it with base s of at least 2. The roots add up to m - 2h, which gives the other root
    // r + m - 2s.
    const I64 h = s - r, C = s * s - r * m, r2 = r + m - 2 * s;
    // A double root or a zero constant is redrawn.
    if (r2 == r || C == 0) continue;
    // The second root counts only with a base above 1 and a positive argument.
    const std::string x2 = r2 + h > 1 && m * r2 + C > 0 ? Whole(r2) : "";
    return Item("log_ " + markup::Scripts(" ", Poly(0, 1, h)) + "_ (" + Poly(0, m, C) + ") = 2", Whole(r), x2);
  }
  NoDraw();
}

}  // namespace

ListItem LogarithmicForm3(I64 b, I64 e) {
  // log_x(b^e) = e has the solution x = b.
  return Item("log_ " + markup::Italic("_x") + " " + Whole(PowerOf(b, e)) + " = " + Whole(e), Whole(b));
}

std::optional<ListItem> LogarithmicForm4(I64 p, I64 q, I64 c) {
  // K - x^2 = (p x + q)^2 has discriminant (p^2 + 1)K - q^2 over 4. With K = (4q^2 + c^2)/(4p^2 +
  // 4) this is c^2 / 4, giving roots (-2pq ± c)/(2p^2 + 2). K must be whole.
  const I64 top = 4 * q * q + c * c, bottom = 4 * p * p + 4;
  if (top % bottom != 0) return std::nullopt;
  const I64 K = top / bottom;
  std::string texts[2];
  int kept = 0;
  for (const Rational& x : {Rational(c - 2 * p * q, 2 * p * p + 2), Rational(-2 * p * q - c, 2 * p * p + 2)}) {
    const Rational base = Rational(p) * x + q;
    // A root is kept only when K - x^2 is positive and the base p x + q is positive and not 1. If
    // just one is kept, texts[1] stays empty and the answer shows one root.
    if (Rational(0) < Rational(K) - x * x && Rational(0) < base && !(base == Rational(1))) texts[kept++] = Frac(x);
  }
  if (kept == 0) return std::nullopt;
  const std::string given =
      markup::Fraction("log_ (" + Poly(-1, 0, K) + ")", "log_ (" + Poly(0, p, q) + ")") + " = 2";
  return Item(given, texts[0], texts[1]);
}

ListItem LogarithmicForm6(I64 r1, I64 r2) {
  // x^2 = (r1 + r2)x - r1 r2 has the roots r1 and r2, and both are positive as drawn.
  return Item("2_ log_ " + markup::Italic("x") + " = log_ (" + Poly(0, r1 + r2, -r1 * r2) + ")", Whole(r1), Whole(r2));
}

ListItem LogarithmicForm7(I64 a, I64 M, I64 c) {
  // The equation reduces to 2 log x = 2 log M + 2c, so x = M · 10^c.
  return Item(Whole(a + 2) + "_ log_ " + markup::Italic("x") + " = " + Whole(a) + "_ log_ " + markup::Italic("x") +
                  " + log_ " + Whole(M * M) + " + " + Whole(2 * c),
              Whole(M * PowerOf(10, c)));
}

void LogarithmicEquations() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    // Consecutive items cycle through the eight forms, starting from the problem's variant.
    switch ((variant + i) % 8 + 1) {
      case 1: return Form1();
      case 2: return Form2();
      case 3: {
        const I64 b = DrawWhole(2, 7);
        return LogarithmicForm3(b, DrawWhole(2, TopExponent(b)));
      }
      case 4: {
        const I64 c = DrawWhole(1, 16), p = DrawWhole(2, 9);
        I64 q = DrawWhole(1, 9);
        if (DrawAbove(0.5)) q = -q;
        return LogarithmicForm4(p, q, c);
      }
      case 5: return Form5();
      case 6: {
        const I64 r1 = DrawWhole(1, 4);
        return LogarithmicForm6(r1, r1 + DrawWhole(1, 5));
      }
      case 7: {
        const I64 a = DrawWhole(2, 12), M = DrawWhole(2, 12);
        return LogarithmicForm7(a, M, DrawWhole(1, 3));
      }
      default: return Form8();
    }
  });
  const std::string heading = ListHeading("ResolEcuaLog");
  WriteList(heading, items, ColumnSet({1, 50}).Separator(" "), ColumnSet({10, 38, 66}).Separator(" "));
}

}  // namespace ecu
