// Biquadratic equations built as a product of two factors in x², and
// equations with square roots.
#include "generators/roviv/ecu/biquadratic_radical.h"

#include <cmath>
#include <cstdlib>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/ecu/ecu_routines.h"

namespace ecu {

using namespace kit;

// Each p is tried once, from 10 down, so a larger common factor goes before its divisors: (8, -40,
// 32) is divided by 8 to (1, -5, 4), and then p = 4 to 2 no longer divide 1.
void ReduceBiquadratic(I64& a4, I64& a2, I64& a0) {
  for (I64 p = 10; p >= 2; --p)
    if (a4 % p == 0 && a2 % p == 0 && a0 % p == 0) a4 /= p, a2 /= p, a0 /= p;
}

namespace {

// kx + m written by PolynomialMarkup with only the degree-1 and constant terms set and an empty
// unknown name.
std::string Linear(I64 k, I64 m) { return PolynomialMarkup(0, 0, 0, D(k), D(m), ""); }

const std::string kX = markup::Italic("x = ");

}  // namespace

ListItem RadicalOneRootItem(I64 A, I64 B, I64 C, I64 X, int writing) {
  // At x = X, Bx + v = A² and Cx + g = A, so X solves the equation: A = 3, B = 2, C = 1, X = 1
  // gives v = 7, g = 2 and √(2x + 7) = x + 2, which holds at x = 1 as 3 = 3.
  const I64 v = A * A - X * B, g = A - C * X;
  // C²x² + (2Cg - B)x + g² - v = 0 has the roots X and t/den.
  const I64 den = 2 * C * C;
  // Squaring gives the quadratic in the comment above, whose roots are (B - 2Cg ± √disc)/(2C²),
  // with disc = (2Cg - B)² - 4C²(g² - v) expanded: for B = 2, C = 1, g = 2, v = 7, disc = 4 - 16 +
  // 28 = 16.
  const I64 disc = B * B - 4 * B * C * g + 4 * C * C * v;
  const I64 sq = IntegerSqrt(disc);
  // Because X is one root, the other root is the root sum (B - 2Cg)/C² minus X, so disc should be
  // a perfect square; if it is not, the item fails with a GeneratorFailure.
  if (sq * sq != disc) throw GeneratorFailure(failure::kInternal, "Radical equation without a rational second root");
  std::optional<I64> second;
  for (const I64 t : {B - 2 * C * g + sq, B - 2 * C * g - sq}) {
    // t = X·den is the root X itself and is skipped. C·t + g·den is den times the right side Cx +
    // g at x = t/den, so a negative value marks a root brought in by squaring. In the example, t =
    // 2 - 4 ± 4 gives 2, which is X, and -6, which gives -6 + 4 < 0 and is dropped, so only x = 1
    // is answered.
    if (t != X * den && C * t + g * den >= 0) {
      second = t;
      break;
    }
  }
  const std::string root = markup::SquareRoot(Linear(B, v));
  ListItem item;
  if (writing == 1) item.Given = root + " - " + Linear(C, 0) + " = " + Whole(g);
  else if (writing == 2) item.Given = root + " - " + Linear(C, -g) + " = 0";
  else item.Given = root + " = " + Linear(C, g);
  item.Answer = kX + Whole(X);
  // The second root is passed as t over den = 2C², for example -6 over 2, and Stacked writes it as
  // a fraction.
  if (second) item.Answer += ",  " + kX + Stacked(*second, den);
  return item;
}

ListItem RadicalTwoRootsItem(I64 A, I64 B, I64 X, int writing) {
  // At x = X the radicands are x + p = A² and x + q = B², so the roots are A and B and their sum
  // is s: A = 2, B = 3, X = 1 gives √(x + 3) + √(x + 8) = 5. The left side grows with x, so X is
  // the only root and it is the whole answer.
  const I64 p = A * A - X, q = B * B - X, s = A + B;
  const std::string first = markup::SquareRoot(Linear(1, p)), second = markup::SquareRoot(Linear(1, q));
  ListItem item;
  item.Given = writing == 1 ? first + " = " + Whole(s) + " - " + second : first + " + " + second + " = " + Whole(s);
  item.Answer = kX + Whole(X);
  return item;
}

void Biquadratic(RootKind kind) {
  const std::string heading = ListHeading("ResolEcuaciones");
  const int variant = Ctx().ProbVariant;
  std::string v;
  const auto items = DrawAllItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    // The unknown's letter is drawn only on an item's first attempt, so retries keep the same
    // letter; OnAccept captures v by reference and uses the value v holds when it runs.
    if (attempt == 0) v = UnknownText(0.94);
    // An item whose (variant + i) is a multiple of 5 always has one pair of roots; the others get
    // two pairs when DrawAbove(0.1) is true.
    const bool twoPairs = (variant + i) % 5 != 0 && DrawAbove(0.1);
    I64 R1 = DrawWhole(1, 10), R2 = DrawWhole(1, 10), Q1 = 1, Q2 = 1;
    I64 a4 = 1, a2 = 0, a0 = 0;
    std::string s4, s5;
    double v4 = 0, v5 = 0;
    if (kind == RootKind::Whole) {
      // Bumping R2 keeps the two pairs distinct; R2 can then reach 11.
      if (R1 == R2) ++R2;
      // Two pairs are (x² - R1²)(x² - R2²) expanded; one pair is (x² - R1²)(x² + R2), whose second
      // factor has no real root: R1 = 2, R2 = 3 gives x⁴ - x² - 12 with roots ±2.
      if (twoPairs) a2 = -(R1 * R1 + R2 * R2), a0 = R1 * R1 * R2 * R2;
      else a2 = R2 - R1 * R1, a0 = -R1 * R1 * R2;
      s4 = Whole(R1);
      s5 = Whole(R2);
    } else {
      Q1 = DrawWhole(2, 7);
      Q2 = DrawWhole(2, 7);
      if (DrawAbove(0.9)) Q1 = 1;
      if (DrawAbove(0.9) && Q1 != 1) Q2 = 1;
      // Equal ratios R1/Q1 and R2/Q2 would give a repeated pair, so the draw is rejected.
      if (R1 * Q2 == R2 * Q1) return std::nullopt;
      if (kind == RootKind::Rational) {
        if (twoPairs) {
          // The factors are (Q1²x² - R1²)(Q2²x² - R2²); a draw where both R1/Q1 and R2/Q2 are
          // whole numbers is rejected, so at least one root is a fraction.
          if (R1 % Q1 == 0 && R2 % Q2 == 0) return std::nullopt;
          a4 = Q1 * Q1 * Q2 * Q2, a2 = -(R1 * R1 * Q2 * Q2 + Q1 * Q1 * R2 * R2), a0 = R1 * R1 * R2 * R2;
        } else {
          if (R1 % Q1 == 0) return std::nullopt;
          a4 = Q1 * Q1, a2 = Q1 * Q1 * R2 - R1 * R1, a0 = -R1 * R1 * R2;
        }
        s4 = Stacked(R1, Q1);
        s5 = Stacked(R2, Q2);
      } else {
        // The fractions are reduced first, so the square checks below are made on lowest terms.
        // The factors are then (Q1x² - R1)(Q2x² - R2), or (Q1x² - R1)(x² + R2) for one pair.
        const I64 g1 = IntegerGcd(R1, Q1), g2 = IntegerGcd(R2, Q2);
        R1 /= g1, Q1 /= g1, R2 /= g2, Q2 /= g2;
        // A square numerator, or a square denominator other than 1, is rejected.
        if (IsPerfectSquare(R1) || IsPerfectSquare(R2)) return std::nullopt;
        if ((Q1 != 1 && IsPerfectSquare(Q1)) || (Q2 != 1 && IsPerfectSquare(Q2))) return std::nullopt;
        if (twoPairs) a4 = Q1 * Q2, a2 = -(R1 * Q2 + R2 * Q1), a0 = R1 * R2;
        else a4 = Q1, a2 = Q1 * R2 - R1, a0 = -R1 * R2;
        s4 = markup::SquareRoot(Stacked(R1, Q1));
        s5 = markup::SquareRoot(Stacked(R2, Q2));
        v4 = CheckedSqrt(D(R1) / D(Q1));
        v5 = CheckedSqrt(D(R2) / D(Q2));
      }
    }
    ReduceBiquadratic(a4, a2, a0);
    // The limits are applied to the reduced coefficients, so a draw that reduces enough is still
    // kept.
    if (std::llabs(a2) > 200 || std::llabs(a0) > 1000) return std::nullopt;
    ListItem item;
    // The key is built from the reduced coefficients, so two equations that differ only by a
    // common factor share the same key.
    item.Key = ItemKey({D(a4), D(a2), D(a0)});
    item.OnAccept = [=, &v](ListItem& accepted) {
      // The whole equation is negated when DrawAbove(0.7) is true, which leaves its roots
      // unchanged.
      const double sign = DrawAbove(0.7) ? -1 : 1;
      accepted.Given = PolynomialMarkup(sign * D(a4), 0, sign * D(a2), 0, sign * D(a0), v) + " = 0";
      if (kind == RootKind::Irrational) {
        accepted.Answer = v + " = ± " + s4 + " &aprox ± " + Figures(v4, 8) + "...";
        if (twoPairs) accepted.Answer += ",    " + v + " = ± " + s5 + " &aprox ± " + Figures(v5, 8) + "...";
      } else {
        accepted.Answer = v + " = ± " + s4;
        if (twoPairs) accepted.Answer += ";    " + v + " = ± " + s5;
      }
    };
    // Given holds the key until OnAccept writes the real equation over it.
    item.Given = item.Key;
    return item;
  });
  const ColumnSet givens = ColumnSet({5, 50}).Separator("&+I ").ItemClose("&-I").Closing("&LF");
  // Irrational answers carry long approximations and get one column; the others get three.
  if (kind == RootKind::Irrational) WriteList(heading, items, givens, ColumnSet({10}));
  else WriteList(heading, items, givens, ColumnSet({10, 40, 70}).LineEnd("&-I&LF"));
}

