// Lists of functions whose relative extrema or inflection points are asked.
// Each function is built backwards from the abscissas of its extrema or
// inflection points, so the answers are exact.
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

namespace {

const std::string kFunctionOfX = markup::Italic("f") + "& (" + markup::Italic("x") + ")& =& ";
// The multiplication dot before an exponential factor.
const std::string kTimesExp = "\xC2\xB7#EXP( ";

// Returns -1, 0 or 1, since each comparison counts as 0 or 1.
double Sign(double v) { return (v > 0) - (v < 0); }

// "Min (x&, y)" or "Max (x&, y)".
std::string Extremum(bool minimum, double x, double y) {
  return ModuleText(minimum ? "Min" : "Max") + " (" + Number(x) + "&, " + Number(y) + ")";
}

// "(x&, y)", in brackets that stretch when a coordinate is a stacked fraction.
std::string Point(const std::string& x, const std::string& y) {
  const std::string inside = x + "&, " + y;
  if (inside.find("#COC") != std::string::npos) return markup::Brackets(inside);
  return "(" + inside + ")";
}

ColumnSet FunctionColumns() { return Columns({5, 55}).Separator("&+I  ").ItemClose("&-I").Tall(); }

}  // namespace

ListItem ExtremaQuotientItem(double a, double b, double x1, double x2) {
  // After sorting, x1 lies left of the pole at -d = (x1 + x2)/2 and x2 lies right of it.
  if (x2 < x1) std::swap(x1, x2);
  // With this d and c, the derivative's numerator a x^2 + 2a d x + b d - c becomes a(x - x1)(x -
  // x2), so x1 and x2 are the critical points.
  const double d = -(x1 + x2) / 2, c = d * b - a * x1 * x2;
  // The numerator at the pole works out to a(d^2 - x1 x2). For x1 != x2, d^2 > x1 x2, so atPole is
  // the sign of a.
  const double atPole = Sign(a * d * d - b * d + c);
  ListItem item;
  item.Key = NumbersKey({a, b, c, d});
  item.Given = kFunctionOfX + markup::Fraction(PolynomialMarkup(0, 0, a, b, c, kX), PolynomialMarkup(0, 0, 0, 1, d, kX));
  // At a critical point, f equals 2a x + b. Example a = 1, b = 2, x1 = -1, x2 = 3: d = -1, c = 1,
  // atPole = 1; x1 + d < 0 gives Max (-1, 0), and x2 + d > 0 gives Min (3, 8).
  item.Answer = Extremum(atPole == Sign(x1 + d), x1, 2 * a * x1 + b) + ", " +
                Extremum(atPole == Sign(x2 + d), x2, 2 * a * x2 + b);
  return item;
}

ListItem ExtremaLinearExpItem(double a, double b) {
  // a x + a b = a(x + b), bracketed only when b adds a second term.
  std::string factor = PolynomialMarkup(0, 0, 0, a, a * b, kX);
  if (b != 0) factor = "(" + factor + ")";
  ListItem item;
  item.Key = NumbersKey({a, b, b + 1});
  item.Given = kFunctionOfX + factor + kTimesExp + PolynomialMarkup(0, 0, 0, 1, b + 1, kX) + "#EXP)";
  // f' = a(x + b + 1)e^(x + b + 1) vanishes at x = -b - 1, where f = -a; a > 0 makes it a minimum.
  // Example a = 2, b = 1: Min (-2, -2).
  item.Answer = Extremum(a > 0, -b - 1, -a);
  return item;
}

ListItem ExtremaRootItem(double a, double h, double g) {
  // The radicand is a(x - h)^2 + g^2. With a < 0, as DrawExtremaItem draws it, it peaks at x = h,
  // so f has a maximum of g there; a = -1, h = 2, g = 3 gives the root of -x^2 + 4x + 5.
  const double B = -2 * a * h, C = g * g + a * h * h;
  ListItem item;
  item.Key = NumbersKey({a, B, C});
  item.Given = kFunctionOfX + markup::SquareRoot(PolynomialMarkup(0, 0, a, B, C, kX));
  item.Answer = Extremum(false, h, g);
  return item;
}

