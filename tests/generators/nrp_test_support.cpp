/*
 * Helpers for the generator tests. Generate re-creates one problem from a record with the random
 * source seeded. Entries splits statement or solution markup into lettered list entries.
 * PlainArithmetic rewrites answer markup as ordinary arithmetic text, and Evaluate reads that text
 * as an exact Rational with a small recursive-descent parser. A test usually calls Generate, then
 * Entries on Statement and Solution, then PlainArithmetic and Evaluate on an entry's text to
 * compare numbers.
 */
#include "tests/generators/nrp_test_support.h"

#include <cctype>
#include <regex>
#include <stdexcept>

#include "core/generation/problem_record.h"
#include "core/generation/recreate.h"
#include "core/text/missed_keys.h"
#include "core/text/text_util.h"
#include "core/generation/problem_context.h"
#include "platform/random.h"

namespace nrp_test {

Problem Generate(int type, int variant, int items, std::uint64_t seed) {
  // Seeding comes before the record is built and recreated, so the same seed reproduces the same
  // problem.
  platform::SeedRandom(seed);
  ProblemRecord r;
  r.ModuleName = "ANEU_MATE_NRP";
  r.TypeNumber = type;
  r.VariantNumber = variant;
  r.ItemCount = items;
  // The tracker is started just before recreation and read just after it, so the reported keys are
  // gathered around this one problem.
  MissedKeys().Start();
  Problem p;
  RecreateProblem(r, BuildProblemCode(r), p.Statement, p.Solution);
  // This flag is read from the shared context right after RecreateProblem, before any other
  // generation can overwrite it.
  p.RoutineFound = Ctx().ProbRoutineFound;
  p.MissedKeys = MissedKeys().Missed;
  return p;
}

// Each entry's text runs from the end of its label to the start of the next label, or to the end
// of the list for the last one. Example: "&SP=10:&+Ba)&-B 12&LF&SP=10:&+Bb)&-B 7&LF" gives {a,
// "12"} and {b, "7"}.
std::vector<Entry> Entries(const std::string& list) {
  // Group 1 captures the entry's lowercase letter. An optional "&-I" may sit between the label's
  // number and the letter.
  static const std::regex kLabel(R"(&SP=\d+:(?:&-I)?&\+B([a-z])\)&-B)");
  std::vector<Entry> entries;
  std::vector<std::pair<size_t, size_t>> spans;  // label start, text start
  std::vector<char> letters;
  for (auto it = std::sregex_iterator(list.begin(), list.end(), kLabel); it != std::sregex_iterator(); ++it) {
    spans.emplace_back(it->position(), it->position() + it->length());
    letters.push_back((*it)[1].str()[0]);
  }
  // This second pass needs every label position from the first pass, because each text stops where
  // the following label begins.
  for (size_t k = 0; k < spans.size(); ++k) {
    const size_t end = k + 1 < spans.size() ? spans[k + 1].first : list.size();
    std::string text = list.substr(spans[k].second, end - spans[k].second);
    while (txt::Right(text, 3) == "&LF") text.resize(text.size() - 3);
    text = txt::Trim(text);
    if (txt::StartsWith(text, "&+I") && txt::Right(text, 3) == "&-I") text = txt::Trim(text.substr(3, text.size() - 6));
    entries.push_back({letters[k], text});
  }
  return entries;
}

// The replacements run in order. "#COC(3#N)(4#COC)" becomes "((3)/(4))", and "#SPB(L-2#T)( #SPB)"
// becomes "^(-2)".
std::string PlainArithmetic(const std::string& markup) {
  std::string s = markup;
  for (const char* code : {"&+I", "&-I", "&+B", "&-B"}) s = txt::ReplaceAll(s, code, "");
  s = txt::ReplaceAll(s, "&·", "*");
  s = txt::ReplaceAll(s, "&:", "/");
  s = txt::ReplaceAll(s, "&.", ".");
  // Removing "_ " joins grouped digits, so "1_ 000" reads as 1000.
  s = txt::ReplaceAll(s, "_ ", "");
  s = txt::ReplaceAll(s, "& ", " ");
  s = txt::ReplaceAll(s, "#NES(()", "(");
  s = txt::ReplaceAll(s, "#NES)", ")");
  s = txt::ReplaceAll(s, "#COC(", "((");
  s = txt::ReplaceAll(s, "#N)(", ")/(");
  s = txt::ReplaceAll(s, "#COC)", "))");
  s = std::regex_replace(s, std::regex(R"(#SPB\(L-(\d+)#T\)\( #SPB\))"), "^(-$1)");
  return s;
}

namespace {

// Grammar: Expr = Term {(+|-) Term}; Term = Unary {(*|/) Unary}; Unary = '-' Unary | Power; Power
// = Primary ['^' ('(' Expr ')' | Number)]. The methods share the cursor i_. Unary minus binds
// looser than '^', so "-2^2" gives -4.
class Parser {
 public:
  explicit Parser(std::string text) : t_(std::move(text)) {}

