// Scientific notation, sequences, convergent progressions, proportions,
// percentages and angles of the numbers module: the worked examples built from
// fixed numbers, and every generated answer checked from the numbers its
// statement shows, in the test's own arithmetic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>

#include "core/services/angles.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/nrp/angles_in_figures.h"
#include "generators/roviv/nrp/convergent_progression.h"
#include "generators/roviv/nrp/proportions_percentages.h"
#include "generators/roviv/nrp/scientific_notation.h"
#include "generators/roviv/nrp/sequences.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::Entries;
using nrp_test::Generate;
using nrp_test::SexagesimalSeconds;
using nrp_test::ValueOf;

class NotationAnglesTest : public gen_test::GeneratorsTest {
};

// Each worked example is built directly from fixed numbers, without the generator's randomness. So
// a failure here points at one formatting rule, not at a seed.
TEST_F(NotationAnglesTest, WorkedExamplesFromFixedNumbers) {
  using nrp::SequenceAsk;
  // One case pairs a label for failure messages with an item built from fixed numbers. It also
  // holds two markup fragments that must appear, one in the item's Given text and one in its
  // Answer.
  const struct {
    const char* what;
    kit::ListItem item;
    const char* given;   // a part the item shows
    const char* answer;  // a part of the answer
  } cases[] = {
      {"25 x 12 = 300 keeps one zero", nrp::ScientificTwoFactors(1, 25, 12, 5, 6), "2&.5&E6", "3&.0&E13"},
      {"its quotient", nrp::ScientificTwoFactors(2, 25, 12, 5, 6), "#COC(3&.0&E13#N)(1&.2&E7#COC)", "2&.5&E6"},
      {"25 x 16 x 25 = 10000 keeps two digits", nrp::ScientificThreeFactors(3, 25, 16, 25, 5, 5, 5),
       "2&.5&E6&+B &· &-B1&.6&E6&+B &· &-B2&.5&E6", "1&.0&E19"},
      {"its quotient by the third and second", nrp::ScientificThreeFactors(4, 25, 16, 25, 5, 5, 5),
       "#COC(1&.0&E19#N)(2&.5&E6&+B &· &-B1&.6&E6#COC)", "2&.5&E6"},
      {"terms kind 5, b = -1: first term 0", nrp::SequenceItem(SequenceAsk::Terms, 5, {.b = -1}, 3), "", "0&,  "},
      {"terms kind 2, c = -3, b = 2", nrp::SequenceItem(SequenceAsk::Terms, 2, {.b = 2, .c = -3}, 3),
       "&+Ia_n&-I = -3·2&+I^n&-I", "-6&,  -12&,  -24"},
      {"terms kind 2, c = 1: no 1 and no dot", nrp::SequenceItem(SequenceAsk::Terms, 2, {.b = 3, .c = 1}, 3),
       "&+Ia_n&-I = 3&+I^n&-I", "3&,  9&,  27"},
      {"general term kind 7, c = 3: third term 3", nrp::SequenceItem(SequenceAsk::GeneralTerm, 7, {.c = 3}, 4),
       "#COC(1#N)(3#COC)&,  #COC(4#N)(3#COC)&,  3&,  #COC(16#N)(3#COC)", "#COC( &+In&-I^2#N)(3#COC)"},
      {"ratio 2/4 written 1/2, index 11", nrp::ConvergentProgressionItem({6, 2, 4, 5, 6}, 4), "&+Ia_1_1 = ",
       "&+Ia_n&-I = 6 #POT(#NES(()#COC(1#N)(2#COC)#NES)#PB)( &+In-1&-I#POT)"},
      {"a = 6, ratio 1/2: sum 12", nrp::ConvergentProgressionItem({6, 1, 2, 3, 2}, 1), "r = &-I#COC(1#N)(2#COC)",
       ",   &+IS&-I = 12"},
      {"proportion 3, 5, 4, 7", nrp::ProportionItem(3, 5, 4, 7, false, false),
       "#COC(&+Ix&-I#N)(35#COC) = #COC(12#N)(20#COC)", "&+Ix&-I = 21"},
      {"the same upside down, x on the right", nrp::ProportionItem(3, 5, 4, 7, true, true),
       "#COC(20#N)(12#COC) = #COC(35#N)(&+Ix&-I#COC)", "&+Ix&-I = 21"},
      {"15 % of 40", nrp::PercentageItem(15, 40, "kg"), "15& % of 40 kg", "6 kg"},
      {"30 degrees", nrp::ComplementSupplementItem(30 * 3600), "30°& ", "60°& ,  150°& "},
  };
  // Both checks are substring searches, so each case pins only the fragment it names. The rest of
  // the markup may change without failing here.
  for (const auto& c : cases) {
    EXPECT_NE(c.item.Given.find(c.given), std::string::npos) << c.what << ": " << c.item.Given;
    EXPECT_NE(c.item.Answer.find(c.answer), std::string::npos) << c.what << ": " << c.item.Answer;
  }
  // This one item is compared whole, so any extra separator or trailing text around the three
  // terms also fails.
  EXPECT_EQ(nrp::SequenceItem(SequenceAsk::Terms, 2, {.b = 2, .c = -3}, 3).Answer, "-6&,  -12&,  -24");

  // Units run through the table from the variant on: "km" first for variant 0,
  // the currency code then "km" for variant 13.
  EXPECT_EQ(nrp::PercentageUnit(1, 0), "km");
  // The unit depends on both the item number and the variant. With variant 0, item 10 gets a
  // different table entry than item 1.
  EXPECT_EQ(nrp::PercentageUnit(10, 0), "km^2");
  EXPECT_EQ(nrp::PercentageUnit(1, 13), "&SM");
  EXPECT_EQ(nrp::PercentageUnit(2, 13), "km");

  // Form 3 with A = 27°46'40": B = 62°13'20" in the statement, A in the solution.
  const nrp::AngleFigureProblem right = nrp::AngleFigure(3, 100000, 224000, 0);
  EXPECT_NE(right.Statement.find("62°& 13'& 20\""), std::string::npos) << right.Statement;
  // The statement must carry the picture reference together with its placement parameters exactly
  // as written here.
  EXPECT_NE(right.Statement.find("m_trian_recsl.gif'DXmm=46:DYmm=-23.46:"), std::string::npos) << right.Statement;
  EXPECT_EQ(right.Solution, "&SP=10:  27°& 46'& 40\"&LF");
}

