// The plane and line problems of the linear algebra (types 4, 5) and space
// geometry (types 5, 6) modules, checked by reading the written equations back
// and solving them exactly: the written answer must be what the system says.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/generation/catalogue.h"
#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

// c + p * parameter.
struct Affine {
  Rational c, p;
  // At evaluates the coefficient at one parameter value: the written "(b-3)" is read as {-3, 1},
  // so At(5) gives -3 + 1·5 = 2.
  Rational At(const Rational& v) const { return c + p * v; }
};

// coef[0] x + coef[1] y + coef[2] z = rhs.
struct Equation {
  // Each coefficient is affine in the parameter letter. Solve substitutes one value into all three
  // before eliminating.
  std::array<Affine, 3> coef;
  Rational rhs;
};

// These are the six parameter letters the parser accepts. CheckWithParameter picks index variant %
// 6, and the sweep expects every one of them to appear.
const std::string kLetters = "bdhkpq";

// Drops the "&+I" and "&-I" style codes and turns each "& " separator into a plain space. For
// example, "&+Ib&-I" becomes "b".
std::string Strip(std::string s) {
  for (const char* code : {"&+I", "&-I"}) s = txt::ReplaceAll(s, code, "");
  return txt::ReplaceAll(s, "& ", " ");
}

// Only ' ' is removed. Tabs and newlines stay and would stop the parsers.
std::string WithoutSpaces(const std::string& s) {
  std::string out;
  for (char ch : s)
    if (ch != ' ') out += ch;
  return out;
}

// Reads an unsigned run of digits starting at `at` and leaves `at` just past it. Callers handle
// any sign. An empty run throws, so a sign followed by nothing fails loudly.
std::int64_t Digits(const std::string& s, size_t& at) {
  const size_t from = at;
  while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
  if (at == from) throw std::runtime_error("a number expected in " + s);
  return std::stoll(s.substr(from, at - from));
}

// One written equation: "2x - (b+3) y + z = 5" or "x - y + 4 = 0" (styles removed).
Equation ParseEquation(const std::string& markup) {
  // Spaces are removed after the styles are stripped, so "-& 2" and "-2" parse alike.
  const std::string s = WithoutSpaces(Strip(markup));
  const size_t eq = s.find('=');
  if (eq == std::string::npos) throw std::runtime_error("no '=' in " + s);
  Equation e;
  Rational constant;
  const std::string lhs = s.substr(0, eq);
  // Each pass reads one term: an optional sign, an optional coefficient (a bracketed letter shift,
  // a bare letter or an integer, defaulting to 1), then x, y or z. A term with no variable is
  // taken as a constant.
  for (size_t at = 0; at < lhs.size();) {
    int sign = 1;
    if (lhs[at] == '+' || lhs[at] == '-') sign = lhs[at++] == '-' ? -1 : 1;
    Affine k{1, 0};
    bool number = false;
    // The bracket holds the letter, a sign and digits. "b-3" gives {-3, 1} and "b+2" gives {2, 1}.
    if (lhs[at] == '(') {  // (b-3) or (b+2)
      const size_t close = lhs.find(')', at);
      const std::string inside = lhs.substr(at + 1, close - at - 1);
      // The bracket must hold at least a letter, a sign and one digit, and it must start with one
      // of the six letters.
      if (inside.size() < 3 || kLetters.find(inside[0]) == std::string::npos) throw std::runtime_error(lhs);
      size_t p = 2;
      const std::int64_t shift = Digits(inside, p);
      // Any character other than '-' at the sign position counts as a plus.
      k = {inside[1] == '-' ? -shift : shift, 1};
      at = close + 1;
    } else if (kLetters.find(lhs[at]) != std::string::npos) {
      k = {0, 1};
      ++at;
    } else if (std::isdigit(static_cast<unsigned char>(lhs[at]))) {
      k = {Digits(lhs, at), 0};
      number = true;
    }
    // The variable letter maps x, y, z to columns 0, 1, 2. A term that ends the side or is
    // followed by another sign has no variable.
    const size_t var = at < lhs.size() ? std::string("xyz").find(lhs[at]) : std::string::npos;
    if (var != std::string::npos) {
      // Repeated terms in the same variable add up instead of overwriting.
      e.coef[var] = {e.coef[var].c + k.c * sign, e.coef[var].p + k.p * sign};
      ++at;
    } else {
      // A bare letter or sign without x, y or z is rejected. Only integers may stand alone.
      if (!number) throw std::runtime_error("a bare sign in " + lhs);
      // Constants gather on the left and are moved across the '=' below.
      constant += k.c * sign;
    }
  }
  size_t at = eq + 1;
  // The right side must be one integer, with an optional leading minus.
  const int sign = s[at] == '-' ? (++at, -1) : 1;
  // The gathered constant is moved across: "x-y+4=0" gives rhs 0 - 4 = -4, which the reading-back
  // test expects.
  e.rhs = Rational(Digits(s, at) * sign) - constant;
  if (at != s.size()) throw std::runtime_error("text after the number in " + s);
  return e;
}

