// Inverse functions: roots, a homographic function, a logarithm, an
// exponential, a constant over a root, a cube root and the root of a
// homographic function, each built from a x + b and u x + w so that the
// inverse follows by formula (its denominator made positive).
#include <cmath>
#include <cstdint>

#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/lfd/lfd_lists.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

using namespace kit;
using markup::Fraction;
using markup::SquareRoot;

namespace {

std::int64_t Whole(double v) { return static_cast<std::int64_t>(v); }

// a3 x^3 + a2 x^2 + a1 x + a0 in the italic x.
std::string R(double a3, double a2, double a1, double a0) { return PolynomialMarkup(0, a3, a2, a1, a0, ""); }


// " - |b|" when s b > 0, otherwise " + |b|".
std::string Constant(double s, double b) { return (s * b > 0 ? " - " : " + ") + Number(std::fabs(b)); }

}  // namespace

ListItem InverseFunctionItem(int kind, double a, double b, double u, double w) {
  const double s = a < 0 ? -1 : 1;
  const std::string P1 = R(0, 0, a, b), P2 = R(0, 0, u, w);
  const std::string minus = s < 0 ? "-" : "";
  ListItem item;
  switch (kind) {
    case 1:
      item.Given = SquareRoot(P1);
      item.Answer = Fraction(R(0, s, 0, -s * b), Number(s * a));
      break;
    case 2:
      item.Given = SquareRoot(P1) + (u > 0 ? " + " : " - ") + Number(std::fabs(u));
      item.Answer = Fraction(R(0, s, -2 * u * s, (u * u - b) * s), Number(s * a));
      break;
    case 3:
      item.Given = Fraction(P1, P2);
      item.Answer = Fraction(R(0, 0, -w, b), R(0, 0, u, -a));
      break;
    case 4:
      item.Given = "ln_ (" + P1 + ")";
      item.Answer = Fraction(minus + markup::Exp(kX) + Constant(s, b), Number(s * a));
      break;
    case 5:
      item.Given = markup::Exp(P1);
      item.Answer = Fraction(minus + "ln_ " + kX + Constant(s, b), Number(s * a));
      break;
    case 6: {
      const double g = static_cast<double>(IntegerGcd(Whole(a), IntegerGcd(Whole(u * u), Whole(b))));
      item.Given = Fraction(Number(u), SquareRoot(P1));
      item.Answer = Fraction(R(0, -b * s / g, 0, u * u * s / g), R(0, a * s / g, 0, 0));
      break;
    }
    case 7:
      item.Given = markup::Root("3", P1);
      item.Answer = Fraction(R(s, 0, 0, -s * b), Number(s * a));
      break;
    default:
      item.Given = SquareRoot(Fraction(P1, P2));
      item.Answer = Fraction(R(0, -w, 0, b), R(0, u, 0, -a));
      break;
  }
  return item;
}

void InverseFunctionList() {
  const std::string heading = ListHeading("HallarFxInversas");
  ListKinds kinds = ListKinds::CycleWithRandom(8, 8);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    const int kind = kinds.Pick(i, attempt);
    double a = RandomInRange(2, 12, 1, true);
    if (DrawAbove(0.7)) a = -a;
    const double b = RandomInRange(-12, 12, 1, true);
    double u = RandomInRange(2, 12, 1, true);
    const double w = RandomInRange(-12, 12, 1, true);
    if ((kind == 2 || kind == 6) && DrawAbove(0.7)) u = -u;
    if (kind == 3 || kind == 8) {
      // Neither a constant function nor a common factor of all four numbers.
      if (a * w == b * u) return std::nullopt;
      if (IntegerGcd(IntegerGcd(IntegerGcd(Whole(a), Whole(b)), Whole(u)), Whole(w)) != 1) return std::nullopt;
    }
    return InverseFunctionItem(kind, a, b, u, w);
  });
  WriteList(heading, items,
            Columns({10, 50}).Separator("  " + markup::Italic("f_ (x) =") + " ").ItemClose("&-I").Tall(),
            Columns({10, 50}).Separator("  " + markup::Italic("f_ ^-^1(x)") + " = ").Tall());
}

}  // namespace lfd