// Sub-kinds follow the item index from the variant on, most of the time:
// products of two, quotients, products of three, three over two, ...
TEST_F(NotationAnglesTest, ScientificSubKindsRunWithTheItems) {
  // Each item's sub-kind is recovered from its markup alone. A leading fraction means a quotient,
  // and the count of "&·" separators tells how many factors sit on the line.
  int matching = 0, all = 0;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    const auto items = Entries(Generate(76, 0, 10, seed).Statement);
    ASSERT_EQ(items.size(), 10u);
    for (size_t k = 0; k < items.size(); ++k) {
      const std::string& g = items[k].Text;
      const bool fraction = txt::StartsWith(g, "#COC(");
      const size_t times = txt::Split(g, "&·").size() - 1;
      // A fraction with one "&·" is three over two (kind 4), and a fraction without one is a plain
      // quotient (kind 2). A flat item with two "&·" is a product of three (kind 3); anything else
      // is a product of two (kind 1).
      const int kind = fraction ? (times == 1 ? 4 : 2) : (times == 2 ? 3 : 1);
      // The expected kind for 0-based index k is (k+1) % 4 + 1. So k = 0 expects kind 2 and k = 3
      // expects kind 1, cycling through 2, 3, 4, 1.
      matching += kind == static_cast<int>((k + 1) % 4) + 1;
      ++all;
    }
  }
  // Over 30 seeds × 10 items = 300 items, more than 225 must follow the cycle. Strictly fewer than
  // 300 may, so the cycle must be broken somewhere.
  EXPECT_GT(matching, all * 3 / 4);
  EXPECT_LT(matching, all);
}

// m * 10^e with m whole and not a multiple of ten (0 as 0 * 10^0).
struct Scientific {
  std::int64_t m = 0;
  int e = 0;
  // Trailing zeros move from the mantissa into the exponent: 300·10^0 becomes 3·10^2. Zero is
  // mapped to 0·10^0 first, because 0 % 10 is 0 and the loop would never end.
  Scientific Normal() const {
    Scientific s = *this;
    if (s.m == 0) return {0, 0};
    while (s.m % 10 == 0) {
      s.m /= 10;
      ++s.e;
    }
    return s;
  }
  // Equality goes through Normal on both sides, so 30·10^0 equals 3·10^1.
  bool operator==(const Scientific& o) const {
    const Scientific a = Normal(), b = o.Normal();
    return a.m == b.m && a.e == b.e;
  }
};

