// Intervals, sexagesimal amounts, progressions and coloured-figure fractions
// of the numbers module, checked against what the statement gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::ComplexValueOf;
using nrp_test::Entries;
using nrp_test::Generate;
using nrp_test::SexagesimalSeconds;

class NumbersListsTest : public gen_test::GeneratorsTest {
};

// A set of reals between two ends, each end open, closed or infinite.
struct RealSet {
  double lo = -1e300, hi = 1e300;
  bool loClosed = false, hiClosed = false;
  bool operator==(const RealSet&) const = default;
};

std::ostream& operator<<(std::ostream& o, const RealSet& s) {
  return o << (s.loClosed ? "[" : "(") << s.lo << ", " << s.hi << (s.hiClosed ? "]" : ")");
}

double EndValue(const std::string& text) {
  const std::string t = txt::Trim(text);
  if (t == "-&oo") return -1e300;
  if (t == "+&oo") return 1e300;
  return std::stod(t);
}

// "[_ -5, 2_ &)" and the like.
RealSet FromIntervalText(const std::string& text) {
  static const std::regex kInterval(R"(^(\[|&\()_ (.+), (.+)_ (\]|&\))$)");
  std::smatch m;
  if (!std::regex_match(text, m, kInterval)) throw std::runtime_error("no interval: " + text);
  RealSet s;
  s.loClosed = m[1] == "[";
  s.hiClosed = m[4] == "]";
  s.lo = EndValue(m[2]);
  s.hi = EndValue(m[3]);
  return s;
}

// "{_ x ∈ R / -5 &<= x < 2_ }" and the like.
RealSet FromSetText(const std::string& text) {
  static const std::regex kSet(R"(^\{_ &\+Ix&-I &perte &real / (.+)_ \}$)");
  std::smatch m;
  if (!std::regex_match(text, m, kSet)) throw std::runtime_error("no set: " + text);
  std::vector<std::string> parts;
  std::string rest = m[1];
  static const std::regex kToken(R"(&<=|&>=|<|>|&\+Ix&-I|-?\d+)");
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), kToken); it != std::sregex_iterator(); ++it)
    parts.push_back(it->str());
  RealSet s;
  const std::string x = "&+Ix&-I";
  if (parts.size() == 5 && parts[2] == x) {  // L op x op M
    s.lo = std::stod(parts[0]);
    s.loClosed = parts[1] == "&<=";
    s.hi = std::stod(parts[4]);
    s.hiClosed = parts[3] == "&<=";
  } else if (parts.size() == 3 && parts[0] == x) {  // x op end
    const double end = std::stod(parts[2]);
    if (parts[1] == "<" || parts[1] == "&<=") {
      s.hi = end;
      s.hiClosed = parts[1] == "&<=";
    } else {
      s.lo = end;
      s.loClosed = parts[1] == "&>=";
    }
  } else {
    throw std::runtime_error("no inequality: " + text);
  }
  return s;
}

