// Polynomial lists and Ruffini's rule: the worked examples from fixed
// polynomials, and every generated item checked by evaluating its markup at
// several values of x (polynomials that agree at more points than their
// degree are equal).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <set>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/nrp/algebraic_fraction_operations.h"
#include "generators/roviv/nrp/monomial_lists.h"
#include "generators/roviv/nrp/polynomial_lists.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp::Coefficients;
using nrp_test::ComplexValueOf;
using nrp_test::Entries;
using nrp_test::Generate;

// Twelve distinct sample values, 0 and non-integers among them; two polynomials of degree at most
// 11 that agree at all twelve are identical, so agreement here proves equality.
constexpr double kPoints[] = {-2.5, -1, 0, 0.5, 1.5, 2, 3, 4.25, 5, 7, 9.5, 11};

class PolynomialsTest : public gen_test::GeneratorsTest {
};

// Binds x on top of the letters in `more`, which is taken by value, so the caller's map is
// untouched and any 'x' it holds is overwritten; only the real part of the result is used.
double At(const std::string& markup, double x, std::map<char, nrp_test::Complex> more = {}) {
  more['x'] = x;
  return ComplexValueOf(markup, more).real();
}

// Tolerance is 1e-9 relative to the first value but never tighter than 1e-9 absolute, so values
// near zero are not held to an impossible bound; the first mismatching point stops the check.
void ExpectSamePolynomial(const std::string& a, const std::string& b) {
  for (double x : kPoints) {
    const double u = At(a, x), v = At(b, x);
    ASSERT_NEAR(u, v, 1e-9 * std::max(1.0, std::fabs(u))) << a << " = " << b << " at x = " << x;
  }
}

// The highest power of x a polynomial's markup shows.
int Degree(const std::string& markup) {
  // Markup with no x, such as a constant remainder, has degree 0; otherwise a bare x gives 1 and
  // each single digit after "^" can raise it, so "x^3 + 2x" gives 3.
  if (!txt::Contains(markup, "&+Ix&-I")) return 0;
  int degree = 1;
  static const std::regex kPower(R"(&\+Ix&-I\^(\d))");
  for (auto it = std::sregex_iterator(markup.begin(), markup.end(), kPower); it != std::sregex_iterator(); ++it)
    degree = std::max(degree, std::stoi((*it)[1]));
  return degree;
}

// "( N )&+B &: &-B( V )" and "q = Q,  r = M": N = Q V + M with M of lower degree than V.
void ExpectDivision(const std::string& given, const std::string& answer) {
  // The separator is 14 characters long: N runs from after the leading "( " up to it, and V from
  // after it to the end less the closing " )".
  const size_t by = given.find(" )&+B &: &-B( ");
  ASSERT_NE(by, std::string::npos) << given;
  const std::string N = given.substr(2, by - 2), V = given.substr(by + 14, given.size() - by - 16);
  const size_t comma = answer.find(",  r = ");
  ASSERT_TRUE(txt::StartsWith(answer, "q = ") && comma != std::string::npos) << answer;
  // Q lies between the 4-character "q = " and the comma, M after the 7-character ",  r = ".
  const std::string Q = answer.substr(4, comma - 4), M = answer.substr(comma + 7);
  // N = QV + M at twelve points makes the identity exact; with deg M < deg V checked below, Q and
  // M are then the unique quotient and remainder.
  for (double x : kPoints) {
    const double n = At(N, x), q = At(Q, x), v = At(V, x), m = At(M, x);
    ASSERT_NEAR(n, q * v + m, 1e-9 * std::max(1.0, std::fabs(n))) << given << " -> " << answer;
  }
  EXPECT_LT(Degree(M), Degree(V)) << given << " -> " << answer;
}