Scientific operator*(Scientific a, Scientific b) { return Scientific{a.m * b.m, a.e + b.e}.Normal(); }
// Both terms are brought to the smaller exponent by scaling the other mantissa. For example,
// 3·10^2 + 5·10^0 gives bm = 300 and the sum 305·10^0.
Scientific operator+(Scientific a, Scientific b) {
  if (a.e > b.e) std::swap(a, b);
  std::int64_t bm = b.m;
  for (int k = a.e; k < b.e; ++k) bm *= 10;
  return Scientific{a.m + bm, a.e}.Normal();
}

// Every "d&.ddd&Eexp" in the text is read exactly. The digits become one integer, and the exponent
// drops by the number of fractional digits. "2&.5&E6" gives 25·10^(6−1), i.e. 2.5·10^6. When
// written is given, each number's leading digit is appended to it.
std::vector<Scientific> ScientificNumbers(const std::string& text, std::vector<std::string>* written = nullptr) {
  static const std::regex kNumber(R"((\d)&\.(\d+)&E(-?\d+))");
  std::vector<Scientific> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber); it != std::sregex_iterator(); ++it) {
    const std::string digits = (*it)[1].str() + (*it)[2].str();
    out.push_back({std::stoll(digits), std::stoi((*it)[3]) - static_cast<int>((*it)[2].length())});
    if (written) written->push_back((*it)[1]);
  }
  return out;
}

TEST_F(NotationAnglesTest, ScientificAnswersHaveTheValueOfTheirItems) {
  for (int type : {75, 76}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      // Both the variant and the seed change with the loop seed, so each type is tried with
      // several variants and seeds.
      const auto p = Generate(type, static_cast<int>(seed % 7), 10, seed * 31 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 10u) << p.Statement;
      ASSERT_EQ(answers.size(), 10u);
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string& g = given[k].Text;
        SCOPED_TRACE("type " + std::to_string(type) + ": " + g + " -> " + answers[k].Text);
        std::vector<std::string> firstDigits;
        const auto numbers = ScientificNumbers(g, &firstDigits);
        // The answer's leading digit goes into the same list as the item's, so the mantissa check
        // below covers the answer too.
        const auto answer = ScientificNumbers(answers[k].Text, &firstDigits);
        ASSERT_EQ(answer.size(), 1u);
        // Every mantissa shown lies in [1, 10).
        for (const std::string& d : firstDigits) EXPECT_NE(d, "0");
        if (type == 75) {
          ASSERT_EQ(numbers.size(), 3u);
          // A difference R − t1 − t2 = answer is checked as t1 + t2 + answer = R. This needs only
          // addition, which is exact.
          if (txt::Contains(g, " - ")) {
            // R - t1 - t2 = answer
            EXPECT_EQ(numbers[1] + numbers[2] + answer[0], numbers[0]);
          } else {
            EXPECT_EQ(numbers[0] + numbers[1] + numbers[2], answer[0]);
          }
        } else if (txt::StartsWith(g, "#COC(")) {
          // numerator / (the factors below) = answer
          Scientific below{1, 0};
          for (size_t j = 1; j < numbers.size(); ++j) below = below * numbers[j];
          EXPECT_EQ(below * answer[0], numbers[0]);
        } else {
          Scientific product{1, 0};
          for (const Scientific& n : numbers) product = product * n;
          EXPECT_EQ(product, answer[0]);
        }
      }
    }
  }
}

// A general term in n evaluated at n = k, read from its markup.
Rational GeneralTermAt(std::string formula, int k) {
  const std::string n = std::to_string(k);
  formula = txt::ReplaceAll(formula, "&+I^n&-I", "^" + n);
  formula = std::regex_replace(formula, std::regex(R"((\d)&\+In&-I)"), "$1*(" + n + ")");
  formula = txt::ReplaceAll(formula, "&+In&-I", "(" + n + ")");
  formula = txt::ReplaceAll(formula, "·", "*");
  return ValueOf(formula);
}

// The terms are separated by "&,  ", the same separator the worked examples show between listed
// terms.
std::vector<Rational> TermsList(const std::string& text) {
  std::vector<Rational> out;
  for (const std::string& t : txt::Split(text, "&,  ")) out.push_back(ValueOf(t));
  return out;
}

