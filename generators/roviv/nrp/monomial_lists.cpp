// Lists of monomials in up to three letters, of common factors, and of
// algebraic fractions to simplify.
#include "generators/roviv/nrp/monomial_lists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }
// n/d as fraction markup, with the flag false passed through to FractionMarkup.
std::string F(long long n, long long d) { return FractionMarkup(static_cast<double>(n), static_cast<double>(d), false); }

// TermMarkup gets the three exponents and three letters in order, with reorder passed through.
std::string Term(const std::string& coefficient, const Shape& s, bool reorder, const Letters& l) {
  return TermMarkup(coefficient, s[0], s[1], s[2], reorder, l[0], l[1], l[2]);
}

// Exponents add letter by letter, as in a product of monomials.
Shape Sum(const Shape& a, const Shape& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

// Exponents 1-6 with letters left out now and then; with `never0`, never all left out.
Shape StandardShape(bool neverZero = true) {
  Shape s = {Draw(1, 6), Draw(1, 6), Draw(1, 6)};
  if (DrawAbove(0.9)) s[0] = 0;
  if (DrawAbove(0.6)) s[1] = 0;
  if (DrawAbove(0.4)) s[2] = 0;
  // When all three letters were left out, the first exponent is redrawn as 1-8, so the monomial
  // keeps a letter.
  if (neverZero && s == Shape{0, 0, 0}) s[0] = Draw(1, 8);
  return s;
}

// The three sets are tried in turn and a later success overrides an earlier one; x, y, z stay when
// none is drawn.
Letters DrawLetters(bool fourthSet) {
  Letters l = LettersXYZ();
  const auto set = [&l](const char* a, const char* b, const char* c) {
    l = {markup::Italic(a), markup::Italic(b), markup::Italic(c)};
  };
  if (DrawAbove(0.9)) set("a", "b", "c");
  if (DrawAbove(0.9)) set("u", "v", "w");
  if (fourthSet && DrawAbove(0.9)) set("p", "q", "r");
  return l;
}

bool Reorder() { return DrawAbove(0.7); }

// A numerator of lo..hi, made positive unless a draw stays below `keepSign`.
int Numerator(int lo, int hi, double keepSign) {
  const int a = Draw(lo, hi);
  return DrawAbove(keepSign) ? std::abs(a) : a;
}

// A denominator 2..8 in the fractional forms (1 now and then), else 1.
int Denominator(bool fractional) {
  if (!fractional) return 1;
  const int d = Draw(2, 8);
  return DrawAbove(0.7) ? 1 : d;
}

// Writes the list headed by key from the items DrawItemsOfForms returns for formOf and draw.
void FormList(const std::string& key, const std::function<int(int)>& formOf,
              const std::function<std::optional<ListItem>(int)>& draw, const ColumnSet& givens,
              const ColumnSet& answers) {
  const std::string heading = ListHeading(key);
  WriteList(heading, DrawItemsOfForms(ListItemCount(), formOf, draw), givens, answers);
}

ColumnSet ThreeGivens() { return Columns({5, 36, 67}); }
ColumnSet ThreeAnswers() { return Columns({10, 40, 70}).Separator(" "); }

// Zero takes " - ".
std::string Sign(long long v) { return v > 0 ? " + " : " - "; }

}  // namespace

Letters LettersXYZ() { return {markup::Italic("x"), markup::Italic("y"), markup::Italic("z")}; }

// The product's numerator and denominator are multiplied as long long so two int factors cannot
// overflow. The exponents add, and the answer is never reordered.
ListItem MonomialProductItem(int a1, int d1, const Shape& s1, int a2, int d2, const Shape& s2, const Letters& l,
                             bool reorder1, bool reorder2) {
  ListItem item;
  item.Given = markup::Brackets(Term(F(a1, d1), s1, reorder1, l)) + "·" + markup::Brackets(Term(F(a2, d2), s2, reorder2, l));
  item.Answer = Term(F(static_cast<long long>(a1) * a2, static_cast<long long>(d1) * d2), Sum(s1, s2), false, l);
  return item;
}

// The dividend is built as the product of divisor and answer, so the division is always exact;
// each term draws its own reorder.
ListItem MonomialQuotientItem(int a1, int d1, const Shape& A, int a2, int d2, const Shape& B, const Letters& l,
                              bool divisionSign) {
  const std::string dividend =
      Term(F(static_cast<long long>(a1) * a2, static_cast<long long>(d1) * d2), Sum(A, B), Reorder(), l);
  const std::string divisor = Term(F(a1, d1), A, Reorder(), l);
  ListItem item;
  item.Given = divisionSign ? markup::Brackets(dividend) + " " + markup::Bold("&:") + " " + markup::Brackets(divisor)
                            : markup::Fraction(dividend, divisor);
  item.Answer = Term(F(a2, d2), B, false, l);
  return item;
}

