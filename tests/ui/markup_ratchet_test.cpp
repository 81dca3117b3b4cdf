// What is left of the markup that generator modules still write by hand, per
// folder of generators/: raw style codes ("&+I", "&-B" ...), raw construct
// openers ("#COC(", "#VED(" ...) and hand-written answer-line openings
// ("&SP=10:"). New code writes them with kit::markup:: and kit::AnswerLine, so a
// folder's counts may only go down. The table below is what remains; a folder
// whose count differs from its entry fails: above it, write the markup with the
// kit instead; below it, lower the entry to the count the message gives (the
// table must say what remains, so that the next change cannot spend the gain).
// The kit itself, where the codes are written once, is not counted. Numbers
// likewise: generators write them with the kit's writers (kit::Number ...), and
// only the kit calls the core service NumberMarkup underneath them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Counts {
  int styleCodes = 0, openers = 0, answerHeads = 0;
  bool operator==(const Counts&) const = default;
};

// The folder (relative to generators/) and what its .cpp and .h files may still hold.
const std::map<std::string, Counts> kRemaining = {
    // {folder, {style codes, openers, answer-line openings}}
    {"common", {33, 13, 25}},
    {"common/function_studies", {7, 0, 162}},
    {"earlier/roviv/ecu", {0, 0, 14}},
    {"earlier/roviv/ga2", {0, 0, 20}},
    {"earlier/roviv/gde", {0, 0, 10}},
    {"earlier/roviv/int", {6, 0, 2}},
    {"earlier/roviv/lfd", {0, 0, 1}},
    {"earlier/roviv/tri", {0, 0, 4}},
    {"earlier/zuvovur/cin", {0, 0, 2}},
    {"earlier/zuvovur/din", {0, 11, 1}},
    {"earlier/zuvovur/ele", {7, 3, 0}},
    {"earlier/zuvovur/gra", {17, 8, 1}},
    {"earlier/zuvovur/mod", {1, 0, 0}},
    {"earlier/zuvovur/tep", {3, 1, 0}},
    {"earlier/zuvovur/vos", {2, 0, 3}},
    {"roviv/alg", {5, 0, 16}},
    {"roviv/ecu", {18, 13, 5}},
    {"roviv/ga2", {0, 1, 34}},
    {"roviv/ga3", {0, 1, 24}},
    {"roviv/gde", {0, 0, 5}},
    {"roviv/int", {10, 7, 17}},
    {"roviv/lfd", {15, 1, 19}},
    {"roviv/nrp", {12, 0, 5}},
    {"roviv/pes", {0, 0, 13}},
    {"roviv/tri", {4, 20, 3}},
    {"zuvovur/cin", {4, 0, 0}},
    {"zuvovur/ele", {0, 5, 5}},
    {"zuvovur/gra", {33, 0, 8}},
    {"zuvovur/opt", {0, 0, 1}},
    {"zuvovur/tep", {0, 0, 11}},
};

// The source without its comments (a "//" or "/*" inside a string literal or a
// character literal is text, not a comment).
std::string WithoutComments(const std::string& source) {
  std::string out;
  enum { Code, String, Char, Line, Block } state = Code;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i], next = i + 1 < source.size() ? source[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && next == '/') state = Line;
        else if (c == '/' && next == '*') state = Block, ++i;
        else {
          if (c == '"') state = String;
          if (c == '\'') state = Char;
          out += c;
        }
        break;
      case String:
      case Char:
        out += c;
        if (c == '\\' && next != '\0') out += source[++i];
        else if ((state == String && c == '"') || (state == Char && c == '\'')) state = Code;
        break;
      case Line:
        if (c == '\n') state = Code, out += c;
        break;
      case Block:
        if (c == '*' && next == '/') state = Code, ++i;
        break;
    }
  }
  return out;
}