// Holds the ranks of the coefficient matrix and of the augmented matrix. Equal ranks of 3 mean one
// point, 2 and 3 mean no solution, and 2 and 2 mean a line.
struct Solved {
  int coefficientRank = 0, fullRank = 0;
  std::array<Rational, 3> unique;  // when both ranks are 3
};

// Runs Gauss-Jordan elimination in exact rationals on the 3×4 augmented matrix after substituting
// v. Only the first three rows are used, so callers assert there are three.
Solved Solve(const std::vector<Equation>& rows, const Rational& v) {
  std::vector<std::array<Rational, 4>> m;
  for (const Equation& e : rows) m.push_back({e.coef[0].At(v), e.coef[1].At(v), e.coef[2].At(v), e.rhs});
  Solved out;
  int r = 0;
  std::array<int, 3> pivotRow{-1, -1, -1};
  // The right-hand column is also walked. A pivot found there after the coefficients proves the
  // system inconsistent, raising fullRank but not coefficientRank.
  for (int col = 0; col < 4 && r < 3; ++col) {
    int pivot = -1;
    // The last nonzero row at or below r becomes the pivot. With exact arithmetic any nonzero
    // choice gives the same ranks.
    for (int i = r; i < 3; ++i)
      if (m[i][col] != Rational(0)) pivot = i;
    if (pivot < 0) continue;
    std::swap(m[r], m[pivot]);
    // Rows above the pivot are cleared as well as those below. When all three coefficient columns
    // pivot, each pivot row then has a single nonzero coefficient.
    for (int i = 0; i < 3; ++i) {
      if (i == r || m[i][col] == Rational(0)) continue;
      const Rational f = m[i][col] / m[r][col];
      for (int j = 0; j < 4; ++j) m[i][j] -= f * m[r][j];
    }
    if (col < 3) {
      pivotRow[col] = r;
      ++out.coefficientRank;
    }
    ++r;
  }
  out.fullRank = r;
  // At full rank each unknown is read directly: right side divided by its pivot, e.g. a row 2z = 6
  // gives z = 3.
  if (out.coefficientRank == 3 && out.fullRank == 3)
    for (int col = 0; col < 3; ++col) out.unique[col] = m[pivotRow[col]][3] / m[pivotRow[col]][col];
  return out;
}

// An answer written in lambda ("L"): "-2L + 4", "L", "0", "3/2".
Affine ParseAnswer(const std::string& text) {
  const std::string s = WithoutSpaces(text);
  std::smatch f;
  // A whole answer that is a fraction like "3/2" or "-3/2" is read at once. Mixed forms such as "L
  // + 1/2" would go to the loop and throw.
  if (std::regex_match(s, f, std::regex(R"((-?\d+)/(\d+))"))) return {Rational(std::stoll(f[1]), std::stoll(f[2])), 0};
  Affine a{0, 0};
  // Terms are an optional sign, an optional integer and an optional "L". "-2L+4" gives p = -2, c =
  // 4, and a bare "L" counts as 1.
  for (size_t at = 0; at < s.size();) {
    int sign = 1;
    if (s[at] == '+' || s[at] == '-') sign = s[at++] == '-' ? -1 : 1;
    std::int64_t k = 1;
    const bool number = at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]));
    if (number) k = Digits(s, at);
    if (at < s.size() && s[at] == 'L') {
      a.p += k * sign;
      ++at;
    } else {
      // A sign with neither a digit nor L after it cannot be read.
      if (!number) throw std::runtime_error("cannot read " + s);
      a.c += k * sign;
    }
  }
  return a;
}

