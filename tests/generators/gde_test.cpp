// The plane geometry module (right triangles, polygons, circles): catalogue,
// entry, a sweep over its four types, and every answer recomputed from the
// lengths the statement prints.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <regex>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

class PlaneFiguresCatalogueTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

// Its own four types and those the older module writes (12 and 13 nowhere),
// checked with every module's in module_catalogue_test.cpp, under six topics.
TEST_F(PlaneFiguresCatalogueTest, ListsTheGeneratingTypesUnderTheirTopics) {
  // The shipped maths texts are written first, and then the catalogue is built.
  Write("lang/ENG_MGE_MAT.lmo", gen_test::ShippedMathsTexts());
  BuildProbCatalog();
  int headers = 0;
  for (const std::string& r : gen_test::ModuleRecords("ANEU_MATE_GDE"))
    if (txt::Mid(r, 232, 1) == "5") ++headers;
  // Six records of this module are topic headers.
  EXPECT_EQ(headers, 6);
}

class PlaneFiguresTest : public gen_test::GeneratorsTest {};

TEST_F(PlaneFiguresTest, PlaceholdersWriteNothingAndTheNumberPastTheTableHasNoRoutine) {
  NewerModule& module = *Registry().FindNewer("ANEU_MATE_GDE");
  // Placeholder numbers inside the table give an empty statement rather than an error.
  for (int type : {2, 5, 6, 8, 9, 10, 11, 12, 13, 14}) {
    const EntryResult made = CreateProbNewer(module, ReadProblemCode(txt::ZeroPad(type, 3) + "0000000050101"));
    EXPECT_EQ(made.Statement, "") << type;
  }
  // The first number after the last type, zero-padded to three digits.
  const std::string past = txt::ZeroPad(module.TypeCount + 1, 3);
  const EntryResult made = CreateProbNewer(module, ReadProblemCode(past + "0000000050101"));
  const SharedTextTable& t = SharedTexts();
  EXPECT_EQ(made.Statement, "<" + t.ErrInModuleText + " ANEU__MATE__GDE:. " + t.ErrNoRoutineText + past + ">&LF");
}

TEST_F(PlaneFiguresTest, EveryTypeAndKindMakesACleanProblem) {
  for (int type : {1, 3, 4, 7})
    for (int variant = 0; variant <= 17; ++variant)
      for (int items : {1, 3, 30}) {
        // Items 1, 3 and 30 per run; for example, type 3, variant 2 with 30 items uses seed 2*97 +
        // 21 + 30 = 245.
        const auto p = gen_test::Generate("ANEU_MATE_GDE", type, variant, items, variant * 97 + type * 7 + items);
        gen_test::ExpectCleanProblem(p, "type " + std::to_string(type) + " variant " + std::to_string(variant));
        // Each solution must end with a full stop followed by a line break.
        EXPECT_EQ(txt::Right(p.Solution, 4), ".&LF") << p.Solution;
      }
}

// The lengths and areas printed in a text, in order.
std::vector<double> Givens(const std::string& statement) {
  // An integer or a decimal using "&." as its point, followed by "& cm"; the order of the numbers
  // in the text is kept.
  static const std::regex kAmount(R"((\d+(?:&\.\d+)?)& cm)");
  std::vector<double> out;
  for (std::sregex_iterator it(statement.begin(), statement.end(), kAmount), end; it != end; ++it)
    out.push_back(gen_test::NumberValue((*it)[1]));
  return out;
}

// The answers of a solution, in order (lettered or single).
std::vector<double> AnswersOf(const std::string& solution) {
  std::vector<double> out;
  std::string s = txt::ReplaceAll(solution, "&SP=10:", "");
  // Each a), b), c) label becomes a "|" split point, so a solution without labels gives one piece,
  // and the empty piece before a) is dropped.
  for (const char* label : {"&+Ba)&-B", "&+Bb)&-B", "&+Bc)&-B"}) s = txt::ReplaceAll(s, label, "|");
  for (const std::string& part : txt::Split(s, "|")) {
    const std::string t = txt::Trim(part);
    if (!t.empty()) out.push_back(gen_test::NumberValue(t));
  }
  return out;
}

void ExpectAnswers(const std::vector<double>& got, const std::vector<double>& expected, const std::string& where) {
  ASSERT_EQ(got.size(), expected.size()) << where;
  // Relative tolerance of 5e-5 plus a tiny absolute term, so that an expected 100 allows 0.005 and
  // an expected 0 still compares.
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 5e-5 * std::fabs(expected[i]) + 1e-9) << where;
}

using Check = std::function<std::vector<double>(const std::vector<double>&)>;

