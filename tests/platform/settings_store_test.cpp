#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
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
  std::string FileText() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }
  std::filesystem::path previous_, file_;
};

TEST_F(SettingsStoreTest, SectionsAndKeysMatchWithoutRegardToCase) {
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "none"), "none");
  platform::SaveSetting("SYSEDU", "cmbtext", "International.sed");
  EXPECT_EQ(platform::GetSetting("sysedu", "CMBTEXT"), "International.sed");

  // A write under another spelling replaces the value and keeps the stored spelling.
  platform::SaveSetting("SysEdu", "CmbText", "Other.sed");
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext"), "Other.sed");
  QCoreApplication::processEvents();  // changes are written when the event loop runs
  const std::string content = FileText();
  EXPECT_NE(content.find("[SYSEDU]"), std::string::npos);
  EXPECT_EQ(content.find("SysEdu"), std::string::npos);

  platform::DeleteSetting("sysEDU", "CMBtext");
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "gone"), "gone");
  platform::SetSettingsFile(file_);  // reopen from disk
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "gone"), "gone");
}

TEST_F(SettingsStoreTest, ValuesSurviveAReopenAndKeepTheirCharacters) {
  const std::string value = "×10 ; a, b = \"c\" ñ";
  platform::SaveSetting("SCIENT", "sign", value);
  // Names that the file holds escaped are found again, without regard to case.
  struct Names {
    std::string section, key, askedSection, askedKey;
  } names[] = {
      {"Secci\xC3\xB3n \xC3\x91", "Cl\xC3\xA9", "SECCI\xC3\x93N \xC3\xB1", "CL\xC3\x89"},
      {"General", "Key", "general", "KEY"},
      {"a b;c=%", "d e", "A B;C=%", "D E"},
  };
  for (const Names& n : names) platform::SaveSetting(n.section, n.key, n.section);
  platform::SetSettingsFile(file_);  // reopen from disk
  EXPECT_EQ(platform::GetSetting("SCIENT", "sign"), value);
  for (const Names& n : names) EXPECT_EQ(platform::GetSetting(n.askedSection, n.askedKey), n.section);
}

// A path whose bytes are not UTF-8 (a Latin-1 file name) comes back byte for
// byte, not with replacement characters; UTF-8 text stays readable in the file.
TEST_F(SettingsStoreTest, AValueThatIsNotUtf8ComesBackAsItsBytes) {
  const std::string latin1 = "/media/old/r\xE9sum\xE9 @ 100%.col";
  platform::SaveSetting("Reciente", "Archivo1", latin1);
  platform::SaveSetting("Reciente", "Archivo2", "/home/t/résumé.col");
  platform::SetSettingsFile(file_);  // reopen from disk
  EXPECT_EQ(platform::GetSetting("Reciente", "Archivo1"), latin1);
  EXPECT_EQ(platform::GetSetting("Reciente", "Archivo2"), "/home/t/résumé.col");
  EXPECT_NE(FileText().find("résumé.col"), std::string::npos);
  // Saving it again unchanged writes nothing.
  const auto written = std::filesystem::last_write_time(file_);
  platform::SaveSetting("RECIENTE", "archivo1", latin1);
  platform::SetSettingsFile(file_);
  EXPECT_EQ(std::filesystem::last_write_time(file_), written);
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
  QCoreApplication::processEvents();  // changes are written when the event loop runs
  ASSERT_TRUE(std::filesystem::exists(file_));
  std::filesystem::remove(file_);
  platform::SaveSetting("reciente", "TITULO1", "one.col");
  platform::SaveSetting("Reciente", "Archivo1", "/home/t/one.col");
  QCoreApplication::processEvents();
  EXPECT_FALSE(std::filesystem::exists(file_)) << "nothing changed: nothing written";
  platform::SaveSetting("Reciente", "Titulo2", "");
  QCoreApplication::processEvents();
  ASSERT_TRUE(std::filesystem::exists(file_));
  platform::SetSettingsFile(file_);  // reopen from disk
  EXPECT_EQ(platform::GetSetting("Reciente", "Titulo2", "missing"), "");
  platform::SaveSetting("Reciente", "Titulo1", "two.col");
  platform::SetSettingsFile(file_);
  EXPECT_EQ(platform::GetSetting("Reciente", "Titulo1"), "two.col");
}