// The interval, inequality and drawing of every item describe one set, and
// the drawing is a picture that exists.
TEST_F(NumbersListsTest, IntervalAndInequalityDescribeTheSameSet) {
  std::set<std::string> kindsSeen;
  for (int type : {68, 69, 70, 71}) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      const auto p = Generate(type, static_cast<int>(seed), 12, seed + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 12u);
      ASSERT_EQ(answers.size(), 12u);
      std::set<std::string> intervals;
      for (size_t k = 0; k < given.size(); ++k) {
        // Given and the two answers, one of them the picture.
        std::vector<std::string> forms = {given[k].Text};
        const size_t stop = answers[k].Text.find(" &SP=40:");
        ASSERT_NE(stop, std::string::npos) << answers[k].Text;
        forms.push_back(answers[k].Text.substr(0, stop));
        forms.push_back(answers[k].Text.substr(stop + 8));
        std::vector<RealSet> sets;
        int pictures = 0;
        for (const std::string& f : forms) {
          if (txt::StartsWith(f, "#IMG('")) {
            const std::string name = f.substr(6, f.find('\'', 6) - 6);
            EXPECT_TRUE(std::filesystem::exists(platform::QlTempFolder() / name)) << name;
            EXPECT_NE(f.find("DXmm=36:DYmm=7.5:"), std::string::npos) << f;
            ++pictures;
          } else if (txt::StartsWith(f, "{_")) {
            sets.push_back(FromSetText(f));
            kindsSeen.insert("set");
          } else {
            sets.push_back(FromIntervalText(f));
            intervals.insert(f);
          }
        }
        EXPECT_EQ(pictures, 1) << given[k].Text;
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_EQ(sets[0], sets[1]) << given[k].Text << " / " << answers[k].Text;
        // A bounded interval is never empty nor a point; an infinite end is open.
        EXPECT_LT(sets[0].lo, sets[0].hi);
        if (sets[0].lo < -1e299) { EXPECT_FALSE(sets[0].loClosed); }
        if (sets[0].hi > 1e299) { EXPECT_FALSE(sets[0].hiClosed); }
      }
      EXPECT_EQ(intervals.size(), 12u) << "no interval repeats";
    }
  }
}

// Every sexagesimal answer, in seconds, is the operation on the amounts given.
TEST_F(NumbersListsTest, SexagesimalResultsAgreeInSeconds) {
  static const std::regex kOperation(R"(^(.*?)  ([+-])  \((.*)\)$|^(.*?)  \+  (.*)$)");
  for (int type : {27, 28, 29, 30}) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      const auto p = Generate(type, 0, 26, seed * 3 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u);
      ASSERT_EQ(answers.size(), 26u);
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string g = given[k].Text;
        const std::string where = "type " + std::to_string(type) + ": " + g + " = " + answers[k].Text;
        const double answer = SexagesimalSeconds(answers[k].Text);
        // An amount and its answer are both angles or both times.
        EXPECT_EQ(txt::Contains(g, "& h"), txt::Contains(answers[k].Text, "& h")) << where;
        double expected = 0;
        if (type == 27) {
          const size_t plus = g.find("  +  ");
          expected = SexagesimalSeconds(g.substr(0, plus)) + SexagesimalSeconds(g.substr(plus + 5));
        } else if (type == 28) {
          const size_t minus = g.find("  -  (");
          expected = SexagesimalSeconds(g.substr(0, minus)) - SexagesimalSeconds(g.substr(minus + 6));
        } else if (type == 29) {
          const size_t times = g.find(" &· (");
          expected = std::stod(txt::Trim(g.substr(0, times))) * SexagesimalSeconds(g.substr(times + 5));
        } else {
          const size_t by = g.find(") &+B &: &-B ");
          expected = SexagesimalSeconds(g.substr(1, by - 1)) / std::stod(g.substr(by + 13));
        }
        EXPECT_EQ(answer, expected) << where;
        EXPECT_GT(answer, 0) << where;
      }
    }
  }
}

// A progression: its general term (in n) and the facts its givens state.
struct ProgressionItem {
  std::string formula;
  std::vector<std::pair<int, double>> terms;  // index, value
  std::optional<double> step;                 // the difference or the ratio given
};

// "&+Ia_1_3 = 25,   d = 3&-I" -> the terms and the step.
ProgressionItem ReadGivens(const std::string& text) {
  ProgressionItem item;
  std::string plain = txt::ReplaceAll(txt::ReplaceAll(text, "&+I", ""), "&-I", "");
  size_t from = 0;
  while (from <= plain.size()) {
    const size_t at = plain.find(",   ", from);
    const std::string fact = plain.substr(from, at == std::string::npos ? std::string::npos : at - from);
    const size_t eq = fact.find(" = ");
    const std::string name = fact.substr(0, eq);
    const double value = std::stod(fact.substr(eq + 3));
    if (txt::StartsWith(name, "a_")) item.terms.emplace_back(std::stoi(txt::ReplaceAll(name.substr(2), "_", "")), value);
    else item.step = value;
    if (at == std::string::npos) break;
    from = at + 4;
  }
  return item;
}

