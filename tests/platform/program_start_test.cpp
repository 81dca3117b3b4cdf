// Starting another program (another instance opening a file): its arguments
// arrive as the very bytes they were given.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/program_start.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(StartDetached, ArgumentsArriveAsTheirBytes) {
  const fs::path folder = testing_support::FreshFolder("start-detached");
  const fs::path out = folder / "argument";
  // A Latin-1 name, with characters a shell or a quoting step would change.
  const std::string path = "/media/old/r\xE9sum\xE9 \"1\" $HOME *.col";
  ASSERT_TRUE(platform::StartDetached(
      "/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"", "sh", path, out.string()}));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!platform::FileExists(out) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string arrived;
  ASSERT_TRUE(platform::ReadWholeFile(out, arrived));
  EXPECT_EQ(arrived, path);

  // What cannot arrive whole is not started; a start that fails says why.
  EXPECT_FALSE(platform::StartDetached("/bin/sh", {"-c", std::string("true\0.col", 9)}));
  EXPECT_EQ(platform::StartDetached("/bin/sh", {"-c", std::string("true\0.col", 9)}).error, EINVAL);
  EXPECT_FALSE(platform::StartDetached(folder / "no-such-program", {}));
  EXPECT_EQ(platform::StartDetached(folder / "no-such-program", {}).Reason(), std::strerror(ENOENT));
}

}  // namespace