TEST_F(PolynomialsTest, WorkedExamplesFromFixedPolynomials) {
  // Coefficients run from the constant upward: (x² + 2x + 2)(x - 2) = x³ - 2x - 4, and adding 9
  // gives x³ - 2x + 5, the {5, -2, 0, 1} expected below.
  const kit::ListItem byRuffini = nrp::DivisionItem({2, 2, 1}, {-2, 1}, {9});
  EXPECT_EQ(byRuffini.Given, "( " + nrp::PolynomialText({5, -2, 0, 1}) + " )&+B &: &-B( " + nrp::PolynomialText({-2, 1}) + " )");
  EXPECT_EQ(byRuffini.Answer, "q = " + nrp::PolynomialText({2, 2, 1}) + ",  r = 9");
  // A quadratic divisor: (2x - 3)(x² + 1) + 5x - 7 = 2x³ - 3x² + 7x - 10, which only has to appear
  // somewhere in the statement.
  const kit::ListItem longDivision = nrp::DivisionItem({-3, 2}, {1, 0, 1}, {-7, 5});
  EXPECT_NE(longDivision.Given.find(nrp::PolynomialText({-10, 7, -3, 2})), std::string::npos) << longDivision.Given;
  ExpectDivision(longDivision.Given, longDivision.Answer);

  // Roots 0, 2, 2: x (x - 2)^2, the zero root first.
  const kit::ListItem factored = nrp::FactoringItem({0, 2, 0, 2, 0}, 3, {1}, "");
  // x(x - 2)² expands to x³ - 4x² + 4x; the answer must open with the x factor, hold a squared
  // bracket and agree in value.
  EXPECT_EQ(factored.Given, nrp::PolynomialText({0, 4, -4, 1}));
  EXPECT_TRUE(txt::StartsWith(factored.Answer, "&+Ix&-I")) << factored.Answer;
  EXPECT_NE(factored.Answer.find(")^2"), std::string::npos) << factored.Answer;
  ExpectSamePolynomial(factored.Given, factored.Answer);
  // The fourth argument is the bracketed text of x² - 4x + 5, whose discriminant 16 - 20 is
  // negative; only the factored answer's value is checked.
  const kit::ListItem withQuadratic = nrp::FactoringItem({0, 1, -3, 0, 0}, 2, {5, -4, 1}, "( " + nrp::PolynomialText({5, -4, 1}) + " ) ");
  ExpectSamePolynomial(withQuadratic.Given, withQuadratic.Answer);
}

TEST_F(PolynomialsTest, EveryItemEqualsItsAnswer) {
  for (int type : {16, 17, 85, 18}) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      // Adding the type to the seed gives each type its own seeds; each of the 26 statement items
      // must equal its answer as a polynomial.
      const auto p = Generate(type, 0, 26, seed * 19 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u) << type;
      ASSERT_EQ(answers.size(), 26u) << type;
      for (size_t k = 0; k < given.size(); ++k) {
        std::string g = given[k].Text;
        // Type 16 statements put a double space on each side of the sign joining two brackets;
        // these joins are rewritten with single spaces before evaluation.
        if (type == 16) g = txt::ReplaceAll(txt::ReplaceAll(g, ")  +  (", ") + ("), ")  -  (", ") - (");
        ExpectSamePolynomial(g, answers[k].Text);
      }
      if (type == 18) {
        // A factor without real roots (or a constant) never in two items running.
        for (size_t k = 1; k < answers.size(); ++k) {
          // An answer counts as carrying the extra factor when it opens neither with "(& " nor
          // with the x markup; starting at k = 1 compares each answer with the one before it.
          const auto extra = [](const std::string& a) { return !txt::StartsWith(a, "(& ") && !txt::StartsWith(a, "&+Ix"); };
          EXPECT_FALSE(extra(answers[k - 1].Text) && extra(answers[k].Text)) << answers[k - 1].Text << " | " << answers[k].Text;
        }
      }
    }
  }
}

