// Products and quotients of powers written as one power: powers of one prime
// base (some written as powers of its powers, 8 for 2 cubed), and powers of a
// fraction with negative exponents answered with a positive exponent.
#include "generators/roviv/nrp/single_powers.h"

#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

#include "core/generation/generator_failure.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// Base and prime searches give up with a GeneratorFailure after this many draws.
constexpr int kBaseDrawBound = 10000;
const std::string kTimes = markup::Bold(" &· "), kBy = markup::Bold(" &: ");

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

long long Power(long long base, int exponent) {
  long long r = 1;
  // This is plain repeated multiplication, and any exponent of zero or less gives 1. For example,
  // Power(2, 3) = 8.
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}

// A whole number to a one-digit exponent: the caret raises the digit after it.
std::string Caret(long long base, int exponent) { return Number(static_cast<double>(base)) + "^" + Number(exponent); }

// A fraction in brackets to a power (the exponent may be negative).
std::string FractionPower(long long p, long long q, int e) {
  // For example, p = 2, q = 3, e = -2 writes (2/3) in brackets to the power -2.
  return markup::Power(markup::Brackets(FractionMarkup(static_cast<double>(p), static_cast<double>(q), false)), Number(e));
}

// Six exponents of 2 to 4, now and then up to 9.
void DrawExponents(Exponents& e) {
  // Only indexes 1 to 6 are filled, and index 0 is left as it was.
  for (int j = 1; j <= 6; ++j) {
    e[j] = Draw(2, 4);
    if (DrawAbove(0.8)) e[j] = Draw(2, 9);
  }
}

// The exponent of the one power each form gives: the product of the first
// power, the second (a power of the base to e5) and the third (to e6), the
// second and third raised to e2 and e3; the third divides in form 2; form 3 is
// (first^e2 : second^e3) / third^e4, form 4 (first · second^e2)^e4 : third^e3.
int ResultExponent(int form, const Exponents& e) {
  switch (form) {
    // For example, with b = 2, e1 = 2, e2 = 3, e3 = 2, e5 = 2, e6 = 3, form 1 is 2² · 4³ · 8²,
    // giving 2 + 2·3 + 3·2 = 14.
    case 1: return e[1] + e[5] * e[2] + e[6] * e[3];
    case 2: return e[1] + e[5] * e[2] - e[6] * e[3];
    case 3: return e[1] * e[2] - e[5] * e[3] - e[6] * e[4];
    default: return (e[1] + e[5] * e[2]) * e[4] - e[6] * e[3];
  }
}

// The list with each item's form drawn once and its numbers until they pass.
void OnePowerList(const std::string& key, int formCount, double redraw,
                  const std::function<std::optional<ListItem>(int)>& draw, const ColumnSet& givens,
                  const ColumnSet& answers) {
  const std::string heading = ListHeading(key);
  // FormsInTurn supplies each item's form from 1 to formCount. Draw returns nothing for rejected
  // numbers.
  WriteList(heading, DrawItemsOfForms(ListItemCount(), FormsInTurn(formCount, redraw), draw), givens, answers);
}

std::optional<ListItem> PrimeBaseItem(int form) {
  int b = 0;
  // b starts at 0, which is not prime, so the loop draws at least once and stops at the first
  // prime. The range is mostly 2 to 5 and sometimes 2 to 13.
  for (int tries = 0; tries < kBaseDrawBound && !IsPrime(b); ++tries) {
    b = Draw(2, 5);
    if (DrawAbove(0.7)) b = Draw(2, 13);
  }
  if (!IsPrime(b)) throw GeneratorFailure(failure::kInternal, "no prime base drawn");
  Exponents e{};
  DrawExponents(e);
  const long long B5 = Power(b, e[5]), B6 = Power(b, e[6]);
  // B5 and B6 are the bases of the second and third powers, b^e5 and b^e6. The item is dropped
  // when either exceeds 343.
  if (B5 > 343 || B6 > 343) return std::nullopt;
  const std::string X1 = Caret(b, e[1]), X2 = Caret(B5, e[2]), X3 = Caret(B5, e[3]), Y3 = Caret(B6, e[3]),
                    Y4 = Caret(B6, e[4]);
  // The array is indexed by form, so the form must be from 1 to 4. The empty entry 0 only aligns
  // the indexes.
  const std::string shown[] = {"", X1 + kTimes + X2 + kTimes + Y3, X1 + kTimes + X2 + kBy + Y3,
                                markup::Fraction("(" + X1 + ")^" + Number(e[2]) + kBy + X3, Y4),
                                "(" + X1 + kTimes + X2 + ")^" + Number(e[4]) + kBy + Y3};
  ListItem item;
  item.Given = shown[form];
  const int R = ResultExponent(form, e);
  // A negative total exponent drops the item, so prime-base answers are never fractions.
  if (R < 0) return std::nullopt;
  // An exponent 1 leaves the exponent's place empty.
  item.Answer = R == 0 ? "1" : markup::Power(Number(b), R == 1 ? "" : Number(R));
  return item;
}

