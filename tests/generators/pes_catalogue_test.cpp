// The statistics module's catalogue and entry: its topics, the placeholders
// that write nothing, and the no-routine statement for a number outside the table.
#include <gtest/gtest.h>


#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

class StatisticsCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

// The types it lists are checked with every module's in module_catalogue_test.cpp.
TEST_F(StatisticsCatalogueTest, ListsTheTypesThatGenerateUnderThreeTopics) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  int headers = 0;
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& e = Catalogue().ProbCatalog[i];
    if (CatalogueModule(e) == "ANEU_MATE_PES" && txt::Mid(CatalogueRecord(e), 232, 1) == "5") ++headers;
  }
  EXPECT_EQ(headers, 3);
}

class StatisticsEntryTest : public gen_test::GeneratorsTest {
 protected:
  NewerModule& Module() { return *Registry().FindNewer("ANEU_MATE_PES"); }
};

// The number after the module's last type: outside its table however many
// types the module gains.
TEST_F(StatisticsEntryTest, ANumberPastTheTableGivesTheNoRoutineStatement) {
  const SharedTextTable& t = SharedTexts();
  const std::string past = txt::ZeroPad(Module().TypeCount + 1, 3);
  const EntryResult made = CreateProbNewer(Module(), ReadProblemCode(past + "0000000050101"));
  EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " ANEU__MATE__PES:. " + t.ErrNoRoutineText + past + ">&LF");
  EXPECT_EQ(made.Solution, "&LF");
  const auto p = gen_test::Generate("ANEU_MATE_PES", Module().TypeCount + 1, 0, 5, 1);
  EXPECT_NE(p.Statement.find("ATEM__MATE__PES. "), std::string::npos) << p.Statement;
}

TEST_F(StatisticsEntryTest, PlaceholdersWriteNothing) {
  for (int type : {4, 5, 15, 24}) {
    const EntryResult made = CreateProbNewer(Module(), ReadProblemCode(txt::ZeroPad(type, 3) + "0000000050101"));
    EXPECT_EQ(made.Statement, "") << type;
    EXPECT_EQ(made.Solution, "") << type;
  }
}

}  // namespace
