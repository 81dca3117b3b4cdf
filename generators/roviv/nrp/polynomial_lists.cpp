// Lists of operations with polynomials in x: sums and differences, products
// and squares of binomials, long divisions, powers of binomials, divisions by
// x + b with Ruffini's rule and factoring from integer roots; and the
// parameter of a dividend that leaves a given remainder.
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/polynomial_lists.h"

#include <cmath>
#include <functional>
#include <optional>

#include "core/generation/problem_context.h"
#include "core/services/number_text.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/kit/kind_draw.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "generators/roviv/nrp/polynomial_operations.h"

namespace nrp {

using namespace kit;

namespace {

// The variable written in every polynomial of these lists.
const std::string kX = markup::Italic("x");
const std::string kBy = markup::Bold(" &: ");

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }
int DrawWithZero(int minimum, int maximum) { return static_cast<int>(RandomInRange(minimum, maximum, 1, false)); }

// Degree d with coefficients in [lo, hi]: a lower coefficient is 0 unless a
// draw stays below `kept`, and any is made positive unless a draw stays below `signed`.
Coefficients RandomPolynomial(int d, int lo, int hi, double kept, double keepSign) {
  Coefficients c{};
  for (int k = 0; k <= d; ++k) {
    c[k] = Draw(lo, hi);
    // The leading coefficient is never zeroed here, so the degree stays d whenever Draw gives it a
    // non-zero value.
    if (k < d && DrawAbove(kept)) c[k] = 0;
    if (DrawAbove(keepSign)) c[k] = std::fabs(c[k]);
  }
  return c;
}

Coefficients Values() {
  Coefficients c{};
  // Copies only the first c.size() powers of the shared result; any higher power held in
  // PolyValues is not carried over.
  for (size_t k = 0; k < c.size(); ++k) c[k] = PolyArrays().PolyValues[k];
  return c;
}

// The result of an operation on two polynomials.
Coefficients Operate(const Coefficients& a, const Coefficients& b, void (*operation)()) {
  // The operands are shared module state, so they are set just before the call and the result is
  // copied out at once. A nested Operate has already returned its value before the outer one
  // overwrites the operands. PolyDifference gives A - B, so a is the minuend.
  PolyOperands().PolyOperandA = a;
  PolyOperands().PolyOperandB = b;
  operation();
  return Values();
}

Coefficients Power(const Coefficients& a, int e) {
  PolyOperands().PolyOperandA = a;
  // Powers above 9 of the intermediate results are dropped, so the callers keep degree times
  // exponent at 9 or less.
  PolyPower(e);
  return Values();
}

// The quotient of a division: degree d, coefficients -9..15.
Coefficients RandomQuotient(int d) { return RandomPolynomial(d, -9, 15, 0.7, 0.7); }

// x + b, b not 0.
Coefficients RandomLinearDivisor() {
  Coefficients c{};
  // A leading coefficient of 1 makes the divisor x + b, the form that Ruffini's rule divides by.
  c[1] = 1;
  c[0] = Draw(-9, 9);
  return c;
}

void ItalicList(const std::string& key, const std::vector<ListItem>& items, const ColumnSet& answers) {
  // The given expressions go in italic columns from 5, each closed by &LF; the answer columns come
  // from the caller.
  WriteList(ListHeading(key), items, ItalicColumns({5}).Closing("&LF"), answers);
}

}  // namespace

std::string PolynomialText(const Coefficients& c) {
  auto& arrays = PolyArrays();
  // Filling PolyValues from c overwrites any earlier result, so a result must be copied out with
  // Values before this is called. Clearing the term texts keeps a letter left by RuffiniParameter
  // out of later polynomials.
  arrays.PolyValues.fill(0);
  arrays.PolyTermTexts.fill("");
  for (size_t k = 0; k < c.size(); ++k) arrays.PolyValues[k] = c[k];
  return PolyArrayMarkup(kX);
}

