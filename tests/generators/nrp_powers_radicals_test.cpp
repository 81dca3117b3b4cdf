// Powers written as one power, powers of ten, rationalised denominators and
// sums of like radicals: the worked examples from fixed numbers, and every
// generated item's value read back from its markup and compared with its
// answer's (to 10 significant digits), with the answer in the form asked.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <regex>
#include <set>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/nrp/powers_of_ten.h"
#include "generators/roviv/nrp/radical_denominators.h"
#include "generators/roviv/nrp/single_powers.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::ComplexValueOf;
using nrp_test::Entries;
using nrp_test::Generate;

class PowersRadicalsTest : public gen_test::GeneratorsTest {
};

// Evaluates numeric markup with no letters bound.
double ValueOf(const std::string& markup) { return nrp_test::PowerRootValueOf(markup); }

// The 1e-10 relative tolerance, with a floor of 1e-10 for values below 1, gives the 10 significant
// digits; EXPECT lets later items still be checked after a mismatch.
void ExpectSameValue(const std::string& expression, const std::string& answer) {
  const double e = ValueOf(expression), a = ValueOf(answer);
  EXPECT_NEAR(e, a, 1e-10 * std::max(1.0, std::fabs(e))) << expression << " = " << answer;
}

TEST_F(PowersRadicalsTest, WorkedExamplesFromFixedNumbers) {
  // Each case pairs a label with the optional item and the exact answer. For 3/(√8 + 1), r = 8 and
  // t = 1: multiplying by √8 - 1 gives 3(√8 - 1)/7, and √8 = 2√2 makes it (6√2 - 3)/7.
  const struct {
    const char* what;
    std::optional<kit::ListItem> item;
    const char* answer;
  } cases[] = {
      {"3/(√8 + 1)", nrp::RationaliseBinomialItem(1, 3, 8, 1), "#COC(6_ #SQR(2#SQR) - 3#N)(7#COC)"},
      {"2/(√5 - 3)", nrp::RationaliseBinomialItem(2, 2, 5, 3), "#COC(-#SQR(5#SQR) - 3#N)(2#COC)"},
      {"4/(√5 + 1): no bar", nrp::RationaliseBinomialItem(1, 4, 5, 1), "#SQR(5#SQR) - 1"},
      {"√3/(√3 - 2)", nrp::RationaliseBinomialItem(3, 0, 3, 2), "-3 - 2_ #SQR(3#SQR)"},
      {"2√2 - 3√8 + √18", nrp::RootSumItem(false, 2, {2, -3, 1, 0}, {1, 2, 3, 4}), "-_ #SQR(2#SQR)"},
      {"a sum of 0", nrp::RootSumItem(false, 3, {2, -1, 0, 0}, {1, 2, 3, 4}), "0"},
      {"cube roots", nrp::RootSumItem(true, 2, {1, 1, 0, 0}, {1, 7, 3, 4}), "8#RAD(#RI(3#RI)2#RAD)"},
      {"k/√r", nrp::RationaliseSquareRootItem(1, 1, 7, 1), "#COC(#SQR(7#SQR)#N)(7#COC)"},
      {"√8/√3 keeps √24", nrp::RationaliseSquareRootItem(3, 8, 3, 1), "#COC(#SQR(24#SQR)#N)(3#COC)"},
      {"n-th root, m = 1", nrp::RationaliseNthRootItem(2, 3, 5, 1, 1), "#COC(2 #RAD(#RI(5#RI)3^4#RAD)#N)(3#COC)"},
  };
  for (const auto& c : cases) {
    // A builder that refuses its numbers returns no item, so presence is asserted before
    // dereferencing.
    ASSERT_TRUE(c.item) << c.what;
    EXPECT_EQ(c.item->Answer, c.answer) << c.what;
    ExpectSameValue(c.item->Given, c.item->Answer);
  }
  // With r = 4 and t = 2, r - t² is 0, so multiplying by the conjugate would leave a zero
  // denominator and no item is built.
  EXPECT_FALSE(nrp::RationaliseBinomialItem(1, 3, 4, 2)) << "r - t² = 0";

  // A null given means only the answer is pinned. In the first case R traces from (3²·3⁴)³·3² as
  // (2 + 4)·3 + 2 = 20.
  const struct {
    const char* what;
    std::optional<kit::ListItem> item;
    const char* given;
    const char* answer;
  } powers[] = {
      {"one base, form 2: R = 20", nrp::SinglePowerItem(2, 3, {0, 2, 3, 2, 0, 4, 0}),
       "(3^2&+B &· &-B3^4)^3&+B &· &-B3^2", "#POT(3#PB)(20#POT)"},
      {"one base, form 3: R = 0", nrp::SinglePowerItem(3, 2, {0, 2, 2, 2, 4, 4, 2}), nullptr, "1"},
      {"one base, R = 1: empty exponent", nrp::SinglePowerItem(3, 2, {0, 2, 2, 2, 4, 3, 2}), nullptr,
       "#POT(2#PB)(#POT)"},
      {"a fraction, R = -5 turned over", nrp::PositiveExponentItem(1, 2, 3, {0, -2, -2, 2, -1, 2, 2}, {}), nullptr,
       "#POT(#NES(()#COC(3#N)(2#COC)#NES)#PB)(5#POT)"},
      {"a fraction, R = 1: no brackets", nrp::PositiveExponentItem(1, 2, 3, {0, 2, -2, -2, 3, 2, 1}, {}), nullptr,
       "#COC(2#N)(3#COC)"},
      {"a reciprocal term", nrp::PositiveExponentItem(2, 2, 3, {0, 2, 2, 2, 2, 2, 2}, {false, false, false, true}),
       "#POT(#NES(()#COC(3#N)(2#COC)#NES)#PB)(-2#POT)", "#POT(#NES(()#COC(2#N)(3#COC)#NES)#PB)(10#POT)"},
      {"roots, form 1: sixth root of 2^7", nrp::SingleRootItem(1, 2, 3, 2, 3, 1, 2),
       "#RAD(#RI(#RI)2#RAD)&+B &· &-B#RAD(#RI(3#RI)2^2#RAD)", "#RAD(#RI(6#RI)2^7#RAD)"},
      {"roots, form 3: cube root of a", nrp::SingleRootItem(3, 5, 3, 2, 3, 1, 2),
       "#RAD(#RI(#RI)_ #RAD(#RI(3#RI)5^2#RAD)#RAD)", "#RAD(#RI(3#RI)5#RAD)"},
      {"roots: exponent 23 in two scripts", nrp::SingleRootItem(1, 2, 3, 2, 3, 5, 4), nullptr,
       "#RAD(#RI(6#RI)2^2^3#RAD)"},
  };
  for (const auto& c : powers) {
    ASSERT_TRUE(c.item) << c.what;
    // The given only has to contain the expected fragment, not equal it.
    if (c.given) { EXPECT_NE(c.item->Given.find(c.given), std::string::npos) << c.what << ": " << c.item->Given; }
    EXPECT_EQ(c.item->Answer, c.answer) << c.what;
    ExpectSameValue(c.item->Given, c.item->Answer);
  }
  EXPECT_FALSE(nrp::SingleRootItem(1, 2, 3, 2, 3, 4, 2)) << "the index divides the exponent";
  EXPECT_EQ(nrp::RootSumItem(false, 2, {2, -3, 1, 0}, {1, 2, 3, 4}).Given,
            "2#SQR(2#SQR) - 3#SQR(8#SQR) + #SQR(18#SQR)");
  // Zero digits are dropped, the tens term has no exponent and units stand bare: 30452 has no 10³
  // term, and 1040 ends at 4·10.
  EXPECT_EQ(nrp::PowersOfTenTerms(30452), "3&·10^4 + 4&·10^2 + 5&·10 + 2");
  EXPECT_EQ(nrp::PowersOfTenTerms(70305), "7&·10^4 + 3&·10^2 + 5");
  EXPECT_EQ(nrp::PowersOfTenTerms(1040), "1&·10^3 + 4&·10");
}

