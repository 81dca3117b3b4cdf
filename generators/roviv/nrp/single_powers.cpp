// Products and quotients of powers written as one power: powers of one prime
// base (some written as powers of its powers, 8 for 2 cubed), and powers of a
// fraction with negative exponents answered with a positive exponent.
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "core/generation/generator_failure.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

constexpr int kBaseDrawBound = 10000;
const std::string kTimes = markup::Bold(" &· "), kBy = markup::Bold(" &: ");

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }
std::string N(double x) { return NumberMarkup(x); }

long long Power(long long base, int exponent) {
  long long r = 1;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}

// A whole number to a one-digit exponent: the caret raises the digit after it.
std::string Caret(long long base, int exponent) { return N(static_cast<double>(base)) + "^" + N(exponent); }

// A fraction in brackets to a power (the exponent may be negative).
std::string FractionPower(long long p, long long q, int e) {
  return markup::Power(markup::Brackets(FractionMarkup(static_cast<double>(p), static_cast<double>(q), false)), N(e));
}

// Six exponents of 2 to 4, now and then up to 9.
void DrawExponents(int (&e)[7]) {
  for (int j = 1; j <= 6; ++j) {
    e[j] = Draw(2, 4);
    if (DrawAbove(0.8)) e[j] = Draw(2, 9);
  }
}

// The exponent of the one power each form gives: the product of the first
// power, the second (a power of the base to e5) and the third (to e6), the
// second and third raised to e2 and e3; the third divides in form 2; form 3 is
// (first^e2 : second^e3) / third^e4, form 4 (first · second^e2)^e4 : third^e3.
int ResultExponent(int form, const int (&e)[7]) {
  switch (form) {
    case 1: return e[1] + e[5] * e[2] + e[6] * e[3];
    case 2: return e[1] + e[5] * e[2] - e[6] * e[3];
    case 3: return e[1] * e[2] - e[5] * e[3] - e[6] * e[4];
    default: return (e[1] + e[5] * e[2]) * e[4] - e[6] * e[3];
  }
}

// The forms run 1, 2, 3, 4, 1 ... from a drawn start, now and then drawn afresh.
class FormCycle {
 public:
  explicit FormCycle(double redraw) : redraw_(redraw), form_(Draw(1, 4)) {}
  int Next() {
    form_ = form_ % 4 + 1;
    if (DrawAbove(1 - redraw_)) form_ = Draw(1, 4);
    return form_;
  }

 private:
  double redraw_;
  int form_;
};

// The list with each item's form drawn once and its numbers until they pass.
void OnePowerList(const std::string& key, double redraw, const std::function<std::optional<ListItem>(int)>& draw,
                  const ColumnSet& givens, const ColumnSet& answers) {
  const std::string heading = ListHeading(key);
  FormCycle forms(redraw);
  int form = 0;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int attempt) {
    if (attempt == 0) form = forms.Next();
    return draw(form);
  });
  WriteList(heading, items, givens, answers);
}

std::optional<ListItem> PrimeBaseItem(int form) {
  int b = 0;
  for (int tries = 0; tries < kBaseDrawBound && !IsPrime(b); ++tries) {
    b = Draw(2, 5);
    if (DrawAbove(0.7)) b = Draw(2, 13);
  }
  if (!IsPrime(b)) throw GeneratorFailure(failure::kInternal, "no prime base drawn");
  int e[7];
  DrawExponents(e);
  const long long B5 = Power(b, e[5]), B6 = Power(b, e[6]);
  if (B5 > 343 || B6 > 343) return std::nullopt;
  const std::string X1 = Caret(b, e[1]), X2 = Caret(B5, e[2]), X3 = Caret(B5, e[3]), Y3 = Caret(B6, e[3]),
                    Y4 = Caret(B6, e[4]);
  const std::string shown[] = {"", X1 + kTimes + X2 + kTimes + Y3, X1 + kTimes + X2 + kBy + Y3,
                                markup::Fraction("(" + X1 + ")^" + N(e[2]) + kBy + X3, Y4),
                                "(" + X1 + kTimes + X2 + ")^" + N(e[4]) + kBy + Y3};
  ListItem item;
  item.Given = shown[form];
  const int R = ResultExponent(form, e);
  if (R < 0) return std::nullopt;
  // An exponent 1 leaves the exponent's place empty.
  item.Answer = R == 0 ? "1" : markup::Power(N(b), R == 1 ? "" : N(R));
  return item;
}

std::optional<ListItem> FractionBaseItem(int form) {
  long long b1 = 0, b2 = 0;
  for (int tries = 0;; ++tries) {
    if (tries == kBaseDrawBound) throw GeneratorFailure(failure::kInternal, "no fraction base drawn");
    b1 = Draw(2, 5);
    if (DrawAbove(0.8)) b1 = Draw(2, 13);
    b2 = Draw(2, 5);
    if (DrawAbove(0.8)) b2 = Draw(2, 13);
    if (RealGcd(static_cast<double>(b1), static_cast<double>(b2)) == 1 &&
        (IsPrime(static_cast<double>(b1)) || IsPrime(static_cast<double>(b2))))
      break;
  }
  int e[7];
  DrawExponents(e);
  for (int j = 1; j <= 4; ++j)
    if (DrawAbove(0.8)) e[j] = -e[j];
  long long p1 = Power(b1, e[5]), q1 = Power(b2, e[5]), p2 = Power(b1, e[6]), q2 = Power(b2, e[6]);
  if (p1 > 343 || q1 > 343 || p2 > 343 || q2 > 343) return std::nullopt;
  if (DrawAbove(0.8)) {
    e[5] = -e[5];
    std::swap(p1, q1);
  }
  if (DrawAbove(0.8)) {
    e[6] = -e[6];
    std::swap(p2, q2);
  }
  // A term as it stands or as the reciprocal to the opposite exponent.
  const auto either = [](long long p, long long q, int x) {
    return DrawAbove(0.5) ? FractionPower(q, p, -x) : FractionPower(p, q, x);
  };
  const std::string T1 = either(b1, b2, e[1]), T2 = either(p1, q1, e[2]), T3 = FractionPower(p1, q1, e[3]),
                    T5 = either(p2, q2, e[3]), T7 = FractionPower(p2, q2, e[4]);
  const std::string shown[] = {"", T1 + kTimes + T2 + kTimes + T5, T1 + kTimes + T2 + kBy + T5,
                                markup::Fraction(markup::Power(markup::Brackets(T1, "[]"), N(e[2])) + kBy + T3, T7),
                                markup::Power(markup::Brackets(T1 + kTimes + T2, "[]"), N(e[4])) + kBy + T5};
  ListItem item;
  item.Given = shown[form];
  int R = ResultExponent(form, e);
  if (R < 0) {
    R = -R;
    std::swap(b1, b2);
  }
  item.Answer = R == 0   ? "1"
                : R == 1 ? FractionMarkup(static_cast<double>(b1), static_cast<double>(b2), false)
                         : FractionPower(b1, b2, R);
  return item;
}

}  // namespace

void SinglePowerProductsQuotients() {
  OnePowerList("OperaPotenciaUnica", 0.1, PrimeBaseItem, ItalicColumns({10, 40, 70}).Tall(),
               PlainColumns({10, 20, 30, 40, 50, 60, 70, 80}).Tall());
}

void PositiveExponentProductsQuotients() {
  OnePowerList("OperaPotenciaExponPositivo", 0.2, FractionBaseItem, ItalicColumns({10, 55}).Tall(),
               PlainColumns({10, 24, 38, 52, 66, 80}).Tall());
}

}  // namespace nrp
