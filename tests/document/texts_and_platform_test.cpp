// The window texts the document reads, and the platform wrappers it saves and
// asks through.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "core/text/window_texts.h"
#include "platform/file_dialogs.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "tests/document/document_fixture.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(DocumentTexts, EveryKeyTheDocumentReadsIsInTheMainWindowModule) {
  testing_support::ResetProgramState();
  WindowTextStore mai("MAI");
  for (const SharedTextKey& k : SharedTextKeys()) EXPECT_FALSE(mai.GetL_win(k.Key).empty()) << k.Key;
  // A key the code names but the table lacks reads as "": its message would
  // show nothing.
  std::set<std::string> table;
  for (const SharedTextKey& k : SharedTextKeys()) table.insert(txt::Upper(k.Key));
  const std::regex named(R"re(SharedText\("([^"]+)"\))re");
  for (const char* part : {"core", "document", "platform", "render", "ui", "tools"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(OMBRIX_SOURCE_DIR) / part)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::string source;
      ASSERT_TRUE(platform::ReadWholeFile(entry.path(), source));
      for (std::sregex_iterator m(source.begin(), source.end(), named), end; m != end; ++m)
        EXPECT_TRUE(table.count(txt::Upper((*m)[1].str()))) << (*m)[1].str() << " in " << entry.path();
    }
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

// The names in a folder that start as a save's temporary files do.
std::vector<std::string> SavingFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind(".saving-", 0) == 0) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What stands at the name, as the replacement sees it before it opens
// anything: links are followed as far as the system follows them in one name
// (40), so a chain of 40 leads to its file, a link to a name that does not
// exist yet makes that file, and a loop (of the name's links or of a folder's)
// or a longer chain is refused with its reason, every link left a link and the
// file at the chain's end unchanged. A folder, or a link to one, is a name
// that cannot take the file.
TEST(SaveFile, LinksAreFollowedAsFarAsTheSystemFollowsThem) {
  const fs::path folder = testing_support::FreshFolder("save_file_links");
  testing_support::WriteFile(folder / "end.col", "old");
  std::vector<fs::path> links;
  auto chain = [&](const std::string& name, int count, const std::string& end) {
    const std::vector<fs::path> made = testing_support::MakeLinkChain(folder, name, count, end);
    links.insert(links.end(), made.begin(), made.end());
  };
  chain("loop.col", 2, "loop.col");
  chain("self.col", 1, "self.col");
  chain("forty.col", 40, "end.col");
  chain("forty-one.col", 41, "end.col");
  chain("forty-five.col", 45, "end.col");
  chain("dangling.col", 1, "made.col");
  chain("loops", 1, "loops");
  fs::create_directories(folder / "dir.col");
  chain("dir-link.col", 1, "dir.col");
  const struct {
    std::string name;
    platform::SaveFileResult::Kind kind;
    int code;
    std::string written;  // the file that takes the bytes
  } cases[] = {
      {"loop.col", platform::SaveFileResult::Failed, ELOOP, ""},
      {"self.col", platform::SaveFileResult::Failed, ELOOP, ""},
      {"forty-one.col", platform::SaveFileResult::Failed, ELOOP, ""},
      {"forty-five.col", platform::SaveFileResult::Failed, ELOOP, ""},
      {"loops/x.col", platform::SaveFileResult::Failed, ELOOP, ""},
      {"dir.col", platform::SaveFileResult::AccessDenied, EISDIR, ""},
      {"dir-link.col", platform::SaveFileResult::AccessDenied, EISDIR, ""},
      {"forty.col", platform::SaveFileResult::Ok, 0, "end.col"},
      {"dangling.col", platform::SaveFileResult::Ok, 0, "made.col"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SaveFileResult r;
    {
      platform::FileReplacement file(folder / c.name);
      EXPECT_EQ(file.Status().kind, c.kind);
      file.Write(c.name);
      r = file.Commit();
    }
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.FolderAtName(), c.code == EISDIR);
    if (c.code == ELOOP) {
      EXPECT_EQ(r.description, testing_support::kLinksLoopReason);
    }
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(folder / (c.written.empty() ? "end.col" : c.written), bytes));
    EXPECT_EQ(bytes, c.written.empty() ? "old" : c.name) << "the file that takes the bytes, or the chains' end";
    for (const fs::path& link : links) EXPECT_TRUE(fs::is_symlink(link)) << link.filename();
    EXPECT_TRUE(fs::is_empty(folder / "dir.col"));
    EXPECT_TRUE(SavingFiles(folder).empty()) << "a temporary file is left";
  }
}