ListItem DivisionItem(const Coefficients& quotient, const Coefficients& divisor, const Coefficients& remainder) {
  // The dividend is built as quotient times divisor plus remainder, so the division shown has
  // exactly that quotient and remainder. For quotient x + 2, divisor x - 3 and remainder 5: x^2 -
  // x - 6 + 5 = x^2 - x - 1.
  const Coefficients dividend = Operate(Operate(quotient, divisor, PolyProduct), remainder, PolySum);
  ListItem item;
  item.Given = "( " + PolynomialText(dividend) + " )" + kBy + "( " + PolynomialText(divisor) + " )";
  item.Answer = ModuleText("SimboloCociente") + " = " + PolynomialText(quotient) + ",  " + ModuleText("SimboloResto") +
                " = " + PolynomialText(remainder);
  return item;
}

ListItem FactoringItem(const std::array<double, 5>& roots, int m, const Coefficients& factor,
                       const std::string& factorPrefix) {
  auto& values = PolyArrays().PolyValues;
  values.fill(0);
  // Places 1..m of roots hold the roots, and place 0 is unused. The roots go first into PolyValues
  // for the factor markup, which must be built before PolyFromFactors and PolynomialText overwrite
  // that array.
  for (int j = 1; j <= m; ++j) values[static_cast<size_t>(j)] = roots[static_cast<size_t>(j)];
  const std::string factors = FactorsFromRootsMarkup(m, kX);
  auto& operands = PolyOperands();
  operands.PolyOperandA.fill(0);
  for (int j = 1; j <= m; ++j) operands.PolyOperandA[static_cast<size_t>(j)] = roots[static_cast<size_t>(j)];
  operands.PolyOperandB = factor;
  // Multiplies factor by (x - r1)...(x - rm). For roots 2 and -1 with factor 1 this gives x^2 - x
  // - 2.
  PolyFromFactors(m);
  ListItem item;
  // Values() is read before PolynomialText refills PolyValues.
  item.Given = PolynomialText(Values());
  item.Answer = factorPrefix + factors;
  return item;
}

void PolynomialSums() {
  const auto items = DrawItemsOfForms(ListItemCount(), TwoFormsInTurn(0.1),
      [](int form) -> std::optional<ListItem> {
        // Form 1 is a sum and any other form is a difference. The polynomial a has degree 1-4 and
        // b has degree 1-3, both with coefficients drawn from -9..29.
        const Coefficients a = RandomPolynomial(Draw(1, 4), -9, 29, 0.7, 0.7),
                           b = RandomPolynomial(Draw(1, 3), -9, 29, 0.7, 0.7);
        ListItem item;
        item.Given = "( " + PolynomialText(a) + " )  " + (form == 1 ? "+" : "-") + "  ( " + PolynomialText(b) + " )";
        item.Answer = PolynomialText(Operate(a, b, form == 1 ? PolySum : PolyDifference));
        return item;
      });
  ItalicList("HallarSiguienteOperaciones", items, PlainColumns({10, 50}));
}

