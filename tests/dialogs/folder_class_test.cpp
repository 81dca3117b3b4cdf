// The folder picker in both modes, the class list reader, and the
// personalised-collections dialog down to one written file per student.
#include <QFileSystemModel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "document/collection.h"
#include "document/col_format.h"
#include "document/collection_file.h"
#include "document/print_choices.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "tests/dialogs/dialog_fixture.h"
#include "ui/dialogs/class_collections_dialog.h"
#include "ui/dialogs/class_list.h"
#include "ui/dialogs/folder_picker.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/main/main_menus.h"
#include "ui/common/skin_widgets.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

class FolderPickerTest : public DialogTest {};

// Each name is checked by the test's expectations: only regular files ending in .col in any letter
// case are listed, and they come back sorted.
TEST_F(FolderPickerTest, ModeZeroHandsBackTheCollectionFilesSorted) {
  const fs::path f = folder / "saved";
  // ".hidden.col" has the right extension but is expected to be left out as hidden, and
  // "notes.txt" has the wrong extension.
  for (const char* name : {"b.col", "A.COL", "c.Col", "notes.txt", ".hidden.col"})
    testing_support::WriteFile(f / name, "x");
  // A directory whose name ends in .col must not be counted as a collection file.
  fs::create_directories(f / "dir.col");
  EXPECT_EQ(CollectionFilesOf(f.string()), (Names{"A.COL", "b.col", "c.Col"}));

  // FolderPick::Collections is the mode that lists and counts the collection files of the open
  // folder.
  FormBuscaCarpeta picker(nullptr, {FolderPick::Collections});
  picker.show();
  // The fixture's folder holds only the "saved" subfolder and no .col file of its own, so the
  // count label reports none.
  picker.OpenFolder(folder.string());
  EXPECT_EQ(picker.CountLabel()->text(), "No collection in this folder");
  // OK on a folder without collections shows one message and keeps the picker open, so Answer()
  // stays empty until a valid folder is accepted.
  picker.OkCommand();
  EXPECT_EQ(Messages(), Names{"This folder holds no collection file (.col). Please choose another folder."});
  EXPECT_TRUE(picker.isVisible());
  EXPECT_FALSE(picker.Answer());
  // Opening another folder recounts its files: "saved" holds the three collections written above.
  picker.OpenFolder(f.string());
  EXPECT_EQ(picker.CountLabel()->text(), "3 collections");
  picker.OkCommand();
  EXPECT_FALSE(picker.isVisible());
  // ASSERT rather than EXPECT, so the Answer()-> reads below never touch an empty answer.
  ASSERT_TRUE(picker.Answer());
  EXPECT_EQ(picker.Answer()->Path, f.string());
  EXPECT_EQ(picker.Answer()->Files, (Names{"A.COL", "b.col", "c.Col"}));
  // The next opening starts in the accepted folder.
  FormBuscaCarpeta again(nullptr, {FolderPick::Collections});
  EXPECT_EQ(again.CurrentFolder(), f.string());
  // The file list is already filled at construction, before any show().
  EXPECT_EQ(again.FileList()->count(), 3);
}

// In NewFolderPlace mode the request carries the name of the folder to be made and a proposed
// starting folder.
TEST_F(FolderPickerTest, TheNewFolderPlaceRefusesATakenNameAndCancelAnswersNothing) {
  const FolderPickRequest request{FolderPick::NewFolderPlace, "20240131-095407", "/before"};
  // A plain file already bears the new folder's name inside "taken", so the folder could not be
  // made there.
  testing_support::WriteFile(folder / "taken" / request.NewFolderName, "a file of that name");
  FormBuscaCarpeta picker(nullptr, request);
  picker.show();
  // This mode picks a place for a new folder, so the list of collection files stays hidden.
  EXPECT_FALSE(picker.FileList()->isVisible());
  picker.OpenFolder((folder / "taken").string());
  // The label shows the full path the new folder would get: the open folder joined with the
  // requested name.
  EXPECT_EQ(picker.NewFolderLabel()->text().toStdString(), (folder / "taken" / request.NewFolderName).string());
  // The taken name gives exactly one message, and the picker stays open without an answer.
  picker.OkCommand();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(picker.isVisible());
  EXPECT_FALSE(picker.Answer());
  // Escape on the folder tree closes the picker as a cancel.
  QTest::keyClick(picker.FolderTree(), Qt::Key_Escape);
  EXPECT_FALSE(picker.isVisible());
  EXPECT_FALSE(picker.Answer());
  // The stored folder is written only on an accepted pick, so the default "unset" comes back.
  EXPECT_EQ(platform::GetSetting("Colfolder", "path", "unset"), "unset") << "nothing accepted, nothing stored";

  // A second picker over the fixture's folder, where the name is free, accepts. Files stays empty
  // because this mode lists no collections.
  FormBuscaCarpeta picker2(nullptr, request);
  picker2.show();
  picker2.OpenFolder(folder.string());
  picker2.OkCommand();
  ASSERT_TRUE(picker2.Answer());
  EXPECT_EQ(picker2.Answer()->Path, folder.string());
  EXPECT_TRUE(picker2.Answer()->Files.empty());
}

