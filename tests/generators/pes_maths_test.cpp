// The probability lists checked from the printed items alone: normal answers
// from std::erf, bounds k from the printed probabilities, binomial answers from
// the test's own sums of exact products; the refusal rules; and the
// distribution functions at the values they are known by.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <set>

#include "core/services/number_markup.h"
#include "core/text/text_util.h"
#include "generators/common/distributions.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/test_support.h"

namespace {

// Adds nothing to GeneratorsTest; each test below calls Generate with the module name, a type, a
// variant, the number of items asked and a seed, then checks the printed text against values
// worked out here.
class StatisticsMathsTest : public gen_test::GeneratorsTest {
};

// The standard normal distribution function from std::erf, the reference every normal answer is
// checked against: Phi(0) = 0.5, Phi(1) ≈ 0.8413, Phi(1.2) ≈ 0.8849.
double Phi(double z) { return 0.5 * (1 + std::erf(z / std::sqrt(2.0))); }

// The item as plain text: "P(-1.2 <= z < 0.8)".
std::string Plain(const std::string& markup) {
  // Each pair is replaced in list order over the whole string, so "&+IP&-I(&+Iz&-I < 1&.2)"
  // becomes "P(z < 1.2)", the form Read's patterns expect.
  std::string s = markup;
  for (const auto& [from, to] : {std::pair<const char*, const char*>{"&+I", ""}, {"&-I", ""}, {"&.", "."},
                                 {"&<=", "<="}, {"&>=", ">="}, {"&!=", "!="}, {"&mu", "mu"}, {"&sigma", "sigma"},
                                 {"&,", ","}})
    s = txt::ReplaceAll(s, from, to);
  return s;
}

// A printed probability item: one-sided "P(v rel value)" or two-sided "P(a rel v rel b)".
struct Item {
  // A holds the one-sided value or the lower bound; B is set only for a two-sided item.
  bool TwoSided = false;
  std::string Relation;  // the one-sided relation, or the two-sided one
  double A = 0, B = 0;
};
// Tries the one-sided pattern first, then the two-sided one, each only if the captured variable is
// the one asked for ("z" or "x"). On no match it records a failure and returns a default one-sided
// Item with an empty relation, so the caller's loop goes on and falls to its last branch.
Item Read(const std::string& plain, const std::string& variable) {
  static const std::regex kOne(R"(P\((\w) (<=|>=|!=|<|>|=) (-?[0-9.]+)\))");
  // The two-sided pattern captures only the first relation; the second must be "<" or "<=" but is
  // not kept.
  static const std::regex kTwo(R"(P\((-?[0-9.]+) (<=|<) (\w) (?:<=|<) (-?[0-9.]+)\))");
  std::smatch m;
  if (std::regex_match(plain, m, kOne) && m[1] == variable) return {false, m[2], std::stod(m[3]), 0};
  if (std::regex_match(plain, m, kTwo) && m[3] == variable) return {true, m[2], std::stod(m[1]), std::stod(m[4])};
  ADD_FAILURE() << "cannot read " << plain;
  return {};
}

// Searches the plain statement for a pattern with one capture group, such as "mu=([0-9.]+)". When
// nothing matches it records a failure and returns 0.
double Heading(const std::string& statement, const std::string& pattern) {
  std::smatch m;
  const std::string plain = Plain(statement);
  if (!std::regex_search(plain, m, std::regex(pattern))) ADD_FAILURE() << statement;
  return m.empty() ? 0 : std::stod(m[1]);
}

// Type 25 asks about z directly (mu 0, sigma 1); type 26 asks about x and reads mu and sigma from
// the statement's heading.
TEST_F(StatisticsMathsTest, NormalProbabilitiesOfZAndOfX) {
  for (int type : {25, 26}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", type, 0, 26, seed);
      const double mu = type == 25 ? 0 : Heading(p.Statement, R"(mu=([0-9.]+))");
      const double sigma = type == 25 ? 1 : Heading(p.Statement, R"(sigma=([0-9.]+))");
      const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
      ASSERT_EQ(given.size(), answers.size());
      std::set<std::string> keys;
      int equalities = 0;
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string plain = Plain(given[k].Text);
        const Item it = Read(plain, type == 25 ? "z" : "x");
        // A one-sided item of x runs to the far bound five deviations away.
        const double low = type == 25 ? -1e9 : -5, high = type == 25 ? 1e9 : 5;
        // Standardises a printed value: with mu = 50 and sigma = 10, v = 62 gives z = 1.2.
        const auto z = [&](double v) { return (v - mu) / sigma; };
        double expected = 0;
        // An equality item keeps expected 0 and is counted. For type 25 the far bounds are ±1e9,
        // so Phi gives exactly 0 or 1; for type 26 the far bound is ±5 in standardised units.
        if (it.TwoSided) expected = Phi(z(it.B)) - Phi(z(it.A));
        else if (it.Relation == "=") ++equalities;
        else if (it.Relation == ">") expected = Phi(high) - Phi(z(it.A));
        else expected = Phi(z(it.A)) - Phi(low);
        // The tolerance is half a unit of the fourth decimal plus slack, so 0.88493 printed as
        // 0.8849 passes.
        const double printed = gen_test::NumberValue(answers[k].Text);
        EXPECT_NEAR(printed, expected, 0.000051 + 1e-9) << given[k].Text;
        // No answer may fall strictly between 0 and 0.05.
        EXPECT_FALSE(printed > 0 && printed < 0.05) << given[k].Text;
        // A two-sided item whose bounds are equal must print exactly "0".
        if (it.TwoSided && it.A == it.B) {
          EXPECT_EQ(answers[k].Text, "0") << given[k].Text;
        }
        // For a continuous variable "<=" and "<" give the same probability, so both are keyed as
        // "<"; this catches the same item asked twice in either form.
        EXPECT_TRUE(keys.insert(txt::ReplaceAll(plain, "<=", "<")).second) << "asked twice: " << plain;
      }
      // A list holds at most one equality item.
      EXPECT_LE(equalities, 1);
    }
  }
}