// A solution text with its codes read: lambda "L", arrows "->", fractions "a/b".
std::string PlainSolution(const std::string& markup) {
  std::string s = Strip(markup);
  // The fraction code "#COC(a#N)(b#COC)" becomes "a/b". The lazy groups keep two fractions on one
  // line apart.
  s = std::regex_replace(s, std::regex(R"(#COC\((.*?)#N\)\((.*?)#COC\))"), "$1/$2");
  // Strip has already run, so "&lambda" is matched without its style codes. "&SP=10:" is deleted
  // outright and "&LF" becomes a real line break, which the point patterns stop at.
  for (const auto& [code, text] : {std::pair{"&lambda", "L"}, {"&!=", "!="}, {"&ars", "->"}, {"&perte", "in"},
                                   {"&real", "R"}, {"&SP=10:", ""}, {"&LF", "\n"}})
    s = txt::ReplaceAll(s, code, text);
  return s;
}

struct Generated {
  std::string statement, solution;
  std::vector<std::string> missed;
  bool routineFound = true;
};

Generated Generate(const std::string& module, int type, int variant, std::uint64_t seed) {
  // Problems here are always asked with one item.
  const gen_test::Problem p = gen_test::Generate(module, type, variant, 1, seed);
  return {p.Statement, p.Solution, p.MissedKeys, p.RoutineFound};
}

// Returns the chosen group of every non-overlapping match in order. Group 0 is the whole match,
// used for counting tags.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern, int group) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[group].str());
  return out;
}

// The written equations: the braced rows of a system, or the plane and then
// the two planes of the line.
std::vector<Equation> WrittenSystem(const std::string& statement, bool geometric) {
  // The backreference makes each row end at the closing tag with the same digit. The space before
  // that tag is left out of the row.
  std::vector<std::string> rows = Matches(statement, R"(#RW(\d)\((.*?) #RW\1\))", 2);
  if (geometric) {
    // In the space wording the plane's equation follows the first ":  " after the "&pi&-I" label
    // and runs to a long run of spaces. It goes first, ahead of the two planes of the line, to
    // give three rows.
    const size_t pi = statement.find("&pi&-I");
    const size_t from = statement.find(":  ", pi) + 3;
    rows.insert(rows.begin(), statement.substr(from, statement.find(",           ", from) - from));
  }
  std::vector<Equation> out;
  for (const std::string& row : rows) out.push_back(ParseEquation(row));
  return out;
}

// The column whose coefficient holds the parameter (-1 when none does).
int ParameterColumn(const std::vector<Equation>& system) {
  // If the parameter appears in several columns, the last one found wins.
  int column = -1;
  for (const Equation& e : system)
    for (int c = 0; c < 3; ++c)
      if (e.coef[c].p != Rational(0)) column = c;
  return column;
}

// A row without the parameter is written reduced: no common factor, its first
// coefficient positive.
void ExpectReduced(const Equation& e, const std::string& where) {
  // Rows holding the parameter are not checked, since their coefficients are not plain integers.
  if (e.coef[0].p != Rational(0) || e.coef[1].p != Rational(0) || e.coef[2].p != Rational(0)) return;
  std::int64_t g = 0;
  // The gcd is folded from 0 over the three coefficients and the right side. For 2x + 4y - 6z = 8
  // it would be 2 and fail.
  for (const Affine& a : e.coef) g = IntegerGcd(g, a.c.Num());
  g = IntegerGcd(g, e.rhs.Num());
  EXPECT_EQ(g, 1) << where;
  // Only the first nonzero coefficient is checked for sign; later ones may be negative.
  for (const Affine& a : e.coef) {
    if (a.c == Rational(0)) continue;
    EXPECT_GT(a.c.Sign(), 0) << where;
    break;
  }
}

class PlaneLineTest : public gen_test::GeneratorsTest {
};

// One generator under test. `parameter` selects CheckWithParameter, and `geometric` selects the
// plane-and-line wording and patterns.
struct Caller {
  const char* module;
  int type;
  bool parameter;
  bool geometric;
};
const Caller kCallers[] = {
    {"ANEU_MATE_ALG", 4, false, false},
    {"ANEU_MATE_ALG", 5, true, false},
    {"ANEU_MATE_GA3", 5, false, true},
    {"ANEU_MATE_GA3", 6, true, true},
};

