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
