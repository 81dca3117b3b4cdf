// Building, shuffling, generating and moving the problems of a collection.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "document/collection_creation.h"
#include "tests/document/document_fixture.h"
#include "tests/test_support.h"

namespace {

// Installs a type routine that writes the problem code it was given, so that
// generated texts show which record they came from.
void InstallCodeEcho(testing_support::ScopedRoutines& routines) {
  // The echo is installed for module ANEU_MATE_NRP, type 7 only. The statement shows the problem's
  // type code and variant, and the solution shows its item count. For example, type 7 with variant
  // 102 gives "Type 007 variant 102", as the creation test expects.
  routines.Install("ANEU_MATE_NRP", 7, [] {
    Ctx().ProbStatement = "Type " + Ctx().ProbType + " variant " + std::to_string(Ctx().ProbVariant);
    Ctx().ProbSolution = "items " + std::to_string(Ctx().ProbItemCount);
    Ctx().ProbRoutineFound = true;  // the test module has no texts of its own
  });
}

using CollectionModelTest = DocumentTest;

TEST_F(CollectionModelTest, TreeItemsBecomeGroupsWithConsecutiveNumbers) {
  std::vector<ArbolItem> tree = {
      {true, 3, 7, "  ANEU_MATE_NRP   ", 6},
      {true, 0, 9, "ANEU_MATE_NRP", 2},  // selected without a count: cleared
      {false, 4, 5, "ANEU_MATE_NRP", 1},
  };
  // Only the first item yields problems: it is selected with count 3. The second is selected with
  // count 0, so it gets deselected. The third is not selected, so its count is set to 0. The
  // padded module name comes back trimmed.
  Arbol_to_Var(tree);
  ASSERT_EQ(ProblemCount(), 3);
  EXPECT_FALSE(tree[1].Selected);
  EXPECT_EQ(tree[2].Count, 0);
  for (int i = 1; i <= 3; ++i) {
    const ProblemRecord& r = Problem(i);
    EXPECT_EQ(r.ModuleName, "ANEU_MATE_NRP");
    EXPECT_EQ(r.GroupIndex, i);
    EXPECT_EQ(r.GroupSize, 3);
    // The code's first three characters are the type (7 gives "007"). Characters 10 to 15 hold the
    // item's last value (6 gives "06"), the group size ("03") and the group index, so problem 2
    // reads "060302".
    const std::string code = BuildProblemCode(r);
    EXPECT_EQ(code.substr(0, 3), "007");
    EXPECT_EQ(code.substr(10, 6), "0603" + std::string(i == 1 ? "01" : i == 2 ? "02" : "03"));
    if (i > 1) {
      EXPECT_EQ(r.SerialNumber, Problem(i - 1).SerialNumber + 1);
      EXPECT_EQ(r.VariantNumber, Problem(i - 1).VariantNumber + 1);
    }
  }
  // The first serial and variant numbers are checked only for their ranges: serial within [0,
  // 900), variant below 9000. Later ones follow from them by +1.
  EXPECT_GE(Problem(1).SerialNumber, 0);
  EXPECT_LT(Problem(1).SerialNumber, 900);
  EXPECT_LT(Problem(1).VariantNumber, 9000);
}

// Six items of 99 each ask for far more than the table holds, so creation stops once it holds
// kMaxProblems.
TEST_F(CollectionModelTest, TreeLargerThanTheTableStopsAtItsSize) {
  std::vector<ArbolItem> tree(6, ArbolItem{true, 99, 7, "ANEU_MATE_NRP", 1});
  Arbol_to_Var(tree);
  EXPECT_EQ(ProblemCount(), kMaxProblems);
}

// From and to are 1-based positions. A move onto itself, to position 0 or from past the count (6
// of 5) returns false and leaves the order. {5,2} puts E before B, giving AEBCD; {2,5} puts B
// last, giving ACDEB.
TEST_F(CollectionModelTest, MovesFollowTheTableOfCases) {
  struct Case {
    int from, to;
    bool moved;
    const char* order;
  } cases[] = {{5, 2, true, "AEBCD"}, {2, 5, true, "ACDEB"}, {3, 3, false, "ABCDE"},
               {1, 0, false, "ABCDE"}, {6, 1, false, "ABCDE"}, {1, 5, true, "BCDEA"}};
  for (const Case& c : cases) {
    // Rebuilt for each case, so every move starts from "ABCDE".
    MakeCollection(5);
    EXPECT_EQ(MoverProblema(c.from, c.to), c.moved) << c.from << "->" << c.to;
    EXPECT_EQ(Order(), c.order) << c.from << "->" << c.to;
  }
}

// Barajar permutes the problems' types but not their texts. Sorting the 20 type numbers back to
// 1..20 shows none was lost or duplicated, while the statements stay "A".."T" in place.
TEST_F(CollectionModelTest, ShuffleKeepsTextsInPlaceAndASingleProblemUnchanged) {
  MakeCollection(1);
  Barajar();
  EXPECT_EQ(Order(), "A");
  MakeCollection(20);
  for (int i = 1; i <= 20; ++i) Problem(i).TypeNumber = i;
  Barajar();
  std::vector<int> types;
  for (int i = 1; i <= 20; ++i) types.push_back(Problem(i).TypeNumber);
  std::sort(types.begin(), types.end());
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(types[static_cast<size_t>(i - 1)], i);
  EXPECT_EQ(Order(), "ABCDEFGHIJKLMNOPQRST");  // texts stay; generation replaces them
}

TEST_F(CollectionModelTest, CreationGeneratesEveryProblemAndLeavesAnUnsavedCollection) {
  testing_support::ScopedRoutines routines;
  InstallCodeEcho(routines);
  MakeCollection(3);
  Doc().CollectionPath = "/somewhere/old.col";
  Doc().Header.ORDENA = true;
  for (int i = 1; i <= 3; ++i) {
    Problem(i).TypeNumber = 7;
    Problem(i).VariantNumber = 100 + i;
  }
  // Problem 2 (type 7, variant 102) is regenerated by the echo; its item count 4 comes from
  // MakeRecord. Creation drops the file path, marks the collection modified, sets the caption to
  // the bare window title and lays out once on page 1.
  CrearColeccion(1);
  EXPECT_EQ(Problem(2).Statement, "Type 007 variant 102");
  EXPECT_EQ(Problem(2).Solution, "items 4");
  EXPECT_EQ(Doc().CollectionPath, "");
  EXPECT_TRUE(Doc().CollectionModified);
  EXPECT_EQ(host.caption, Doc().WindowTitle);
  EXPECT_EQ(host.layouts, std::vector<int>{1});
}

TEST_F(CollectionModelTest, CreationOfNoProblemsDoesNothing) {
  // With no problems, creation neither lays out nor marks the collection modified.
  CrearColeccion(1);
  EXPECT_TRUE(host.layouts.empty());
  EXPECT_FALSE(Doc().CollectionModified);
}

// A module the registry lacks turns both texts into error markup. A type with no installed routine
// still leaves a non-empty statement.
TEST_F(CollectionModelTest, UnknownModuleAndMissingRoutineBecomeErrorMarkup) {
  MakeCollection(2);
  Doc().Header.ORDENA = true;
  Problem(1).ModuleName = "NO_SUCH_MODULE";
  Problem(2).TypeNumber = 8;  // no routine installed
  CrearColeccion(0);
  EXPECT_NE(Problem(1).Statement.find("<ERROR: Cannot re-create the problem.>"), std::string::npos);
  EXPECT_EQ(Problem(1).Solution, "<ERROR>&LF");
  EXPECT_FALSE(Problem(2).Statement.empty());
}

}  // namespace
