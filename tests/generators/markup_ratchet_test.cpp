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

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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
// character literal is text, not a comment). A block comment leaves its line
// ends, so that every line of code keeps its number.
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
        else if (c == '\n') out += c;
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

// The texts a piece of code puts together, as far as reading it without a
// compiler can tell, so that a label is found however it is spelt: string
// literals and one-character literals joined where "+" (or nothing) joins
// them, markup::Bold(x) as the bold it writes around x, std::string("...") as
// its text, and any other operand (a variable, a call, a number) as one
// stand-in for a text the code does not spell out. A call's arguments are read
// as texts of their own; whatever ends an expression ("," ";" "=" "?" "{" ...)
// breaks the text. Every character of the result remembers the line of code
// it comes from.
constexpr char kPutIn = '\x01', kBreak = '\x02';

struct LinedText {
  std::string text;
  std::vector<int> lines;  // the line of each character of text

  void Add(const std::string& s, int line) {
    text += s;
    lines.insert(lines.end(), s.size(), line);
  }
  void Add(const LinedText& other) {
    text += other.text;
    lines.insert(lines.end(), other.lines.begin(), other.lines.end());
  }
};

class JoinedTexts {
 public:
  explicit JoinedTexts(const std::string& code) {
    Tokenize(code);
    text_ = Read(0, tokens_.size());
    for (const LinedText& inner : arguments_) {
      text_.Add(std::string(1, kBreak), inner.lines.empty() ? 0 : inner.lines.front());
      text_.Add(inner);
    }
  }
  const LinedText& Text() const { return text_; }

 private:
  enum class Kind { Literal, Operand, Punctuation };
  struct Token {
    Kind kind;
    std::string text;
    int line;
  };

  static bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  // A character literal's character as text when it is one ('a', ')', '\''),
  // or nothing ('\n', '\x41').
  static std::optional<std::string> CharacterText(const std::string& inside) {
    if (inside.size() == 1 && inside[0] != '\\') return inside;
    if (inside.size() == 2 && inside[0] == '\\' && std::string("'\"\\").find(inside[1]) != std::string::npos)
      return inside.substr(1);
    return std::nullopt;
  }

  void Tokenize(const std::string& code) {
    int line = 1;
    for (size_t i = 0; i < code.size();) {
      const char c = code[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        if (c == '\n') ++line;
        ++i;
      } else if (c == '"' || c == '\'') {
        size_t end = i + 1;
        while (end < code.size() && code[end] != c) end += code[end] == '\\' ? 2 : 1;
        const std::string inside = code.substr(i + 1, end - i - 1);
        const std::optional<std::string> character = c == '\'' ? CharacterText(inside) : std::nullopt;
        if (c == '"') tokens_.push_back({Kind::Literal, inside, line});
        else if (character) tokens_.push_back({Kind::Literal, *character, line});
        else tokens_.push_back({Kind::Operand, inside, line});
        i = end + 1;
      } else if (NameChar(c)) {
        // A qualified name is one operand: kit::markup::Bold.
        size_t end = i;
        while (end < code.size() && (NameChar(code[end]) || (code.compare(end, 2, "::") == 0 && end + 2 < code.size() &&
                                                              NameChar(code[end + 2]))))
          end += NameChar(code[end]) ? 1 : 2;
        tokens_.push_back({Kind::Operand, code.substr(i, end - i), line});
        i = end;
      } else if (code.compare(i, 2, "::") == 0 || code.compare(i, 2, "++") == 0 || code.compare(i, 2, "--") == 0) {
        i += 2;  // a global name's "::", a step: the operand stays what it was
      } else if (code.compare(i, 2, "->") == 0) {
        tokens_.push_back({Kind::Punctuation, ".", line});
        i += 2;
      } else {
        tokens_.push_back({Kind::Punctuation, std::string(1, c), line});
        ++i;
      }
    }
  }

  bool Is(size_t i, size_t to, char c) const {
    return i < to && tokens_[i].kind == Kind::Punctuation && tokens_[i].text[0] == c;
  }

  // The bracket that closes the one at open, or to when none does.
  size_t Closing(size_t open, size_t to) const {
    const char o = tokens_[open].text[0], c = o == '(' ? ')' : o == '[' ? ']' : '}';
    int depth = 0;
    for (size_t i = open; i < to; ++i) {
      if (Is(i, to, o)) ++depth;
      if (Is(i, to, c) && --depth == 0) return i;
    }
    return to;
  }

  // The ">" closing template arguments opened at open (std::vector<std::string>),
  // or open when what follows is a comparison.
  size_t TemplateClosing(size_t open, size_t to) const {
    int depth = 0;
    for (size_t i = open; i < to; ++i) {
      if (tokens_[i].kind == Kind::Operand) continue;
      if (tokens_[i].kind == Kind::Literal || std::string("<>,*&").find(tokens_[i].text[0]) == std::string::npos)
        return open;
      if (Is(i, to, '<')) ++depth;
      if (Is(i, to, '>') && --depth == 0) return i;
    }
    return open;
  }