// A file of many keys in one section (as a settings file grown by other
// programs may be): names still match without regard to case, and a change is
// written into the file without losing any of the others.
TEST_F(SettingsStoreTest, AFileOfManyKeysIsReadAndWrittenWhole) {
  constexpr int kKeys = 20000;
  std::string text = "[Reciente]\nTitulo1=one.col\n\n[Junk]\n";
  char line[40];
  for (int k = 0; k < kKeys; ++k) {
    std::snprintf(line, sizeof line, "Key%05d=v%05d\n", k, k);
    text += line;
  }
  text += "\n[SEPA]\nDEC=\",\"\n";
  testing_support::WriteFile(file_, text);
  platform::SetSettingsFile(file_);
  EXPECT_EQ(platform::GetSetting("junk", "KEY04711"), "v04711");
  EXPECT_EQ(platform::GetSetting("reciente", "titulo1"), "one.col");
  EXPECT_EQ(platform::GetSetting("Sepa", "dec"), ",");
  EXPECT_EQ(platform::GetSetting("Junk", "Key20000", "none"), "none");

  platform::SaveSetting("JUNK", "key00007", "changed");
  platform::SaveSetting("Reciente", "TITULO2", "two.col");
  platform::SetSettingsFile(file_);  // reopen from disk
  EXPECT_EQ(platform::GetSetting("Junk", "Key00007"), "changed");
  EXPECT_EQ(platform::GetSetting("Reciente", "Titulo2"), "two.col");
  EXPECT_EQ(platform::GetSetting("Sepa", "DEC"), ",");
  for (int k : {0, 6, 8, kKeys / 2, kKeys - 1}) {
    std::snprintf(line, sizeof line, "Key%05d", k);
    EXPECT_EQ(platform::GetSetting("junk", line), "v" + std::string(line + 3)) << line;
  }
  const std::string written = FileText();
  EXPECT_NE(written.find("\nKey00007=changed\n"), std::string::npos) << "the stored spelling is kept";
  EXPECT_NE(written.find("\nTITULO2=two.col\n"), std::string::npos);
}

// The values a command saves one after another reach the file together, when
// the event loop next runs; those saved as the program quits (the window's
// own settings as it closes) once the event loop has ended.
TEST_F(SettingsStoreTest, ChangesAreWrittenTogetherWhenTheEventLoopRunsAndWhenTheProgramQuits) {
  platform::SaveSetting("SEPA", "DEC", ",");
  platform::SaveSetting("SEPA", "LIS", "|");
  platform::SaveSetting("STAT", "StDesv", "s");
  EXPECT_FALSE(std::filesystem::exists(file_)) << "not written per value";
  QCoreApplication::processEvents();
  const std::string written = FileText();
  for (const char* value : {"DEC=\",\"", "LIS=|", "StDesv=s"})
    EXPECT_NE(written.find(value), std::string::npos) << value;

  QTimer::singleShot(0, [] {
    platform::SaveSetting("Ver", "EdicBotones", "S");
    platform::SaveSetting("sepa", "lis", ":");
    QCoreApplication::quit();
  });
  QCoreApplication::exec();
  const std::string atQuit = FileText();
  EXPECT_NE(atQuit.find("EdicBotones=S"), std::string::npos) << atQuit;
  EXPECT_NE(atQuit.find("LIS=:"), std::string::npos) << atQuit;
}

// Values saved when no event loop runs any more (a tool without one, or the
// last values after the loop ended) reach the file at exit. Into a folder that
// is gone by then (a run's temporary folder) nothing is written, and the
// folder is not made again.
TEST_F(SettingsStoreTest, ChangesLeftAtExitReachTheFileWhileItsFolderIsThere) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process runs this test again from its start: it takes the
  // parent's folder from the environment.
  const char* given = std::getenv("OMBRIX_TEST_SETTINGS_AT_EXIT");
  const std::filesystem::path folder = given ? std::filesystem::path(given) : file_.parent_path();
  setenv("OMBRIX_TEST_SETTINGS_AT_EXIT", folder.c_str(), 1);
  const std::filesystem::path kept = folder / "kept" / "settings.ini";
  const std::filesystem::path gone = folder / "gone" / "settings.ini";
  for (const auto& file : {kept, gone}) std::filesystem::create_directories(file.parent_path());
  EXPECT_EXIT(
      {
        platform::SetSettingsFile(kept);
        platform::SaveSetting("Reciente", "Titulo1", "one.col");
        platform::SaveSetting("SYSEDU", "cmbtext", "International.sed");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        platform::SetSettingsFile(gone);
        platform::SaveSetting("Reciente", "Titulo1", "one.col");
        std::filesystem::remove_all(gone.parent_path());
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  unsetenv("OMBRIX_TEST_SETTINGS_AT_EXIT");

  platform::SetSettingsFile(kept);
  EXPECT_EQ(platform::GetSetting("reciente", "titulo1"), "one.col");
  EXPECT_EQ(platform::GetSetting("SysEdu", "CmbText"), "International.sed");
  EXPECT_FALSE(std::filesystem::exists(gone.parent_path())) << "the folder was made again";
}

}  // namespace