  Rational Parse() {
    Rational v = Expr();
    Skip();
    // Any unread characters left after the expression make the whole text unreadable.
    if (i_ != t_.size()) Fail();
    return v;
  }

 private:
  [[noreturn]] void Fail() { throw std::runtime_error("cannot read: " + t_ + " at " + std::to_string(i_)); }
  void Skip() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  // Spaces are skipped first. On a mismatch the cursor stays in front of the other character.
  bool Eat(char c) {
    Skip();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  Rational Expr() {
    Rational v = Term();
    for (;;) {
      if (Eat('+')) v += Term();
      else if (Eat('-')) v -= Term();
      else return v;
    }
  }
  Rational Term() {
    Rational v = Unary();
    for (;;) {
      if (Eat('*')) v *= Unary();
      else if (Eat('/')) v /= Unary();
      else return v;
    }
  }
  Rational Unary() { return Eat('-') ? -Unary() : Power(); }
  Rational Power() {
    Rational base = Primary();
    if (!Eat('^')) return base;
    // Number takes no sign, so a negative exponent must be parenthesised: "2^(-3)" parses, but
    // "2^-3" fails.
    const Rational e = Eat('(') ? ExprClosed() : Number();
    if (!e.IsInteger()) Fail();
    Rational r(1);
    // This is repeated multiplication by |n|, and a negative exponent takes the reciprocal.
    // "2^(-3)" gives 1/8, and an exponent of 0 gives 1.
    for (std::int64_t k = 0; k < (e.Num() < 0 ? -e.Num() : e.Num()); ++k) r *= base;
    return e.Num() < 0 ? Rational(1) / r : r;
  }
  Rational ExprClosed() {
    Rational v = Expr();
    if (!Eat(')')) Fail();
    return v;
  }
  Rational Primary() {
    if (Eat('(')) return ExprClosed();
    return Number();
  }
  // Digits accumulate into whole, and each digit after the point multiplies scale by 10. "2.50"
  // becomes 250/100. A second '.' ends the number, which Parse then rejects, and a text with no
  // digits fails.
  Rational Number() {
    Skip();
    std::int64_t whole = 0, scale = 1;
    bool digits = false, point = false;
    while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || (t_[i_] == '.' && !point))) {
      if (t_[i_] == '.') {
        point = true;
      } else {
        whole = whole * 10 + (t_[i_] - '0');
        if (point) scale *= 10;
        digits = true;
      }
      ++i_;
    }
    if (!digits) Fail();
    return Rational(whole, scale);
  }

  std::string t_;
  size_t i_ = 0;
};

}  // namespace

// A fresh parser is built for each call, so no cursor state carries over between texts.
Rational Evaluate(const std::string& plain) { return Parser(plain).Parse(); }

}  // namespace nrp_test
