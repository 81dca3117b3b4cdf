// Whole numbers: long divisions, products, missing factors, square roots,
// divisors and prime factorisations. The worked examples from fixed numbers,
// and every generated answer checked in the test's own integer arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <regex>
#include <set>

#include "core/generation/notation.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/nrp/whole_numbers.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::Entries;
using nrp_test::Generate;

// The fixture adds nothing to the shared generator fixture.
class WholeNumbersTest : public gen_test::GeneratorsTest {
};

// Trims the text and drops "_ " digit groups before reading, so " 1_ 234 " gives 1234. Text with
// no leading number makes stoll throw.
long long Whole(const std::string& text) { return std::stoll(txt::ReplaceAll(txt::Trim(text), "_ ", "")); }

// Notation is shared state, so each layout sets the language before building the item and reading
// the generated heading.
TEST_F(WholeNumbersTest, WorkedExamplesFromFixedNumbers) {
  const struct {
    const char* language;
    const char* given;
    const char* heading;
  } layouts[] = {
      {"ESP", "  845  #CDE(  7    #CDE)", ":&LF&SP="},
      {"ENG", "  7 #CDI(  845    #CDI)", ":&LF&LF&SP="},
      {"FRA", "  7 #CDI(  845    #CDI)", ":&LF&SP="},
  };
  for (const auto& l : layouts) {
    Notation().LanguageCode = l.language;
    const kit::ListItem item = nrp::WholeDivisionItem(845, 7);
    EXPECT_EQ(item.Given, l.given) << l.language;
    // This answer is the same in every layout: 845 = 7 · 120 + 5.
    EXPECT_EQ(item.Answer, "&+I q = 120,  r = &-I5") << l.language;
    EXPECT_NE(Generate(97, 0, 3, 5).Statement.find(l.heading), std::string::npos) << l.language;
  }
  // The language goes back to English because the expectations that follow compare English words
  // such as "is composite".
  Notation().LanguageCode = "ENG";

  EXPECT_EQ(nrp::DivisorsItem(12).Answer, "{_ 1_ , 2_ , 3_ , 4_ , 6_ , 12_ }.  12 is composite.");
  EXPECT_EQ(nrp::DivisorsItem(13).Answer, "{_ 1_ , 13_ }.  13 is prime.");
  // The exponents line up with 2, 3 and 5 here: 2^3 · 3^2 · 5 = 8 · 9 · 5 = 360.
  EXPECT_EQ(nrp::FactorisationItem({3, 2, 1, 0, 0, 0, 0}).Answer, "360 = 2^3&+B &· &-B3^2&+B &· &-B5");
  // 45^2 = 2025, so the remainder is 0.
  EXPECT_EQ(nrp::SquareRootRemainderItem(2025).Answer, "&+IRoot = 45.  Remainder = 0&-I");
  // Form 3 with P = 56: four blanks between the box's own two.
  EXPECT_EQ(nrp::MissingFactorItem(3, 7, 8).Given, " 8 &· 7 = #REC(      #REC)");
  EXPECT_EQ(nrp::MissingFactorItem(3, 7, 8).Answer, " 8 &· 7 = #REC( 56 #REC)");
  // Form 1 boxes the first factor, while form 3 boxes the product.
  EXPECT_EQ(nrp::MissingFactorItem(1, 7, 8).Answer, " #REC( 8 #REC) &· 7 = 56");
}

TEST_F(WholeNumbersTest, DivisionsProductsAndMissingFactors) {
  // The divisor comes first and the dividend second, with the spacing fixed.
  static const std::regex kDivision(R"(^ *(\d+) #CDI\(  (\d+)    #CDI\)$)");
  static const std::regex kQuotient(R"(^&\+I q = ([\d_ ]+),  r = &-I([\d_ ]+)$)");
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const auto d = Generate(97, 0, 26, seed);
    const auto items = Entries(d.Statement), answers = Entries(d.Solution);
    ASSERT_EQ(items.size(), 26u);
    for (size_t k = 0; k < items.size(); ++k) {
      std::smatch g, a;
      ASSERT_TRUE(std::regex_match(items[k].Text, g, kDivision)) << items[k].Text;
      ASSERT_TRUE(std::regex_match(answers[k].Text, a, kQuotient)) << answers[k].Text;
      const long long divisor = Whole(g[1]), dividend = Whole(g[2]), q = Whole(a[1]), r = Whole(a[2]);
      EXPECT_GE(divisor, 2);
      EXPECT_LE(divisor, 9);
      EXPECT_GE(dividend, 10);
      // This is Euclidean division: 845 = 120 · 7 + 5 with 5 < 7.
      EXPECT_EQ(q * divisor + r, dividend);
      EXPECT_LT(r, divisor);
    }
    const auto p = Generate(13, 0, 26, seed);
    const auto factors = Entries(p.Statement), products = Entries(p.Solution);
    ASSERT_EQ(factors.size(), 26u);
    for (size_t k = 0; k < factors.size(); ++k) {
      const auto parts = txt::Split(factors[k].Text, " &· ");
      ASSERT_EQ(parts.size(), 2u);
      EXPECT_EQ(Whole(parts[0]) * Whole(parts[1]), Whole(products[k].Text));
      EXPECT_EQ(parts[0].find("_ "), std::string::npos) << "factors are never grouped";
    }
    // Across the seeds the variant cycles through 0, 1 and 2.
    const int variant = static_cast<int>(seed % 3);
    const auto m = Generate(98, variant, 26, seed);
    const auto boxes = Entries(m.Statement), filled = Entries(m.Solution);
    ASSERT_EQ(boxes.size(), 26u);
    for (size_t k = 0; k < boxes.size(); ++k) {
      // The boxed value completes the product, in the box the statement left empty.
      const std::string text = std::regex_replace(filled[k].Text, std::regex(R"(#REC\( (\d+) #REC\))"), "$1");
      std::smatch e;
      ASSERT_TRUE(std::regex_match(text, e, std::regex(R"(^ *(\d+) &· (\d+) = (\d+)$)"))) << filled[k].Text;
      EXPECT_EQ(Whole(e[1]) * Whole(e[2]), Whole(e[3]));
      // The form rotates with the item index and the variant. For k = 1 and variant 0 it is
      // (1+1+0)%3+1 = 3, so that box must follow " = ". For k = 0 and variant 2 it is 1.
      const int form = (static_cast<int>(k) + 1 + variant) % 3 + 1;
      const size_t box = boxes[k].Text.find("#REC(");
      const size_t equals = boxes[k].Text.find(" = ");
      EXPECT_EQ(form == 3, box > equals) << boxes[k].Text;
    }
  }
}