ListItem InflectionQuotientItem(double p, double q, double r) {
  // k = 3q p^2 makes f = r/(q(x^2 + 3p^2)). Its second derivative vanishes at x = -p and x = p,
  // where f = r/(4q p^2), equal to 3r/(4k). Example p = 1, q = 1, r = 4: f = 4/(x^2 + 3), with
  // points at x = -1 and x = 1, both at height 1.
  const double k = 3 * q * p * p;
  const std::string y0 = FractionMarkup(3 * r, 4 * k, false);
  ListItem item;
  item.Key = NumbersKey({r, k, q});
  item.Given = kFunctionOfX + markup::Fraction(Number(r), PolynomialMarkup(0, 0, q, 0, k, kX));
  item.Answer = Point(Number(-p), y0) + ",  " + Point(Number(p), y0);
  return item;
}

ListItem InflectionLinearExpItem(double t, double q, double s) {
  // f = (A x + B)e^(q x - s) in both written forms, and f'' = q(2A + q(A x + B))e^(q x - s)
  // vanishes at x = -(2A + qB)/(qA). With A = -t q and B = (s + 2)t this gives q x = s, so the
  // exponent is 0 and f = 2t there.
  const double A = -t * q, B = (s + 2) * t;
  const std::string factor = PolynomialMarkup(0, 0, 0, A, B, kX);
  ListItem item;
  item.Key = NumbersKey({A, B, q, s});
  // A q that is not positive is written as division by e^(-q x + s), which is the same function.
  if (q > 0)
    item.Given = kFunctionOfX + "(" + factor + ")" + kTimesExp + PolynomialMarkup(0, 0, 0, q, -s, kX) + "#EXP)";
  else
    item.Given = kFunctionOfX + markup::Fraction(factor, markup::Exp(" " + PolynomialMarkup(0, 0, 0, -q, s, kX)));
  // Example t = 1, q = 1, s = 0: A = -1, B = 2, f = (-x + 2)e^x, point (0, 2).
  item.Answer = Point(FractionMarkup(-2 * A - q * B, q * A, false), Number(2 * t));
  return item;
}

ListItem InflectionLogItem(double a, double b) {
  // ln(b(x^2 + a^2)) inflects at x = -a and x = a, where it equals ln(2a^2 b).
  const std::string value = "ln_ " + Number(2 * a * a * b);
  ListItem item;
  item.Key = NumbersKey({a * a * b, b});
  item.Given = kFunctionOfX + "ln(" + PolynomialMarkup(0, 0, b, 0, a * a * b, kX) + ")";
  item.Answer = "(" + Number(-a) + "&, " + value + "),   (" + Number(a) + "&, " + value + ")";
  return item;
}

ListItem InflectionCubicItem(double t, double a3, double a1, double a0) {
  // f'' = 6a3 x + 2a2 vanishes at -a2/(3a3) = x0, the even abscissa 2t. Example t = 1, a3 = 1, a1
  // = a0 = 0: f = x^3 - 6x^2, point (2, -16).
  const double x0 = 2 * t, a2 = -3 * a3 * x0;
  const double y0 = a3 * x0 * x0 * x0 + a2 * x0 * x0 + a1 * x0 + a0;
  ListItem item;
  item.Key = NumbersKey({a3, a2, a1, a0});
  item.Given = kFunctionOfX + PolynomialMarkup(0, a3, a2, a1, a0, kX);
  item.Answer = "(" + Number(x0) + "&, " + Number(y0) + ")";
  return item;
}

