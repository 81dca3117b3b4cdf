// The chances a table-driven draw uses must be RandomInRange's own: compared
// with how often RandomInRange gives each number over many draws.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/services/random_chances.h"
#include "core/services/random_values.h"
#include "platform/random.h"

namespace {

// For each range, 400000 draws are counted per value. Each count must lie within five standard
// deviations (sqrt of the expected count) plus 1 of chance times draws.
TEST(RandomChancesTest, WholeGridChancesAreRandomInRangesFrequencies) {
  struct Range {
    int minimum, maximum;
    bool nonZero;
  };
  constexpr int kDraws = 400000;
  // A fixed seed makes the draws, and so any failure, repeat from run to run.
  platform::SeedRandom(17);
  for (const Range& r : {Range{-9, 9, true}, Range{-5, 9, false}, Range{1, 9, true}, Range{0, 1, false}}) {
    const std::vector<double> chances = WholeGridChances(r.minimum, r.maximum, r.nonZero);
    ASSERT_EQ(chances.size(), static_cast<size_t>(r.maximum - r.minimum + 1));
    std::vector<int> counts(chances.size(), 0);
    for (int k = 0; k < kDraws; ++k)
      ++counts[static_cast<size_t>(RandomInRange(r.minimum, r.maximum, 1, r.nonZero) - r.minimum)];
    for (size_t v = 0; v < chances.size(); ++v) {
      const double expected = chances[v] * kDraws;
      EXPECT_NEAR(counts[v], expected, 5 * std::sqrt(expected) + 1) << r.minimum << ".." << r.maximum << " value " << v;
    }
  }
  // The range 0..0 with nonZero leaves no allowed value, so its single chance is 0.
  EXPECT_EQ(WholeGridChances(0, 0, true), std::vector<double>{0});
}

TEST(RandomChancesTest, TableDrawsFollowTheWeights) {
  // The weights total 4, so index 1 should come up 3/4 of the time: 30000 of 40000 draws, and
  // index 3 the rest.
  const ChanceTable table({0, 3, 0, 1, 0});
  std::vector<int> counts(5, 0);
  platform::SeedRandom(5);
  for (int k = 0; k < 40000; ++k) ++counts[static_cast<size_t>(table.Draw())];
  EXPECT_EQ(counts[0] + counts[2] + counts[4], 0);  // a weight of 0 is never drawn
  EXPECT_NEAR(counts[1], 30000, 400);
  // With no positive weight, whether all zero or empty, Draw returns -1.
  EXPECT_EQ(ChanceTable({0, 0}).Draw(), -1);
  EXPECT_EQ(ChanceTable({}).Draw(), -1);
}

}  // namespace
