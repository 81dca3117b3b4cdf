// Personalised collections: safe file names, one file per student inside the
// folder, the teacher's collection put back as it was.
#include <gtest/gtest.h>

#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/class_collections.h"
#include "document/collection_file.h"
#include "document/col_format.h"
#include "document/print_choices.h"
#include "platform/printer.h"
#include "tests/document/page_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(StudentFileNames, OnlyAllowedCharactersWithinTheLength) {
  const std::string longName(300, 'a');
  struct Case {
    std::string name, file;
  } cases[] = {
      {"Ana  María López", "Ana María López"},
      {"Tom / Jerry", "Tom  Jerry"},  // blanks shortened before the slash goes
      {"../x", "x"},
      {"a/b", "ab"},
      {"..", ""},
      {"\x01\x7f" "Bob\tSmith\r\n", "BobSmith"},
      {"Zoë Çelik Niño", "Zo Çelik Niño"},
      {"@#$%", ""},
      {longName, std::string(240, 'a')},
      {std::string(130, 'a') + std::string(100, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       std::string(230, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // cut between characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = StudentFileName(c.name);
    EXPECT_EQ(file, c.file);
    EXPECT_LE(file.size(), kMaxStudentFileBytes);
    EXPECT_TRUE(txt::IsValidUtf8(file));
  }
}

class ClassCollectionsTest : public PageTest {
 protected:
  // The class dialog's answer: these students, a new folder in `folder`,
  // problems 1 and 3 with new numbers.
  static ClassCollectionsChoices Class(const fs::path& folder, std::vector<std::string> names,
                                       const std::string& newFolder = "Class 3B") {
    return ClassCollectionsChoices{folder.string(), newFolder, std::move(names), {true, false, true}};
  }
  // The print dialog's answer: the first page of every file ticked.
  static PrintChoices FirstPages(size_t files) {
    PrintChoices c;
    c.PrintPages = {true};
    c.ColFolderSelected.assign(files, true);
    return c;
  }
};

TEST_F(ClassCollectionsTest, HostileNamesGiveOneSafeFileEachAndTheTeachersCollectionStays) {
  GenerateCollection(3, 3, 11);
  const fs::path teacherFile = Folder() / "teacher.col";
  ASSERT_TRUE(SaveCollection(teacherFile.string()));
  Doc().CollectionPath = teacherFile.string();
  // An unsaved change the teacher keeps (answered No to saving).
  Problem(2).Statement = "Changed but not saved&LF";
  Doc().CollectionModified = true;
  const std::vector<ProblemRecord> before(Doc().CollectionProblems.begin(), Doc().CollectionProblems.begin() + 3);
  const CollectionHeader header = Doc().Header;

  const std::string longName = std::string(200, 'L') + " " + std::string(100, 'M');
  host.classChoices = Class(Folder(), {"../x", "a/b", longName, "José Müller", "a/b", "%%%"});
  Messages().clear();
  testing_support::Messages().SetAnswer(platform::MsgResult::No);
  ClassCollectionsCommand();
  testing_support::Messages().SetAnswer(platform::MsgResult::Ok);

  const fs::path target = Folder() / "Class 3B";
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(target)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 6u);
  EXPECT_NE(std::find(files.begin(), files.end(), "x.col"), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), "ab.col"), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), "José Müller.col"), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), std::string(200, 'L') + " " + std::string(39, 'M') + ".col"),
            files.end());
  for (const std::string& f : files) {
    EXPECT_LE(f.size(), 255u);
    EXPECT_EQ(f.find('/'), std::string::npos);
  }
  // Nothing outside the folder.
  size_t besides = 0;
  for (const auto& e : fs::directory_iterator(Folder())) besides += e.path() != target && e.path() != teacherFile;
  EXPECT_EQ(besides, 0u);

  // Each student file: the name line in the heading, new numbers in the marked problems only.
  ParsedCollection first, second;
  ASSERT_TRUE(ReadCollectionFile((target / "x.col").string(), first));
  ASSERT_TRUE(ReadCollectionFile((target / "ab.col").string(), second));
  EXPECT_EQ(first.Header.POSTI1, "Name:");
  EXPECT_EQ(first.Header.POSTI2, SharedText("Student") + ": ../x");
  EXPECT_EQ(first.Problems[1].Statement, "Changed but not saved&LF");
  EXPECT_EQ(first.Problems[1].Statement, second.Problems[1].Statement);

  // The teacher's collection, unsaved change and all.
  EXPECT_EQ(Doc().CollectionPath, teacherFile.string());
  EXPECT_TRUE(Doc().CollectionModified);
  EXPECT_TRUE(Doc().Header == header);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(Problem(i).Statement, before[static_cast<size_t>(i - 1)].Statement);
    EXPECT_EQ(Problem(i).VariantNumber, before[static_cast<size_t>(i - 1)].VariantNumber);
  }
  EXPECT_FALSE(Doc().AppBusy);
  EXPECT_GT(Doc().LayoutItemCount, 0);
}

