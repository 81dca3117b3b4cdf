// Entry of every test program: an offscreen application object, the built
// program folder, a private settings file and documents folder, and a message
// sink that never blocks.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "platform/program_env.h"
#include "platform/random.h"
#include "tests/test_support.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  platform::SetProgramFolder(testing_support::BuiltProgramFolder());
  testing_support::UsePrivateFolders();
  platform::SetMessageSink(&testing_support::Messages());
  platform::SeedRandom(12345);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  platform::SetMessageSink(nullptr);
  platform::CleanupTempFolder();
  return result;
}