// The 500 limit applies to the reduced fraction: a = 4, d = 6, e = 3 reduce to 2/3, and 8 and 27
// pass. The answer is negative only for a negative a with an odd e, and every exponent is
// multiplied by e.
std::optional<ListItem> MonomialPowerItem(int a, int d, const Shape& s, int e, const Letters& l) {
  const int g = static_cast<int>(IntegerGcd(a, d));
  a /= g;
  d /= g;
  if (std::pow(std::abs(a), e) > 500 || std::pow(d, e) > 500) return std::nullopt;
  const std::string base = Term(F(a, d), s, Reorder(), l);
  ListItem item;
  // A whole base is written inline with ^, and a fractional base goes through markup::Power.
  item.Given = d == 1 ? "(" + base + ")^" + Number(e) : markup::Power(markup::Brackets(base), Number(e));
  const long long sign = a < 0 && e % 2 == 1 ? -1 : 1;
  item.Answer = Term(F(sign * static_cast<long long>(std::llround(std::pow(std::abs(a), e))),
                       static_cast<long long>(std::llround(std::pow(d, e)))),
                     {e * s[0], e * s[1], e * s[2]}, false, l);
  return item;
}

// g is the gcd of the non-zero coefficients and takes the first one's sign, so the bracket opens
// with a positive term. M is each letter's smallest exponent over the terms present; 99 keeps an
// absent third term out. For example 6x^2y - 9xy^3 gives g = 3, M = {1,1,0} and 3xy(2x - 3y^2).
ListItem CommonFactorItem(const std::array<int, 3>& c, const std::array<Shape, 3>& shapes, const Letters& l) {
  long long g = std::gcd(c[0], c[1]);
  if (c[2] != 0) g = std::gcd(g, static_cast<long long>(c[2]));
  if (c[0] < 0) g = -g;
  Shape M;
  for (size_t k = 0; k < 3; ++k) M[k] = std::min({shapes[0][k], shapes[1][k], c[2] != 0 ? shapes[2][k] : 99});
  const auto less = [&M](const Shape& s) { return Shape{s[0] - M[0], s[1] - M[1], s[2] - M[2]}; };
  const int terms = c[2] != 0 ? 3 : 2;
  ListItem item;
  std::string bracket;
  for (int j = 0; j < terms; ++j) {
    const long long v = c[static_cast<size_t>(j)];
    if (j == 0) {
      item.Given = Term(Number(v), shapes[0], Reorder(), l);
      bracket = Term(Number(v / g), less(shapes[0]), false, l);
    } else {
      item.Given += Sign(v) + Term(Number(std::llabs(v)), shapes[static_cast<size_t>(j)], Reorder(), l);
      bracket += Sign(v / g) + Term(Number(std::llabs(v / g)), less(shapes[static_cast<size_t>(j)]), false, l);
    }
  }
  item.Answer = Term(Number(g), M, false, l) + "_ (" + bracket + ")";
  return item;
}

// Each given fraction shares one factor between top and bottom; form 1 with a = 3 gives (x^2 +
// 3x)/(x^2 - 9) = x/(x - 3). Form 2 is (x^2 - a^2)/(x^2 - ax) = (x + a)/x, form 3 is (x -
// a)^2/(x^3 - ax^2) = (x - a)/x^2, and form 4 is (x^2 - a^2)/(x + a)^2 = (x - a)/(x + a).
ListItem AlgebraicFractionItem(int form, int a, bool upsideDown) {
  const auto P = [](double x2, double x1, double x0) { return PolynomialMarkup(0, 0, x2, x1, x0, ""); };
  const std::string xPlusAx = P(1, a, 0), xMinusAx = P(1, -a, 0), difference = P(1, 0, -a * a),
                    cubic = PolynomialMarkup(0, 1, -a, 0, 0, ""), xMinusA = P(0, 1, -a), xPlusA = P(0, 1, a),
                    x = P(0, 1, 0), x2 = P(1, 0, 0);
  std::string top, bottom, simpleTop, simpleBottom;
  switch (form) {
    case 1: top = xPlusAx; bottom = difference; simpleTop = x; simpleBottom = xMinusA; break;
    case 2: top = difference; bottom = xMinusAx; simpleTop = xPlusA; simpleBottom = x; break;
    case 3: top = "(" + xMinusA + ")^2"; bottom = cubic; simpleTop = xMinusA; simpleBottom = x2; break;
    default: top = difference; bottom = "(" + xPlusA + ")^2"; simpleTop = xMinusA; simpleBottom = xPlusA; break;
  }
  // Given and answer turn over together, so the answer stays equal to the given.
  if (upsideDown) {
    std::swap(top, bottom);
    std::swap(simpleTop, simpleBottom);
  }
  ListItem item;
  item.Given = markup::Fraction(top, bottom);
  item.Answer = markup::Fraction(simpleTop, simpleBottom);
  return item;
}