int Matches(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

Counts CountsOf(const std::string& source) {
  static const std::regex style(R"(&[+-][A-Z])"), opener(R"(#[A-Z][A-Z0-9]{1,3}\()"), head(R"(&SP=10:)");
  const std::string code = WithoutComments(source);
  return {Matches(code, style), Matches(code, opener), Matches(code, head)};
}

std::string EntryLine(const std::string& folder, const Counts& c) {
  std::ostringstream line;
  line << "    {\"" << folder << "\", {" << c.styleCodes << ", " << c.openers << ", " << c.answerHeads << "}},";
  return line.str();
}

TEST(MarkupRatchet, CommentsAndTextInStringsAreToldApart) {
  const struct {
    const char* source;
    Counts expected;
  } cases[] = {
      {"s = \"&+Ix&-I\";  // &+B a comment #COC(\n", {2, 0, 0}},
      {"/* &+I #SQR( &SP=10: */ t = \"#SQR(2#SQR)\";", {0, 1, 0}},
      {"u = \"a // b &-B\" + Sol(\"&SP=10:&+Ba)&-B \");", {3, 0, 1}},
      {"c = '\"'; d = \"#RAD(#RI(3#RI)\"; e = '/';", {0, 2, 0}},
      {"f = \"\\\"&+U\\\"\"; // \"&-U\"", {1, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(CountsOf(c.source), c.expected) << c.source;
}

TEST(MarkupRatchet, NoGeneratorFolderWritesMoreRawMarkupThanRemains) {
  const fs::path root = fs::path(OMBRIX_SOURCE_DIR) / "generators";
  std::map<std::string, Counts> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string folder = entry.path().parent_path().lexically_relative(root).generic_string();
    if (folder == "kit") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const Counts c = CountsOf(text.str());
    Counts& total = found[folder];
    total.styleCodes += c.styleCodes;
    total.openers += c.openers;
    total.answerHeads += c.answerHeads;
  }
  ASSERT_GT(found.size(), 10u);

  std::string wholeTable;
  bool differs = false;
  for (const auto& [folder, counts] : found) {
    if (counts == Counts{}) continue;
    wholeTable += EntryLine(folder, counts) + "\n";
    const auto entry = kRemaining.find(folder);
    const Counts allowed = entry == kRemaining.end() ? Counts{} : entry->second;
    if (counts == allowed) continue;
    differs = true;
    const bool grew = counts.styleCodes > allowed.styleCodes || counts.openers > allowed.openers ||
                      counts.answerHeads > allowed.answerHeads;
    ADD_FAILURE() << "generators/" << folder << " {style codes, openers, answer heads}: found {" << counts.styleCodes
                  << ", " << counts.openers << ", " << counts.answerHeads << "}, the table says {" << allowed.styleCodes
                  << ", " << allowed.openers << ", " << allowed.answerHeads << "}. "
                  << (grew ? "Write the new markup with kit::markup:: and kit::AnswerLine instead of raw codes."
                           : "Fewer remain: lower the folder's entry to") << "\n"
                  << (grew ? "" : EntryLine(folder, counts));
  }
  for (const auto& [folder, counts] : kRemaining) {
    if (found.count(folder) && !(found[folder] == Counts{})) continue;
    differs = true;
    ADD_FAILURE() << "generators/" << folder << " holds no raw markup any more: remove its entry.";
  }
  if (differs) std::cout << "The table as the tree stands:\n" << wholeTable;
}

// What generators/ writes with a word of the kit instead of by hand: a number
// as it stands with kit::Number, not the core service NumberMarkup under it
// (only the kit's numbers.cpp calls that), and a question's label, in the
// statement that asks it and in the solution that answers it, with
// kit::QuestionLabel (or kit::LetteredQuestions and kit::AnswerLine, which
// write it), never spelt out: not "&+Ba)&-B" or "&+Ba_1) &-B" in a literal,
// not markup::Bold("a)"), markup::Bold(letter + ")") or "&+B" + letter + ")&-B"
// (only the kit's question_label.cpp writes the bold around it).
struct KitWord {
  std::regex handWritten;
  const char* advice;
};
const KitWord& NumberWord() {
  static const KitWord word{std::regex(R"((^|[^A-Za-z0-9_])NumberMarkup\()"),
                            "a number is written with kit::Number (generators/kit/numbers.h), not NumberMarkup"};
  return word;
}
const KitWord& QuestionWord() {
  static const KitWord word{
      std::regex(
          // a literal label, "&+Ba)" or "&+Ba_1) "
          R"re(&\+B[a-z](_[0-9a-z]+)? ?\))re"
          // markup::Bold("a)") or markup::Bold("a_1)")
          R"re(|Bold\("[a-z](_[0-9a-z]+)?\)"\))re"
          // markup::Bold(letter + ")")
          R"re(|Bold\(([^()"]|\([^()]*\))*\+\s*"\) ?"\))re"
          // the close of a label whose letter was put in: "&+B" + letter + ")&-B"
          R"re(|"\) ?&-B)re"),
      "a question's label, asked or answered, is written with kit::QuestionLabel "
      "(generators/kit/question_label.h), kit::LetteredQuestions or kit::AnswerLine, not by hand"};
  return word;
}

