// Worked examples of the probability lists, found among seeded draws: the
// printed item and its answer exactly as the page shows them.
#include <gtest/gtest.h>

#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

class StatisticsExamplesTest : public gen_test::GeneratorsTest {
};

TEST_F(StatisticsExamplesTest, ItemsAndTheirAnswers) {
  const struct {
    int Type;
    std::string Item, Answer;
  } kCases[] = {
      {25, "&+IP&-I(&+Iz&-I < 1&.2)", "0&.8849"},
      {25, "&+IP&-I(&+Iz&-I > -1)", "0&.8413"},
      {28, "&+IP&-I(&+Iz&-I &>= &+Ik&-I) = 0&.9554", "&+Ik&-I = -1&.7"},
      {28, "&+IP&-I(-&+Ik&-I < &+Iz&-I < &+Ik&-I) = 0&.9545", "&+Ik&-I = 2"},
  };
  for (const auto& c : kCases) {
    std::string answer = "(not found)";
    for (std::uint64_t seed = 1; seed <= 3000 && answer == "(not found)"; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", c.Type, 0, 26, seed);
      const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
      for (size_t k = 0; k < given.size() && k < answers.size(); ++k)
        if (given[k].Text == c.Item) answer = answers[k].Text;
    }
    EXPECT_EQ(answer, c.Answer) << c.Item;
  }
}

TEST_F(StatisticsExamplesTest, ListLayout) {
  // Three items a row; the last row ends even when it is not full; a binomial list stops at 16.
  const auto p = gen_test::Generate("ANEU_MATE_PES", 27, 0, 30, 4);
  EXPECT_EQ(gen_test::Entries(p.Statement).size(), 16u);
  EXPECT_NE(p.Statement.find(":&LF&SP=5:&+Ba)&-B  &+IP&-I("), std::string::npos) << p.Statement;
  EXPECT_NE(p.Statement.find("&SP=71:&+Bc)&-B  "), std::string::npos);
  EXPECT_NE(p.Statement.find("&SP=5:&+Bp)&-B  "), std::string::npos);
  EXPECT_EQ(p.Statement.substr(p.Statement.size() - 4), ")&LF");
  EXPECT_EQ(p.Solution.substr(0, 18), "&SP=10:&-I&+Ba)&-B");
  EXPECT_NE(p.Solution.find("&SP=40:&-I&+Bb)&-B  "), std::string::npos);
  EXPECT_NE(p.Solution.find("&SP=70:&-I&+Bc)&-B  "), std::string::npos);
}

}  // namespace
