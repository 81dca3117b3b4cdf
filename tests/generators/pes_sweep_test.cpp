// Every type of the statistics module over variants and places in a group (a
// damaged group size of 00 included): clean problems; a list with as many
// items as asked (at most its maximum), every item answered.
#include <gtest/gtest.h>

#include <algorithm>

#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

// Adds nothing to GeneratorsTest.
class StatisticsSweepTest : public gen_test::GeneratorsTest {
};

TEST_F(StatisticsSweepTest, EveryListVariantGroupAndItemCountMakesACleanList) {
  // Each list type is paired with the most items it prints; the binomial type 27 stops at 16.
  const std::pair<int, int> kTypes[] = {{25, 26}, {26, 26}, {27, 16}, {28, 26}};
  // Variant 8999 sits out of the ordinary range, next to variants 0 to 11.
  std::vector<int> variants = {8999};
  for (int v = 0; v <= 11; ++v) variants.push_back(v);
  for (const auto& [type, most] : kTypes) {
    for (int variant : variants) {
      for (int size = 0; size <= 3; ++size) {
        // A group size of 0 is tried only with index 0; sizes 1 to 3 take indices 1 to size.
        for (int index = std::min(size, 1); index <= size; ++index) {
          for (int items : {0, 1, 3, 16, 30}) {
            // For type 25, variant 3, group 2/1 and 16 items the seed is 2500000 + 300 + 20 + 1 +
            // 16 = 2500337.
            const auto seed = static_cast<std::uint64_t>(type * 100000 + variant * 100 + size * 10 + index + items);
            const auto p = gen_test::Generate("ANEU_MATE_PES", type, variant, items, seed, size, index);
            const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                      " group " + std::to_string(size) + "/" + std::to_string(index) + " items " +
                                      std::to_string(items);
            gen_test::ExpectCleanProblem(p, where);
            gen_test::ExpectItemsAnswered(p, true, where);
            // The count asked is clamped to 2..26 and then capped by the type's maximum. So 0 or 1
            // items give 2, and 30 items give 26, or 16 for type 27.
            EXPECT_EQ(gen_test::Entries(p.Statement).size(), static_cast<size_t>(std::min(std::clamp(items, 2, 26), most)))
                << where;
          }
        }
      }
    }
  }
}

// Table types print no list, so asking for three items must still leave no entries.
TEST_F(StatisticsSweepTest, EveryTableVariantAndGroupMakesACleanProblem) {
  std::vector<int> variants = {8999};
  for (int v = 0; v <= 11; ++v) variants.push_back(v);
  for (int type : {1, 2, 3, 29, 30, 31}) {
    for (int variant : variants) {
      for (int size = 0; size <= 3; ++size) {
        for (int index = std::min(size, 1); index <= size; ++index) {
          const auto seed = static_cast<std::uint64_t>(type * 100000 + variant * 100 + size * 10 + index);
          // The same variants, group sizes and indices as the list sweep, always asking for 3
          // items.
          const auto p = gen_test::Generate("ANEU_MATE_PES", type, variant, 3, seed, size, index);
          const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                    " group " + std::to_string(size) + "/" + std::to_string(index);
          gen_test::ExpectCleanProblem(p, where);
          // No list entry may appear in a table problem's statement.
          EXPECT_TRUE(gen_test::Entries(p.Statement).empty()) << where;
        }
      }
    }
  }
}

}  // namespace
