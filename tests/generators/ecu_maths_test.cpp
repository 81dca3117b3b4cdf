// The maths of the equations module checked from the printed equations alone:
// each answer is the whole real solution set of its item, worked out here in
// the test's own arithmetic (exact fractions, roots to twelve digits).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <numeric>
#include <set>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/ecu_test_support.h"
#include "tests/test_support.h"

namespace {

using namespace ecu_test;

// Fixture for the maths checks; each test asks Items for its own count of items, from 6 to 14, and
// the default is twelve.
class EquationsMathsTest : public gen_test::GeneratorsTest {
 protected:
  using Item = ListedItem;
  std::vector<Item> Items(int type, int problems = 12) { return ListedItems(type, problems, 100); }
};

// Evaluates with an empty set of bindings, so the text is expected to hold numbers only.
long double Value(const std::string& plain) { return Eval(Parse(plain), {}); }

// Turns a printed number into an exact fraction by going through the rational-function form of the
// parsed text.
Rational ExactValue(const std::string& plain) {
  const RationalFunction f = Exact(Parse(plain));
  // A constant has at most one numerator coefficient and exactly one denominator coefficient;
  // anything that still depends on x throws, and an empty numerator stands for zero.
  if (f.Num.size() > 1 || f.Den.size() != 1) throw std::runtime_error("not a number: " + plain);
  return f.Num.empty() ? Rational(0) : f.Num[0] / f.Den[0];
}

// The tolerance scales with the larger magnitude, but never below 1, so near zero it acts as an
// absolute bound: 1e-14 against 0 passes, and 1000 against 1000.0000000001 passes because 1e-10 <=
// 1e-9.
bool Close(long double a, long double b, long double relative = 1e-12L) {
  return std::fabs(a - b) <= relative * std::max<long double>(1, std::max(std::fabs(a), std::fabs(b)));
}

// The sign of the left side minus the right side at x, from the exact difference.
int SignAt(const RationalFunction& f, const Rational& x) {
  // Numerator and denominator are evaluated separately, so a negative denominator turns the sign
  // round, as it does in the inequality itself.
  const Rational v = ValueAt(f.Num, x) / ValueAt(f.Den, x);
  return v.Sign();
}

// Any relation other than the four inequality signs is taken as equality.
bool Holds(const std::string& relation, int sign) {
  if (relation == ">") return sign > 0;
  if (relation == "<") return sign < 0;
  if (relation == ">=") return sign >= 0;
  if (relation == "<=") return sign <= 0;
  return sign == 0;
}

TEST_F(EquationsMathsTest, FirstDegreeAnswersAreTheRootOrTheSolutionSet) {
  static const std::regex kAnswer(R"(^\s*x\s*(>=|<=|=|>|<)\s*(.*)$)");
  for (int type : {1, 34, 6, 35, 8, 7}) {
    for (const Item& it : Items(type, 8)) {
      const Equation eq = ParseEquation(it.Given);
      const RationalFunction f = Difference(eq);
      // A first-degree item reduces to a numerator with a constant and an x coefficient over a
      // constant denominator.
      ASSERT_EQ(f.Num.size(), 2u) << it.Where;
      ASSERT_EQ(f.Den.size(), 1u) << it.Where;
      // For example, 3x - 6 has coefficients {-6, 3}, so the root is 2.
      const Rational root = -f.Num[0] / f.Num[1];
      std::smatch m;
      const std::string answer = Plain(it.Answer);
      // The answer must read as x, one relation and a value; the value is then compared with the
      // root as an exact fraction.
      ASSERT_TRUE(std::regex_match(answer, m, kAnswer)) << it.Where;
      EXPECT_EQ(ExactValue(m[2].str()), root) << it.Where;
      // Types 34 and 35 must have whole roots.
      if (type == 34 || type == 35) { EXPECT_TRUE(root.IsInteger()) << it.Where; }
      const std::string said = m[1].str();
      // An equation must be answered with "=", and no side needs to be checked.
      if (eq.Relation == "=") {
        EXPECT_EQ(said, "=") << it.Where;
        continue;
      }
      // The boundary belongs to the set exactly for a non-strict sign, and the
      // item's relation holds on the side the answer names and fails on the other.
      EXPECT_EQ(Holds(eq.Relation, SignAt(f, root)), said.size() == 2) << it.Where;
      // An answer whose relation begins with '>' claims the set lies above the root. For 2x - 4 >
      // 0 answered "x > 2", the sign is 0 at 2, which fails ">" and matches the one-character
      // relation, and the sign is positive at 2 + step.
      const bool above = said[0] == '>';
      // Steps from a thousandth up to fifty check both sides close to the root and far from it.
      for (const Rational& step : {Rational(1, 1000), Rational(1), Rational(50)}) {
        EXPECT_EQ(Holds(eq.Relation, SignAt(f, root + step)), above) << it.Where;
        EXPECT_EQ(Holds(eq.Relation, SignAt(f, root - step)), !above) << it.Where;
      }
    }
  }
}

// The values an answer names (both signs of "±"), and its approximations.
struct Named {
  // Sorted, with values within Close of each other merged into one.
  std::vector<long double> Values;
  std::vector<std::pair<long double, long double>> Approximations;  // exact, approximate
};

// Each answer yields its exact value, its negation when it carries "±", and an approximation
// paired only with the positive value.
Named ReadAnswers(const std::string& answer) {
  Named n;
  for (const Answer& a : Answers(answer)) {
    const long double v = Value(a.Exact);
    n.Values.push_back(v);
    if (a.PlusMinus) n.Values.push_back(-v);
    if (!a.Approximate.empty()) n.Approximations.emplace_back(v, Value(a.Approximate));
  }
  // Sorting and then merging neighbours makes a double root, or a "±0", count once.
  std::sort(n.Values.begin(), n.Values.end());
  n.Values.erase(std::unique(n.Values.begin(), n.Values.end(), [](long double a, long double b) { return Close(a, b); }),
                 n.Values.end());
  return n;
}

TEST_F(EquationsMathsTest, SecondDegreeAndBiquadraticAnswersAreAllTheRealRoots) {
  const std::set<int> whole = {38, 40, 42, 44, 46}, irrational = {39, 41, 43, 45, 47};
  for (int type : {2, 11, 16, 17, 38, 39, 40, 41, 42, 43, 46, 47, 12, 44, 45}) {
    int withoutRealRoots = 0;
    // Types 39 and 41 draw 14 items instead of 6, and at least one of them must have no real root.
    for (const Item& it : Items(type, type == 39 || type == 41 ? 14 : 6)) {
      const RationalFunction f = Difference(ParseEquation(it.Given));
      std::vector<long double> roots;
      // Numerator roots where the denominator is within 1e-9 of zero are poles, not solutions, so
      // they are dropped.
      for (long double r : RealRoots(f.Num))
        if (std::fabs(ValueAt(f.Den, r)) > 1e-9L) roots.push_back(r);
      // An answer without "=" is taken as the text saying there is no real solution.
      if (!txt::Contains(it.Answer, "=")) {
        // The no-real-solution text exactly when there is none.
        ++withoutRealRoots;
        EXPECT_TRUE(roots.empty()) << it.Where;
        continue;
      }
      const Named named = ReadAnswers(it.Answer);
      ASSERT_EQ(named.Values.size(), roots.size()) << it.Where;
      // Values are compared position by position with the roots in the order RealRoots returns
      // them.
      for (size_t k = 0; k < roots.size(); ++k) EXPECT_TRUE(Close(named.Values[k], roots[k])) << it.Where;
      // The relative bound of 6e-8 allows a difference of at most 1.5e-7 for an exact value of
      // 2.5, and none for an exact 0.
      for (const auto& [exact, approximate] : named.Approximations)
        EXPECT_LE(std::fabs(exact - approximate), 6e-8L * std::fabs(exact)) << it.Where;
      // Only the irrational types print approximations, and they must always print them.
      if (irrational.count(type)) EXPECT_FALSE(named.Approximations.empty()) << it.Where;
      else EXPECT_TRUE(named.Approximations.empty()) << it.Where;
      // For the other types, each exact answer must read as a plain number, since ExactValue
      // throws otherwise; the whole types must also give integers.
      for (const Answer& a : Answers(it.Answer)) {
        if (irrational.count(type)) continue;
        const Rational r = ExactValue(a.Exact);
        if (whole.count(type)) { EXPECT_TRUE(r.IsInteger()) << it.Where; }
      }
    }
    if (type == 39 || type == 41) { EXPECT_GT(withoutRealRoots, 0) << type; }
  }
}

// The stacked fractions of an equation with a whole denominator: numerator
// coefficients (index = power) and denominator.
struct WholeFraction {
  std::vector<std::int64_t> Num;
  std::int64_t Den;
};

// Each division by a number literal becomes one entry and is not searched further; any other node
// is searched through all of its arguments.
void WholeFractions(const Expr& e, std::vector<WholeFraction>& out) {
  if (e->Op == Node::Div && e->Args[1]->Op == Node::Number) {
    const RationalFunction f = Exact(e->Args[0]);
    // Keeps the numerator of each rational coefficient and of the literal denominator.
    WholeFraction w{{}, e->Args[1]->Value.Num()};
    for (const Rational& c : f.Num) w.Num.push_back(c.Num());
    out.push_back(w);
    return;
  }
  for (const Expr& a : e->Args) WholeFractions(a, out);
}

// The gcd of the denominator and every coefficient, so 1 means lowest terms. For (2x² + 4x + 6)/8
// it is 2, and zero coefficients leave it unchanged because gcd(g, 0) = g.
std::int64_t Content(const WholeFraction& f) {
  std::int64_t g = f.Den;
  for (std::int64_t c : f.Num) g = std::gcd(g, c);
  return std::abs(g);
}

TEST_F(EquationsMathsTest, FractionEquationsKeepTheirDenominatorsBoundsAndLowestTerms) {
  // p/D2 stands against (Q2 x² + Q1 x + Q0)/L, L the common multiple of D2 and
  // the other denominator, which neither equals nor divides the other; a
  // constant stands beside them in every other item.
  for (int type : {17, 42, 43}) {
    for (const Item& it : Items(type, 10)) {
      const Equation eq = ParseEquation(it.Given);
      std::vector<WholeFraction> fractions, polynomials;
      WholeFractions(eq.Left, fractions);
      WholeFractions(eq.Right, fractions);
      // Fractions with a single coefficient are constants and are left out; exactly two polynomial
      // fractions must remain.
      for (const WholeFraction& f : fractions)
        if (f.Num.size() > 1) polynomials.push_back(f);
      // Items with an odd Variant + Index carry the extra constant.
      const bool withConstant = (it.Variant + it.Index) % 2 == 1;
      ASSERT_EQ(polynomials.size(), 2u) << it.Where;
      // After sorting, the smaller denominator is the given fraction, and it must properly divide
      // the larger one, which stays at or below 99.
      std::sort(polynomials.begin(), polynomials.end(),
                [](const WholeFraction& a, const WholeFraction& b) { return a.Den < b.Den; });
      const WholeFraction &given = polynomials[0], &combined = polynomials[1];
      EXPECT_EQ(combined.Den % given.Den, 0) << it.Where;
      EXPECT_LT(given.Den, combined.Den) << it.Where;
      EXPECT_LE(combined.Den, 99) << it.Where;
      EXPECT_EQ(Content(given), 1) << it.Where;
      std::vector<std::int64_t> p = given.Num, q = combined.Num;
      // Padding to three coefficients makes p[2] and q[2] zero for numerators of lower degree.
      p.resize(3), q.resize(3);
      EXPECT_TRUE(std::abs(p[2]) <= 9 && std::abs(p[1]) <= 12 && std::abs(p[0]) <= 20) << it.Where;
      EXPECT_TRUE(q[2] != 0 && std::abs(q[2]) <= 20 && std::abs(q[1]) <= 50) << it.Where;
      // Items with the constant skip the bound on q0 and the lowest-terms check of the combined
      // fraction.
      if (withConstant) continue;
      EXPECT_LE(std::abs(q[0]), 100) << it.Where;
      EXPECT_EQ(Content(combined), 1) << it.Where;
    }
  }
}

TEST_F(EquationsMathsTest, RadicalAnswersAreTheRootsThatSatisfyTheEquation) {
  for (const Item& it : Items(3, 10)) {
    const Equation eq = ParseEquation(it.Given);
    const Expr root = FindFirst(eq.Left, Node::Sqrt);
    ASSERT_TRUE(root) << it.Where;
    // With the root as the unknown s the equation reads α·s + β(x) = 0.
    const Equation lifted{ReplaceKind(eq.Left, Node::Sqrt, 's'), ReplaceKind(eq.Right, Node::Sqrt, 's')};
    const auto at = [&](long double x, long double s) {
      return Eval(lifted.Left, {{'x', x}, {'s', s}}) - Eval(lifted.Right, {{'x', x}, {'s', s}});
    };
    // The difference is linear in s, so one unit of s changes it by α.
    const long double alpha = at(0, 1) - at(0, 0);
    // β is read at x = 0 and x = 1 and rounded, so β(x)/α must have whole coefficients. For 2s -
    // 2x - 6 = 0, α = 2, b0 = -3 and b1 = -1, which gives s = x + 3.
    const Rational b0(std::llround(at(0, 0) / alpha)), b1(std::llround((at(1, 0) - at(0, 0)) / alpha));
    // s = P(x) = -(b0 + b1 x); the radicand u(x) must equal P(x)² with P(x) >= 0.
    const RationalFunction u = Exact(root->Args[0]);
    // Coefficients of (b0 + b1 x)², which equals P(x)², in increasing powers.
    Poly squared = {b0 * b0, Rational(2) * b0 * b1, b1 * b1};
    Poly difference(3);
    // Missing radicand coefficients count as zero.
    for (size_t k = 0; k < 3; ++k) difference[k] = (k < u.Num.size() ? u.Num[k] : Rational(0)) - squared[k];
    std::vector<Rational> expected;
    // Squaring admits roots where P(x) < 0; those do not satisfy the equation with the
    // non-negative root and are excluded.
    for (const Rational& x : RationalRoots(difference))
      if (!(-(b0 + b1 * x) < Rational(0))) expected.push_back(x);
    std::vector<Rational> named;
    for (const Answer& a : Answers(it.Answer)) named.push_back(ExactValue(a.Exact));
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, expected) << it.Where;
  }
  for (const Item& it : Items(60, 10)) {
    const Equation eq = ParseEquation(it.Given);
    const Equation lifted{ReplaceKind(eq.Left, Node::Sqrt, 's'), ReplaceKind(eq.Right, Node::Sqrt, 's')};
    // Both roots enter with the same sign, so the left side minus the right grows
    // with x and has one zero at most: the one the answer names.
    const Expr first = FindFirst(eq.Left, Node::Sqrt);
    ASSERT_TRUE(first);
    const auto answers = Answers(it.Answer);
    ASSERT_EQ(answers.size(), 1u) << it.Where;
    // The answer goes through double before it is evaluated.
    const long double x = static_cast<long double>(ExactValue(answers[0].Exact).ToDouble());
    const long double left = Eval(eq.Left, {{'x', x}}), right = Eval(eq.Right, {{'x', x}});
    EXPECT_TRUE(Close(left, right)) << it.Where;
    // Since the difference is zero at the answer, slope is its change over one unit and slopeFar
    // its change over fifty; both must have the same sign.
    const long double slope = (Eval(eq.Left, {{'x', x + 1}}) - Eval(eq.Right, {{'x', x + 1}})) - (left - right);
    const long double slopeFar = (Eval(eq.Left, {{'x', x + 50}}) - Eval(eq.Right, {{'x', x + 50}}));
    EXPECT_TRUE(slope != 0 && (slope > 0) == (slopeFar > 0)) << it.Where;
  }
}

