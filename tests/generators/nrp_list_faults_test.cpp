// Lists of the numbers module as a teacher reads them: no exercise twice, and
// as many exercises as asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generators/registry.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::Entries;
using nrp_test::Generate;

class NumbersListFaultsTest : public gen_test::GeneratorsTest {
};

// The printed text of each item of the statement, the first repeated one named.
std::string FirstRepeat(const std::string& statement) {
  std::set<std::string> seen;
  for (const auto& e : Entries(statement))
    if (!seen.insert(e.Text).second) return e.Text;
  return "";
}

TEST_F(NumbersListFaultsTest, ItemsThatPrintAlikeAreOneItem) {
  // Lists that once showed an exercise twice: the key held numbers the item
  // does not print (a third fraction, a denominator before reducing).
  struct Case {
    int type, variant, items;
    std::uint64_t seed;
  } cases[] = {{141, 3, 26, 100003}, {141, 223, 6, 100223}, {113, 166, 26, 100166}, {8, 2, 6, 97}};
  for (const Case& c : cases) {
    const auto p = Generate(c.type, c.variant, c.items, c.seed);
    EXPECT_EQ(Entries(p.Statement).size(), static_cast<size_t>(std::min(c.items, 26))) << c.type;
    EXPECT_EQ(FirstRepeat(p.Statement), "") << "type " << c.type << " seed " << c.seed;
  }
  // The fraction sums over many lists: every item printed once.
  for (int type : {8, 113, 141})
    for (std::uint64_t seed = 1; seed <= 60; ++seed)
      EXPECT_EQ(FirstRepeat(Generate(type, static_cast<int>(seed), 26, seed).Statement), "")
          << "type " << type << " seed " << seed;
}

TEST_F(NumbersListFaultsTest, ColouredFigureListsGiveEveryItemAsked) {
  // Seed 12 once ended a 26-item list at 25: the shape of the last item had
  // only a fraction left that the draw does not reach.
  const auto once = Generate(40, 3, 30, 12);
  EXPECT_EQ(Entries(once.Statement).size(), 26u);
  EXPECT_EQ(Entries(once.Solution).size(), 26u);
  for (int type : {40, 41})
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
      const auto p = Generate(type, static_cast<int>(seed % 4), 26, seed);
      ASSERT_EQ(Entries(p.Statement).size(), 26u) << "type " << type << " seed " << seed;
      EXPECT_EQ(Entries(p.Solution).size(), 26u) << "type " << type << " seed " << seed;
    }
}

// The lists whose rows hang pictures below them give each row, the last one
// too, the line ends that leave room for the pictures, and no more: a page
// sets the next problem after them. Type 104 once ended its solution with a
// fourth.
TEST_F(NumbersListFaultsTest, RowsOfHangingPicturesEndWithTheirOwnLineEnds) {
  enum class Side { Statement, Solution };
  struct Case {
    int type;
    Side side;
    size_t lineEnds;
    int mostItems;
  } cases[] = {
      {40, Side::Statement, 3, 26}, {40, Side::Solution, 3, 26}, {41, Side::Statement, 4, 26},
      {41, Side::Solution, 3, 26},  {104, Side::Solution, 3, 11}, {115, Side::Statement, 3, 12},
  };
  const auto trailingLineEnds = [](const std::string& text) {
    size_t n = 0;
    for (size_t end = text.size(); end >= 3 && text.compare(end - 3, 3, "&LF") == 0; end -= 3) ++n;
    return n;
  };
  for (const Case& c : cases)
    // A last row that is full and one that is not, in each column count.
    for (int items : {1, 2, 3, 4, 5, 6, 7, 11, 12, 26}) {
      if (items > c.mostItems) continue;
      const auto p = Generate(c.type, items, items, 40 + static_cast<std::uint64_t>(items));
      const std::string& text = c.side == Side::Statement ? p.Statement : p.Solution;
      EXPECT_EQ(Entries(text).size(), static_cast<size_t>(std::max(items, 2)));
      EXPECT_EQ(trailingLineEnds(text), c.lineEnds)
          << "type " << c.type << (c.side == Side::Statement ? " statement" : " solution") << ", " << items
          << " items: ..." << text.substr(text.size() > 80 ? text.size() - 80 : 0);
    }
}

}  // namespace