// A fraction of whole numbers over a whole denominator has no factor common to
// every term and the denominator; no root stays in a denominator.
void ExpectLowestTerms(const std::string& answer) {
  std::smatch m;
  // Only a fraction over a whole-number denominator is checked; any other answer returns at once,
  // and the denominator must exceed 1.
  if (!std::regex_match(answer, m, std::regex(R"(#COC\((.*)#N\)\((\d+)#COC\))"))) return;
  const std::string top = m[1];
  std::int64_t g = std::stoll(m[2]);
  EXPECT_GT(g, 1) << answer;
  // Each term's coefficient: the number before its root, or the whole number.
  const std::string plain = std::regex_replace(top, std::regex(R"(#(SQR|RAD)\(.*?#(SQR|RAD)\))"), "R");
  static const std::regex kTerm(R"((\d*)(?:_ | )?(R?))");
  // Terms split at " - " and " + ", minus signs are removed, and a term with no digits counts 1:
  // (6√2 - 3)/7 gives gcd(7, 6, 3) = 1.
  for (const std::string& t : txt::Split(txt::ReplaceAll(txt::ReplaceAll(plain, " - ", "|"), " + ", "|"), "|")) {
    const std::string term = txt::Trim(txt::ReplaceAll(t, "-", ""));
    std::smatch tm;
    ASSERT_TRUE(std::regex_match(term, tm, kTerm)) << answer << " term " << term;
    g = std::gcd(g, tm[1].length() ? std::stoll(tm[1]) : 1);
  }
  EXPECT_EQ(g, 1) << answer;
}