// What a teacher would notice on any page: text in both parts, no error, no
// key missing, no placeholder left, constructs closed.
void ExpectCleanPage(const Generated& g, const std::string& where) {
  EXPECT_TRUE(g.routineFound) << where;
  EXPECT_TRUE(g.missed.empty()) << where;
  EXPECT_FALSE(g.statement.empty()) << where;
  EXPECT_FALSE(g.solution.empty()) << where;
  // A statement starting with '<' fails the page.
  EXPECT_NE(g.statement[0], '<') << where;
  for (const std::string* text : {&g.statement, &g.solution}) {
    EXPECT_TRUE(kit::UnfilledPlaceholders(*text).empty()) << where;
    // "inf" or "nan" as a whole word, in any case, shows a division that went wrong in the written
    // numbers.
    EXPECT_FALSE(std::regex_search(*text, std::regex(R"(\b(inf|nan)\b)", std::regex::icase))) << where;
    // Each construct must have as many "#TAG(" openings as "#TAG)" closings.
    for (const char* tag : {"NES", "RWS", "COC"})
      EXPECT_EQ(Matches(*text, std::string("#") + tag + "\\(", 0).size(),
                Matches(*text, std::string("#") + tag + "\\)", 0).size())
          << tag << " " << where;
  }
}

// The case is chosen by variant % 3: 0 expects one point, 1 no solution, and 2 a line (or a line
// lying in the plane).
void CheckWithoutParameter(const Generated& g, int variant, bool geometric, const std::string& where) {
  const std::vector<Equation> system = WrittenSystem(g.statement, geometric);
  ASSERT_EQ(system.size(), 3u) << where;
  for (const Equation& e : system) ExpectReduced(e, where);
  // Any value would do here, since checked rows hold no parameter and v only scales p.
  const Solved s = Solve(system, 0);
  const std::string sol = PlainSolution(g.solution);
  switch (variant % 3) {
    case 0: {
      ASSERT_EQ(s.coefficientRank, 3) << where;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(sol, m,
                                    std::regex(geometric ? R"(P \((-?\d+),\s+(-?\d+),\s+(-?\d+)\))"
                                                         : R"(x = (-?\d+),\s+y = (-?\d+),\s+z = (-?\d+))")))
          << where;
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(s.unique[c], Rational(std::stoll(m[c + 1]))) << where;
        // Besides solving the system, the point's coordinates must stay within -9..10.
        EXPECT_TRUE(std::stoll(m[c + 1]) >= -9 && std::stoll(m[c + 1]) <= 10) << where;
      }
      EXPECT_NE(sol.find(GetTextMAT(geometric ? "Plano_recta_secantesPto" : "SCD")), std::string::npos) << where;
      break;
    }
    case 1:
      EXPECT_EQ(s.coefficientRank, 2) << where;
      EXPECT_EQ(s.fullRank, 3) << where;
      EXPECT_NE(sol.find(GetTextMAT(geometric ? "Plano_recta_paralela" : "SI")), std::string::npos) << where;
      break;
    default: {
      EXPECT_EQ(s.coefficientRank, 2) << where;
      EXPECT_EQ(s.fullRank, 2) << where;
      EXPECT_NE(sol.find(GetTextMAT(geometric ? "Plano_recta_coincidente" : "SCI")), std::string::npos) << where;
      if (geometric) break;
      std::smatch m;
      // The line's z is expected to be followed by a comma in the solution text.
      ASSERT_TRUE(std::regex_search(sol, m, std::regex(R"(x = (.*?),\s+y = (.*?),\s+z = (.*?),)"))) << where;
      const std::array<Affine, 3> line = {ParseAnswer(m[1]), ParseAnswer(m[2]), ParseAnswer(m[3])};
      EXPECT_EQ(line[2].p, Rational(1)) << where;  // z is the parameter itself
      for (const Equation& e : system)
        for (const Rational lambda : {Rational(0), Rational(1), Rational(-7)}) {
          Rational left;
          for (int c = 0; c < 3; ++c) left += e.coef[c].c * line[c].At(lambda);
          EXPECT_EQ(left, e.rhs) << where;
        }
    }
  }
}

