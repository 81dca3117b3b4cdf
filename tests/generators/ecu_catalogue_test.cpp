// The equations module's catalogue and entry: a record for every type it
// generates with the kind and most items of its type table, placeholders that
// fall back to the older module, and the no-routine statement of type 14.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/text/education_system.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

// The types this module generates, with their most items (all are exercise lists).
const std::map<int, std::string> kBuilt = {
    {1, "027"},  {2, "027"},  {3, "027"},  {4, "027"},  {5, "027"},  {6, "024"},  {7, "027"},  {9, "021"},  {8, "027"},  {10, "027"}, {11, "027"},
    {12, "027"}, {13, "027"}, {16, "024"}, {17, "024"}, {20, "008"}, {21, "020"}, {24, "021"}, {27, "027"}, {28, "020"}, {29, "027"}, {30, "021"}, {31, "021"}, {32, "027"}, {34, "027"}, {35, "024"}, {36, "027"}, {37, "027"}, {38, "027"}, {39, "018"},
    {40, "027"}, {41, "018"}, {42, "024"}, {43, "018"}, {44, "027"}, {45, "018"}, {46, "024"}, {47, "018"},
    {51, "027"}, {52, "027"}, {53, "021"}, {54, "021"}, {55, "027"}, {56, "027"}, {57, "027"}, {58, "027"}, {60, "027"}};

// The single problems: those with a figure, and the word problems of the older
// module; kind 3 and the most items the catalogue writes for them.
const std::map<int, std::string> kProblems = {{15, "027"}, {18, "024"}, {19, "024"},
                                              {23, "020"}, {33, "027"}, {59, "027"}};

class EquationsCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
  std::vector<std::string> Records(const std::string& module = "ANEU_MATE_ECU") { return gen_test::ModuleRecords(module); }
  // Every description and short title of types 1 to 60 under one topic.
  std::string AllTypeTexts() {
    std::string text = CrLf({"[Asig]=Mathematics", "[T_E]=Equations"});
    for (int t = 1; t <= 60; ++t)
      text += CrLf({"[D_ECU_" + std::to_string(t) + "]=Description " + std::to_string(t),
                    "[S_ECU_" + std::to_string(t) + "]=Title " + std::to_string(t)});
    return text;
  }
};

TEST_F(EquationsCatalogueTest, ListsEveryBuiltTypeWithItsKindAndMostItems) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  BuildProbCatalog();
  std::map<int, std::string> listed, problems;
  std::set<std::string> topics;
  for (const std::string& r : Records()) {
    if (txt::Mid(r, 232, 1) == "5") {
      EXPECT_TRUE(topics.insert(txt::Left(r, 3)).second) << "a topic header twice: " << r;
      continue;
    }
    EXPECT_TRUE(topics.count(txt::Left(r, 3))) << "type record before its header: " << r;
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 152, 80)).empty()) << r;
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 239, 160)).empty()) << r;
    (txt::Mid(r, 232, 1) == "3" ? problems : listed)[std::stoi(txt::Mid(r, 233, 3))] = txt::Mid(r, 236, 3);
    EXPECT_TRUE(txt::Mid(r, 232, 1) == "2" || txt::Mid(r, 232, 1) == "3") << r;
  }
  EXPECT_EQ(listed, kBuilt);
  EXPECT_EQ(problems, kProblems);
  EXPECT_EQ(listed.size() + problems.size(), 53u);
  EXPECT_EQ(topics.size(), 6u);
}

TEST_F(EquationsCatalogueTest, ComesBeforeTheNumbersModule) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  BuildProbCatalog();
  int lastEquations = 0, firstNumbers = 0;
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string module = CatalogueModule(Catalogue().ProbCatalog[i]);
    if (module == "ANEU_MATE_ECU") lastEquations = i;
    if (module == "ANEU_MATE_NRP" && firstNumbers == 0) firstNumbers = i;
  }
  ASSERT_GT(lastEquations, 0);
  EXPECT_LT(lastEquations, firstNumbers);
}

TEST_F(EquationsCatalogueTest, PlaceholdersDeclareTheirKindAndKeepThePreviousMaximum) {
  Write("lang/ENG_MGE_MAT.lmo", AllTypeTexts());
  BuildProbCatalog();
  std::map<int, std::string> kindAndMost;
  for (const std::string& r : Records())
    if (txt::Mid(r, 232, 1) != "5") kindAndMost[std::stoi(txt::Mid(r, 233, 3))] = txt::Mid(r, 232, 1) + txt::Mid(r, 236, 3);
  // Built types and placeholders answer (15, 23 and 59 are among the problems
  // above); type 14 and the types still without routine do not.
  EXPECT_EQ(kindAndMost.size(), kBuilt.size() + kProblems.size() + 6);
  EXPECT_FALSE(kindAndMost.count(14));
  EXPECT_EQ(kindAndMost[15], "3027");
  EXPECT_EQ(kindAndMost[25], "2027");
  EXPECT_EQ(kindAndMost[26], "2027");
  for (int t : {48, 49, 50}) EXPECT_EQ(kindAndMost[t], "3018") << t;
  EXPECT_EQ(kindAndMost[59], "3027");
}

