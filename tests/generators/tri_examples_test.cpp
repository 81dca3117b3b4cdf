// The worked examples of the trigonometry module as one table each: stored
// rows written as markup, and problems found among seeded draws whose printed
// values the examples give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/fraction_markup.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/tri/equation_templates.h"
#include "generators/roviv/tri/identity_templates.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

// The length check comes first so that s.size() - end.size() never wraps below zero; an empty end
// always matches.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The separator goes in only once out holds something, so {"a", "b"} with "   " gives "a   b"; an
// empty first part also drops the separator before the part after it.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
  return out;
}

class TrigonometryExamplesTest : public gen_test::GeneratorsTest {
 protected:
  // The first problem among seeds 1..limit that the test accepts.
  gen_test::Problem Find(int type, int variant, const std::function<bool(const gen_test::Problem&)>& wanted,
                         int limit = 3000) {
    // Each seed draws a fresh problem of 26 items for the given type and variant, and the first
    // one the predicate accepts is returned.
    for (int seed = 1; seed <= limit; ++seed) {
      auto p = gen_test::Generate("ANEU_MATE_TRI", type, variant, 26, static_cast<std::uint64_t>(seed));
      if (wanted(p)) return p;
    }
    // ADD_FAILURE is non-fatal, so the caller goes on and compares its expectations against the
    // empty problem returned below, and the message names the type and variant.
    ADD_FAILURE() << "no seed gives the example (type " << type << ", variant " << variant << ")";
    return {};
  }
};

// Table indexes are zero-based. Most rows go through the markup writers, but equations[80] is
// compared in its stored form to show the raw S, C and @ notation.
TEST_F(TrigonometryExamplesTest, StoredRowsWrittenAsMarkup) {
  const auto& equations = tri::EquationTable();
  const auto& identities = tri::IdentityTable();
  const struct {
    std::string Written, Expected;
  } kCases[] = {
      {tri::EquationMarkup(equations[0].Template), "&sen &+Ix&-I   +  1  -  &sen^2^ &+Ix&-I  =  cos^2^ &+Ix&-I "},
      {tri::EquationMarkup(equations[75].Template), "&sen^2^ &+Ix&-I  -  &sen^2 2&+Ix&-I   =  cos^2 2&+Ix&-I "},
      {tri::EquationMarkup(equations[54].Template), "2cos &+Ix&-I  -  #RAD(2#RAD)  =  0"},
      {equations[80].Template, "S@ -  C^2@ =  S^2@"},
      {tri::SolutionListMarkup(equations[80].Solutions), "90°"},
      {tri::SolutionListMarkup(equations[87].Solutions), "0°"},
      {tri::SolutionListMarkup(equations[3].Solutions), "0°,  90°,  180°,  270°"},
      {tri::IdentityMarkup(identities[0], "x", "a", "b"), "(cos &+Ix&-I + &sen &+Ix&-I )^2  =  1 + &sen 2&+Ix&-I "},
      {tri::IdentityMarkup(identities[2], "x", "a", "b"),
       "#COC(&sen(45° + &+Ix&-I )#N)(cos45° · cos &+Ix&-I #COC)  =  1 + tan &+Ix&-I "},
      {tri::ExchangeSides(tri::IdentityMarkup(identities[23], "x", "a", "b")),
       "cosec &+Ix&-I = cot &+Ix&-I · sec &+Ix&-I"},
      {tri::IdentityMarkup(identities[15], "t", "&alfa", "&beta"),
       "cos(&+I&alfa&-I + &+I&beta&-I) · cos(&+I&alfa&-I - &+I&beta&-I)  =  cos^2&+I&alfa&-I - &sen^2&+I&beta&-I"},
  };
  // Each written row must equal its expected markup exactly, blanks included.
  for (const auto& c : kCases) EXPECT_EQ(c.Written, c.Expected);
}

TEST_F(TrigonometryExamplesTest, NotableAngleItemsAndTheirAnswers) {
  const std::string half = FractionMarkup(1, 2, false);
  const struct {
    std::string Item, Answer;
  } kCases[] = {
      {"&sen_ 150°", "&sen_ 150°_ =_ &sen_ 30°_ =_ " + half},
      {"cos(-120°)", "cos(-120°)_ =_ cos_ 240°_ =_ -cos_ 60°_ =_ -" + half},
      {"tan_ 135°", "tan_ 135°_ =_ -tan_ 45°_ =_ -1"},
      {"tan_ 315°", "tan_ 315°_ =_ -tan_ 45°_ =_ -1"},
  };
  for (const auto& c : kCases) {
    std::string answer;
    // The item and its answer share an index in the two lists. The lambda's comma expression
    // stores the answer and then returns true. If no seed lists the item, answer stays empty and
    // the failure below names it.
    Find(9, 0, [&](const gen_test::Problem& p) {
      const auto given = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
      for (size_t k = 0; k < given.size() && k < answers.size(); ++k)
        if (given[k].Text == c.Item) return answer = answers[k].Text, true;
      return false;
    });
    EXPECT_EQ(answer, c.Answer) << c.Item;
  }
}