double TermAt(const std::string& formula, int n) {
  std::string plain = txt::ReplaceAll(formula, "&+I^n^-^1&-I", "^(n-1)");
  plain = txt::ReplaceAll(plain, "&+I^n&-I", "^n");
  return ComplexValueOf(plain, {{'n', n}}).real();
}

// "a_n = <formula>,   a_2_3 = 29" or "... S_7 = 2186": formula, index, value, sum or not.
struct Answer {
  std::string formula;
  int index = 0;
  double value = 0;
  bool sum = false;
};
Answer ReadAnswer(const std::string& text) {
  static const std::regex kAnswer(R"(^(?:or  )?&\+Ia_n&-I = (.*),   &\+I(a|S)_([\d_]+)&-I = (-?\d+)$)");
  std::smatch m;
  if (!std::regex_match(text, m, kAnswer)) throw std::runtime_error("no answer: " + text);
  return {m[1], std::stoi(txt::ReplaceAll(m[3].str(), "_", "")), std::stod(m[4]), m[2] == "S"};
}

void ExpectAnswerFitsGivens(const Answer& a, const ProgressionItem& givens, bool geometric, const std::string& where) {
  for (const auto& [index, value] : givens.terms) EXPECT_EQ(TermAt(a.formula, index), value) << where << " term " << index;
  if (givens.step) {
    const double t1 = TermAt(a.formula, 1), t2 = TermAt(a.formula, 2);
    EXPECT_EQ(geometric ? t2 / t1 : t2 - t1, *givens.step) << where;
  }
  double expected = TermAt(a.formula, a.index);
  if (a.sum) {
    expected = 0;
    for (int j = 1; j <= a.index; ++j) expected += TermAt(a.formula, j);
  }
  EXPECT_EQ(a.value, expected) << where;
}

// Every general term reproduces the two facts given, and the term or sum asked
// for follows from it. Where the givens leave the sign of a geometric ratio
// open, both progressions are answered.
TEST_F(NumbersListsTest, ProgressionsReproduceTheirGivens) {
  for (int type : {88, 89, 90, 91}) {
    const bool geometric = type >= 90;
    int alternatives = 0;
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
      const auto p = Generate(type, 0, 9, seed * 13 + type);
      const auto given = Entries(p.Statement);
      ASSERT_EQ(given.size(), 4u) << p.Statement;
      // Solution rows: the entries, then a line of alternatives under their columns.
      std::vector<std::vector<std::string>> answers(4);
      const auto entries = Entries(p.Solution);
      ASSERT_EQ(entries.size(), 4u);
      for (size_t k = 0; k < 4; ++k) {
        std::string text = entries[k].Text;
        // An alternatives line after the row closes entry b) or d).
        std::vector<std::string> lines;
        for (size_t at; (at = text.find("&LF")) != std::string::npos; text = text.substr(at + 3)) lines.push_back(text.substr(0, at));
        lines.push_back(text);
        answers[k].push_back(txt::Trim(lines[0]));
        for (size_t l = 1; l < lines.size(); ++l) {
          static const std::regex kAlternative(R"(&SP=(10|50):(or  .*?)(?=&SP=|$))");
          for (auto it = std::sregex_iterator(lines[l].begin(), lines[l].end(), kAlternative); it != std::sregex_iterator(); ++it)
            answers[(*it)[1] == "10" ? k - 1 : k].push_back((*it)[2]);
        }
      }
      std::set<int> indexes;
      for (size_t k = 0; k < 4; ++k) {
        const std::string where = "type " + std::to_string(type) + " " + given[k].Text;
        const ProgressionItem givens = ReadGivens(given[k].Text);
        std::set<double> steps;
        for (const std::string& text : answers[k]) {
          const Answer a = ReadAnswer(text);
          ExpectAnswerFitsGivens(a, givens, geometric, where + " -> " + text);
          EXPECT_EQ(a.sum, type == 89 || type == 91) << where;
          indexes.insert(a.index);
          steps.insert(geometric ? TermAt(a.formula, 2) / TermAt(a.formula, 1) : TermAt(a.formula, 2) - TermAt(a.formula, 1));
        }
        EXPECT_EQ(steps.size(), answers[k].size()) << "different progressions, " << where;
        // Givens that fix only the square of the ratio get both answers.
        bool signOpen = false;
        if (geometric && !givens.step && givens.terms.size() == 2)
          signOpen = (givens.terms[1].first - givens.terms[0].first) % 2 == 0;
        EXPECT_EQ(answers[k].size(), signOpen ? 2u : 1u) << where;
        alternatives += signOpen;
      }
      EXPECT_EQ(indexes.size(), 1u) << "one n for the whole problem";
    }
    if (geometric) { EXPECT_GT(alternatives, 0) << type; }
  }
}