// Every value the answer names satisfies the equation, with defined roots,
// logarithms and bases.
void ExpectSatisfied(const Equation& eq, long double x, const std::string& where) {
  // Allows 1e-9 instead of the default 1e-12. A domain_error from Eval becomes a failure naming
  // the item and the value, and the loop goes on.
  try {
    EXPECT_TRUE(Close(Eval(eq.Left, {{'x', x}}), Eval(eq.Right, {{'x', x}}), 1e-9L)) << where << " at " << (double)x;
  } catch (const std::domain_error& e) {
    ADD_FAILURE() << where << " at " << (double)x << ": " << e.what();
  }
}

TEST_F(EquationsMathsTest, ExponentialAnswersSatisfyTheirEquationAndAreAllOfThem) {
  for (int type : {10, 51}) {
    for (const Item& it : Items(type, 8)) {
      const Equation eq = ParseEquation(it.Given);
      // The form runs from 1 to 5; for example, Variant 2 and Index 5 give 7 % 5 + 1 = 3, so two
      // solutions are expected.
      const int form = (it.Variant + it.Index) % 5 + 1;
      const Named named = ReadAnswers(it.Answer);
      for (long double x : named.Values) ExpectSatisfied(eq, x, it.Where);
      // A quadratic in a^x or in x has two solutions at most, the others one.
      EXPECT_EQ(named.Values.size(), form == 2 || form == 4 ? 1u : 2u) << it.Where;
    }
  }
}

