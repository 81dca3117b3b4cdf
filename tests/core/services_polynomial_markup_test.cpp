// Polynomials, factors, binomials, monomials and quadratic expressions.
#include <gtest/gtest.h>

#include "core/generation/generator_failure.h"
#include "core/services/polynomial_markup.h"
#include "tests/core/locale_fixture.h"

namespace {

// Each test starts from fresh default PolynomialArrays, because PolyArrayMarkup and
// FactorsFromRootsMarkup read that shared storage and the tests here write into it.
class PolynomialMarkupTest : public AnyLocaleTest {
 protected:
  void SetUp() override {
    AnyLocaleTest::SetUp();
    PolyArrays() = PolynomialArrays{};
  }
};
INSTANTIATE_ANY_LOCALE(PolynomialMarkupTest);

TEST_P(PolynomialMarkupTest, PolynomialMarkup) {
  const struct {
    double a, b, c, d, e;
    const char* variable;
    const char* markup;
  } cases[] = {
      {1, 0, -3, 2, -5, "", "&+Ix&-I^4& -& 3&+Ix&-I^2& +& 2&+Ix&-I& -& 5"},
      {0, 0, 2, -1, 1, "t", "2t^2& -& t& +& 1"},
      {-1, 0, 0, 0, 0, "", "-&+Ix&-I^4"},
      {0, 0, 0.5, 0, -1.5, "", "0&.5&+Ix&-I^2& -& 1&.5"},
      {0, 0, 0, 0, 0, "", "0"},
      {0, 0, 0, 0, -1, "", "-1"},
      {0, -3, 0, 1, 0, "t", "-3t^3& +& t"},
      {0, 0, 1, 0, 1, "x_ 1", "x_ 1^2& +& 1"},   // the narrow gap in a variable stays
      {0, 0, 0, 2, 0, "a b", "2a& b"},            // other spaces become hard
  };
  // The expected markup is streamed on failure so the failing case can be found.
  for (const auto& c : cases)
    EXPECT_EQ(PolynomialMarkup(c.a, c.b, c.c, c.d, c.e, c.variable), c.markup) << c.markup;
}

TEST_P(PolynomialMarkupTest, PolyArrayMarkup) {
  auto& arrays = PolyArrays();
  // The comma operator chains the assignments; the index is the power of the term.
  arrays.PolyValues[2] = 2, arrays.PolyValues[1] = -3, arrays.PolyValues[0] = 1;
  EXPECT_EQ(PolyArrayMarkup("x"), "2x^2& -& 3x& +& 1");

  // Reassigning resets every slot, since terms left over from the previous case would still be
  // printed.
  arrays = PolynomialArrays{};
  arrays.PolyValues[3] = -1, arrays.PolyValues[0] = -1;
  EXPECT_EQ(PolyArrayMarkup("x"), "-x^3& -& 1");

  arrays = PolynomialArrays{};
  // A text in PolyTermTexts stands in for the coefficient of that power: here the term becomes kx
  // with no number in front.
  arrays.PolyValues[2] = 1, arrays.PolyTermTexts[1] = "k";
  EXPECT_EQ(PolyArrayMarkup("x"), "x^2& +& kx");

  arrays = PolynomialArrays{};
  EXPECT_EQ(PolyArrayMarkup("x"), "0");
  arrays.PolyTermTexts[4] = "-a";  // all zero but one text: the text with no sign of ours
  EXPECT_EQ(PolyArrayMarkup("x"), "-ax^4");

  arrays = PolynomialArrays{};
  arrays.PolyValues[9] = 0.5, arrays.PolyValues[0] = 1;
  // Index 9 is a valid power. Unlike PolynomialMarkup's "0&.5", a half prints here as "&.5" with
  // no leading zero.
  EXPECT_EQ(PolyArrayMarkup("x"), "&.5x^9& +& 1");
}

// The roots are read from PolyValues[1..n]. Equal roots merge into one factor with a power, and a
// zero root becomes a bare x. For 2, 2, -3, 0 that gives x, then (x + 3), then (x - 2)^2.
TEST_P(PolynomialMarkupTest, FactorsFromRoots) {
  auto& roots = PolyArrays().PolyValues;
  roots[1] = 2, roots[2] = 2, roots[3] = -3, roots[4] = 0;
  EXPECT_EQ(FactorsFromRootsMarkup(4, "x"), "x& (& x& +& 3& )& (& x& -& 2& )^2");
  EXPECT_EQ(FactorsFromRootsMarkup(1, "x"), "(& x& -& 2& )");
  roots[1] = 0.5, roots[2] = -1.25;
  EXPECT_EQ(FactorsFromRootsMarkup(2, "x"), "(& x& -& &.5& )& (& x& +& 1&.25& )");
  // A count of 19 is refused with GeneratorFailure rather than read past the roots.
  EXPECT_THROW(FactorsFromRootsMarkup(19, "x"), GeneratorFailure);
  for (int i = 1; i <= 10; ++i) roots[i] = i;
  EXPECT_THROW(FactorsFromRootsMarkup(10, "x"), GeneratorFailure);  // ten distinct roots
}

// From these cases: order -1 puts the x term first, 1 puts the constant first, and 7 gives an
// empty string. A k other than 1 or 0 goes before parentheses, and k = 0 gives "0". A d other than
// 1, or force, wraps the binomial in the #COC fraction form with d below.
TEST_P(PolynomialMarkupTest, LinearBinomialMarkup) {
  const struct {
    double k, a, b, d;
    int order;
    bool force;
    const char* markup;
  } cases[] = {
      {1, 2, 3, 1, -1, false, "2x& +& 3"},
      {1, 2, -3, 1, 1, false, "-3& +& 2x"},
      {3, 1, -1, 1, -1, false, "3(x& -& 1)"},
      {1, -1, 0, 2, -1, false, "#COC(-x& & #N)(2#COC)"},
      {1, 2, 3, 1, -1, true, "#COC(2x& +& 3#N)(1#COC)"},
      {1, 0, 0, 3, -1, false, "#COC(0#N)(3#COC)"},
      {0, 2, 3, 1, -1, false, "0"},
      {-1, 1, 2, 1, -1, false, "-1(x& +& 2)"},
      {1, 1.5, 0, -2, -1, false, "#COC(1&.5x#N)(-2& & #COC)"},
      {1, 2, 3, 1, 7, false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LinearBinomialMarkup(c.k, c.a, c.b, c.d, "x", c.order, c.force), c.markup) << c.markup;
}

TEST_P(PolynomialMarkupTest, TermMarkup) {
  // The three numbers are the powers of the three letters, and a zero power leaves its letter out.
  // Each is joined by "_ ".
  EXPECT_EQ(TermMarkup("3", 2, 1, 0, false, "x", "y", ""), "3_ x^2_ y");
  // A power of 12 is written one digit at a time as ^1^2. The 1 of " - 1" is dropped next to a
  // letter, but its sign stays.
  EXPECT_EQ(TermMarkup(" - 1", 12, 0, 1, false, "a", "b", "c"), " - _ a^1^2_ c");
  // The flag reverses the letters, from the last to the first.
  EXPECT_EQ(TermMarkup("5", 2, 3, 0, true, "x", "y", ""), "5_ y^3_ x^2");
  EXPECT_EQ(TermMarkup("5", 2, 3, 4, true, "x", "y", "z"), "5_ z^4_ y^3_ x^2");
  EXPECT_EQ(TermMarkup("0", 2, 0, 0, false, "x", "", ""), "0");
  // With no letters left, an empty coefficient becomes 1 and a bare "-" becomes -1.
  EXPECT_EQ(TermMarkup("", 0, 0, 0, false, "x", "", ""), "1");
  EXPECT_EQ(TermMarkup("-", 0, 0, 0, false, "x", "", ""), "-1");
  EXPECT_EQ(TermMarkup("-1", 1, 0, 0, false, "x", "", ""), "-_ x");
  EXPECT_EQ(TermMarkup(" + 1", 1, 1, 0, false, "x", "", ""), " + _ x");  // an empty letter is left out
}

// The arguments are the coefficients of x^2, y^2, xy, x, y and the constant, in that order. Every
// letter term is preceded by "_ ".
TEST_P(PolynomialMarkupTest, QuadraticXYMarkup) {
  EXPECT_EQ(QuadraticXYMarkup(1, 1, 0, -4, 6, -3),
            "_ &+Ix&-I^2& +& _ &+Iy&-I^2& -& 4_ &+Ix&-I& +& 6_ &+Iy&-I& -& 3");
  // A negative leading term keeps the "& -& " separator form, where PolynomialMarkup starts with a
  // plain "-".
  EXPECT_EQ(QuadraticXYMarkup(-2, 0, 3, 0, 0, 0), "& -& 2_ &+Ix&-I^2& +& 3_ &+Ixy&-I");
  EXPECT_EQ(QuadraticXYMarkup(0, 0, 0, 0, 0, 0), "0");
  EXPECT_EQ(QuadraticXYMarkup(0, 0, 0, 0, 0, 1), "1");
  EXPECT_EQ(QuadraticXYMarkup(0.5, 0, 0, 0, 0, 0), "0&.5_ &+Ix&-I^2");
}

}  // namespace
