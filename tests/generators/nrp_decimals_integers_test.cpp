// Decimals, repeating decimals, whole numbers and integers: the worked
// examples from fixed numbers, and every generated answer recomputed in exact
// fractions from the numbers the statement shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <set>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/nrp/decimal_sums.h"
#include "generators/roviv/nrp/fraction_lists.h"
#include "generators/roviv/nrp/integer_operations.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::Entries;
using nrp_test::Generate;
using nrp_test::ValueOf;

// Each test generates lists from the numbers module and checks every answer against exact rational
// arithmetic.
class DecimalsIntegersTest : public gen_test::GeneratorsTest {
};

// Builds 10^k exactly by repeated multiplication, so k = 0 gives 1 and no floating-point rounding
// enters the sums.
Rational Power10(size_t k) {
  Rational r = 1;
  for (size_t j = 0; j < k; ++j) r *= Rational(10);
  return r;
}

// "I&.A#ARC(P#ARC)" (or without the arc) read as the exact number it stands for:
// I + A / 10^|A| + P / ((10^|P| - 1) 10^|A|).
Rational DecimalValue(const std::string& whole, const std::string& before, const std::string& period) {
  // The whole part must be a digit string: std::stoll throws on an empty one, whereas the decimals
  // and the period may be empty.
  Rational v = Rational(std::stoll(whole));
  if (!before.empty()) v += Rational(std::stoll(before)) / Power10(before.size());
  // With no digits before the period, Power10(0) is 1 and the term is P / (10^|P| - 1). For
  // example, 1&.2#ARC(3#ARC) is 1 + 2/10 + 3/90 = 37/30.
  if (!period.empty()) v += Rational(std::stoll(period)) / ((Power10(period.size()) - Rational(1)) * Power10(before.size()));
  return v;
}

// The value of a text of repeating decimals joined by " + " and " - ".
Rational RepeatingSum(const std::string& text) {
  // Group 1 is either the start of the text or the separator with its sign, group 2 is the whole
  // part, group 3 holds the digits after "&." and the optional group 4 holds the period. Text that
  // matches no term is skipped.
  static const std::regex kTerm(R"((^| [+-] )(\d+)&\.(\d*)(?:#ARC\((\d+)#ARC\))?)");
  Rational total;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kTerm); it != std::sregex_iterator(); ++it) {
    const Rational v = DecimalValue((*it)[2], (*it)[3], (*it)[4]);
    // The first term has no separator, so it counts as positive. Each later term takes the sign of
    // the " + " or " - " before it.
    total += txt::Contains((*it)[1].str(), "-") ? -v : v;
  }
  return total;
}

// Reads "#COC(n#N)(d#COC)" as n/d and fails the test unless the fraction is in lowest terms.
// Anything else must be a whole number, or std::stoll throws.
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
  // Square brackets are turned into round ones so ValueOf can read them. For example, "2 + [ -5 +
  // (-3) ]" becomes "2 + ( -5 + (-3))", which is -6.
  return ValueOf(txt::ReplaceAll(txt::ReplaceAll(markup, "[ ", "("), " ]", ")"));
}

