// The user's notation and optics signs over the start-up defaults.
#include <gtest/gtest.h>

#include "core/generation/notation_settings.h"
#include "core/text/window_texts.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "tests/test_support.h"

namespace {

// Each test uses a settings file in a fresh folder, so values stored by earlier tests cannot leak
// in. TearDown points the settings back at the temp folder's file.
class NotationSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProgramState();
    platform::SetSettingsFile(testing_support::FreshFolder("notation") / "settings.ini");
    SetNotationDefaults(n);
  }
  void TearDown() override { platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini"); }
  // Load reads into the member n and returns a copy, so each later call starts from the previous
  // load's values, not from fresh defaults.
  NotationStrings Load() {
    WindowTextStore mai("MAI");
    LoadNotationSettings(n, mai);
    return n;
  }
  NotationStrings n;
};

TEST_F(NotationSettings, NothingStoredGivesTheDefaults) {
  const NotationStrings r = Load();
  EXPECT_EQ(r.DecimalMark, ".");
  EXPECT_EQ(r.ListSeparator, ",");
  EXPECT_EQ(r.DivisionSign, "÷");
  EXPECT_EQ(r.CurrencySymbol, "$");
  EXPECT_EQ(r.CurrencyNamePlural, "dollars");
  EXPECT_EQ(r.OpticsSignMirror, (std::array<double, 5>{0, -1, -1, -1, -1}));
  EXPECT_EQ(r.OpticsSignLens, (std::array<double, 5>{0, -1, 1, 1, 1}));
}

TEST_F(NotationSettings, StoredValuesAndTheirEmptyAndBadForms) {
  platform::SaveSetting("SEPA", "DEC", "");
  platform::SaveSetting("SEPA", "LIS", ";");
  platform::SaveSetting("CURRENCY", "SYMBOL", "");
  platform::SaveSetting("STAT", "StDesv", "s");
  const NotationStrings r = Load();
  EXPECT_EQ(r.DecimalMark, ".");
  EXPECT_EQ(r.ListSeparator, ";");
  EXPECT_EQ(r.CurrencySymbol, "") << "an empty currency stays empty";
  EXPECT_EQ(r.StdDevSymbol, "s");
  // Only a stored "]" gives "]" on the left and "[" on the right; "[" and "(" both give "(" and
  // ")".
  for (const auto& [stored, left, right] : {std::tuple{"]", "]", "["}, {"[", "(", ")"}, {"(", "(", ")"}}) {
    platform::SaveSetting("INTERV", "LEFT_OPEN", stored);
    const NotationStrings i = Load();
    EXPECT_EQ(i.IntervalOpenLeft, left) << stored;
    EXPECT_EQ(i.IntervalOpenRight, right) << stored;
  }
}

TEST_F(NotationSettings, AnOpticsSignThatIsNotPlusOrMinusOneKeepsItsDefault) {
  const struct {
    const char* stored;
    double lensImage;  // default +1
  } cases[] = {{"-1", -1}, {"1", 1}, {"+1", 1}, {"0", 1}, {"", 1}, {"x", 1}, {"2", 1}, {"-1.5", 1}};
  for (const auto& c : cases) {
    platform::SaveSetting("OPT_GEO_LEN", "POS_IMG", c.stored);
    EXPECT_EQ(Load().OpticsSignLens[2], c.lensImage) << "'" << c.stored << "'";
  }
  platform::SaveSetting("OPT_GEO_LEN", "POS_FOC", "-1");  // the lens's focus is its fourth sign
  platform::SaveSetting("OPT_GEO_ESP", "POS_FOC", "1");   // the mirror's focus is its third
  const NotationStrings r = Load();
  // Each key sets only its own slot: the lens's third sign and the mirror's fourth keep their
  // defaults.
  EXPECT_EQ(r.OpticsSignLens[4], -1);
  EXPECT_EQ(r.OpticsSignLens[3], 1);
  EXPECT_EQ(r.OpticsSignMirror[3], 1);
  EXPECT_EQ(r.OpticsSignMirror[4], -1);
}

}  // namespace
