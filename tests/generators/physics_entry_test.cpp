// The entries of the physics modules on a fixture text module that has every
// description and short title: what each lists, with and without an
// education system, and what a type without a routine generates. What they
// list on the shipped text module is checked with every module's in
// module_catalogue_test.cpp.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/generation/problem_record.h"
#include "core/generation/generate_problem.h"
#include "core/generation/type_declaration.h"
#include "core/text/education_system.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/test_support.h"

namespace {

struct Topic {
  const char* Code;
  int Types;
};
const Topic kPhysics[] = {{"CIN", 28}, {"DIN", 9}, {"ELE", 18}, {"GRA", 6},
                          {"MOD", 6},  {"OPT", 4}, {"TEP", 10}, {"VOS", 9}};

// Every D_/S_ key of the eight modules; kinematics types 1-6 under one topic,
// the rest under a second. `withoutShortTitle` leaves that S_ key out.
std::string FixtureModule(const std::string& subject, const std::string& withoutShortTitle = "") {
  std::string out = "[Asig]=" + subject + "\r\n";
  for (const Topic& t : kPhysics) {
    out += "[T_" + std::string(t.Code) + "_A]=" + t.Code + " first\r\n";
    for (int n = 1; n <= t.Types; ++n) {
      if (n == 7) out += "[T_" + std::string(t.Code) + "_B]=" + t.Code + " second\r\n";
      const std::string key = std::string(t.Code) + "_" + std::to_string(n);
      out += "[D_" + key + "]=Describes " + key + "\r\n";
      if ("S_" + key != withoutShortTitle) out += "[S_" + key + "]=Title " + key + "\r\n";
    }
  }
  return out;
}

class PhysicsEntryTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
  std::vector<std::string> Records(const std::string& module) { return gen_test::ModuleRecords(module); }
  // The types listed (in order, repeats kept) and the headers, checked for
  // coming once per topic and subject, before the topic's first type.
  std::vector<int> ListedTypes(const std::string& module) {
    std::vector<int> types;
    std::set<std::string> headers;
    for (const std::string& r : Records(module)) {
      const std::string topicAndSubject = txt::Left(r, 3) + txt::Mid(r, 7, 65);
      if (txt::Mid(r, 232, 1) == "5") {
        EXPECT_TRUE(headers.insert(topicAndSubject).second) << r;
        EXPECT_EQ(txt::Mid(r, 4, 3), "000");
        EXPECT_EQ(txt::Mid(r, 233, 6), "000000");
        continue;
      }
      EXPECT_TRUE(headers.count(topicAndSubject)) << "record before its header: " << r;
      // Problems, the kinematics lists 13-27 and the modern-physics module's list of reactions.
      const int type = std::stoi(txt::Mid(r, 233, 3));
      const bool list = (module == "ANEU_FISI_CIN" && type >= 13 && type <= 27) || txt::Mid(r, 232, 4) == "2006";
      EXPECT_EQ(txt::Mid(r, 232, 1), list ? "2" : "3") << r;
      types.push_back(std::stoi(txt::Mid(r, 233, 3)));
    }
    return types;
  }
};

