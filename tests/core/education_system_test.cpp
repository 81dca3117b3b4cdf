/*
 * Tests how education-system (.sed) files are read. It covers the system name taken from the first
 * <NOMSYS> pair, which folder files count as systems, and the key check that accepts only regular
 * files of sane size that sit directly in the program folder. It also covers subject <ASIG> blocks
 * and the cap on their number, the slicing of subject modules into per-subject ranges, and
 * description lookups with the error when a subject has no name.
 */
#include <gtest/gtest.h>

#include "core/generation/catalogue.h"
#include "core/generation/problem_context.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

class EducationSystemTest : public testing_support::ProgramFolderTest {
 protected:
  // Writes the file, makes it the current system and returns how many subjects
  // LoadSubjectCatalogue kept.
  int LoadSubjects(const std::string& sed) {
    Write("test.sed", sed);
    SysEdu().SysEduKey = "test.sed";
    LoadSubjectCatalogue();
    return SysEdu().SysEduSubjectCount;
  }
};

std::string Block(const std::string& body) { return "<ASIG>" + body + "</ASIG>"; }
const std::string kFull = "<NOM>Maths</NOM><MODG>m.lmo</MODG><IMG>m.jpg</IMG><MODB><mat></MODB>";

TEST_F(EducationSystemTest, SystemNames) {
  // Only the first <NOMSYS>…</NOMSYS> pair counts, and its blanks are kept. An end tag before the
  // start tag, a start tag without an end, or an empty file gives "". So do a missing file and an
  // empty path.
  struct Case {
    std::string content, name;
  } cases[] = {
      {"<NOMSYS>System A: grades 7-10</NOMSYS>", "System A: grades 7-10"},
      {"x<NOMSYS> X </NOMSYS>y<NOMSYS>second</NOMSYS>", " X "},
      {"</NOMSYS><NOMSYS>reversed", ""},
      {"<NOMSYS>no end", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    Write("a.sed", c.content);
    EXPECT_EQ(GetSystemName((folder_ / "a.sed").string()), c.name);
  }
  EXPECT_EQ(GetSystemName((folder_ / "missing.sed").string()), "");
  EXPECT_EQ(GetSystemName(""), "");
}

TEST_F(EducationSystemTest, SystemFilesOfTheProgramFolder) {
  Write("b.sed", "<NOMSYS>Second</NOMSYS>");
  Write("A.SED", "<NOMSYS>First</NOMSYS>");
  Write("notes.txt", "<NOMSYS>Not a system</NOMSYS>");
  Write("sub/c.sed", "<NOMSYS>In a subfolder</NOMSYS>");
  // Only .sed files in the folder itself are listed, whatever the letter case of their extension.
  // A .sed file in a subfolder or any other extension is left out.
  EXPECT_EQ(EducationSystemFiles(), (std::vector<std::string>{"A.SED", "b.sed"}));
  EXPECT_EQ(SystemNameOfKey("b.sed"), "Second");
  EXPECT_EQ(SystemNameOfKey(""), "");
  EXPECT_EQ(SystemNameOfKey("missing.sed"), "");
}

// Only the program folder's own education-system files are read, and only
// regular files of sane size: a stored key naming anything else (a FIFO, which
// would block, a huge file, which would be read whole again and again, a file
// elsewhere) is no education system.
TEST_F(EducationSystemTest, OnlyTheFolderOwnSystemFilesOfSaneSizeAreRead) {
  namespace fs = std::filesystem;
  const std::string good = "<NOMSYS>Good</NOMSYS>" + Block(kFull);
  Write("good.sed", good);
  Write("sub/inner.sed", good);
  Write("huge.sed", good);
  fs::resize_file(folder_ / "huge.sed", 2ull << 30);  // sparse: 2 GiB that take no room
  // Padded to exactly kMaxSystemFileBytes, so the limit itself is still accepted.
  Write("limit.sed", good + std::string(kMaxSystemFileBytes - good.size(), ' '));
  ASSERT_TRUE(testing_support::MakeFifo(folder_ / "pipe.sed"));
  const fs::path outside = testing_support::FreshFolder("outside-the-program-folder");
  testing_support::WriteFile(outside / "elsewhere.sed", good);
  ASSERT_TRUE(testing_support::MakeFifo(outside / "pipe.sed"));

  // A key must match the file's letter case and name a file directly in the folder. Subfolders are
  // rejected with either separator, as are relative and absolute paths outside the folder. The
  // FIFOs and the oversized file are rejected too.
  const struct {
    std::string key;
    bool usable;
  } cases[] = {
      {"good.sed", true},
      {"limit.sed", true},
      {"huge.sed", false},
      {"pipe.sed", false},
      {"GOOD.SED", false},
      {"sub/inner.sed", false},
      {"sub\\inner.sed", false},
      {fs::relative(outside / "elsewhere.sed", folder_).string(), false},
      {(outside / "elsewhere.sed").string(), false},
      {(outside / "pipe.sed").string(), false},
      {"", false},
  };
  // Reading the FIFO would block, so the whole loop must finish within FinishesWithin's limit of
  // 60.
  testing_support::FinishesWithin(60, [&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key);
      // A usable key comes back unchanged and any other as "". The subject count shows whether the
      // file was really loaded.
      EXPECT_EQ(UsableSystemKey(c.key), c.usable ? c.key : "");
      EXPECT_EQ(SystemNameOfKey(c.key), c.usable ? "Good" : "");
      SysEdu().SysEduKey = c.key;
      LoadSubjectCatalogue();
      EXPECT_EQ(SysEdu().SysEduSubjectCount, c.usable ? 1 : 0);
    }
    // The choice list names the good systems only; the FIFO is no file of the list.
    EXPECT_EQ(EducationSystemChoiceList("<none>").Items, (std::vector<std::string>{"<none>", "Good", "Good"}));
    EXPECT_EQ(GetSystemName((folder_ / "pipe.sed").string()), "");
    EXPECT_EQ(GetSystemName((folder_ / "huge.sed").string()), "");
  });
  // huge.sed is still in the file list, although the choice list and every reader above reject it.
  EXPECT_EQ(EducationSystemFiles(), (std::vector<std::string>{"good.sed", "huge.sed", "limit.sed"}));
}

