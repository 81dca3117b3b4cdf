// Tangent and normal lines at a point: six kinds of function (a quadratic, a
// cubic, a quotient of linear functions, a x e^(x - b), a x ln|x - b| + c and
// a square root), each drawn so that f(x0) and f'(x0) are small fractions.
// The answer is the line in explicit form with reduced fractions.
#include <cmath>

#include "core/services/fraction_markup.h"
#include "core/services/number_theory.h"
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

std::string P(double a3, double a2, double a1, double a0) { return PolynomialMarkup(0, a3, a2, a1, a0, kX); }

// A fraction p / q held as two whole numbers.
struct Quotient {
  double p = 0, q = 1;
};

// p / q reduced, the denominator positive, 0 as 0 / 1.
Quotient Reduced(Quotient f) {
  const double g = RealGcd(f.p, f.q);
  if (g != 0) {
    f.p /= g;
    f.q /= g;
  }
  if (f.q < 0) {
    f.p = -f.p;
    f.q = -f.q;
  }
  if (f.p == 0) f.q = 1;
  return f;
}

// The function's markup, y0 = f(x0) and the slope f'(x0), before reduction.
struct PointOfCurve {
  std::string Function;
  Quotient y0, slope;
};

PointOfCurve CurveAt(const TangentNumbers& v) {
  PointOfCurve c;
  const double x0 = v.x0;
  switch (v.Kind) {
    case 1:
    case 2:
      c.Function = P(v.A3, v.A2, v.A1, v.A0);
      c.y0 = {((v.A3 * x0 + v.A2) * x0 + v.A1) * x0 + v.A0, 1};
      c.slope = {3 * v.A3 * x0 * x0 + 2 * v.A2 * x0 + v.A1, 1};
      break;
    case 3:
      c.Function = markup::Fraction(P(0, 0, v.a, v.b), P(0, 0, 1, v.c));
      c.y0 = {v.a * x0 + v.b, x0 + v.c};
      c.slope = {v.a * v.c - v.b, (x0 + v.c) * (x0 + v.c)};
      break;
    case 4:
      c.Function = P(0, 0, v.a, 0) + " " + markup::Exp(" " + P(0, 0, 1, -v.b));
      c.y0 = {v.a * x0, 1};
      c.slope = {v.a * (x0 + 1), 1};
      break;
    case 5:
      c.Function = P(0, 0, v.a, 0) + " ln|" + P(0, 0, 1, -v.b) + "|";
      if (v.c != 0) c.Function += (v.c > 0 ? " + " : " - ") + Number(std::fabs(v.c));
      c.y0 = {v.c, 1};
      c.slope = {v.a * (v.b + 1), 1};
      break;
    default:
      c.Function = markup::SquareRoot(P(0, 0, v.a, v.k * v.k - v.a * x0));
      c.y0 = {v.k, 1};
      c.slope = {v.a, 2 * v.k};
      break;
  }
  return c;
}

// The intercept term: nothing for 0, otherwise its sign and its size.
std::string Intercept(Quotient n) {
  if (n.p == 0) return "";
  return std::string(n.p > 0 ? " +" : " -") + " " + FractionMarkup(std::fabs(n.p), n.q, false);
}

// The kind's numbers, drawn in the order the kind reads them.
TangentNumbers DrawNumbers(int kind) {
  TangentNumbers v;
  v.Kind = kind;
  switch (kind) {
    case 1:
    case 2:
      v.A3 = RandomInRange(-2, 9, 1, true);
      v.A2 = RandomInRange(-9, 9, 1, true);
      v.A1 = RandomInRange(-9, 9, 1, false);
      v.A0 = RandomInRange(-9, 9, 1, false);
      v.x0 = RandomInRange(-4, 6, 1, false);
      if (DrawAbove(0.6)) v.A3 = 1;
      if (DrawAbove(0.6)) v.A2 = 1;
      if (kind == 1) {
        v.A3 = 0;
      } else if (DrawAbove(0.5)) {
        v.A2 = 0;
      } else {
        v.A1 = 0;
      }
      break;
    case 3:
      v.a = RandomInRange(2, 9, 1, true);
      v.b = RandomInRange(-9, 16, 1, false);
      v.c = RandomInRange(-9, 9, 1, false);
      v.x0 = RandomInRange(-4, 9, 1, false);
      if (DrawAbove(0.7)) v.x0 = 1 - v.c;
      if (v.x0 + v.c == 0) v.x0 += 1;
      break;
    case 4:
      v.a = RandomInRange(1, 9, 1, true);
      v.b = RandomInRange(-9, 9, 1, false);
      v.x0 = v.b;
      if (DrawAbove(0.8)) v.x0 = v.b = 0;
      break;
    case 5:
      v.a = RandomInRange(1, 9, 1, true);
      v.b = RandomInRange(-9, 9, 1, false);
      v.c = RandomInRange(-9, 9, 1, false);
      v.x0 = v.b + 1;
      break;
    default:
      v.a = RandomInRange(1, 9, 1, true);
      v.k = RandomInRange(1, 9, 1, false);
      v.x0 = RandomInRange(-6, 6, 1, false);
      break;
  }
  return v;
}

// The slope is never 0 and no part of y0 or the slope reaches 50.
bool Acceptable(const TangentNumbers& v) {
  const PointOfCurve c = CurveAt(v);
  return c.slope.p != 0 && std::fabs(c.slope.p) < 50 && std::fabs(c.y0.p) < 50 && std::fabs(c.y0.q) < 50 &&
         std::fabs(c.slope.q) < 50;
}

void LineList(Line line) {
  const std::string heading = ListHeading(line == Line::Tangent ? "HallarRectaTangente" : "HallarRectaNormal");
  ListKinds kinds = ListKinds::Cycle(6);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    const int kind = kinds.Pick(i, attempt);
    TangentNumbers v;
    if (!Redraw([&] {
          v = DrawNumbers(kind);
          return Acceptable(v);
        }))
      return std::nullopt;
    return LineAtPointItem(line, v);
  });
  WriteList(heading, items, Columns({5, 50}).Separator("&+I  ").ItemClose("&-I"), Columns({10, 50}));
}

}  // namespace

ListItem LineAtPointItem(Line line, const TangentNumbers& v) {
  const PointOfCurve c = CurveAt(v);
  const Quotient y0 = Reduced(c.y0);
  Quotient s = Reduced(c.slope);
  ListItem item;
  item.Given = markup::Italic("f") + " (" + markup::Italic("x") + ") = " + c.Function + ",     " + markup::Italic("x") +
               "_0 = " + Number(v.x0);
  if (line == Line::Tangent) {
    const Quotient n = Reduced({y0.p * s.q - v.x0 * s.p * y0.q, s.q * y0.q});
    item.Answer = markup::Italic("y") + " = " + LinearBinomialMarkup(1, s.p, 0, s.q, kX, -1, false) + Intercept(n);
  } else {
    const Quotient n = Reduced({v.x0 * s.q * y0.q + y0.p * s.p, s.p * y0.q});
    if (s.p < 0) s = {-s.p, -s.q};
    item.Answer = markup::Italic("y") + " = " + LinearBinomialMarkup(1, -s.q, 0, s.p, kX, -1, false) + Intercept(n);
  }
  return item;
}

void TangentLineList() { LineList(Line::Tangent); }
void NormalLineList() { LineList(Line::Normal); }

}  // namespace lfd