TEST_F(PolynomialsTest, DivisionsLeaveTheirRemainder) {
  for (int type : {19, 77}) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      const auto p = Generate(type, 0, 26, seed * 23 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u);
      for (size_t k = 0; k < given.size(); ++k) {
        ExpectDivision(given[k].Text, answers[k].Text);
        if (type == 19) {
          // At most five terms, every coefficient at most 99.
          const std::string dividend = given[k].Text.substr(0, given[k].Text.find(" )&+B"));
          // Minus signs become plus signs so one split counts the terms: "x^3& -& 2x& +& 5" gives
          // 3.
          EXPECT_LE(txt::Split(txt::ReplaceAll(dividend, "& -& ", "& +& "), "& +& ").size(), 5u) << dividend;
          static const std::regex kNumber(R"(\d+)");
          // Exponent scripts are removed first so the digit of "^3" is not read as a coefficient:
          // "12x^3" becomes "12x" and only 12 is compared with 99.
          const std::string coefficients = std::regex_replace(dividend, std::regex(R"(\^\d)"), "");
          for (auto it = std::sregex_iterator(coefficients.begin(), coefficients.end(), kNumber); it != std::sregex_iterator(); ++it)
            EXPECT_LE(std::stoi(it->str()), 99) << dividend;
        } else {
          std::smatch m;
          ASSERT_TRUE(std::regex_search(answers[k].Text, m, std::regex(R"(r = (-?\d+)$)"))) << answers[k].Text;
          // For the other type the remainder is the signed whole number ending the answer, capped
          // at 80 in size.
          EXPECT_LE(std::abs(std::stoi(m[1])), 80);
        }
      }
    }
  }
}

// The parameter put in its letter leaves exactly the remainder the statement names.
TEST_F(PolynomialsTest, TheParameterLeavesTheStatedRemainder) {
  // Group 1 is the first letter code in the statement (the lazy .*? stops there), group 2 the
  // stated remainder, unmatched for "no remainder", groups 3 and 4 the dividend and divisor.
  static const std::regex kStatement(
      R"(^.*?&\+I([a-z])&-I.*?(?:remainder (-?\d+)|no remainder)\.&LF&SP=10: \( (.*) \)&\+B &: &-B\( (.*) \)&LF$)");
  // Counts statements with no remainder; the check after the loop needs at least one among the 60
  // seeds so that case is exercised.
  int zero = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto p = Generate(20, 0, 0, seed);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(p.Statement, m, kStatement)) << p.Statement;
    const char letter = m[1].str()[0];
    const double remainder = m[2].matched ? std::stod(m[2]) : 0;
    zero += !m[2].matched;
    // The parameter must differ from x, since At binds x itself and would overwrite it.
    EXPECT_NE(letter, 'x');
    std::smatch a;
    ASSERT_TRUE(std::regex_match(p.Solution, a, std::regex(R"(&SP=10: &\+I([a-z])&-I = (-?\d+)&LF)"))) << p.Solution;
    const double value = std::stod(a[2]);
    // The divisor x + b vanishes at -b: the dividend there is the remainder.
    const std::string divisor = m[4];
    // For a divisor x + b, the value at 0 is b and the root is -b: x - 3 gives -3, so the root is
    // 3.
    const double root = -At(divisor, 0);
    // With the parameter bound to its solved value, the dividend at that root must equal the
    // stated remainder, 0 when none is stated.
    EXPECT_NEAR(At(m[3], root, {{letter, value}}), remainder, 1e-9) << p.Statement << p.Solution;
  }
  EXPECT_GT(zero, 0);
}

}  // namespace

namespace {

// Values for every letter a monomial list may use.
std::map<char, nrp_test::Complex> LetterValues() {
  // Gives the twelve letters distinct values 1.13, 1.30, 1.47 and so on in steps of 0.17, in the
  // order listed.
  std::map<char, nrp_test::Complex> v;
  double x = 1.13;
  for (char c : std::string("xyzabcuvwpqr")) {
    v[c] = x;
    x += 0.17;
  }
  return v;
}

double MonomialValue(const std::string& markup, const std::map<char, nrp_test::Complex>& letters) {
  return nrp_test::PowerRootValueOf(markup, letters);
}

void ExpectSameMonomials(const std::string& given, const std::string& answer) {
  // Three assignments: each letter moves by shift times its alphabet position over 7, so letters
  // move by different amounts; with shift 0.31, 'a' moves about 0.044 and 'x' about 1.063.
  for (double shift : {0.0, 0.31, -0.57}) {
    auto letters = LetterValues();
    for (auto& [c, v] : letters) v += shift * (c - 'a' + 1) / 7.0;
    const double g = MonomialValue(given, letters), a = MonomialValue(answer, letters);
    ASSERT_NEAR(g, a, 1e-9 * std::max(1.0, std::fabs(g))) << given << " = " << answer;
  }
}

}  // namespace