  int LineOf(size_t i) const { return i < tokens_.size() ? tokens_[i].line : tokens_.back().line; }

  LinedText Read(size_t from, size_t to) {
    LinedText text;
    const auto putIn = [&text](int line) {
      if (text.text.empty() || text.text.back() != kPutIn) text.Add(std::string(1, kPutIn), line);
    };
    for (size_t i = from; i < to; ++i) {
      const Token& t = tokens_[i];
      if (t.kind == Kind::Literal) {
        text.Add(t.text, t.line);
      } else if (t.kind == Kind::Operand) {
        size_t next = i + 1;
        if (Is(next, to, '<')) {
          const size_t close = TemplateClosing(next, to);
          if (close != next) next = close + 1;
        }
        if (Is(next, to, '(') || Is(next, to, '{')) {
          const size_t close = Closing(next, to);
          LinedText inside = Read(next + 1, close);
          const std::string name = t.text.substr(t.text.rfind(':') == std::string::npos ? 0 : t.text.rfind(':') + 1);
          if (name == "Bold") {
            text.Add("&+B", t.line);
            text.Add(inside);
            text.Add("&-B", LineOf(close));
          } else if (name == "string" && inside.text.find(kBreak) == std::string::npos) {
            text.Add(inside);
          } else {
            putIn(t.line);
            arguments_.push_back(std::move(inside));
          }
          i = close;
        } else {
          putIn(t.line);
          i = next - 1;
        }
      } else if (t.text[0] == '(') {  // a group or a cast
        const size_t close = Closing(i, to);
        text.Add(Read(i + 1, close));
        i = close;
      } else if (t.text[0] == '[') {  // an index, a lambda's capture
        const size_t close = Closing(i, to);
        arguments_.push_back(Read(i + 1, close));
        i = close;
      } else if (t.text[0] != '+' && t.text[0] != '.') {  // "+" joins, "." reaches into the same operand
        text.Add(std::string(1, kBreak), t.line);
      }
    }
    return text;
  }

  std::vector<Token> tokens_;
  std::vector<LinedText> arguments_;
  LinedText text_;
};

// What generators/ writes with a word of the kit instead of by hand: a number
// as it stands with kit::Number, not the core service NumberMarkup under it
// (only the kit's numbers.cpp calls that), and a question's label, in the
// statement that asks it and in the solution that answers it, with
// kit::QuestionLabel (or kit::LetteredQuestions and kit::AnswerLine, which
// write it), never spelt out in any form: not "&+Ba)&-B" or "&+Ba_1) &-B" in a
// literal, not markup::Bold("a) "), markup::Bold(letter + ")  [3]"),
// markup::Bold(letter + ')') or "&+B" + letter + ")&-B" (only the kit's
// question_label.cpp writes the bold around it).
struct KitWord {
  std::regex handWritten;
  const char* advice;
  // Matched on the texts the code puts together (JoinedTexts) rather than on
  // the code as it stands.
  bool onJoinedTexts = false;
};
// A call of the named function, however it is spaced: "Name(", "Name (".
std::regex CallOf(const std::string& name) { return std::regex("(^|[^A-Za-z0-9_])" + name + R"(\s*\()"); }
const KitWord& NumberWord() {
  static const KitWord word{CallOf("NumberMarkup"),
                            "a number is written with kit::Number (generators/kit/numbers.h), not NumberMarkup"};
  return word;
}
const KitWord& QuestionWord() {
  static const KitWord word{
      std::regex(
          // in bold, a letter (or a text put in) with its subscript, if any, and ")"
          R"re(&\+B *([a-z]|\x01)(_([0-9a-z]+|\x01))? *\))re"
          // the close of a label opened in another expression: label += ")&-B"
          R"re(|(^|\x02)\x01? *\) *(& )?&-B)re"),
      "a question's label, asked or answered, is written with kit::QuestionLabel "
      "(generators/kit/question_label.h), kit::LetteredQuestions or kit::AnswerLine, not by hand",
      true};
  return word;
}
const KitWord& SignificantWord() {
  static const KitWord word{CallOf("SignificantValue"),
                            "a given printed to n figures is taken with kit::Printed (generators/kit/printed.h), which "
                            "gives its text and its value together, not with SignificantValue"};
  return word;
}

