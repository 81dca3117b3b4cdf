// Every text key that the program reads must exist in the shipped modules: a
// missing key would leave a problem or a window with an empty text.
#include <gtest/gtest.h>

#include "core/generation/generate_problem.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/generation/problem_record.h"
#include "core/text/missed_keys.h"
#include "core/text/shared_texts.h"
#include "generators/registry.h"
#include "tests/test_support.h"

namespace {

class ShippedTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProgramState();
    MissedKeys().Start();
    PrepareGenerators();
  }
  void TearDown() override { testing_support::ResetProgramState(); }
};

TEST_F(ShippedTextsTest, StartUpReadsNoMissingKey) {
  EXPECT_FALSE(SharedTexts().ErrInModuleText.empty());
  EXPECT_FALSE(SharedTexts().ErrNoRoutineText.empty());
  EXPECT_EQ(SharedTexts().SineNameText, "sin");
  EXPECT_EQ(SharedTexts().AndWordText, "and");
  for (const char* key : {"Asig"}) {
    EXPECT_FALSE(GetTextMAT(key).empty());
    EXPECT_FALSE(GetTextFIS(key).empty());
    EXPECT_FALSE(GetTextQUI(key).empty());
  }
  EXPECT_EQ(MissedKeys().Missed, std::vector<std::string>{});
  EXPECT_TRUE(testing_support::Messages().messages.empty());
}

// Every built type routine of every newer module, generated with a few variants
// and item counts, reads only keys that exist.
TEST_F(ShippedTextsTest, BuiltTypeRoutinesReadNoMissingKey) {
  int generated = 0;
  for (NewerModule& m : Registry().Newer()) {
    for (int t = 1; t <= m.TypeCount; ++t) {
      if (!m.Routines[t] || m.IsPlaceholder(t)) continue;
      for (int variant : {0, 1, 7}) {
        for (int items : {1, 3, 30}) {
          ProblemRecord r;
          r.ModuleName = m.Name;
          r.TypeNumber = t;
          r.VariantNumber = variant;
          r.ItemCount = items;
          EXPECT_EQ(GenerateProblem(r).MissedKeys, std::vector<std::string>{}) << m.Name << " type " << t;
          ++generated;
        }
      }
    }
  }
  RecordProperty("generated", generated);
}

}  // namespace