TEST_F(EquationsMathsTest, LogarithmicAnswersSatisfyTheirEquationAndAreAllOfThem) {
  for (int type : {13, 52}) {
    for (const Item& it : Items(type, 8)) {
      const Equation eq = ParseEquation(it.Given);
      // The form runs from 1 to 8.
      const int form = (it.Variant + it.Index) % 8 + 1;
      const Named named = ReadAnswers(it.Answer);
      for (long double x : named.Values) ExpectSatisfied(eq, x, it.Where);
      if (form == 4 || form == 8) {
        // log(u)/log(w) = 2 or log to base w of u = 2: the candidates solve u = w²,
        // and count when u > 0, w > 0 and w is not 1.
        Expr u, w;
        if (form == 4) {
          // In form 4 the left side is a quotient of two logarithms, and u and w are their
          // arguments.
          u = eq.Left->Args[0]->Args[0];
          w = eq.Left->Args[1]->Args[0];
        } else {
          // In form 8 the left side's first argument is the base and its second is the logarithm's
          // argument.
          w = eq.Left->Args[0];
          u = eq.Left->Args[1];
        }
        const Poly pu = Exact(u).Num, pw = Exact(w).Num;
        Poly difference(3);
        // Coefficient k of w² is the sum of pw[j]·pw[k-j], cut off at degree 2; w = x + 1 gives
        // {1, 2, 1}.
        for (size_t k = 0; k < 3; ++k) {
          Rational square(0);
          for (size_t j = 0; j <= k; ++j)
            if (j < pw.size() && k - j < pw.size()) square += pw[j] * pw[k - j];
          difference[k] = (k < pu.size() ? pu[k] : Rational(0)) - square;
        }
        std::vector<long double> expected;
        // A root counts only where the argument is positive and the base is positive and not 1.
        for (const Rational& x : RationalRoots(difference)) {
          const Rational base = ValueAt(pw, x);
          if (Rational(0) < ValueAt(pu, x) && Rational(0) < base && !(base == Rational(1)))
            expected.push_back(static_cast<long double>(x.ToDouble()));
        }
        ASSERT_EQ(named.Values.size(), expected.size()) << it.Where;
        for (size_t k = 0; k < expected.size(); ++k) EXPECT_TRUE(Close(named.Values[k], expected[k])) << it.Where;
      } else {
        // Forms 5 and 6 have two solutions; the other forms have one.
        EXPECT_EQ(named.Values.size(), form == 5 || form == 6 ? 2u : 1u) << it.Where;
      }
    }
  }
}