void PolynomialProducts() {
  int v = Draw(1, 4);
  const auto items = DrawItemsOfForms(ListItemCount(), 
      [&v](int) {
        // Cycles the form through 1, 2, 3, 4, 1 and so on. Each from in turn may then push it one
        // step further on a draw above 0.9, and the pushes can chain: 2 becomes 3 at from = 2,
        // then 3 becomes 4 at from = 3.
        v = v % 4 + 1;
        for (int from = 1; from <= 4; ++from)
          if (DrawAbove(0.9) && v == from) v = from % 4 + 1;
        return v;
      },
      [](int form) -> std::optional<ListItem> {
        ListItem item;
        // The forms are: 1, a product of two polynomials of degree 1-2; 2, the square of a
        // binomial; 3 and 4, that square plus or minus another polynomial.
        if (form == 1) {
          const Coefficients a = RandomPolynomial(Draw(1, 2), -5, 9, 0.7, 0.7),
                             b = RandomPolynomial(Draw(1, 2), -5, 9, 0.7, 0.7);
          item.Given = "(_ " + PolynomialText(a) + "_ )" + markup::Bold(" · ") + "(_ " + PolynomialText(b) + "_ )";
          item.Answer = PolynomialText(Operate(a, b, PolyProduct));
          return item;
        }
        // A binomial a x^(L+1) + b x^L, or a x^2 + b.
        Coefficients binomial{};
        // low = 1 gives a x^2 + b x, and low = 0 gives a x + b.
        const int low = DrawAbove(0.5) ? 1 : 0;
        for (int k = low; k <= low + 1; ++k) {
          binomial[k] = Draw(-4, 8);
          if (DrawAbove(0.7)) binomial[k] = std::fabs(binomial[k]);
        }
        if (low == 1 && DrawAbove(0.5)) {
          binomial[1] = 0;
          binomial[0] = Draw(-4, 8);
        }
        const int degree = low + 1;
        const std::string base = "(_ " + PolynomialText(binomial) + "_ )^2";
        // The binomial has degree at most 2, so its square stays within degree 4.
        const Coefficients square = Power(binomial, 2);
        if (form == 2) {
          item.Given = base;
          item.Answer = PolynomialText(square);
          return item;
        }
        // The other polynomial has the powers from top - t to top, with top from 2 up to the
        // square's degree. Its lower powers are zeroed on a draw above 0.8.
        const int t = Draw(1, 2), top = Draw(2, 2 * degree);
        Coefficients other{};
        for (int j = top - t; j <= top; ++j) {
          if (j < 0) continue;
          other[j] = Draw(-15, 19);
          if (j < top && DrawAbove(0.8)) other[j] = 0;
          if (DrawAbove(0.7)) other[j] = std::fabs(other[j]);
        }
        item.Given = base + (form == 3 ? " + (_ " : " - (_ ") + PolynomialText(other) + "_ )";
        item.Answer = PolynomialText(Operate(square, other, form == 3 ? PolySum : PolyDifference));
        return item;
      });
  ItalicList("HallarSiguienteOperaciones", items, PlainColumns({10}));
}

void PolynomialDivision() {
  const auto items = DrawItemsOfForms(ListItemCount(), [](int) { return 1; }, [](int) -> std::optional<ListItem> {
    const int p = Draw(1, 4);
    // The divisor has degree 2 on a draw above 0.6; otherwise Draw picks degree 1 or 2.
    const int q = DrawAbove(0.6) ? 2 : Draw(1, 2);
    const Coefficients quotient = RandomPolynomial(p, -9, 15, 0.6, 0.7);
    Coefficients divisor{};
    // At least two terms in the divisor (a bound no list reaches).
    for (int tries = 0; tries < kItemDrawBound; ++tries) {
      divisor = RandomPolynomial(q, -4, 9, 0.6, 0.6);
      int terms = 0;
      for (double x : divisor) terms += x != 0;
      if (terms >= 2) break;
      // After kItemDrawBound single-term divisors the item is given up with nullopt.
      if (tries + 1 == kItemDrawBound) return std::nullopt;
    }
    Coefficients remainder{};
    remainder[0] = DrawWithZero(-49, 49);
    // The remainder's degree stays below the divisor's: a constant for a linear divisor, and at
    // most linear for a quadratic one.
    remainder[1] = q == 2 ? DrawWithZero(-80, 80) : 0;
    const Coefficients dividend = Operate(Operate(quotient, divisor, PolyProduct), remainder, PolySum);
    int terms = 0;
    for (double x : dividend) {
      // Dividends with a coefficient above 99 in size, or with six or more non-zero terms, are
      // rejected.
      if (std::fabs(x) > 99) return std::nullopt;
      terms += x != 0;
    }
    if (terms >= 6) return std::nullopt;
    return DivisionItem(quotient, divisor, remainder);
  });
  ItalicList("HallarDivisionesCocienteResto", items, PlainColumns({10}));
}

