// Every type the numbers module builds, over seeds, variants and item counts:
// what a teacher would notice on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"

namespace {

using nrp_test::Entries;
using nrp_test::Generate;

const int kBuiltTypes[] = {1,  2,  8,  9,  15, 21, 27, 28,  29,  30,  33,  34,  35,  36,  37,  38,
                           39, 40, 41, 59, 60, 68, 69, 70,  71,  86,  88,  89,  90,  91,  103, 111,
                           112, 113, 116, 120, 121, 122, 125, 126, 129, 130, 131, 132, 133, 134, 141};

// The lettered items a list of the type writes when asked for `items`: the
// request clamped to 2..26 and to the type's most items; the progressions
// always have four; the parameter problem is a single question.
size_t ExpectedItems(int type, int items) {
  if (type >= 88 && type <= 91) return 4;
  if (type == 39) return 0;
  int most = 26;
  if (type >= 68 && type <= 71) most = 12;
  if (type == 103) most = 3;
  return static_cast<size_t>(std::min(std::clamp(items, 2, 26), most));
}

// Every picture the markup names ("#IMG('name'...") exists: a stock picture in
// the img folder or a figure in the qltemp folder.
void ExpectPicturesExist(const std::string& text, const std::string& where) {
  for (size_t at = text.find("#IMG('"); at != std::string::npos; at = text.find("#IMG('", at + 1)) {
    const std::string name = text.substr(at + 6, text.find('\'', at + 6) - at - 6);
    const bool stock = std::filesystem::exists(testing_support::BuiltProgramFolder() / "img" / name);
    EXPECT_TRUE(stock || std::filesystem::exists(platform::QlTempFolder() / name)) << name << " in " << where;
  }
}

class NumbersSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProgramState();
    PrepareGenerators();
  }
  void TearDown() override { testing_support::ResetProgramState(); }
};

// Every opening code has its closing one, in order.
void ExpectBalanced(const std::string& text, const std::string& where) {
  for (const char* pair : {"COC", "NES", "POT", "SQR", "RAD", "SPB", "CDE", "CDI", "RI"}) {
    const std::string open = std::string("#") + pair + "(";
    const std::string close = std::string("#") + pair + ")";
    size_t opens = 0, closes = 0;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) ++opens;
    for (size_t at = text.find(close); at != std::string::npos; at = text.find(close, at + 1)) ++closes;
    EXPECT_EQ(opens, closes) << pair << " in " << where;
  }
  // Bold is switched on and off in turn.
  int level = 0;
  for (size_t at = 0; at + 3 <= text.size(); ++at) {
    if (text.compare(at, 3, "&+B") == 0) ++level;
    if (text.compare(at, 3, "&-B") == 0) --level;
    ASSERT_TRUE(level == 0 || level == 1) << where;
  }
  EXPECT_EQ(level, 0) << where;
}

TEST_F(NumbersSweepTest, EveryBuiltTypeMakesACleanList) {
  int problems = 0;
  for (int type : kBuiltTypes) {
    ASSERT_TRUE(Registry().FindNewer("ANEU_MATE_NRP")->Routines[type]) << type;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      for (int variant : {0, 1, 7}) {
        for (int items : {1, 3, 30}) {
          const auto p = Generate(type, variant, items, seed * 1000 + type);
          const std::string where = "type " + std::to_string(type) + " seed " + std::to_string(seed) +
                                    " variant " + std::to_string(variant) + " items " + std::to_string(items);
          ++problems;
          ASSERT_FALSE(p.Statement.empty()) << where;
          EXPECT_FALSE(p.Solution.empty()) << where;
          EXPECT_TRUE(p.RoutineFound) << where;
          EXPECT_EQ(p.MissedKeys, std::vector<std::string>{}) << where;
          // No error markup ("<" opening the statement, "<ERROR>"); inequalities may hold "<".
          EXPECT_FALSE(txt::StartsWith(p.Statement, "<")) << where << ": " << p.Statement;
          EXPECT_EQ(p.Statement.find("<ERROR"), std::string::npos) << where << ": " << p.Statement;
          for (const std::string* text : {&p.Statement, &p.Solution}) {
            EXPECT_TRUE(kit::UnfilledPlaceholders(*text).empty()) << where;
            for (const char* bad : {"inf", "nan", "INF", "NAN"})
              EXPECT_EQ(text->find(bad), std::string::npos) << where;
            ExpectBalanced(*text, where);
            ExpectPicturesExist(*text, where);
          }
          // The item count is clamped to 2..26 and every statement item has its answer.
          const auto given = Entries(p.Statement);
          const auto answers = Entries(p.Solution);
          const size_t expected = ExpectedItems(type, items);
          ASSERT_EQ(given.size(), expected) << where;
          ASSERT_EQ(answers.size(), expected) << where;
          for (size_t k = 0; k < expected; ++k) {
            EXPECT_EQ(given[k].Letter, static_cast<char>('a' + k)) << where;
            EXPECT_EQ(answers[k].Letter, static_cast<char>('a' + k)) << where;
            EXPECT_FALSE(given[k].Text.empty()) << where;
          }
        }
      }
    }
  }
  RecordProperty("problems", problems);
}

TEST_F(NumbersSweepTest, FreshNumbersOnEverySeed) {
  for (int type : kBuiltTypes) {
    const auto a = Generate(type, 0, 12, 11);
    const auto b = Generate(type, 0, 12, 12);
    EXPECT_NE(a.Statement, b.Statement) << type;
  }
}

TEST_F(NumbersSweepTest, NoTwoItemsOfAListAreTheSame) {
  for (int type : kBuiltTypes) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      const auto p = Generate(type, static_cast<int>(seed), 26, seed);
      auto given = Entries(p.Statement);
      std::vector<std::string> texts;
      for (const auto& e : given) texts.push_back(e.Text);
      std::sort(texts.begin(), texts.end());
      EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end()) << "type " << type;
    }
  }
}

TEST_F(NumbersSweepTest, PlaceholderTypesLeaveTheStatementEmpty) {
  std::string statement = "old", solution = "old";
  CreateProbNewer(*Registry().FindNewer("ANEU_MATE_NRP"), "0940000000050101", statement, solution, false);
  EXPECT_EQ(statement, "");
  EXPECT_EQ(solution, "");
  // Re-creation then takes the older module, which has no routine for it either.
  const auto p = Generate(94, 0, 5, 1);
  EXPECT_NE(p.Statement.find("ATEM__MATE__NRP:"), std::string::npos) << p.Statement;
}

}  // namespace