// A name a collection file cannot hold: that student is named with the file in
// the message, the others are written, and the count comes at the end. The
// files print in the order the print dialog lists them (without regard to case).
TEST_F(ClassCollectionsTest, AnUnstorableNameIsReportedAndTheRestPrintInTheListedOrder) {
  GenerateCollection(3, 3, 11);
  const fs::path teacherFile = Folder() / "teacher.col";
  ASSERT_TRUE(SaveCollection(teacherFile.string()));
  Doc().CollectionPath = teacherFile.string();
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile(Folder() / "class.pdf");
  struct Printing : RecordingHost {
    std::vector<std::string> opened;
    void ShowFolderProgress(const std::string&, const std::string& file, double) override {
      if (file.rfind(SharedText("Opening"), 0) == 0) opened.push_back(file.substr(file.rfind(' ') + 1));
    }
  } dialogs;
  dialogs.classChoices =
      Class(Folder(), {"bob", "\xE5\x90\x8D\xE5\x89\x8D", "Dave", "Ann", "carl", "Zo\xC3\xA9 \xE2\x82\xAC\xC5\x93"});
  dialogs.print = FirstPages(5);
  ScopedDocumentHost installed(&dialogs);
  Messages().clear();
  ClassCollectionsCommand();

  const fs::path target = Folder() / "Class 3B";
  ASSERT_EQ(Messages().size(), 2u);
  const std::string& named = Messages()[0];
  const std::string student = "\xE5\x90\x8D\xE5\x89\x8D";
  EXPECT_EQ(named.rfind(SharedText("StudentNameNotInFile") + "\r\n" + student + "\r\n" + target.string(), 0), 0u)
      << named;
  EXPECT_NE(named.find(".col\r\n\"\xE5\x90\x8D\""), std::string::npos) << named;
  EXPECT_EQ(Messages()[1], SharedText("CollectionsNotWritten") + " 1");
  // The euro sign and the oe ligature are Windows-1252 characters: that name is written.
  ASSERT_EQ(dialogs.printDialogs.size(), 1u);
  EXPECT_EQ(dialogs.printDialogs[0].Path, target.string()) << "the print dialog lists the new folder";
  EXPECT_EQ(dialogs.printDialogs[0].Files.size(), 5u);
  EXPECT_EQ(dialogs.opened,
            (std::vector<std::string>{"Ann.col", "bob.col", "carl.col", "Dave.col", "Zo\xC3\xA9.col"}));
}

// A name holding a control character (a NUL from a damaged class list) is
// reported like one outside the file's code page: the student, the file and
// the character, written so that the message shows them.
TEST_F(ClassCollectionsTest, AControlCharacterInANameIsReportedWithTheStudentAndTheFile) {
  GenerateCollection(3, 3, 11);
  const fs::path teacherFile = Folder() / "teacher.col";
  ASSERT_TRUE(SaveCollection(teacherFile.string()));
  Doc().CollectionPath = teacherFile.string();
  host.classChoices = Class(Folder(), {std::string("Ann\0Smith", 9), "Bob\x1b[1m", "Carl"});
  Messages().clear();
  ClassCollectionsCommand();

  const fs::path target = Folder() / "Class 3B";
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_EQ(Messages()[0], SharedText("StudentNameNotInFile") + "\r\nAnn<U+0000>Smith\r\n" +
                               (target / "AnnSmith.col").string() + "\r\n\"<U+0000>\"");
  EXPECT_EQ(Messages()[1], SharedText("StudentNameNotInFile") + "\r\nBob<U+001B>[1m\r\n" +
                               (target / "Bob1m.col").string() + "\r\n\"<U+001B>\"");
  EXPECT_EQ(Messages()[2], SharedText("CollectionsNotWritten") + " 2");
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(target)) files.push_back(e.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"Carl.col"});
}

TEST_F(ClassCollectionsTest, AnExistingOrUnsafeTargetFolderWritesNothing) {
  GenerateCollection(3, 3, 11);
  const fs::path teacherFile = Folder() / "teacher.col";
  ASSERT_TRUE(SaveCollection(teacherFile.string()));
  Doc().CollectionPath = teacherFile.string();
  fs::create_directory(Folder() / "Class 3B");
  host.classChoices = Class(Folder(), {"Ann"});
  Messages().clear();
  ClassCollectionsCommand();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], SharedText("TargetFolderAlreadyExits") + "\r\n" + (Folder() / "Class 3B").string());
  EXPECT_TRUE(fs::is_empty(Folder() / "Class 3B"));
  for (const std::string bad : {"..", "a/../../b", ""}) {
    host.classChoices = Class(Folder(), {"Ann"}, bad);
    ClassCollectionsCommand();
    EXPECT_EQ(Messages().size(), 1u);
  }
}

}  // namespace