TEST_F(PolynomialsTest, MonomialWorkedExamples) {
  const nrp::Letters xyz = nrp::LettersXYZ();
  // The expected answer shows the reading: coefficients -3/4 and 2/3 multiply to -1/2, and
  // exponents {2, 1, 0} + {1, 4, 0} give {3, 5, 0}, so -1/2 x³y⁵.
  const kit::ListItem product = nrp::MonomialProductItem(-3, 4, {2, 1, 0}, 2, 3, {1, 4, 0}, xyz, false, false);
  EXPECT_EQ(product.Answer, "#COC(-1  #N)(2#COC)_ &+Ix&-I^3_ &+Iy&-I^5");
  ExpectSameMonomials(product.Given, product.Answer);
  const kit::ListItem quotient = nrp::MonomialQuotientItem(2, 1, {2, 1, 0}, 3, 1, {0, 0, 0}, xyz, false);
  EXPECT_EQ(quotient.Answer, "3");
  // The answer is a bare number, so the given quotient must have value 3 at all three letter
  // assignments.
  ExpectSameMonomials(quotient.Given, quotient.Answer);
  // A power of 256 is accepted and one of 729 is refused, in the numerator or the denominator.
  EXPECT_TRUE(nrp::MonomialPowerItem(2, 1, {1, 0, 0}, 8, xyz)) << "2^8 = 256";
  EXPECT_FALSE(nrp::MonomialPowerItem(3, 1, {1, 0, 0}, 6, xyz)) << "3^6 = 729";
  EXPECT_FALSE(nrp::MonomialPowerItem(1, 3, {1, 0, 0}, 6, xyz)) << "denominator 729";

  // Exponent triples for x, y, z: x²y, xy², x³yz; the lowest exponent of each letter gives xy, and
  // 12, 6, 18 share 6, so the factor is 6xy.
  const std::array<nrp::Shape, 3> shapes = {nrp::Shape{2, 1, 0}, nrp::Shape{1, 2, 0}, nrp::Shape{3, 1, 1}};
  const kit::ListItem six = nrp::CommonFactorItem({12, -6, 18}, shapes, xyz);
  EXPECT_TRUE(txt::StartsWith(six.Answer, "6_ &+Ix&-I_ &+Iy&-I_ (")) << six.Answer;
  ExpectSameMonomials(six.Given, six.Answer);
  // A leading -6 is taken out as -6xy, flipping the other signs: -6x²y + 12xy² + 18x³yz = -6xy(x -
  // 2y - 3x²z).
  const kit::ListItem minusSix = nrp::CommonFactorItem({-6, 12, 18}, shapes, xyz);
  EXPECT_TRUE(txt::StartsWith(minusSix.Answer, "-6_ &+Ix&-I_ &+Iy&-I_ (_ &+Ix&-I - 2")) << minusSix.Answer;
  ExpectSameMonomials(minusSix.Given, minusSix.Answer);

  // x² + 3x over x² - 9 is x(x + 3) over (x - 3)(x + 3), which cancels to x/(x - 3); with -3 the
  // factor x - 3 cancels instead, leaving x/(x + 3).
  const kit::ListItem plus3 = nrp::AlgebraicFractionItem(1, 3, false), minus3 = nrp::AlgebraicFractionItem(1, -3, false);
  EXPECT_EQ(plus3.Given, "#COC(&+Ix&-I^2& +& 3&+Ix&-I#N)(&+Ix&-I^2& -& 9#COC)");
  EXPECT_EQ(plus3.Answer, "#COC(&+Ix&-I#N)(&+Ix&-I& -& 3#COC)");
  EXPECT_EQ(minus3.Given, "#COC(&+Ix&-I^2& -& 3&+Ix&-I#N)(&+Ix&-I^2& -& 9#COC)");
  EXPECT_EQ(minus3.Answer, "#COC(&+Ix&-I#N)(&+Ix&-I& +& 3#COC)");
}