void BinomialPowers() {
  const std::string heading = ListHeading("DesarrollarPotBinomios");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    int p = Draw(1, 4);
    // Lowers the degree one step when it equals from and a draw exceeds 0.6. Since from goes down
    // from 4, a 4 can fall to 3 and then to 2.
    for (int from = 4; from >= 2; --from)
      if (DrawAbove(0.6) && p == from) p = from - 1;
    Coefficients a{};
    for (int k = 0; k <= p; ++k) a[k] = Draw(-5, 9);
    // The leading coefficient is made non-negative.
    a[p] = std::fabs(a[p]);
    if (p > 1) {
      // Terms taken out, never the leading one, until a binomial is left.
      for (int terms = p + 1, tries = 0; terms > 2; ++tries) {
        if (tries == kItemDrawBound) return std::nullopt;
        int j = Draw(1, p) - 1;
        // A pick of the constant term is redrawn on a draw above 0.3, so the constant is taken out
        // less often. Only taking out a non-zero coefficient lowers the term count.
        if (DrawAbove(0.3) && j == 0) j = Draw(1, p) - 1;
        if (a[j] != 0) --terms;
        a[j] = 0;
      }
    }
    int e = 2;
    // The exponent depends on the degree: degree 1 gives 3-5, degree 2 gives 2-4, degree 3 gives
    // 2-3, and degree 4 keeps 2. Degree times exponent is then at most 9, within the powers that
    // PolyPower keeps.
    if (p == 3) {
      e = Draw(2, 3);
      if (DrawAbove(0.4)) e = 3;
    } else if (p == 2) {
      e = Draw(2, 4);
      if (DrawAbove(0.5)) e = 3;
      if (DrawAbove(0.4)) e = 4;
    } else if (p == 1) {
      e = Draw(3, 5);
      if (DrawAbove(0.5)) e = 4;
      if (DrawAbove(0.4)) e = 5;
    }
    const Coefficients expansion = Power(a, e);
    for (double x : expansion)
      if (std::fabs(x) >= 1500) return std::nullopt;
    ListItem item;
    item.Given = "(" + PolynomialText(a) + ")^" + Number(e);
    item.Answer = PolynomialText(expansion);
    return item;
  });
  WriteList(heading, items, Columns({5, 37, 69}).Closing("&LF"), Columns({10}).AfterItalics());
}

void RuffiniDivision() {
  const auto items = DrawItemsOfForms(ListItemCount(), [](int) { return 1; }, [](int) -> std::optional<ListItem> {
    const Coefficients quotient = RandomQuotient(Draw(1, 4)), divisor = RandomLinearDivisor();
    Coefficients remainder{};
    // The remainder is a constant, as a division by x + b leaves.
    remainder[0] = DrawWithZero(-80, 80);
    return DivisionItem(quotient, divisor, remainder);
  });
  ItalicList("DivisionesRuffiniCocienteResto", items, PlainColumns({10}));
}

