// Average rates of change of functions on intervals: a quadratic, the root of
// a linear function, a quotient of linear functions and a line plus a root.
// The roots are built from the whole values they take at the interval's ends
// and the quotient is drawn until its rate is (nearly always) whole.
#include <cmath>
#include <cstdint>

#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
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

std::int64_t Whole(double v) { return static_cast<std::int64_t>(v); }

// The item "f(x) = y,   [x1, x2]"; repeats are judged on y alone.
ListItem RateItem(const std::string& y, double x1, double x2, const std::string& rate) {
  ListItem item;
  item.Key = y;
  item.Given = markup::Italic("f") + "_ (" + markup::Italic("x") + ") = " + y + ",   [" + Number(x1) + ", " +
               Number(x2) + "]";
  item.Answer = rate;
  return item;
}

double Z(double lo, double hi) { return RandomInRange(lo, hi, 1, false); }

}  // namespace

ListItem AverageRateQuadraticItem(double a, double b, double c, double x1, double x2) {
  return RateItem(Quadratic(a, b, c), x1, x2,
                  FractionMarkup((x2 * x2 - x1 * x1) * a + (x2 - x1) * b, x2 - x1, false));
}

ListItem AverageRateRootItem(double u, double v, double m, double x1) {
  const double s = (v * v - u * u) / m, t = u * u - s * x1;
  return RateItem(markup::SquareRoot(Linear(s, t)), x1, x1 + m, FractionMarkup(s, u + v, false));
}

ListItem AverageRateQuotientItem(double a, double b, double c, double d, double x1, double x2) {
  return RateItem(markup::Fraction(Linear(a, b), Linear(c, d)), x1, x2,
                  FractionMarkup(d * a - c * b, (c * x2 + d) * (c * x1 + d), false));
}

ListItem AverageRateLineRootItem(double u, double v, double m, double t) {
  return RateItem(Linear(m, 0) + " + " + markup::SquareRoot(Linear(1, t)), u * u - t, v * v - t,
                  FractionMarkup((u + v) * m + 1, u + v, false));
}

namespace {

std::optional<ListItem> DrawRateItem(int kind) {
  switch (kind) {
    case 1: {
      double a = WholeInRange(-3, 5);
      if (DrawAbove(0.4)) a = std::fabs(a);
      if (DrawAbove(0.7)) a = 1;
      const double b = Z(-10, 15), c = Z(-10, 15);
      const double x1 = Z(-5, 9), x2 = x1 + Z(1, 8);
      return AverageRateQuadraticItem(a, b, c, x1, x2);
    }
    case 2: {
      double u = 0, v = 0, m = 0, x1 = 0;
      const bool drawn = Redraw([&] {
        u = WholeInRange(1, 5);
        v = u + WholeInRange(1, 5);
        const std::int64_t span = Whole(v * v - u * u);
        // A step m that divides v^2 - u^2.
        if (!Redraw([&] {
              m = RandomInRange(1, static_cast<double>(span), 1, true);
              return span % Whole(m) == 0;
            }))
          return false;
        x1 = Z(-2, 9);
        // A rate of 1 is kept one pass in ten.
        if (v - u == m && DrawAbove(0.1)) return false;
        const double s = static_cast<double>(span / Whole(m));
        return std::fabs(u * u - s * x1) <= 100;
      });
      if (!drawn) return std::nullopt;
      return AverageRateRootItem(u, v, m, x1);
    }
    case 3: {
      double a = 0, b = 0, c = 0, d = 0, x1 = 0, x2 = 0;
      const bool drawn = Redraw([&] {
        a = WholeInRange(1, 5);
        if (DrawAbove(0.5)) a = 1;
        b = Z(-10, 15);
        c = WholeInRange(1, 5);
        if (DrawAbove(0.5)) c = 1;
        d = Z(-10, 15);
        // The interval keeps at least 2.5 away from the pole, on its nearer side of 0.
        const double x0 = Int(-d / c + 0.5);
        if (x0 <= 0) {
          x1 = x0 + 2 + Z(1, 9);
          x2 = x1 + Z(1, 8);
        } else {
          x2 = x0 - 2 - Z(1, 9);
          x1 = x2 - Z(1, 8);
        }
        if (c * b == d * a) return false;
        const Rational rate(Whole(d * a - c * b), Whole((c * x2 + d) * (c * x1 + d)));
        // A rate that is not whole is kept one pass in fifty.
        if (!rate.IsInteger() && DrawAbove(0.02)) return false;
        if (x1 < 0 && x2 < 0 && DrawAbove(0.1)) return false;
        return rate.Den() <= 20;
      });
      if (!drawn) return std::nullopt;
      return AverageRateQuotientItem(a, b, c, d, x1, x2);
    }
    default: {
      const double u = WholeInRange(1, 5), v = u + WholeInRange(1, 5), m = WholeInRange(1, 5), t = Z(-2, 9);
      return AverageRateLineRootItem(u, v, m, t);
    }
  }
}

}  // namespace

void AverageRateList() {
  const std::string heading = ListHeading("HallarTVM");
  ListKinds kinds = ListKinds::Cycle(4);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) {
    return DrawRateItem(kinds.Pick(i, attempt));
  });
  WriteList(heading, items, Columns({2, 50}), Columns({10, 25, 40, 55, 70, 85}));
}

}  // namespace lfd
