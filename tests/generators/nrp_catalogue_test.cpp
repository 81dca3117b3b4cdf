// The numbers module's catalogue: placeholders keep the maximum of the type
// before them, and records on an education system's path are padded. The
// types it lists are checked with every module's in module_catalogue_test.cpp.
#include <gtest/gtest.h>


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

// Runs in a program folder with the generators prepared. Records returns only the numbers module's
// catalogue lines, header first, each as one fixed-width text line.
class NumbersCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
  std::vector<std::string> Records() { return gen_test::ModuleRecords("ANEU_MATE_NRP"); }
};

TEST_F(NumbersCatalogueTest, PlaceholdersAreProblemsThatKeepThePreviousMaximum) {
  testing_support::ScopedRoutines routines;
  // Type 43's routine declares kind "2" with 8 as its most items. Characters 232 to 238 of a
  // record hold the kind, the three-digit type and the three-digit maximum, so type 43 reads
  // "2043008".
  routines.Install("ANEU_MATE_NRP", 43, [] { DeclareType("2", 8); });
  Write("lang/ENG_MGE_MAT.lmo",
        CrLf({"[Asig]=Mathematics", "[T_P]=Powers", "[D_NRP_43]=Products as powers", "[S_NRP_43]=Products",
              "[D_NRP_44]=Kept in the catalogue", "[S_NRP_44]=Kept", "[D_NRP_60]=Powers as products",
              "[S_NRP_60]=Powers"}));
  BuildProbCatalog();
  const auto r = Records();
  // One topic header and the three types that have texts: 43, the placeholder 44 and 60.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(txt::Mid(r[1], 232, 7), "2043008");
  EXPECT_EQ(txt::Mid(r[2], 232, 7), "3044008");  // the placeholder inherits 43's maximum
  // Type 60 is the fourth record, the third under topic 001. It keeps its own maximum of 27, not
  // the 8 declared for 43.
  EXPECT_EQ(txt::Mid(r[3], 232, 7), "2060027");
  EXPECT_EQ(txt::Left(r[3], 6), "001003");
}

// The subject comes from an education system file. A title longer than its field is cut to fit,
// and a shorter one is padded with spaces.
TEST_F(NumbersCatalogueTest, RecordsOnTheEducationSystemPathArePaddedToo) {
  const std::string longTitle(100, 'T');
  Write("lang/subject.lmo", CrLf({"[Asig]=Numbers and algebra", "[T_N]=" + longTitle, "[D_NRP_21]=Greatest common divisor",
                                  "[S_NRP_21]=" + std::string(90, 'S')}));
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedTexts("ENG_MGE_MAT.lmo"));
  Write("one.sed",
        "<NOMSYS>One</NOMSYS><ASIG><NOM>Numbers</NOM><MODG>subject.lmo</MODG><IMG>a.jpg</IMG><MODB><MAT></MODB></ASIG>");
  // Selecting one.sed before loading makes the subject catalogue and its modules come from that
  // file. The records are built only after both loads.
  SysEdu().SysEduKey = "one.sed";
  LoadSubjectCatalogue();
  LoadSubjectModules();
  BuildProbCatalog();
  const auto r = Records();
  ASSERT_EQ(r.size(), 2u);
  // The header's layout: a six-character position, the subject in 65, the title cut to 80, an
  // empty 80-wide short title, kind 5 with zero type and maximum, an empty 160-wide description,
  // then CRLF.
  EXPECT_EQ(r[0], "001000" + txt::FitWidth("Numbers and algebra", 65) + std::string(80, 'T') + std::string(80, ' ') +
                      "5000000" + std::string(160, ' ') + "\r\n");
  EXPECT_EQ(txt::Left(r[1], 6), "001001");
  EXPECT_EQ(txt::Mid(r[1], 152, 80), std::string(80, 'S'));
  EXPECT_EQ(txt::Mid(r[1], 232, 7), "2021027");
}

}  // namespace