// The line of every place where the source spells the word by hand.
std::vector<int> HandWrittenLines(const std::string& source, const KitWord& word) {
  const std::string code = WithoutComments(source);
  std::vector<int> lines;
  if (word.onJoinedTexts) {
    const JoinedTexts joined(code);
    const LinedText& text = joined.Text();
    // The line where the label closes: the match's last character.
    for (auto m = std::sregex_iterator(text.text.begin(), text.text.end(), word.handWritten);
         m != std::sregex_iterator(); ++m)
      lines.push_back(text.lines[static_cast<size_t>(m->position() + std::max<std::ptrdiff_t>(m->length(), 1) - 1)]);
  } else {
    // The line of the name, after what stands before it (the pattern's first group).
    for (auto m = std::sregex_iterator(code.begin(), code.end(), word.handWritten); m != std::sregex_iterator(); ++m)
      lines.push_back(1 + static_cast<int>(std::count(code.begin(), code.begin() + m->position() + m->length(1), '\n')));
  }
  return lines;
}

int HandWrittenCount(const std::string& source, const KitWord& word) {
  return static_cast<int>(HandWrittenLines(source, word).size());
}

// Expects no file of generators/ (.h and .cpp) but `kitFile`, the kit's own
// writer of it, to spell the word by hand, and names every place that does by
// its file and line; the number of files read.
int ExpectNotInGenerators(const KitWord& word, const std::string& kitFile) {
  const fs::path root = fs::path(OMBRIX_SOURCE_DIR) / "generators";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    ++files;
    if (file == kitFile) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Reported at the place itself, as a compiler names an error.
    const std::string path = entry.path().generic_string();
    for (int line : HandWrittenLines(text.str(), word)) ADD_FAILURE_AT(path.c_str(), line) << word.advice;
  }
  return files;
}

// Every way a generator could spell a label by hand is caught once, and texts
// that only look like one (other bold texts, brackets, the kit's own word) are
// not.
TEST(MarkupRatchet, EverySpellingOfAQuestionLabelIsCaught) {
  const char* const labels[] = {
      R"c(markup::Bold("a)"))c",
      R"c(markup::Bold("a) "))c",
      R"c(kit::markup::Bold("b)  "))c",
      R"c(markup::Bold("a_1)"))c",
      R"c(markup::Bold("a_1) "))c",
      R"c(markup::Bold(letter + ")"))c",
      R"c(markup::Bold(letter + ") "))c",
      R"c(markup::Bold(kit::ItemLetter(i) + ")  [" + std::to_string(j) + "]"))c",
      R"c(markup::Bold(std::string(1, 'a' + i) + ")"))c",
      R"c(markup::Bold(ItemLetter(Next(i, n)) + ")"))c",
      R"c(markup::Bold(static_cast<char>('a' + i) + std::string(")")))c",
      R"c(markup::Bold(letter + "_" + std::to_string(k) + ")"))c",
      R"c(markup::Bold("a_" + n + ") "))c",
      R"c(Bold(ItemLetter(i) + ')'))c",
      R"c(markup::Bold(letter + ')' + ' '))c",
      R"c(markup::Bold(std::string(1, 'a' + i) + ')'))c",
      R"c(markup::Bold('a' + std::string(")")))c",
      R"c("&+Ba)&-B")c",
      R"c("&+Ba) &-B")c",
      R"c("&+Ba)& &-B")c",
      R"c("&SP=10:&+Ba_1) &-B")c",
      R"c("&+B" "a)" "&-B")c",
      R"c("&+B" + letter + ")&-B")c",
      R"c("&+B" + letter + ") &-B")c",
      R"c("&+B" + letter + ')' + "&-B")c",
      R"c("&+B" + letter + ")" + gap + "&-B")c",
      R"c("&SP=10: " + std::string("&+B") + kit::ItemLetter(k + 1) + ")&-B  ")c",
      R"c(std::string label = "&+B" + letter; label += ")&-B";)c",
      R"c(return letter + ")&-B";)c",
  };
  for (const char* label : labels) EXPECT_EQ(HandWrittenCount(label, QuestionWord()), 1) << label;

  const char* const others[] = {
      R"c(markup::Bold("v_B") + markup::Bold("w") + " =")c",
      R"c(markup::Bold(" &· ") + markup::Bold("&:"))c",
      R"c(markup::Rows("L", {"", markup::Bold(" [" + std::to_string(i) + "]") + " "}))c",
      R"c(markup::Italic("f(" + x + ")") + markup::Italic(letter + ")"))c",
      R"c("&+Ba&-B" + "(x)&-I")c",
      R"c(markup::Bold("f") + "(" + x + ")")c",
      R"c(markup::Bold("(" + x + ", " + y + ")"))c",
      R"c(if (a < b) s = "&+B(" + x + ")&-B";)c",
      R"c(markup::LowVectorArrow(markup::Bold(markup::Italic("r"))) + "(" + markup::Italic("t") + ")& =& ")c",
      R"c(QuestionLabel('a', LabelForm::Space) + QuestionLabel(ItemLetter(i) + "_1", LabelForm::BlankInside))c",
      R"c("(" + letter + ")" + " (see a)")c",
      R"c(text += k > 0 ? ")" : "";)c",
      R"c(std::vector<std::string> rows = {"&+BP&-B(" + event + ")"};)c",
      R"c(markup::Bold("f") + '(' + x + ')' + markup::Italic(letter + ')'))c",
      R"c(s += k > 0 ? ')' : ' '; t = '\n' + Bold(v);)c",
      R"c(markup::Bold("(" + x + ')'))c",
  };
  for (const char* other : others) EXPECT_EQ(HandWrittenCount(other, QuestionWord()), 0) << other;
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
      {"a = NumberMarkup (x) + NumberMarkup\n    (y);", NumberWord(), 2},
      {"d = \"Find:  \" + markup::Bold(\"a)\") + \"& The speed.\";", QuestionWord(), 1},
      // Every spelling of a label, in a statement or a solution.
      {"e = markup::Bold(\"a_1)\") + markup::Bold(\"B\");  // Bold(\"b)\")", QuestionWord(), 1},
      {"f = \"&SP=10:&+Ba)&-B& \" + a + \"&LF&SP=10: &+Bb) &-B\" + b;", QuestionWord(), 2},
      {"g = \"&SP=10:&+Ba_1) &-B\" + v + \",  &+Ba_2)&-B \" + w;", QuestionWord(), 2},
      {"h = markup::Bold(letter + \")\") + \" \" + kit::markup::Bold(kit::ItemLetter(i) + \")\");", QuestionWord(), 2},
      {"i = \"&+B\" + ItemLetter(k + 1) + \")&-B  \" + std::string(\"&+B\") + letter + \") &-B\";", QuestionWord(), 2},
      {"h = \"&SP=10: \" + Bold(ItemLetter(i) + ')') + \" \" + v;", QuestionWord(), 1},
      // Not labels: other bold texts, a closing bracket, a vector's bold letter.
      {"j = markup::Bold(\"v_B\") + Italic(\"f(\" + x + \")\") + \"&+Ba&-B\" + \"(x)&-I\";", QuestionWord(), 0},
      {"k = QuestionLabel('a', LabelForm::Space) + QuestionLabel(\"a_1\");", QuestionWord(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HandWrittenCount(c.source, c.word), c.found) << c.source;

  // The writers themselves are the kit files that spell them.
  EXPECT_GT(ExpectNotInGenerators(NumberWord(), "kit/numbers.cpp"), 100);
  ExpectNotInGenerators(QuestionWord(), "kit/question_label.cpp");
}