TEST_F(EquationsMathsTest, LogarithmsFromAGivenLogarithmUseTheRoundedValue) {
  // Captures a one-digit base and the given value, which is written with "&." as its decimal
  // point.
  static const std::regex kGiven(R"(log_ (\d)& =& ([0-9&.]+))");
  for (int k = 0; k < 10; ++k) {
    const auto p = gen_test::Generate("ANEU_MATE_ECU", 57, k, 26, 300 + static_cast<std::uint64_t>(k));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(p.Statement, m, kGiven)) << p.Statement;
    const int base = std::stoi(m[1].str());
    const long double given = std::stold(txt::ReplaceAll(m[2].str(), "&.", "."));
    // The given value must be log10 of the base rounded to four decimals, for example 0.3010 for
    // base 2.
    EXPECT_TRUE(Close(given, std::round(std::log10((long double)base) * 10000) / 10000, 1e-15L));
    // Statement and solution entries pair up index by index.
    const auto items = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
    ASSERT_EQ(items.size(), answers.size());
    for (size_t i = 0; i < items.size(); ++i) {
      ASSERT_TRUE(txt::StartsWith(items[i].Text, "log_ ")) << items[i].Text;
      // The text after "log_ " is the number whose logarithm is asked.
      const Rational value = ExactValue(Plain(items[i].Text.substr(5)));
      // value = base^e · 10^k for one pair (e, k).
      bool found = false;
      // Finds e in [-6, 6] and t in [-4, 4] with value = base^e·10^t. With base 2, the value 0.8 =
      // 2³·10⁻¹ gives 3·0.3010 - 1 = -0.0970, so the rounded value enters the expectation.
      for (int e = -6; e <= 6 && !found; ++e) {
        for (int t = -4; t <= 4 && !found; ++t) {
          Rational v(1);
          for (int j = 0; j < std::abs(e); ++j) v = e > 0 ? v * base : v / base;
          for (int j = 0; j < std::abs(t); ++j) v = t > 0 ? v * 10 : v / 10;
          if (!(v == value)) continue;
          found = true;
          const long double expected = e * given + t;
          const long double written = Value(Plain(answers[i].Text));
          // Five significant figures from 1 upward, four below 1.
          const int figures = std::fabs(expected) >= 1 ? 5 : 4;
          // The place value of the last figure: for -0.0970 it is 10^(-2-4+1) = 1e-5, so the
          // answer may be off by up to 5e-6.
          const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(expected))) - figures + 1);
          EXPECT_LE(std::fabs(written - expected), unit / 2 + 1e-12L) << items[i].Text << " -> " << answers[i].Text;
        }
      }
      EXPECT_TRUE(found) << items[i].Text;
    }
  }
}