TEST_F(PlaneFiguresTest, AnswersFollowFromThePrintedLengths) {
  // root is √2 - 1, which the octagon-like check of type 3, kind 6 uses.
  const double pi = M_PI, root = std::sqrt(2.0) - 1;
  const auto hyp = [](double a, double b) { return std::hypot(a, b); };
  // The other leg from hypotenuse c and leg a; for example, leg(5, 3) is 4.
  const auto leg = [](double c, double a) { return std::sqrt(c * c - a * a); };
  // Type, kind, the answers from the givens in the order printed.
  const std::map<std::pair<int, int>, Check> kChecks = {
      {{1, 0}, [&](auto g) { return std::vector<double>{hyp(g[0], g[1]), g[0] + g[1] + hyp(g[0], g[1]), g[0] * g[1] / 2}; }},
      {{1, 1}, [&](auto g) { double a = leg(g[1], g[0]); return std::vector<double>{a, 2 * a + 2 * g[0], a * g[0]}; }},
      {{1, 2}, [&](auto g) { double a = 2 * g[1] / g[0], c = hyp(a, g[0]); return std::vector<double>{a, c, a + g[0] + c}; }},
      {{1, 3}, [&](auto g) { return std::vector<double>{hyp(g[0], g[1]), 2 * g[0] + 2 * g[1], g[0] * g[1]}; }},
      {{1, 4}, [&](auto g) { double a = leg(g[1], g[0]); return std::vector<double>{a, a + g[0] + g[1], a * g[0] / 2}; }},
      {{3, 0}, [&](auto g) { return std::vector<double>{g[0] * g[0], 4 * g[0]}; }},
      {{3, 1}, [&](auto g) { double a = std::sqrt(g[0]); return std::vector<double>{a, 4 * a}; }},
      {{3, 2}, [&](auto g) { return std::vector<double>{(g[0] + g[1]) * g[2] / 2}; }},
      {{3, 3}, [&](auto g) { return std::vector<double>{g[0] * g[1], 2 * g[0] + 2 * g[1], hyp(g[0], g[1])}; }},
      {{3, 4}, [&](auto g) {
         EXPECT_LE(g[1], g[0]) << "a rhombus's height never exceeds its side";
         return std::vector<double>{g[0] * g[1]};
       }},
      {{3, 5}, [&](auto g) { return std::vector<double>{(g[0] + g[1]) * g[2] / 2, g[0] + g[1] + g[2] + hyp(g[2], g[1] - g[0])}; }},
      {{3, 6}, [&](auto g) {
         // The second given must be g[0] / (2 root); the area then follows from eight sides of
         // g[0] as 2 g[0]² / root.
         EXPECT_NEAR(g[1], g[0] / 2 / root, 5e-5 * g[1]);
         return std::vector<double>{8 * g[0], 2 * g[0] * g[0] / root};
       }},
      {{3, 7}, [&](auto g) { return std::vector<double>{g[0] * g[1] / 2}; }},
      {{4, 0}, [&](auto g) { return std::vector<double>{pi * g[0] * g[0], 2 * pi * g[0]}; }},
      {{4, 2}, [&](auto g) { return std::vector<double>{pi * (g[1] * g[1] - g[0] * g[0])}; }},
      {{7, 0}, [&](auto g) { double b = g[0] / 2, c = hyp(b, g[1]); return std::vector<double>{c, 2 * c + g[0], b * g[1]}; }},
      {{7, 1}, [&](auto g) { double b = g[1] / g[0]; return std::vector<double>{b, hyp(b, g[0]), 2 * b + 2 * g[0]}; }},
      {{7, 2}, [&](auto g) { double a = (g[1] - 2 * g[0]) / 2; return std::vector<double>{a, hyp(a, g[0]), a * g[0]}; }},
      {{7, 3}, [&](auto g) {
         // a + c = P - b and c^2 - a^2 = b^2, so c - a = b^2 / (P - b).
         const double s = g[1] - g[0], d = g[0] * g[0] / s, a = (s - d) / 2;
         // With b = 3 and P = 12: s = 9, d = 1, a = 4 and c = 5, so the area is 4 * 3 / 2 = 6.
         return std::vector<double>{a, (s + d) / 2, a * g[0] / 2};
       }},
      {{7, 4}, [&](auto g) {
         // 2c + 2b = P and c^2 = b^2 + h^2.
         const double half = g[1] / 2, b = (half * half - g[0] * g[0]) / (2 * half), c = half - b;
         // With h = 4 and P = 16: half = 8, b = (64 - 16) / 16 = 3 and c = 5, so the answers are
         // 5, 6 and 12.
         return std::vector<double>{c, 2 * b, b * g[0]};
       }},
  };
  for (const auto& [typeKind, check] : kChecks)
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const auto [type, kind] = typeKind;
      // Twenty seeds per type and kind, spread as seed * 13 + type.
      const auto p = gen_test::Generate("ANEU_MATE_GDE", type, kind, 1, seed * 13 + type);
      const std::string where = std::to_string(type) + "/" + std::to_string(kind) + ": " + p.Statement + p.Solution;
      ExpectAnswers(AnswersOf(p.Solution), check(Givens(p.Statement)), where);
    }
  // The sector: its angle is printed in degrees.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_GDE", 4, 1, 1, seed);
    const double r = Givens(p.Statement).at(0);
    std::smatch m;
    // The sector's angle is the whole number printed before the degree sign.
    ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"((\d+)°)")));
    // Area πr²θ/360, the angle θ taken in degrees.
    ExpectAnswers(AnswersOf(p.Solution), {pi * r * r * std::stod(m[1]) / 360}, p.Statement);
  }
}

}  // namespace
