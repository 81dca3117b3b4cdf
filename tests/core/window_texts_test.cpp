/*
 * Tests WindowTextStore, which reads lang/ENG_WIN_<name>.lmo window texts with rules unlike those
 * of the generator modules. Keys are trimmed and matched without regard to case. Text after "]="
 * is kept untrimmed, %CRLF% becomes a line break, and @@ has no meaning. A single malformed line
 * leaves the whole store unloaded without any message. A missing file is tried again at each
 * lookup.
 */
#include <gtest/gtest.h>

#include "core/text/window_texts.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

class WindowTextsTest : public testing_support::ProgramFolderTest {
 protected:
  void WriteModule(const std::string& content) { Write("lang/ENG_WIN_TST.lmo", content); }
};

TEST_F(WindowTextsTest, EntryFormsDifferFromGeneratorModules) {
  // Here blanks around "=" are allowed and the key is trimmed, but the space after "=" stays in
  // the text.
  WriteModule(CrLf({"[OK_Button] = Accept", "[Cancel]=Cancel  ", "   [Indented]=x", "x[Ignored]=y", "[Two]=Line one%CRLF%Line two",
              "[Lower]=a%crlf%b", "[Menu]=&File && more", "[ MENU_FILE ]=File menu", "[Hash]=@@#"}));
  WindowTextStore w("TST");
  struct Case {
    std::string key;
    bool removeAmp;
    std::string text;
  } cases[] = {
      {"OK_Button", false, " Accept"},
      {"cancel", false, "Cancel  "},
      {"Indented", false, "x"},
      {"Ignored", false, ""},
      {"Two", false, "Line one\r\nLine two"},
      {"Lower", false, "a%crlf%b"},
      {"Menu", false, "&File && more"},
      {"Menu", true, "File  more"},
      {" menu_file ", false, "File menu"},
      {"Hash", false, "@@#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(w.GetL_win(c.key, c.removeAmp), c.text);
  }
  EXPECT_TRUE(w.Loaded());
}

TEST_F(WindowTextsTest, MalformedLineMakesTheWholeModuleUnusable) {
  for (const std::string bad : {"[Title]", "[NoClose=x"}) {
    SCOPED_TRACE(bad);
    // A line with no "]=", whether it has no "=" or no "]", is enough to leave every entry
    // unreadable, even the good ones before it.
    WriteModule(CrLf({"[A]=1", bad, "[B]=2"}));
    WindowTextStore w("TST");
    w.LoadIdioma("TST");
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(w.GetL_win("A"), "");
    EXPECT_EQ(w.GetL_win("B"), "");
  }
  EXPECT_TRUE(testing_support::Messages().messages.empty());
}

TEST_F(WindowTextsTest, MissingModuleIsRetriedAtLookup) {
  WindowTextStore w("TST");
  EXPECT_EQ(w.GetL_win("A"), "");
  // The first lookup found no file and did not remember the failure, so the second lookup reads
  // the new file.
  WriteModule(CrLf({"[A]=now here"}));
  EXPECT_EQ(w.GetL_win("A"), "now here");
}

}  // namespace
