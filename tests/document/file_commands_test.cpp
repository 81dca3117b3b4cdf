// The File menu's commands, the save question, recent files, the command line
// and dropped files.
#include <gtest/gtest.h>

#include "core/text/shared_texts.h"
#include "document/collection_file.h"
#include "document/command_line.h"
#include "document/file_commands.h"
#include "document/recent_files.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "tests/document/col_samples.h"
#include "tests/document/document_fixture.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using FileCommandsTest = DocumentTest;

TEST_F(FileCommandsTest, SaveQuestionAnswers) {
  struct Case {
    platform::MsgResult answer;
    bool saveSucceeds;
    bool goOn;
  } cases[] = {{platform::MsgResult::Cancel, true, false},
               {platform::MsgResult::No, true, true},
               {platform::MsgResult::Yes, true, true},
               {platform::MsgResult::Yes, false, false}};
  for (const Case& c : cases) {
    MakeCollection(2);
    Doc().CollectionModified = true;
    Doc().CollectionPath = c.saveSucceeds ? (Folder() / "q.col").string() : (Folder() / "none" / "q.col").string();
    testing_support::Messages().SetAnswer(c.answer);
    Messages().clear();
    EXPECT_EQ(AskToSaveChanges(), c.goOn);
    EXPECT_EQ(Messages()[0], SharedText("msg_Ask2Save") + "\r\n" + Doc().CollectionPath);
  }
  testing_support::Messages().SetAnswer(platform::MsgResult::Ok);
  Doc().CollectionModified = false;
  Messages().clear();
  EXPECT_TRUE(AskToSaveChanges());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FileCommandsTest, SaveAsProposesAFreeNameFromTheTitle) {
  MakeCollection(1);
  Doc().LastFolder = Folder().string();
  Doc().Header.TITULO = "Unit 3: Fractions";
  EXPECT_EQ(ProposedSaveName(), "Unit 3 Fractions");
  testing_support::WriteFile(Folder() / "Unit 3 Fractions.col", "x");
  testing_support::WriteFile(Folder() / "unit 3 fractions01.COL", "x");
  EXPECT_EQ(ProposedSaveName(), "Unit 3 Fractions02");
  Doc().Header.TITULO = "";
  EXPECT_EQ(ProposedSaveName(), "");
}

TEST_F(FileCommandsTest, SaveWithoutAFileRunsSaveAsAndNamesTheFileOnlyWhenWritten) {
  MakeCollection(2);
  Doc().LastFolder = Folder().string();
  dialogs.answers = {(Folder() / "none" / "x").string(), (Folder() / "test").string(),
                     (Folder() / "Test.COL").string()};
  SaveCommand();  // the folder does not exist: nothing is named
  EXPECT_EQ(Doc().CollectionPath, "");
  EXPECT_TRUE(Doc().CollectionModified);
  EXPECT_TRUE(Doc().RecentFiles[0].empty());
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].filter, "Collections  (*.col)|*.col|All files  (*.*)|*.*");
  EXPECT_EQ(dialogs.requests[0].proposedName, "Fractions");

  SaveCommand();
  EXPECT_EQ(Doc().CollectionPath, (Folder() / "test.col").string());
  EXPECT_TRUE(platform::FileExists(Folder() / "test.col"));
  EXPECT_EQ(host.caption, Doc().WindowTitle + "  -  test.col");
  EXPECT_EQ(Doc().RecentCaptions[0], "test.col");

  SaveAsCommand();
  EXPECT_EQ(dialogs.requests.back().proposedName, "test.col");  // the last file, without its folder
  EXPECT_EQ(Doc().CollectionPath, (Folder() / "Test.COL").string());
}

TEST_F(FileCommandsTest, OpenAndRecentFiles) {
  const std::string a = (Folder() / "a.col").string(), b = (Folder() / "b.col").string();
  testing_support::WriteFile(a, col_samples::Sample().Build());
  testing_support::WriteFile(b, col_samples::Sample().Build());
  dialogs.answers = {a};
  OpenCommand();
  EXPECT_EQ(Doc().CollectionPath, a);
  EXPECT_EQ(Doc().LastFolder, Folder().string());
  EXPECT_EQ(dialogs.requests[0].title, "Open");
  ASSERT_TRUE(OpenCollection(b));
  ASSERT_TRUE(OpenCollection(a));  // to the top, without a duplicate
  EXPECT_EQ(Doc().RecentFiles[0], a);
  EXPECT_EQ(Doc().RecentFiles[1], b);
  EXPECT_EQ(Doc().RecentFiles[2], "");

  Doc().RecentFiles[2] = (Folder() / "gone.col").string();
  Messages().clear();
  OpenRecentCommand(3);
  EXPECT_EQ(Messages()[0], SharedText("FileNotFound") + "\r\n" + Doc().RecentFiles[2]);
  OpenRecentCommand(2);
  EXPECT_EQ(Doc().CollectionPath, b);

  SaveFileSettings();
  Doc() = DocumentState{};
  LoadFileSettings();
  EXPECT_EQ(Doc().RecentFiles[0], b);
  EXPECT_EQ(Doc().RecentCaptions[1], "a.col");
  EXPECT_EQ(Doc().LastFolder, Folder().string());
  EXPECT_EQ(platform::GetSetting("Reciente", "Archivo1"), b);
}