// With no folder stored, the place of a new folder starts where the caller
// proposes it; a stored folder comes first, and the collections' folder
// (mode 0) starts in the current folder.
TEST_F(FolderPickerTest, WithoutAStoredFolderThePlaceOfANewFolderStartsAtTheProposedOne) {
  const fs::path proposed = folder / "documents";
  fs::create_directories(proposed);
  const fs::path current = fs::current_path();
  // If the proposed folder were the current one, the two modes below could not be told apart.
  ASSERT_NE(current, proposed);
  for (const FolderPick mode : {FolderPick::NewFolderPlace, FolderPick::Collections}) {
    FormBuscaCarpeta picker(nullptr, {mode, "", proposed.string()});
    const bool newFolder = mode == FolderPick::NewFolderPlace;
    // Streaming newFolder into the failure message tells which mode failed.
    EXPECT_EQ(picker.CurrentFolder(), newFolder ? proposed.string() : current.string()) << newFolder;
  }
  const fs::path stored = folder / "stored";
  fs::create_directories(stored);
  // Once a folder is stored, it outranks the caller's proposal.
  platform::SaveSetting("Colfolder", "path", stored.string());
  FormBuscaCarpeta picker(nullptr, {FolderPick::NewFolderPlace, "", proposed.string()});
  EXPECT_EQ(picker.CurrentFolder(), stored.string());
  // A stored value holding a NUL is no folder, not the one before the NUL.
  platform::SaveSetting("Colfolder", "path", stored.string() + std::string("\0/x", 3));
  FormBuscaCarpeta refused(nullptr, {FolderPick::NewFolderPlace, "", proposed.string()});
  EXPECT_EQ(refused.CurrentFolder(), proposed.string());
}

// The stored folder is the tree's current folder: selected and in view, deep
// in a tree with many folders above it.
TEST_F(FolderPickerTest, OpensOnTheStoredFolderSelectedAndInView) {
  // Forty sibling folders a100 to a139 put the stored one's parent last among them, far below the
  // tree's first screen, so the picker has to scroll to it.
  for (int k = 0; k < 40; ++k) fs::create_directories(folder / "deep" / ("a" + std::to_string(100 + k)));
  const fs::path stored = folder / "deep" / "a139" / "saved";
  fs::create_directories(stored);
  platform::SaveSetting("Colfolder", "path", stored.string());
  FormBuscaCarpeta picker(nullptr, {FolderPick::Collections});
  QTreeView* tree = picker.FolderTree();
  auto* model = qobject_cast<QFileSystemModel*>(tree->model());
  ASSERT_TRUE(model);
  QStringList loaded;
  // Connected before show(), so no directoryLoaded signal of the first reads is missed.
  QObject::connect(model, &QFileSystemModel::directoryLoaded, [&loaded](const QString& path) { loaded << path; });
  picker.show();
  // Shown means: the current index is the stored folder, it is selected, and its whole row lies
  // inside the viewport.
  const auto shown = [&] {
    const QModelIndex current = tree->currentIndex();
    if (!current.isValid() || current.data(QFileSystemModel::FilePathRole).toString().toStdString() != stored.string())
      return false;
    const QRect r = tree->visualRect(current);
    return tree->selectionModel()->isSelected(current) && r.isValid() && tree->viewport()->rect().contains(r);
  };
  // Judged once the folders above it have been read and filled in.
  for (const fs::path& above : {folder / "deep", folder / "deep" / "a139"})
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.contains(QString::fromStdString(above.string())); }, 5000));
  // The tree keeps scrolling back to it while it sorts; give a loaded machine time.
  EXPECT_TRUE(QTest::qWaitFor(shown, 5000));
  // The picker's own idea of its current folder matches the tree.
  EXPECT_EQ(picker.CurrentFolder(), stored.string());
}

