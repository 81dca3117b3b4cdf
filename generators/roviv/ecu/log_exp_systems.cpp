// Logarithm systems (types 31 and 54) and exponential systems (30 and 53).
#include "generators/roviv/ecu/log_exp_systems.h"

#include <cstdlib>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/line_plane_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/text/text_util.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"

namespace ecu {

using namespace kit;

namespace {

// These italic names are the text that form 2 of LogarithmSystem replaces with logarithms.
const std::string kX = markup::Italic("x"), kY = markup::Italic("y");

// d x + e y + f.
std::string Q(I64 d, I64 e, I64 f) { return QuadraticXYMarkup(0, 0, 0, D(d), D(e), D(f)); }

// The base and exponent are wrapped in the #POT and #PB power codes.
std::string Power(I64 base, const std::string& exponent) {
  return "#POT(" + Whole(base) + "#PB)(" + exponent + "#POT)";
}

// Limits of the draws: a power above the bound is no use (and never overflows).
I64 BoundedPower(I64 base, I64 e, I64 bound) {
  // The loop stops as soon as r exceeds the bound, so the result is base^e exactly when that is
  // within the bound, and otherwise the first power past it. For example, base 10, e=8 and bound
  // 1000 stop at 10000. An e of 0 or below gives 1.
  I64 r = 1;
  for (I64 k = 0; k < e && r <= bound; ++k) r *= base;
  return r;
}

// The item from its two rows (exchanged at random) and the answers.
ListItem SystemItem(std::string row1, std::string row2, const std::string& tx, const std::string& ty) {
  // On DrawAbove(0.6) the two rows change places.
  if (DrawAbove(0.6)) std::swap(row1, row2);
  ListItem item;
  item.Given = BracedSystem({row1, row2}, "L");
  item.Answer = markup::Italic("  x = " + tx + ",   y = ") + ty;
  return item;
}

std::optional<ListItem> LogarithmSystem(int form) {
  I64 base = DrawWhole(2, 5);
  // The base is 2 to 5, or 10 on DrawAbove(0.5). The exponents u and v run from 0 to 7.
  if (DrawAbove(0.5)) base = 10;
  const I64 u = DrawWhole(1, 8) - 1, v = DrawWhole(1, 8) - 1;
  const I64 X = PowerOf(base, u), Y = PowerOf(base, v);
  // Only base 10 may exceed 1000, and PowerAnswer writes such values as "10^e".
  if (base != 10 && (X > 1000 || Y > 1000)) return std::nullopt;
  const std::string tx = PowerAnswer(base, u), ty = PowerAnswer(base, v);
  if (form == 1) {
    I64 a = DrawWhole(1, 8) - 4, b = DrawWhole(1, 8) - 4;
    if (DrawAbove(0.1)) a = 1;
    if (DrawAbove(0.2)) b = 1;
    const I64 w = DrawWhole(1, 8);
    const I64 Bw = BoundedPower(base, w, 100000);
    if (Bw > 100000) return std::nullopt;
    // c is chosen so that a X + b Y + c = B^w, which makes log_B(a x + b y + c) = w true at the
    // solution.
    const I64 c = Bw - a * X - b * Y;
    if (std::llabs(c) > 1000 || (a == 0 && b == 0) || (a == 0 && c == 0) || (b == 0 && c == 0)) return std::nullopt;
    if (!LogDifferenceSystemHasOneSolution(a, b, base, u, v)) return std::nullopt;
    const std::string L = base == 10 ? "log" : "log_" + Whole(base);
    return SystemItem(L + "(" + Q(a, b, c) + ") = " + Whole(w),
                      L + "_ " + kX + " - " + L + "_ " + kY + " = " + Whole(u - v), tx, ty);
  }
  if (form == 2) {
    I64 p1 = DrawWhole(1, 8) - 4, p2 = DrawWhole(1, 8) - 4;
    if (DrawAbove(0.2)) p1 = 1;
    if (DrawAbove(0.2)) p2 = 1;
    const I64 q1 = DrawWhole(1, 8) - 4, q2 = DrawWhole(1, 8) - 4;
    // Form 2 is a linear system in log x and log y with solution (u, v). A zero determinant or a
    // zero coefficient is rejected.
    if (p1 * q2 - p2 * q1 == 0 || p1 == 0 || q1 == 0 || p2 == 0 || q2 == 0) return std::nullopt;
    const std::string L = base == 10 ? "log_ " : "log_" + Whole(base) + "_ ";
    const auto row = [&](I64 p, I64 q) {
      std::string text = LineEquationMarkup(D(p), D(q), D(p * u + q * v), false, "", "", "", true);
      // The line markup p x + q y = p u + q v becomes p log x + q log y by putting the log prefix
      // before each variable.
      text = txt::ReplaceAll(text, kX, L + kX);
      return txt::ReplaceAll(text, kY, L + kY);
    };
    return SystemItem(row(p1, q1), row(p2, q2), tx, ty);
  }
  I64 a = DrawWhole(1, 8) - 4;
  const I64 b = DrawWhole(1, 8) - 4;
  if (DrawAbove(0.3)) a = 1;
  const I64 c = a * X + b * Y;
  // Form 3 pairs a x + b y = c with log x + log y = u + v. Coefficients of the same sign are
  // rejected.
  if (std::llabs(c) > 10000 || a == 0 || b == 0 || a * b > 0) return std::nullopt;
  const std::string L = base == 10 ? "log" : "log_" + Whole(base);
  return SystemItem(LineEquationMarkup(D(a), D(b), D(c), false, "", "", "", true),
                    L + "_ " + kX + " + " + L + "_ " + kY + " = " + Whole(u + v), tx, ty);
}

std::optional<ListItem> ExponentialSystem(int form) {
  if (form == 1) {
    const auto coefficients = [](I64& a, I64& b) {
      a = DrawWhole(1, 8);
      b = DrawWhole(1, 9);
      if (DrawAbove(0.6)) b = -b;
      if (DrawAbove(0.8)) a = 1;
    };
    I64 a1, b1, a2, b2;
    coefficients(a1, b1);
    coefficients(a2, b2);
    // x0 runs from -4 to 4 and y0 from -1 to 4. The exponents e1 and e2 at the solution must be
    // non-negative so that P1 and P2 are whole.
    const I64 x0 = 5 - DrawWhole(1, 9), y0 = 5 - DrawWhole(1, 6);
    const I64 e1 = a1 * x0 + b1 * y0, e2 = a2 * x0 + b2 * y0;
    I64 B1 = DrawWhole(2, 6), B2 = DrawWhole(2, 6);
    if (DrawAbove(0.6)) B1 = 2;
    if (DrawAbove(0.6)) B2 = 2;
    if (std::llabs(x0) < 2 && std::llabs(y0) < 2 && DrawAbove(0.05)) return std::nullopt;
    if (e1 < 0 || e2 < 0) return std::nullopt;
    const I64 P1 = BoundedPower(B1, e1, 1000), P2 = BoundedPower(B2, e2, 1000);
    // The exponent system must have a nonzero determinant, so that B1^(a1 x + b1 y) = P1 and
    // B2^(a2 x + b2 y) = P2 fix x and y.
    if (P1 > 1000 || P2 > 1000 || a1 * b2 - a2 * b1 == 0) return std::nullopt;
    return SystemItem(Power(B1, Q(a1, b1, 0)) + " = " + Whole(P1), Power(B2, Q(a2, b2, 0)) + " = " + Whole(P2),
                      Whole(x0), Whole(y0));
  }
  if (form == 2 || form == 3) {
    const I64 y0 = DrawWhole(1, 9) - 1;
    // y0 runs from 0 to 8. x0 exceeds y0 by 0 to 5 in form 2 and by 1 to 6 in form 3, so x0 - y0
    // is never negative.
    const I64 x0 = y0 + DrawWhole(1, 6) - (form == 2 ? 1 : 0);
    const I64 base = DrawWhole(2, 6);
    const I64 Bx = BoundedPower(base, x0, 1000), By = BoundedPower(base, y0, 1000);
    if (Bx > 1000 || By > 1000) return std::nullopt;
    if (form == 2) {
      // B^(x - y) equals B^x / B^y at the solution.
      const I64 difference = PowerOf(base, x0 - y0);
      if (difference > 500) return std::nullopt;
      return SystemItem(Power(base, kX) + " + " + Power(base, kY) + " = " + Whole(Bx + By),
                        Power(base, kX + " - " + kY) + " = " + Whole(difference), Whole(x0), Whole(y0));
    }
    return SystemItem(kX + " - " + kY + " = " + Whole(x0 - y0),
                      Power(base, kX) + " - " + Power(base, kY) + " = " + Whole(Bx - By), Whole(x0), Whole(y0));
  }
  // Form 4 rows are k0 B1^(x+m0) - k2 B2^(y+m1) = R1 and k1 B1^(x+m2) - k3 B2^(y+m3) = R2. m runs
  // from -4 to 4, so every m + 4 in the determinant is 0 or more.
  const I64 x0 = DrawWhole(1, 9) - 5, y0 = DrawWhole(1, 9) - 5;
  const I64 B1 = DrawWhole(2, 6), B2 = DrawWhole(2, 6);
  I64 k[4], m[4];
  for (I64& c : k) c = DrawWhole(1, 12);
  for (I64& c : k)
    if (DrawAbove(0.2)) c = 1;
  for (I64& c : m) c = DrawWhole(1, 9) - 5;
  // Every exponent must be non-negative at the solution so that R1 and R2 are whole.
  if (x0 + m[0] < 0 || y0 + m[1] < 0 || x0 + m[2] < 0 || y0 + m[3] < 0) return std::nullopt;
  if (x0 > 0 && BoundedPower(B1, x0, 512) > 512) return std::nullopt;
  if (y0 > 0 && BoundedPower(B2, y0, 512) > 512) return std::nullopt;
  // The determinant in B1^x and B2^y, times B1^4 B2^4 so that every power is whole.
  const I64 det = k[0] * k[3] * PowerOf(B1, m[0] + 4) * PowerOf(B2, m[3] + 4) -
                  k[1] * k[2] * PowerOf(B1, m[2] + 4) * PowerOf(B2, m[1] + 4);
  if (det == 0) return std::nullopt;
  const I64 R1 = k[0] * PowerOf(B1, x0 + m[0]) - k[2] * PowerOf(B2, y0 + m[1]);
  const I64 R2 = k[1] * PowerOf(B1, x0 + m[2]) - k[3] * PowerOf(B2, y0 + m[3]);
  if (std::llabs(R1) > 2000 || std::llabs(R2) > 2000) return std::nullopt;
  if ((std::llabs(R1) > 1000 || std::llabs(R2) > 1000) && DrawAbove(0.1)) return std::nullopt;
  if ((R1 < 0 || R2 < 0) && DrawAbove(0.1)) return std::nullopt;
  if (x0 == 0 && y0 == 0 && DrawAbove(0.1)) return std::nullopt;
  // A factor of 1 is left out.
  const auto factor = [](I64 c) { return c == 1 ? std::string() : Whole(c) + "·"; };
  const auto row = [&](I64 kx, I64 mx, I64 ky, I64 my, I64 right) {
    return factor(kx) + Power(B1, Q(1, 0, mx)) + " - " + factor(ky) + Power(B2, Q(0, 1, my)) + " = " + Whole(right);
  };
  return SystemItem(row(k[0], m[0], k[2], m[1], R1), row(k[1], m[2], k[3], m[3], R2), Whole(x0), Whole(y0));
}

// The list of one form family: the form of item i by (variant + i) mod forms,
// one item in ten of a form drawn at random.
void WriteSystems(int forms, std::optional<ListItem> (*system)(int form)) {
  const int variant = Ctx().ProbVariant;
  int form = 1;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    // The form is chosen only on an item's first attempt and is kept across retries. For example,
    // variant 2 with 3 forms gives item 0 the form (2 + 0) % 3 + 1 = 3 on the cyclic branch.
    if (attempt == 0) form = DrawAbove(0.9) ? static_cast<int>(DrawWhole(1, forms)) : (variant + i) % forms + 1;
    return system(form);
  });
  WriteList(ListHeading("ResolverSistemaNoLin"), items, Columns({1, 35, 69}).Separator(" ").Tall(),
            Columns({10, 40, 70}).Separator(""));
}

}  // namespace

bool LogDifferenceSystemHasOneSolution(I64 a, I64 b, I64 base, I64 u, I64 v) {
  // a B^u + b B^v = B^v (a B^(u-v) + b), and B^v is positive, so this tests the same condition
  // without a negative exponent.
  return a * PowerOf(base, u) + b * PowerOf(base, v) != 0;
}

std::string PowerAnswer(I64 base, I64 e) {
  const I64 value = PowerOf(base, e);
  if (base == 10 && value > 1000) return "10^" + Whole(e);
  return Whole(value);
}

void LogarithmSystems() { WriteSystems(3, LogarithmSystem); }

void ExponentialSystems() { WriteSystems(4, ExponentialSystem); }

}  // namespace ecu