// Type 28 prints a probability and answers with "k = value". The test checks that the bound
// reproduces the probability, for example P(-k < z < k) = 0.9545 with k = 2, since 2·Phi(2) - 1 ≈
// 0.9545.
TEST_F(StatisticsMathsTest, NormalBoundsGiveTheirPrintedProbabilities) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_PES", 28, 0, 26, seed);
    const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
    ASSERT_EQ(given.size(), answers.size());
    for (size_t k = 0; k < given.size(); ++k) {
      const std::string plain = Plain(given[k].Text);
      ASSERT_TRUE(txt::StartsWith(Plain(answers[k].Text), "k = ")) << answers[k].Text;
      // The number starts after the ten characters of "&+Ik&-I = ".
      const double bound = gen_test::NumberValue(txt::Mid(answers[k].Text, 11, 100));
      const double q = std::stod(plain.substr(plain.rfind("= ") + 2));
      double expected = 0;
      // For P(z >= k) = 0.9554 the answer k = -1.7 gives 1 - Phi(-1.7) ≈ 0.9554. Any shape other
      // than two-sided or "z >" is taken as a lower tail, Phi(k).
      if (plain.find("P(-k <") == 0) expected = 2 * Phi(bound) - 1;
      else if (plain.find("z >") != std::string::npos) expected = 1 - Phi(bound);
      else expected = Phi(bound);
      EXPECT_NEAR(q, expected, 0.000051 + 1e-9) << plain << " with " << answers[k].Text;
      // Printed probabilities stay within [0.004, 0.996].
      EXPECT_TRUE(q >= 0.004 && q <= 0.996) << plain;
      // The item shows the letter k, never the bound's value.
      EXPECT_NE(plain.find("k) = "), std::string::npos) << "the bound is shown as k: " << plain;
    }
  }
}

// P(X in the set) for X binomial, from exact products summed in long double.
long double Binomial(int n, long double p, const std::function<bool(int)>& in) {
  // Each outcome the predicate admits adds C(n, i)·p^i·(1 - p)^(n - i). Outcomes run from 0 to n
  // inclusive.
  long double sum = 0;
  for (int i = 0; i <= n; ++i) {
    if (!in(i)) continue;
    long double ways = 1;
    // After step j, ways equals C(n - i + j, j), which is always a whole number. For n = 5 and i =
    // 2 this gives 1·4/1 = 4, then 4·5/2 = 10 = C(5, 2).
    for (int j = 1; j <= i; ++j) ways = ways * (n - i + j) / j;
    sum += ways * std::pow(p, i) * std::pow(1 - p, n - i);
  }
  return sum;
}