// ReadClassList returns the names, or an ErrorKey when the list is unusable. An empty key means
// success.
TEST(ClassList, NamesAreTheTrimmedNonBlankLines) {
  const fs::path dir = testing_support::FreshFolder("classlists");
  struct Case {
    std::string bytes;
    Names names;
  } cases[] = {
      {"Ann\r\nBob\r\n", {"Ann", "Bob"}},
      {"Ann\nBob", {"Ann", "Bob"}},
      {"Ann\rBob\r", {"Ann", "Bob"}},
      {"Ann\r\nBob\nCid", {"Ann", "Bob\nCid"}},  // split at CR LF only
      {"  Ann  Lee \r\n\r\n   \r\n\t\r\n Bob", {"Ann  Lee", "Bob"}},
      {"Jos\xE9\r\n", {"Jos\xC3\xA9"}},  // Windows-1252 read as such
  };
  // k numbers the written files and tags each failure with its case.
  int k = 0;
  for (const Case& c : cases) {
    const fs::path file = dir / ("list" + std::to_string(++k) + ".txt");
    testing_support::WriteFile(file, c.bytes);
    const ClassList list = ReadClassList(file.string());
    EXPECT_EQ(list.ErrorKey, "") << k;
    EXPECT_EQ(list.Names, c.names) << k;
  }
  // A file of blank lines only is as unusable as a missing file or a directory.
  testing_support::WriteFile(dir / "blank.txt", " \r\n\r\n");
  EXPECT_EQ(ReadClassList((dir / "blank.txt").string()).ErrorKey, "Error_InvalidStudentsFile");
  EXPECT_EQ(ReadClassList((dir / "missing.txt").string()).ErrorKey, "Error_InvalidStudentsFile");
  EXPECT_EQ(ReadClassList(dir.string()).ErrorKey, "Error_InvalidStudentsFile");
  // One byte over kMaxClassListBytes gives its own key, distinct from the invalid-file one.
  testing_support::WriteFile(dir / "big.txt", std::string(kMaxClassListBytes + 1, 'a'));
  EXPECT_EQ(ReadClassList((dir / "big.txt").string()).ErrorKey, "StudentFileTooLarge");
  // Each field is zero-padded to a fixed width (hour 9 gives "09"). This makes the 15-character
  // name whose length the dialog test checks.
  EXPECT_EQ(TimeStampFolderName(2024, 1, 31, 9, 54, 7), "20240131-095407");
}

// Every class-dialog test starts from a three-problem collection whose first problem is numbered
// 10.
class ClassDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    MakeCollection(3);
    // PROINI is the number of the first problem, so the problem list reads 10) to 12).
    Doc().Header.PROINI = 10;
  }
};

TEST_F(ClassDialogTest, OpensWithNumberedTickedProblemsAndATimeStampedTarget) {
  // An empty second argument leaves the parent folder to the dialog, which proposes the documents
  // folder.
  FormMultiColPer d(nullptr, "");
  d.show();
  ASSERT_EQ(d.ProblemList()->count(), 3);
  EXPECT_EQ(d.ProblemList()->item(0)->text(), "10)");
  EXPECT_EQ(d.ProblemList()->item(2)->text(), "12)");
  // A folder that outlives the program, never its temporary folder.
  EXPECT_EQ(d.Place(), platform::UserDocumentsFolder().string());
  // 15 characters: eight digits, a dash, six digits.
  EXPECT_EQ(d.NewFolderName().size(), 15u);
  EXPECT_EQ(d.TargetLabel()->text().toStdString(), (platform::UserDocumentsFolder() / d.NewFolderName()).string());
  // Timer1_Timer is called directly to refresh the buttons and notice lines, rather than waiting
  // for the timer to fire.
  d.Timer1_Timer();
  EXPECT_FALSE(d.Button(0)->Enabled()) << "no class list yet";
  EXPECT_EQ(d.NoticeLine(0)->text(), "Every problem gets new numbers:");
  d.ProblemList()->item(1)->setCheckState(Qt::Unchecked);
  d.Timer1_Timer();
  EXPECT_EQ(d.NoticeLine(0)->text(), "");
  d.Cmd_SEL_Click(1);
  d.Timer1_Timer();
  EXPECT_EQ(d.NoticeLine(1)->text().toStdString().substr(0, 10), "every stud");
  // OK does nothing while greyed, so no answer is left.
  d.OkCommand();
  EXPECT_FALSE(d.Answer()) << "OK is greyed without a class list";
  // The scripted file dialog hands this path to Command1_Click. The file need not exist yet: OK is
  // enabled on the choice alone, and the list is read only at OK.
  dialogs.answers.push_back((folder / "class.txt").string());
  d.Command1_Click();
  d.Timer1_Timer();
  EXPECT_TRUE(d.Button(0)->Enabled());
  // Cancel leaves no answer, but the chosen list path was already stored when it was picked.
  d.CancelCommand();
  EXPECT_FALSE(d.Answer());
  EXPECT_EQ(platform::GetSetting("Alumnos", "ListFile", ""), (folder / "class.txt").string());
}

