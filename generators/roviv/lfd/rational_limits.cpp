// Limits of rational functions at a point: 0/0 quotients sharing the factor
// (x - a), and a difference of two fractions whose common denominator vanishes
// at the point. Every item is built from a quotient defined at the point, so
// the limit is an exact fraction.
#include <cmath>

#include "core/services/exact_integers.h"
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

ListItem RationalLimitItem(int kind, double a, double A, double B, double C, double E, double F) {
  // N(x) = A x^2 + B x + C and D(x) = E x + F, each times (x - a), expanded.
  std::string numerator = PolynomialMarkup(0, A, B - a * A, C - a * B, -a * C, kX);
  std::string denominator = PolynomialMarkup(0, 0, E, F - a * E, -a * F, kX);
  // Once (x - a) cancels, the limit is N(a) / D(a). Kind 3 swaps the two parts and so gives the
  // reciprocal. For example, a = 2, B = C = 1, E = 1 gives (x^2 - x - 2) / (x^2 - 2x), with limit
  // 3/2.
  double p = A * a * a + B * a + C, q = E * a + F;
  if (kind == 3) {
    std::swap(numerator, denominator);
    std::swap(p, q);
  }
  ListItem item;
  item.Given = LimitOf(Number(a) + " ") + " " + markup::Fraction(numerator, denominator);
  item.Answer = FractionMarkup(p, q, false);
  return item;
}

ListItem FractionDifferenceLimitItem(double A, double B) {
  // Over (x - A)(x + A), the difference has numerator x^2 + (A + B - 1) x + AB - M, and this M
  // makes it (x - A)(x - K). Cancelling x - A leaves (A - K) / (2A). For example, A = 1, B = 0
  // gives M = 1, K = -1 and limit 1.
  const double K = 1 - B - 2 * A, M = 2 * A * B - A + 2 * A * A;
  ListItem item;
  item.Given = LimitOf(Number(A) + " ") + " " + markup::Fraction(Linear(1, B), Linear(1, -A)) + " - " +
               markup::Fraction(Linear(1, M), Quadratic(1, 0, -A * A));
  item.Answer = FractionMarkup(A - K, 2 * A, false);
  return item;
}

namespace {

std::optional<ListItem> DrawQuotientItem(int kind) {
  double a = 0, A = 0, B = 0, C = 0, E = 0, F = 0;
  // When Redraw reports failure, the item is given up with nullopt.
  const bool drawn = Redraw([&] {
    a = RandomInRange(-9, 9, 1, false);
    if (DrawAbove(0.4)) a = RandomInRange(-4, 4, 1, false);
    A = WholeInRange(-2, 4);
    B = WholeInRange(-9, 9);
    C = RandomInRange(-12, 12, 1, false);
    E = WholeInRange(-6, 9);
    F = RandomInRange(-12, 12, 1, false);
    if (DrawAbove(0.5)) a = std::fabs(a);
    if (DrawAbove(0.2)) A = std::fabs(A);
    if (DrawAbove(0.6)) E = std::fabs(E);
    if (DrawAbove(0.75)) C = 0;
    // With A = 0, kind 1 has a numerator of degree two.
    if (kind == 1) {
      A = 0;
      if (DrawAbove(0.5)) B = std::fabs(B);
    }
    if (A != 0 && DrawAbove(0.85)) B = 0;
    const double N = A * a * a + B * a + C, D = E * a + F;
    // A nonzero N and D make the limit finite and nonzero. The bounds on aC and aF keep the
    // expanded constant terms small.
    if (N == 0 || D == 0 || std::fabs(a * C) >= 50 || std::fabs(a * F) >= 50) return false;
    // The limit's numerator and denominator, taken through Rational, must stay below 50.
    const Rational limit(static_cast<std::int64_t>(N), static_cast<std::int64_t>(D));
    return std::llabs(limit.Num()) < 50 && limit.Den() < 50;
  });
  if (!drawn) return std::nullopt;
  return RationalLimitItem(kind, a, A, B, C, E, F);
}

std::optional<ListItem> DrawDifferenceItem() {
  double A = 0, B = 0;
  const bool drawn = Redraw([&] {
    A = WholeInRange(1, 7);
    B = RandomInRange(-9, 9, 1, false);
    const double M = 2 * A * B - A + 2 * A * A;
    // With B = -A, the first fraction would be 1. A is at least 1, so the answer's denominator 2A
    // is never 0.
    return std::fabs(M) < 20 && std::fabs(A) != std::fabs(B);
  });
  if (!drawn) return std::nullopt;
  return FractionDifferenceLimitItem(A, B);
}

}  // namespace

void RationalLimitList() {
  const std::string heading = ListHeading("HallarLimites");
  ListKinds kinds = ListKinds::CycleWithRandom(4, 3);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) {
    const int kind = kinds.Pick(i, attempt);
    // Kind 4 is the difference of fractions, and kinds 1 to 3 are the quotients.
    return kind == 4 ? DrawDifferenceItem() : DrawQuotientItem(kind);
  });
  WriteList(heading, items, LimitStatementColumns(), LimitAnswerColumns());
}

}  // namespace lfd