TEST_F(EducationSystemTest, SubjectBlocks) {
  // A block counts with NOM, MODG, IMG and MODB in any order, and an empty MODB is allowed. Text
  // between blocks and a stray closing tag after them are ignored. A block missing IMG, or a
  // closing tag before the first block, makes the whole file count 0.
  struct Case {
    std::string content;
    int count;
  } cases[] = {
      {Block(kFull), 1},
      {Block("<MODB><fis></MODB><NOM>Physics</NOM><IMG>p.jpg</IMG><MODG>p.lmo</MODG>"), 1},
      {Block(kFull) + "\r\ntext between\r\n" + Block(kFull) + "</ASIG>", 2},
      {Block(kFull) + Block("<NOM>P</NOM><MODG>p.lmo</MODG><MODB><FIS></MODB>"), 0},
      {"</ASIG>" + Block(kFull), 0},
      {Block("<NOM>x</NOM><MODG>a</MODG><IMG>b</IMG><MODB></MODB>"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    EXPECT_EQ(LoadSubjects(c.content), c.count);
  }
  LoadSubjects(Block(kFull));
  // Subject arrays are 1-based, and the tag written "<mat>" in the file is stored upper-cased.
  EXPECT_EQ(SysEdu().SysEduSubjects[1], "Maths");
  EXPECT_EQ(SysEdu().SysEduTextModules[1], "m.lmo");
  EXPECT_EQ(SysEdu().SysEduPictures[1], "m.jpg");
  EXPECT_EQ(SysEdu().SysEduSubjectTags[1], "<MAT>");
}

TEST_F(EducationSystemTest, MoreThan99BlocksKeepsTheFirst99) {
  std::string sed;
  for (int i = 0; i < 105; ++i) sed += Block(kFull);
  // Extra blocks past kMaxSubjects are dropped, not treated as an error.
  EXPECT_EQ(LoadSubjects(sed), kMaxSubjects);
}

TEST_F(EducationSystemTest, SubjectModulesAreSlicedPerSubject) {
  Write("lang/a.lmo", CrLf({"[Asig]=Algebra", "[T_1]=Equations", "[D_ECU_1]=Linear"}));
  Write("lang/b.lmo", CrLf({"[Asig]=Geometry", "[Only_B]=x", "[ T_2]=raw key", "[T_3]=Shapes", "[D_GDE_4]=Areas"}));
  LoadSubjects(Block("<NOM>A</NOM><MODG>a.lmo</MODG><IMG>a</IMG><MODB><MAT></MODB>") +
               Block("<NOM>B</NOM><MODG>b.lmo</MODG><IMG>b</IMG><MODB><MAT></MODB>"));
  LoadSubjectModules();
  const SubjectTextStore& st = GenTexts().Subjects;
  ASSERT_TRUE(st.GenTextLoaded);
  // Both modules share one text, and GenTextSubjectIndex marks where each slice starts. a.lmo
  // gives 3 entries and b.lmo 5, hence 0, 3, 8.
  EXPECT_EQ(st.GenTextSubjectIndex, (std::vector<size_t>{0, 3, 8}));

  DescriptionPlace place;
  // Set beforehand so the checks show that a hit leaves it true, while a key that subject 1 lacks
  // ("Only_B") clears it.
  Ctx().ProbRoutineFound = true;
  EXPECT_EQ(GetTextBySubject("Asig", 2), "Geometry");
  EXPECT_EQ(GetTextBySubject("D_GDE_4", 2, -1, &place), "Areas");
  EXPECT_EQ(place.EntryNumber, "001");
  EXPECT_EQ(place.TopicNumber, "001");  // " T_2" had blanks before trimming: no prefix, so T_3 is the first topic
  EXPECT_EQ(place.TopicTitle, "Shapes");
  EXPECT_TRUE(Ctx().ProbRoutineFound);
  EXPECT_EQ(GetTextBySubject("Only_B", 1, -1, &place), "");
  EXPECT_FALSE(Ctx().ProbRoutineFound);
}

TEST_F(EducationSystemTest, ProblemDescriptionKeysAndMissingDescription) {
  Write("lang/a.lmo", CrLf({"[Asig]=Algebra", "[T_1]=Numbers", "[D_NRP_12]=Twelve", "[S_NRP_12]=Short 12"}));
  LoadSubjects(Block("<NOM>A</NOM><MODG>a.lmo</MODG><IMG>a</IMG><MODB><MAT></MODB>"));
  LoadSubjectModules();
  std::string subject, shortTitle, description;
  DescriptionPlace place;
  Ctx().ProbRoutineFound = true;
  // Subject 1, type 12 of the NRP module: the short title and description come from its S_ and D_
  // keys, and topic and entry numbers are three digits counted from 1.
  GetProblemDescription(1, 12, "ANEU_MATE_NRP:", subject, shortTitle, description, place);
  EXPECT_EQ(subject, "Algebra");
  EXPECT_EQ(place.TopicTitle, "Numbers");
  EXPECT_EQ(shortTitle, "Short 12");
  EXPECT_EQ(description, "Twelve");
  EXPECT_EQ(place.TopicNumber, "001");
  EXPECT_EQ(place.EntryNumber, "001");
  EXPECT_TRUE(Ctx().ProbRoutineFound);

  // A type the subject does not describe: no description and no place; the
  // miss is the subject module's, so the flag stays as the caller had it.
  for (const bool before : {true, false}) {
    Ctx().ProbRoutineFound = before;
    place = DescriptionPlace{"e", "t", "x"};
    GetProblemDescription(1, 13, "ANEU_MATE_NRP:", subject, shortTitle, description, place);
    EXPECT_EQ(description, "");
    EXPECT_EQ(place.TopicTitle, "");
    EXPECT_EQ(place.TopicNumber, "");
    EXPECT_EQ(place.EntryNumber, "");
    EXPECT_EQ(Ctx().ProbRoutineFound, before);
  }
}

// A module with no [Asig] line cannot name its subject. The lookup throws
// SubjectDescriptionMissing, shows one error and leaves the saved system choice empty. That
// setting is read back with different letter case in its section and key.
TEST_F(EducationSystemTest, SubjectWithoutNameIsReportedAndForgotten) {
  Write("lang/a.lmo", CrLf({"[T_1]=Numbers"}));
  LoadSubjects(Block("<NOM>A</NOM><MODG>a.lmo</MODG><IMG>a</IMG><MODB><MAT></MODB>"));
  LoadSubjectModules();
  platform::SaveSetting("SYSEDU", "cmbtext", "test.sed");
  std::string s, st, d;
  DescriptionPlace place;
  Ctx().ProbRoutineFound = false;
  EXPECT_THROW(GetProblemDescription(1, 1, "ANEU_MATE_NRP:", s, st, d, place), SubjectDescriptionMissing);
  EXPECT_FALSE(Ctx().ProbRoutineFound) << "given back as it was";
  ASSERT_EQ(testing_support::Messages().messages.size(), 1u);
  EXPECT_EQ(testing_support::Messages().messages[0], "Error: Descripción de la Asignatura no encontrada");
  EXPECT_EQ(platform::GetSetting("sysedu", "CMBTEXT", "unset"), "");
}

}  // namespace
