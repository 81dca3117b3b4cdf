// Generating a problem of any module with the random generator seeded, and
// cutting a lettered list into its entries: what every module's tests start from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gen_test {

// A test of generated problems: program state reset and the generators
// prepared as the program prepares them, state reset again afterwards.
class GeneratorsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

struct Problem {
  std::string Statement;
  std::string Solution;
  bool RoutineFound = true;
  std::vector<std::string> MissedKeys;
};

// Re-creates one problem of a module ("ANEU_MATE_NRP") with the random generator seeded,
// as the problem at `groupIndex` of a group of `groupSize`.
Problem Generate(const std::string& module, int type, int variant, int items, std::uint64_t seed,
                 int groupSize = 1, int groupIndex = 1);
// The same with the group fields first, as the physics tests call it.
Problem GenerateInGroup(const std::string& module, int type, int variant, int items, int groupSize, int groupIndex,
                        std::uint64_t seed);

// The problem of an older module ("ATEM_FISI_CIN") called directly, as
// re-creation calls it after the newer module missed a text, with the random
// generator seeded; the code asks `items` items, as the problem at
// `groupIndex` of a group of `groupSize`.
Problem GenerateOlder(const std::string& module, int type, int variant, std::uint64_t seed, int items = 1,
                      int groupSize = 1, int groupIndex = 1);

struct Entry {
  char Letter;
  // Without the column stop, the label, the row's line end, the spaces around
  // it and the italics of a wholly italic item.
  std::string Text;
};
// The lettered entries of a list ("&SP=p:" ... "a)&-B" text ...; a matching answer
// "a)  [3]&-B" carries its picture number inside the bold).
std::vector<Entry> Entries(const std::string& list);

// The maths generator texts the build ships (lang/ENG_MGE_MAT.lmo), for a
// catalogue test to put in its own program folder.
std::string ShippedMathsTexts();

}  // namespace gen_test
