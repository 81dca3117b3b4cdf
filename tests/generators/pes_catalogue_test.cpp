// The statistics module's catalogue and entry: a record for every type it
// generates with the kind and most items of its type table, the placeholders
// that write nothing, and the no-routine statement for a number outside the table.
#include <gtest/gtest.h>

#include <map>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

// The types this module offers: kind and most items as the catalogue writes them.
const std::map<int, std::string> kOffered = {
    {1, "3"},     {2, "3"},     {3, "3"},     {4, "3"},     {15, "3"},    {16, "3"},    {17, "3"},   {18, "3"},
    {25, "2027"}, {26, "2027"}, {27, "2016"}, {28, "2027"}, {29, "3"},    {30, "3"},    {31, "3"}};

class StatisticsCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

TEST_F(StatisticsCatalogueTest, ListsTheTypesThatGenerateUnderTheirTopic) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  std::map<int, std::string> listed;
  int headers = 0;
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& e = Catalogue().ProbCatalog[i];
    if (CatalogueModule(e) != "ANEU_MATE_PES") continue;
    const std::string r = CatalogueRecord(e);
    EXPECT_EQ(txt::Len(r), 400u) << r;
    if (txt::Mid(r, 232, 1) == "5") {
      ++headers;
      continue;
    }
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 152, 80)).empty()) << r;
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 239, 160)).empty()) << r;
    const std::string kind = txt::Mid(r, 232, 1);
    listed[std::stoi(txt::Mid(r, 233, 3))] = kind == "3" ? kind : kind + txt::Mid(r, 236, 3);
  }
  EXPECT_EQ(listed, kOffered);
  EXPECT_EQ(headers, 3);
}

class StatisticsEntryTest : public gen_test::GeneratorsTest {
 protected:
  NewerModule& Module() { return *Registry().FindNewer("ANEU_MATE_PES"); }
};

TEST_F(StatisticsEntryTest, TypeThirtyTwoGivesTheNoRoutineStatement) {
  const SharedTextTable& t = SharedTexts();
  const EntryResult made = CreateProbNewer(Module(), ReadProblemCode("0320000000050101"));
  EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " ANEU__MATE__PES:. " + t.ErrNoRoutineText + "032>&LF");
  EXPECT_EQ(made.Solution, "&LF");
  const auto p = gen_test::Generate("ANEU_MATE_PES", 32, 0, 5, 1);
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