// Forms 3 and 4 use fractional coefficients. Odd forms sum three like terms, and even forms sum
// two pairs of like terms, with each pair's shape, letters and coefficients apart from the
// other's.
void MonomialSums() {
  FormList(
      "HallarSumaRestaMonomios", FormsInTurn(4, 0.1),
      [](int form) -> std::optional<ListItem> {
        const bool fractional = form >= 3, pairs = form % 2 == 0;
        std::array<long long, 5> p{}, d{};
        for (int j = 1; j <= 4; ++j) p[j] = Numerator(-9, 9, 0.4);
        for (int j = 1; j <= 4; ++j) d[j] = Denominator(fractional);
        // A pair whose coefficients cancel is rejected: p1/d1 + p3/d3 = 0 exactly when p1·d3 +
        // p3·d1 = 0.
        if (p[1] * d[3] + p[3] * d[1] == 0 || p[2] * d[4] + p[4] * d[2] == 0) return std::nullopt;
        std::array<std::string, 5> c;
        c[1] = F(p[1], d[1]);
        for (int j = 2; j <= 4; ++j) c[j] = Sign(p[j]) + F(std::llabs(p[j]), d[j]);
        const Shape s1 = StandardShape();
        Shape shape1 = s1;
        const Shape s2 = StandardShape();
        // Equal shapes would make the two pairs like terms, so the first pair's second exponent
        // goes one above: s1 = s2 = {0,2,0} gives shape1 = {0,3,0}.
        if (shape1 == s2) shape1[1] = s2[1] + 1;
        const Letters l1 = DrawLetters(false), l2 = DrawLetters(false);
        ListItem item;
        if (!pairs) {
          for (int j = 1; j <= 3; ++j) item.Given += Term(c[j], shape1, Reorder(), l1);
          // The three coefficients are summed over d1·d2·d3: 1/2 + 1/3 - 1 gives 3 + 2 - 6 = -1
          // over 6.
          item.Answer = Term(F(p[1] * d[2] * d[3] + p[2] * d[1] * d[3] + p[3] * d[1] * d[2], d[1] * d[2] * d[3]),
                             shape1, false, l1);
        } else {
          item.Given = Term(c[1], shape1, Reorder(), l1) + Term(c[2], s2, Reorder(), l2) +
                       Term(c[3], shape1, Reorder(), l1) + Term(c[4], s2, Reorder(), l2);
          const long long A = p[1] * d[3] + p[3] * d[1], B = p[2] * d[4] + p[4] * d[2];
          item.Answer = Term(F(A, d[1] * d[3]), shape1, false, l1) +
                        Term(Sign(B) + F(std::llabs(B), d[2] * d[4]), s2, false, l2);
        }
        return item;
      },
      Columns({5, 54}), ThreeAnswers());
}

void MonomialProducts() {
  FormList(
      "HallarProductoMonomios", FormsInTurn(2, 0.1),
      [](int form) -> std::optional<ListItem> {
        const int a1 = Numerator(-9, 12, 0.4), a2 = Numerator(-9, 12, 0.4);
        const int d1 = Denominator(form == 2), d2 = Denominator(form == 2);
        const Shape s1 = StandardShape(), s2 = StandardShape();
        return MonomialProductItem(a1, d1, s1, a2, d2, s2, DrawLetters(false), Reorder(), Reorder());
      },
      ThreeGivens(), ThreeAnswers());
}

// The form lives in a shared_ptr so every copy of the formOf function moves the same counter. It
// alternates 1 and 2, but half the draws reset it to 1, so a fractional item only ever follows a
// whole one. B may have no letters, leaving a bare number as the answer.
void MonomialDivision() {
  // A fractional item follows a whole one now and then, never another fractional one.
  auto form = std::make_shared<int>(Draw(1, 2));
  FormList(
      "HallarDivisionMonomios",
      [form](int) {
        *form = *form % 2 + 1;
        if (DrawAbove(0.5)) *form = 1;
        return *form;
      },
      [](int f) -> std::optional<ListItem> {
        const int a1 = Numerator(-9, 12, 0.4), a2 = Numerator(-9, 12, 0.4);
        const int d1 = Denominator(f == 2), d2 = Denominator(f == 2);
        const Shape A = StandardShape(), B = StandardShape(false);
        return MonomialQuotientItem(a1, d1, A, a2, d2, B, DrawLetters(false), DrawAbove(0.5));
      },
      ThreeGivens(), ThreeAnswers());
}