void CheckWithParameter(const Generated& g, int variant, bool geometric, const std::string& where) {
  const std::vector<Equation> system = WrittenSystem(g.statement, geometric);
  ASSERT_EQ(system.size(), 3u) << where;
  for (const Equation& e : system) ExpectReduced(e, where);
  // For example, variant 8 gives index 2, so the parameter is written as 'h'.
  const char letter = kLetters[static_cast<size_t>(variant % 6)];
  const int column = ParameterColumn(system);
  ASSERT_GE(column, 0) << where;
  EXPECT_NE(g.statement.find(std::string("&+I") + letter + "&-I"), std::string::npos) << where;
  const std::string sol = PlainSolution(g.solution);
  // Collects the values the solution names for the letter, as "k = N:" or "k = N ->", in written
  // order.
  const auto values = Matches(sol, std::string(1, letter) + R"( = (-?\d+)(:| ->))", 1);
  // In the algebra wording the z group runs to the next comma or line break, since z may be "L" or
  // a lambda expression.
  const std::string point = geometric ? R"(P \((.*?),\s+(.*?),\s+(.*?)\))" : R"(x = (.*?),\s+y = (.*?),\s+z = (-?[^,\n]*))";
  std::vector<std::array<Affine, 3>> answers;
  const std::regex re(point);
  for (auto it = std::sregex_iterator(sol.begin(), sol.end(), re); it != std::sregex_iterator(); ++it)
    answers.push_back({ParseAnswer((*it)[1]), ParseAnswer((*it)[2]), ParseAnswer((*it)[3])});

  if (variant % 2 == 0) {
    // No solution at kc, the written point at the given value k1.
    ASSERT_EQ(values.size(), 2u) << where << "\n" << sol;
    // The first named value is the critical one and the second is the one the statement fixes.
    const Rational kc(std::stoll(values[0])), k1(std::stoll(values[1]));
    EXPECT_NE(kc, k1) << where;
    // The statement must give the second value as "letter = N".
    EXPECT_NE(Strip(g.statement).find(std::string(1, letter) + " = " + values[1]), std::string::npos) << where;
    const Solved critical = Solve(system, kc);
    EXPECT_EQ(critical.coefficientRank, 2) << where;
    EXPECT_EQ(critical.fullRank, 3) << where;
    ASSERT_EQ(answers.size(), 1u) << where << "\n" << sol;
    const Solved given = Solve(system, k1);
    ASSERT_EQ(given.coefficientRank, 3) << where;
    // Only the constant parts are compared, since a point has no lambda term.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(given.unique[c], answers[0][c].c) << where;
    return;
  }
  // A line of solutions at k1, the written point (0 in the parameter's
  // column) at every other value.
  ASSERT_EQ(values.size(), 1u) << where << "\n" << sol;
  const Rational k1(std::stoll(values[0]));
  const Solved inPlane = Solve(system, k1);
  EXPECT_EQ(inPlane.coefficientRank, 2) << where;
  EXPECT_EQ(inPlane.fullRank, 2) << where;
  // The algebra solution writes the line and then the point, while the space solution writes only
  // the point.
  ASSERT_EQ(answers.size(), geometric ? 1u : 2u) << where << "\n" << sol;
  const std::array<Affine, 3>& cut = answers.back();
  EXPECT_EQ(cut[column].c, Rational(0)) << where;
  // Two other values are tried, e.g. k1 = 2 gives 3 and -1. Each must give the same point, so it
  // cannot depend on the parameter.
  for (const Rational other : {k1 + 1, k1 - 3}) {
    const Solved s = Solve(system, other);
    ASSERT_EQ(s.coefficientRank, 3) << where;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(s.unique[c], cut[c].c) << where;
  }
  if (geometric) return;
  const std::array<Affine, 3>& line = answers.front();
  for (const Equation& e : system)
    for (const Rational lambda : {Rational(0), Rational(1), Rational(-5)}) {
      Rational left;
      // The line must satisfy the rows with their coefficients taken at k1.
      for (int c = 0; c < 3; ++c) left += e.coef[c].At(k1) * line[c].At(lambda);
      EXPECT_EQ(left, e.rhs) << where;
    }
}