TEST_F(NotationAnglesTest, SequenceTermsFollowTheirGeneralTerms) {
  std::set<size_t> counts;
  // Even variants give the general term and ask for the terms; odd variants give the terms and ask
  // for the general term.
  for (int variant : {0, 1, 2, 3}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const auto p = Generate(87, variant, 9, seed * 17 + variant);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 4u) << p.Statement;
      ASSERT_EQ(answers.size(), 4u);
      std::set<std::string> shapes;
      for (size_t k = 0; k < 4; ++k) {
        const bool termsAsked = variant % 2 == 0;
        std::string general = termsAsked ? given[k].Text : answers[k].Text;
        // A wholly italic entry comes without its outer italics.
        if (txt::StartsWith(general, "a_n&-I")) general = "&+I" + general + "&-I";
        const std::string terms = termsAsked ? answers[k].Text : given[k].Text;
        SCOPED_TRACE(general + " : " + terms);
        ASSERT_TRUE(txt::StartsWith(general, "&+Ia_n&-I = "));
        // The 12 characters skipped are "&+I", "a_n", "&-I" and " = ", three each.
        const std::string formula = general.substr(12);
        const auto listed = TermsList(terms);
        counts.insert(listed.size());
        if (!termsAsked) {
          // When the terms are given there are always four. When they are asked, the list length
          // varies, and the closing check requires lengths of 3, 4 and 5 to all occur.
          EXPECT_EQ(listed.size(), 4u);
        }
        for (size_t n = 1; n <= listed.size(); ++n) EXPECT_EQ(GeneralTermAt(formula, static_cast<int>(n)), listed[n - 1]);
        // Terms are written reduced: a whole number or a fraction in lowest terms.
        for (const std::string& t : txt::Split(terms, "&,  ")) {
          std::smatch m;
          if (std::regex_match(t, m, std::regex(R"(#COC\((-?\d+) *#N\)\((\d+)#COC\))"))) {
            // A fraction term must be in lowest terms with denominator above 1. Otherwise it
            // should have been written as a whole number, which the other branch accepts.
            EXPECT_EQ(std::gcd(std::stoll(m[1]), std::stoll(m[2])), 1) << t;
            EXPECT_GT(std::stoll(m[2]), 1) << t;
          } else {
            EXPECT_TRUE(std::regex_match(t, std::regex(R"(-?\d+)"))) << t;
          }
        }
        // The shape of the formula with its numbers taken out.
        shapes.insert(std::regex_replace(formula, std::regex(R"(\d+)"), "k"));
      }
      // Replacing every run of digits with "k" leaves only the formula's form. Four distinct forms
      // per problem means the four items use four different kinds of general term.
      EXPECT_EQ(shapes.size(), 4u) << "four kinds: " << p.Statement << p.Solution;
    }
  }
  EXPECT_EQ(counts, (std::set<size_t>{3, 4, 5}));
}

// Only a plain whole number or a "#COC(n#N)(d#COC)" fraction of whole numbers is read. A sign or
// any other markup gives nullopt, which the callers assert against.
std::optional<Rational> Value(const std::string& text) {
  std::smatch m;
  if (std::regex_match(text, m, std::regex(R"(#COC\((\d+)#N\)\((\d+)#COC\))"))) return Rational(std::stoll(m[1]), std::stoll(m[2]));
  if (std::regex_match(text, m, std::regex(R"(\d+)"))) return Rational(std::stoll(m[0]));
  return std::nullopt;
}

// The loop multiplies e times, so a zero or negative e gives 1.
Rational PowerOf(Rational r, int e) {
  Rational out = 1;
  for (int i = 0; i < e; ++i) out *= r;
  return out;
}

