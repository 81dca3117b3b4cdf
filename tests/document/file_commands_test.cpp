// The File menu's commands, the save question, recent files, the command line
// and dropped files.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <set>

#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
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

// A folder at the file's name (or a link to one there), which no file may
// replace, is named in a message saying so and inviting another name, and
// Save As follows, as for a write-protected file; Save As may be cancelled, or
// refused again, and asks once more.
TEST_F(FileCommandsTest, ANameTakenByAFolderIsNamedAndSaveAsIsOffered) {
  const std::string locked = (Folder() / "locked.col").string();
  const std::string good = (Folder() / "good.col").string();
  struct Case {
    const char* name;
    bool saveAs;  // Save As chosen (its dialog first answers the locked file) rather than Save
    std::vector<std::string> answers;
    size_t saveDialogs;
    bool written;
    bool link;  // a link to a folder at the name rather than the folder itself
  } cases[] = {
      {"Save, then another name", false, {good}, 1, true, false},
      {"Save, then Save As cancelled", false, {""}, 1, false, false},
      {"Save As twice", true, {locked, good}, 2, true, false},
      {"Save over a link to a folder, then another name", false, {good}, 1, true, true},
      {"Save As over a link to a folder twice", true, {locked, good}, 2, true, true},
  };
  const std::string message =
      SharedText("ErrorFolderAtFileName") + "\r\n" + locked + "\r\n\r\n" + SharedText("SelectOtherFileName");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(good);
    fs::remove_all(Folder() / "locked.col");
    fs::create_directories(Folder() / "folder");
    if (c.link) fs::create_directory_symlink("folder", Folder() / "locked.col");
    else fs::create_directories(Folder() / "locked.col");
    MakeCollection(2);
    Doc().LastFolder = Folder().string();
    Doc().CollectionPath = c.saveAs ? "" : locked;
    Doc().CollectionModified = true;
    dialogs.requests.clear();
    dialogs.answers.assign(c.answers.begin(), c.answers.end());
    Messages().clear();

    if (c.saveAs) SaveAsCommand();
    else SaveCommand();

    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], message);
    EXPECT_EQ(dialogs.requests.size(), c.saveDialogs);
    for (const auto& r : dialogs.requests) EXPECT_TRUE(r.save);
    EXPECT_EQ(platform::FileExists(good), c.written);
    EXPECT_EQ(Doc().CollectionModified, !c.written);
    EXPECT_EQ(Doc().CollectionPath, c.written ? good : (c.saveAs ? "" : locked));
    EXPECT_EQ(fs::is_symlink(Folder() / "locked.col"), c.link) << "the folder's link is left alone";
    EXPECT_TRUE(fs::is_directory(Folder() / "locked.col")) << "the folder is left alone";
    EXPECT_TRUE(fs::is_empty(Folder() / "locked.col"));
  }
}

// A pipe or a device at the file's name (or where its link leads) is not
// replaced by a file: the save is refused with a message naming the path, and
// the collection stays modified. The pipe is never opened, which would wait.
TEST_F(FileCommandsTest, APipeAtTheFilesNameIsNotReplaced) {
  const fs::path pipe = Folder() / "pipe.col";
  ASSERT_TRUE(testing_support::MakeFifo(pipe));
  fs::create_symlink(pipe.filename(), Folder() / "link.col");
  for (const fs::path& path : {pipe, Folder() / "link.col"}) {
    SCOPED_TRACE(path.filename().string());
    MakeCollection(2);
    Doc().CollectionPath = path.string();
    Doc().CollectionModified = true;
    Messages().clear();
    testing_support::FinishesWithin(20, [] { SaveCommand(); });
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(SharedText("CantSaveFile") + "\r\n" + path.string() + "\r\n", 0), 0u)
        << Messages()[0];
    EXPECT_NE(Messages()[0].find("pipe"), std::string::npos) << Messages()[0];
    EXPECT_TRUE(Doc().CollectionModified);
    EXPECT_TRUE(dialogs.requests.empty()) << "no other name is asked for";
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(Folder() / "link.col"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Folder())) ++entries;
    EXPECT_EQ(entries, 2);
  }
}