TEST_F(DecimalsIntegersTest, WorkedExamplesFromFixedNumbers) {
  // With true, the item is a difference whose minuend is the sum of the two numbers: 3.25 + 10.5 =
  // 13.75, so the answer is the second number.
  const kit::ListItem difference = nrp::DecimalSumItem(true, 3.25, 10.5);
  EXPECT_EQ(difference.Given, "13&.75 - 3&.25");
  EXPECT_EQ(difference.Answer, "10&.5");
  // 1.2333... is 37/30 = 111/90 and 4.555... is 41/9 = 410/90, so the sum is 521/90.
  const Rational sum = nrp::RepeatingDecimalValue({"1", "2", "3"}) + nrp::RepeatingDecimalValue({"4", "", "5"});
  EXPECT_EQ(sum, Rational(521, 90));
  EXPECT_EQ(nrp::RepeatingDecimalMarkup({"1", "2", "3"}), "1&.2#ARC(3#ARC)");

  // Form 1 uses the first two numbers with the first sign. The negative number is bracketed: 7 -
  // (-4) = 11.
  EXPECT_EQ(nrp::IntegerBracketsItem(1, {7, -4, 1, 1}, {-1, 1, 1}).Given, "7 - (-4)");
  EXPECT_EQ(nrp::IntegerBracketsItem(1, {7, -4, 1, 1}, {-1, 1, 1}).Answer, "11");
  const kit::ListItem form4 = nrp::IntegerBracketsItem(4, {2, -5, -3, 1}, {1, 1, 1});
  EXPECT_EQ(form4.Given, "2 + [ -5 + (-3) ]");
  EXPECT_EQ(form4.Answer, "-6");
  EXPECT_EQ(nrp::IntegerBracketsItem(5, {1, 3, 4, -2}, {1, -1, 1}).Given, "( 1 + 3 ) - [ 4 + (-2) ]");

  // Each row gives a kind, the whole part, the digits before the period and the period. Traced:
  // 3.2577... = 3 + 25/100 + 7/900 = 2932/900 = 733/225, 0.123123... = 123/999 = 41/333, and 12.5
  // = 25/2.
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

// Fifteen seeds for each of six types, 26 items per list. Each type's answer is compared with the
// value recomputed from its statement, under a rule of range or form chosen by the switch.
TEST_F(DecimalsIntegersTest, EveryAnswerIsTheValueShown) {
  for (std::uint64_t seed = 1; seed <= 15; ++seed) {
    for (int type : {14, 124, 12, 10, 11, 22}) {
      const auto p = Generate(type, 0, 26, seed * 41 + type);
      const auto given = Entries(p.Statement), answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u) << type;
      ASSERT_EQ(answers.size(), 26u) << type;
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string &g = given[k].Text, &a = answers[k].Text;
        // Attaches the type and the item to every failure inside the switch, so one bad item is
        // identified without stopping the list.
        SCOPED_TRACE("type " + std::to_string(type) + ": " + g + " -> " + a);
        switch (type) {
          case 14:
            EXPECT_EQ(ValueOf(g), ValueOf(a));
            EXPECT_GT(ValueOf(a).Sign(), 0);
            break;
          case 124:
            // The answer must be the reduced fraction of the repeating-decimal sum. It must also
            // be nonzero, with a numerator below 50000 in absolute value.
            EXPECT_EQ(RepeatingSum(g), Fraction(a));
            EXPECT_NE(Fraction(a).Num(), 0);
            EXPECT_LT(std::llabs(Fraction(a).Num()), 50000);
            break;
          case 12:
            EXPECT_EQ(ValueOf(g), ValueOf(a));
            // Written as "not below" so that an answer equal to 100 also passes.
            EXPECT_FALSE(ValueOf(a) < Rational(100));
            break;
          case 10:
          case 11:
            EXPECT_EQ(IntegerValue(g), Rational(std::stoll(a)));
            break;
          default:
            EXPECT_EQ(RepeatingSum(g), Fraction(a));
            // Stripping the point and the arc markers leaves only the digits. For example,
            // "3&.25#ARC(7#ARC)" leaves "3257", and at most six characters may remain.
            EXPECT_LE(txt::ReplaceAll(txt::ReplaceAll(txt::ReplaceAll(g, "&.", ""), "#ARC(", ""), "#ARC)", "").size(), 6u);
            break;
        }
      }
    }
  }
}

}  // namespace

namespace {

// Splits on the separator, trims each piece and reads it through Fraction. Every piece must
// therefore be a reduced fraction or a whole number.
std::vector<Rational> FractionList(const std::string& text, const std::string& separator) {
  std::vector<Rational> out;
  for (const std::string& t : txt::Split(text, separator)) out.push_back(Fraction(txt::Trim(t)));
  return out;
}

}  // namespace