TEST_F(NotationAnglesTest, ConvergentProgressionsFitTheirData) {
  // After italics are stripped, the answer is "a_n = A · r^(n−1)" in power markup followed by the
  // sum S. The groups capture A, the ratio's text and the sum's text.
  static const std::regex kAnswer(
      R"(^a_n = (\d+) #POT\(#NES\(\(\)(.+)#NES\)#PB\)\( n-1#POT\),   S = (.+)$)");
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto p = Generate(92, static_cast<int>(seed), 9, seed * 41);
    const auto given = Entries(p.Statement);
    const auto answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), 4u);
    ASSERT_EQ(answers.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
      const auto plain = [](std::string t) { return txt::ReplaceAll(txt::ReplaceAll(t, "&+I", ""), "&-I", ""); };
      const std::string g = plain(given[k].Text), answer = plain(answers[k].Text);
      SCOPED_TRACE(g + " -> " + answer);
      std::smatch m;
      ASSERT_TRUE(std::regex_match(answer, m, kAnswer));
      const Rational a = std::stoll(m[1]);
      const auto r = Value(m[2]);
      const auto sum = Value(m[3]);
      ASSERT_TRUE(r && sum);
      EXPECT_TRUE(Rational(0) < *r && *r < Rational(1));
      // The sum of a convergent geometric series is a / (1 − r). With a = 6 and r = 1/2, as in the
      // worked examples, that is 6 / (1/2) = 12.
      EXPECT_EQ(*sum, a / (Rational(1) - *r));
      // Each fact given holds for a·r^(m-1).
      int facts = 0;
      for (const std::string& fact : txt::Split(g, ",   ")) {
        const size_t eq = fact.find(" = ");
        ASSERT_NE(eq, std::string::npos) << fact;
        const std::string name = fact.substr(0, eq);
        const auto value = Value(fact.substr(eq + 3));
        ASSERT_TRUE(value) << fact;
        if (name == "r") {
          EXPECT_EQ(*value, *r);
        } else {
          ASSERT_TRUE(txt::StartsWith(name, "a_")) << name;
          // Underscores separating the digits of a long index are dropped: "a_1_1" reads as index
          // 11, and its value must be a·r^10.
          const int index = std::stoi(txt::ReplaceAll(name.substr(2), "_", ""));
          EXPECT_EQ(*value, a * PowerOf(*r, index - 1)) << name;
        }
        ++facts;
      }
      // Each item must give exactly two facts, from which a and r can be recovered.
      EXPECT_EQ(facts, 2);
    }
  }
}

TEST_F(NotationAnglesTest, ProportionsCrossMultiplyToTheirWholeAnswer) {
  // A proportion side is a fraction whose numerator and denominator are each a whole number or x.
  // The four captures, read left to right, are n1, d1, n2 and d2.
  static const std::regex kFraction(R"(#COC\((\d+|x)#N\)\((\d+|x)#COC\))");
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    const auto p = Generate(127, 0, 26, seed * 7);
    const auto given = Entries(p.Statement);
    const auto answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), 26u);
    std::set<std::int64_t> xs;
    for (size_t k = 0; k < given.size(); ++k) {
      const std::string g = txt::ReplaceAll(txt::ReplaceAll(given[k].Text, "&+I", ""), "&-I", "");
      SCOPED_TRACE(g + " -> " + answers[k].Text);
      std::vector<std::string> parts;
      for (auto it = std::sregex_iterator(g.begin(), g.end(), kFraction); it != std::sregex_iterator(); ++it) {
        parts.push_back((*it)[1]);
        parts.push_back((*it)[2]);
      }
      ASSERT_EQ(parts.size(), 4u);
      // n1/d1 = n2/d2: n1 d2 = n2 d1, x in one of the four places.
      const size_t at = static_cast<size_t>(std::find(parts.begin(), parts.end(), "x") - parts.begin());
      ASSERT_LT(at, 4u);
      std::int64_t v[4];
      for (size_t j = 0; j < 4; ++j) {
        if (j == at) continue;
        v[j] = std::stoll(parts[j]);
        EXPECT_LE(v[j], 119);
      }
      // x times its cross partner equals the product of the other diagonal.
      const size_t partner = at == 0 ? 3 : at == 3 ? 0 : at == 1 ? 2 : 1;
      const std::int64_t other = (at == 0 || at == 3) ? v[1] * v[2] : v[0] * v[3];
      // The answer must be whole, so the other diagonal's product must divide exactly by x's
      // partner.
      ASSERT_EQ(other % v[partner], 0);
      const std::int64_t x = other / v[partner];
      EXPECT_EQ(answers[k].Text, "&+Ix&-I = " + std::to_string(x));
      EXPECT_LE(x, 119);
      // The set is rebuilt for each problem, so no two of its 26 items may share the same x.
      EXPECT_TRUE(xs.insert(x).second) << "x repeated";
    }
  }
}