// Links at the file's name that loop, or chain past the 40 the system follows
// in one name: the save is refused with the reason, no other name is asked
// for, every link stays a link and the file at the chain's end keeps its bytes.
TEST_F(FileCommandsTest, LinksThatLoopAtTheFilesNameAreNotReplaced) {
  testing_support::WriteFile(Folder() / "end.col", "old bytes");
  const std::vector<fs::path> loop = testing_support::MakeLinkChain(Folder(), "loop.col", 2, "loop.col");
  const std::vector<fs::path> chain = testing_support::MakeLinkChain(Folder(), "chain.col", 45, "end.col");
  for (const fs::path& path : {loop[0], chain[0]}) {
    SCOPED_TRACE(path.filename().string());
    MakeCollection(2);
    Doc().CollectionPath = path.string();
    Doc().CollectionModified = true;
    Messages().clear();
    SaveCommand();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], SharedText("CantSaveFile") + "\r\n" + path.string() + "\r\nError = " +
                                 std::to_string(ELOOP) + "\r\n" + testing_support::kLinksLoopReason);
    EXPECT_TRUE(Doc().CollectionModified);
    EXPECT_TRUE(dialogs.requests.empty()) << "no other name is asked for";
    for (const std::vector<fs::path>* links : {&loop, &chain})
      for (const fs::path& link : *links) EXPECT_TRUE(fs::is_symlink(link)) << link.filename();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Folder() / "end.col", bytes));
    EXPECT_EQ(bytes, "old bytes");
  }
}

// New makes the collection from the wizard's answer: its header, and as many
// problems as the ticked types add up to, whatever count the answer's header
// still carries. A cancelled wizard, or one with nothing ticked, changes nothing.
TEST_F(FileCommandsTest, NewTakesTheWizardsHeaderAndCountsOnlyTheTickedTypes) {
  struct Case {
    const char* name;
    bool answered;
    std::vector<ArbolItem> tree;
    int problems;
    std::string title;
  } cases[] = {
      {"ticked and unticked", true, {{true, 3, 1, "ANEU_MATE_NRP", 1}, {false, 5, 2, "ANEU_MATE_NRP", 1}}, 3, "New"},
      {"nothing ticked", true, {{false, 5, 2, "ANEU_MATE_NRP", 1}}, 2, "Old"},
      {"cancelled", false, {}, 2, "Old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCollection(2);
    Doc().Header.TITULO = "Old";
    Doc().CollectionModified = false;
    host.wizard = std::nullopt;
    if (c.answered) {
      WizardAnswer answer{Doc().Header, c.tree};
      answer.Header.TITULO = "New";
      answer.Header.ProblemCount = 40;  // what the wizard started from: not the count chosen
      host.wizard = answer;
    }
    NewCommand();
    EXPECT_EQ(ProblemCount(), c.problems);
    EXPECT_EQ(Doc().Header.TITULO, c.title);
    for (int i = 1; i <= ProblemCount(); ++i) EXPECT_FALSE(Problem(i).Statement.empty()) << i;
  }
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
    std::vector<std::string> arguments;
    std::vector<std::string> queued;
  } cases[] = {
      {{}, {}},
      {{""}, {}},
      {{"x.col", "y.txt", "z.COL"}, {"x.col", "z.COL"}},
      {{"  my file.col  "}, {"  my file.col  "}},
      {{"notes.txt"}, {"notes.txt"}},
      {{" spaced.col ", "", " spaced.col", "\"unclosed.col", "col"}, {" spaced.col ", " spaced.col", "\"unclosed.col"}},
  };
  for (const Case& c : cases) {
    ProcesaCommand(c.arguments);
    EXPECT_EQ(Doc().QueuedFiles, c.queued) << testing::PrintToString(c.arguments);
  }
  std::vector<std::string> eighteen;
  for (int i = 1; i <= 18; ++i) eighteen.push_back(std::to_string(i) + ".col");
  ProcesaCommand(eighteen);
  EXPECT_EQ(Doc().QueuedFiles, std::vector<std::string>(eighteen.begin(), eighteen.begin() + 16));
}

