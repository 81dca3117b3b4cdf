// Every type the older maths modules write, reached as a teacher reaches it:
// through the newer module's name, whose placeholder hands the problem over.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"

namespace {

// The letters of the questions, or of the answers, in order.
std::string Letters(const std::string& text) {
  static const std::regex kLabel(R"(&\+B([a-z])\)&-B)");
  std::string letters;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kLabel); it != std::sregex_iterator(); ++it)
    letters += (*it)[1].str();
  return letters;
}

class EarlierMathsSweepTest : public gen_test::GeneratorsTest {};

TEST_F(EarlierMathsSweepTest, EveryTypeAndSubKindWritesACleanProblem) {
  const struct {
    const char* Module;
    int Type;
    int Cycle;
  } kTypes[] = {
      {"ANEU_MATE_TRI", 5, 4},  {"ANEU_MATE_TRI", 6, 11}, {"ANEU_MATE_GA2", 6, 4},  {"ANEU_MATE_GA2", 7, 4},
      {"ANEU_MATE_GA2", 8, 5},  {"ANEU_MATE_GA2", 9, 5},  {"ANEU_MATE_GA2", 10, 5}, {"ANEU_MATE_GA2", 11, 5},
      {"ANEU_MATE_GDE", 2, 7},  {"ANEU_MATE_GDE", 5, 4},  {"ANEU_MATE_GDE", 6, 3},  {"ANEU_MATE_GDE", 8, 10},
      {"ANEU_MATE_GDE", 9, 5},  {"ANEU_MATE_GDE", 10, 8}, {"ANEU_MATE_GDE", 11, 6}, {"ANEU_MATE_GDE", 14, 2},
  };
  for (const auto& t : kTypes)
    for (int variant = 0; variant < 2 * t.Cycle; ++variant)
      for (int items : {1, 3, 30})
        for (auto [size, index] : {std::pair{1, 1}, std::pair{3, 2}})
          for (std::uint64_t seed : {1u, 17u}) {
            const std::string where = std::string(t.Module) + " " + std::to_string(t.Type) + " variant " +
                                      std::to_string(variant) + " seed " + std::to_string(seed);
            const auto p = gen_test::Generate(t.Module, t.Type, variant, items, seed + variant, size, index);
            gen_test::ExpectCleanProblem(p, where);
            EXPECT_EQ(p.Statement.find("ATEM__"), std::string::npos) << where;
            // Every question answered, in the order asked.
            EXPECT_EQ(Letters(p.Solution), Letters(p.Statement)) << where;
            EXPECT_EQ(Letters(p.Statement), std::string("abcdef").substr(0, Letters(p.Statement).size())) << where;
          }
}

}  // namespace
