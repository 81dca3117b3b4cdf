// The complex-number lists of the numbers module, checked by recomputing every
// answer with std::complex from the numbers the statement shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/nrp_test_support.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using nrp_test::Complex;
using nrp_test::ComplexValueOf;
using nrp_test::Entries;
using nrp_test::Generate;

class ComplexListsTest : public gen_test::GeneratorsTest {
};

// Arguments are written with six significant figures: a few millionths of a
// turn, which a power multiplies by its exponent.
void ExpectNear(Complex a, Complex b, const std::string& where, double exponent = 1) {
  EXPECT_LT(std::abs(a - b), 2e-5 * exponent * (1 + std::abs(b))) << where << ": " << a << " vs " << b;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Operations, conversions and powers: the statement's expression has the value
// of every form the answer gives ("polar  =  binomial").
TEST_F(ComplexListsTest, EveryAnswerHasTheValueOfItsExpression) {
  for (int type : {33, 34, 35, 36, 37, 116}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      const auto p = Generate(type, static_cast<int>(seed), 26, seed * 31 + type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), answers.size()) << type;
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string where = "type " + std::to_string(type) + ": " + given[k].Text + " -> " + answers[k].Text;
        const Complex expected = ComplexValueOf(given[k].Text);
        for (const std::string& form : Split(answers[k].Text, "  =  ")) ExpectNear(ComplexValueOf(form), expected, where);
      }
    }
  }
}

// No list asks for the same thing twice, read from what it prints: a
// conversion list never names one number twice (its argument in degrees and
// in radians alike), an operation list never asks the same operation with the
// same result twice (z1 + z2 and z2 + z1 alike).
TEST_F(ComplexListsTest, NoListAsksTheSameTwice) {
  const auto expectDistinct = [](const gen_test::Problem& p, const std::vector<std::pair<char, Complex>>& items,
                                 const std::string& what) {
    for (size_t j = 0; j < items.size(); ++j)
      for (size_t k = 0; k < j; ++k)
        EXPECT_FALSE(items[j].first == items[k].first && std::abs(items[j].second - items[k].second) < 1e-3)
            << what << ": items " << k + 1 << " and " << j + 1 << " alike in " << p.Statement << p.Solution;
  };
  // Conversions: every size; the number is the statement's value (the parts are whole).
  for (int type : {35, 116}) {
    for (int items = 1; items <= 26; ++items) {
      for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const auto p = Generate(type, static_cast<int>(seed), items, seed * 101 + static_cast<std::uint64_t>(items));
        std::vector<std::pair<char, Complex>> numbers;
        for (const auto& given : Entries(p.Statement)) numbers.push_back({'=', ComplexValueOf(given.Text)});
        ASSERT_EQ(numbers.size(), static_cast<size_t>(std::max(items, 2)));
        expectDistinct(p, numbers, "type " + std::to_string(type));
      }
    }
  }
  // Operations: the operation the statement shows and the value of its answer.
  // Two draws with one result are rare, hence many lists.
  for (int type : {33, 34}) {
    for (std::uint64_t seed = 1; seed <= 1800; ++seed) {
      const auto p = Generate(type, static_cast<int>(seed), 26, seed * 13 + static_cast<std::uint64_t>(type));
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), answers.size());
      std::vector<std::pair<char, Complex>> results;
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string& g = given[k].Text;
        const char op = type == 33 ? (g.find("  +  ") != std::string::npos ? '+' : '-')
                                   : (g.rfind("#COC(", 0) == 0 ? '/' : '*');
        results.push_back({op, ComplexValueOf(answers[k].Text)});
      }
      expectDistinct(p, results, "type " + std::to_string(type) + " seed " + std::to_string(seed));
    }
  }
}

// A unit imaginary part is written "i" alone: "(2 + i)", "-24 - i", never with
// the gap its coefficient would have left ("(2 +  i)"); an answer with no real
// part is "-90 i", not "- 90 i".
TEST_F(ComplexListsTest, AUnitImaginaryPartLeavesNoDoubleSpace) {
  int units = 0;
  for (int type : {33, 34}) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      const auto p = Generate(type, static_cast<int>(seed), 26, seed * 17 + type);
      for (const std::string& text : {p.Statement, p.Solution}) {
        EXPECT_EQ(text.find("  &+Ii&-I"), std::string::npos) << "type " << type << ": " << text;
        EXPECT_EQ(text.find("&-B   - "), std::string::npos) << "type " << type << ": " << text;
        units += static_cast<int>(text.find("+ &+Ii&-I") != std::string::npos ||
                                  text.find("- &+Ii&-I") != std::string::npos);
      }
    }
  }
  EXPECT_GT(units, 0);
}

