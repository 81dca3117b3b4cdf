/*
 * Helpers the tests share. ExpectShownLineBeneath checks a label's layout against its window and
 * siblings. FinishesWithin runs work under a watchdog thread. MakeWriteTargets builds a folder of
 * awkward write destinations (pipes, folders, link loops and chains, a device) and
 * ExpectWriteTargetsKept checks them afterwards. ResetProgramState and ProgramFolderTest reset the
 * program-wide singletons and give each test its own program folder, and ScopedRoutines records
 * registry routines and puts them back in reverse order when it is destroyed.
 */
#include "tests/test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/generation/catalogue.h"
#include "core/generation/problem_context.h"
#include "core/pictures/picture_cache.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "core/text/missed_keys.h"
#include "core/text/shared_texts.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "platform/program_start.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace testing_support {

void ExpectShownLineBeneath(const QLabel* line, const QWidget* above) {
  const QWidget* window = line->window();
  EXPECT_TRUE(line->isVisible());
  // Both points are mapped to window coordinates, comparing the label's top with the bottom edge
  // of `above` (y plus height), so touching passes and overlapping fails.
  EXPECT_GE(line->mapTo(window, QPoint()).y(), above->mapTo(window, QPoint(0, above->height())).y()) << "beneath";
  // Measured with the label's own font, so text that would be cut off or elided fails here.
  EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width());
  // Only direct children of the label's parent are compared; isHidden skips widgets hidden
  // explicitly.
  for (const QWidget* w : line->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool control = qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
    if (w != line && control && !w->isHidden()) {
      EXPECT_FALSE(w->geometry().intersects(line->geometry()))
          << "the line covers " << w->metaObject()->className() << " " << w->property("text").toString().toStdString();
    }
  }
}

fs::path BuiltProgramFolder() { return fs::path(OMBRIX_TEST_PROGRAM_FOLDER); }

void UsePrivateFolders() {
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
  fs::create_directories(platform::TempFolder() / "documents");
  platform::SetUserDocumentsFolder(platform::TempFolder() / "documents");
}

fs::path FreshFolder(const std::string& name) {
  const fs::path p = platform::TempFolder() / "tests" / name;
  std::error_code ec;
  // The error_code form ignores a folder that is not there yet; removing first means files from an
  // earlier run never survive.
  fs::remove_all(p, ec);
  fs::create_directories(p);
  return p;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The old folder is stored before the switch; if current_path throws, the object is never built
// and nothing needs restoring.
ScopedCurrentFolder::ScopedCurrentFolder(const fs::path& folder) : previous_(fs::current_path()) {
  fs::current_path(folder);
}

ScopedCurrentFolder::~ScopedCurrentFolder() {
  std::error_code ec;
  // A destructor must not throw, so a previous folder that has since vanished is ignored.
  fs::current_path(previous_, ec);
}

void FinishesWithin(double seconds, const std::function<void()>& work) {
  std::mutex m;
  std::condition_variable ended;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(m);
    // The predicate form returns true as soon as done is set, even if the notify comes before the
    // wait starts.
    if (ended.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return done; })) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "%s.%s: still blocked after %g seconds\n", info ? info->test_suite_name() : "?",
                 info ? info->name() : "?", seconds);
    // _Exit ends the process at once without destructors, because the blocked work can never be
    // joined.
    std::_Exit(1);
  });
  work();
  {
    // done is set under the mutex so the watchdog's predicate check cannot miss it.
    std::lock_guard<std::mutex> lock(m);
    done = true;
  }
  ended.notify_one();
  watchdog.join();
}

bool MakeFifo(const fs::path& path) { return mkfifo(path.c_str(), 0600) == 0; }

std::vector<fs::path> MakeLinkChain(const fs::path& folder, const std::string& name, int count,
                                    const std::string& end) {
  std::vector<fs::path> links;
  // Index 0 keeps the plain name; for example, count 2 with "loop.pdf" gives loop.pdf and
  // loop.pdf~1.
  for (int i = 0; i < count; ++i) links.push_back(folder / (i == 0 ? name : name + "~" + std::to_string(i)));
  for (int i = 0; i < count; ++i)
    fs::create_symlink(i + 1 < count ? links[i + 1].filename() : fs::path(end), links[i]);
  return links;
}

