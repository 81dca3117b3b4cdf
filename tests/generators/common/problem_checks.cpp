#include "tests/generators/common/problem_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/pictures/picture_files.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

namespace gen_test {

namespace {

bool IsLetter(const std::string& text, size_t at) {
  return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
}

bool IsDigit(const std::string& text, size_t at) {
  return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// "inf" or "nan" standing on its own, as a number that is not finite prints;
// inside a word ("determinant", "infinite") it is wording.
bool HasNonFiniteNumber(const std::string& text) {
  for (const char* bad : {"inf", "nan", "INF", "NAN"})
    for (size_t at = text.find(bad); at != std::string::npos; at = text.find(bad, at + 1))
      if ((at == 0 || !IsLetter(text, at - 1)) && !IsLetter(text, at + 3)) return true;
  return false;
}

}  // namespace

void ExpectBalanced(const std::string& text, const std::string& where) {
  for (const char* pair : {"COC", "NES", "POT", "SQR", "RAD", "SPB", "CDE", "CDI", "RI", "RWS", "IMG"}) {
    const std::string open = std::string("#") + pair + "(";
    const std::string close = std::string("#") + pair + ")";
    size_t opens = 0, closes = 0;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) ++opens;
    for (size_t at = text.find(close); at != std::string::npos; at = text.find(close, at + 1)) ++closes;
    EXPECT_EQ(opens, closes) << pair << " in " << where;
  }
  int level = 0;
  // A statement may open by switching italics and bold off ("&-I&-B").
  const size_t from = text.compare(0, 6, "&-I&-B") == 0 ? 6 : 0;
  for (size_t at = from; at + 3 <= text.size(); ++at) {
    if (text.compare(at, 3, "&+B") == 0) ++level;
    if (text.compare(at, 3, "&-B") == 0) --level;
    ASSERT_TRUE(level == 0 || level == 1) << where;
  }
  EXPECT_EQ(level, 0) << where;
}

void ExpectPicturesExist(const std::string& text, const std::string& where) {
  for (size_t at = text.find("#IMG('"); at != std::string::npos; at = text.find("#IMG('", at + 1)) {
    const std::string name = text.substr(at + 6, text.find('\'', at + 6) - at - 6);
    // Found as the program finds it: the name in any letter case.
    const bool stock = !FindPictureIn(testing_support::BuiltProgramFolder() / "img", name).empty();
    EXPECT_TRUE(stock || !FindPictureIn(platform::QlTempFolder(), name).empty()) << name << " in " << where;
  }
}

void ExpectCleanProblem(const Problem& p, const std::string& where, Wording wording) {
  ASSERT_FALSE(p.Statement.empty()) << where;
  EXPECT_FALSE(p.Solution.empty()) << where;
  EXPECT_TRUE(p.RoutineFound) << where;
  EXPECT_EQ(p.MissedKeys, std::vector<std::string>{}) << where;
  // No error markup ("<" opening the statement, "<ERROR>"); inequalities may hold "<", and an
  // older physics statement opens with the number of its sub-kind ("<2> ", "<1.3> ").
  EXPECT_FALSE(txt::StartsWith(p.Statement, "<") && !IsDigit(p.Statement, 1)) << where << ": " << p.Statement;
  EXPECT_EQ(p.Statement.find("<ERROR"), std::string::npos) << where << ": " << p.Statement;
  for (const std::string* text : {&p.Statement, &p.Solution}) {
    if (wording == Wording::Shipped) {
      EXPECT_EQ(txt::Right(*text, 3), "&LF") << where << ": " << *text;
    }
    EXPECT_TRUE(kit::UnfilledPlaceholders(*text).empty()) << where;
    EXPECT_FALSE(HasNonFiniteNumber(*text)) << where << ": " << *text;
    ExpectBalanced(*text, where);
    ExpectPicturesExist(*text, where);
  }
}

void ExpectItemsAnswered(const Problem& p, bool list, const std::string& where) {
  const auto given = Entries(p.Statement);
  const auto answers = Entries(p.Solution);
  if (list || !given.empty()) {
    ASSERT_EQ(answers.size(), given.size()) << where;
  }
  // A problem that asks its parts in running text may answer two of them on
  // one line (the second after "; "): its answers run a, b ... with gaps.
  const bool runningText = !list && given.empty();
  for (size_t k = 0; k < answers.size(); ++k) {
    if (runningText) {
      EXPECT_EQ(k == 0 ? answers[k].Letter == 'a' : answers[k].Letter > answers[k - 1].Letter, true) << where;
      continue;
    }
    EXPECT_EQ(answers[k].Letter, static_cast<char>('a' + k)) << where;
    if (k < given.size()) {
      EXPECT_EQ(given[k].Letter, static_cast<char>('a' + k)) << where;
      EXPECT_FALSE(given[k].Text.empty()) << where;
    }
  }
}

std::pair<int, int> JpegSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto at = [&](size_t k) { return static_cast<unsigned char>(b[k]); };
  if (b.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return {0, 0};
  for (size_t k = 2; k + 9 < b.size();) {
    if (at(k) != 0xFF) return {0, 0};
    const int marker = at(k + 1);
    const size_t length = at(k + 2) * 256u + at(k + 3);
    if (marker >= 0xC0 && marker <= 0xC3) return {at(k + 7) * 256 + at(k + 8), at(k + 5) * 256 + at(k + 6)};
    k += 2 + length;
  }
  return {0, 0};
}

}  // namespace gen_test