// Every listed root raised to the index gives the radicand; the n roots are
// different and the first is the number the question was built from.
TEST_F(ComplexListsTest, EveryRootRaisedToItsIndexGivesTheRadicand) {
  static const std::regex kRadical(R"(#RAD\(#RI\((\d*) #RI\)(.*)#RAD\))");
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const auto p = Generate(38, static_cast<int>(seed), 26, seed);
    const auto given = Entries(p.Statement);
    const auto answers = Entries(p.Solution);
    ASSERT_EQ(given.size(), answers.size());
    for (size_t k = 0; k < given.size(); ++k) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(given[k].Text, m, kRadical)) << given[k].Text;
      const int n = m[1].str().empty() ? 2 : std::stoi(m[1].str());
      const Complex w = ComplexValueOf(m[2].str());
      const auto roots = Split(answers[k].Text, " ,   ");
      ASSERT_EQ(roots.size(), static_cast<size_t>(n)) << answers[k].Text;
      std::vector<Complex> values;
      for (const std::string& root : roots) {
        const Complex z = ComplexValueOf(root);
        ExpectNear(std::pow(z, n), w, given[k].Text + " root " + root, n);
        for (const Complex& other : values) EXPECT_GT(std::abs(z - other), 1e-6) << answers[k].Text;
        values.push_back(z);
        // Arguments are written in [0, 360).
        EXPECT_EQ(root.find("(360°"), std::string::npos) << root;
      }
    }
  }
}

// Each root of an equation satisfies it, and an equation of degree d lists d
// different roots.
TEST_F(ComplexListsTest, EveryRootSolvesItsEquation) {
  for (int type : {59, 103}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      const auto p = Generate(type, 0, 26, seed + 100 * type);
      const auto given = Entries(p.Statement);
      const auto answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), answers.size());
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string equation = given[k].Text;
        const size_t eq = equation.find(" = ");
        ASSERT_NE(eq, std::string::npos) << equation;
        const int degree = equation[equation.find('^') + 1] - '0';
        std::string roots = answers[k].Text;
        roots = roots.substr(0, roots.find("&LF"));  // the figure's line follows with figures
        const auto list = Split(roots, ",   ");
        ASSERT_EQ(list.size(), static_cast<size_t>(degree)) << equation << " -> " << roots;
        std::vector<Complex> values;
        for (const std::string& root : list) {
          const Complex z = ComplexValueOf(root.substr(root.find(" = ") + 3));
          const std::map<char, Complex> at = {{'z', z}};
          ExpectNear(ComplexValueOf(equation.substr(0, eq), at), ComplexValueOf(equation.substr(eq + 3), at),
                     equation + " at " + root);
          for (const Complex& other : values) EXPECT_GT(std::abs(z - other), 1e-6) << roots;
          values.push_back(z);
        }
      }
    }
  }
}

// The parameter's value makes the product or the quotient what the question
// asks, for each of the five questions.
TEST_F(ComplexListsTest, TheParameterDoesWhatTheQuestionAsks) {
  static const std::regex kNumbers(R"(&\+Iz&-I& =& &\+I([a-z])&-I(.*)  &and  &\+Iw&-I& =& (.*) (is|has) )");
  static const std::regex kAnswer(R"(= ([^,&]+|#COC\(.*?#COC\))(?:,|&LF))");
  for (int variant = 0; variant < 5; ++variant) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      const auto p = Generate(39, variant, 1, seed * 7 + variant);
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Statement, m, kNumbers)) << p.Statement;
      const char letter = m[1].str()[0];
      const std::string zRest = m[2].str(), wText = m[3].str();
      const Complex w = ComplexValueOf(wText);
      std::vector<Complex> values;
      for (auto it = std::sregex_iterator(p.Solution.begin(), p.Solution.end(), kAnswer); it != std::sregex_iterator();
           ++it)
        values.push_back(ComplexValueOf((*it)[1].str()));
      ASSERT_EQ(values.size(), variant == 2 ? 2u : 1u) << p.Solution;
      for (const Complex& k : values) {
        const Complex z = ComplexValueOf(std::string(1, letter) + zRest, {{letter, k}});
        const std::string where = p.Statement + " " + p.Solution;
        switch (variant) {
          case 0: EXPECT_NEAR((z * w).real(), 0, 1e-9) << where; break;
          case 1: EXPECT_NEAR((z / w).imag(), 0, 1e-9) << where; break;
          case 2: {
            const std::string modulus = p.Statement.substr(p.Statement.find("modulus ") + 8);
            EXPECT_NEAR(std::abs(z * w), ComplexValueOf(modulus.substr(0, modulus.find(".&LF"))).real(), 1e-9) << where;
            break;
          }
          case 3: EXPECT_NEAR((z / w).real(), 0, 1e-9) << where; break;
          default: EXPECT_NEAR((z * w).imag(), 0, 1e-9) << where; break;
        }
      }
    }
  }
}

}  // namespace