TEST_F(EquationsCatalogueTest, TwoMathsSubjectsGiveTwoRecordsPerType) {
  Write("lang/one.lmo", CrLf({"[Asig]=Algebra", "[T_A]=Equations A", "[D_ECU_1]=Brackets", "[S_ECU_1]=Brackets"}));
  Write("lang/two.lmo", CrLf({"[Asig]=Maths", "[T_B]=Equations B", "[D_ECU_1]=Brackets too", "[S_ECU_1]=Brackets"}));
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  Write("two.sed",
        "<NOMSYS>Two</NOMSYS><ASIG><NOM>A</NOM><MODG>one.lmo</MODG><IMG>a.jpg</IMG><MODB><MAT></MODB></ASIG>"
        "<ASIG><NOM>B</NOM><MODG>two.lmo</MODG><IMG>b.jpg</IMG><MODB><MAT></MODB></ASIG>");
  SysEdu().SysEduKey = "two.sed";
  LoadSubjectCatalogue();
  LoadSubjectModules();
  BuildProbCatalog();
  const auto r = Records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(txt::Mid(r[0], 232, 1), "5");
  EXPECT_EQ(txt::Trim(txt::Mid(r[0], 7, 65)), "Algebra");
  EXPECT_EQ(txt::Mid(r[1], 232, 7), "2001027");
  EXPECT_EQ(txt::Mid(r[2], 232, 1), "5");
  EXPECT_EQ(txt::Trim(txt::Mid(r[2], 72, 80)), "Equations B");
  EXPECT_EQ(txt::Mid(r[3], 232, 7), "2001027");
}

class EquationsEntryTest : public gen_test::GeneratorsTest {
 protected:
  NewerModule& Module() { return *Registry().FindNewer("ANEU_MATE_ECU"); }
};

TEST_F(EquationsEntryTest, TypeFourteenHasNoRoutine) {
  const EntryResult made = CreateProbNewer(Module(), ReadProblemCode("0140000000050101"));
  const SharedTextTable& t = SharedTexts();
  EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " ANEU__MATE__ECU:. " + t.ErrNoRoutineText + "014>&LF");
  EXPECT_EQ(made.Solution, "&LF");
  // Through re-creation (no S_ text for it) the older twin answers.
  const auto p = gen_test::Generate("ANEU_MATE_ECU", 14, 0, 5, 1);
  EXPECT_NE(p.Statement.find("ATEM__MATE__ECU. "), std::string::npos) << p.Statement;
}

TEST_F(EquationsEntryTest, PlaceholdersWriteNothingAndFallBackToTheOlderModule) {
  for (int type : {15, 22, 23, 25, 26, 48, 49, 50, 59}) {
    const std::string code = txt::ZeroPad(type, 3) + "0000000050101";
    const EntryResult made = CreateProbNewer(Module(), ReadProblemCode(code));
    EXPECT_EQ(made.Statement, "") << type;
    EXPECT_EQ(made.Solution, "") << type;
    // The older twin answers: the word problems it writes, the no-routine
    // statement for the rest.
    const bool written = type == 15 || type == 23 || type == 59;
    const auto p = gen_test::Generate("ANEU_MATE_ECU", type, 0, 5, 1);
    EXPECT_EQ(p.Statement.find("ATEM__MATE__ECU. ") == std::string::npos, written) << type << ": " << p.Statement;
  }
}

TEST_F(EquationsEntryTest, CatalogueModeLeavesStatementAndSolutionAlone) {
  Ctx().ProbStatement = "kept";
  Ctx().ProbSolution = "kept";
  const std::string list = NewerCatalogueList(Module());
  EXPECT_TRUE(txt::StartsWith(list, "ANEU_MATE_ECU:"));
  EXPECT_EQ((txt::Len(list) - txt::Len("ANEU_MATE_ECU:")) % 400, 0u);
  EXPECT_EQ(Ctx().ProbStatement, "kept");
  EXPECT_EQ(Ctx().ProbSolution, "kept");
}

}  // namespace