std::optional<ListItem> FractionBaseItem(int form) {
  long long b1 = 0, b2 = 0;
  // The two bases must be coprime, and at least one of them must be prime.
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
  Exponents e{};
  DrawExponents(e);
  // Only e1 to e4 are negated here. e5 and e6 stay positive, so p1, q1, p2 and q2 are whole
  // powers.
  for (int j = 1; j <= 4; ++j)
    if (DrawAbove(0.8)) e[j] = -e[j];
  // p1/q1 is (b1/b2)^e5 and p2/q2 is (b1/b2)^e6, kept as whole numerator and denominator.
  long long p1 = Power(b1, e[5]), q1 = Power(b2, e[5]), p2 = Power(b1, e[6]), q2 = Power(b2, e[6]);
  if (p1 > 343 || q1 > 343 || p2 > 343 || q2 > 343) return std::nullopt;
  if (DrawAbove(0.8)) {
    // Negating e5 together with swapping p1 and q1 keeps p1/q1 equal to (b1/b2)^e5. For example,
    // (3/2)² is (2/3)^-2.
    e[5] = -e[5];
    std::swap(p1, q1);
  }
  if (DrawAbove(0.8)) {
    e[6] = -e[6];
    std::swap(p2, q2);
  }
  // A term as it stands or as the reciprocal to the opposite exponent.
  const auto either = [](long long p, long long q, int x) {
    // (q/p)^(-x) equals (p/q)^x, so the value is unchanged and only the text differs.
    return DrawAbove(0.5) ? FractionPower(q, p, -x) : FractionPower(p, q, x);
  };
  // T1, T2 and T5 carry e1, e2 and e3 as ResultExponent expects. T3 and T7 are always written as
  // they stand.
  const std::string T1 = either(b1, b2, e[1]), T2 = either(p1, q1, e[2]), T3 = FractionPower(p1, q1, e[3]),
                    T5 = either(p2, q2, e[3]), T7 = FractionPower(p2, q2, e[4]);
  const std::string shown[] = {"", T1 + kTimes + T2 + kTimes + T5, T1 + kTimes + T2 + kBy + T5,
                                markup::Fraction(markup::Power(markup::Brackets(T1, "[]"), Number(e[2])) + kBy + T3, T7),
                                markup::Power(markup::Brackets(T1 + kTimes + T2, "[]"), Number(e[4])) + kBy + T5};
  ListItem item;
  item.Given = shown[form];
  int R = ResultExponent(form, e);
  if (R < 0) {
    // A negative total flips the base to b2/b1 with a positive exponent. For example, R = -3 with
    // 2/3 gives (3/2)³.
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
  // All four forms are used, and ResultExponent covers each of them.
  OnePowerList("OperaPotenciaUnica", 4, 0.1, PrimeBaseItem, ItalicColumns({10, 40, 70}).Tall(),
               PlainColumns({10, 20, 30, 40, 50, 60, 70, 80}).Tall());
}

void PositiveExponentProductsQuotients() {
  OnePowerList("OperaPotenciaExponPositivo", 4, 0.2, FractionBaseItem, ItalicColumns({10, 55}).Tall(),
               PlainColumns({10, 24, 38, 52, 66, 80}).Tall());
}

// A negative total exponent gives an empty answer, and DrawSinglePower reads that as no item.
ListItem SinglePowerItem(int form, int base, const Exponents& e) {
  const auto pw = [base](int x) { return Caret(base, x); };
  ListItem item;
  int R = 0;
  switch (form) {
    case 1:
      item.Given = "(" + pw(e[1]) + ")^" + Number(e[6]) + kTimes + pw(e[2]) + kTimes + pw(e[3]) + kTimes + pw(e[4]);
      // For example, e1 = 2, e6 = 3, e2 = 2, e3 = 4, e4 = 3 give 2·3 + 2 + 4 + 3 = 15.
      R = e[1] * e[6] + e[2] + e[3] + e[4];
      break;
    case 2:
      item.Given = "(" + pw(e[1]) + kTimes + pw(e[5]) + ")^" + Number(e[2]) + kTimes + pw(e[3]);
      R = e[2] * (e[1] + e[5]) + e[3];
      break;
    default:
      item.Given = markup::Fraction("(" + pw(e[1]) + ")^" + Number(e[6]) + kTimes + pw(e[2]) + kTimes + pw(e[3]),
                                    pw(e[4]) + kTimes + pw(e[5]));
      R = e[1] * e[6] + e[2] + e[3] - e[4] - e[5];
      break;
  }
  // Here the exponent is written with std::to_string, unlike the Number used in PrimeBaseItem.
  item.Answer = R < 0 ? "" : R == 0 ? "1" : markup::Power(Number(base), R == 1 ? "" : std::to_string(R));
  return item;
}

ListItem PositiveExponentItem(int form, long long p, long long q, const Exponents& e,
                              const std::array<bool, 6>& reciprocal) {
  // The power of p/q to e[j], or of q/p to -e[j].
  const auto fp = [&](int j) { return reciprocal[j] ? FractionPower(q, p, -e[j]) : FractionPower(p, q, e[j]); };
  const auto square = [](const std::string& x) { return markup::Brackets(x, "[]"); };
  ListItem item;
  int R = 0;
  switch (form) {
    case 1:
      item.Given = markup::Power(square(fp(1)), Number(e[6])) + kTimes + fp(2) + kTimes + fp(3) + kTimes + fp(4);
      R = e[1] * e[6] + e[2] + e[3] + e[4];
      break;
    case 2:
      item.Given = markup::Power(square(fp(1) + kTimes + fp(5)), Number(e[2])) + kTimes + fp(3);
      R = e[2] * (e[1] + e[5]) + e[3];
      break;
    default:
      item.Given = markup::Fraction(markup::Power(square(fp(1)), Number(e[6])) + kTimes + fp(2) + kTimes + fp(3),
                                    fp(4) + kTimes + fp(5));
      R = e[1] * e[6] + e[2] + e[3] - e[4] - e[5];
      break;
  }
  if (R < 0) {
    // As in FractionBaseItem, a negative exponent is made positive by turning q/p into the base.
    R = -R;
    std::swap(p, q);
  }
  item.Answer = R == 0   ? "1"
                : R == 1 ? FractionMarkup(static_cast<double>(p), static_cast<double>(q), false)
                         : FractionPower(p, q, R);
  return item;
}

std::optional<ListItem> SingleRootItem(int form, int a, int b, int r1, int r2, int k1, int k2) {
  // An exponent divisible by its root index would leave no radical, so such draws give no item.
  if (k1 % r1 == 0 || k2 % r2 == 0) return std::nullopt;
  const auto power = [](int x, int k) { return Number(x) + (k > 1 ? "^" + Number(k) : ""); };
  // Index 2 passes an empty index, so square roots show none.
  const auto index = [](long long r) { return r == 2 ? std::string() : Number(static_cast<double>(r)); };
  const std::string p1 = power(a, k1), R1 = markup::Root(index(r1), p1), Ra = markup::Root(index(r2), power(a, k2)),
                    Rb = markup::Root(index(r2), power(b, k2));
  ListItem item;
  long long m = 0;
  std::string H;
  if (form <= 4) {
    long long L = 0, E = 0;
    switch (form) {
      case 1: item.Given = R1 + kTimes + Ra; break;
      case 2: item.Given = markup::Fraction(R1, Ra); break;
      case 3: item.Given = markup::Root(index(r1), "_ " + Ra); break;
      default: item.Given = markup::Root(index(r1), "_ " + p1 + "_ " + Ra); break;
    }
    if (form <= 2) {
      // Forms 1 and 2 bring both roots to the index L = lcm(r1, r2). For example, r1 = 2, k1 = 1,
      // r2 = 3, k2 = 2 gives L = 6 and E = 3 + 4 = 7 for the product. The quotient gives E = 3 - 4
      // = -1, which is dropped.
      L = std::lcm(r1, r2);
      E = k1 * L / r1 + (form == 1 ? 1 : -1) * k2 * L / r2;
    } else {
      // A root inside a root multiplies the indexes. For example, r1 = 2, k1 = 1, r2 = 3, k2 = 2
      // gives L = 6, with E = 3·1 + 2 = 5 in form 4 and E = 2 in form 3.
      L = static_cast<long long>(r1) * r2;
      E = static_cast<long long>(r2) * (form == 3 ? 0 : k1) + k2;
    }
    // The item is dropped when E is not positive or when the reduced exponent E/gcd(E, L) exceeds
    // 99.
    if (E <= 0 || E > 99 * std::gcd(E, L)) return std::nullopt;
    // Index and exponent are divided by their common divisor. For example, E = 4 and L = 6 give
    // the cube root of a².
    const long long g = std::gcd(E, L), e = E / g;
    m = L / g;
    H = Number(a) + (e == 1 ? "" : markup::Sup(std::to_string(e)));
  } else {
    item.Given = form == 5 ? R1 + kTimes + Rb : markup::Fraction(R1, Rb);
    const long long L = std::lcm(r1, r2);
    // g divides L and both scaled exponents, so the root is reduced for both bases at once. For
    // example, r1 = 2, k1 = 1, r2 = 4, k2 = 2 gives L = 4, exponents 2 and 2, g = 2, and the
    // square root of a·b.
    const long long g = std::gcd(k2 * L / r2, std::gcd(k1 * L / r1, L));
    m = L / g;
    const long long ea = k1 * L / (r1 * g), eb = k2 * L / (r2 * g);
    const auto Pa = markup::Power(Number(a), ea == 1 ? "" : Number(static_cast<double>(ea))),
               Pb = markup::Power(Number(b), eb == 1 ? "" : Number(static_cast<double>(eb)));
    H = form == 5 ? Pa + kTimes + Pb : markup::Fraction(Pa, Pb);
  }
  // An index below 2 means the root has vanished, so the item is dropped.
  if (m < 2) return std::nullopt;
  item.Answer = markup::Root(m == 2 ? "" : std::to_string(m), H);
  return item;
}

namespace {

// A draw widened now and then (with probability `wider`) to a larger range.
int Widened(int low, int high, double wider, int wideLow, int wideHigh) {
  const int x = Draw(low, high);
  // The narrow draw is always made first, then replaced by the wide draw when it passes 1 - wider.
  return DrawAbove(1 - wider) ? Draw(wideLow, wideHigh) : x;
}

std::optional<ListItem> DrawSinglePower(int form) {
  int base = 0;
  // base starts at 0, which is not prime, so at least one draw is made.
  for (int tries = 0; tries < kBaseDrawBound && !IsPrime(base); ++tries) base = Widened(2, 5, 0.3, 2, 13);
  if (!IsPrime(base)) throw GeneratorFailure(failure::kInternal, "no prime base drawn");
  Exponents e{};
  DrawExponents(e);
  ListItem item = SinglePowerItem(form, base, e);
  if (item.Answer.empty()) return std::nullopt;
  return item;
}

std::optional<ListItem> DrawPositiveExponent(int form) {
  int p = 0, q = 0;
  for (int tries = 0;; ++tries) {
    if (tries == kBaseDrawBound) throw GeneratorFailure(failure::kInternal, "no fraction base drawn");
    p = Widened(2, 5, 0.2, 2, 13);
    q = Widened(2, 5, 0.2, 2, 13);
    if ((IsPrime(p) || IsPrime(q)) && std::gcd(p, q) == 1) break;
  }
  Exponents e{};
  DrawExponents(e);
  for (int j = 1; j <= 4; ++j)
    if (DrawAbove(0.8)) e[j] = -e[j];
  std::array<bool, 6> reciprocal{};
  for (int j = 1; j <= 5; ++j) reciprocal[j] = DrawAbove(0.5);
  return PositiveExponentItem(form, p, q, e, reciprocal);
}

std::optional<ListItem> DrawSingleRoot(int form) {
  int a = 0, b = 0, r1 = 0, r2 = 0;
  // a and b must be two different primes. Both start at 0, so the loop always draws.
  for (int tries = 0; !(IsPrime(a) && IsPrime(b) && a != b); ++tries) {
    if (tries == kBaseDrawBound) throw GeneratorFailure(failure::kInternal, "no primes drawn");
    a = Widened(2, 7, 0.2, 2, 19);
    b = Widened(2, 7, 0.2, 2, 19);
  }
  // r1 and r2 both start at 0, so the loop runs until the two root indexes differ.
  for (int tries = 0; r1 == r2; ++tries) {
    if (tries == kBaseDrawBound) throw GeneratorFailure(failure::kInternal, "no root indexes drawn");
    r1 = Widened(2, 4, 0.3, 2, 9);
    r2 = Widened(2, 4, 0.3, 2, 9);
  }
  // Exponents are mostly from 1 to 4 and sometimes from 2 to 9. SingleRootItem rejects those
  // divisible by their index.
  const int k1 = Widened(1, 4, 0.3, 2, 9), k2 = Widened(1, 4, 0.3, 2, 9);
  return SingleRootItem(form, a, b, r1, r2, k1, k2);
}

}  // namespace

void SinglePowerProducts() {
  // Only three forms are drawn here, matching the three cases of SinglePowerItem.
  OnePowerList("OperaPotenciaUnica", 3, 0.1, DrawSinglePower, ItalicColumns({10, 40, 70}).Tall(),
               PlainColumns({10, 20, 30, 40, 50, 60, 70, 80}).Tall());
}

void PositiveExponentProducts() {
  OnePowerList("OperaPotenciaExponPositivo", 3, 0.2, DrawPositiveExponent, ItalicColumns({10, 55}).Tall(),
               PlainColumns({10, 24, 38, 52, 66, 80}).Tall());
}

void SingleRoot() {
  // All six forms of SingleRootItem are drawn: four with one base and two with two bases.
  OnePowerList("OperaRaizUnica", 6, 0.3, DrawSingleRoot, ItalicColumns({10, 30, 50, 70}).Tall(),
               PlainColumns({10, 30, 50, 70}).Tall());
}

}  // namespace nrp