std::vector<WriteTarget> MakeWriteTargets(const fs::path& folder) {
  const std::string device = "The path names a pipe or a device, not a file";
  WriteFile(folder / "old.pdf", "old bytes");
  WriteFile(folder / "target.pdf", "old bytes");
  fs::create_symlink("target.pdf", folder / "link.pdf");
  EXPECT_TRUE(MakeFifo(folder / "pipe.pdf"));
  fs::create_directories(folder / "folder.pdf");
  fs::create_symlink("/dev/null", folder / "null.pdf");
  WriteFile(folder / "chained.pdf", "old bytes");
  MakeLinkChain(folder, "loop.pdf", 2, "loop.pdf");
  // 45 links exceed the 40 that kLinksLoopReason names.
  MakeLinkChain(folder, "chain.pdf", 45, "chained.pdf");
  std::vector<WriteTarget> targets = {
      {"new.pdf", "new.pdf", ""},    {"old.pdf", "old.pdf", ""},         {"link.pdf", "target.pdf", ""},
      {"pipe.pdf", "", device},      {"folder.pdf", "", "The path names a folder"}, {"null.pdf", "", device},
      {"loop.pdf", "", kLinksLoopReason}, {"chain.pdf", "", kLinksLoopReason},
  };
  // Making a device node usually needs privilege, so this case is added only when mknod succeeds.
  if (::mknod((folder / "node.pdf").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
    targets.push_back({"node.pdf", "", device});
  return targets;
}

void ExpectWriteTargetsKept(const fs::path& folder) {
  EXPECT_TRUE(fs::is_symlink(folder / "link.pdf"));
  // symlink_status inspects the entry itself, so a link replaced by a file would fail here.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "pipe.pdf")));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder / "folder.pdf")));
  EXPECT_TRUE(fs::is_empty(folder / "folder.pdf"));
  EXPECT_TRUE(fs::is_symlink(folder / "null.pdf"));
  int loopLinks = 0, chainLinks = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    // rfind at position 0 is a prefix test; "chained.pdf" does not match "chain.pdf" and is not
    // counted.
    const bool loop = name.rfind("loop.pdf", 0) == 0, chain = name.rfind("chain.pdf", 0) == 0;
    if (loop || chain) {
      EXPECT_TRUE(fs::is_symlink(e.symlink_status())) << name;
    }
    loopLinks += loop;
    chainLinks += chain;
  }
  EXPECT_EQ(loopLinks, 2);
  EXPECT_EQ(chainLinks, 45);
  std::string chained;
  EXPECT_TRUE(platform::ReadWholeFile(folder / "chained.pdf", chained));
  EXPECT_EQ(chained, "old bytes") << "the file the chain leads to";
  // A write that followed null.pdf must not have turned /dev/null into something else.
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));
  std::error_code ec;
  // node.pdf may never have been made; then the status is "not found" and the check passes.
  const fs::file_status node = fs::symlink_status(folder / "node.pdf", ec);
  EXPECT_TRUE(!fs::exists(node) || fs::is_character_file(node));
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_NE(e.path().filename().string().rfind(".saving-", 0), 0u) << "a temporary file is left";
}

std::string CrLf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

platform::RecordingMessageSink& Messages() {
  // A function-local static lives until exit; main hands it to SetMessageSink and detaches it
  // before returning.
  static platform::RecordingMessageSink sink;
  return sink;
}

void ResetProgramState() {
  platform::SetProgramFolder(BuiltProgramFolder());
  platform::SetThisProgram({});
  ResetGeneratorTexts();
  // Each singleton is replaced by a default-built value, dropping whatever earlier tests loaded.
  SysEdu() = EducationSystemState{};
  Catalogue() = CatalogueState{};
  Ctx() = ProblemContext{};
  SharedTexts() = SharedTextTable{};
  MissedKeys() = MissedKeyRecorder{};
  Messages().messages.clear();
  ForgetPictures();
}

void ProgramFolderTest::SetUp() {
  ResetProgramState();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The folder is named "Suite.Test", so each test gets its own folder, emptied at SetUp.
  folder_ = FreshFolder(std::string(info->test_suite_name()) + "." + info->name());
  platform::SetProgramFolder(folder_);
}

void ProgramFolderTest::TearDown() { ResetProgramState(); }

void ProgramFolderTest::Write(const std::string& relative, const std::string& bytes) {
  WriteFile(folder_ / relative, bytes);
}

ScopedRoutines::~ScopedRoutines() {
  // Undoing in reverse means that when one slot is set twice, the earliest saved routine is put
  // back last and wins.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->older) {
      auto& routines = Registry().FindOlder(it->module)->Routines;
      // An empty saved routine means the older module had none, so the entry is erased rather than
      // set to empty.
      if (it->routine) routines[it->type] = it->routine;
      else routines.erase(it->type);
    } else {
      Registry().FindNewer(it->module)->Routines[it->type] = it->routine;
    }
  }
}

void ScopedRoutines::Install(const std::string& module, int type, TypeRoutine routine) {
  // at() throws if the newer module has no routine for the type, so Install only replaces existing
  // ones.
  saved_.push_back({module, type, false, Registry().FindNewer(module)->Routines.at(type)});
  Registry().SetNewerRoutine(module, type, std::move(routine));
}

void ScopedRoutines::InstallOlder(const std::string& module, int type, TypeRoutine routine) {
  auto& routines = Registry().FindOlder(module)->Routines;
  const auto it = routines.find(type);
  // A missing routine is saved as an empty TypeRoutine, which the destructor turns back into an
  // erase.
  saved_.push_back({module, type, true, it == routines.end() ? TypeRoutine() : it->second});
  Registry().SetOlderRoutine(module, type, std::move(routine));
}

}  // namespace testing_support