void RuffiniFactoring() {
  // A form-2 item (a factor without real roots, or a constant) comes after a
  // form-1 item now and then, never after another form-2 item.
  int s = Draw(1, 2);
  const auto items = DrawItemsOfForms(ListItemCount(), 
      [&s](int) {
        // After form 2, s % 2 + 1 is 1, so two form-2 items never follow each other. After form 1,
        // a 2 is turned back to 1 on a draw above 0.3.
        int k = s % 2 + 1;
        if (k == 2 && DrawAbove(0.3)) k = 1;
        s = k;
        return k;
      },
      [](int form) -> std::optional<ListItem> {
        const int m = Draw(2, 4);
        std::array<double, 5> roots{};
        bool allZero = true;
        for (int j = 1; j <= m; ++j) {
          roots[static_cast<size_t>(j)] = DrawWithZero(-5, 5);
          allZero = allZero && roots[static_cast<size_t>(j)] == 0;
        }
        // A draw in which every root is 0 is rejected.
        if (allZero) return std::nullopt;
        Coefficients factor{};
        factor[0] = 1;
        std::string prefix;
        if (form == 2) {
          int p = Draw(-3, 3);
          const int q = Draw(1, 2);
          factor[2] = 1;
          // x^2 - 2p x + p^2 + q^2 equals (x - p)^2 + q^2 with q at least 1, so it has no real
          // root. For p = 1 and q = 2 it is x^2 - 2x + 5.
          factor[1] = -2 * p;
          factor[0] = p * p + q * q;
          if (m == 4) {
            p = 0;
            factor[1] = 0;
            factor[0] = DrawWithZero(1, 5);
          }
          // On a draw above 0.5 the factor is replaced by a constant c of 2-6 in size, negative on
          // a draw above 0.8. The prefix then writes c before the factors in the answer.
          if (DrawAbove(0.5)) {
            int c = Draw(2, 6);
            if (DrawAbove(0.8)) c = -c;
            factor = Coefficients{};
            factor[0] = c;
            prefix = std::to_string(c) + " ";
          } else {
            prefix = "( " + PolynomialText(factor) + " ) ";
          }
        }
        return FactoringItem(roots, m, factor, prefix);
      });
  ItalicList("FactorizarConRuffini", items, PlainColumns({10}));
}

void RuffiniParameter() {
  static const std::string kLetters = "abcdhkmnpqr";
  // One letter of kLetters, in italics, names the unknown coefficient.
  const std::string P = markup::Italic(kLetters.substr(static_cast<size_t>(Draw(1, 11) - 1), 1));
  const int p = Draw(1, 4);
  const Coefficients quotient = RandomQuotient(p), divisor = RandomLinearDivisor();
  int r = DrawWithZero(-80, 80);
  // Both draws may apply: the remainder is made non-negative on a draw above 0.4 and set to 0 on a
  // draw above 0.6.
  if (DrawAbove(0.4)) r = std::abs(r);
  if (DrawAbove(0.6)) r = 0;
  Coefficients dividend = Operate(quotient, divisor, PolyProduct);
  // By construction, the division by x + b leaves the remainder r, which the statement gives as V.
  dividend[0] += r;
  // The parameter stands for one coefficient below the leading one.
  const int j = DrawWithZero(0, p);
  const double answer = dividend[static_cast<size_t>(j)];
  // The removed coefficient is the answer. Its value is zeroed and power j gets the letter as its
  // term text, so the markup shows the letter in that place.
  dividend[static_cast<size_t>(j)] = 0;
  auto& arrays = PolyArrays();
  arrays.PolyValues.fill(0);
  arrays.PolyTermTexts.fill("");
  for (size_t k = 0; k < dividend.size(); ++k) arrays.PolyValues[k] = dividend[k];
  arrays.PolyTermTexts[static_cast<size_t>(j)] = P + " ";
  const std::string dividendText = PolyArrayMarkup(kX);
  // The term texts are cleared at once, so the divisor written next gets no letter.
  arrays.PolyTermTexts.fill("");
  const std::string division = "( " + dividendText + " )" + kBy + "( " + PolynomialText(divisor) + " )";
  PlaceholderFiller fill;
  fill.Set("P", P).SetNumber("V", r);
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement =
      fill.Apply(ModuleText(r == 0 ? "DiviRuffiParamRestoNULO" : "DiviRuffiParamRestoNONULO")) + ".&LF&SP=10: " +
      division + "&LF";
  ctx.ProbSolution = "&SP=10: " + P + " = " + StandardNumberText(answer) + "&LF";
}

}  // namespace nrp