// The integer roots (-12..12) at which a polynomial's markup vanishes.
std::set<int> IntegerRoots(const std::string& markup) {
  // Polynomials sharing an integer root in this range share a linear factor; that is how the
  // lowest-terms checks use this scan.
  std::set<int> roots;
  for (int x = -12; x <= 12; ++x)
    if (std::fabs(At(markup, x)) < 1e-9) roots.insert(x);
  return roots;
}

TEST_F(PolynomialsTest, MonomialListsEqualTheirAnswers) {
  for (int type : {79, 80, 81, 82, 84, 26}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      const auto p = Generate(type, 0, 26, seed * 29 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u) << type;
      ASSERT_EQ(answers.size(), 26u) << type;
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string& a = answers[k].Text;
        ExpectSameMonomials(given[k].Text, a);
        if (type == 84) {
          // The bracket keeps no common number and no common letter.
          const size_t open = a.find("_ (");
          ASSERT_NE(open, std::string::npos) << a;
          // The bracket starts after the first "_ (" and its final ")" is dropped: "6_ x_ y_ (x -
          // 2y)" gives "x - 2y".
          const std::string bracket = a.substr(open + 3, a.size() - open - 4);
          const auto terms = txt::Split(txt::ReplaceAll(bracket, " - ", " + "), " + ");
          long long g = 0;
          for (const std::string& t : terms) {
            std::smatch m;
            // A term's coefficient is its leading digits, or 1 when it opens with a letter; gcd
            // from 0 leaves the gcd of all of them, so "2x + 4y" gives 2 and fails.
            const bool number = std::regex_search(t, m, std::regex(R"(^-?(\d+))"));
            g = std::gcd(g, number ? std::stoll(m[1]) : 1LL);
          }
          EXPECT_EQ(g, 1) << a;
          for (char letter : std::string("xyzabcuvw")) {
            const std::string code = std::string("&+I") + letter + "&-I";
            const bool inAll = std::all_of(terms.begin(), terms.end(), [&](const std::string& t) { return txt::Contains(t, code); });
            EXPECT_FALSE(inAll) << letter << " in every term of " << a;
          }
        }
        if (type == 26) {
          // Lowest terms: the simplified numerator and denominator share no root.
          std::smatch m;
          ASSERT_TRUE(std::regex_match(a, m, std::regex(R"(#COC\((.*)#N\)\((.*)#COC\))"))) << a;
          const auto top = IntegerRoots(m[1]), bottom = IntegerRoots(m[2]);
          for (int r : top) EXPECT_EQ(bottom.count(r), 0u) << a;
        }
      }
    }
  }
}

TEST_F(PolynomialsTest, CoefficientAndDegreeOfTheMonomialShown) {
  static const std::regex kAnswer(R"(^&\+ICoefficient&-I (.+),  &\+IDegree&-I (\d+)$)");
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const auto p = Generate(83, 0, 26, seed * 31);
    const auto given = Entries(p.Statement);
    const auto answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), 26u);
    for (size_t k = 0; k < given.size(); ++k) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(answers[k].Text, m, kAnswer)) << answers[k].Text;
      const std::string& g = given[k].Text;
      // The degree: each letter counts its exponent (1 when none is written).
      int degree = 0;
      // A letter's scripts join into one exponent, "^2^3" reading as 23, and a letter with none
      // counts 1, so x^2 y has degree 3.
      static const std::regex kLetter(R"(&\+I[a-z]&-I((\^\d)*))");
      for (auto it = std::sregex_iterator(g.begin(), g.end(), kLetter); it != std::sregex_iterator(); ++it) {
        const std::string e = txt::ReplaceAll((*it)[1].str(), "^", "");
        degree += e.empty() ? 1 : std::stoi(e);
      }
      EXPECT_EQ(std::stoi(m[2]), degree) << g;
      // The coefficient named times the letters gives the monomial.
      const std::string letters = g.substr(g.find("_ &+I"));
      const std::string coefficient = m[1];
      ExpectSameMonomials(g, "(" + coefficient + ")" + txt::ReplaceAll(letters, "_ ", ""));
      EXPECT_FALSE(txt::Contains(coefficient, "#SQR(1#SQR)"));
    }
  }
}