void RadicalEquations(RadicalForm form) {
  const std::string heading = ListHeading("ResolEcuaciones");
  const auto items = DrawAllItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    if (form == RadicalForm::OneRoot) {
      const I64 A = DrawWhole(1, 9);
      I64 B = DrawWhole(1, 5);
      // B and C are each drawn in 1..5 and then forced to 1 when DrawAbove(0.5) is true, so slopes
      // of 1 are frequent.
      if (DrawAbove(0.5)) B = 1;
      I64 C = DrawWhole(1, 5);
      if (DrawAbove(0.5)) C = 1;
      const I64 X = DrawWhole(-9, 9);
      int writing = DrawAbove(0.7) ? 1 : 0;
      // The second draw overrides the first, so writing is 2 whenever it succeeds, otherwise 1 or
      // 0 from the first draw.
      if (DrawAbove(0.7)) writing = 2;
      return RadicalOneRootItem(A, B, C, X, writing);
    }
    const I64 A = DrawWhole(0, 9);
    I64 B = DrawWhole(0, 8);
    // B is drawn in 0..8 and bumped when it equals A, so B lies in 0..9 and always differs from A;
    // X may be zero.
    if (B == A) ++B;
    const I64 X = DrawWholeOrZero(-9, 9);
    return RadicalTwoRootsItem(A, B, X, DrawAbove(0.7) ? 1 : 0);
  });
  WriteList(heading, items, ColumnSet({1, 34, 67}).Separator(" "), ColumnSet({10, 40, 70}));
}

}  // namespace ecu
