// The equations module's catalogue and entry: its topics, placeholders that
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
#include "tests/generators/common/offered_types.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

// Each test gets its program folder from ProgramFolderTest. SetUp runs the base set-up first and
// then prepares the generators, so Registry() and the catalogue builders are ready before a test
// writes its language files.
class EquationsCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
  // Records defaults to the equations module and returns the catalogue records that
  // gen_test::ModuleRecords collects for the module named.
  std::vector<std::string> Records(const std::string& module = "ANEU_MATE_ECU") { return gen_test::ModuleRecords(module); }
  // Every description and short title of the module's types under one topic.
  std::string AllTypeTexts() {
    std::string text = CrLf({"[Asig]=Mathematics", "[T_E]=Equations"});
    // The loop bound is the newer module's own TypeCount, so the texts cover every type it has;
    // type 3, for one, gets [D_ECU_3]=Description 3 and [S_ECU_3]=Title 3.
    for (int t = 1; t <= Registry().FindNewer("ANEU_MATE_ECU")->TypeCount; ++t)
      text += CrLf({"[D_ECU_" + std::to_string(t) + "]=Description " + std::to_string(t),
                    "[S_ECU_" + std::to_string(t) + "]=Title " + std::to_string(t)});
    return text;
  }
};

// The types it lists are checked with every module's in module_catalogue_test.cpp.
TEST_F(EquationsCatalogueTest, ListsItsTypesUnderSixTopics) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  BuildProbCatalog();
  std::set<std::string> topics;
  for (const std::string& r : Records())
    if (txt::Mid(r, 232, 1) == "5") topics.insert(txt::Left(r, 3));
  EXPECT_EQ(topics.size(), 6u);
}

TEST_F(EquationsCatalogueTest, ComesBeforeTheNumbersModule) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  BuildProbCatalog();
  int lastEquations = 0, firstNumbers = 0;
  // The catalogue is read from index 1, so 0 in either variable means the module was not found.
  // lastEquations is overwritten on each match, while firstNumbers keeps only the first.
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
  // The offered types and six more placeholders answer (15, 23 and 59 are
  // offered: the older module writes them); type 14 does not.
  EXPECT_EQ(kindAndMost.size(), gen_test::Offered("ANEU_MATE_ECU").size() + 6);
  // count, not operator[], so the check itself does not insert a key for type 14.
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
  // Four records: for each subject a topic record of kind 5, then the record of type 1, which has
  // texts in both language files.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(txt::Mid(r[0], 232, 1), "5");
  // The 65 characters from position 7 hold the subject name, and the 80 from position 72 hold the
  // topic title, both padded, hence the trim.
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
  // The first three digits of the problem code are the type, here 014, just as the placeholder
  // test builds its codes with ZeroPad.
  const EntryResult made = CreateProbNewer(Module(), ReadProblemCode("0140000000050101"));
  const SharedTextTable& t = SharedTexts();
  // The statement is built from the shared error texts, the module name and the three-digit type,
  // and ends in &LF, which is also the whole solution.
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
    // The comparison holds when the older module's name is absent exactly for the written types.
    EXPECT_EQ(p.Statement.find("ATEM__MATE__ECU. ") == std::string::npos, written) << type << ": " << p.Statement;
  }
}

TEST_F(EquationsEntryTest, CatalogueModeLeavesStatementAndSolutionAlone) {
  Ctx().ProbStatement = "kept";
  Ctx().ProbSolution = "kept";
  // The list is the module name with a colon, followed by whole records of 400 characters each.
  // Building it must leave the context's statement and solution, set to "kept" just before,
  // untouched.
  const std::string list = NewerCatalogueList(Module());
  EXPECT_TRUE(txt::StartsWith(list, "ANEU_MATE_ECU:"));
  EXPECT_EQ((txt::Len(list) - txt::Len("ANEU_MATE_ECU:")) % 400, 0u);
  EXPECT_EQ(Ctx().ProbStatement, "kept");
  EXPECT_EQ(Ctx().ProbSolution, "kept");
}

}  // namespace
