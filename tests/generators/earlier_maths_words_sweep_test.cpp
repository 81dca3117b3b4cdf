// The older word problems, probability, normal distribution, integral and
// polynomial types, reached through the newer module names as a teacher
// reaches them; the group fields of the two types that read them, faulty
// ones included.
#include <gtest/gtest.h>

#include <string>

#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"

namespace {

class EarlierMathsWordsSweepTest : public gen_test::GeneratorsTest {};

struct TypeCycle {
  const char* Module;
  int Type;
  int Cycle;
};
const TypeCycle kTypes[] = {
    {"ANEU_MATE_ECU", 15, 12}, {"ANEU_MATE_ECU", 23, 8}, {"ANEU_MATE_ECU", 59, 13}, {"ANEU_MATE_PES", 4, 7},
    {"ANEU_MATE_PES", 15, 2},  {"ANEU_MATE_PES", 16, 2}, {"ANEU_MATE_PES", 17, 4},  {"ANEU_MATE_PES", 18, 3},
    {"ANEU_MATE_INT", 10, 2},  {"ANEU_MATE_INT", 11, 20}, {"ANEU_MATE_INT", 12, 12}, {"ANEU_MATE_LFD", 7, 10},
};

TEST_F(EarlierMathsWordsSweepTest, EveryTypeAndSubKindWritesACleanProblem) {
  for (const auto& t : kTypes)
    for (int variant = 0; variant < 2 * t.Cycle; ++variant)
      for (int items : {1, 3, 30})
        for (std::uint64_t seed : {1u, 17u}) {
          const std::string where = std::string(t.Module) + " " + std::to_string(t.Type) + " variant " +
                                    std::to_string(variant) + " items " + std::to_string(items);
          const auto p = gen_test::Generate(t.Module, t.Type, variant, items, seed + variant);
          gen_test::ExpectCleanProblem(p, where);
          EXPECT_EQ(p.Statement.find("ATEM__"), std::string::npos) << where;
          EXPECT_EQ(p.Solution.substr(0, 7), "&SP=10:") << where;
        }
}

TEST_F(EarlierMathsWordsSweepTest, GroupFieldsChooseTheModeAndFaultyOnesStaySound) {
  for (const char* module : {"ANEU_MATE_PES", "ANEU_MATE_LFD"}) {
    const int type = std::string(module) == "ANEU_MATE_PES" ? 4 : 7;
    for (int size = 1; size <= 4; ++size)
      for (int index = 1; index <= size + 1; ++index)  // one past the group's end
        for (int variant = 0; variant < 10; ++variant) {
          const std::string where = std::string(module) + " size " + std::to_string(size) + " index " +
                                    std::to_string(index) + " variant " + std::to_string(variant);
          const auto p = gen_test::Generate(module, type, variant, 1, 5 + variant, size, index);
          gen_test::ExpectCleanProblem(p, where);
          // An index past the end counts as the last member, so it writes what the last one writes.
          if (index > size) {
            const auto last = gen_test::Generate(module, type, variant, 1, 5 + variant, size, size);
            EXPECT_EQ(p.Statement.substr(0, 40), last.Statement.substr(0, 40)) << where;
          }
        }
    // A group of none: the program's error markup, never a division reaching inf.
    const auto none = gen_test::Generate(module, type, 0, 1, 3, 0, 1);
    EXPECT_NE(none.Statement.find("<ERROR>"), std::string::npos) << module << ": " << none.Statement;
  }
}

}  // namespace