// Every figure shows the reduced proper fraction of its item: the solution's
// picture has coloured/parts equal to it, the statement's figure the same
// parts, uncoloured (type 40) or coloured (type 41). No fraction repeats on
// one shape, and a list of 26 is always complete.
TEST_F(NumbersListsTest, ColouredFiguresShowTheirFraction) {
  static const std::regex kPicture(R"(M_FRA_(CIR|PET|POL|STA)_(\d+)_(\d+)\.gif)");
  for (int type : {40, 41}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const auto p = Generate(type, static_cast<int>(seed), 26, seed * 17 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 26u) << type << " seed " << seed;
      ASSERT_EQ(answers.size(), 26u);
      std::set<std::string> onShapes;
      for (size_t k = 0; k < 26; ++k) {
        std::smatch shown, answer;
        ASSERT_TRUE(std::regex_search(given[k].Text, shown, kPicture)) << given[k].Text;
        ASSERT_TRUE(std::regex_search(answers[k].Text, answer, kPicture)) << answers[k].Text;
        const auto fraction = nrp_test::ValueOf(answers[k].Text.substr(0, answers[k].Text.find(" = ")));
        const int coloured = std::stoi(answer[2]), parts = std::stoi(answer[3]);
        EXPECT_EQ(fraction, Rational(coloured, parts)) << answers[k].Text;
        EXPECT_TRUE(fraction.Sign() > 0 && fraction < Rational(1)) << answers[k].Text;
        EXPECT_EQ(shown[1], answer[1]);
        EXPECT_EQ(shown[3], answer[3]);
        EXPECT_EQ(std::stoi(shown[2]), type == 40 ? 0 : coloured) << given[k].Text;
        EXPECT_TRUE(onShapes.insert(answer[1].str() + std::to_string(fraction.Num()) + "/" + std::to_string(fraction.Den())).second)
            << "repeated on one shape: " << answers[k].Text;
      }
    }
  }
}

// The 88 fraction figures are GIF files (by content) in the img folder.
TEST_F(NumbersListsTest, EveryFractionFigureIsAGifInTheImgFolder) {
  int found = 0;
  for (const char* shape : {"CIR", "PET", "POL", "STA"})
    for (int parts : {4, 6, 12})
      for (int coloured = 0; coloured < parts; ++coloured) {
        const auto path = testing_support::BuiltProgramFolder() / "img" /
                          ("M_FRA_" + std::string(shape) + "_" + std::to_string(coloured) + "_" + std::to_string(parts) + ".gif");
        std::ifstream in(path, std::ios::binary);
        char magic[6] = {};
        in.read(magic, 6);
        EXPECT_EQ(std::string(magic, 6), "GIF89a") << path;
        ++found;
      }
  EXPECT_EQ(found, 88);
}

}  // namespace