TEST_F(PowersRadicalsTest, EveryItemHasTheValueOfItsAnswer) {
  for (int type : {95, 96, 136, 138, 6, 7, 135, 137, 5, 23, 24, 78, 25, 123}) {
    for (std::uint64_t seed = 1; seed <= 15; ++seed) {
      // Variants 0 to 4 cycle with the seed, and adding the type to the seed keeps types apart.
      const auto p = Generate(type, static_cast<int>(seed % 5), 26, seed * 101 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      // Four of the types list 12 items although 26 are asked for.
      ASSERT_EQ(given.size(), type == 96 || type == 138 || type == 7 || type == 137 ? 12u : 26u) << type;
      ASSERT_EQ(answers.size(), given.size());
      for (size_t k = 0; k < given.size(); ++k) {
        SCOPED_TRACE("type " + std::to_string(type));
        const std::string& a = answers[k].Text;
        ExpectSameValue(given[k].Text, a);
        // Every stretchy bracket opens with a pair of delimiters.
        for (const std::string& text : {given[k].Text, a})
          for (size_t at = text.find("#NES("); at != std::string::npos; at = text.find("#NES(", at + 1)) {
            // The two characters after "#NES(" are the delimiters, as "()" in
            // "#NES(()#COC(3#N)(2#COC)#NES)".
            const std::string pair = text.substr(at + 5, 2);
            EXPECT_TRUE(pair == "()" || pair == "[]" || pair == "{}" || pair == "||") << text;
          }
        if (type == 5) {
          // One root of index 2 or more whose exponent is no multiple of it.
          std::smatch m;
          ASSERT_TRUE(std::regex_match(a, m, std::regex(R"(#RAD\(#RI\((\d*)#RI\)(.*)#RAD\))"))) << a;
          // An empty index means a square root: the worked √2·∛(2²) is 2^(1/2 + 2/3) = 2^(7/6),
          // the answer of index 6 over 2^7.
          const int index = m[1].length() ? std::stoi(m[1]) : 2;
          EXPECT_GE(index, 2);
          std::smatch power;
          const std::string radicand = m[2];
          // A plain power's scripts join into one exponent, "2^2^3" being 23, a bare number has
          // exponent 1, and the exponent must not be a multiple of the index: 2^7 under index 6
          // leaves 7 % 6 = 1.
          if (std::regex_match(radicand, power, std::regex(R"(\d+((\^\d)*))"))) {
            const std::string digits = txt::ReplaceAll(power[1].str(), "^", "");
            EXPECT_NE((digits.empty() ? 1 : std::stoi(digits)) % index, 0) << a;
          }
        }
        if (type == 95 || type == 136 || type == 6 || type == 135) {
          // One power of a prime with a whole exponent (an empty slot for 1), or 1.
          EXPECT_TRUE(std::regex_match(a, std::regex(R"(1|#POT\((2|3|5|7|11|13)#PB\)\((|[2-9]|\d\d+)#POT\))"))) << a;
        }
        if (type == 96 || type == 138 || type == 7 || type == 137) {
          // A power of a fraction with a positive exponent (none for 1), or 1.
          EXPECT_TRUE(std::regex_match(
              a, std::regex(R"(1|#COC\(\d+#N\)\(\d+#COC\)|#POT\(#NES\(\(\)#COC\(\d+#N\)\(\d+#COC\)#NES\)#PB\)\([1-9]\d*#POT\))")))
              << a;
        }
        if (type == 23 || type == 24 || type == 78) ExpectLowestTerms(a);
      }
    }
  }
}

TEST_F(PowersRadicalsTest, ProductsAndPowersOfTen) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const auto p = Generate(43, 0, 26, seed);
    const auto given = Entries(p.Statement);
    const auto answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), 26u);
    std::set<std::string> seen;
    for (size_t k = 0; k < given.size(); ++k) {
      std::smatch m;
      // The statement must be exactly n copies of the base joined by the bold dot, with n from 2
      // to 6, and no answer may repeat within a list.
      ASSERT_TRUE(std::regex_match(answers[k].Text, m, std::regex(R"((\d+)\^([2-6]))"))) << answers[k].Text;
      const auto factors = txt::Split(given[k].Text, "&+B &· &-B");
      EXPECT_EQ(factors.size(), std::stoul(m[2]));
      for (const std::string& f : factors) EXPECT_EQ(f, m[1].str());
      EXPECT_TRUE(seen.insert(answers[k].Text).second);
    }
    for (int variant : {0, 1}) {
      // In variant 0 the statement holds the number and the solution its expansion, in variant 1
      // the reverse; ten items come back although 26 are asked for.
      const auto q = Generate(52, variant, 26, seed * 7 + variant);
      const auto items = Entries(q.Statement);
      const auto solved = Entries(q.Solution);
      ASSERT_EQ(items.size(), 10u);
      for (size_t k = 0; k < items.size(); ++k) {
        const std::string number = variant == 0 ? items[k].Text : solved[k].Text;
        const std::string terms = variant == 0 ? solved[k].Text : items[k].Text;
        // Digit groups are separated by "_ ", removed before parsing; the number must have four to
        // eight digits.
        const long long n = std::stoll(txt::ReplaceAll(number, "_ ", ""));
        EXPECT_GE(n, 1000);
        EXPECT_LT(n, 100000000);
        long long sum = 0;
        for (const std::string& t : txt::Split(terms, " + ")) {
          std::smatch m;
          ASSERT_TRUE(std::regex_match(t, m, std::regex(R"(([1-9])(&·10(\^([2-9]))?)?)"))) << t;
          // A term without "·10" is units, "·10" alone is tens and "·10^d" is 10^d: "4&·10^2" adds
          // 400 and "5&·10" adds 50.
          const int place = !m[2].matched ? 0 : m[4].matched ? std::stoi(m[4]) : 1;
          sum += std::stoll(m[1]) * static_cast<long long>(std::pow(10, place));
        }
        EXPECT_EQ(sum, n) << terms;
      }
    }
  }
}

}  // namespace
