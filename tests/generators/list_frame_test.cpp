// The lettered list's frame: how many items, how items are set out in rows
// with an empty line between them, and how the kind of each item is chosen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/generation/problem_context.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_kinds.h"
#include "generators/kit/list_writer.h"
#include "platform/random.h"
#include "tests/test_support.h"

namespace {

using namespace kit;

class ListFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  void TearDown() override { testing_support::ResetProgramState(); }
};

std::vector<std::string> Texts(int n) {
  std::vector<std::string> texts;
  for (int i = 1; i <= n; ++i) texts.push_back("T" + std::to_string(i));
  return texts;
}

TEST_F(ListFrameTest, ItemCountIsClampedToTwoAndTwentySixThenToTheMaximum) {
  struct Case {
    int asked;
    int maximum;
    int expected;
  } cases[] = {{0, 20, 2}, {1, 20, 2}, {26, 20, 20}, {26, 10, 10}, {30, 27, 26}, {7, 21, 7}};
  for (const Case& c : cases) {
    Ctx().ProbItemCount = c.asked;
    Ctx().ProbMaxItems = c.maximum;
    EXPECT_EQ(ListItemCount(), c.expected) << c.asked << " of " << c.maximum;
  }
}

TEST_F(ListFrameTest, BlankLineBetweenFullRowsOnly) {
  const ColumnSet two = Columns({5, 50}).BlankBetweenRows();
  struct Case {
    int n;
    const char* expected;
  } cases[] = {
      // The worked layout: five limits, two a line, an empty line between rows.
      {5, "&SP=5:&+Ba)&-B  T1&SP=50:&+Bb)&-B  T2&LF&LF&SP=5:&+Bc)&-B  T3&SP=50:&+Bd)&-B  T4&LF&LF"
          "&SP=5:&+Be)&-B  T5&LF"},
      // An even count ends with one line end, not two.
      {4, "&SP=5:&+Ba)&-B  T1&SP=50:&+Bb)&-B  T2&LF&LF&SP=5:&+Bc)&-B  T3&SP=50:&+Bd)&-B  T4&LF"},
      {2, "&SP=5:&+Ba)&-B  T1&SP=50:&+Bb)&-B  T2&LF"},
      {1, "&SP=5:&+Ba)&-B  T1&LF"},
  };
  for (const Case& c : cases) EXPECT_EQ(ListEntries(two, Texts(c.n)), c.expected) << c.n;
  // Tall rows (two line ends) take no gap.
  EXPECT_EQ(ListEntries(Columns({5, 55}).Tall(), Texts(3)),
            "&SP=5:&+Ba)&-B  T1&SP=55:&+Bb)&-B  T2&LF&LF&SP=5:&+Bc)&-B  T3&LF&LF");
}

TEST_F(ListFrameTest, SixAnswersMakeOneLineAndASeventhStartsTheNext) {
  const ColumnSet six = Columns({10, 24, 38, 52, 66, 80});
  EXPECT_EQ(ListEntries(six, Texts(6)),
            "&SP=10:&+Ba)&-B  T1&SP=24:&+Bb)&-B  T2&SP=38:&+Bc)&-B  T3&SP=52:&+Bd)&-B  T4&SP=66:&+Be)&-B  T5"
            "&SP=80:&+Bf)&-B  T6&LF");
  const std::string seven = ListEntries(six, Texts(7));
  EXPECT_EQ(seven.substr(seven.size() - 25), "&LF&SP=10:&+Bg)&-B  T7&LF");
}

TEST_F(ListFrameTest, CycleStartsAtTheKindAfterTheVariant) {
  for (int variant : {0, 1, 2, 7, 13}) {
    Ctx().ProbVariant = variant;
    for (int k : {3, 4, 8}) {
      ListKinds kinds = ListKinds::Cycle(k);
      EXPECT_EQ(kinds.Pick(1, 0), (variant + 1) % k + 1) << variant << " " << k;
      for (int i = 2; i <= 10; ++i) EXPECT_EQ(kinds.Pick(i, 0), (variant + i) % k + 1);
    }
  }
}

TEST_F(ListFrameTest, StrideOfThreeOrFiveVisitsEveryKindBeforeOneReturns) {
  std::set<int> strides;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    platform::SeedRandom(seed);
    Ctx().ProbVariant = static_cast<int>(seed);
    ListKinds kinds = ListKinds::Stride(8);
    strides.insert(kinds.StrideLength());
    std::set<int> seen;
    for (int i = 1; i <= 8; ++i) seen.insert(kinds.Pick(i, 0));
    EXPECT_EQ(seen.size(), 8u) << "seed " << seed;
    EXPECT_EQ(kinds.Pick(9, 0), kinds.Pick(1, 0));
    EXPECT_EQ(kinds.Pick(2, 0), (static_cast<int>(seed) + 2 * kinds.StrideLength()) % 8 + 1);
  }
  EXPECT_EQ(strides, (std::set<int>{3, 5}));
}

TEST_F(ListFrameTest, RandomKindAboveTheThresholdAndKeptOnRedraws) {
  platform::SeedRandom(5);
  Ctx().ProbVariant = 0;
  ListKinds kinds = ListKinds::CycleWithRandom(4, 3);
  std::map<int, int> offCycle;
  const int draws = 20000;
  for (int n = 0; n < draws; ++n) {
    const int i = n % 4 + 1;
    const int kind = kinds.Pick(i, 0);
    ASSERT_GE(kind, 1);
    ASSERT_LE(kind, 4);
    if (kind != i % 4 + 1) ++offCycle[kind];
  }
  // About one in ten is random, never above the upper bound 3 (kind 4 only by the cycle).
  int total = 0;
  for (const auto& [kind, count] : offCycle) total += count;
  EXPECT_NEAR(total, draws * 0.1 * 3 / 4, draws * 0.02);
  EXPECT_EQ(offCycle.count(4), 0u);

  // Kept kinds: a redraw of the same item keeps its first kind.
  ListKinds kept = ListKinds::CycleWithRandom(4, 4, 0.0).KeepingKind();
  for (int i = 1; i <= 50; ++i) {
    const int first = kept.Pick(i, 0);
    for (int attempt = 1; attempt < 5; ++attempt) EXPECT_EQ(kept.Pick(i, attempt), first);
  }
}

}  // namespace
