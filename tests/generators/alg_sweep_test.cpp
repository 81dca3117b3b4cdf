// Every linear algebra type over the variants 0 to 20 and the group fields
// that choose shapes, cases and kinds (groups of 1, 2, 4 and 5 at each place),
// with 1, 3 and 30 items asked: clean problems of the shapes the variant and
// the group call for.
#include <gtest/gtest.h>

#include "core/generation/module_registry.h"
#include "generators/registry.h"
#include "tests/generators/alg_test_support.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

// The module key, used both for the registry lookup and for every generation call, so the sweep
// covers exactly the routines this module registers.
const char* const kModule = "ANEU_MATE_ALG";

class LinearAlgebraSweepTest : public gen_test::GeneratorsTest {
};

// The shapes that the group's place and the variant choose.
void ExpectShape(int type, int variant, int groupSize, int groupIndex, const gen_test::Problem& p,
                 const std::string& where) {
  using alg_test::RowConstructs;
  if (type == 1) {
    // Folds the place into 1..4, taking a multiple of 4 as 4: places 1 to 4 keep their number, and
    // place 5 of a group of 5 reads as 1.
    const int s = groupIndex % 4 == 0 ? 4 : groupIndex % 4;
    const auto a = RowConstructs(p.Statement).at(0);
    const auto x = RowConstructs(p.Solution).at(0);
    const bool exchanged = p.Statement.find("X·A") != std::string::npos;
    // Places 1 and 2 give A two rows; places 3 and 4 give it three.
    EXPECT_EQ(a.size(), s <= 2 ? 2u : 3u) << where;
    // Checks A's width when the statement reads "X·A" and the solution's X otherwise: 2 columns at
    // odd places and 3 at even ones.
    EXPECT_EQ((exchanged ? a : x).at(0).size(), s % 2 == 1 ? 2u : 3u) << where;
    EXPECT_TRUE(!exchanged || s == 1 || s == 4) << "only square shapes exchange: " << where;
  } else if (type == 2 && groupSize > 1) {
    // For type 2 in a group, the first row of the solution's first matrix has 2 cells at odd
    // places and 3 at even ones.
    EXPECT_EQ(RowConstructs(p.Solution).at(0).at(0).size(), groupIndex % 2 == 1 ? 2u : 3u) << where;
  } else if (type == 22) {
    // Row counts alternate along the items, and the variant shifts the start: with variant 0 the
    // first item has 3 rows and the second 2, while variant 1 starts at 2.
    const auto items = gen_test::Entries(p.Statement);
    for (size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(RowConstructs(items[i].Text).at(0).size(), static_cast<size_t>((i + 1 + variant) % 2 + 2)) << where;
  }
}

TEST_F(LinearAlgebraSweepTest, EveryTypeVariantAndGroupPlace) {
  const NewerModule& alg = *Registry().FindNewer(kModule);
  const std::vector<std::pair<int, int>> groups = {{1, 1}, {2, 1}, {2, 2}, {4, 1}, {4, 2}, {4, 3},
                                                   {4, 4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};
  int problems = 0;
  for (int type = 1; type <= alg.TypeCount; ++type) {
    if (!alg.Routines[type]) continue;
    // Only these types read the group fields.
    const bool grouped = type == 1 || type == 2 || (type >= 9 && type <= 12);
    // Types from 19 up, except 23, build item lists, so they are asked for 1, 3 and 30 items; the
    // rest only for 1.
    const bool list = type >= 19 && type != 23;
    for (int variant = 0; variant <= 20; ++variant) {
      for (const auto& [size, index] : groups) {
        if (!grouped && size > 1) continue;
        for (int items : {1, 3, 30}) {
          if (!list && items > 1) continue;
          // The seed is a fixed function of the loop values, so a failure repeats: type 1, variant
          // 0, group 1/1, one item gives 1000 + 0 + 5 + 1 + 1 = 1007.
          const std::uint64_t seed = static_cast<std::uint64_t>(type * 1000 + variant * 20 + size * 5 + index + items);
          const auto p = gen_test::Generate(kModule, type, variant, items, seed, size, index);
          const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                    " group " + std::to_string(size) + "/" + std::to_string(index) + " items " +
                                    std::to_string(items);
          gen_test::ExpectCleanProblem(p, where);
          gen_test::ExpectItemsAnswered(p, list, where);
          ExpectShape(type, variant, size, index, p, where);
          ++problems;
        }
      }
    }
  }
  // 6 grouped types × 21 variants × 12 places, plus 13 single-item types × 21, plus 5 list types ×
  // 21 × 3 counts: 1512 + 273 + 315 = 2100. A routine added or removed changes it.
  EXPECT_EQ(problems, 6 * 21 * 12 + 13 * 21 + 5 * 21 * 3) << "every type built here was swept";
  RecordProperty("problems", problems);
}

}  // namespace
