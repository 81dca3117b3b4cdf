// Every type of the equations module over variants 0 to 13, item counts and
// places in a group (a damaged group size of 00 included): a clean list with
// as many items as asked, every statement item with its answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

// Type and most items.
const std::pair<int, int> kTypes[] = {
    {1, 26},  {2, 26},  {3, 26},  {4, 26},  {5, 26},  {6, 24},  {7, 26},  {9, 21},  {8, 26},  {10, 26}, {11, 26}, {12, 26}, {13, 26}, {16, 24},
    {17, 24}, {20, 8},  {21, 20}, {24, 21}, {27, 26}, {28, 20}, {29, 26}, {30, 21}, {31, 21}, {32, 26}, {34, 26}, {35, 24}, {36, 26}, {37, 26}, {38, 26}, {39, 18}, {40, 26}, {41, 18}, {42, 24}, {43, 18}, {44, 26}, {45, 18},
    {46, 24}, {47, 18}, {51, 26}, {52, 26}, {53, 21}, {54, 21}, {55, 26}, {56, 26}, {57, 26}, {58, 26}, {60, 26}};

// Group size and place: alone, the three places of a group of three, and a damaged 00.
const std::pair<int, int> kGroups[] = {{1, 1}, {3, 1}, {3, 2}, {3, 3}, {0, 0}};

// The sweep goes in shares, which ctest runs side by side: share k takes
// every fourth type from the k-th on.
constexpr size_t kSweepShares = 4;
class EquationsSweepTest : public gen_test::GeneratorsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(EquationsSweepTest, EveryTypeEveryVariantAndGroupMakesACleanList) {
  for (size_t share = GetParam(); share < std::size(kTypes); share += kSweepShares) {
    const auto [type, most] = kTypes[share];
    for (int variant = 0; variant <= 13; ++variant) {
      for (int items : {1, 3, 30}) {
        for (const auto& [size, index] : kGroups) {
          const std::uint64_t seed = static_cast<std::uint64_t>(type * 1000 + variant * 10 + items + size + index);
          const auto p = gen_test::Generate("ANEU_MATE_ECU", type, variant, items, seed, size, index);
          const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                    " items " + std::to_string(items) + " group " + std::to_string(size) + "/" +
                                    std::to_string(index);
          ASSERT_FALSE(txt::StartsWith(p.Statement, "<")) << where << ": " << p.Statement;
          ASSERT_EQ(p.Statement.find("<ERROR"), std::string::npos) << where << ": " << p.Statement;
          EXPECT_TRUE(p.RoutineFound) << where;
          EXPECT_TRUE(p.MissedKeys.empty()) << where;
          for (const std::string* text : {&p.Statement, &p.Solution}) {
            EXPECT_TRUE(kit::UnfilledPlaceholders(*text).empty()) << where;
            for (const char* bad : {"inf", "nan", "INF", "NAN"}) EXPECT_EQ(text->find(bad), std::string::npos) << where;
          }
          const size_t expected = static_cast<size_t>(std::min(std::clamp(items, 2, 26), most));
          EXPECT_EQ(gen_test::Entries(p.Statement).size(), expected) << where;
          EXPECT_EQ(gen_test::Entries(p.Solution).size(), expected) << where;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Share1, EquationsSweepTest, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Share2, EquationsSweepTest, ::testing::Values(1));
INSTANTIATE_TEST_SUITE_P(Share3, EquationsSweepTest, ::testing::Values(2));
INSTANTIATE_TEST_SUITE_P(Share4, EquationsSweepTest, ::testing::Values(3));

}  // namespace
