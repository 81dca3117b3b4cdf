// The trigonometry module's catalogue and entry: its topics, the placeholders
// 5 to 8 that write nothing, and the no-routine statement for numbers outside
// the table.
#include <gtest/gtest.h>

#include <map>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

class TrigonometryCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

// The types it lists (5 and 6 written by the older module, 7 and 8 by none)
// are checked with every module's in module_catalogue_test.cpp.
TEST_F(TrigonometryCatalogueTest, ListsTheTypesThatGenerateUnderFourTopics) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  int headers = 0;
  for (const std::string& r : gen_test::ModuleRecords("ANEU_MATE_TRI"))
    if (txt::Mid(r, 232, 1) == "5") ++headers;
  EXPECT_EQ(headers, 4);
}

TEST_F(TrigonometryCatalogueTest, WithEveryTextTheTenTypesAnswerAndThePlaceholdersDeclareAProblem) {
  std::string texts = CrLf({"[Asig]=Mathematics", "[T_TRI]=Trigonometry"});
  for (int t = 1; t <= 10; ++t)
    texts += CrLf({"[D_TRI_" + std::to_string(t) + "]=Description " + std::to_string(t),
                   "[S_TRI_" + std::to_string(t) + "]=Title " + std::to_string(t)});
  Write("lang/ENG_MGE_MAT.lmo", texts);
  BuildProbCatalog();
  int headers = 0;
  std::map<int, std::string> kindAndMost;
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& e = Catalogue().ProbCatalog[i];
    if (CatalogueModule(e) != "ANEU_MATE_TRI") continue;
    const std::string r = CatalogueRecord(e);
    if (txt::Mid(r, 232, 1) == "5") ++headers;
    else kindAndMost[std::stoi(txt::Mid(r, 233, 3))] = txt::Mid(r, 232, 4) + txt::Mid(r, 236, 3);
  }
  EXPECT_EQ(headers, 1);
  ASSERT_EQ(kindAndMost.size(), 10u);
  // Kind, type and most items; 5 and 6 declare 027, 7 and 8 carry what 6 left.
  EXPECT_EQ(kindAndMost[3], "2003024");
  EXPECT_EQ(kindAndMost[4], "2004027");
  EXPECT_EQ(kindAndMost[5], "3005027");
  EXPECT_EQ(kindAndMost[6], "3006027");
  EXPECT_EQ(txt::Left(kindAndMost[7], 4), "3007");
  EXPECT_EQ(txt::Left(kindAndMost[8], 4), "3008");
  EXPECT_EQ(kindAndMost[9], "2009027");
  EXPECT_EQ(kindAndMost[10], "2010027");
}

class TrigonometryEntryTest : public gen_test::GeneratorsTest {
 protected:
  NewerModule& Module() { return *Registry().FindNewer("ANEU_MATE_TRI"); }
};

TEST_F(TrigonometryEntryTest, NumbersOutsideTheTableGiveTheNoRoutineStatement) {
  const SharedTextTable& t = SharedTexts();
  // 0 and the number after the module's last type.
  for (const std::string& type : {txt::ZeroPad(Module().TypeCount + 1, 3), std::string("000")}) {
    const EntryResult made = CreateProbNewer(Module(), ReadProblemCode(type + "0000000050101"));
    EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " ANEU__MATE__TRI:. " + t.ErrNoRoutineText + type + ">&LF");
    EXPECT_EQ(made.Solution, "&LF");
    // Through re-creation (no S_ text for it) the older twin answers.
    const auto p = gen_test::Generate("ANEU_MATE_TRI", std::stoi(type), 0, 5, 1);
    EXPECT_NE(p.Statement.find("ATEM__MATE__TRI. "), std::string::npos) << p.Statement;
  }
}

TEST_F(TrigonometryEntryTest, PlaceholdersWriteNothingAndFallBackToTheOlderModule) {
  for (int type : {5, 6, 7, 8}) {
    const EntryResult made = CreateProbNewer(Module(), ReadProblemCode(txt::ZeroPad(type, 3) + "0000000050101"));
    EXPECT_EQ(made.Statement, "") << type;
    EXPECT_EQ(made.Solution, "") << type;
    // The older module writes 5 and 6 and has no routine for 7 and 8.
    const auto p = gen_test::Generate("ANEU_MATE_TRI", type, 0, 5, 1);
    EXPECT_EQ(p.Statement.find("ATEM__MATE__TRI. ") != std::string::npos, type >= 7) << type << ": " << p.Statement;
  }
}

TEST_F(TrigonometryEntryTest, TypesFourAndTenMakeTheSameList) {
  const auto four = gen_test::Generate("ANEU_MATE_TRI", 4, 3, 9, 77);
  const auto ten = gen_test::Generate("ANEU_MATE_TRI", 10, 3, 9, 77);
  EXPECT_EQ(four.Statement, ten.Statement);
  EXPECT_EQ(four.Solution, ten.Solution);
}

}  // namespace
