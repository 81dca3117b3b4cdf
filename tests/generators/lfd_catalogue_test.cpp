// The functions module's catalogue: a record for every type it generates, with
// the kind and most items of its type table (carried from the type before for
// the problems), the placeholder and the types not built yet.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

// Kind and most items of every type the module generates.
const std::map<int, std::string> kBuilt = {
    {1, "2020"}, {2, "2020"}, {3, "2020"}, {4, "2020"}, {5, "2020"}, {6, "2020"}, {7, "3020"}, {8, "2021"}, {9, "2020"},
    {10, "3020"}, {11, "3020"}, {12, "2020"}, {13, "2018"}, {14, "2020"}, {15, "2020"}, {16, "2020"}, {17, "2010"},
    {18, "2020"}, {19, "3020"}, {20, "3020"}, {21, "3020"}, {22, "3020"}, {23, "3020"}, {24, "3020"}, {25, "2020"},
    {26, "3020"}, {27, "3020"}, {28, "3020"}, {29, "3020"}, {30, "3020"}, {31, "3020"}, {32, "3020"}, {33, "3020"},
    {34, "3020"}, {35, "3020"}, {36, "3020"}, {37, "3020"}, {38, "3020"}, {39, "3020"}, {40, "3020"}, {41, "3020"},
    {42, "3020"}, {43, "3020"}, {44, "3020"}, {45, "2020"}, {46, "2020"}, {47, "2020"}, {48, "2020"}, {49, "2020"},
    {50, "2020"}, {51, "2020"}, {52, "3020"}, {53, "1012"}, {54, "1012"}, {55, "1012"}, {56, "1012"}, {57, "2027"},
    {58, "3027"}, {59, "3027"}, {60, "3027"}, {61, "3027"}, {62, "3027"}, {63, "3027"}, {64, "3027"}, {65, "3027"},
    {66, "3027"}, {67, "3027"}, {68, "3027"},
};

class FunctionsCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

TEST_F(FunctionsCatalogueTest, ListsEveryBuiltTypeWithItsKindAndMostItems) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  std::map<int, std::string> listed;
  std::vector<std::string> topics;
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& e = Catalogue().ProbCatalog[i];
    if (CatalogueModule(e) != "ANEU_MATE_LFD") continue;
    const std::string r = CatalogueRecord(e);
    ASSERT_EQ(txt::Len(r), 400u) << r;
    const std::string kind = txt::Mid(r, 232, 1);
    if (kind == "5") {
      topics.push_back(txt::Trim(txt::Mid(r, 72, 80)));
      continue;
    }
    listed[std::stoi(txt::Mid(r, 233, 3))] = kind + txt::Mid(r, 236, 3);
    EXPECT_EQ(txt::Trim(txt::Mid(r, 7, 65)), "Mathematics");
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 152, 80)).empty()) << r;
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 239, 160)).empty()) << r;
  }
  EXPECT_EQ(listed, kBuilt);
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
  // A number the module lacks gives the module's no-routine statement.
  for (const char* code : {"0690000000050101", "0000000000050101"}) {
    const EntryResult made = CreateProbNewer(m, ReadProblemCode(code));
    EXPECT_EQ(made.Statement, NoRoutineStatement(EntryKind::Newer, "ANEU_MATE_LFD", std::string(code, 3))) << code;
    EXPECT_EQ(made.Solution, "&LF");
  }
}

}  // namespace