TEST_F(EquationsMathsTest, OneLogarithmEqualsTheSumItSimplifies) {
  Values letters;
  const std::string names = "abcdxyztpqruvw";
  // Each letter gets a distinct positive value (a = 1.13, b = 1.84, …), so every logarithm of them
  // is defined and the two forms can be compared numerically.
  for (size_t k = 0; k < names.size(); ++k) letters[names[k]] = 1.13L + 0.71L * static_cast<long double>(k);
  for (const Item& it : Items(58, 6)) {
    const long double sum = Eval(Parse(Plain(it.Given)), letters);
    const long double one = Eval(Parse(Plain(it.Answer)), letters);
    EXPECT_TRUE(Close(sum, one)) << it.Where;
  }
}

TEST_F(EquationsMathsTest, ExponentialAndLogarithmicFormsAgree) {
  for (int type : {55, 56}) {
    for (const Item& it : Items(type, 6)) {
      // Both the exponential and the logarithmic text must hold as numeric equations.
      for (const std::string* text : {&it.Given, &it.Answer}) {
        const Equation eq = ParseEquation(*text);
        EXPECT_TRUE(Close(Eval(eq.Left, {}), Eval(eq.Right, {}))) << it.Where;
      }
      // The same three numbers on both sides.
      const auto numbers = [](const std::string& text) {
        std::multiset<std::string> out;
        static const std::regex kNumber(R"(\d+)");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), kNumber); m != std::sregex_iterator(); ++m)
          out.insert(m->str());
        return out;
      };
      // (The decimal logarithm is written without its base 10.)
      auto given = numbers(it.Given), answer = numbers(it.Answer);
      // When the counts differ, one "10" is removed from the side with more numbers. "log 100 = 2"
      // gives {100, 2}, so the 10 comes out of {10, 2, 100}.
      auto& longer = given.size() > answer.size() ? given : answer;
      if (given.size() != answer.size()) longer.erase(longer.find("10"));
      EXPECT_EQ(given, answer) << it.Where;
    }
  }
}

}  // namespace