// Names a file manager hands over as readily as any other. Each is taken as
// it is: a collection name opens itself when it comes alone and goes whole to
// a new window when it comes second; a name that does not end ".col" (a blank
// or a line break after it) is refused as every other such name is. A file
// under the name the blanks or quotes would be cut to stands beside each, so
// that opening that one instead shows.
TEST_F(FileCommandsTest, EveryCommandLineNameIsTakenAsItIs) {
  const struct {
    std::string name;
    bool collectionName;
  } cases[] = {
      {" leading blank.col", true}, {"quote\"inside.col", true},     {"\"quoted\".col", true},
      {"-dash.col", true},          {"--dashes.col", true},          {"new\nline.col", true},
      {"trailing blank.col ", true},  {"line break after.col\n", true},  {"collection.col.txt", false},
  };
  const fs::path start = Folder() / "start";
  const std::string first = (start / "first.col").string();
  for (const char* file : {"first.col", "leading blank.col", "nside.col", "trailing blank.col", "line break after.col"})
    testing_support::WriteFile(start / file, col_samples::Sample().Build());
  testing_support::ScopedCurrentFolder started(start);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.name));
    const std::string path = (start / c.name).string();
    testing_support::WriteFile(path, col_samples::Sample().Build());
    Doc() = DocumentState{};
    Messages().clear();
    ProcesaCommand(ArgumentsFromStartFolder({c.name}));
    OpenDRAGDROPFiles_Command();
    if (c.collectionName) {
      EXPECT_EQ(Doc().CollectionPath, path);
      EXPECT_NE(Doc().Header.ProblemCount, 0);
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_EQ(Doc().CollectionPath, "");
      EXPECT_EQ(Doc().Header.ProblemCount, 0);
      EXPECT_EQ(Messages(), std::vector<std::string>{SharedText("InvalidFile")});
    }

    host.newInstances.clear();
    ProcesaCommand(ArgumentsFromStartFolder({"first.col", c.name}));
    OpenDRAGDROPFiles_Command();
    EXPECT_EQ(Doc().CollectionPath, first);
    EXPECT_EQ(host.newInstances, c.collectionName ? std::vector<std::string>{path} : std::vector<std::string>{});
  }
}

// A name through a linked folder and "..": the file opened, saved and handed
// to a second running copy is the one the file system finds under the name
// (the ".." leads above the folder the link names), not the one beside the
// link that dropping "link/.." as text would give. A name whose folder part
// does not exist opens nothing, as the file system finds nothing.
TEST_F(FileCommandsTest, ANameThroughALinkedFolderAndDotDotIsTheFileTheSystemFinds) {
  const fs::path start = Folder() / "start";
  const fs::path real = start / "real" / "target.col";
  col_samples::HandFile beside = col_samples::Sample();
  beside.settings = txt::ReplaceAll(beside.settings, "#TITULO(Fractions", "#TITULO(Beside");
  testing_support::WriteFile(real, col_samples::Sample().Build());
  testing_support::WriteFile(start / "target.col", beside.Build());
  testing_support::WriteFile(start / "first.col", col_samples::Sample().Build());
  fs::create_directories(start / "real" / "sub");
  fs::create_directory_symlink("real/sub", start / "link");
  testing_support::ScopedCurrentFolder started(start);
  std::string besideBytes;
  ASSERT_TRUE(platform::ReadWholeFile(start / "target.col", besideBytes));
  const struct {
    std::string name;
    std::string opened;  // "" when nothing opens
  } cases[] = {
      {"link/../target.col", real.string()},
      {"./link/./../target.col", real.string()},
      {(start / "link" / ".." / "target.col").string(), real.string()},
      {"link/../../target.col", (start / "target.col").string()},
      {"gone/../target.col", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doc() = DocumentState{};
    Messages().clear();
    ProcesaCommand(ArgumentsFromStartFolder({c.name}));
    OpenDRAGDROPFiles_Command();
    if (c.opened.empty()) {
      EXPECT_EQ(Doc().Header.ProblemCount, 0);
      EXPECT_EQ(Messages(), std::vector<std::string>{SharedText("InvalidFile")});
    } else {
      EXPECT_EQ(Doc().CollectionPath, c.opened);
      EXPECT_TRUE(fs::equivalent(Doc().CollectionPath, c.name));
      EXPECT_EQ(Doc().Header.TITULO.rfind(c.opened == real.string() ? "Fractions" : "Beside", 0), 0u);
      EXPECT_TRUE(Messages().empty());
    }

    host.newInstances.clear();
    ProcesaCommand(ArgumentsFromStartFolder({"first.col", c.name}));
    OpenDRAGDROPFiles_Command();
    ASSERT_EQ(host.newInstances.size(), 1u);
    if (c.opened.empty()) EXPECT_FALSE(fs::exists(host.newInstances[0]));
    else EXPECT_EQ(host.newInstances[0], c.opened);
  }

  // Ctrl+S writes the file that was opened, and only that one.
  ProcesaCommand(ArgumentsFromStartFolder({"link/../target.col"}));
  OpenDRAGDROPFiles_Command();
  Doc().Header.TITULO = "Changed";
  Doc().CollectionModified = true;
  SaveCommand();
  EXPECT_FALSE(Doc().CollectionModified);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(real, bytes));
  EXPECT_NE(bytes.find("#TITULO(Changed#TITULO)"), std::string::npos);
  ASSERT_TRUE(platform::ReadWholeFile(start / "target.col", bytes));
  EXPECT_EQ(bytes, besideBytes);
}

