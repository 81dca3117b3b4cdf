// Complex numbers in binomial form: conversions to and from the polar form,
// sums and differences with fractional parts, products and quotients with
// whole parts.
#include <cmath>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/complex_markup.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_theory.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// n/d reduced by the greatest common divisor of |n| and d (d > 0).
void Reduce(double& n, double& d) {
  const double g = RealGcd(n, d);
  if (g != 0) {
    n /= g;
    d /= g;
  }
}

// A whole number drawn from 1..maximum that becomes 1 on a uniform draw above 0.6.
double Denominator(double maximum) {
  const double d = WholeInRange(1, maximum);
  return DrawAbove(0.6) ? 1 : d;
}

// 1 (sum or product) or 2 (difference or quotient) by the parity of the
// variant plus the item number, drawn at random now and then.
int Operation(int i, double redrawAbove) {
  int op = (Ctx().ProbVariant + i) % 2 == 0 ? 1 : 2;
  if (DrawAbove(redrawAbove)) op = static_cast<int>(WholeInRange(1, 2));
  return op;
}

// The imaginary part |n|/d followed by the italic i (the i alone for 1).
std::string ImaginaryText(double n, double d) {
  const std::string i = markup::Italic("i");
  if (std::fabs(n) == 1 && d == 1) return i;
  return FractionMarkup(std::fabs(n), d, false) + " " + i;
}

// A number of an operation: its real part, the sign and its imaginary part.
std::string OperandText(const std::string& real, double imNum, double imDen) {
  return real + (imNum < 0 ? " - " : " + ") + ImaginaryText(imNum, imDen);
}

// A result (re/reD) + (im/imD)i as the answer of an operation list.
std::string ResultText(double re, double reD, double im, double imD) {
  if (re == 0 && im == 0) return "0";
  std::string text = re != 0 ? FractionMarkup(re, reD, false) : "";
  if (im != 0) {
    if (im < 0) text += re != 0 ? " - " : "-";
    else if (re != 0) text += " + ";
    text += ImaginaryText(im, imD);
  }
  return text;
}

// Two operations are the same item when they are the same operation with the
// same reduced result, whatever numbers they start from (z1 + z2 and z2 + z1).
std::string ResultKey(int op, double re, double reD, double im, double imD) {
  return ItemKey({static_cast<double>(op), re, reD, im, imD});
}

const ColumnSet kOperationGivens = Columns({5, 43}).Tall();
const ColumnSet kOperationAnswers = Columns({10, 32, 54, 76});

}  // namespace

void ComplexForms(ComplexGiven given) {
  ProblemContext& ctx = Ctx();
  ctx.Pi = 4 * std::atan(1.0);
  const bool binomial = given == ComplexGiven::Binomial;
  const std::string heading = ListHeading(binomial ? "Hallar_forma_Polar" : "Hallar_forma_Binomica");
  const auto items = DrawDistinctItems(ListItemCount(), [binomial](int i, int) -> std::optional<ListItem> {
    double re = WholeInRange(-12, 28), im = WholeInRange(-12, 28);
    if (DrawAbove(0.8)) re = 0;
    re = (Ctx().ProbVariant + i) % 2 == 0 ? -std::fabs(re) : std::fabs(re);
    if (DrawAbove(0.8) && re != 0) im = 0;
    const AngleUnit unit = DrawAbove(0.4) ? AngleUnit::Degrees : AngleUnit::Radians;
    ListItem item;
    item.Given = WriteComplex(re, im);
    item.Key = item.Given;  // the number, whichever unit the polar form's argument is written in
    item.Answer = WritePolar(re, im, unit);
    if (!binomial) std::swap(item.Given, item.Answer);
    return item;
  });
  WriteList(heading, items, Columns({5, 40, 72}).Tall(), Columns({10, 40, 72}));
}

void ComplexSumsDifferences() {
  const std::string heading = ListHeading("OperarSimplificar");
  int op = 1;  // stays while the numbers of an item are redrawn
  const auto items = DrawDistinctItems(ListItemCount(), [&op](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) op = Operation(i, 0.7);
    double A = WholeInRange(-12, 28), B = Denominator(15), C = WholeInRange(-12, 28), D = Denominator(12);
    double E = WholeInRange(-12, 28), F = Denominator(15), G = WholeInRange(-12, 28), H = Denominator(15);
    Reduce(A, B);
    Reduce(C, D);
    Reduce(E, F);
    Reduce(G, H);
    const double sign = op == 1 ? 1 : -1;
    double re = A * F + sign * E * B, reD = B * F, im = C * H + sign * G * D, imD = D * H;
    Reduce(re, reD);
    Reduce(im, imD);
    if (std::fabs(re) >= 150 || std::fabs(im) >= 150 || reD >= 90 || imD >= 90) return std::nullopt;
    const auto number = [](double a, double b, double c, double d) {
      const std::string text = OperandText(FractionMarkup(a, b, false), c, d);
      return b == 1 && d == 1 ? "(" + text + ")" : markup::Brackets(text);
    };
    ListItem item;
    item.Key = ResultKey(op, re, reD, im, imD);
    item.Given = number(A, B, C, D) + (op == 1 ? "  +  " : "  -  ") + number(E, F, G, H);
    item.Answer = ResultText(re, reD, im, imD);
    return item;
  });
  WriteList(heading, items, kOperationGivens, kOperationAnswers);
}

void ComplexProductsQuotients() {
  const std::string heading = ListHeading("OperarSimplificar");
  int op = 1;
  const auto items = DrawDistinctItems(ListItemCount(), [&op](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) op = Operation(i, 0.7);
    double a = WholeInRange(-12, 28), b = WholeInRange(-12, 28);
    if (DrawAbove(0.6)) a = std::fabs(a);
    double c = WholeInRange(-12, 15), d = WholeInRange(-12, 15);
    if (DrawAbove(0.6)) c = std::fabs(c);
    double re, reD = 1, im, imD = 1;
    if (op == 1) {
      re = c * a - d * b;
      im = c * b + d * a;
    } else {
      reD = imD = c * c + d * d;
      re = a * c + b * d;
      im = c * b - d * a;
      Reduce(re, reD);
      Reduce(im, imD);
    }
    for (double v : {re, reD, im, imD})
      if (std::fabs(v) >= 150) return std::nullopt;
    const auto number = [](double x, double y) { return OperandText(Number(x), y, 1); };
    ListItem item;
    item.Key = ResultKey(op, re, reD, im, imD);
    item.Given = op == 1 ? "(" + number(a, b) + ") " + markup::Bold(" &· ") + " (" + number(c, d) + ")"
                         : markup::Fraction(number(a, b), number(c, d));
    item.Answer = ResultText(re, reD, im, imD);
    return item;
  });
  WriteList(heading, items, kOperationGivens, kOperationAnswers);
}

}  // namespace nrp