namespace {

double R(double lo, double hi) { return RandomInRange(lo, hi, 1, false); }

std::optional<ListItem> DrawExtremaItem(int kind) {
  double a = 0, b = 0, x1 = 0, x2 = 0, h = 0, g = 0;
  bool drawn = false;
  switch (kind) {
    case 1:
      drawn = Redraw([&] {
        a = WholeInRange(-2, 2);
        // a becomes 1 when the next random number exceeds 0.7.
        if (DrawAbove(0.7)) a = 1;
        b = R(-9, 9);
        x1 = WholeInRange(-8, 8);
        x2 = WholeInRange(-8, 8);
        // d = -(x1 + x2)/2 whole; c = d b - a x1 x2.
        const long long sum = static_cast<long long>(x1 + x2);
        // An odd sum would leave d fractional, and x1 = x2 would leave only one critical point.
        if (sum % 2 != 0 || x1 == x2) return false;
        // Bounds c, computed as ExtremaQuotientItem will compute it.
        return std::fabs(-(x1 + x2) / 2 * b - a * x1 * x2) < 20;
      });
      // A bounded draw that ran out falls through to return nothing.
      if (drawn) return ExtremaQuotientItem(a, b, x1, x2);
      break;
    case 2:
      a = WholeInRange(-9, 9);
      // a is made non-negative when one draw exceeds 0.7, then made 1 when the next exceeds 0.9.
      if (DrawAbove(0.7)) a = std::fabs(a);
      if (DrawAbove(0.9)) a = 1;
      b = R(-8, 8);
      return ExtremaLinearExpItem(a, b);
    default:
      drawn = Redraw([&] {
        a = -WholeInRange(1, 4);
        h = WholeInRange(-9, 9);
        g = WholeInRange(1, 9);
        // Keeps the shown coefficients |B| = |2a h| and |C| = |g^2 + a h^2| at most 99.
        return std::fabs(2 * a * h) <= 99 && std::fabs(g * g + a * h * h) <= 99;
      });
      if (drawn) return ExtremaRootItem(a, h, g);
      break;
  }
  return std::nullopt;
}

std::optional<ListItem> DrawInflectionItem(int kind) {
  double p = 0, q = 0, r = 0, t = 0, s = 0, a = 0, b = 0, a3 = 0, a1 = 0, a0 = 0;
  bool drawn = false;
  switch (kind) {
    case 1:
      drawn = Redraw([&] {
        p = WholeInRange(1, 8), q = WholeInRange(-8, 8), r = WholeInRange(-8, 8);
        // Keeps the shown constant |k| = |3q p^2| at most 199.
        return std::fabs(3 * q * p * p) <= 199;
      });
      if (drawn) return InflectionQuotientItem(p, q, r);
      break;
    case 2:
      drawn = Redraw([&] {
        t = WholeInRange(-7, 7), q = WholeInRange(-5, 5), s = R(-7, 7);
        const double A = -t * q, B = (s + 2) * t;
        // B != 0 keeps the factor's constant term, and both coefficients stay at most 99 in size.
        return std::fabs(A) <= 99 && std::fabs(B) <= 99 && B != 0;
      });
      if (drawn) return InflectionLinearExpItem(t, q, s);
      break;
    case 3:
      drawn = Redraw([&] {
        a = WholeInRange(1, 9), b = WholeInRange(1, 9);
        return a * a * b <= 199;
      });
      if (drawn) return InflectionLogItem(a, b);
      break;
    default:
      drawn = Redraw([&] {
        t = WholeInRange(-7, 7), a3 = WholeInRange(-5, 5);
        a1 = WholeInRange(-9, 9), a0 = WholeInRange(-9, 9);
        if (DrawAbove(0.5)) a1 = 0;
        if (DrawAbove(0.5)) a0 = 0;
        // x0, a2 and y0 are worked out as InflectionCubicItem will, so the shown coefficient and
        // value can be bounded before the item is built.
        const double x0 = 2 * t, a2 = -3 * a3 * x0;
        const double y0 = a3 * x0 * x0 * x0 + a2 * x0 * x0 + a1 * x0 + a0;
        return std::fabs(a2) <= 99 && std::fabs(y0) <= 199;
      });
      if (drawn) return InflectionCubicItem(t, a3, a1, a0);
      break;
  }
  return std::nullopt;
}

}  // namespace

void ExtremaList() {
  ListKinds kinds = ListKinds::Cycle(3).KeepingKind();
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) {
    return DrawExtremaItem(kinds.Pick(i, attempt));
  });
  WriteList(ListHeading("HallarExtremos"), items, FunctionColumns(), Columns({10, 53}).Separator(" "));
}

void InflectionPointList() {
  const std::string heading = ListHeading("HallarInflex");
  ListKinds kinds = ListKinds::CycleWithRandom(4, 4).KeepingKind();
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) {
    return DrawInflectionItem(kinds.Pick(i, attempt));
  });
  WriteList(heading, items, FunctionColumns(), Columns({10, 50}));
}

}  // namespace lfd