void MonomialPowers() {
  FormList(
      "HallarPotenciasMonomios", FormsInTurn(2, 0.1),
      [](int form) -> std::optional<ListItem> {
        // The exponent e runs from 2 to 8.
        const int e = Draw(2, 8), a = Numerator(-9, 12, 0.4), d = Denominator(form == 2);
        const Shape s = StandardShape();
        // A single letter to the first power with coefficient 1 is not asked.
        const int g = static_cast<int>(IntegerGcd(a, d));
        if (s[0] + s[1] + s[2] == 1 && a / g == 1 && d / g == 1) return std::nullopt;
        return MonomialPowerItem(a, d, s, e, DrawLetters(false));
      },
      ThreeGivens().Closing("&LF"), ThreeAnswers());
}

// Mode 2 uses fractional coefficients, and mode 3 uses the square root of a non-square 2-100; a
// square r goes one up, so 49 becomes 50. The degree is the sum of the three exponents.
void MonomialCoefficientDegree() {
  FormList(
      "HallarCoefGradoMonomios", FormsInTurn(3, 0.2),
      [](int mode) -> std::optional<ListItem> {
        const int a = Numerator(-9, 35, 0.5), d = Denominator(mode == 2);
        Shape s = {Draw(1, 7), Draw(1, 7), Draw(1, 7)};
        if (DrawAbove(0.9)) s[0] = 0;
        if (DrawAbove(0.7)) s[1] = 0;
        if (DrawAbove(0.5)) s[2] = 0;
        if (s == Shape{0, 0, 0}) s[0] = Draw(1, 9);
        int r = Draw(2, 99);
        if (IsPerfectSquare(std::int64_t{r})) ++r;
        const std::string C = mode == 3 ? markup::SquareRoot(Number(r)) : F(a, d);
        ListItem item;
        item.Given = Term(C, s, false, DrawLetters(true));
        item.Answer = markup::Italic(ModuleText("Coeficiente")) + " " + C + ",  " +
                      markup::Italic(ModuleText("Grado")) + " " + Number(s[0] + s[1] + s[2]);
        return item;
      },
      ThreeGivens().Closing("&LF"), Columns({10, 55}).Separator(" "));
}

// Form 1 always has two terms; whenever c3 is 0 its shape becomes {9,9,9} so it cannot lower the
// minimum exponents. An item is rejected when no letter is common to all terms or when two terms
// have equal shapes, which would make them like terms.
void CommonFactor() {
  FormList(
      "FactorizarConFactorComun", FormsInTurn(2, 0.1),
      [](int form) -> std::optional<ListItem> {
        std::array<int, 3> c = {Draw(-9, 20), Draw(-9, 20), Draw(-9, 20)};
        if (DrawAbove(0.3)) c[0] = std::abs(c[0]);
        if (DrawAbove(0.6)) c[1] = std::abs(c[1]);
        if (DrawAbove(0.6)) c[2] = std::abs(c[2]);
        if (form == 1) c[2] = 0;
        std::array<Shape, 3> s = {StandardShape(), StandardShape(), StandardShape()};
        if (c[2] == 0) s[2] = {9, 9, 9};
        long long g = std::gcd(c[0], c[1]);
        if (c[2] != 0) g = std::gcd(g, static_cast<long long>(c[2]));
        Shape M;
        for (size_t k = 0; k < 3; ++k) M[k] = std::min({s[0][k], s[1][k], s[2][k]});
        if (M == Shape{0, 0, 0}) return std::nullopt;
        // Small common divisors are asked less often.
        if ((g == 1 && DrawAbove(0.08)) || (g == 2 && DrawAbove(0.12)) || (g == 3 && DrawAbove(0.2)))
          return std::nullopt;
        if (s[0] == s[1] || s[0] == s[2] || s[1] == s[2]) return std::nullopt;
        return CommonFactorItem(c, s, DrawLetters(false));
      },
      Columns({5, 55}), Columns({10, 55}).Separator(" "));
}

void SimplifyAlgebraicFractions() {
  int previous = 99;
  FormList(
      "SimplifFracAlgebraicas", FormsInTurn(4, 0.3),
      [&previous](int form) -> std::optional<ListItem> {
        int a = Draw(-9, 9);
        for (int again = 0; again < 3 && std::abs(a) == previous; ++again) a = Draw(-9, 9);
        previous = std::abs(a);
        return AlgebraicFractionItem(form, a, DrawAbove(0.5));
      },
      ItalicColumns({10, 32, 54, 76}).Tall(), PlainColumns({10, 32, 54, 76}).Tall());
}

}  // namespace nrp
