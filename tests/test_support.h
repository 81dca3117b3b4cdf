// Shared fixtures of the tests.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/generation/module_registry.h"
#include "platform/messages.h"

class QLabel;
class QWidget;

namespace testing_support {

// The object of type T named `name` (its objectName: the windows name the
// controls the tests reach) among the children of `parent`; fails the test
// when there is none.
template <typename T>
T* Child(const QObject* parent, const char* name) {
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// A line of text placed beneath `above` in the same window: shown, its words
// within its width, and covering no other shown caption, button, box or list.
void ExpectShownLineBeneath(const QLabel* line, const QWidget* above);

// The built program folder (build/), with lang/, img/ and the .sed files.
std::filesystem::path BuiltProgramFolder();

// The run's private settings file and documents folder, inside the program's
// temporary folder (again after a test has removed that folder).
void UsePrivateFolders();

// A fresh empty folder under the test's temporary folder.
std::filesystem::path FreshFolder(const std::string& name);

// Writes bytes to a file (creating its folder).
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Runs `work` and fails when it has not ended within `seconds`: a call that
// blocks (such as opening a FIFO that has no writer) cannot be undone, so the
// test program then reports it on stderr and ends at once.
void FinishesWithin(double seconds, const std::function<void()>& work);

// The process's current folder is `folder` while it lives (a program started
// there); the one before comes back after.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::filesystem::path& folder);
  ~ScopedCurrentFolder();
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// Makes a FIFO (named pipe) at `path`; false when the system cannot.
bool MakeFifo(const std::filesystem::path& path);

// `count` symbolic links in `folder`, each to the next: `name`, "name~1",
// "name~2" ... and the last to `end` (a loop when `end` is `name`). Their names.
std::vector<std::filesystem::path> MakeLinkChain(const std::filesystem::path& folder, const std::string& name,
                                                 int count, const std::string& end);
// Why a name whose links loop or chain past the system's limit is not written to.
inline const std::string kLinksLoopReason =
    "The links at the name loop, or chain more than the 40 links the system follows";

// What may stand at the name a file is written to, one case each, made in an
// empty folder: a new name, a file, a link to a file, a pipe, an empty folder,
// a link to /dev/null, two links to each other, a chain of 45 links to a file
// and, where the system lets a test make one, a device node.
struct WriteTarget {
  std::string name;     // the name written to
  std::string written;  // the file that takes the bytes; empty when refused
  std::string reason;   // why the name is refused; empty when written
};
std::vector<WriteTarget> MakeWriteTargets(const std::filesystem::path& folder);
// Expects the pipe, folder, links, the file at the chain's end and the device
// that MakeWriteTargets made to stand as they were, and no temporary file of a
// write left in the folder.
void ExpectWriteTargetsKept(const std::filesystem::path& folder);

// Lines joined with CR LF, as the program's data files are written.
std::string CrLf(std::initializer_list<std::string> lines);

// The message sink every test starts with: records, never blocks.
platform::RecordingMessageSink& Messages();

// Resets program-wide state between tests: program folder back to the built
// one, text stores emptied, education system cleared, catalogue emptied.
void ResetProgramState();

// A test with its own program folder: a fresh folder that becomes the program
// folder, and program-wide state reset before and after.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file at a path relative to the test's program folder.
  void Write(const std::string& relative, const std::string& bytes);
  std::filesystem::path folder_;
};

// Installs type routines for one test and puts back what was there before.
class ScopedRoutines {
 public:
  ScopedRoutines() = default;
  ScopedRoutines(const ScopedRoutines&) = delete;
  ScopedRoutines& operator=(const ScopedRoutines&) = delete;
  ~ScopedRoutines();
  void Install(const std::string& newerModule, int type, TypeRoutine routine);
  void InstallOlder(const std::string& olderModule, int type, TypeRoutine routine);

 private:
  struct Saved {
    std::string module;
    int type;
    bool older;
    TypeRoutine routine;
  };
  std::vector<Saved> saved_;
};

}  // namespace testing_support

using testing_support::Child;