TEST_F(PlaneLineTest, WrittenAnswersSolveTheWrittenSystems) {
  std::set<char> letters;
  for (const Caller& c : kCallers) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      // For example, seed 7 gives 7 + 204·2 = 415: 415 % 3 = 1 (no solution), 415 % 2 = 1 (a line
      // at k1) and 415 % 6 = 1 (letter 'd').
      const int variant = static_cast<int>(seed % 12 + 12 * (seed % 5) * 17);
      const Generated g = Generate(c.module, c.type, variant, seed);
      const std::string where = std::string(c.module) + " type " + std::to_string(c.type) + " variant " +
                                std::to_string(variant) + " seed " + std::to_string(seed) + "\n" + g.statement +
                                "\n" + g.solution;
      ExpectCleanPage(g, where);
      // Each module keeps its own wording.
      EXPECT_EQ(g.statement.find("&pi") != std::string::npos, c.geometric) << where;
      if (c.parameter) {
        CheckWithParameter(g, variant, c.geometric, where);
        letters.insert(kLetters[static_cast<size_t>(variant % 6)]);
      } else {
        CheckWithoutParameter(g, variant, c.geometric, where);
      }
      // After a failed ASSERT the loop stops, so one broken generator does not print 1200 pages.
      if (HasFatalFailure()) return;
    }
  }
  // Across both parameter generators every letter must have been drawn at least once.
  EXPECT_EQ(letters.size(), 6u);
}

TEST_F(PlaneLineTest, ReadingBackUnderstandsTheWrittenForms) {
  // The markup uses "& " separators and style codes around every letter, as generated statements
  // do.
  const Equation e = ParseEquation("(&+Ib&-I-3)& &+Ix&-I& -& 2&+Iy&-I& +& &+Iz&-I& +& 4& =& 0");
  EXPECT_EQ(e.coef[0].c, Rational(-3));
  EXPECT_EQ(e.coef[0].p, Rational(1));
  EXPECT_EQ(e.coef[1].c, Rational(-2));
  EXPECT_EQ(e.coef[2].c, Rational(1));
  EXPECT_EQ(e.rhs, Rational(-4));
  // PlainSolution turns this into "-3L + 2" before it is read.
  const Affine a = ParseAnswer(PlainSolution("-3&lambda& +& 2"));
  EXPECT_EQ(a.p, Rational(-3));
  EXPECT_EQ(a.c, Rational(2));
  EXPECT_EQ(ParseAnswer(PlainSolution("#COC(3#N)(2#COC)")).c, Rational(3, 2));
}

// The catalogue offers the four types as problems of their modules.
TEST_F(PlaneLineTest, TheCatalogueListsTheFourTypesAsProblems) {
  // The catalogue is built first and read from index 1 up to the count.
  BuildProbCatalog();
  std::set<std::pair<std::string, int>> listed;
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& element = Catalogue().ProbCatalog[i];
    const std::string module = CatalogueModule(element), record = CatalogueRecord(element);
    if (module != "ANEU_MATE_ALG" && module != "ANEU_MATE_GA3") continue;
    // Records whose field at position 232 is "5" are passed over. The four types must carry "3"
    // there.
    if (txt::Mid(record, 232, 1) == "5") continue;
    const int type = std::stoi(txt::Mid(record, 233, 3));
    if ((module == "ANEU_MATE_ALG" && (type == 4 || type == 5)) || (module == "ANEU_MATE_GA3" && (type == 5 || type == 6))) {
      EXPECT_EQ(txt::Mid(record, 232, 1), "3") << record;
      // The two 80-character fields at 152 and 72 must not be blank.
      EXPECT_FALSE(txt::Trim(txt::Mid(record, 152, 80)).empty()) << record;
      EXPECT_FALSE(txt::Trim(txt::Mid(record, 72, 80)).empty()) << record;
      listed.insert({module, type});
    }
  }
  const std::set<std::pair<std::string, int>> expected = {
      {"ANEU_MATE_ALG", 4}, {"ANEU_MATE_ALG", 5}, {"ANEU_MATE_GA3", 5}, {"ANEU_MATE_GA3", 6}};
  // Each of the four types must be listed, and nothing else from these modules.
  EXPECT_EQ(listed, expected);
}

}  // namespace