TEST_F(WholeNumbersTest, SquareRootsDivisorsAndFactorisations) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const auto mental = Generate(54, 0, 26, seed);
    const auto squares = Entries(mental.Statement), roots = Entries(mental.Solution);
    // Type 54 gives only nine entries even though 26 items are asked for.
    ASSERT_EQ(squares.size(), 9u);
    std::set<long long> seen;
    for (size_t k = 0; k < squares.size(); ++k) {
      const long long s = Whole(roots[k].Text);
      EXPECT_EQ(squares[k].Text, "#SQR(" + std::to_string(s * s) + "#SQR)");
      // Roots stay between 2 and 12 and never repeat within one problem.
      EXPECT_TRUE(s >= 2 && s <= 12);
      EXPECT_TRUE(seen.insert(s).second);
    }

    const auto remainder = Generate(55, 0, 26, seed);
    const auto numbers = Entries(remainder.Statement), results = Entries(remainder.Solution);
    ASSERT_EQ(numbers.size(), 12u);
    bool previousSquare = false;
    for (size_t k = 0; k < numbers.size(); ++k) {
      std::smatch n, a;
      ASSERT_TRUE(std::regex_match(numbers[k].Text, n, std::regex(R"(#SQR\(([\d_ ]+)#SQR\))")));
      ASSERT_TRUE(std::regex_match(results[k].Text, a, std::regex(R"(Root = (\d+)\.  Remainder = (\d+))"))) << results[k].Text;
      const long long N = Whole(n[1]), q = Whole(a[1]), r = Whole(a[2]);
      // q must be the integer square root. For N = 50, q = 7 because 49 ≤ 50 < 64, and r = 1.
      EXPECT_TRUE(q * q <= N && N < (q + 1) * (q + 1)) << N;
      EXPECT_EQ(r, N - q * q);
      // No two consecutive numbers may both be perfect squares.
      EXPECT_FALSE(previousSquare && r == 0) << "two perfect squares running";
      previousSquare = r == 0;
    }

    const auto divisors = Generate(53, 0, 26, seed);
    const auto asked = Entries(divisors.Statement), listed = Entries(divisors.Solution);
    ASSERT_EQ(asked.size(), 16u);
    for (size_t k = 0; k < asked.size(); ++k) {
      const int N = static_cast<int>(Whole(asked[k].Text));
      std::string expected;
      int count = 0;
      for (int d = 1; d <= N; ++d)
        if (N % d == 0) expected += (count++ ? "_ , " : "") + std::to_string(d);
      EXPECT_EQ(listed[k].Text, "{_ " + expected + "_ }.  " + std::to_string(N) + (count == 2 ? " is prime." : " is composite."));
    }

    const auto factors = Generate(56, 0, 26, seed);
    const auto shown = Entries(factors.Statement), written = Entries(factors.Solution);
    ASSERT_EQ(shown.size(), 26u);
    std::set<long long> distinct;
    for (size_t k = 0; k < shown.size(); ++k) {
      const long long N = Whole(shown[k].Text);
      EXPECT_TRUE(N >= 18 && N <= 2000) << N;
      EXPECT_TRUE(distinct.insert(N).second);
      const std::string prefix = shown[k].Text + " = ";
      ASSERT_TRUE(txt::StartsWith(written[k].Text, prefix)) << written[k].Text;
      long long product = 1;
      // Each factor is a prime p, or p^e with a single-digit exponent.
      for (const std::string& f : txt::Split(written[k].Text.substr(prefix.size()), "&+B &· &-B")) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(f, m, std::regex(R"((\d+)(\^(\d))?)"))) << f;
        const long long p = std::stoll(m[1]);
        for (long long d = 2; d * d <= p; ++d) EXPECT_NE(p % d, 0) << p << " is not prime";
        const int e = m[3].matched ? std::stoi(m[3]) : 1;
        EXPECT_GE(e, 1);
        for (int j = 0; j < e; ++j) product *= p;
      }
      // Multiplying the factors back must rebuild N, for example 2^3 · 3^2 · 5 = 360.
      EXPECT_EQ(product, N);
    }
  }
}

}  // namespace
