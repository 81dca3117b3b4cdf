// Every type of the trigonometry module over variants 0 to 14 and 8999 and
// item counts from 0 to 30: a clean problem, a list with as many items as
// asked (at most its maximum), every statement item answered.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

class TrigonometrySweepTest : public gen_test::GeneratorsTest {
};

std::vector<int> Variants() {
  std::vector<int> v;
  for (int k = 0; k <= 14; ++k) v.push_back(k);
  v.push_back(8999);
  return v;
}

TEST_F(TrigonometrySweepTest, EveryTypeVariantAndItemCountMakesACleanProblem) {
  // Type and most items (0 for a single problem).
  const std::pair<int, int> kTypes[] = {{1, 0}, {2, 0}, {3, 24}, {4, 26}, {9, 26}, {10, 26}};
  for (const auto& [type, most] : kTypes) {
    for (int variant : Variants()) {
      for (int items : {0, 1, 2, 13, 24, 26, 30}) {
        const std::uint64_t seed = static_cast<std::uint64_t>(type * 100000 + variant * 100 + items);
        const auto p = gen_test::Generate("ANEU_MATE_TRI", type, variant, items, seed);
        const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                  " items " + std::to_string(items);
        gen_test::ExpectCleanProblem(p, where);
        const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
        if (most == 0) {
          EXPECT_TRUE(given.empty()) << where;
          EXPECT_TRUE(txt::StartsWith(p.Solution, "&SP=10:")) << where;
          continue;
        }
        const size_t expected = static_cast<size_t>(std::min(std::clamp(items, 2, 26), most));
        ASSERT_EQ(given.size(), expected) << where;
        // An identity list answers with one dash: the proofs are the student's.
        if (type == 3) EXPECT_EQ(p.Solution, "&SP=10: -&LF") << where;
        else EXPECT_EQ(answers.size(), expected) << where;
      }
    }
  }
}

}  // namespace
