// A line with a square-root equation whose squared system has a second,
// extraneous pair (type 24); a line with a conic or a hyperbola (type 9).
#include "generators/roviv/ecu/nonlinear_systems.h"

#include <cstdlib>
#include <utility>

#include "core/generation/problem_context.h"
#include "core/services/line_plane_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"

namespace ecu {

using namespace kit;

namespace {

const std::string kX = markup::Italic("x"), kY = markup::Italic("y");

// u·var + w in x ("") or y.
std::string L(I64 u, I64 w, const std::string& var) { return PolynomialMarkup(0, 0, 0, D(u), D(w), var); }

// " - h" for h > 0, " + |h|" for h < 0, nothing for 0.
std::string Shift(I64 h) {
  if (h == 0) return "";
  return (h > 0 ? " - " : " + ") + Whole(std::llabs(h));
}

// The linear row of p x + q y = r in one of its three writings.
std::string LinearRow(I64 p, I64 q, I64 r) {
  // All three writings are p x + q y = r rearranged: the standard form for picks 1 to 4, p x - r =
  // -q y for 5 to 7, and q y - r = -p x otherwise.
  const I64 pick = DrawWhole(1, 10);
  if (pick <= 4) return LineEquationMarkup(D(p), D(q), D(r), false, "", "", "", true);
  if (pick <= 7) return L(p, -r, "") + " = " + L(-q, 0, kY);
  return L(q, -r, kY) + " = " + L(-p, 0, "");
}

std::string Fr(const Rational& v) { return Stacked(v.Num(), v.Den()); }

// A value counts as small when its numerator is at most 50 in size and its denominator at most 20.
bool Small(const Rational& v) { return std::llabs(v.Num()) <= 50 && v.Den() <= 20; }

std::optional<ListItem> RootSystem(int kind) {
  const I64 x0 = DrawWhole(-6, 6), y0 = DrawWhole(-6, 6);
  std::string linear, root;
  if (kind == 1) {
    const I64 a = DrawWhole(1, 8);
    I64 b = DrawWhole(1, 9);
    if (DrawAbove(0.5)) b = -b;
    const I64 m = DrawWhole(2, 8);
    // With m = √(x0 + k) = y0 + h and m ≥ 2, (x0, y0) satisfies the root row. For x0 = 1, y0 = 2,
    // m = 3 this gives k = 8, h = 1. Squaring gives x = (y + h)² - k, and the linear row then
    // yields the quadratic in y.
    const I64 c = a * x0 + b * y0, k = m * m - x0, h = m - y0;
    // a y² + (2ah + b) y + (a h² - c - a k) = 0 has the root y0; the other
    // candidate must make y + h negative.
    if (!(OtherRoot(a, 2 * a * h + b, y0) + h < Rational(0))) return std::nullopt;
    linear = LinearRow(a, b, c);
    const I64 pick = DrawWhole(1, 9);
    const std::string radical = markup::SquareRoot(L(1, k, ""));
    if (pick <= 3) root = radical + " = " + L(1, h, kY);
    else if (pick <= 6) root = RootRowSolvedForY(k, h);
    else root = radical + " - " + kY + " = " + Whole(h);
  } else {
    const I64 A = DrawWhole(1, 8), P = DrawWhole(1, 8), Q = DrawWhole(-8, 8);
    const I64 m = DrawWhole(2, 8);
    // Here A x0 + K + y0 = m² and x0 + H = m. Squaring gives y = (x + H)² - A x - K, and putting
    // that into P x + Q y = R gives Q x² + (2HQ - AQ + P) x + … with the root x0. Its other root
    // must make x + H negative, so that pair fails the unsquared root.
    const I64 H = m - x0, R = P * x0 + Q * y0, K = m * m - A * x0 - y0;
    if (!(OtherRoot(Q, 2 * H * Q - A * Q + P, x0) + H < Rational(0))) return std::nullopt;
    const std::string S = markup::SquareRoot(L(A, K, "") + " + " + kY);
    const I64 pick = DrawWhole(1, 10);
    if (pick <= 4) root = S + " = " + L(1, H, "");
    else if (pick <= 7) root = S + " - " + kX + " = " + Whole(H);
    else root = kX + " = " + S + Shift(H);
    linear = LinearRow(P, Q, R);
  }
  // The two rows trade places when a draw exceeds 0.6.
  if (DrawAbove(0.6)) std::swap(linear, root);
  ListItem item;
  item.Given = BracedSystem({linear, root}, "L");
  item.Answer = markup::Italic("  x = ") + Whole(x0) + ",   " + markup::Italic("y = ") + Whole(y0);
  return item;
}

std::optional<ListItem> ConicSystem(int kind) {
  Rational x1, y1, x2, y2;
  std::string linear, curve;
  if (kind == 1) {
    const I64 x0 = DrawWholeOrZero(-6, 12), y0 = DrawWholeOrZero(-6, 12);
    I64 a = DrawWhole(1, 9);
    if (DrawAbove(0.7)) a = 1;
    const I64 b = DrawWhole(-9, 9);
    I64 A = DrawWhole(1, 9), B = DrawWhole(-9, 9);
    if (DrawAbove(0.7)) A = 1;
    if (DrawAbove(0.7)) B = 1;
    I64 Dx = DrawWhole(-9, 9), E = DrawWhole(-9, 9);
    if (DrawAbove(0.5)) (DrawAbove(0.5) ? A : B) = 0;
    (DrawAbove(0.5) ? Dx : E) = 0;
    // The line a x + b y = c and the curve A x² + B y² + Dx x + E y = F both pass through (x0,
    // y0). Substituting y = (c - a x)/b and multiplying by b² gives qa x² + qb x + … = 0.
    const I64 c = a * x0 + b * y0, F = A * x0 * x0 + B * y0 * y0 + Dx * x0 + E * y0;
    const I64 qa = b * b * A + a * a * B, qb = b * b * Dx - 2 * a * c * B - a * b * E;
    // Items are redrawn when the curve lacks all x or all y terms, when |F| ≥ 100, when the
    // substituted equation has no x² term, or when a = b.
    if ((A == 0 && Dx == 0) || (B == 0 && E == 0) || std::llabs(F) >= 100 || qa == 0 || a == b) return std::nullopt;
    // The root (-qb + √Δ)/(2 qa) first: the larger root when qa > 0.
    const Rational other = OtherRoot(qa, qb, Rational(x0));
    const bool otherFirst = (qa > 0) == (Rational(x0) < other);
    x1 = otherFirst ? other : Rational(x0);
    x2 = otherFirst ? Rational(x0) : other;
    y1 = (Rational(c) - Rational(a) * x1) / b;
    y2 = (Rational(c) - Rational(a) * x2) / b;
    // Every coordinate must be small. After that, each non-whole coordinate redraws the item when
    // a draw exceeds 0.2, which favours whole answers.
    for (const Rational& v : {x1, y1, x2, y2})
      if (!Small(v)) return std::nullopt;
    for (const Rational& v : {x1, y1, x2, y2})
      if (!v.IsInteger() && DrawAbove(0.2)) return std::nullopt;
    linear = LineEquationMarkup(D(a), D(b), D(c), false, "", "", "", true);
    curve = QuadraticXYMarkup(D(A), D(B), 0, D(Dx), D(E), 0) + " = " + Whole(F);
  } else {
    I64 a = DrawWhole(1, 9);
    const I64 b = DrawWhole(-9, 9);
    I64 p = DrawWholeOrZero(-9, 9);
    if (DrawAbove(0.7)) a = 1;
    const I64 q = DrawWhole(1, 9);
    if (p * p == q * q) p = p + 1;
    I64 m = p * p - q * q, k = 4 * a * b;
    const I64 g = IntegerGcd(m, k);
    m /= g, k /= g;
    if (k < 0) m = -m, k = -k;
    x1 = Rational(p + q, 2 * a), y1 = Rational(p - q, 2 * b);
    x2 = Rational(p - q, 2 * a), y2 = Rational(p + q, 2 * b);
    for (const Rational& v : {x1, y1, x2, y2})
      if (!Small(v)) return std::nullopt;
    for (const Rational& v : {x1, y1, x2, y2})
      if (!v.IsInteger() && DrawAbove(0.3)) return std::nullopt;
    linear = LineEquationMarkup(D(a), D(b), D(p), false, "", "", "", true);
    curve = QuadraticXYMarkup(0, 0, D(k), 0, 0, 0) + " = " + Whole(m);
  }
  if (DrawAbove(0.8)) std::swap(linear, curve);
  ListItem item;
  item.Given = BracedSystem({linear, curve}, "R");
  item.Answer = ConicAnswer(x1, y1, x2, y2);
  return item;
}

}  // namespace

// The roots sum to -q1/q2, so the other root is that sum minus t0. For 2t² - 10t + 12 with root 2,
// the other root is 5 - 2 = 3.
Rational OtherRoot(I64 q2, I64 q1, const Rational& t0) { return Rational(-q1, q2) - t0; }

std::string ConicAnswer(const Rational& x1, const Rational& y1, const Rational& x2, const Rational& y2) {
  // Equal x values come from a double root, where the line touches, and then one point is printed.
  if (x1 == x2) return kX + " = " + Fr(x1) + ",   " + kY + " = " + Fr(y1);
  return kX + "_1 = " + Fr(x1) + ",   " + kY + "_1 = " + Fr(y1) + ",     " + kX + "_2 = " + Fr(x2) + ",   " + kY +
         "_2 = " + Fr(y2);
}

std::string RootRowSolvedForY(I64 k, I64 h) { return kY + " = " + markup::SquareRoot(L(1, k, "")) + Shift(h); }

void RootSystems() {
  const int variant = Ctx().ProbVariant;
  int kind = 1;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    // The kind is fixed at an item's first attempt, so its retries keep it. It is random when a
    // draw exceeds 0.8 and otherwise alternates with variant + i.
    if (attempt == 0) kind = DrawAbove(0.8) ? static_cast<int>(DrawWhole(1, 2)) : (variant + i) % 2 + 1;
    return RootSystem(kind);
  });
  WriteList(ListHeading("ResolverSistemaNoLin"), items, ItalicColumns({1, 35, 69}).Tall(),
            Columns({10, 40, 70}).Separator(""));
}

void ConicSystems() {
  const int variant = Ctx().ProbVariant;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    return ConicSystem((variant + i) % 2 + 1);
  });
  WriteList(ListHeading("ResolverSistemaNoLin"), items, Columns({5, 35, 65}).Separator(" ").Tall(),
            Columns({10}).Separator("&  "));
}

}  // namespace ecu