TEST_F(DecimalsIntegersTest, FractionListsWorkedExamples) {
  // The first list holds numerators over 12 in the order shown. The answer writes them reduced and
  // sorted: 3/12 < 5/12 < 8/12 < 10/12 becomes 1/4 < 5/12 < 2/3 < 5/6.
  const kit::ListItem order = nrp::OrderFractionsItem({8, 3, 10, 5}, {3, 5, 8, 10}, 12);
  EXPECT_EQ(order.Answer, "#COC(1#N)(4#COC) < #COC(5#N)(12#COC) < #COC(2#N)(3#COC) < #COC(5#N)(6#COC)");
  // The given fraction is 2/3 with both terms multiplied by 100, and the answer is the reduced
  // form.
  EXPECT_EQ(nrp::SimplifyFractionItem(2, 3, 100).Given, "#COC(200#N)(300#COC)");
  EXPECT_EQ(nrp::SimplifyFractionItem(2, 3, 100).Answer, "#COC(2#N)(3#COC)");
  // Two whole figures of 4/4 and one of 3/4 make 2 3/4, which is (2·4 + 3)/4 = 11/4.
  const kit::ListItem mixed = nrp::MixedNumberFiguresItem("PET", 2, 3, 4);
  EXPECT_EQ(mixed.Given,
            "#IMG('M_FRA_PET_4_4.gif'DXmm=15:DYmm=-15:#IMG) #IMG('M_FRA_PET_4_4.gif'DXmm=15:DYmm=-15:#IMG) "
            "#IMG('M_FRA_PET_3_4.gif'DXmm=15:DYmm=-15:#IMG)");
  EXPECT_EQ(mixed.Answer, "2#COC(3#N)(4#COC) = #COC(11#N)(4#COC)");
  // 1/4 and 5/6 are written over the least common multiple 12, giving 3/12 and 10/12.
  EXPECT_EQ(nrp::CommonDenominatorItem({1, 5}, {4, 6}).Answer, "#COC(3#N)(12#COC),  #COC(10#N)(12#COC)");
}

TEST_F(DecimalsIntegersTest, FractionListsAgreeWithTheirFractions) {
  static const std::regex kPicture(R"(M_FRA_(CIR|PET|POL|STA)_(\d+)_(\d+)\.gif)");
  for (std::uint64_t seed = 1; seed <= 15; ++seed) {
    // In each item, the answer rewrites every given fraction, in the same order, over the least
    // common multiple of the given denominators. No given fraction may be a whole number.
    const auto common = Generate(114, static_cast<int>(seed % 2), 26, seed);
    const auto given = Entries(common.Statement), answers = Entries(common.Solution);
    ASSERT_EQ(given.size(), 26u);
    for (size_t k = 0; k < given.size(); ++k) {
      std::vector<std::pair<long long, long long>> shown, written;
      static const std::regex kFraction(R"(#COC\((\d+)#N\)\((\d+)#COC\))");
      // The list is picked by comparing addresses, so fractions from the statement go to shown and
      // those from the answer go to written.
      for (const auto* list : {&given[k].Text, &answers[k].Text}) {
        auto& into = list == &given[k].Text ? shown : written;
        for (auto it = std::sregex_iterator(list->begin(), list->end(), kFraction); it != std::sregex_iterator(); ++it)
          into.emplace_back(std::stoll((*it)[1]), std::stoll((*it)[2]));
      }
      ASSERT_EQ(shown.size(), written.size());
      // L starts at 1 so the first std::lcm returns that fraction's denominator. For 1/4 and 5/6,
      // L becomes 4 and then 12.
      long long L = 1;
      for (const auto& [n, d] : shown) {
        L = std::lcm(L, d);
        EXPECT_NE(n % d, 0) << given[k].Text;
      }
      for (size_t j = 0; j < shown.size(); ++j) {
        EXPECT_EQ(written[j].second, L);
        EXPECT_EQ(Rational(written[j].first, written[j].second), Rational(shown[j].first, shown[j].second));
      }
    }

    // Each of the 8 items must come back in strictly ascending order. Sorting the shuffled
    // fractions must give the same list, so no value may be dropped, added or repeated.
    const auto order = Generate(58, 0, 26, seed);
    const auto shuffled = Entries(order.Statement), sorted = Entries(order.Solution);
    ASSERT_EQ(shuffled.size(), 8u);
    for (size_t k = 0; k < shuffled.size(); ++k) {
      auto a = FractionList(shuffled[k].Text, "_ ,  "), b = FractionList(sorted[k].Text, " < ");
      for (size_t j = 1; j < b.size(); ++j) EXPECT_TRUE(b[j - 1] < b[j]) << sorted[k].Text;
      std::sort(a.begin(), a.end());
      EXPECT_EQ(a, b);
    }

    const auto simplify = Generate(57, 0, 26, seed);
    const auto big = Entries(simplify.Statement), small = Entries(simplify.Solution);
    for (size_t k = 0; k < big.size(); ++k) {
      std::smatch m;
      // The given fraction is read with its own pattern, not through Fraction, because it is not
      // in lowest terms. The answer must be its reduced form and below 1.
      ASSERT_TRUE(std::regex_match(big[k].Text, m, std::regex(R"(#COC\((\d+)#N\)\((\d+)#COC\))")));
      EXPECT_EQ(Fraction(small[k].Text), Rational(std::stoll(m[1]), std::stoll(m[2])));
      EXPECT_TRUE(Fraction(small[k].Text) < Rational(1));
    }

    // The pictures' fractions are summed; for example, 4/4 + 4/4 + 3/4 = 11/4. That sum must equal
    // both the mixed number (a one-digit whole part plus a fraction) and the improper fraction
    // after "=".
    const auto mixed = Generate(115, static_cast<int>(seed % 4), 26, seed);
    const auto figures = Entries(mixed.Statement), numbers = Entries(mixed.Solution);
    ASSERT_EQ(figures.size(), 12u);
    for (size_t k = 0; k < figures.size(); ++k) {
      Rational shown;
      std::string shape;
      for (auto it = std::sregex_iterator(figures[k].Text.begin(), figures[k].Text.end(), kPicture);
           it != std::sregex_iterator(); ++it) {
        shown += Rational(std::stoll((*it)[2]), std::stoll((*it)[3]));
        // Every picture in one item must be of the same shape as the one before it.
        if (!shape.empty()) { EXPECT_EQ(shape, (*it)[1].str()); }
        shape = (*it)[1];
      }
      std::smatch m;
      ASSERT_TRUE(std::regex_match(numbers[k].Text, m, std::regex(R"((\d)(#COC.*#COC\)) = (#COC.*))"))) << numbers[k].Text;
      EXPECT_EQ(Rational(std::stoll(m[1])) + Fraction(m[2]), shown);
      EXPECT_EQ(Fraction(m[3]), shown);
    }
  }
}