// A given that a statement prints rounded is taken with kit::Printed, which
// holds its text and the value that text shows, so that the answers are worked
// from what the reader sees; only the kit's printed.cpp rounds with the core
// service SignificantValue underneath it.
TEST(MarkupRatchet, GeneratorsTakeRoundedGivensWithTheKit) {
  const struct {
    const char* source;
    int found;
  } cases[] = {
      {"const double shown = SignificantValue(x, 4) * 60;", 1},
      {"v = ::SignificantValue(a, 3) / SignificantValue(b, 3);", 2},
      {"const double shown = SignificantValue (x, 3) + SignificantValue\t(y, 3);", 2},
      {"w = kit::SignificantValue\n      (x, 3);", 1},
      {"const kit::Printed t(x, 4);  // not SignificantValue(x, 4)", 0},
      {"w = MySignificantValue(x) + SignificantValueOf(y) + MySignificantValue (z);", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(HandWrittenCount(c.source, SignificantWord()), c.found) << c.source;

  ExpectNotInGenerators(SignificantWord(), "kit/printed.cpp");
}

// A failure names the line of each hand-written place, behind comments of
// several lines and in an expression over several lines alike.
TEST(MarkupRatchet, EachPlaceIsNamedByItsLine) {
  const std::string source =
      "#include \"generators/kit/markup.h\"\n"                       // 1
      "/* a comment\n"                                                // 2
      "   of three lines: Bold(\"a)\") */\n"                          // 3
      "void F() {\n"                                                  // 4
      "  s = \"&SP=10: \" + markup::Bold(ItemLetter(i) + ')') +\n"    // 5
      "      \" \" + NumberMarkup (v);\n"                             // 6
      "  t = SignificantValue(x, 3) + markup::Bold(\"f\") +\n"        // 7
      "      markup::Bold(letter +\n"                                 // 8
      "                   \")\");  // Bold(\"b)\")\n"                 // 9
      "}\n";                                                          // 10
  const struct {
    const KitWord& word;
    std::vector<int> lines;
  } cases[] = {
      {QuestionWord(), {5, 9}},
      {NumberWord(), {6}},
      {SignificantWord(), {7}},
  };
  for (const auto& c : cases) EXPECT_EQ(HandWrittenLines(source, c.word), c.lines) << c.word.advice;
}

}  // namespace