int HandWrittenCount(const std::string& source, const KitWord& word) {
  return Matches(WithoutComments(source), word.handWritten);
}

TEST(MarkupRatchet, GeneratorsWriteNumbersAndQuestionLabelsWithTheKit) {
  const struct {
    const char* source;
    const KitWord& word;
    int found;
  } cases[] = {
      {"a = NumberMarkup(x) + \" m\";", NumberWord(), 1},
      {"b = ::NumberMarkup(2) + kit::Number(3);", NumberWord(), 1},
      {"c = GroupedNumberMarkup(x, \"\") + Number(y);  // NumberMarkup(y)", NumberWord(), 0},
      {"d = \"Find:  \" + markup::Bold(\"a)\") + \"& The speed.\";", QuestionWord(), 1},
      // Every spelling of a label, in a statement or a solution.
      {"e = markup::Bold(\"a_1)\") + markup::Bold(\"B\");  // Bold(\"b)\")", QuestionWord(), 1},
      {"f = \"&SP=10:&+Ba)&-B& \" + a + \"&LF&SP=10: &+Bb) &-B\" + b;", QuestionWord(), 2},
      {"g = \"&SP=10:&+Ba_1) &-B\" + v + \",  &+Ba_2)&-B \" + w;", QuestionWord(), 2},
      {"h = markup::Bold(letter + \")\") + \" \" + kit::markup::Bold(kit::ItemLetter(i) + \")\");", QuestionWord(), 2},
      {"i = \"&+B\" + ItemLetter(k + 1) + \")&-B  \" + std::string(\"&+B\") + letter + \") &-B\";", QuestionWord(), 2},
      // Not labels: other bold texts, a closing bracket, a vector's bold letter.
      {"j = markup::Bold(\"v_B\") + Italic(\"f(\" + x + \")\") + \"&+Ba&-B\" + \"(x)&-I\";", QuestionWord(), 0},
      {"k = QuestionLabel('a', LabelForm::Space) + QuestionLabel(\"a_1\");", QuestionWord(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HandWrittenCount(c.source, c.word), c.found) << c.source;

  const fs::path root = fs::path(OMBRIX_SOURCE_DIR) / "generators";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const KitWord* word : {&NumberWord(), &QuestionWord()}) {
      if (word == &NumberWord() && file == "kit/numbers.cpp") continue;  // the writers themselves
      if (word == &QuestionWord() && file == "kit/question_label.cpp") continue;
      EXPECT_EQ(HandWrittenCount(text.str(), *word), 0) << "generators/" << file << ": " << word->advice;
    }
  }
  EXPECT_GT(files, 100);
}

// A given that a statement prints rounded is taken with kit::Printed, which
// holds its text and the value that text shows, so that the answers are worked
// from what the reader sees; only the kit's printed.cpp rounds with the core
// service SignificantValue underneath it.
TEST(MarkupRatchet, GeneratorsTakeRoundedGivensWithTheKit) {
  const KitWord word{std::regex(R"((^|[^A-Za-z0-9_])SignificantValue\()"),
                     "a given printed to n figures is taken with kit::Printed (generators/kit/printed.h), which gives "
                     "its text and its value together, not with SignificantValue"};
  const struct {
    const char* source;
    int found;
  } cases[] = {
      {"const double shown = SignificantValue(x, 4) * 60;", 1},
      {"v = ::SignificantValue(a, 3) / SignificantValue(b, 3);", 2},
      {"const kit::Printed t(x, 4);  // not SignificantValue(x, 4)", 0},
      {"w = MySignificantValue(x) + SignificantValueOf(y);", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HandWrittenCount(c.source, word), c.found) << c.source;

  const fs::path root = fs::path(OMBRIX_SOURCE_DIR) / "generators";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string file = entry.path().lexically_relative(root).generic_string();
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || file == "kit/printed.cpp") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(HandWrittenCount(text, word), 0) << "generators/" << file << ": " << word.advice;
  }
}

}  // namespace