TEST_F(FileCommandsTest, FirstQueuedFileOpensHereTheOthersInNewInstances) {
  const std::string x = (Folder() / "x.col").string();
  testing_support::WriteFile(x, col_samples::Sample().Build());
  ProcesaCommand({x, "y.txt", "/else/z.COL"});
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
  ProcesaCommand({"/a/x.col"});
  OpenDRAGDROPFiles_Command();
  testing_support::Messages().SetAnswer(platform::MsgResult::Ok);
  EXPECT_TRUE(Doc().QueuedFiles.empty());
  EXPECT_EQ(Order(), "A");
}

// Old archives and some mounted media give file and folder names in Latin-1:
// such a collection is saved under the very bytes it was opened from, and the
// recent-file list keeps them across runs.
TEST_F(FileCommandsTest, ANameInAnotherEncodingIsSavedUnderTheBytesItWasOpenedFrom) {
  const struct {
    const char* what;
    std::string folder, name, shown;
  } cases[] = {
      {"file name", "plain", "r\xE9sum\xE9.col", "résumé.col"},
      {"folder name", "caf\xE9", "notes.col", "notes.col"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = Folder() / c.folder;
    const fs::path file = folder / c.name;
    testing_support::WriteFile(file, col_samples::Sample().Build());
    ASSERT_TRUE(OpenCollection(file.string()));
    EXPECT_EQ(host.caption, Doc().WindowTitle + "  -  " + c.shown);
    EXPECT_EQ(Doc().RecentCaptions[0], c.shown);

    Doc().Header.TITULO = "Changed";
    Doc().CollectionModified = true;
    Messages().clear();
    SaveCommand();
    EXPECT_TRUE(Messages().empty()) << Messages()[0];
    EXPECT_FALSE(Doc().CollectionModified);
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(file, bytes));
    EXPECT_NE(bytes.find("#TITULO(Changed#TITULO)"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);

    Doc().LastFolder = folder.string();  // as the open dialog leaves it
    SaveFileSettings();
    platform::SetSettingsFile(platform::SettingsFile());  // written, then read again from the file
    Doc() = DocumentState{};
    LoadFileSettings();
    EXPECT_EQ(Doc().RecentFiles[0], file.string());
    EXPECT_EQ(Doc().RecentCaptions[0], c.shown);
    EXPECT_EQ(Doc().LastFolder, folder.string());
  }
}

// Save As of a file whose name is in another encoding: the dialog starts in
// the file's own folder, not where the dialogs were last used, with the name
// read as the caption reads it. Accepting that proposal writes the file under
// the bytes it was opened from; a name typed anew is written as typed.
TEST_F(FileCommandsTest, SaveAsProposesANameInAnotherEncodingInItsFolderAndKeepsItsBytes) {
  const fs::path folder = Folder() / "own";
  const fs::path file = folder / "r\xE9sum\xE9.col";
  testing_support::WriteFile(file, col_samples::Sample().Build());
  ASSERT_TRUE(OpenCollection(file.string()));
  Doc().LastFolder = (Folder() / "elsewhere").string();
  const struct {
    const char* title;
    std::string answer;  // as the dialog gives it: text
    fs::path written;
  } cases[] = {
      {"Accepted", (folder / "résumé.col").string(), file},
      {"Typed", (folder / "copy").string(), folder / "copy.col"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Doc().Header.TITULO = c.title;
    Doc().CollectionModified = true;
    dialogs.requests.clear();
    dialogs.answers = {c.answer};
    SaveAsCommand();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].folder, folder.string());
    EXPECT_EQ(dialogs.requests[0].proposedName, "résumé.col");
    EXPECT_EQ(Doc().CollectionPath, c.written.string());
    EXPECT_FALSE(Doc().CollectionModified);
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(c.written, bytes));
    EXPECT_NE(bytes.find(std::string("#TITULO(") + c.title + "#TITULO)"), std::string::npos);
    // Back to the first file for the next case.
    ASSERT_TRUE(OpenCollection(file.string()));
  }
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"copy.col", "r\xE9sum\xE9.col"}));
}