// Thirty items are asked of type 27, but a binomial list stops at 16.
TEST_F(StatisticsMathsTest, BinomialAnswersAreTheSumsOfTheirOutcomes) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_PES", 27, 0, 30, seed);
    std::smatch m;
    const std::string heading = Plain(p.Statement);
    ASSERT_TRUE(std::regex_search(heading, m, std::regex(R"(B\((\d+), ([0-9.]+)\))"))) << p.Statement;
    const int n = std::stoi(m[1]);
    const long double prob = std::stold(m[2]);
    // The heading's B(n, p) must keep n in 5..10 and p in 0.15..0.9.
    EXPECT_TRUE(n >= 5 && n <= 10 && prob >= 0.15 && prob <= 0.9) << heading;
    const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
    ASSERT_EQ(given.size(), 16u);
    ASSERT_EQ(answers.size(), 16u);
    for (size_t k = 0; k < given.size(); ++k) {
      const Item it = Read(Plain(given[k].Text), "x");
      // Binomial bounds are whole numbers, so truncating them to int loses nothing.
      const int a = static_cast<int>(it.A), b = static_cast<int>(it.B);
      std::function<bool(int)> in;
      // A two-sided item reads as strict on both sides for "<" and inclusive on both sides
      // otherwise.
      if (it.TwoSided) in = [&](int i) { return it.Relation == "<" ? a < i && i < b : a <= i && i <= b; };
      else if (it.Relation == "=") in = [&](int i) { return i == a; };
      else if (it.Relation == "!=") in = [&](int i) { return i != a; };
      else if (it.Relation == ">") in = [&](int i) { return i > a; };
      else if (it.Relation == ">=") in = [&](int i) { return i >= a; };
      else if (it.Relation == "<") in = [&](int i) { return i < a; };
      else in = [&](int i) { return i <= a; };
      const long double expected = Binomial(n, prob, in);
      const double printed = gen_test::NumberValue(answers[k].Text);
      // No binomial answer is above 0.992.
      EXPECT_LE(expected, 0.992L) << given[k].Text;
      // Four significant figures.
      const double unit = std::pow(10.0, std::floor(std::log10(static_cast<double>(expected))) - 3);
      EXPECT_LE(std::fabs(printed - static_cast<double>(expected)), 0.5001 * unit) << given[k].Text << " = " << answers[k].Text;
    }
  }
}

// Each case is a computed value, its expected value and a tolerance, where 0 demands exact
// equality. The 3.5 case expects 6, the factorial of 3. Outcomes outside 0..n give probability 0,
// and ±30.5 saturate to exactly 1 and 0.
TEST_F(StatisticsMathsTest, DistributionFunctionsAtKnownValues) {
  const struct {
    double Got, Expected, Tolerance;
  } kCases[] = {
      {common::Factorial(0), 1, 0},
      {common::Factorial(1), 1, 0},
      {common::Factorial(10), 3628800, 0},
      {common::Factorial(3.5), 6, 0},
      {common::BinomialProbability(10, 0.5, 11), 0, 0},
      {common::BinomialProbability(10, 0.5, -1), 0, 0},
      {common::BinomialProbability(5, 0.5, 2), 0.3125, 1e-15},
      {common::BinomialCumulative(7, 0.3, 7), 1, 0},
      {common::BinomialCumulative(5, 0.5, 1), 0.1875, 1e-15},
      {common::BinomialUpperTail(7, 0.3, 0), 1, 0},
      {common::BinomialUpperTail(5, 0.5, 4), 0.1875, 1e-15},
      {common::NormalCumulative(0), 0.5, 1e-12},
      {common::NormalCumulative(1), 0.841345, 1e-6},
      {common::NormalCumulative(-1), 0.158655, 1e-6},
      {common::NormalCumulative(4.7), Phi(4.7), 1e-9},
      {common::NormalCumulative(-4.7), Phi(-4.7), 1e-9},
      {common::NormalCumulative(4.71), 0.9999987601, 1e-10},
      {common::NormalCumulative(-4.71), 0.0000012399, 1e-10},
      {common::NormalCumulative(30.5), 1, 0},
      {common::NormalCumulative(-30.5), 0, 0},
  };
  // The case index identifies which row failed.
  for (size_t k = 0; k < std::size(kCases); ++k)
    EXPECT_NEAR(kCases[k].Got, kCases[k].Expected, kCases[k].Tolerance) << "case " << k;
  // Between the table's rows the series agrees with erf.
  for (double z = -4.6; z <= 4.6; z += 0.1) EXPECT_NEAR(common::NormalCumulative(z), Phi(z), 1e-9) << z;
  // A tiny binomial probability is written in its exponent form.
  EXPECT_EQ(SignificantMarkup(common::BinomialProbability(10, 0.9, 0), 4), "1&.000&E-10");
}

}  // namespace
