#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