// A folder whose path holds a name in another encoding cannot be shown by
// the save dialog, which reaches folders by their names as text. The teacher
// is told so; the dialog opens in the nearest folder it can show and proposes
// the path from there. Accepting it writes the file under its own bytes in
// its own folder, a name typed after that path goes to the folder too, unless
// a folder of the same spelling exists, which the dialog may have entered.
TEST_F(FileCommandsTest, SaveAsFromAFolderTheDialogCannotShowProposesThePathFromTheNearestOne) {
  const struct {
    const char* what;
    std::string folder;  // below the test's folder
    std::string name;
    std::string start;     // where the dialog opens, below the test's folder
    std::string proposed;  // the name it proposes there
    std::string answer;    // the name box as the teacher leaves it
    std::string written;   // below the test's folder
    bool twin = false;     // a folder "élèves" exists beside "\xE9l\xE8ves"
  } cases[] = {
      {"accepted", "\xE9l\xE8ves", "r\xE9sum\xE9.col", "", "élèves/résumé.col", "élèves/résumé.col",
       "\xE9l\xE8ves/r\xE9sum\xE9.col"},
      {"accepted, two levels below", "a/caf\xE9/notes", "week.col", "a", "café/notes/week.col",
       "café/notes/week.col", "a/caf\xE9/notes/week.col"},
      {"another name typed", "\xE9l\xE8ves", "r\xE9sum\xE9.col", "", "élèves/résumé.col", "élèves/copy",
       "\xE9l\xE8ves/copy.col"},
      {"another folder chosen", "\xE9l\xE8ves", "r\xE9sum\xE9.col", "", "élèves/résumé.col", "copy",
       "copy.col"},
      {"a folder of the same spelling, accepted", "\xE9l\xE8ves", "r\xE9sum\xE9.col", "", "élèves/résumé.col",
       "élèves/résumé.col", "\xE9l\xE8ves/r\xE9sum\xE9.col", true},
      {"a folder of the same spelling, another name", "\xE9l\xE8ves", "r\xE9sum\xE9.col", "",
       "élèves/résumé.col", "élèves/copy", "élèves/copy.col", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path root = testing_support::FreshFolder("save_as_hidden_folder");
    const fs::path file = root / c.folder / c.name;
    testing_support::WriteFile(file, col_samples::Sample().Build());
    if (c.twin) fs::create_directories(root / "élèves");
    ASSERT_TRUE(OpenCollection(file.string()));
    Doc().Header.TITULO = "Changed";
    Messages().clear();
    dialogs.requests.clear();
    dialogs.answers = {(root / c.start / c.answer).string()};
    SaveAsCommand();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].folder, (c.start.empty() ? root : root / c.start).string());
    EXPECT_EQ(dialogs.requests[0].proposedName, c.proposed);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], SharedText("SaveFolderNotShown") + "\r\n" + ShownPath(file.parent_path().string()) +
                                 "\r\n\r\n" + SharedText("SaveFolderByPath"));
    EXPECT_EQ(Doc().CollectionPath, (root / c.written).string());
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(root / c.written, bytes));
    EXPECT_NE(bytes.find("#TITULO(Changed#TITULO)"), std::string::npos);
  }
}