TEST_F(PhysicsEntryTest, WithoutAnEducationSystemEveryDeclaredTypeIsListedOnce) {
  Write("lang/ENG_MGE_FIS.lmo", FixtureModule("Physics"));
  BuildProbCatalog();
  // Built routines and placeholder declarations; 9 has none.
  EXPECT_EQ(ListedTypes("ANEU_FISI_CIN"), (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15,
                                                             16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
  EXPECT_EQ(Records("ANEU_FISI_CIN").size(), 29u);  // and two headers
  EXPECT_EQ(ListedTypes("ANEU_FISI_TEP"), (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));  // 1-3 have no routine
  EXPECT_EQ(ListedTypes("ANEU_FISI_GRA"), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A type that declares no maximum carries the one the type before it declared.
  {
    testing_support::ScopedRoutines routines;
    routines.Install("ANEU_FISI_CIN", 4, [] { DeclareType("3", 8); });
    BuildProbCatalog();
    for (const std::string& r : Records("ANEU_FISI_CIN"))
      if (txt::Mid(r, 232, 1) == "3" && std::stoi(txt::Mid(r, 233, 3)) > 4 && std::stoi(txt::Mid(r, 233, 3)) < 13) {
        EXPECT_EQ(txt::Mid(r, 236, 3), "008") << r;
      }
  }
  // The entry's own text: the module name, its colon, whole records.
  const std::string text = NewerCatalogueList(*Registry().FindNewer("ANEU_FISI_CIN"));
  ASSERT_TRUE(txt::StartsWith(text, "ANEU_FISI_CIN:"));
  EXPECT_EQ((txt::Len(text) - 14) % 400, 0u);
}

TEST_F(PhysicsEntryTest, TwoPhysicsSubjectsListEachTypeTwiceAMathsSubjectNothing) {
  Write("lang/ENG_MGE_FIS.lmo", FixtureModule("Physics"));
  Write("lang/mechanics.lmo", FixtureModule("Mechanics"));
  Write("lang/science.lmo", FixtureModule("Science"));
  Write("lang/algebra.lmo", FixtureModule("Algebra"));
  Write("three.sed",
        "<NOMSYS>Three</NOMSYS>"
        "<ASIG><NOM>Mechanics</NOM><MODG>mechanics.lmo</MODG><IMG>a.jpg</IMG><MODB><FIS></MODB></ASIG>"
        "<ASIG><NOM>Algebra</NOM><MODG>algebra.lmo</MODG><IMG>b.jpg</IMG><MODB><MAT></MODB></ASIG>"
        "<ASIG><NOM>Science</NOM><MODG>science.lmo</MODG><IMG>c.jpg</IMG><MODB><MAT><FIS></MODB></ASIG>");
  SysEdu().SysEduKey = "three.sed";
  LoadSubjectCatalogue();
  LoadSubjectModules();
  BuildProbCatalog();
  const auto types = ListedTypes("ANEU_FISI_CIN");
  std::map<int, int> count;
  for (int t : types) ++count[t];
  EXPECT_EQ(count.size(), 27u);
  for (const auto& [type, n] : count) EXPECT_EQ(n, 2) << type;
  std::set<std::string> subjects;
  for (const std::string& r : Records("ANEU_FISI_CIN")) subjects.insert(txt::Trim(txt::Mid(r, 7, 65)));
  EXPECT_EQ(subjects, (std::set<std::string>{"Mechanics", "Science"}));
  // Per subject: a header for each of its two topics.
  EXPECT_EQ(Records("ANEU_FISI_CIN").size(), 54u + 4u);
}

TEST_F(PhysicsEntryTest, ATypeWithoutARoutineGeneratesTheNoRoutineStatement) {
  // As shipped, the module has no short title for type 9.
  Write("lang/ENG_MGE_FIS.lmo", FixtureModule("Physics", "S_CIN_9"));
  const SharedTextTable& t = SharedTexts();
  // The number after the gravitation module's last type.
  const std::string past = txt::ZeroPad(Registry().FindNewer("ANEU_FISI_GRA")->TypeCount + 1, 3);
  struct Case {
    const char* module;
    std::string code;
    std::string statement;
  };
  const Case cases[] = {
      {"ANEU_FISI_CIN", "0090000000000101", "ANEU__FISI__CIN:. " + t.ErrNoRoutineText + "009>&LF"},
      {"ANEU_FISI_CIN", "0000000000000101", "ANEU__FISI__CIN:. " + t.ErrNoRoutineText + "000>&LF"},
      {"ANEU_FISI_GRA", past + "0010003010101", "ANEU__FISI__GRA:. " + t.ErrNoRoutineText + past + ">&LF"},
      {"ANEU_FISI_TEP", "0020000000000101", "ANEU__FISI__TEP:. " + t.ErrNoRoutineText + "002>&LF"},
  };
  for (const Case& c : cases) {
    const EntryResult made = CreateProbNewer(*Registry().FindNewer(c.module), ReadProblemCode(c.code));
    EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " " + c.statement) << c.code;
    EXPECT_EQ(made.Solution, "&LF");
  }
  // Through re-creation there is no S_CIN_9 text, so the older module answers with its own.
  ProblemRecord r;
  r.ModuleName = "ANEU_FISI_CIN";
  r.TypeNumber = 9;
  const GeneratedProblem p = GenerateProblem(r);
  EXPECT_EQ(p.Statement, "<" + t.ErrInModuleText + " ATEM__FISI__CIN. " + t.ErrNoRoutineText + "009>&LF");
  EXPECT_EQ(p.Solution, "&LF");
}

TEST_F(PhysicsEntryTest, AMissingShortTitleHandsTheProblemToTheOlderModule) {
  Write("lang/ENG_MGE_FIS.lmo", FixtureModule("Physics", "S_CIN_1"));
  ProblemRecord r;
  r.ModuleName = "ANEU_FISI_CIN";
  r.TypeNumber = 1;
  const GeneratedProblem p = GenerateProblem(r);
  // The older module's own wording of the horizontal launch.
  EXPECT_TRUE(txt::StartsWith(p.Statement, "We throw a ")) << p.Statement;
  ASSERT_FALSE(p.MissedKeys.empty());
  EXPECT_EQ(p.MissedKeys.front(), "FIS:S_CIN_1");
  // Called directly, the entry still runs the routine but says the lookup missed.
  Ctx().ProbRoutineFound = true;
  const EntryResult direct = CreateProbNewer(*Registry().FindNewer("ANEU_FISI_CIN"), ReadProblemCode("0010000000000101"));
  EXPECT_TRUE(txt::StartsWith(direct.Solution, "&SP=10:")) << direct.Solution;
  EXPECT_FALSE(direct.TextsFound);
  EXPECT_FALSE(Ctx().ProbRoutineFound);
  // A placeholder generates nothing, so the older module is asked too.
  EXPECT_EQ(CreateProbNewer(*Registry().FindNewer("ANEU_FISI_CIN"), ReadProblemCode("0040000000000101")).Statement, "");
}

TEST_F(PhysicsEntryTest, WithoutTheSubjectTextAModuleListsNothing) {
  const std::string module = FixtureModule("Physics");
  Write("lang/ENG_MGE_FIS.lmo", module.substr(module.find("\r\n") + 2));
  BuildProbCatalog();
  EXPECT_TRUE(Records("ANEU_FISI_CIN").empty());
}

}  // namespace
