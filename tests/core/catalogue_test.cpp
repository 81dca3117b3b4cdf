/*
 * Tests BuildProbCatalog against type routines installed per module and type number and against
 * language module files. It checks the fixed 400-character record layout with a non-ASCII topic,
 * the array's growth in steps of 64 and the stale records a smaller rebuild leaves, that modules
 * without texts are left out, two maths subjects each listing a type, and the fallback when a
 * subject module names no subject.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/generation/catalogue.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/generation/type_declaration.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

// The routine declares `kind` with `maxItems`; when DeclareType returns false it sets
// ProbStatement instead.
TypeRoutine Declares(const std::string& kind, std::optional<int> maxItems = std::nullopt) {
  return [=] {
    if (DeclareType(kind, maxItems)) return;
    Ctx().ProbStatement = "generated";
  };
}

class CatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Each test starts from this module: a subject name, two topics (the second non-ASCII), and
    // descriptions for GA2 types 7, 8 and 9, of which only 7 and 8 have an "S_" short title.
    testing_support::WriteFile(
        folder_ / "lang" / "ENG_MGE_MAT.lmo",
        CrLf({"[Asig]=Mathematics", "[T_A]=Topic one", "[T_B]=Ángulos y ñandúes", "[D_GA2_7]=&D1Distance between points",
              "[S_GA2_7]=Distance", "[D_GA2_8]=Midpoint", "[S_GA2_8]=Midpoint", "[D_GA2_9]=No short title"}));
  }
  // Catalogue entries are 1-based: slot 0 is skipped and ProbCatalogCount is the last index used.
  std::vector<std::string> Elements() {
    std::vector<std::string> out;
    for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) out.push_back(Catalogue().ProbCatalog[i]);
    return out;
  }
  testing_support::ScopedRoutines routines_;
};

TEST_F(CatalogueTest, RecordLayoutWithNonAsciiTitle) {
  routines_.Install("ANEU_MATE_GA2", 7, Declares("2", 8));
  routines_.Install("ANEU_MATE_GA2", 8, Declares(""));
  routines_.Install("ANEU_MATE_GA2", 9, Declares("1", 27));  // no "S_" key: not listed
  BuildProbCatalog();
  const auto elements = Elements();
  ASSERT_EQ(elements.size(), 3u);

  const std::string header = elements[0];
  EXPECT_EQ(CatalogueModule(header), "ANEU_MATE_GA2");
  // Header record: six digits, subject padded to 65, topic to 80, 80 blanks, "5000000", 160 blanks
  // and CRLF, so 6 + 65 + 80 + 80 + 7 + 160 + 2 = 400.
  const std::string h = CatalogueRecord(header);
  EXPECT_EQ(txt::Len(h), 400u);
  EXPECT_EQ(h, "002000" + txt::FitWidth("Mathematics", 65) + txt::FitWidth("Ángulos y ñandúes", 80) +
                   std::string(80, ' ') + "5000000" + std::string(160, ' ') + "\r\n");

  // Type record, with 1-based positions: topic title at 72–151, short title at 152–231, kind at
  // 232, type number at 233–235, max items at 236–238, description at 239–398 and CRLF at 399–400.
  const std::string r = CatalogueRecord(elements[1]);
  EXPECT_EQ(txt::Len(r), 400u);
  EXPECT_EQ(txt::Mid(r, 1, 3), "002");
  EXPECT_EQ(txt::Mid(r, 4, 3), "001");
  EXPECT_EQ(txt::Mid(r, 72, 80), txt::FitWidth("Ángulos y ñandúes", 80));
  EXPECT_EQ(txt::Mid(r, 152, 80), txt::FitWidth("Distance", 80));
  EXPECT_EQ(txt::Mid(r, 232, 1), "2");
  EXPECT_EQ(CatalogueField(elements[1], 233, 3), "007");
  EXPECT_EQ(txt::Mid(r, 236, 3), "008");
  EXPECT_EQ(txt::Mid(r, 239, 160), txt::FitWidth("&D1Distance between points", 160));
  EXPECT_EQ(txt::Right(r, 2), "\r\n");

  // A routine that declares no kind is a problem ("3"); it keeps the previous MaxItems.
  const std::string r8 = CatalogueRecord(elements[2]);
  // Type 8 reads kind 3, type 008 and max items 008 (type 7's value). Positions 4–6 give 002: the
  // second type after the header, where type 7 gave 001.
  EXPECT_EQ(txt::Mid(r8, 232, 7), "3008008");
  EXPECT_EQ(txt::Mid(r8, 4, 3), "002");
}

TEST_F(CatalogueTest, ArrayGrowsInStepsOf64AndKeepsStaleRecords) {
  routines_.Install("ANEU_MATE_GA2", 7, Declares("3"));
  BuildProbCatalog();
  EXPECT_EQ(Catalogue().ProbCatalogCount, 3);  // header, type 7, placeholder type 8
  EXPECT_EQ(Catalogue().ProbCatalog.size(), 65u);  // indices 0..64
  EXPECT_TRUE(Catalogue().ProbCatalog[0].empty());

  // 65 records (one header, 64 types) make the array grow once more, to 0..128.
  std::string module = CrLf({"[Asig]=Mathematics", "[T_A]=All"});
  // Every LFD type 1 to 64 gets both a description and a short title, so each one is listed.
  for (int t = 1; t <= 64; ++t)
    module += "[D_LFD_" + std::to_string(t) + "]=d\r\n[S_LFD_" + std::to_string(t) + "]=s\r\n";
  Write("lang/ENG_MGE_MAT.lmo", module);
  // Comes after each rewrite of the module file and before the rebuild that must see it.
  ResetGeneratorTexts();
  for (int t = 1; t <= 64; ++t) routines_.Install("ANEU_MATE_LFD", t, Declares("3"));
  BuildProbCatalog();
  EXPECT_EQ(Catalogue().ProbCatalogCount, 65);
  EXPECT_EQ(Catalogue().ProbCatalog.size(), 129u);

  // A smaller rebuild leaves the old records above the new count.
  const std::string stale = Catalogue().ProbCatalog[65];
  // A module holding only the subject name lists nothing, not even a header, so the count drops to
  // 0.
  Write("lang/ENG_MGE_MAT.lmo", CrLf({"[Asig]=Mathematics"}));
  ResetGeneratorTexts();
  BuildProbCatalog();
  EXPECT_EQ(Catalogue().ProbCatalogCount, 0);
  EXPECT_EQ(Catalogue().ProbCatalog[65], stale);
}

TEST_F(CatalogueTest, WithoutTextsAModuleListsNothing) {
  routines_.Install("ANEU_MATE_GA3", 1, Declares("3"));  // no D_/S_ keys for GA3
  BuildProbCatalog();
  for (const auto& e : Elements()) EXPECT_NE(CatalogueModule(e), "ANEU_MATE_GA3");
}

TEST_F(CatalogueTest, TwoMathsSubjectsListEachTypeTwice) {
  routines_.Install("ANEU_MATE_GA2", 7, Declares("3"));
  Write("lang/one.lmo",
                             CrLf({"[Asig]=Algebra", "[T_X]=Lines", "[D_GA2_7]=Distance", "[S_GA2_7]=Dist"}));
  Write("lang/two.lmo",
                             CrLf({"[Asig]=Geometry", "[T_Y]=First", "[T_Z]=Points", "[D_GA2_7]=Between points",
                                   "[S_GA2_7]=Points"}));
  testing_support::WriteFile(
      folder_ / "two.sed",
      "<NOMSYS>Two</NOMSYS><ASIG><NOM>Algebra</NOM><MODG>one.lmo</MODG><IMG>a.jpg</IMG><MODB><MAT></MODB></ASIG>"
      "<ASIG><NOM>Geometry</NOM><MODG>two.lmo</MODG><IMG>g.jpg</IMG><MODB><MAT><FIS></MODB></ASIG>");
  // The system file sits in the program folder and names one module per subject. The Geometry
  // subject's MODB holds both <MAT> and <FIS>. The subject catalogue and its modules are loaded
  // before the build, and the records follow the file order of the subjects.
  SysEdu().SysEduKey = "two.sed";
  LoadSubjectCatalogue();
  LoadSubjectModules();
  BuildProbCatalog();
  const auto e = Elements();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(CatalogueRecord(e[0]).substr(0, 6 + 65), "001000" + txt::FitWidth("Algebra", 65));
  EXPECT_EQ(txt::Mid(CatalogueRecord(e[1]), 152, 4), "Dist");
  EXPECT_EQ(txt::Left(CatalogueRecord(e[2]), 6 + 7), "002000Geometr");
  EXPECT_EQ(txt::Mid(CatalogueRecord(e[3]), 239, 14), "Between points");
}

TEST_F(CatalogueTest, SubjectWithoutNameFallsBackToNoSystem) {
  routines_.Install("ANEU_MATE_GA2", 7, Declares("3"));
  Write("lang/noasig.lmo", CrLf({"[T_X]=Lines", "[D_GA2_7]=d"}));
  // noasig.lmo has no [Asig] line, so its subject has no name.
  Write("bad.sed",
                             "<ASIG><NOM>A</NOM><MODG>noasig.lmo</MODG><IMG>a</IMG><MODB><MAT></MODB></ASIG>");
  SysEdu().SysEduKey = "bad.sed";
  LoadSubjectCatalogue();
  LoadSubjectModules();
  BuildProbCatalog();
  // The build reports one message, clears the system key and builds from the default ENG_MGE_MAT
  // module instead, whose subject name starts at position 7 of its header.
  EXPECT_EQ(SysEdu().SysEduKey, "");
  EXPECT_EQ(testing_support::Messages().messages.size(), 1u);
  ASSERT_EQ(Catalogue().ProbCatalogCount, 3);  // built from the family module instead
  EXPECT_EQ(txt::Mid(CatalogueRecord(Catalogue().ProbCatalog[1]), 7, 11), "Mathematics");
}

}  // namespace
