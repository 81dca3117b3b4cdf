#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/program_env.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

// The program's temporary folder goes whole when the program ends, names that
// are not UTF-8 included (a picture or a collection named in Latin-1).
TEST(TempFolder, GoesWholeWithNamesInAnotherEncoding) {
  const fs::path temp = platform::TempFolder();
  fs::create_directories(temp / "caf\xE9" / "qltemp");
  testing_support::WriteFile(temp / "caf\xE9" / "r\xE9sum\xE9.col", "x");
  testing_support::WriteFile(platform::QlTempFolder() / "fig\xE9.gif", "GIF89a");
  platform::CleanupTempFolder();
  EXPECT_FALSE(fs::exists(temp));
  // Later cases of this program get a new one.
  EXPECT_NE(platform::TempFolder(), temp);
  EXPECT_TRUE(fs::is_directory(platform::TempFolder()));
}

// TMPDIR naming no folder the program can write to: the temporary folder is
// made in the system's /tmp, with a word on stderr, never at "/" nor nowhere;
// at the program's start TMPDIR itself is replaced, for Qt's own folders and
// the programs started from it. A TMPDIR that serves is kept.
TEST(TempFolder, ATmpdirThatCannotServeGivesWayToTheSystemsFolder) {
  // Outside the program's temporary folder, which each case makes anew.
  const fs::path scratch = fs::temp_directory_path() / ("ombrix-tmpdir-test-" + std::to_string(::getpid()));
  testing_support::WriteFile(scratch / "a file", "x");
  fs::create_directories(scratch / "locked");
  fs::permissions(scratch / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  const char* previous = std::getenv("TMPDIR");
  const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
  const fs::path system = fs::canonical("/tmp");
  const struct {
    const char* name;
    fs::path tmpdir;
    bool applies;
  } cases[] = {
      {"missing folder", scratch / "missing", true},
      {"a file", scratch / "a file", true},
      {"a folder the user may not write to", scratch / "locked", ::geteuid() != 0},  // root writes anywhere
  };
  for (const auto& c : cases) {
    if (!c.applies) continue;
    SCOPED_TRACE(c.name);
    platform::CleanupTempFolder();
    setenv("TMPDIR", c.tmpdir.c_str(), 1);
    testing::internal::CaptureStderr();
    const fs::path temp = platform::TempFolder();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::canonical(temp.parent_path()), system) << temp;
    EXPECT_TRUE(fs::is_directory(temp)) << temp;
    EXPECT_NE(said.find("TMPDIR (" + c.tmpdir.string() + ")"), std::string::npos) << said;
    EXPECT_NE(said.find("/tmp"), std::string::npos) << said;
    testing::internal::CaptureStderr();
    platform::SettleTmpdir();
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(std::getenv("TMPDIR"), "/tmp");
  }
  setenv("TMPDIR", scratch.c_str(), 1);
  platform::SettleTmpdir();
  EXPECT_STREQ(std::getenv("TMPDIR"), scratch.c_str());
  platform::CleanupTempFolder();
  EXPECT_EQ(fs::canonical(platform::TempFolder().parent_path()), fs::canonical(scratch));
  if (kept) setenv("TMPDIR", kept->c_str(), 1);
  else unsetenv("TMPDIR");
  platform::CleanupTempFolder();
  testing_support::UsePrivateFolders();
  fs::remove_all(scratch);
}

}  // namespace