TEST_F(FileCommandsTest, RecentListDropsTheNinthEntry) {
  for (int i = 1; i <= 10; ++i) PutRecentFileFirst("/f/" + std::to_string(i) + ".col");
  EXPECT_EQ(Doc().RecentFiles[0], "/f/10.col");
  EXPECT_EQ(Doc().RecentFiles[8], "/f/2.col");
  PutRecentFileFirst("/F/5.COL");
  EXPECT_EQ(Doc().RecentFiles[0], "/F/5.COL");
  EXPECT_EQ(Doc().RecentFiles[5], "/f/6.col");
  EXPECT_EQ(Doc().RecentFiles[6], "/f/4.col");
  EXPECT_EQ(Doc().RecentFiles[8], "/f/2.col");
}

TEST_F(FileCommandsTest, CommandLineQueue) {
  struct Case {
    std::string line;
    std::vector<std::string> queued;
  } cases[] = {
      {"", {}},
      {"\"x.col\" \"y.txt\" \"z.COL\"", {"x.col", "z.COL"}},
      {"  my file.col  ", {"my file.col"}},
      {"notes.txt", {"notes.txt"}},
      {"\" spaced.col \"\"unclosed.col", {"spaced.col"}},
  };
  for (const Case& c : cases) {
    ProcesaCommand(c.line);
    EXPECT_EQ(Doc().QueuedFiles, c.queued) << c.line;
  }
  std::string eighteen;
  for (int i = 1; i <= 18; ++i) eighteen += "\"" + std::to_string(i) + ".col\" ";
  ProcesaCommand(eighteen);
  EXPECT_EQ(Doc().QueuedFiles.size(), 16u);
  EXPECT_EQ(CommandLineText({"a b.col"}), "a b.col");
  EXPECT_EQ(CommandLineText({"x.col", "y.col"}), "\"x.col\" \"y.col\"");
}

TEST_F(FileCommandsTest, FirstQueuedFileOpensHereTheOthersInNewInstances) {
  const std::string x = (Folder() / "x.col").string();
  testing_support::WriteFile(x, col_samples::Sample().Build());
  ProcesaCommand("\"" + x + "\" \"y.txt\" \"/else/z.COL\"");
  OpenDRAGDROPFiles_Command();
  EXPECT_EQ(Doc().CollectionPath, x);
  EXPECT_EQ(host.newInstances, std::vector<std::string>{"/else/z.COL"});
  EXPECT_TRUE(Doc().QueuedFiles.empty());
}

TEST_F(FileCommandsTest, DropsAreCheckedAndRefusedWhileBusy) {
  EXPECT_FALSE(AcceptsDrag({"notes.txt", "a.col"}));
  EXPECT_TRUE(AcceptsDrag({"a.COL", "notes.txt"}));
  EXPECT_FALSE(AcceptsDrag({}));
  const std::string x = (Folder() / "x.col").string();
  testing_support::WriteFile(x, col_samples::Sample().Build());
  Doc().AppBusy = true;
  DropFiles({x});
  EXPECT_EQ(Doc().CollectionPath, "");
  Doc().AppBusy = false;
  DropFiles({x, "notes.txt", "/else/y.col"});
  EXPECT_EQ(Doc().CollectionPath, x);
  EXPECT_EQ(host.newInstances, std::vector<std::string>{"/else/y.col"});
}

TEST_F(FileCommandsTest, CancelledSaveQuestionEmptiesTheQueue) {
  MakeCollection(1);
  Doc().CollectionModified = true;
  testing_support::Messages().SetAnswer(platform::MsgResult::Cancel);
  ProcesaCommand("\"/a/x.col\"");
  OpenDRAGDROPFiles_Command();
  testing_support::Messages().SetAnswer(platform::MsgResult::Ok);
  EXPECT_TRUE(Doc().QueuedFiles.empty());
  EXPECT_EQ(Order(), "A");
}

}  // namespace
