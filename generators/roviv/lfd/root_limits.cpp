// Limits with square roots: 0/0 quotients at a point resolved by the
// conjugate or by joining two roots, and differences of two roots at
// infinity. Each item is built from its answer.
#include <cmath>

#include "core/services/fraction_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;

ListItem RootQuotientLimitItem(int kind, double a, double r, double b) {
  std::string numerator, denominator;
  double p = 0, q = 1;
  if (kind == 3) {
    // The root of (x - a)(x - c) over the root of (x - a), c = a - r^2.
    const double c = a - r * r;
    numerator = markup::SquareRoot(Quadratic(1, -a - c, a * c));
    denominator = markup::SquareRoot(Linear(1, -a));
    p = r;
  } else {
    // b (x - a) and the root of (x + c) minus r, c = r^2 - a.
    const double c = r * r - a;
    numerator = Linear(b, -a * b);
    denominator = markup::SquareRoot(Linear(1, c)) + "& -& " + Number(r);
    p = 2 * b * r;
    if (kind == 2) {
      std::swap(numerator, denominator);
      q = p;
      p = 1;
    }
  }
  ListItem item;
  item.Given = LimitOf(Number(a) + " ") + markup::Fraction(numerator, denominator);
  item.Answer = FractionMarkup(p, q, false);
  return item;
}

ListItem RootDifferenceLimitItem(double b1, double c1, double b2, double c2) {
  const auto term = [](double b, double c) {
    return b == 0 && c == 0 ? kX : markup::SquareRoot(Quadratic(1, b, c));
  };
  ListItem item;
  item.Given = LimitOf("&oo") + markup::Brackets(term(b1, c1) + " - " + term(b2, c2));
  item.Answer = FractionMarkup(b1 - b2, 2, false);
  return item;
}

void RootLimitList() {
  const std::string heading = ListHeading("HallarLimites");
  ListKinds kinds = ListKinds::CycleWithRandom(3, 3);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) {
    const int kind = kinds.Pick(i, attempt);
    double a = RandomInRange(-9, 9, 1, false), r = WholeInRange(1, 5);
    double b = WholeInRange(-9, 9);
    if (DrawAbove(0.6)) b = std::fabs(b);
    if (kind == 3) {
      // Kind 3 draws its point and root again.
      a = RandomInRange(-9, 9, 1, false);
      r = WholeInRange(1, 5);
    }
    return std::optional<ListItem>(RootQuotientLimitItem(kind, a, r, b));
  });
  WriteList(heading, items, LimitStatementColumns(), LimitAnswerColumns());
}

void InfinityRootLimitList() {
  const std::string heading = ListHeading("HallarLimites");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    double b1 = 0, c1 = 0, b2 = 0, c2 = 0;
    const bool drawn = Redraw([&] {
      b1 = RandomInRange(-9, 15, 1, false);
      c1 = RandomInRange(-9, 9, 1, false);
      b2 = RandomInRange(-9, 15, 1, false);
      c2 = RandomInRange(-9, 9, 1, false);
      if (DrawAbove(0.1)) c1 = 0;
      if (DrawAbove(0.1)) c2 = 0;
      if (DrawAbove(0.7)) b1 = 0;
      if (DrawAbove(0.7)) b2 = 0;
      return b1 != b2;
    });
    if (!drawn) return std::nullopt;
    return RootDifferenceLimitItem(b1, c1, b2, c2);
  });
  WriteList(heading, items, LimitStatementColumns(), LimitAnswerColumns());
}

}  // namespace lfd