TEST_F(NotationAnglesTest, PercentagesAreWholeAndKeepTheirUnit) {
  static const std::regex kItem(R"(^(\d+)& % of (\d+) (.+)$)");
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    const int variant = static_cast<int>(seed % 14);
    const auto p = Generate(48, variant, 12, seed * 13);
    const auto given = Entries(p.Statement);
    const auto answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), 10u);
    ASSERT_EQ(answers.size(), 10u);
    for (size_t k = 0; k < given.size(); ++k) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(given[k].Text, m, kItem)) << given[k].Text;
      const std::int64_t P = std::stoll(m[1]), Q = std::stoll(m[2]);
      // P % of Q is P·Q/100, so whole answers need P·Q to be a multiple of 100. For example, 15 %
      // of 40 gives 600/100 = 6.
      EXPECT_EQ(P * Q % 100, 0) << given[k].Text;
      EXPECT_EQ(answers[k].Text, std::to_string(P * Q / 100) + " " + m[3].str());
      EXPECT_EQ(m[3].str(), nrp::PercentageUnit(static_cast<int>(k) + 1, variant));
    }
  }
}

// An angle written in degrees, minutes and seconds: minutes and seconds
// below 60, and a part that is 0 left out.
void ExpectWellWrittenAngle(const std::string& text) {
  std::smatch m;
  ASSERT_TRUE(std::regex_match(text, m, std::regex(R"re(^(\d+)°& (?:(\d+)'& ?)?(?:(\d+)")?$)re"))) << text;
  for (int g : {2, 3})
    if (m[g].matched) {
      EXPECT_GT(std::stoi(m[g]), 0) << text;
      EXPECT_LT(std::stoi(m[g]), 60) << text;
    }
}

TEST_F(NotationAnglesTest, ComplementsAndSupplementsAddUp) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const auto p = Generate(31, 0, 26, seed * 3);
    const auto given = Entries(p.Statement);
    const auto answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), 26u);
    ASSERT_EQ(answers.size(), 26u);
    std::set<std::string> angles;
    for (size_t k = 0; k < given.size(); ++k) {
      const size_t comma = answers[k].Text.find(",  ");
      ASSERT_NE(comma, std::string::npos);
      const std::string c = answers[k].Text.substr(0, comma), s = answers[k].Text.substr(comma + 3);
      const double a = SexagesimalSeconds(given[k].Text);
      // All angles are compared in seconds: the complement must bring the angle to 90·3600 and the
      // supplement to 180·3600.
      EXPECT_EQ(SexagesimalSeconds(c) + a, 90 * 3600) << given[k].Text;
      EXPECT_EQ(SexagesimalSeconds(s) + a, 180 * 3600) << given[k].Text;
      for (const std::string& t : {given[k].Text, c, s}) ExpectWellWrittenAngle(txt::Trim(t));
      // Within one problem, no given angle may repeat.
      EXPECT_TRUE(angles.insert(given[k].Text).second);
    }
  }
}

// The angles a figure problem gives, with A from its solution, add up to
// 180° on a line, in a triangle and along a side of a parallelogram, and to
// 90° in a right angle and in the acute angles of a right triangle.
TEST_F(NotationAnglesTest, FigureAnglesAddUpToTheirFigure) {
  // The pattern captures the value after an italic B or C up to " and " or the ".&LF" that ends
  // the sentence. A is not captured here; it comes from the solution.
  static const std::regex kGiven(R"re(&\+I([BC])&-I = (.+?)(?= and |\.&LF))re");
  for (int variant = 0; variant < 20; ++variant) {
    const auto p = Generate(32, variant, 0, static_cast<std::uint64_t>(variant) * 5 + 1);
    // Each group of five variants runs through forms 1 to 5 once, so 20 variants try every form
    // four times.
    const int form = variant % 5 + 1;
    SCOPED_TRACE(p.Statement);
    // A is taken from the solution text after ":  ", with the line-feed markup removed. With the
    // form-3 example above, this gives 100000 s.
    double total = SexagesimalSeconds(txt::ReplaceAll(p.Solution.substr(p.Solution.find(":  ") + 3), "&LF", ""));
    int given = 0;
    for (auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kGiven); it != std::sregex_iterator(); ++it) {
      total += SexagesimalSeconds((*it)[2]);
      ++given;
    }
    // Forms 3 and 5 state a single angle besides A; the others state two.
    EXPECT_EQ(given, form == 3 || form == 5 ? 1 : 2);
    // Forms 2 and 3 sum to 90° and the rest to 180°. With the form-3 example, 100000 + 224000 =
    // 90·3600.
    EXPECT_EQ(total, (form == 2 || form == 3 ? 90 : 180) * 3600);
    EXPECT_NE(p.Statement.find(nrp::AngleFigurePictureOf(form).Name), std::string::npos);
  }
}

}  // namespace