// A ".." typed in a file dialog is taken where it leads, never dropped as
// text with the name before it (through a linked folder it leads elsewhere
// than beside the link): Open and Save As name the file the file system finds,
// without the "..", so that the next dialog, which tidies its folder as text,
// opens in that file's folder. After a path the dialog could not show, such an
// answer is no name in the folder the dialog stands for, and is taken as typed:
// here it names no folder, and the save says so.
TEST_F(FileCommandsTest, ADotDotTypedInAFileDialogIsTakenWhereItLeads) {
  const fs::path root = testing_support::FreshFolder("dialog_dot_dot");
  fs::create_directories(root / "other" / "sub");
  fs::create_directories(root / "plain");
  fs::create_directory_symlink(root / "other" / "sub", root / "plain" / "link");
  testing_support::WriteFile(root / "other" / "x.col", col_samples::Sample().Build());
  testing_support::WriteFile(root / "plain" / "x.col", "beside the link");

  dialogs.answers = {(root / "plain" / "link" / ".." / "x.col").string()};
  OpenCommand();
  EXPECT_EQ(Doc().CollectionPath, (root / "other" / "x.col").string());
  EXPECT_EQ(Doc().LastFolder, (root / "other").string());

  Doc().CollectionModified = true;
  dialogs.requests.clear();
  dialogs.answers = {(root / "plain" / "link" / ".." / "copy").string(), ""};
  SaveAsCommand();
  EXPECT_EQ(Doc().CollectionPath, (root / "other" / "copy.col").string());
  EXPECT_FALSE(Doc().CollectionModified);
  EXPECT_FALSE(fs::exists(root / "plain" / "copy.col"));
  SaveAsCommand();  // cancelled
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[1].folder, (root / "other").string());

  const fs::path file = root / "\xE9l\xE8ves" / "r\xE9sum\xE9.col";
  testing_support::WriteFile(file, col_samples::Sample().Build());
  fs::create_directory_symlink(root / "other" / "sub", file.parent_path() / "link");
  ASSERT_TRUE(OpenCollection(file.string()));
  Doc().CollectionModified = true;
  Messages().clear();
  const std::string answer = (root / "élèves" / "link" / ".." / "copy").string();
  dialogs.answers = {answer};
  SaveAsCommand();
  EXPECT_FALSE(fs::exists(file.parent_path() / "copy.col")) << "written beside the link";
  EXPECT_EQ(Doc().CollectionPath, file.string());
  EXPECT_TRUE(Doc().CollectionModified);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].rfind(SharedText("CantSaveFile") + "\r\n" + answer + ".col\r\n", 0), 0u) << Messages()[1];
}

// The messages that name a file name it as the caption does: a name in
// another encoding read as Windows-1252, not with replacement characters.
TEST_F(FileCommandsTest, MessagesNameAFileInAnotherEncodingAsTheCaptionDoes) {
  const std::string latin1 = (Folder() / "r\xE9sum\xE9.col").string();
  const std::string shown = (Folder() / "résumé.col").string();
  const std::string missing = (Folder() / "none" / "r\xE9sum\xE9.col").string();
  const struct {
    const char* what;
    std::function<void()> run;
    std::string message;
  } cases[] = {
      {"the save question",
       [&] {
         Doc().CollectionPath = latin1;
         Doc().CollectionModified = true;
         testing_support::Messages().SetAnswer(platform::MsgResult::Cancel);
         EXPECT_FALSE(AskToSaveChanges());
       },
       SharedText("msg_Ask2Save") + "\r\n" + shown},
      {"a recent file that is gone",
       [&] {
         Doc().RecentFiles[0] = missing;
         OpenRecentCommand(1);
       },
       SharedText("FileNotFound") + "\r\n" + (Folder() / "none" / "résumé.col").string()},
      {"a write-protected file", [&] { OfferSaveAs(SaveOutcome{SaveOutcome::AccessDenied}, latin1); },
       SharedText("ErrorWriteProtectFile") + "\r\n" + shown + "\r\n\r\n" + SharedText("SelectOtherFileName")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeCollection(1);
    Doc().CollectionModified = false;
    Messages().clear();
    c.run();
    testing_support::Messages().SetAnswer(platform::MsgResult::Ok);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0], c.message);
  }
}

