// The lettered exercise-list frame and the placeholder filler that every
// generator module shares.
#include <gtest/gtest.h>

#include "core/generation/problem_context.h"
#include "core/generation/type_declaration.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/placeholder_filler.h"
#include "tests/test_support.h"

namespace {

using namespace kit;

ListItem Item(const std::string& key, const std::string& given, const std::string& answer) {
  ListItem item;
  item.Key = key;
  item.Given = given;
  item.Answer = answer;
  return item;
}

class ExerciseListTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  void TearDown() override { testing_support::ResetProgramState(); }
};

TEST_F(ExerciseListTest, ItemCountClampsFirstThenTakesTheMaximum) {
  struct Case {
    int requested;
    int maximum;
    int expected;
  } cases[] = {{0, 27, 2}, {1, 27, 2}, {7, 27, 7}, {30, 27, 26},
               {20, 12, 12}, {30, 3, 3}, {1, 3, 2}, {5, 0, 0}};
  for (const Case& c : cases) {
    Ctx().ProbItemCount = c.requested;
    Ctx().ProbMaxItems = c.maximum;
    EXPECT_EQ(ListItemCount(), c.expected) << c.requested << " with maximum " << c.maximum;
  }
}

TEST_F(ExerciseListTest, DeclaredMaximumHoldsWhenGenerating) {
  Ctx().ProbCatalogMode = false;
  Ctx().ProbMaxItems = 27;
  EXPECT_FALSE(DeclareType("2", 12));
  EXPECT_EQ(Ctx().ProbMaxItems, 12);
  EXPECT_TRUE(Ctx().ProbKind.empty());  // the kind is declared in catalogue mode only
}

TEST_F(ExerciseListTest, RowsEndAfterTheLastColumnAndTheLastEntryOnce) {
  const ColumnSet three = ColumnSet({5, 35, 65});
  EXPECT_EQ(ListEntries(three, {"A", "B", "C", "D"}),
            "&SP=5:&+Ba)&-B  A&SP=35:&+Bb)&-B  B&SP=65:&+Bc)&-B  C&LF&SP=5:&+Bd)&-B  D&LF");
  // The last entry in the last column: one line end, then the list's closing.
  const ColumnSet italic = ColumnSet({10, 50}).BeforeLabel("&-I").Separator("&+I ").ItemClose("&-I").LineEnd("&LF&LF").Closing("&LF");
  EXPECT_EQ(ListEntries(italic, {"x", "y"}), "&SP=10:&-I&+Ba)&-B&+I x&-I&SP=50:&-I&+Bb)&-B&+I y&-I&LF&LF&LF");
  EXPECT_EQ(ListEntries(italic, {}), "");
}

TEST_F(ExerciseListTest, TwentySixItemsEndWithZ) {
  std::vector<std::string> texts(26, "t");
  const std::string list = ListEntries(ColumnSet({5, 28, 51, 74}).LineEnd("&LF&LF"), texts);
  EXPECT_NE(list.find("&+Bz)&-B  t&LF&LF"), std::string::npos);
  EXPECT_EQ(list.find("&+B{)"), std::string::npos);
  // Seven rows: six of four items and one of two.
  size_t rows = 0;
  for (size_t at = list.find("&LF&LF"); at != std::string::npos; at = list.find("&LF&LF", at + 6)) ++rows;
  EXPECT_EQ(rows, 7u);
}

TEST_F(ExerciseListTest, RedrawsRepeatedKeysAndEndsTheListAtTheBound) {
  int calls = 0;
  // Only three distinct keys exist: the fourth item cannot be drawn and the list ends with three.
  const auto items = DrawDistinctItems(
      6,
      [&](int, int) -> std::optional<ListItem> {
        ++calls;
        const std::string k = std::to_string(calls % 3);
        return Item(k, "given " + k, "answer " + k);
      },
      50);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_NE(items[0].Key, items[1].Key);
  EXPECT_NE(items[1].Key, items[2].Key);
  EXPECT_NE(items[0].Key, items[2].Key);
  EXPECT_LE(calls, 3 + 50);

  // A draw that fails its conditions is asked again with the attempt counted.
  std::vector<int> attempts;
  const auto one = DrawDistinctItems(1, [&](int i, int attempt) -> std::optional<ListItem> {
    attempts.push_back(attempt);
    if (attempt < 2) return std::nullopt;
    return Item("k", std::to_string(i), "");
  });
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(attempts, (std::vector<int>{0, 1, 2}));
}

TEST_F(ExerciseListTest, KeysKeepNumbersApart) {
  EXPECT_NE(ItemKey({1, 23}), ItemKey({12, 3}));
  EXPECT_EQ(ItemKey({0.5, -2}), ItemKey({0.5, -2}));
}

TEST(PlaceholderFiller, FillsInOrderEveryOccurrenceExactCase) {
  PlaceholderFiller fill;
  fill.Set("T", "ten").SetNumber("V0", 2.5, "& m/s").Set("T0", "zero");
  // "%T%" first, so "%T0%" is untouched by it; lower case stays.
  EXPECT_EQ(fill.Apply("%T% %V0% %T0% %t% %T%"), "ten 2&.5& m/s zero %t% ten");

  PlaceholderFiller articles;
  articles.SetNumberWithArticle("AAN_M", 8, true, "-g").SetNumberWithArticle("LAAN_M", 18, false, "-g")
      .SetWordWithArticle("OBJ", "apple", false);
  EXPECT_EQ(articles.Apply("%AAN_M% block, %LAAN_M% block, %OBJ%"), "An 8-g block, an 18-g block, an apple");
}

TEST(PlaceholderFiller, FindsWhatIsLeft) {
  EXPECT_EQ(UnfilledPlaceholders("50% of %N% is %AAN_X1%"), (std::vector<std::string>{"N", "AAN_X1"}));
  EXPECT_TRUE(UnfilledPlaceholders("100% sure, 5 %").empty());
}

}  // namespace
