// Complex numbers in polar form: products and quotients, powers and all the
// n-th roots. Each question is built backwards from a small number with whole
// parts, so that the answers come out in whole numbers and plain angles.
#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/complex_markup.h"
#include "core/services/number_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

using Complex = std::complex<double>;

int Operation(int i) {
  int op = (Ctx().ProbVariant + i) % 2 == 0 ? 1 : 2;
  if (DrawAbove(0.8)) op = static_cast<int>(WholeInRange(1, 2));
  return op;
}

// a + bi with a and b from -5 to 12 (never 0), a cleared now and then.
Complex SmallComplex() {
  double a = WholeInRange(-5, 12);
  const double b = WholeInRange(-5, 12);
  if (DrawAbove(0.8)) a = 0;
  return {a, b};
}

std::string Binomial(Complex z) { return WriteComplex(z.real(), z.imag()); }
std::string Polar(Complex z) { return WritePolar(z.real(), z.imag(), AngleUnit::Degrees); }

// z to the power n by n multiplications, whole parts kept exact.
Complex Power(Complex z, int n) {
  Complex w = 1;
  for (int k = 0; k < n; ++k) w = {w.real() * z.real() - w.imag() * z.imag(), w.real() * z.imag() + w.imag() * z.real()};
  return w;
}

// A number z and exponent n whose power stays small enough to write.
struct PowerDraw {
  Complex z;
  int n = 2;
  Complex w;
};
std::optional<PowerDraw> DrawPower() {
  PowerDraw d;
  double a = WholeInRange(-5, 12);
  const double b = WholeInRange(-5, 12);
  d.n = static_cast<int>(WholeInRange(2, 5));
  if (DrawAbove(0.8)) a = 0;
  d.z = {a, b};
  d.w = Power(d.z, d.n);
  const double re = d.w.real(), im = d.w.imag();
  if (std::fabs(re) > 500 || std::fabs(im) > 500 || re * re + im * im > 4000) return std::nullopt;
  return d;
}

// The n roots of z^n in polar form, z itself first.
std::string RootList(Complex z, int n) {
  const double a = z.real(), b = z.imag();
  const std::string modulus = SquareRootMarkup(a * a + b * b);
  const double pi = Ctx().Pi;
  const double u = ComplexArgument(a, b);
  std::string list;
  for (int k = 0; k < n; ++k) {
    double theta = k * 360.0 / n + u * 180 / pi;
    // An angle that comes out a rounding error short of a full turn is a full turn.
    if (theta >= 360 - 1e-9) theta -= 360;
    if (std::fabs(theta) < 1e-9) theta = 0;
    if (k > 0) list += " ,   ";
    list += modulus + markup::Scripts(" ", Figures(theta, 6) + "°");
  }
  return list;
}

// The items of a list of powers or roots: the operation of each item drawn
// once, a power drawn (again) for every try; `write` fills the item's texts.
std::vector<ListItem> DrawPowerItems(const std::function<void(const PowerDraw&, int, ListItem&)>& write) {
  int op = 1;
  return DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) op = Operation(i);
    const auto d = DrawPower();
    if (!d) return std::nullopt;
    ListItem item;
    write(*d, op, item);
    return item;
  });
}

}  // namespace

void PolarProductsQuotients() {
  Ctx().Pi = 4 * std::atan(1.0);
  const std::string heading = ListHeading("Operar_Binom_y_Polar", ".&LF");
  int op = 1;
  const auto items = DrawDistinctItems(ListItemCount(), [&op](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) op = Operation(i);
    const Complex z1 = SmallComplex(), z2 = SmallComplex();
    const Complex w = z1 * z2;
    ListItem item;
    if (op == 1) {
      item.Given = markup::Brackets(Polar(z1)) + " " + markup::Bold(" &· ") + " " + markup::Brackets(Polar(z2));
      item.Answer = Polar(w) + "  =  " + Binomial(w);
    } else {
      item.Given = markup::Fraction(Polar(w), Polar(z2));
      item.Answer = Polar(z1) + "  =  " + Binomial(z1);
    }
    return item;
  });
  WriteList(heading, items, Columns({5, 50}).Tall(), Columns({10, 50}));
}

void ComplexPowers() {
  Ctx().Pi = 4 * std::atan(1.0);
  const std::string heading = ListHeading("Operar_Binom_y_Polar", ".&LF");
  const auto items = DrawPowerItems([](const PowerDraw& d, int op, ListItem& item) {
    const std::string exponent = Number(d.n);
    item.Given = (op == 1 ? "(" + Binomial(d.z) + ")" : markup::Brackets(Polar(d.z))) + markup::Sup(exponent);
    item.Answer = Polar(d.w) + "  =  " + Binomial(d.w);
  });
  WriteList(heading, items, Columns({5, 40, 72}).Tall(), Columns({10, 50}));
}

void ComplexRoots() {
  Ctx().Pi = 4 * std::atan(1.0);
  const std::string heading = ListHeading("Radicacion_todo_a_polar", ".&LF");
  const auto items = DrawPowerItems([](const PowerDraw& d, int op, ListItem& item) {
    const std::string index = d.n == 2 ? "" : Number(d.n);
    item.Given = markup::Root(index + " ", op == 1 ? Binomial(d.w) : Polar(d.w));
    item.Answer = RootList(d.z, d.n);
  });
  WriteList(heading, items, Columns({5, 28, 52, 75}).Tall(), Columns({10}));
}

}  // namespace nrp
