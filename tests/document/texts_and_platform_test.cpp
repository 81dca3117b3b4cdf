// The window texts the document reads, and the platform wrappers it saves and
// asks through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/text/shared_texts.h"
#include "core/text/window_texts.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/save_file.h"
#include "tests/document/document_fixture.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(DocumentTexts, EveryKeyTheDocumentReadsIsInTheMainWindowModule) {
  testing_support::ResetProgramState();
  WindowTextStore mai("MAI");
  for (const SharedTextKey& k : SharedTextKeys()) EXPECT_FALSE(mai.GetL_win(k.Key).empty()) << k.Key;
  ApplyMainWindowTexts(mai);
  EXPECT_EQ(SharedText("edit_undo1"), "Undo");  // any case, accelerator removed
  EXPECT_EQ(SharedText("File_Save"), "Save");
  EXPECT_EQ(SharedText("no such key"), "");
}

TEST(SaveFile, ReplacesTheOldFileWholeOrLeavesItAlone) {
  const fs::path folder = testing_support::FreshFolder("save_file");
  const fs::path file = folder / "c.col";
  testing_support::WriteFile(file, "old");
  ASSERT_TRUE(platform::SaveFileAtomically(file, std::string("new\0bytes", 9)).ok());
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes));
  EXPECT_EQ(bytes, std::string("new\0bytes", 9));

  const platform::SaveFileResult missing = platform::SaveFileAtomically(folder / "no" / "c.col", "x");
  EXPECT_EQ(missing.kind, platform::SaveFileResult::Failed);
  EXPECT_FALSE(missing.description.empty());

  fs::create_directories(folder / "dir.col");
  EXPECT_EQ(platform::SaveFileAtomically(folder / "dir.col", "x").kind, platform::SaveFileResult::AccessDenied);
  // No temporary file is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2);
}

// The path's bytes are the name: a folder and a file named in Latin-1 are
// written as they are named, a link stays a link to the file it names, and a
// file written anew keeps its permissions.
TEST(SaveFile, WritesUnderThePathsOwnBytesThroughLinksKeepingPermissions) {
  const fs::path folder = testing_support::FreshFolder("save_file_bytes") / "caf\xE9";
  const fs::path file = folder / "r\xE9sum\xE9.col";
  fs::create_directories(folder);
  ASSERT_TRUE(platform::SaveFileAtomically(file, "first").ok());
  ASSERT_TRUE(platform::SaveFileAtomically(file, "second").ok());
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes));
  EXPECT_EQ(bytes, "second");

  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path link = folder / "link.col";
  fs::create_symlink(file.filename(), link);
  ASSERT_TRUE(platform::SaveFileAtomically(link, "through the link").ok());
  EXPECT_TRUE(fs::is_symlink(link));
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes));
  EXPECT_EQ(bytes, "through the link");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2);
}

// A disk that fills up while the file is written: the failure is reported,
// the old file keeps its bytes (or a new one is not made) and no temporary
// file is left in the folder.
TEST(SaveFile, AWriteThatFailsHalfwayIsReportedAndLeavesNothingBehind) {
  const fs::path folder = testing_support::FreshFolder("save_file_full");
  const fs::path old = folder / "old.col";
  testing_support::WriteFile(old, "old");
  const std::string bytes(64 * 1024, 'x');
  for (const fs::path& file : {old, folder / "new.col"}) {
    SCOPED_TRACE(file.filename().string());
    platform::SaveFileResult r;
    {
      FileSizeLimit full(16);
      r = platform::SaveFileAtomically(file, bytes);
    }
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.kind, platform::SaveFileResult::Failed);
    EXPECT_EQ(r.code, EFBIG);
    EXPECT_FALSE(r.description.empty());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"old.col"});
    std::string held;
    ASSERT_TRUE(platform::ReadWholeFile(old, held));
    EXPECT_EQ(held, "old");
  }
}

// A file whose group is not the user's own keeps it when saved anew, where the
// user may give that group (root: any group; otherwise one the user belongs to).
TEST(SaveFile, AFileKeepsItsGroup) {
  const gid_t own = getegid();
  gid_t other = own;
  if (geteuid() == 0) {
    other = own + 4242;
  } else {
    std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(static_cast<size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (const gid_t g : groups)
      if (g != own) other = g;
  }
  if (other == own) GTEST_SKIP() << "the user belongs to no group besides the primary one";
  const fs::path file = testing_support::FreshFolder("save_file_group") / "c.col";
  testing_support::WriteFile(file, "old");
  ASSERT_EQ(chown(file.c_str(), static_cast<uid_t>(-1), other), 0) << std::strerror(errno);
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(platform::SaveFileAtomically(file, "new").ok());
  struct stat saved {};
  ASSERT_EQ(stat(file.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_gid, other);
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

TEST(FileDialogs, FilterAndProposedName) {
  EXPECT_EQ(platform::PipeFilterToDialogFilter("Collections  (*.col)|*.col|All files  (*.*)|*.*"),
            "Collections  (*.col);;All files  (*.*)");
  EXPECT_EQ(platform::PipeFilterToDialogFilter("Collections|*.col"), "Collections (*.col)");
  platform::ScriptedFileDialogs dialogs;
  platform::ScopedFileDialogs scoped(&dialogs);
  EXPECT_EQ(platform::ShowSaveDialog("f|*.col", "Save", "/x", "C:\\old\\dir/name.col"), "");
  EXPECT_EQ(dialogs.requests[0].proposedName, "name.col");
}

// A name chosen without an extension takes the filter's first one.
TEST(FileDialogs, ANameWithoutExtensionTakesTheFiltersFirst) {
  const struct {
    const char* filter;
    const char* chosen;
    const char* result;
  } cases[] = {
      {"PDF files  (*.pdf)|*.pdf", "/home/t/handout", "/home/t/handout.pdf"},
      {"PDF files  (*.pdf)|*.pdf", "/home/t.v2/handout", "/home/t.v2/handout.pdf"},
      {"PDF files  (*.pdf)|*.pdf", "/home/t/handout.PDF", "/home/t/handout.PDF"},
      {"PDF files  (*.pdf)|*.pdf", "/home/t/week.3", "/home/t/week.3"},
      {"Collections  (*.col)|*.col|All files  (*.*)|*.*", "/home/t/fractions", "/home/t/fractions.col"},
      {"All files  (*.*)|*.*", "/home/t/fractions", "/home/t/fractions"},
      {"PDF files  (*.pdf)|*.pdf", "", ""},
  };
  platform::ScriptedFileDialogs dialogs;
  platform::ScopedFileDialogs scoped(&dialogs);
  for (const auto& c : cases) {
    dialogs.answers.push_back(c.chosen);
    EXPECT_EQ(platform::ShowSaveDialog(c.filter, "Save", "/home/t", ""), c.result) << c.filter << " " << c.chosen;
  }
  EXPECT_EQ(platform::DefaultSuffix("PDF files  (*.pdf)|*.pdf"), "pdf");
  EXPECT_EQ(platform::DefaultSuffix("All files  (*.*)|*.*"), "");
  EXPECT_EQ(platform::DefaultSuffix("no pattern"), "");
}

}  // namespace
