#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/settings_store.h"
#include "tests/test_support.h"

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::SettingsFile();
    file_ = testing_support::FreshFolder("settings-store") / "settings.ini";
    platform::SetSettingsFile(file_);
  }
  void TearDown() override { platform::SetSettingsFile(previous_); }
  std::filesystem::path previous_, file_;
};

TEST_F(SettingsStoreTest, SectionsAndKeysMatchWithoutRegardToCase) {
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "none"), "none");
  platform::SaveSetting("SYSEDU", "cmbtext", "International.sed");
  EXPECT_EQ(platform::GetSetting("sysedu", "CMBTEXT"), "International.sed");

  // A write under another spelling replaces the value and keeps the stored spelling.
  platform::SaveSetting("SysEdu", "CmbText", "Other.sed");
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext"), "Other.sed");
  std::ifstream in(file_);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_NE(content.str().find("[SYSEDU]"), std::string::npos);
  EXPECT_EQ(content.str().find("SysEdu"), std::string::npos);

  platform::DeleteSetting("sysEDU", "CMBtext");
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "gone"), "gone");
}

TEST_F(SettingsStoreTest, ValuesSurviveAReopenAndKeepTheirCharacters) {
  const std::string value = "×10 ; a, b = \"c\" ñ";
  platform::SaveSetting("SCIENT", "sign", value);
  platform::SetSettingsFile(file_);  // reopen from disk
  EXPECT_EQ(platform::GetSetting("SCIENT", "sign"), value);
}

// A settings file that is a FIFO, a folder or a huge file is neither read nor
// written (a FIFO would block the start for ever): the run starts from the
// defaults, keeps what it saves for itself, and the file stays as it was.
TEST_F(SettingsStoreTest, AFileThatIsNotARegularFileOfSaneSizeIsLeftAlone) {
  namespace fs = std::filesystem;
  const fs::path folder = file_.parent_path();
  const fs::path fifo = folder / "fifo.ini", dir = folder / "folder.ini", huge = folder / "huge.ini";
  ASSERT_TRUE(testing_support::MakeFifo(fifo));
  fs::create_directories(dir);
  testing_support::WriteFile(huge, "[SYSEDU]\ncmbtext=International.sed\n");
  fs::resize_file(huge, 2ull << 30);  // sparse: 2 GiB that take no room
  for (const fs::path& named : {fifo, dir, huge}) {
    SCOPED_TRACE(named.filename().string());
    testing_support::FinishesWithin(20, [&named] {
      platform::SetSettingsFile(named);
      EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "none"), "none");
      platform::SaveSetting("Ver", "EdicBotones", "S");
      EXPECT_EQ(platform::GetSetting("Ver", "EdicBotones"), "S");
      platform::SetSettingsFile(named);  // a new start: nothing was kept in the named file
      EXPECT_EQ(platform::GetSetting("Ver", "EdicBotones", "N"), "N");
    });
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(dir) && fs::is_empty(dir));
  EXPECT_EQ(fs::file_size(huge), 2ull << 30);

  // At the limit the file is still the store.
  const fs::path limit = folder / "limit.ini";
  const std::string content = "[SYSEDU]\ncmbtext=International.sed\n";
  testing_support::WriteFile(limit, content + std::string(platform::kMaxSettingsFileBytes - content.size(), '\n'));
  platform::SetSettingsFile(limit);
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext"), "International.sed");
}

// The file is written for a change only: saving the values it holds already
// (as the program does with most of them on every exit) leaves it alone, while
// a new key is written even with an empty value.
TEST_F(SettingsStoreTest, OnlyAChangeWritesTheFile) {
  platform::SaveSetting("Reciente", "Titulo1", "one.col");
  platform::SaveSetting("Reciente", "Archivo1", "/home/t/one.col");
  ASSERT_TRUE(std::filesystem::exists(file_));
  std::filesystem::remove(file_);
  platform::SaveSetting("reciente", "TITULO1", "one.col");
  platform::SaveSetting("Reciente", "Archivo1", "/home/t/one.col");
  EXPECT_FALSE(std::filesystem::exists(file_)) << "nothing changed: nothing written";
  platform::SaveSetting("Reciente", "Titulo2", "");
  ASSERT_TRUE(std::filesystem::exists(file_));
  platform::SetSettingsFile(file_);  // reopen from disk
  EXPECT_EQ(platform::GetSetting("Reciente", "Titulo2", "missing"), "");
  platform::SaveSetting("Reciente", "Titulo1", "two.col");
  platform::SetSettingsFile(file_);
  EXPECT_EQ(platform::GetSetting("Reciente", "Titulo1"), "two.col");
}

}  // namespace