void SetAge(const fs::path& file, std::chrono::minutes age) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

void StopTheProcess(int) {
  raise(SIGSTOP);
  _exit(3);
}

// A process that saves a file and stops at its first write, its temporary file
// made and not yet written. It is killed at the latest when this goes.
class StoppedSave {
 public:
  explicit StoppedSave(const fs::path& file);
  ~StoppedSave() { Kill(); }
  StoppedSave(const StoppedSave&) = delete;
  StoppedSave& operator=(const StoppedSave&) = delete;
  // Waits for the process to stop: false when it did not (its exit status,
  // 2 when the system cannot stop it there, is in status()).
  bool Stopped() {
    if (pid_ <= 0 || waitpid(pid_, &status_, WUNTRACED) != pid_) return false;
    if (WIFSTOPPED(status_)) return true;
    pid_ = -1;  // ended
    return false;
  }
  int status() const { return status_; }
  pid_t pid() const { return pid_; }
  // True when the process ended by the kill.
  bool Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    const bool killed = waitpid(pid_, &status_, 0) == pid_ && WIFSIGNALED(status_);
    pid_ = -1;
    return killed;
  }

 private:
  pid_t pid_ = -1;
  int status_ = 0;
};

// The child traps its own write calls with a system call filter; the trap's
// handler stops it, so it stops exactly at the save's first write.
StoppedSave::StoppedSave(const fs::path& file) {
  pid_ = fork();
  if (pid_ != 0) return;
  struct sigaction stop {};
  stop.sa_handler = StopTheProcess;
  sigaction(SIGSYS, &stop, nullptr);
  sock_filter trapWrite[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(trapWrite)), trapWrite};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    _exit(2);
  platform::SaveFileAtomically(file, "never written");
  _exit(0);
}

// A save stopped midway (a second running copy, here stopped at its first
// write) keeps its temporary file while its process lives; once that process
// has been killed, a later save of the same file removes the file it left, when
// that has not been written for some minutes (a save on another computer
// sharing the folder may still be writing it). Files of other names, and the
// temporaries of another file, stay.
TEST(SaveFile, ATemporaryFileLeftByAKilledSaveGoesAtALaterSaveOfTheFile) {
  const fs::path folder = testing_support::FreshFolder("save_file_leftover");
  const fs::path file = folder / "c.col";
  testing_support::WriteFile(file, "old");
  const std::vector<std::string> others = {".saving-123.tmp", ".saving-c.col.tmp", "notes.tmp"};
  for (const std::string& name : others) {
    testing_support::WriteFile(folder / name, "not the save's");
    SetAge(folder / name, std::chrono::hours(1));
  }
  const std::vector<std::string> before = SavingFiles(folder);
  StoppedSave writer(file);
  ASSERT_GT(writer.pid(), 0);
  if (!writer.Stopped()) {
    if (WIFEXITED(writer.status()) && WEXITSTATUS(writer.status()) == 2)
      GTEST_SKIP() << "no system call filter here to stop a save midway";
    FAIL() << "the save did not stop at its first write: " << writer.status();
  }
  std::vector<std::string> left;
  for (const std::string& name : SavingFiles(folder))
    if (!std::binary_search(before.begin(), before.end(), name)) left.push_back(name);
  ASSERT_EQ(left.size(), 1u);
  const fs::path leftover = folder / left[0];
  SetAge(leftover, std::chrono::hours(1));

  ASSERT_TRUE(platform::SaveFileAtomically(file, "saved beside a running save").ok());
  EXPECT_TRUE(fs::exists(leftover)) << "the running save's file was taken";

  ASSERT_TRUE(writer.Kill());
  const struct {
    const char* name;
    fs::path saved;
    std::chrono::minutes age;
    bool removed;
  } cases[] = {
      {"just written", file, std::chrono::minutes(0), false},
      {"another file saved", folder / "other.col", std::chrono::hours(1), false},
      {"the file saved again", file, std::chrono::hours(1), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetAge(leftover, c.age);
    ASSERT_TRUE(platform::SaveFileAtomically(c.saved, c.name).ok());
    EXPECT_EQ(fs::exists(leftover), !c.removed);
  }
  for (const std::string& name : others) EXPECT_TRUE(fs::exists(folder / name)) << name;
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes));
  EXPECT_EQ(bytes, "the file saved again");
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