TEST_F(ClassDialogTest, OkChecksTheListAndAsksAboutALargeClass) {
  testing_support::WriteFile(folder / "empty.txt", "\r\n  \r\n");
  std::string big;
  // 102 names, enough for OK to ask about a large class before accepting.
  for (int i = 1; i <= 102; ++i) big += "Student " + std::to_string(i) + "\r\n";
  testing_support::WriteFile(folder / "big.txt", big);
  // The stored list path is read at construction, so the dialog starts on the blank list without
  // Command1_Click.
  platform::SaveSetting("Alumnos", "ListFile", (folder / "empty.txt").string());
  // The second argument becomes the answer's ParentFolder.
  FormMultiColPer d(nullptr, folder.string());
  d.show();
  // A list with no names gives the message and keeps the dialog open.
  d.OkCommand();
  EXPECT_EQ(Messages(), Names{"The class list holds no student name. It must be a text file with one name per line."});
  EXPECT_TRUE(d.isVisible());
  dialogs.answers.push_back((folder / "big.txt").string());
  d.Command1_Click();
  // SetAnswer sets the reply to the following question. No keeps the dialog open, with no answer.
  testing_support::Messages().SetAnswer(platform::MsgResult::No);
  d.OkCommand();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.Answer());
  testing_support::Messages().SetAnswer(platform::MsgResult::Yes);
  d.OkCommand();
  // The reply goes back to Ok so that later message boxes in this test answer as plain notices.
  testing_support::Messages().SetAnswer(platform::MsgResult::Ok);
  EXPECT_FALSE(d.isVisible());
  ASSERT_TRUE(d.Answer());
  EXPECT_EQ(d.Answer()->ParentFolder, folder.string());
  EXPECT_EQ(d.Answer()->NewFolderName, d.NewFolderName());
  EXPECT_EQ(d.Answer()->StudentNames.size(), 102u);
  // All three problems are ticked by default, so all are to be regenerated.
  EXPECT_EQ(d.Answer()->ProblemsToRegenerate, (std::vector<bool>{true, true, true}));
}

// The File menu command with the dialog answered: one collection per student,
// the ticked problems with new numbers, the unticked ones as they were.
TEST_F(ClassDialogTest, WritesOneCollectionPerStudent) {
  // The teacher's collection is saved first, so the command can open it again once the students'
  // files are written.
  ASSERT_TRUE(SaveCollection((folder / "teacher.col").string()));
  Doc().CollectionPath = (folder / "teacher.col").string();
  const std::string first = Problem(1).Statement, second = Problem(2).Statement;
  // The list tests trimming (the spaces around "Ann Lee"), a blank line, and a name that climbs
  // out of the folder.
  testing_support::WriteFile(folder / "class.txt", "  Ann Lee \r\n\r\n../../evil\r\nBob\r\n");
  const fs::path parent = folder / "out";
  fs::create_directories(parent);
  // The window's folder path is where the dialog proposes the new folder's place.
  Window().SetColFolderPath(parent.string());
  std::string newFolder;
  // Answers run in queue order: first the personalised dialog, then the print dialog the command
  // opens after writing.
  Answer<FormMultiColPer>([&](FormMultiColPer& d) {
    newFolder = d.NewFolderName();
    dialogs.answers.push_back((folder / "class.txt").string());
    d.Command1_Click();
    d.ProblemList()->item(1)->setCheckState(Qt::Unchecked);
    d.Timer1_Timer();
    d.OkCommand();
  });
  // The print dialog lists the three written files; Cancel stops there without printing.
  Answer<FrmImprimir>([](FrmImprimir& p) {
    EXPECT_EQ(p.FileList()->count(), 3);
    p.CancelCommand();
  });
  // trigger() returns only after both modal dialogs have been answered and closed.
  Window().Menus().mnu_File_MuliColPer->trigger();

  ASSERT_FALSE(newFolder.empty());
  const fs::path target = parent / newFolder;
  ASSERT_TRUE(fs::is_directory(target));
  Names files = CollectionFilesOf(target.string());
  // "../../evil" keeps only its last part, so every file stays inside the target folder. The names
  // come back sorted.
  EXPECT_EQ(files, (Names{"Ann Lee.col", "Bob.col", "evil.col"}));
  for (const std::string& name : files) {
    ParsedCollection parsed;
    ASSERT_TRUE(ReadCollectionFile((target / name).string(), parsed)) << name;
    ASSERT_EQ(parsed.Problems.size(), 3u);
    // The fixture's statement names the variant number, so a ticked problem that was regenerated
    // differs from the teacher's.
    EXPECT_NE(parsed.Problems[0].Statement, first) << name << ": ticked, new numbers";
    EXPECT_EQ(parsed.Problems[1].Statement, second) << name << ": unticked, unchanged";
  }
  // The teacher's collection is open again, unchanged.
  EXPECT_EQ(Doc().CollectionPath, (folder / "teacher.col").string());
  EXPECT_EQ(Problem(2).Statement, second);
  // The folder used stays the window's folder path for the next proposal.
  EXPECT_EQ(Window().ColFolderPath(), parent.string());
}