TEST_F(TrigonometryExamplesTest, DoubleAndHalfAngleFromTheSineOfForty) {
  // With sin 40° = 0.6428 and cos 40° ≈ 0.7660, the double angle gives sin 80° = 2·0.6428·0.7660 ≈
  // 0.9848 and cos 80° ≈ 0.1736. The half angle gives sin 20° = √((1 − 0.7660)/2) ≈ 0.342.
  const auto p = Find(2, 0, [](const gen_test::Problem& q) { return q.Statement.find("&sen& 40° = 0&.6428") != std::string::npos; });
  EXPECT_EQ(p.Solution, "&SP=10:&sen& 80° = 0&.9848;     cos& 80° = 0&.1736;     &sen& 20° = 0&.342&LF");
  EXPECT_NE(p.Statement.find("&sen_ 80°,  cos_ 80°  &and  &sen& 20°"), std::string::npos) << p.Statement;
}

// Example: cos α = −3/5 in the second quadrant gives sin α = 4/5 and tan α = −4/3. Example: sin α
// = √5/3 in the first quadrant gives cos α = 2/3 and cosec α = 3/√5, printed with a rational
// denominator as 3√5/5.
TEST_F(TrigonometryExamplesTest, OtherRatiosFromOneRatio) {
  const struct {
    int Variant;
    std::string Given, Condition;
    std::vector<std::string> Answers;
  } kCases[] = {
      {1, "cos &alfa = " + FractionMarkup(-3, 5, false), "90°& <& &alfa& <& 180°",
       {"&sen &alfa = " + FractionMarkup(4, 5, false), "tan &alfa = " + FractionMarkup(-4, 3, false),
        "cosec &alfa = " + FractionMarkup(5, 4, false), "sec &alfa = " + FractionMarkup(-5, 3, false),
        "cot& &alfa& =& " + FractionMarkup(-3, 4, false)}},
      {0, "&sen &alfa = #COC(#SQR(5#SQR)#N)(3#COC)", "0°& <& &alfa& <& 90°",
       {"cos &alfa = #COC(2#N)(3#COC)", "tan &alfa = #COC(#SQR(5#SQR)#N)(2#COC)",
        "cosec &alfa = #COC(3#SQR(5#SQR)#N)(5#COC)", "sec &alfa = #COC(3#N)(2#COC)",
        "cot& &alfa& =& #COC(2#SQR(5#SQR)#N)(5#COC)"}},
  };
  for (const auto& c : kCases) {
    // The blank after the given value keeps it from matching the start of a longer value.
    const auto p = Find(1, c.Variant, [&](const gen_test::Problem& q) {
      return q.Statement.find(c.Given + " ") != std::string::npos && q.Statement.find(c.Condition) != std::string::npos;
    });
    // The five answers are separated by three blanks and framed by "&SP=10:" and "&LF".
    EXPECT_EQ(p.Solution, "&SP=10:" + Join(c.Answers, "   ") + "&LF") << c.Given;
  }
}

TEST_F(TrigonometryExamplesTest, ListLayouts) {
  // An odd count ends with one item on its line; identities stop at 24 with a blank line a row.
  const auto equations = gen_test::Generate("ANEU_MATE_TRI", 4, 0, 3, 8);
  // Three equations: a) and b) share a line at columns 5 and 50, c) sits alone. The solutions go
  // one per line at column 10.
  EXPECT_TRUE(txt::StartsWith(equations.Statement, "&-I&-B")) << equations.Statement;
  EXPECT_NE(equations.Statement.find(".&LF&SP=5:&+Ba)&-B  "), std::string::npos) << equations.Statement;
  EXPECT_NE(equations.Statement.find("&SP=50:&+Bb)&-B  "), std::string::npos);
  EXPECT_TRUE(txt::StartsWith(equations.Solution, "&SP=10:&+Ba)&-B  ")) << equations.Solution;
  EXPECT_NE(equations.Solution.find("&SP=10:&+Bc)&-B  "), std::string::npos);
  EXPECT_TRUE(EndsWith(equations.Solution, "&LF"));

  // Asking for 26 identities gives the 24-item maximum. These run in two columns at 1 and 48 and
  // end at x), the 24th letter.
  const auto identities = gen_test::Generate("ANEU_MATE_TRI", 3, 0, 26, 8);
  EXPECT_EQ(gen_test::Entries(identities.Statement).size(), 24u);
  EXPECT_NE(identities.Statement.find("&SP=1:&+Ba)&-B  "), std::string::npos);
  EXPECT_NE(identities.Statement.find("&SP=48:&+Bx)&-B  "), std::string::npos);
  EXPECT_TRUE(EndsWith(identities.Statement, "&LF&LF"));
  EXPECT_EQ(identities.Solution, "&SP=10: -&LF");

  // A request for one notable item still lists a) and b), because lists hold at least two items.
  const auto notable = gen_test::Generate("ANEU_MATE_TRI", 9, 0, 1, 8);
  EXPECT_NE(notable.Statement.find(":&LF&SP=5:&+Ba)&-B "), std::string::npos) << notable.Statement;
  EXPECT_NE(notable.Statement.find("&SP=23:&+Bb)&-B "), std::string::npos);
  EXPECT_NE(notable.Solution.find("&SP=55:&+Bb)&-B "), std::string::npos);
}

}  // namespace
