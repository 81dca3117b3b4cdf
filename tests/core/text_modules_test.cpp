/*
 * Tests the loading of ENG_MGE_*.lmo problem-text modules. ParseGeneratorModule splits CRLF lines
 * of [KEY]=text into uppercased keys and values, and gives T_ topics and D_NRP_ descriptions
 * numeric order prefixes. The GetTextMAT, GetTextFIS and GetTextQUI lookups read their module on
 * first use and pick @@-separated variants. They also fill a DescriptionPlace, and set or clear
 * Ctx().ProbRoutineFound. A syntax error is reported once and discards the whole module, which is
 * read again at the next lookup. InitGeneratorDefaults forgets every loaded module.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/generation/notation.h"
#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "core/text/text_store.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

using testing_support::CrLf;

namespace {

class GeneratorTextsTest : public testing_support::ProgramFolderTest {
 protected:
  void WriteModule(const std::string& name, const std::string& content) {
    // Module files live under lang/ with the ENG_MGE_ prefix and the .lmo extension in the test's
    // program folder.
    Write("lang/ENG_MGE_" + name + ".lmo", content);
  }
};

TEST(ParseGeneratorModule, LineForms) {
  // Leading blanks are skipped and the text is trimmed. Blanks around "=" are a syntax error, and
  // keys are uppercased. The first "]=" ends the key, so a "]" inside the key survives. A line
  // whose first non-blank character is not "[" is not an entry.
  struct Case {
    std::string line;
    ModuleParse result;
    std::string key, text;
  } cases[] = {
      {"[Key]=text", ModuleParse::Ok, "KEY", "text"},
      {"   [Key]=  text with blanks  ", ModuleParse::Ok, "KEY", "text with blanks"},
      {"[Key] = text", ModuleParse::SyntaxError, "", ""},
      {"[Key]text", ModuleParse::SyntaxError, "", ""},
      {"[Key]=", ModuleParse::Ok, "KEY", ""},
      {"[Key]=a]=b", ModuleParse::Ok, "KEY", "a]=b"},
      {"[a]b]=x", ModuleParse::Ok, "A]B", "x"},
      {"[pct%-key]=50 %", ModuleParse::Ok, "PCT%-KEY", "50 %"},
      {"; a comment [X]=y", ModuleParse::NoEntries, "", ""},
      {"x[Key]=y", ModuleParse::NoEntries, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // CRLF is appended because only CRLF ends a line.
    const ParsedModule p = ParseGeneratorModule(c.line + "\r\n");
    ASSERT_EQ(p.Result, c.result);
    if (c.result != ModuleParse::Ok) continue;
    ASSERT_EQ(p.Keys.size(), 1u);
    EXPECT_EQ(p.Keys[0], c.key);
    EXPECT_EQ(p.Values[0], c.text);
  }
}

TEST(ParseGeneratorModule, SyntaxErrorKeepsNothingAndNamesTheLine) {
  // One bad line discards the entries before and after it. The line is kept trimmed for the
  // message.
  const ParsedModule p = ParseGeneratorModule(CrLf({"[A]=1", "  [Broken] = 2  ", "[C]=3"}));
  EXPECT_EQ(p.Result, ModuleParse::SyntaxError);
  EXPECT_TRUE(p.Keys.empty());
  EXPECT_EQ(p.BadLine, "[Broken] = 2");
}

// T_ keys get a three-digit topic counter, and D_NRP_ keys a counter that restarts after each
// topic. The prefix test is made before uppercasing, so lowercase t_ and d_ get no number.
TEST(ParseGeneratorModule, OrderPrefixesCountTopicsAndDescriptions) {
  std::string content = "[T_One]=Fractions\r\n";
  for (int i = 1; i <= 12; ++i) content += "[D_NRP_" + std::to_string(i) + "]=d\r\n";
  content += "[t_lower]=no prefix\r\n[d_lower]=no prefix\r\n[T_Two]=Powers\r\n[D_NRP_20]=after\r\n";
  const ParsedModule p = ParseGeneratorModule(content);
  ASSERT_EQ(p.Result, ModuleParse::Ok);
  EXPECT_EQ(p.Values[0], "001#Fractions");
  EXPECT_EQ(p.Values[1], "001#d");
  EXPECT_EQ(p.Values[12], "012#d");
  EXPECT_EQ(p.Keys[13], "T_LOWER");
  EXPECT_EQ(p.Values[13], "no prefix");
  EXPECT_EQ(p.Values[14], "no prefix");
  EXPECT_EQ(p.Values[15], "002#Powers");
  EXPECT_EQ(p.Values[16], "001#after");  // counter restarts after each topic
}

TEST(ParseGeneratorModule, ThousandthTopicWrapsToZero) {
  std::string content;
  // The topic counter keeps only three digits, so the thousandth topic wraps to 000.
  for (int i = 1; i <= 1000; ++i) content += "[T_" + std::to_string(i) + "]=t\r\n";
  const ParsedModule p = ParseGeneratorModule(content);
  EXPECT_EQ(p.Values[998], "999#t");
  EXPECT_EQ(p.Values[999], "000#t");
}

TEST(ParseGeneratorModule, OnlyCrLfSplitsLines) {
  // A lone LF or CR stays inside the value.
  const ParsedModule p = ParseGeneratorModule("[A]=one\ntwo\r\n[B]=x\rY\r\n");
  ASSERT_EQ(p.Keys.size(), 2u);
  EXPECT_EQ(p.Values[0], "one\ntwo");
  EXPECT_EQ(p.Values[1], "x\rY");
}

TEST_F(GeneratorTextsTest, LookupsVariantsAndDescriptions) {
  WriteModule("MAT", CrLf({"[Asig]=Mathematics", "[D_NRP_1]=before any topic", "[T_Frac]=Fractions",
                           "[D_NRP_3]=Adding fractions", "[D_NRP_4]=", "[Three]=one@@two@@three", "[Pair]=a@@"}));
  // The place is filled with the entry number, the topic number and the topic title without its
  // "001#" prefix.
  DescriptionPlace place{"e", "t", "x"};
  Ctx().ProbRoutineFound = true;
  EXPECT_EQ(GetTextMAT("d_nrp_3", -1, &place), "Adding fractions");
  EXPECT_EQ(place.EntryNumber, "001");
  EXPECT_EQ(place.TopicNumber, "001");
  EXPECT_EQ(place.TopicTitle, "Fractions");
  EXPECT_EQ(GetTextMAT("d_nrp_3"), "Adding fractions") << "without a place, the words alone";

  place = {"e", "t", "x"};
  // D_NRP_1 sits above any topic, so it gets an entry number while the topic fields keep their old
  // values.
  EXPECT_EQ(GetTextMAT("D_NRP_1", -1, &place), "before any topic");
  EXPECT_EQ(place.EntryNumber, "001");
  EXPECT_EQ(place.TopicNumber, "t");  // no topic above it: untouched
  EXPECT_EQ(place.TopicTitle, "x");

  EXPECT_EQ(GetTextMAT("D_NRP_4", -1, &place), "");
  EXPECT_EQ(place.EntryNumber, "002");
  EXPECT_EQ(GetTextMAT("T_Frac"), "001#Fractions");
  EXPECT_TRUE(Ctx().ProbRoutineFound);

  // Variants split on @@. An index past the end wraps: 4 of three variants gives the second. An
  // empty last variant yields "". An index of -1 draws one at random.
  EXPECT_EQ(GetTextMAT("Three", 0), "one");
  EXPECT_EQ(GetTextMAT("Three", 4), "two");
  EXPECT_EQ(GetTextMAT("Pair", 1), "");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(GetTextMAT("Three", -1));
  EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three"}));

  // An unknown key returns "" and clears ProbRoutineFound.
  EXPECT_EQ(GetTextMAT("No such key"), "");
  EXPECT_FALSE(Ctx().ProbRoutineFound);
}

TEST_F(GeneratorTextsTest, MissingAndCommentOnlyModulesClearTheFlagSilently) {
  WriteModule("FIS", CrLf({"; only comments", "", "not an entry"}));
  Ctx().ProbRoutineFound = true;
  EXPECT_EQ(GetTextFIS("Asig"), "");
  EXPECT_FALSE(Ctx().ProbRoutineFound);
  Ctx().ProbRoutineFound = true;
  EXPECT_EQ(GetTextQUI("Asig"), "");  // no file at all
  EXPECT_FALSE(Ctx().ProbRoutineFound);
  EXPECT_TRUE(testing_support::Messages().messages.empty());
}

// The error is shown once over five lookups. The failed module is not kept as loaded, which is why
// the rewritten file is picked up.
TEST_F(GeneratorTextsTest, SyntaxErrorIsReportedOncePerFile) {
  WriteModule("MAT", CrLf({"[Asig]=Mathematics", "[Bad] = entry"}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GetTextMAT("Asig"), "");
  ASSERT_EQ(testing_support::Messages().messages.size(), 1u);
  const std::string& msg = testing_support::Messages().messages[0];
  EXPECT_NE(msg.find("Error en módulo "), std::string::npos);
  EXPECT_NE(msg.find("ENG_MGE_MAT.lmo\r\nSintaxis incorrecta en la etiqueta\r\n'[Bad] = entry'"), std::string::npos);
  // Mended on disk, the module loads at the next lookup.
  WriteModule("MAT", CrLf({"[Asig]=Mathematics"}));
  EXPECT_EQ(GetTextMAT("Asig"), "Mathematics");
}

// The start does not read the problem texts: each module is read by its
// first lookup, as the files are then; a start again forgets what was read.
TEST_F(GeneratorTextsTest, ModulesAreReadByTheirFirstLookup) {
  WriteModule("MAT", CrLf({"[Asig]=Mathematics"}));
  WriteModule("FIS", CrLf({"[Asig]=Physics"}));
  // InitGeneratorDefaults clears each store so that nothing is loaded until a lookup asks for it.
  InitGeneratorDefaults();
  for (const TextStore* store : {&GenTexts().MatTexts, &GenTexts().FisTexts, &GenTexts().QuiTexts})
    EXPECT_FALSE(store->Loaded);
  EXPECT_EQ(GetTextFIS("Asig"), "Physics");
  EXPECT_TRUE(GenTexts().FisTexts.Loaded);
  EXPECT_FALSE(GenTexts().MatTexts.Loaded) << "only the module looked up";

  WriteModule("FIS", CrLf({"[Asig]=Natural sciences"}));
  EXPECT_EQ(GetTextFIS("Asig"), "Physics") << "read once";
  InitGeneratorDefaults();
  EXPECT_EQ(GetTextFIS("Asig"), "Natural sciences");
  EXPECT_EQ(GetTextMAT("Asig"), "Mathematics");
  EXPECT_TRUE(testing_support::Messages().messages.empty());
}

TEST_F(GeneratorTextsTest, WrongModuleNameIsReported) {
  WriteModule("XYZ", CrLf({"[A]=1"}));
  // A module name outside MAT, FIS and QUI is reported with a message starting "Error: \r\n".
  LoadLanguageModule("XYZ");
  ASSERT_EQ(testing_support::Messages().messages.size(), 1u);
  EXPECT_EQ(testing_support::Messages().messages[0].rfind("Error: \r\n", 0), 0u);
}

TEST_F(GeneratorTextsTest, Windows1252FileIsDecoded) {
  // Bytes that are not valid UTF-8 are read as Windows-1252 and stored as UTF-8.
  WriteModule("MAT", std::string("[Asig]=Matem\xE1ticas \xD7\r\n"));
  EXPECT_EQ(GetTextMAT("Asig"), "Matemáticas ×");
}

}  // namespace