// The proposed place of the students' folder outlives the program: the files
// are still there once the program's temporary folder has gone.
TEST_F(ClassDialogTest, CollectionsWrittenToTheProposedFolderOutliveTheProgram) {
  // The temporary directory stands in for the user's documents folder and is removed when the test
  // ends.
  QTemporaryDir documents;
  ASSERT_TRUE(documents.isValid());
  platform::SetUserDocumentsFolder(documents.path().toStdString());
  ASSERT_TRUE(SaveCollection((folder / "teacher.col").string()));
  Doc().CollectionPath = (folder / "teacher.col").string();
  testing_support::WriteFile(folder / "class.txt", "Ann\r\nBob\r\n");
  // No folder path in the window means the dialog proposes the documents folder.
  EXPECT_EQ(Window().ColFolderPath(), "") << "nothing proposed yet in this run";
  std::string newFolder;
  Answer<FormMultiColPer>([&](FormMultiColPer& d) {
    newFolder = d.NewFolderName();
    dialogs.answers.push_back((folder / "class.txt").string());
    d.Command1_Click();
    d.OkCommand();
  });
  Answer<FrmImprimir>([](FrmImprimir& p) { p.CancelCommand(); });
  Window().Menus().mnu_File_MuliColPer->trigger();

  ASSERT_FALSE(newFolder.empty());
  const fs::path target = fs::path(documents.path().toStdString()) / newFolder;
  const std::string temp = platform::TempFolder().string();
  // The target must not lie under the program's temporary folder.
  EXPECT_NE(target.string().substr(0, temp.size()), temp);
  // The program's temporary folder is removed; the students' files must survive it.
  platform::CleanupTempFolder();
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(CollectionFilesOf(target.string()), (Names{"Ann.col", "Bob.col"}));
  // The suite's later cases run in this program with a new temporary folder.
  testing_support::UsePrivateFolders();
}

// The personalised collections' Change... opens the picker on the folder the
// dialog shows as the target's place, and moves the target where it picks.
TEST_F(ClassDialogTest, ChangeStartsWhereTheTargetIsProposed) {
  FormMultiColPer d(nullptr, "");
  d.show();
  const std::string proposed = d.Place();
  ASSERT_FALSE(proposed.empty());
  // Start and proposed place must differ from the working folder, or a picker opening there would
  // pass by chance.
  ASSERT_NE(fs::path(proposed), fs::current_path());
  std::string opened;
  // close() without OK leaves the picker with no answer.
  Answer<FormBuscaCarpeta>([&opened](FormBuscaCarpeta& picker) {
    opened = picker.CurrentFolder();
    picker.close();
  });
  // Command2_Click opens the picker modally; the queued answer runs once it is open.
  d.Command2_Click();
  EXPECT_EQ(opened, proposed);
  EXPECT_EQ(d.Place(), proposed) << "nothing picked, nothing moved";

  // A place picked there becomes the target's place.
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  Answer<FormBuscaCarpeta>([&elsewhere](FormBuscaCarpeta& picker) {
    picker.OpenFolder(elsewhere.string());
    picker.OkCommand();
  });
  d.Command2_Click();
  EXPECT_EQ(d.Place(), elsewhere.string());
  // The target label joins the new place with the unchanged new folder name.
  EXPECT_EQ(d.TargetLabel()->text().toStdString(), (elsewhere / d.NewFolderName()).string());
}

}  // namespace
