// The functions module's catalogue: its topics in order, the placeholder and
// the numbers it lacks.
#include <gtest/gtest.h>


#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

class FunctionsCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

// The types it lists are checked with every module's in module_catalogue_test.cpp.
TEST_F(FunctionsCatalogueTest, ListsItsTopicsInTheOrderOfTheirFirstTypes) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  std::vector<std::string> topics;
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& e = Catalogue().ProbCatalog[i];
    if (CatalogueModule(e) != "ANEU_MATE_LFD") continue;
    const std::string r = CatalogueRecord(e);
    ASSERT_EQ(txt::Len(r), 400u) << r;
    if (txt::Mid(r, 232, 1) == "5") topics.push_back(txt::Trim(txt::Mid(r, 72, 80)));
  }
  // Each topic once, in the order its first type comes.
  EXPECT_EQ(topics, (std::vector<std::string>{"Derivatives, tangent and normal lines", "Limits", "Extrema and inflection points",
                                              "Domains, inverse and composite functions", "Piecewise functions and continuity",
                                              "Study of a function", "Asymptotes",
                                              "Average rate of change"}));
}

TEST_F(FunctionsCatalogueTest, PlaceholderUnbuiltAndUnknownTypes) {
  NewerModule& m = *Registry().FindNewer("ANEU_MATE_LFD");
  // Type 7 is left to the older module: nothing is written here, and
  // re-creation takes the older module's problem.
  const EntryResult placeholder = CreateProbNewer(m, ReadProblemCode("0070000000050101"));
  EXPECT_EQ(placeholder.Statement, "");
  EXPECT_EQ(placeholder.Solution, "");
  EXPECT_EQ(gen_test::Generate("ANEU_MATE_LFD", 7, 0, 1, 1).Statement.find("Let the function  "), 0u);
  // A number the module lacks (0, or the one after its last type) gives the
  // module's no-routine statement.
  for (const std::string& code : {txt::ZeroPad(m.TypeCount + 1, 3) + "0000000050101", std::string("0000000000050101")}) {
    const EntryResult made = CreateProbNewer(m, ReadProblemCode(code));
    EXPECT_EQ(made.Statement, NoRoutineStatement(EntryKind::Newer, "ANEU_MATE_LFD", code.substr(0, 3))) << code;
    EXPECT_EQ(made.Solution, "&LF");
  }
}

}  // namespace
