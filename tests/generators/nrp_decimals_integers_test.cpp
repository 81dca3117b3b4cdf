// Decimals, repeating decimals, whole numbers and integers: the worked
// examples from fixed numbers, and every generated answer recomputed in exact
// fractions from the numbers the statement shows.
#include <gtest/gtest.h>

#include <numeric>
#include <regex>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/nrp/decimal_sums.h"
#include "generators/roviv/nrp/integer_operations.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"

namespace {

using nrp_test::Entries;
using nrp_test::Generate;
using nrp_test::ValueOf;

class DecimalsIntegersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProgramState();
    PrepareGenerators();
  }
  void TearDown() override { testing_support::ResetProgramState(); }
};

Rational Power10(size_t k) {
  Rational r = 1;
  for (size_t j = 0; j < k; ++j) r *= Rational(10);
  return r;
}

// "I&.A#ARC(P#ARC)" (or without the arc) read as the exact number it stands for:
// I + A / 10^|A| + P / ((10^|P| - 1) 10^|A|).
Rational DecimalValue(const std::string& whole, const std::string& before, const std::string& period) {
  Rational v = Rational(std::stoll(whole));
  if (!before.empty()) v += Rational(std::stoll(before)) / Power10(before.size());
  if (!period.empty()) v += Rational(std::stoll(period)) / ((Power10(period.size()) - Rational(1)) * Power10(before.size()));
  return v;
}

// The value of a text of repeating decimals joined by " + " and " - ".
Rational RepeatingSum(const std::string& text) {
  static const std::regex kTerm(R"((^| [+-] )(\d+)&\.(\d*)(?:#ARC\((\d+)#ARC\))?)");
  Rational total;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kTerm); it != std::sregex_iterator(); ++it) {
    const Rational v = DecimalValue((*it)[2], (*it)[3], (*it)[4]);
    total += txt::Contains((*it)[1].str(), "-") ? -v : v;
  }
  return total;
}

Rational Fraction(const std::string& markup) {
  std::smatch m;
  if (std::regex_match(markup, m, std::regex(R"(#COC\((-?\d+) *#N\)\((\d+)#COC\))"))) {
    EXPECT_EQ(std::gcd(std::stoll(m[1]), std::stoll(m[2])), 1) << "not reduced: " << markup;
    return Rational(std::stoll(m[1]), std::stoll(m[2]));
  }
  return Rational(std::stoll(markup));
}

// Integer expressions with round and square brackets.
Rational IntegerValue(const std::string& markup) {
  return ValueOf(txt::ReplaceAll(txt::ReplaceAll(markup, "[ ", "("), " ]", ")"));
}

TEST_F(DecimalsIntegersTest, WorkedExamplesFromFixedNumbers) {
  const kit::ListItem difference = nrp::DecimalSumItem(true, 3.25, 10.5);
  EXPECT_EQ(difference.Given, "13&.75 - 3&.25");
  EXPECT_EQ(difference.Answer, "10&.5");
  const Rational sum = nrp::RepeatingDecimalValue({"1", "2", "3"}) + nrp::RepeatingDecimalValue({"4", "", "5"});
  EXPECT_EQ(sum, Rational(521, 90));
  EXPECT_EQ(nrp::RepeatingDecimalMarkup({"1", "2", "3"}), "1&.2#ARC(3#ARC)");

  EXPECT_EQ(nrp::IntegerBracketsItem(1, {7, -4, 1, 1}, {-1, 1, 1}).Given, "7 - (-4)");
  EXPECT_EQ(nrp::IntegerBracketsItem(1, {7, -4, 1, 1}, {-1, 1, 1}).Answer, "11");
  const kit::ListItem form4 = nrp::IntegerBracketsItem(4, {2, -5, -3, 1}, {1, 1, 1});
  EXPECT_EQ(form4.Given, "2 + [ -5 + (-3) ]");
  EXPECT_EQ(form4.Answer, "-6");
  EXPECT_EQ(nrp::IntegerBracketsItem(5, {1, 3, 4, -2}, {1, -1, 1}).Given, "( 1 + 3 ) - [ 4 + (-2) ]");

  const struct {
    int kind;
    const char *X, *A, *P, *given, *answer;
  } fractions[] = {
      {1, "3", "25", "7", "3&.25#ARC(7#ARC)", "#COC(733#N)(225#COC)"},
      {2, "0", "", "123", "0&.#ARC(123#ARC)", "#COC(41#N)(333#COC)"},
      {3, "12", "5", "", "12&.5", "#COC(25#N)(2#COC)"},
  };
  for (const auto& f : fractions) {
    const kit::ListItem item = nrp::GeneratingFractionItem(f.kind, f.X, f.A, f.P);
    EXPECT_EQ(item.Given, f.given);
    EXPECT_EQ(item.Answer, f.answer);
  }
}

TEST_F(DecimalsIntegersTest, EveryAnswerIsTheValueShown) {
  for (std::uint64_t seed = 1; seed <= 15; ++seed) {
    for (int type : {14, 124, 12, 10, 11, 22}) {
      const auto p = Generate(type, 0, 26, seed * 41 + type);
      const auto given = Entries(p.Statement), answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u) << type;
      ASSERT_EQ(answers.size(), 26u) << type;
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string &g = given[k].Text, &a = answers[k].Text;
        SCOPED_TRACE("type " + std::to_string(type) + ": " + g + " -> " + a);
        switch (type) {
          case 14:
            EXPECT_EQ(ValueOf(g), ValueOf(a));
            EXPECT_GT(ValueOf(a).Sign(), 0);
            break;
          case 124:
            EXPECT_EQ(RepeatingSum(g), Fraction(a));
            EXPECT_NE(Fraction(a).Num(), 0);
            EXPECT_LT(std::llabs(Fraction(a).Num()), 50000);
            break;
          case 12:
            EXPECT_EQ(ValueOf(g), ValueOf(a));
            EXPECT_FALSE(ValueOf(a) < Rational(100));
            break;
          case 10:
          case 11:
            EXPECT_EQ(IntegerValue(g), Rational(std::stoll(a)));
            break;
          default:
            EXPECT_EQ(RepeatingSum(g), Fraction(a));
            EXPECT_LE(txt::ReplaceAll(txt::ReplaceAll(txt::ReplaceAll(g, "&.", ""), "#ARC(", ""), "#ARC)", "").size(), 6u);
            break;
        }
      }
    }
  }
}

}  // namespace