// A "\" is an ordinary character of a file name here: the caption, the recent
// files, the folder of the dialogs and the Save As proposal keep the name
// whole. An entry of older settings that separates its folders with "\" still
// opens.
TEST_F(FileCommandsTest, ABackslashIsPartOfTheFileName) {
  const fs::path file = Folder() / "back\\slash.col";
  testing_support::WriteFile(file, col_samples::Sample().Build());
  dialogs.answers = {file.string()};
  OpenCommand();
  EXPECT_EQ(host.caption, Doc().WindowTitle + "  -  back\\slash.col");
  EXPECT_EQ(Doc().RecentCaptions[0], "back\\slash.col");
  EXPECT_EQ(Doc().LastFolder, Folder().string());
  SaveAsCommand();  // cancelled
  EXPECT_EQ(dialogs.requests.back().proposedName, "back\\slash.col");

  SaveFileSettings();
  Doc() = DocumentState{};
  LoadFileSettings();
  EXPECT_EQ(Doc().RecentFiles[0], file.string());
  OpenRecentCommand(1);
  EXPECT_EQ(Doc().CollectionPath, file.string());

  testing_support::WriteFile(Folder() / "older" / "old.col", col_samples::Sample().Build());
  platform::SaveSetting("Reciente", "Archivo2", "older\\old.col");
  testing_support::ScopedCurrentFolder here(Folder());
  LoadFileSettings();
  Messages().clear();
  OpenRecentCommand(2);
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Doc().CollectionPath, "older/old.col");
}

// A path holding a NUL (a settings value, a dropped file's URL) is refused
// with the usual message, never taken cut at the NUL: real.txt, which holds a
// collection here, is neither opened nor written.
TEST_F(FileCommandsTest, APathHoldingANulIsRefusedNotCutAtIt) {
  const fs::path real = Folder() / "real.txt";
  const std::string bytes = col_samples::Sample().Build();
  testing_support::WriteFile(real, bytes);
  const std::string withNul = real.string() + std::string("\0.col", 5);
  platform::SaveSetting("Reciente", "Archivo1", withNul);
  platform::SaveSetting("LastPath", "Path", Folder().string() + std::string("\0/x", 3));
  platform::SetSettingsFile(platform::SettingsFile());  // written, then read again from the file
  LoadFileSettings();
  EXPECT_EQ(Doc().RecentFiles[0], withNul);
  EXPECT_EQ(Doc().LastFolder, "");

  const std::string x = WriteSample("x.col", bytes);
  const struct {
    const char* what;
    std::function<void()> run;
    std::string message;
    std::string opened;
  } cases[] = {
      {"a recent file", [] { OpenRecentCommand(1); },
       SharedText("FileNotFound") + "\r\n" + real.string() + "<U+0000>.col", ""},
      {"a dropped file", [&] { DropFiles({withNul}); }, SharedText("InvalidFile"), ""},
      {"a second dropped file", [&] { DropFiles({x, withNul}); }, SharedText("InvalidFile"), x},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Doc().CollectionPath.clear();
    Messages().clear();
    c.run();
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Doc().CollectionPath, c.opened);
  }
  EXPECT_TRUE(host.newInstances.empty());
  std::string held;
  ASSERT_TRUE(platform::ReadWholeFile(real, held));
  EXPECT_EQ(held, bytes);
}

}  // namespace
