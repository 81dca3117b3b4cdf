// The numbers module's catalogue: a record for every type it generates, with
// the kind and most items of its type table, and nothing for the types it
// cannot generate.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/generation/catalogue.h"
#include "core/generation/type_declaration.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

const std::set<int> kBuiltTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                   18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                                   35, 36, 37, 38, 39, 40, 41, 43, 48, 52, 53, 54, 55, 56, 57, 58, 59,
                                   60, 68, 69, 70, 71, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86,
                                   87, 88, 89, 90, 91, 92, 95, 96, 97, 98, 103, 104, 105, 106, 111, 112, 113,
                                   114, 115, 116, 120, 121, 122, 123, 124, 125, 126, 127, 129, 130, 131, 132, 133, 134,
                                   135, 136, 137, 138, 139, 140, 141,
                                   42, 61, 62, 63, 64, 65, 66, 67, 72, 73, 74, 99, 100, 101, 102, 117, 118, 119, 142};

// Kind and most items where they differ from an exercise of 27 items. The
// problems (kind 3) declare no maximum and carry the one the type before left.
struct Declared {
  const char* kind;
  const char* maxItems;
};
const std::map<int, Declared> kOtherDeclarations = {
    {7, {"2", "012"}},  {20, {"3", "027"}}, {53, {"2", "016"}}, {54, {"2", "009"}}, {55, {"2", "012"}}, {58, {"2", "008"}}, {104, {"2", "011"}}, {115, {"2", "012"}}, {32, {"3", "027"}}, {39, {"3", "027"}}, {48, {"2", "010"}},  {52, {"2", "010"}},
    {68, {"2", "012"}}, {69, {"2", "012"}}, {70, {"2", "012"}}, {71, {"2", "012"}},  {75, {"2", "010"}},
    {76, {"2", "010"}}, {87, {"3", "027"}}, {88, {"3", "027"}}, {89, {"3", "027"}},  {90, {"3", "027"}},
    {91, {"3", "027"}}, {92, {"3", "027"}}, {96, {"2", "012"}}, {103, {"2", "003"}}, {137, {"2", "012"}},
    {138, {"2", "012"}}, {139, {"3", "012"}}, {140, {"3", "012"}}, {42, {"2", "008"}},  {61, {"2", "008"}},  {62, {"2", "008"}},  {63, {"2", "008"}},
    {64, {"2", "008"}},  {65, {"2", "008"}},  {66, {"2", "008"}},  {67, {"2", "008"}},  {72, {"2", "010"}},
    {73, {"2", "010"}},  {74, {"2", "010"}},  {117, {"2", "016"}}, {119, {"2", "010"}},
    {142, {"1", "017"}}};

class NumbersCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
  std::vector<std::string> Records() { return gen_test::ModuleRecords("ANEU_MATE_NRP"); }
};

TEST_F(NumbersCatalogueTest, ListsEveryBuiltTypeWithTheKindAndMostItemsOfItsTable) {
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  BuildProbCatalog();
  std::set<int> listed;
  std::set<std::string> topicsSeen;
  for (const std::string& r : Records()) {
    const std::string kind = txt::Mid(r, 232, 1);
    if (kind == "5") {
      // A header comes once, before the first type of its topic.
      EXPECT_TRUE(topicsSeen.insert(txt::Left(r, 3)).second) << r;
      EXPECT_EQ(txt::Mid(r, 4, 3), "000");
      continue;
    }
    EXPECT_TRUE(topicsSeen.count(txt::Left(r, 3))) << "type record before its header: " << r;
    const int type = std::stoi(txt::Mid(r, 233, 3));
    listed.insert(type);
    const auto other = kOtherDeclarations.find(type);
    EXPECT_EQ(kind, other == kOtherDeclarations.end() ? "2" : other->second.kind) << type;
    EXPECT_EQ(txt::Mid(r, 236, 3), other == kOtherDeclarations.end() ? "027" : other->second.maxItems) << type;
    EXPECT_EQ(txt::Trim(txt::Mid(r, 7, 65)), "Mathematics");
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 152, 80)).empty()) << type;
    EXPECT_FALSE(txt::Trim(txt::Mid(r, 239, 160)).empty()) << type;
  }
  // Only the types that generate: no placeholder, no type still without a routine.
  EXPECT_EQ(listed, kBuiltTypes);
}

TEST_F(NumbersCatalogueTest, PlaceholdersAreProblemsThatKeepThePreviousMaximum) {
  testing_support::ScopedRoutines routines;
  routines.Install("ANEU_MATE_NRP", 43, [] { DeclareType("2", 8); });
  Write("lang/ENG_MGE_MAT.lmo",
        CrLf({"[Asig]=Mathematics", "[T_P]=Powers", "[D_NRP_43]=Products as powers", "[S_NRP_43]=Products",
              "[D_NRP_44]=Kept in the catalogue", "[S_NRP_44]=Kept", "[D_NRP_60]=Powers as products",
              "[S_NRP_60]=Powers"}));
  BuildProbCatalog();
  const auto r = Records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(txt::Mid(r[1], 232, 7), "2043008");
  EXPECT_EQ(txt::Mid(r[2], 232, 7), "3044008");  // the placeholder inherits 43's maximum
  EXPECT_EQ(txt::Mid(r[3], 232, 7), "2060027");
  EXPECT_EQ(txt::Left(r[3], 6), "001003");
}

TEST_F(NumbersCatalogueTest, RecordsOnTheEducationSystemPathArePaddedToo) {
  const std::string longTitle(100, 'T');
  Write("lang/subject.lmo", CrLf({"[Asig]=Numbers and algebra", "[T_N]=" + longTitle, "[D_NRP_21]=Greatest common divisor",
                                  "[S_NRP_21]=" + std::string(90, 'S')}));
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  Write("one.sed",
        "<NOMSYS>One</NOMSYS><ASIG><NOM>Numbers</NOM><MODG>subject.lmo</MODG><IMG>a.jpg</IMG><MODB><MAT></MODB></ASIG>");
  SysEdu().SysEduKey = "one.sed";
  LoadSubjectCatalogue();
  LoadSubjectModules();
  BuildProbCatalog();
  const auto r = Records();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], "001000" + txt::FitWidth("Numbers and algebra", 65) + std::string(80, 'T') + std::string(80, ' ') +
                      "5000000" + std::string(160, ' ') + "\r\n");
  EXPECT_EQ(txt::Left(r[1], 6), "001001");
  EXPECT_EQ(txt::Mid(r[1], 152, 80), std::string(80, 'S'));
  EXPECT_EQ(txt::Mid(r[1], 232, 7), "2021027");
}

}  // namespace