TEST_F(DecimalsIntegersTest, NumberLineFractionsAreReducedAndBelowFour) {
  // The picture must match this exact markup: one jpg placed at 40 by 12.
  static const std::regex kPicture(R"(^#RW1\)#RW2\(#RW2\)#RWS\) #IMG\('[^']+\.jpg'DXmm=40:DYmm=12:#IMG\)$)");
  for (int type : {105, 106}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      const auto p = Generate(type, 0, 26, seed * 3 + type);
      const auto given = Entries(p.Statement), answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u);
      ASSERT_EQ(answers.size(), 26u);
      std::set<std::string> fractions;
      for (size_t k = 0; k < given.size(); ++k) {
        // Type 105 shows the fraction and answers with the picture; type 106 is the reverse.
        const std::string& fraction = type == 105 ? given[k].Text : answers[k].Text;
        const std::string& picture = type == 105 ? answers[k].Text : given[k].Text;
        EXPECT_TRUE(std::regex_match(picture, kPicture)) << picture;
        const Rational v = Fraction(fraction);
        EXPECT_TRUE(v.Abs() < Rational(4)) << fraction;
        // A denominator from 2 to 6 also rules out whole numbers, which Fraction reads with
        // denominator 1.
        EXPECT_TRUE(v.Den() >= 2 && v.Den() <= 6) << fraction;
        // No fraction text may appear twice in one list.
        EXPECT_TRUE(fractions.insert(fraction).second);
      }
    }
  }
}

// Asking for 15 items must yield 11. Each square root's answer must contain the picture named by
// its radicand, and no radicand may repeat within a list.
TEST_F(DecimalsIntegersTest, EachRootIsAnsweredWithItsConstruction) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const auto p = Generate(104, 0, 15, seed);
    const auto given = Entries(p.Statement), answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), 11u);
    std::set<std::string> roots;
    for (size_t k = 0; k < given.size(); ++k) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(given[k].Text, m, std::regex(R"(#SQR\((\d+)#SQR\))"))) << given[k].Text;
      EXPECT_NE(answers[k].Text.find("#IMG('M_RAIZ" + m[1].str() + ".gif'DXmm=42.25:DYmm=-26:#IMG)"), std::string::npos)
          << answers[k].Text;
      roots.insert(m[1]);
    }
    EXPECT_EQ(roots.size(), 11u);
  }
}