// The fraction lists' middle column stands half-way between two whole stops.
TEST_F(PolynomialsTest, AlgebraicFractionListsMiddleColumn) {
  for (int type : {3, 4}) {
    const auto p = Generate(type, 1, 7, 3);
    // With seven items in variant 1, both b) and e) must stand at stop 37.5, and stop 38 must
    // appear nowhere.
    EXPECT_NE(p.Statement.find("&SP=37.5:&+Bb)&-B"), std::string::npos) << p.Statement;
    EXPECT_NE(p.Statement.find("&SP=37.5:&+Be)&-B"), std::string::npos) << p.Statement;
    EXPECT_EQ(p.Statement.find("&SP=38:"), std::string::npos) << p.Statement;
  }
}

TEST_F(PolynomialsTest, AlgebraicFractionOperations) {
  // With the last flag true the result x + 3 stands without a bar; with it false it is written as
  // 1 over x + 3.
  const kit::ListItem turned = nrp::AlgebraicFractionProductItem(4, 3, 1, true);
  EXPECT_EQ(turned.Answer, nrp::PolynomialText({3, 1})) << "x + 3 with no bar";
  EXPECT_EQ(nrp::AlgebraicFractionProductItem(4, 3, 1, false).Answer, "#COC(1#N)(" + nrp::PolynomialText({3, 1}) + "#COC)");
  const kit::ListItem quotient = nrp::AlgebraicFractionProductItem(7, 2, 1, false);
  EXPECT_NE(quotient.Given.find("&+B &: &-B#COC(" + nrp::PolynomialText({0, 2, 1}) + "#N)(" + nrp::PolynomialText({-4, 0, 1})),
            std::string::npos)
      << quotient.Given;
  EXPECT_EQ(nrp::AlgebraicFractionSumItem(5, 1, 2, 1, false).Answer,
            "#COC(" + nrp::PolynomialText({-2, 1, 1}) + "#N)(" + nrp::PolynomialText({-1, 0, 1}) + "#COC)");

  for (int type : {3, 4}) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      const auto p = Generate(type, 0, 26, seed * 37 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u);
      ASSERT_EQ(answers.size(), 26u);
      for (size_t k = 0; k < given.size(); ++k) {
        // At values of x that are no pole of any fraction shown.
        for (double x : {0.37, 1.61, -2.29, 4.73, 10.3}) {
          const double g = nrp_test::PowerRootValueOf(given[k].Text, {{'x', x}}),
                       a = nrp_test::PowerRootValueOf(answers[k].Text, {{'x', x}});
          ASSERT_NEAR(g, a, 1e-9 * std::max(1.0, std::fabs(g))) << given[k].Text << " = " << answers[k].Text;
        }
        if (type == 3) {
          std::smatch m;
          const std::string& a = answers[k].Text;
          // Answers that are not one fraction, such as a bare polynomial, skip the lowest-terms
          // check.
          if (!std::regex_match(a, m, std::regex(R"(#COC\((.*)#N\)\((.*)#COC\))"))) continue;
          const auto top = IntegerRoots(m[1]), bottom = IntegerRoots(m[2]);
          for (int r : top) EXPECT_EQ(bottom.count(r), 0u) << "not in lowest terms: " << a;
        }
      }
    }
  }
}
