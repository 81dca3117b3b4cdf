// The earlier physics modules: their entries, every sub-kind swept through
// re-creation (the types the newer modules leave empty with the shipped texts,
// the others from a program folder that lacks their short title), and each
// problem's answers checked against the numbers its statement prints.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "generators/common/calorimetry.h"
#include "generators/common/photoelectric.h"
#include "generators/common/radioactive_decay.h"
#include "generators/common/well_echo.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using gen_test::Generate;
using gen_test::NumberValue;
using gen_test::Problem;

// The statements print g as 9.8 (kind 6 of the accelerated-motion test expects -9.8 as its last
// number), so answers are worked with the same value.
constexpr double g = 9.8;
// π as acos(-1), which gives the double closest to π without needing a library constant.
const double kPi = std::acos(-1.0);

// The numbers a text prints, in order: the mark that opens a statement,
// pictures, column stops, bold labels, scripts ("m/s^2", "a_1") and the
// ratio marks of units are skipped.
std::vector<double> Printed(const std::string& markup) {
  // `^` anchors to the start of the text, so only the leading mark such as "<3.3>" or "<4 ok>" is
  // blanked; its digits would otherwise be read as the first given.
  std::string s = std::regex_replace(markup, std::regex(R"(^<[^>]*>)"), " ");
  // The lazy `.*?` stops at the first closing tag, so two pictures do not swallow the text between
  // them; digits in a picture's file name are dropped with it.
  s = std::regex_replace(s, std::regex(R"(#IMG\(.*?#IMG\))"), " ");
  // Column stops carry a width such as "&SP=12.5:", which would otherwise be read as a given.
  s = std::regex_replace(s, std::regex(R"(&SP=[\d.]+:)"), " ");
  // Question labels like "&+Ba) &-B" or "&+Ba_1)&-B" go whole, so the 1 of a sub-question is never
  // read as a number.
  s = std::regex_replace(s, std::regex(R"(&\+B[a-z](_\d)?\) ?&-B)"), " ");
  // A caret or underscore is blanked together with the one character after it, unless that
  // character is a space or '&': "m/s^2" loses "^2" and "a_1" loses "_1". Exponents of units
  // therefore never appear in the list.
  s = std::regex_replace(s, std::regex(R"([\^_][^ &])"), " ");
  // A number is an optional minus, digits, an optional decimal part written "&." or ".", and an
  // optional "&E" exponent. So "3&E8" is read as one value, and the relativity test relies on this
  // when it expects the data line to end in 3e8.
  static const std::regex kNumber(R"(-?\d+(?:(?:&\.|\.)\d+)?(?:&E-?\d+)?)");
  std::vector<double> out;
  // Matches are taken left to right. Each one is rewritten so that its decimal mark is "&." before
  // NumberValue reads it, whichever of the two marks the text used.
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kNumber); it != std::sregex_iterator(); ++it)
    out.push_back(NumberValue(txt::ReplaceAll(txt::ReplaceAll(it->str(), "&.", "."), ".", "&.")));
  return out;
}

// Plain substring test, used everywhere the checks depend on wording or on the unit a text prints.
bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// A quantity written with its prefix, in SI units: "60& nC" is 6e-8.
double WithPrefix(const std::string& text, const std::string& unit) {
  // Only the first match is used (regex_search). If a quantity of that unit appears in both
  // statement and solution, the text passed in decides which one is read.
  std::smatch m;
  // The capture is the number, then "& " or a space, an optional prefix, and the unit ending at a
  // word boundary. For example, "2&.5& kV" gives 2.5 with prefix k, so the result is 2500.
  EXPECT_TRUE(std::regex_search(text, m, std::regex("(-?\\d+(?:&\\.\\d+)?(?:&E-?\\d+)?)(?:& | )(n|µ|m|k|M)?" + unit + "\\b")))
      << unit << " in " << text;
  // An unprefixed unit maps to 1, so "12& V" returns 12. The map's keys must cover every prefix
  // the alternation can capture, or `at` throws.
  const std::map<std::string, double> scale = {{"", 1}, {"n", 1e-9}, {"µ", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}};
  return NumberValue(m[1]) * scale.at(m[2]);
}


// What a teacher would notice: a statement and a solution, no error or
// no-routine markup, nothing left unfilled, no number that is not finite,
// constructs closed, pictures found.
void ExpectClean(const Problem& p, const std::string& where) {
  // An ASSERT inside a helper only leaves the helper, so the calling test goes on. The remaining
  // checks are skipped because they need a statement.
  ASSERT_FALSE(p.Statement.empty()) << where;
  EXPECT_FALSE(p.Solution.empty()) << where;
  // "<ERROR" starts error markup. The doubled "FISI__" spelling of a module name is the one the
  // no-routine message prints (see the entry test).
  EXPECT_FALSE(Has(p.Statement, "<ERROR")) << where << ": " << p.Statement;
  EXPECT_FALSE(Has(p.Statement, "FISI__")) << where << ": " << p.Statement;
  for (const std::string* text : {&p.Statement, &p.Solution}) {
    // Both texts are checked, because the solution is filled from the same placeholders as the
    // statement.
    EXPECT_TRUE(kit::UnfilledPlaceholders(*text).empty()) << where;
    // "inf" and "nan" count only as whole words between non-letters, so "infinite" or "nanometre"
    // do not trip the check while a printed non-finite result does.
    EXPECT_FALSE(std::regex_search(*text, std::regex(R"((^|[^A-Za-z])(inf|nan)([^A-Za-z]|$))"))) << where;
    gen_test::ExpectBalanced(*text, where);
    gen_test::ExpectPicturesExist(*text, where);
  }
  // The questions are lettered a, b, c ... in turn (a_1, a_2 under a).
  static const std::regex kLetter(R"(&\+B([a-z])\) ?&-B)");
  // `next` advances once per label, so a skipped or repeated letter fails at the first label out
  // of order.
  char next = 'a';
  for (auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kLetter); it != std::sregex_iterator();
       ++it)
    EXPECT_EQ((*it)[1].str()[0], next++) << where << ": " << p.Statement;
}

// Builds the failure label. For example, Where("ANEU_FISI_CIN", 2, 5, 3, 2) gives "ANEU_FISI_CIN 2
// variant 5 group 3/2".
std::string Where(const std::string& module, int type, int variant, int size = 1, int index = 1) {
  return module + " " + std::to_string(type) + " variant " + std::to_string(variant) + " group " +
         std::to_string(size) + "/" + std::to_string(index);
}

// Fixture for problems made through the normal entry with the shipped texts, where every text a
// routine asks for is present.
class EarlierPhysicsTest : public gen_test::GeneratorsTest {
 protected:
  // The problem is returned even when an expectation fails, so the caller's numeric checks still
  // run and report.
  Problem Make(const std::string& module, int type, int variant, std::uint64_t seed, int size = 1, int index = 1) {
    // The fourth argument is passed as 1 by every caller in this file. size and index select the
    // problem's place in a group of that size.
    Problem p = Generate(module, type, variant, 1, seed, size, index);
    EXPECT_TRUE(p.RoutineFound);
    // An empty list of missed keys shows that no text lookup fell through to the earlier wording.
    EXPECT_EQ(p.MissedKeys, std::vector<std::string>{});
    ExpectClean(p, Where(module, type, variant, size, index));
    return p;
  }
};

// ---------------------------------------------------------------- sweeps

TEST_F(EarlierPhysicsTest, TypesTheNewerModulesLeaveEmptyAreWrittenOverEverySubKind) {
  // The module/type pairs whose newer routines write nothing, so generation reaches the earlier
  // routine with the full shipped texts.
  const std::vector<std::pair<std::string, int>> types = {
      {"ANEU_FISI_CIN", 4}, {"ANEU_FISI_CIN", 6}, {"ANEU_FISI_CIN", 7}, {"ANEU_FISI_DIN", 2}, {"ANEU_FISI_TEP", 8},
      {"ANEU_FISI_TEP", 9}, {"ANEU_FISI_VOS", 5}, {"ANEU_FISI_VOS", 6}, {"ANEU_FISI_VOS", 7}};
  // One seed per generated problem keeps each run reproducible, while still drawing a different
  // problem each time.
  std::uint64_t seed = 1;
  for (const auto& [module, type] : types) {
    std::vector<int> variants;
    // Variants 0 to 24 cover every sub-kind cycle the per-type tests use, and the far value 8999
    // is added as an extra case.
    for (int v = 0; v <= 24; ++v) variants.push_back(v);
    variants.push_back(8999);
    for (int v : variants) Make(module, type, v, seed++);
  }
  // Only the dynamics type is also swept in groups: each size from 2 to 4, each index within it,
  // and 12 variants for each.
  for (int size : {2, 3, 4})
    for (int index = 1; index <= size; ++index)
      for (int v = 0; v < 12; ++v) Make("ANEU_FISI_DIN", 2, v, seed++, size, index);
}

// A program folder with the shipped texts but for one short title: the newer
// routine misses it, and the earlier one writes the problem.
class WithoutShortTitleTest : public testing_support::ProgramFolderTest {
 protected:
  // The stripped texts must be written before PrepareGenerators, so the prepared generators see a
  // folder lacking exactly this key.
  void UseTextsWithout(const std::string& key) {
    gen_test::WriteShippedTextsWithout(folder_, "ENG_MGE_FIS.lmo", key);
    PrepareGenerators();
    // Remembered so Make can expect that one key, and no other, as missed.
    missing_ = key;
  }
  // A problem of the kinematics module, or of `module`.
  Problem Make(int type, int variant, std::uint64_t seed, int size = 1, int index = 1,
               const std::string& module = "ANEU_FISI_CIN") {
    Problem p = Generate(module, type, variant, 1, seed, size, index);
    // Exactly one missed key, written with its "FIS:" prefix, shows the newer routine looked the
    // title up, failed, and handed over to the earlier one.
    EXPECT_EQ(p.MissedKeys, std::vector<std::string>{"FIS:" + missing_});
    ExpectClean(p, Where(module, type, variant, size, index));
    return p;
  }
  // Key removed by the last UseTextsWithout call; Make's expectation depends on it, so it must be
  // set before Make runs.
  std::string missing_;
};

TEST_F(WithoutShortTitleTest, KinematicsTypesFallBackAfterAMissingShortTitle) {
  // The folder's lang directory is created before the stripped texts are written into the folder.
  fs::create_directories(folder_ / "lang");
  std::uint64_t seed = 7;
  // Each type gets its own folder state: its own title is removed and the generators are prepared
  // again before its problems are made.
  for (int type : {1, 2, 3, 11}) {
    UseTextsWithout("S_CIN_" + std::to_string(type));
    for (int v = 0; v <= 24; ++v) {
      // The seed rises with every problem, so no two problems in the sweep share one.
      const Problem p = Make(type, v, seed++);
      // The earlier wording, not the newer one.
      if (type == 1) { EXPECT_TRUE(txt::StartsWith(p.Statement, "We throw a ")) << p.Statement; }
    }
    // The far variant 8999 is also made for each type.
    Make(type, 8999, seed++);
    // Only type 2 is swept over group sizes 2 to 4 and each index within them.
    if (type == 2)
      for (int size : {2, 3, 4})
        for (int index = 1; index <= size; ++index)
          for (int v = 0; v < 9; ++v) Make(2, v, seed++, size, index);
  }
}

// ---------------------------------------------------------------- entries

class EarlierEntryTest : public gen_test::GeneratorsTest {
 protected:
  // Calls the earlier entry directly, with the registry's older module and the parsed code.
  // FindOlder's result is dereferenced, so the module name must be registered.
  std::pair<std::string, std::string> Run(const std::string& module, const std::string& code) {
    const EntryResult made = CreateProbOlder(*Registry().FindOlder(module), ReadProblemCode(code));
    return {made.Statement, made.Solution};
  }
};

TEST_F(EarlierEntryTest, NoRoutineStatementAndOddCodes) {
  const SharedTextTable& t = SharedTexts();
  // A non-empty message is required so that an exact comparison against noRoutine cannot pass on
  // two empty pieces.
  ASSERT_FALSE(t.ErrNoRoutineText.empty());
  // Builds the exact markup expected for a type with no routine: module name, message, the
  // three-digit type, and a closing line feed.
  const auto noRoutine = [&](const std::string& module, const std::string& type) {
    return "<" + t.ErrInModuleText + " " + module + ". " + t.ErrNoRoutineText + type + ">&LF";
  };
  struct Case {
    std::string module, code, statement;  // "" statement: a problem written
  };
  // Each row pins how the entry reads a code. The first three characters give the type, as the
  // expected "005" and "001" show, and the comments on the rows give the odd cases.
  const Case cases[] = {
      {"ATEM_FISI_CIN", "0050010000010101", noRoutine("ATEM__FISI__CIN", "005")},
      {"ATEM_FISI_ELE", "0010010000010101", noRoutine("ATEM__FISI__ELE", "001")},  // no empty problem
      {"ATEM_FISI_ELE", "0020010000010101", noRoutine("ATEM__FISI__ELE", "002")},
      {"ATEM_FISI_DIN", "abc0010000010101", noRoutine("ATEM__FISI__DIN", "000")},  // a type without digits is 0
      {"ATEM_FISI_CIN", "4", ""},                   // short: variant and group fields read as 0
      {"ATEM_FISI_DIN", "1.50010000010101", ""},    // type 1.5 rounds to 2
  };
  for (const Case& c : cases) {
    const auto [statement, solution] = Run(c.module, c.code);
    // Rows with an empty expected statement must produce some statement that is not the no-routine
    // message.
    if (c.statement.empty()) {
      EXPECT_FALSE(statement.empty()) << c.code;
      EXPECT_FALSE(Has(statement, "FISI__")) << c.code;
    } else {
      EXPECT_EQ(statement, c.statement);
      // A missing routine gives a bare line feed as solution, not an empty string.
      EXPECT_EQ(solution, "&LF");
    }
  }
  // The short code "4" reaches type 4, whose statement starts with the position-vector wording,
  // not a no-routine message.
  EXPECT_TRUE(txt::StartsWith(Run("ATEM_FISI_CIN", "4").first, "<1> The position vector"));
  // "1.5" rounds to type 2, which is the aeroplane problem of the dynamics module.
  EXPECT_TRUE(txt::StartsWith(Run("ATEM_FISI_DIN", "1.50010000010101").first, "<1> An aeroplane"));
}

TEST_F(EarlierEntryTest, SharedRoutinesServeModernPhysicsAndCalorimetry) {
  struct Case {
    std::string module, code;
    // The shared routine is called with no arguments; it writes into the context that Ctx()
    // returns.
    void (*routine)();
  };
  const Case cases[] = {{"ATEM_FISI_MOD", "0020010013010101", common::RadioactiveDecayProblemEnglish},
                        {"ATEM_FISI_MOD", "0030010021010101", common::PhotoelectricProblemEnglish},
                        {"ATEM_FISI_TEP", "0060010005010101", common::CalorimetryProblemEnglish}};
  for (const Case& c : cases) {
    // The same seed before both calls makes the entry and the direct call draw the same random
    // values. Identical text then shows the entry hands the problem to that routine.
    platform::SeedRandom(99);
    const auto [statement, solution] = Run(c.module, c.code);
    platform::SeedRandom(99);
    c.routine();
    // The direct call leaves its result in the context fields, so those are compared with what the
    // entry returned.
    EXPECT_EQ(statement, Ctx().ProbStatement) << c.code;
    EXPECT_EQ(solution, Ctx().ProbSolution) << c.code;
  }
}

// ---------------------------------------------------------------- kinematics

class EarlierFallbackTest : public WithoutShortTitleTest {
 protected:
  // The base SetUp runs first, because it provides folder_. Each test here then only has to choose
  // which title to remove.
  void SetUp() override {
    WithoutShortTitleTest::SetUp();
    fs::create_directories(folder_ / "lang");
  }
};

TEST_F(EarlierFallbackTest, HorizontalLaunch) {
  UseTextsWithout("S_CIN_1");
  for (int v = 0; v < 30; ++v) {
    const Problem p = Make(1, v, 100 + v);
    const auto given = Printed(p.Statement), x = Printed(p.Solution);
    // Two givens (launch speed and height) and three answers (time, range, impact speed). Anything
    // else means the reader or the wording changed.
    ASSERT_EQ(given.size(), 2u);
    ASSERT_EQ(x.size(), 3u);
    // The time comes from h = g t²/2. For example, h = 20 gives t = √(40/9.8) = 2.0203, printed
    // 2.02.
    const double v0 = given[0], h = given[1], t = std::sqrt(2 * h / g);
    // Half a hundredth, plus a little for floating point, allows for the answer being rounded to
    // two decimals.
    EXPECT_NEAR(x[0], t, 0.005 + 1e-9);
    EXPECT_NEAR(x[1], v0 * t, 0.05 + 1e-9);  // from the unrounded time
    // With v0 = 10 and the printed t = 2.02, g·t = 19.796 and √(100 + 391.88) = 22.18. The routine
    // evidently works this answer from the rounded time.
    EXPECT_NEAR(x[2], std::sqrt(v0 * v0 + std::pow(g * x[0], 2)), 0.005 + 1e-9);  // from the printed time
  }
  // The three word tables turn independently.
  const Problem p0 = Make(1, 0, 1), p6 = Make(1, 6, 2);
  EXPECT_TRUE(txt::StartsWith(p0.Statement, "We throw a ball horizontally from a cliff"));
  EXPECT_TRUE(Has(p0.Statement, "Determine:"));
  EXPECT_TRUE(txt::StartsWith(p6.Statement, "We throw a television set horizontally from a building"));
  EXPECT_TRUE(Has(p6.Statement, "Determine:"));
}

// The phrases are tested in order and the first match wins. The well and thrown-from-a-height
// kinds come before the broader "from a height of", and "car" is excluded so a braking car with an
// initial speed is not taken as kind 1. 0 means no phrase matched.
int AcceleratedKind(const std::string& s) {
  if (Has(s, "rock is dropped from rest into a well")) return 8;
  if (Has(s, "is thrown from a height")) return 9;
  if (Has(s, "has an initial speed of") && !Has(s, "car")) return 1;
  if (Has(s, "accelerates from")) return 2;
  if (Has(s, "starts out moving")) return 3;
  if (Has(s, "applies the brakes")) return 4;
  if (Has(s, "stopping distance")) return 5;
  if (Has(s, "thrown vertically upward")) return 6;
  if (Has(s, "from a height of")) return 7;
  return 0;
}

TEST_F(EarlierFallbackTest, AcceleratedMotion) {
  UseTextsWithout("S_CIN_2");
  for (int v = 0; v < 45; ++v) {
    const Problem p = Make(2, v, 200 + v);
    const int k = AcceleratedKind(p.Statement);
    // Sub-kinds cycle with the variant: for example, v = 7 gives kind 8, the well.
    ASSERT_EQ(k, v % 9 + 1) << p.Statement;
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    switch (k) {
      case 1:  // v = u + at, x = ut + at²/2
        // Here s is u, a, t. For u = 2, a = 3, t = 4: v = 14 and x = 8 + 24 = 32.
        EXPECT_NEAR(x[0], s[0] + s[1] * s[2], 1e-9);
        EXPECT_NEAR(x[1], s[0] * s[2] + s[1] * s[2] * s[2] / 2, 1e-6);
        break;
      case 2:
        // Here s is u, v, t and x is a, d. The acceleration is checked against v = u + at, and the
        // distance through v² − u² = 2ad using the printed a.
        EXPECT_NEAR(s[1], s[0] + x[0] * s[2], 1e-9);
        EXPECT_NEAR(s[1] * s[1] - s[0] * s[0], 2 * x[0] * x[1], 1e-6);
        break;
      case 3:
        // Here s is u, v, d and the answers are a and t.
        EXPECT_NEAR(s[1] * s[1] - s[0] * s[0], 2 * x[0] * s[2], 1e-6);
        EXPECT_NEAR(s[1], s[0] + x[0] * x[1], 1e-9);
        break;
      case 4:
        // Braking to rest: s is u and t. The acceleration must be negative and bring the speed to
        // 0 at time t.
        EXPECT_LT(x[0], 0);
        EXPECT_NEAR(0, s[0] + x[0] * s[1], 1e-9);
        EXPECT_NEAR(-s[0] * s[0], 2 * x[0] * x[1], 1e-6);
        break;
      case 5:
        // Stopping distance: s is u and d. The answers are a, which must be negative, and the time
        // to stop.
        EXPECT_LT(x[0], 0);
        EXPECT_NEAR(-s[0] * s[0], 2 * x[0] * s[1], 1e-6);
        EXPECT_NEAR(0, s[0] + x[0] * x[1], 1e-9);
        break;
      case 6:
        // The data line prints g with a minus sign for the upward throw. For u = 19.6: time to the
        // top 2 s, height 19.6 m.
        EXPECT_EQ(s.back(), -9.8);
        EXPECT_NEAR(x[0], s[0] / g, 1e-9);
        EXPECT_NEAR(x[1], s[0] * s[0] / (2 * g), 1e-6);
        break;
      case 7: {
        EXPECT_EQ(s.back(), 9.8);
        // Three numbers means the statement gave an initial speed, two means a drop from rest. The
        // height is always the second-to-last number because g comes last.
        const double u = s.size() == 3 ? s[0] : 0, h = s[s.size() - 2];
        EXPECT_EQ(s.size() == 2, Has(p.Statement, "is dropped from rest from a height of"));
        EXPECT_NEAR(x[1] * x[1], u * u + 2 * g * h, 1e-6);
        EXPECT_NEAR(h, u * x[0] + g * x[0] * x[0] / 2, 1e-6);
        break;
      }
      // The total time is the fall plus the sound's return. Here d is the printed answer, and the
      // check allows 0.06% of the printed time.
      case 8: {  // the well: T = √(2d/9.8) + d/v
        const double d = x[0];
        EXPECT_NEAR(s[0], std::sqrt(2 * d / g) + d / s[1], 0.0006 * s[0]);
        break;
      }
      case 9:
        // Here s is height, then upward speed. The time to the top is u/g, and the highest point
        // is h + u²/2g above the ground.
        EXPECT_NEAR(x[0], s[1] / g, 1e-9);
        EXPECT_NEAR(x[1], s[0] + s[1] * s[1] / (2 * g), 1e-6);
        break;
    }
  }
  // Group rules: pairs run 1-4 then 5-9, larger groups by thirds.
  struct Case {
    int size, index, low, high;
  };
  // Expected sub-kind ranges for each group position. Size 4, index 4 falls in the last third, 7
  // to 9.
  const Case cases[] = {{2, 1, 1, 4}, {2, 2, 5, 9}, {3, 1, 1, 3}, {3, 2, 4, 6}, {3, 3, 7, 9}, {4, 4, 7, 9}};
  for (const Case& c : cases)
    for (int v = 0; v < 9; ++v) {
      const int k = AcceleratedKind(Make(2, v, 300 + v, c.size, c.index).Statement);
      EXPECT_GE(k, c.low);
      EXPECT_LE(k, c.high);
    }
  // Variant 7 gives the well whatever the seed.
  EXPECT_EQ(AcceleratedKind(Make(2, 7, 5).Statement), 8);
}

TEST_F(EarlierFallbackTest, UniformCircularMotion) {
  UseTextsWithout("S_CIN_3");
  // Answers are printed in hundredths, so the tolerance is half a step plus floating-point slack.
  const double h = 0.0051;  // results in hundredths
  for (int v = 0; v < 40; ++v) {
    const Problem p = Make(3, v, 400 + v);
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    // A size given "in diameter" is halved to a radius. Radii are in cm, hence the /100 and ×100
    // below.
    const bool diameter = Has(p.Statement, "cm in diameter");
    const bool kmh = Has(p.Statement, "km/h");
    switch (v % 4) {
      case 0: {  // size, f, 0, t → ω, v, ac, n
        // The speed f is in rpm, so ω = 2πf/60 = πf/30. For f = 300 and r = 20 cm: ω = 31.42, v =
        // 6.28 m/s, and ac = 6.28²/20·100 = 197.4 m/s².
        const double r = diameter ? s[0] / 2 : s[0], f = s[1], t = s.back();
        EXPECT_NEAR(x[0], kPi * f / 30, h);
        EXPECT_NEAR(x[1], kPi * f / 30 * r / 100, h);
        // The acceleration is checked from the printed speed x[1], since that is the value a
        // reader would square.
        EXPECT_NEAR(x[2], x[1] * x[1] / r * 100, h);
        EXPECT_LT(x[2], 1000);
        // Turns in time t are rpm/60 · t.
        EXPECT_NEAR(x[3], f / 60 * t, h);
        break;
      }
      case 1: {  // size, speed → ω = f, ac
        // A speed given in km/h is converted to m/s before it is divided by the radius in metres.
        const double r = diameter ? s[0] / 2 : s[0], speed = kmh ? s[1] / 3.6 : s[1];
        EXPECT_NEAR(x[0], speed / (r / 100), h);  // from the printed speed
        // Here x[1] is the rate in rpm; it must bring back the printed speed through v =
        // (πf/30)·r.
        EXPECT_NEAR(speed, x[1] * kPi / 30 * r / 100, h);
        EXPECT_NEAR(x[2], speed * speed / r * 100, 0.001 * x[2] + h);
        EXPECT_TRUE(txt::StartsWith(p.Statement, "We have a ")) << p.Statement;
        break;
      }
      case 2: {  // size, ac, 0, t → v, ω, f, n
        const double r = diameter ? s[0] / 2 : s[0];
        // Here s[1] is the printed centripetal acceleration, and x[0] is the speed a reader solves
        // from it.
        EXPECT_NEAR(s[1], x[0] * x[0] / r * 100, 0.001 * s[1] + h);
        const double w = std::sqrt(s[1] / (r / 100));  // from the printed acceleration
        EXPECT_NEAR(x[1], w, h);
        EXPECT_NEAR(x[0], kPi * x[2] / 30 * r / 100, h);
        // Turns are the angle ωt divided by 2π, using ω from the printed acceleration.
        EXPECT_NEAR(x[3], w * s.back() / (2 * kPi), h);
        break;
      }
      default: {  // speed, t, n → ω, f, r, ac
        const double speed = kmh ? s[0] / 3.6 : s[0];
        // The given turns must match rpm/60 · t. The radius x[2] in cm must bring back the speed.
        EXPECT_NEAR(s[2], x[1] / 60 * s[1], h);
        EXPECT_NEAR(speed, x[1] * kPi / 30 * x[2] / 100, h);
        EXPECT_NEAR(x[3], speed * speed / x[2] * 100, 0.001 * x[3] + h);
        break;
      }
    }
  }
}

TEST_F(EarlierFallbackTest, EncounterProblems) {
  UseTextsWithout("S_CIN_11");
  for (int v = 0; v < 36; ++v) {
    const Problem p = Make(11, v, 500 + v);
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    // Speeds printed in km/h are divided by 3.6. Distances are compared as printed.
    const double scale = Has(p.Statement, "km/h") ? 3.6 : 1;
    switch (v % 3) {
      case 0: {  // vA, D, vB → meeting time and place
        const double vA = s[0] / scale, D = s[1], vB = s[2] / scale;
        EXPECT_GT(D, 500);
        EXPECT_LT(D, 15000);
        // Head-on meeting: t = D/(vA + vB). For D = 1000, vA = 10, vB = 15: t = 40 s, meeting 400
        // m from A.
        EXPECT_NEAR(x[0], D / (vA + vB), 1e-9);
        EXPECT_NEAR(x[1], vA * x[0], 1e-6);
        break;
      }
      case 1: {  // vA, D, t0, vB
        const double vA = s[0] / scale, D = s[1], t0 = s[2], vB = s[3] / scale;
        // B leaves t0 later and must be faster, and A must not yet have covered D when B starts.
        EXPECT_GT(vB, vA);
        EXPECT_LT(t0 * vA, D);
        EXPECT_NEAR(vA * x[0] + vB * (x[0] - t0), D, 1e-6);
        EXPECT_NEAR(x[1], vA * x[0], 1e-6);
        break;
      }
      default: {  // a·t²/2 = v·t
        const double vm = s[0], a = s[1];
        // The accelerating car catches the steady one when at²/2 = vt, that is t = 2v/a. For v =
        // 10 and a = 2: t = 10 s, 100 m.
        EXPECT_NEAR(a * x[0] * x[0] / 2, vm * x[0], 1e-6);
        EXPECT_NEAR(x[1], vm * x[0], 1e-6);
        break;
      }
    }
  }
  EXPECT_TRUE(Has(Make(11, 2, 1).Statement, "maintains this acceleration, find: "));
}

// An empty subclass that groups the types the newer modules leave empty. These are reached with
// the shipped texts, so Make expects no missed keys.
class EarlierAlwaysReachedTest : public EarlierPhysicsTest {};

TEST_F(EarlierAlwaysReachedTest, MotionInStages) {
  for (int v = 0; v < 30; ++v) {
    const Problem p = Make("ANEU_FISI_CIN", 6, v, 600 + v);
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    if (v % 2 == 1) {  // v, t1, t2, d3 → a, d1, d2, D, braking, mean
      const double vel = s[0], t1 = s[1], t2 = s[2], d3 = s[3];
      // The braking stage runs at the mean speed v/2, so t3 = 2·d3/v. For v = 20 and d3 = 50: t3 =
      // 5 s and the deceleration is −4 m/s².
      const double t3 = 2 * d3 / vel;
      EXPECT_NEAR(x[0], vel / t1, 1e-9);
      EXPECT_NEAR(x[1], vel * t1 / 2, 1e-6);
      EXPECT_NEAR(x[2], vel * t2, 1e-6);
      EXPECT_NEAR(x[3], x[1] + x[2] + d3, 1e-6);
      EXPECT_NEAR(x[4], -vel / t3, 0.005 + 1e-9);
      // The mean speed over the whole trip is the total distance x[3] over the three stage times.
      EXPECT_NEAR(x[5], x[3] / (t1 + t2 + t3), 0.005 + 1e-9);
    } else {  // a, t1, t2 → v, d1, d2, D, mean
      const double a = s[0], t1 = s[1], t2 = s[2];
      EXPECT_NEAR(x[0], a * t1, 1e-9);
      EXPECT_NEAR(x[1], a * t1 * t1 / 2, 1e-6);
      EXPECT_NEAR(x[2], a * t1 * t2, 1e-6);
      // The mean speed is checked from the printed stage distances.
      EXPECT_NEAR(x[4], (x[1] + x[2]) / (t1 + t2), 0.005 + 1e-9);
    }
  }
  // Odd variants say "Determine:", even ones "Calculate:". The solution's column spacing after
  // "m," is fixed.
  EXPECT_TRUE(Has(Make("ANEU_FISI_CIN", 6, 3, 1).Statement, "Determine:&LF"));
  EXPECT_TRUE(Has(Make("ANEU_FISI_CIN", 6, 3, 1).Solution, "& m,    "));
  EXPECT_TRUE(Has(Make("ANEU_FISI_CIN", 6, 4, 1).Statement, "Calculate:&LF"));
}

TEST_F(EarlierAlwaysReachedTest, AngularAcceleration) {
  for (int v = 0; v < 40; ++v) {
    const Problem p = Make("ANEU_FISI_CIN", 7, v, 700 + v);
    const int k = v % 4 + 1;
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    const double r = Has(p.Statement, "cm diameter") ? s[0] / 2 : s[0];
    const bool kmh = Has(p.Statement, "km/h");
    // Half a hundredth plus 0.05% of the value: answers are rounded, and some are worked from
    // givens rounded in turn.
    const auto tol = [](double value) { return std::fabs(value) * 0.0005 + 0.0051; };
    switch (k) {
      case 1: {  // r, f1, t, f2 → α, at, ac, n
        // α = Δω/t with rpm turned into rad/s. For f1 = 60, f2 = 120, t = 10: α = 0.628 rad/s² and
        // turns (90/60)·10 = 15.
        const double f1 = s[1], t = s[2], f2 = s[3], alpha = (f2 - f1) * kPi / 30 / t;
        EXPECT_NEAR(x[0], alpha, tol(alpha));
        EXPECT_NEAR(x[1], alpha * r / 100, tol(x[1]));
        const double w2 = kPi * f2 / 30 * r / 100;
        // The extra 5 allows for a large centripetal acceleration printed to fewer places.
        EXPECT_NEAR(x[2], w2 * w2 / r * 100, tol(x[2]) + 5);
        EXPECT_NEAR(x[3], (f1 + f2) / 60 / 2 * t, 0.051);  // turns at the mean rate
        EXPECT_TRUE(txt::StartsWith(p.Statement, "<1>A ")) << p.Statement;
        break;
      }
      case 2: {  // r, speed1, t, speed2 → ω2, α, n
        // Speeds divided by the radius in metres give angular speeds. e is how far a speed rounded
        // to hundredths can move ω.
        const double to = kmh ? 3.6 : 1, w1 = s[1] / to / (r / 100), w2 = s[3] / to / (r / 100), t = s[2];
        const double e = 0.0051 / (r / 100);  // the error of an angular speed read from a speed in hundredths
        EXPECT_NEAR(x[0], w2, e + 0.051);  // in tenths
        EXPECT_NEAR(x[1], (w2 - w1) / t, 2 * e / t + 0.051);
        EXPECT_NEAR(x[2], (w1 + w2) / 2 * t / (2 * kPi), e * t / (2 * kPi) + 0.051);
        break;
      }
      case 3: {  // r, n, f2 from rest → α = ω²/(4πn), at, ac, v
        // From rest, ω² = 2αθ with θ = 2πn. For 600 rpm (62.83 rad/s) and n = 50: α = 3947.8/628.3
        // = 6.283.
        const double n = s[1], w2 = kPi * s[2] / 30, alpha = w2 * w2 / (2 * 2 * kPi * n);
        EXPECT_NEAR(x[0], alpha, alpha * 0.051 / n + 0.051);
        EXPECT_NEAR(x[3], w2 * r / 100, 0.0051);
        EXPECT_NEAR(x[2], x[3] * x[3] / r * 100, 0.002 * x[2] + 5);
        // The tangential acceleration is checked from the printed α, so its tolerance grows with
        // r.
        EXPECT_NEAR(x[1], x[0] * r / 100, 0.051 * r / 100 + 0.051);
        EXPECT_TRUE(txt::StartsWith(p.Statement, "<3>A ")) << p.Statement;
        break;
      }
      default: {  // r, speed1, t → ω1, α < 0, n, s
        // Decelerating to rest, ω falls linearly, so the angle is ω1·t/2. Turns divide it by 2π,
        // and the arc in metres multiplies it by r.
        const double w1 = (kmh ? s[1] / 3.6 : s[1]) / (r / 100), t = s[2];
        const double e = 0.0051 / (r / 100);
        EXPECT_NEAR(x[0], w1, e + 0.051);  // in tenths
        EXPECT_LT(x[1], 0);
        EXPECT_NEAR(x[1], -w1 / t, e / t + 0.0006);
        EXPECT_NEAR(x[2], w1 * t / 2 / (2 * kPi), e * t / (4 * kPi) + 0.051);
        EXPECT_NEAR(x[3], w1 * t / 2 * r / 100, e * t / 2 * r / 100 + 0.51);
        break;
      }
    }
  }
  // Variant 6 is sub-kind 3, which is worded as a pulley.
  EXPECT_TRUE(txt::StartsWith(Make("ANEU_FISI_CIN", 7, 6, 1).Statement, "<3>A pulley with a "));
}

// x(t) and y(t) read back from a vector markup "(...)i + (...)j".
struct Poly {
  // Keyed by power, so repeated terms of the same power add together.
  std::map<int, double> c;  // power → coefficient
};

// The coefficients of a polynomial in t as PolynomialMarkup writes it.
Poly ReadPoly(std::string text) {
  Poly p;
  // Spacing marks become spaces and "&." becomes ".", so std::stod can read the coefficients.
  text = txt::ReplaceAll(txt::ReplaceAll(text, "& ", " "), "&.", ".");
  text = txt::ReplaceAll(text, "&+It&-I", "t");
  // A term is an optional sign, an optional coefficient, and an optional t with a one-digit power.
  // The regex can also match empty text, which the loop skips.
  static const std::regex kTerm(R"(([-+]?)\s*(\d*(?:\.\d+)?)(t(?:\^(\d))?)?)");
  std::string s = txt::ReplaceAll(text, " ", "");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kTerm); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    // Empty matches and bare signs carry neither coefficient nor t, so they are skipped.
    if (m.length() == 0 || (m[2].str().empty() && m[3].str().empty())) continue;
    // A missing coefficient means 1, so "-t^2" adds −1 at power 2.
    const double value = (m[1] == "-" ? -1 : 1) * (m[2].str().empty() ? 1 : std::stod(m[2].str()));
    // "t" alone is power 1, and a number without t is power 0. For example, "3t^2-2t+5" gives {2:
    // 3, 1: −2, 0: 5}.
    const int power = m[3].str().empty() ? 0 : (m[4].str().empty() ? 1 : std::stoi(m[4].str()));
    p.c[power] += value;
  }
  return p;
}

// The two components of "(...) i + (...) j" (a component may be a plain number).
std::pair<Poly, Poly> ReadVector(const std::string& markup) {
  // The i and j unit markups, which bound the two components.
  const std::string i = "&+B#VED(i#VED)&-B", j = "&+B#VED(j#VED)&-B";
  const size_t at = markup.find(i), jt = markup.find(j);
  // With no i term the x component is zero. The y component then runs from the start up to j.
  std::string x = at == std::string::npos ? "0" : markup.substr(0, at);
  std::string y = markup.substr(at == std::string::npos ? 0 : at + i.size(), jt - (at == std::string::npos ? 0 : at + i.size()));
  // Spacing marks and the parentheses around a component are removed before the terms are read.
  for (std::string* s : {&x, &y}) {
    *s = txt::ReplaceAll(txt::ReplaceAll(*s, "& ", ""), "(", "");
    *s = txt::ReplaceAll(*s, ")", "");
  }
  // A component that is empty or only a sign before j stands for 1: "+ j" becomes "+1".
  if (y.empty() || y == "+" || y == "-") y += "1";
  return {ReadPoly(x), ReadPoly(y)};
}

double Value(const Poly& p, double t) {
  double s = 0;
  // Sums each coefficient times t to its power. An empty map gives 0.
  for (const auto& [power, c] : p.c) s += c * std::pow(t, power);
  return s;
}

TEST_F(EarlierAlwaysReachedTest, VectorKinematicsPolynomials) {
  // Values at t = 0.5, 1.5, 2.5 stand for the polynomials; derivatives by differences of exact cubics.
  const auto derivative = [](const Poly& p) {
    Poly d;
    for (const auto& [power, c] : p.c)
      if (power > 0) d.c[power - 1] += c * power;
    return d;
  };
  for (int v = 0; v < 40; ++v) {
    const Problem p = Make("ANEU_FISI_CIN", 4, v, 800 + v);
    // The r, v and a vectors printed after their "=" signs.
    const auto vectorAfter = [](const std::string& text, const std::string& name) {
      // The markup that opens a named vector function, such as r(t) =, up to the space after the
      // equals sign.
      const std::string head = "#VED(&+B&+I" + name + "&-I&-B#VED)(&+It&-I)& =& ";
      const size_t at = text.find(head);
      EXPECT_NE(at, std::string::npos) << name << " in " << text;
      std::string rest = text.substr(at + head.size());
      // Keeps the text up to the closing j marker, whose length is 14, so one vector is read and
      // nothing after it.
      return rest.substr(0, rest.find("#VED(j#VED)&-B") + 14);
    };
    // Statement and solution are searched together, because a vector may be given in one and asked
    // in the other. The first occurrence wins.
    const std::string all = p.Statement + p.Solution;
    const auto [rx, ry] = ReadVector(vectorAfter(all, "r"));
    const auto [vx, vy] = ReadVector(vectorAfter(all, "v"));
    const auto dvx = derivative(rx), dvy = derivative(ry);
    for (double t : {0.5, 1.5, 2.5}) {
      EXPECT_NEAR(Value(vx, t), Value(dvx, t), 1e-9) << all;
      EXPECT_NEAR(Value(vy, t), Value(dvy, t), 1e-9) << all;
    }
    // Exactly one cubic term between x and y.
    EXPECT_EQ(rx.c.count(3) + ry.c.count(3), 1u) << all;
    const auto x = Printed(p.Solution);
    const auto s = Printed(p.Statement);
    if (v % 4 == 1) {  // speed at t1
      // The time asked for is the statement's last number. Speed is the length of v there, to half
      // a tenth.
      const double t1 = s.back();
      EXPECT_NEAR(x.back(), std::hypot(Value(vx, t1), Value(vy, t1)), 0.05 + 1e-9);
    } else if (v % 4 == 3) {  // distance from the origin at t1
      const double t1 = s.back();
      EXPECT_NEAR(x.back(), std::hypot(Value(rx, t1), Value(ry, t1)), 0.05 + 1e-9);
    }
  }
}

// Each earlier type's short title is removed in turn. Each problem must still be written through
// re-creation, with that key as the only miss.
TEST_F(EarlierFallbackTest, FallbackTypesThroughReCreation) {
  const std::vector<std::pair<std::string, int>> types = {
      {"DIN", 3},  {"DIN", 4},  {"DIN", 5},  {"DIN", 6},  {"DIN", 7},  {"ELE", 3},  {"ELE", 4},
      {"ELE", 5},  {"ELE", 10}, {"ELE", 11}, {"ELE", 12}, {"ELE", 15}, {"MOD", 4}};
  std::uint64_t seed = 77;
  for (const auto& [topic, type] : types) {
    UseTextsWithout("S_" + topic + "_" + std::to_string(type));
    // Variants 0 to 71 and the far 8999 are made for every type, with the module name built from
    // the topic.
    for (int v = 0; v <= 71; ++v) Make(type, v, seed++, 1, 1, "ANEU_FISI_" + topic);
    Make(type, 8999, seed++, 1, 1, "ANEU_FISI_" + topic);
  }
}

TEST_F(EarlierFallbackTest, SpecialRelativity) {
  UseTextsWithout("S_MOD_4");
  const double c = 3e8;
  for (int v = 0; v < 40; ++v) {
    const Problem p = Make(4, v, 1600 + v, 1, 1, "ANEU_FISI_MOD");
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    // The data line ends in c = 3&E8, which the number reader reads as 3e8.
    EXPECT_EQ(s.back(), c);
    EXPECT_TRUE(Has(p.Statement, "&+IData: &+Ic&-I = 3&E8& m/s.&LF"));
    const auto near3 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 6e-3); };
    // Speeds above 1 are read as m/s and divided by c; smaller values are fractions of c. For
    // example, 2.4e8 becomes 0.8.
    const auto beta = [&](double speed) { return speed > 1 ? speed / c : speed; };
    switch (v % 5) {
      case 0: {  // τ, speed → t = τ/√(1−β²), d = βct
        // Time dilation. For τ = 4 and β = 0.6: t = 5, and the distance is 0.6·3e8·5 = 9e8 m.
        const double b = beta(s[1]), t = s[0] / std::sqrt(1 - b * b);
        near3(x[0], t);
        near3(x[1], b * c * t);
        break;
      }
      case 1:  // L0, L → β
      case 4: {  // m0, m → β
        // Lengths give L/L0 and masses m0/m, each in the order the statement prints them.
        const double ratio = v % 5 == 1 ? s[1] / s[0] : s[0] / s[1];
        const double b = std::sqrt(1 - ratio * ratio);  // from 3-figure givens: a looser match
        EXPECT_NEAR(x[0], b, 0.02);
        EXPECT_NEAR(x[1], x[0] * c, x[1] * 6e-3);
        break;
      }
      case 2: {  // m0, speed → m
        const double b = beta(s[1]);
        near3(x[0], s[0] / std::sqrt(1 - b * b));
        break;
      }
      default: {  // L0, speed → L
        const double b = beta(s[1]);
        near3(x[0], s[0] * std::sqrt(1 - b * b));
        break;
      }
    }
  }
  Make(4, 8999, 1, 1, 1, "ANEU_FISI_MOD");
}

// The stick's and the starship's speed, asked from a printed proper value and
// the printed value it shrinks or grows to: the fraction of c and the speed in
// m/s are each the speed a reader works from those two, rounded to 3 figures
// (not the m/s of the rounded fraction).
TEST_F(EarlierFallbackTest, SpeedWorkedFromThePrintedLengthsAndMasses) {
  // Removing the title sends every variant through the earlier relativity routine.
  UseTextsWithout("S_MOD_4");
  const double c = 3e8;
  for (int n = 0; n < 150; ++n)
    for (const int v : {5 * n + 1, 5 * n + 4}) {
      const Problem p = Make(4, v, 1700 + v, 1, 1, "ANEU_FISI_MOD");
      const auto s = Printed(p.Statement), x = Printed(p.Solution);
      ASSERT_EQ(x.size(), 2u) << p.Solution;
      // β comes from the two printed givens. The answers must equal this value and βc, each to
      // three printed figures.
      const double ratio = v % 5 == 1 ? s[1] / s[0] : s[0] / s[1], beta = std::sqrt(1 - ratio * ratio);
      const std::string where = p.Statement + " | " + p.Solution;
      gen_test::ExpectToPrintedFigures(x[0], beta, 3, where);
      gen_test::ExpectToPrintedFigures(x[1], beta * c, 3, where);
    }
}

TEST_F(EarlierFallbackTest, ConnectedBlocks) {
  UseTextsWithout("S_DIN_3");
  for (int v = 0; v < 50; ++v) {
    const Problem p = Make(3, v, 2100 + v, 1, 1, "ANEU_FISI_DIN");
    auto s = Printed(p.Statement);
    const auto x = Printed(p.Solution);
    s.pop_back();  // the g of the data line
    // Answers are in hundredths (h2) or thousandths with a relative margin (h3).
    const auto h2 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, 0.0051); };
    const auto h3 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, 0.00051 + exact * 1e-3); };
    switch (v % 5) {
      case 0: {  // m1, m2, h: Newton's law along each block
        // Atwood machine: a = (m2 − m1)g/(m1 + m2). For m1 = 2 and m2 = 3: a = 1.96 and T =
        // 2·11.76 = 23.52.
        const double m1 = s[0], m2 = s[1], a = (m2 - m1) * g / (m1 + m2), T = m1 * (g + a);
        h2(x[0], a);
        h2(x[1], T);
        // The tension must also satisfy the heavier block's equation, tested with the printed
        // values.
        EXPECT_NEAR(m2 * g - x[1], m2 * x[0], 0.01 * m2 + 0.01);
        h3(x[2], std::sqrt(2 * s[2] / a));
        break;
      }
      case 1: {  // ("block 1") m1, ("block 2") a, ("block 2", "block 1") t → m2, T, d
        // s[1] and s[3] skip the block numbers printed in the labels. Time is the last number.
        const double m1 = s[1], a = s[3], t = s.back();
        h2(x[1], m1 * (g + a));
        EXPECT_NEAR(x[0] * (g - a), x[1], 0.01 * (g - a) + 0.01);
        h3(x[2], a * t * t / 2);
        break;
      }
      case 2: {  // m1, m2, µ, h
        // Friction µm1g on the table's block. The net force on both is m2g minus friction.
        const double m1 = s[0], m2 = s[1], mu = s[2], fr = mu * m1 * g, a = (m2 * g - fr) / (m1 + m2);
        EXPECT_GT(a, 1);
        h2(x[0], a);
        h2(x[1], fr);
        h2(x[2], m2 * (g - a));  // the hanging block's law gives the same tension
        h3(x[3], std::sqrt(2 * s[3] / a));
        break;
      }
      case 3: {  // θ, µ, m1, m2, h
        const double th = s[0] * kPi / 180, mu = s[1], m1 = s[2], m2 = s[3];
        // Along the incline the block also loses m1g·sinθ. The hanging block pulls it up the
        // slope.
        const double fr = mu * m1 * g * std::cos(th), a = (m2 * g - fr - m1 * g * std::sin(th)) / (m1 + m2);
        h2(x[0], a);
        h2(x[1], fr);
        h2(x[2], m1 * a + fr + m1 * g * std::sin(th));  // along the slope for the block on it
        h3(x[3], std::sqrt(2 * s[4] / a));
        break;
      }
      default: {  // µ, m1, m2, m3
        const double mu = s[0], m1 = s[1], m2 = s[2], m3 = s[3], fr = mu * m2 * g;
        // Three blocks: the two hanging ones differ by (m3 − m1)g, and friction acts on the middle
        // one.
        const double a = (m3 - m1) * g / (m1 + m2 + m3) - fr / (m1 + m2 + m3);
        h2(x[0], fr);
        h2(x[1], a);
        h2(x[2], m1 * (g + a));
        h2(x[3], m3 * (g - a));
        // The net tension on the middle block minus friction must give m2·a, using the printed
        // numbers.
        EXPECT_NEAR(x[3] - x[2] - x[0], m2 * x[1], 0.03 + m2 * 0.005);
        break;
      }
    }
  }
}

TEST_F(EarlierFallbackTest, PressureOfSolidsAndTheAtmosphere) {
  UseTextsWithout("S_DIN_4");
  const double atm = 101325;
  for (int v = 0; v < 50; ++v) {
    const Problem p = Make(4, v, 1700 + v, 1, 1, "ANEU_FISI_DIN");
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    const auto near3 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 5e-3); };
    switch (v % 10) {
      // Pressure is weight over area, with the area given in cm². Both answers print the same
      // value.
      case 0: near3(x[0], s[0] * g / (s[1] / 1e4)); EXPECT_EQ(x[0], x[1]); break;
      case 1: near3(x[0], (s[0] + s[1]) * g / (3 * kPi * s[2] * s[2] / 4 / 1e4)); break;
      case 2: {  // m, b, a → two feet, one foot; the article of the mass
        const double m = s[0];
        near3(x[0], m * g / (2 * s[1] * s[2] / 1e4));
        near3(x[1], 2 * m * g / (2 * s[1] * s[2] / 1e4));
        // "An" exactly when the mass is 80 to 89, whose spoken form starts with a vowel.
        EXPECT_EQ(txt::StartsWith(p.Statement, "An "), m >= 80 && m <= 89) << p.Statement;
        break;
      }
      case 3: near3(x[0], s[0] * s[1] / 1e4 * atm); break;
      case 4: near3(x[0], s[0] * g / 4 / (s[2] * 1000) * 1e4); break;  // m, 4 tires, p kPa
      case 5: near3(x[0], g / (s[0] / 1e4)); break;
      case 6: near3(x[0], s[0] / (s[1] * s[2] / 1e4)); break;
      // Masses here have the form 45 + 10k.
      case 7: near3(x[0], s[0] * g / (4 * s[2] * s[3] / 1e4)); EXPECT_EQ(std::fmod(s[0] - 45, 10), 0); break;
      case 8: near3(x[0], s[0] * s[1] * atm); break;
      default: EXPECT_NEAR(x[0], atm * s[0] / 1e4, atm * s[0] / 1e4 * 5e-4); break;
    }
  }
}

TEST_F(EarlierFallbackTest, HydrostaticPressure) {
  UseTextsWithout("S_DIN_5");
  const double atm = 101325;
  const std::map<int, const char*> trenches = {{7, "Puerto Rico"}, {15, "Japan"}, {23, "Izu-Bonin"},
                                               {71, "Atacama"},    {63, "Mariana"}};
  for (int v = 0; v < 72; ++v) {
    const Problem p = Make(5, v, 1800 + v, 1, 1, "ANEU_FISI_DIN");
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    const auto near3 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 5e-3); };
    // Reads the word that says how many times atmospheric pressure is asked; 0 means none was
    // found.
    const auto timesAsked = [&] {
      const char* words[] = {"three", "four", "five", "six", "seven", "eight"};
      for (int n = 3; n <= 8; ++n)
        if (Has(p.Statement, std::string(" ") + words[n - 3] + " times")) return n;
      return 0;
    };
    switch (v % 8) {
      case 0: near3(x[0], 1000 * g * s[0]); break;
      case 1: near3(x[0], s[0] * g * s[1]); break;
      case 2: near3(x[0], s[0] * g * s[1] + atm); break;  // ρ, h, then the printed 101325
      // Depth where total pressure is n atmospheres: (n−1)·atm/(ρg). For n = 3 in water:
      // 2·101325/9800 = 20.68 m.
      case 3: near3(x[0], (timesAsked() - 1) * atm / (g * s[1])); break;
      case 4: near3(x[0], s[0] * g * s[1]); break;
      case 5: near3(x[0], (timesAsked() - 1) * atm / (g * s[0])); break;
      case 6: near3(x[0], s[1] * g * s[0]); break;  // depth, then density
      default: {
        // A depth printed in km is turned into metres. Density is the last number.
        const double h = s[0] * (Has(p.Statement, "& km.") ? 1000 : 1), rho = s.back();
        near3(x[1], rho * g * h + atm);
        // The first answer is the total pressure expressed in atmospheres.
        EXPECT_NEAR(x[0], x[1] / atm, x[0] * 6e-3);
        // The variants in the table name a specific trench.
        if (trenches.count(v)) { EXPECT_TRUE(Has(p.Statement, std::string("The ") + trenches.at(v) + " Trench")); }
        break;
      }
    }
  }
}

TEST_F(EarlierFallbackTest, HydraulicLift) {
  UseTextsWithout("S_DIN_6");
  for (int v = 0; v < 40; ++v) {
    const Problem p = Make(6, v, 1900 + v, 1, 1, "ANEU_FISI_DIN");
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    // Areas in m^2 whatever the unit printed (the "_1" scripts are skipped by the reader).
    const auto areas = [&](size_t nth, double value) {
      // Finds the nth "m^2" or "cm^2" unit in the statement. The statement must hold at least
      // nth+1 of them.
      static const std::regex kArea(R"(& (c?m)\^2)");
      auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kArea);
      for (size_t i = 0; i < nth; ++i) ++it;
      return (*it)[1] == "cm" ? value / 1e4 : value;
    };
    switch (v % 4) {
      // Pascal's principle: F2 = F1·A2/A1, with both areas in m².
      case 0: EXPECT_NEAR(x[0], s[0] * areas(1, s[2]) / areas(0, s[1]), x[0] * 5e-4); break;
      case 1: {
        int n = 0;
        const char* words[] = {"three", "four", "five", "six", "seven", "eight"};
        for (int k = 3; k <= 8; ++k)
          if (Has(p.Statement, std::string(words[k - 3]) + " times larger")) n = k;
        // Whole-number multiples, so the answer must match exactly. Force grows when applied to
        // the smaller piston.
        EXPECT_EQ(x[0], Has(p.Statement, "applied to the smaller") ? s[0] * n : s[0] / n);
        break;
      }
      case 2: {  // F1, A1, F2 → A2 in the unit asked
        // The unit asked decides whether the printed answer is in cm² or m².
        const bool cm = Has(p.Statement, "in& cm^2");
        const double a2 = areas(0, s[1]) * s[2] / s[0];
        EXPECT_NEAR(cm ? x[0] / 1e4 : x[0], a2, a2 * 5e-4);
        EXPECT_TRUE(Has(p.Solution, cm ? "& cm^2" : "& m^2"));
        break;
      }
      // Forces scale with the square of the diameter ratio.
      default: EXPECT_NEAR(x[0], s[1] * std::pow(s[2] / s[0], 2), x[0] * 5e-4); break;
    }
  }
}

TEST_F(EarlierFallbackTest, Buoyancy) {
  UseTextsWithout("S_DIN_7");
  for (int v = 0; v < 48; ++v) {
    const Problem p = Make(7, v, 2000 + v, 1, 1, "ANEU_FISI_DIN");
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    const auto near4 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 6e-4); };
    switch (v % 6) {
      case 0: {  // V, 1000, ρm → upthrusts
        // A volume in dm³ is turned into m³. Upthrust is ρVg in water, then in the second liquid.
        const double vol = Has(p.Statement, "dm^3") ? s[0] / 1000 : s[0];
        near4(x[0], vol * 1000 * g);
        near4(x[1], vol * s[2] * g);
        break;
      }
      case 1:
      case 3: {  // Vc, weight, weight of one cm^3 of the liquid → displaced weight, sink or float, density
        const double vc = s[0], w = s[1], per = s[2];
        near4(x[0], vc * per);
        // Densities in kg/m³ from weights per cm³. The body sinks when it is denser than the
        // liquid.
        const double rho = w / vc / g * 1e6, liquid = per / g * 1e6;
        EXPECT_NEAR(x[1], rho, rho * 2e-3);
        EXPECT_TRUE(Has(p.Solution, rho > liquid ? "Sink" : "Float"));
        // "An" for volumes of 8, 11 and 18, whose spoken forms start with a vowel.
        EXPECT_EQ(txt::StartsWith(p.Statement, "An "), vc == 8 || vc == 11 || vc == 18);
        break;
      }
      case 2: near4(x[0], s[0] * g - s[1] * g); break;  // m, V dm^3
      case 4: {  // weights in air and water → V, ρ
        // Loss of weight in water gives the volume, printed in cm³. Density is the mass over that
        // volume.
        const double vol = (s[0] - s[1]) / (1000 * g);
        EXPECT_NEAR(x[0], vol * 1e6, x[0] * 2e-3);
        EXPECT_NEAR(x[1], s[0] / g / vol, x[1] * 2e-2);
        break;
      }
      default: near4(x[0], s[0] * 1000); break;
    }
  }
}

// The older module called directly, as re-creation calls it after a missed text.
class EarlierOlderModuleTest : public gen_test::GeneratorsTest {
 protected:
  // The older module is called directly, so there is no routine-found or missed-key check, only
  // the clean-text checks.
  Problem Older(const std::string& module, int type, int variant, std::uint64_t seed) {
    const Problem p = gen_test::GenerateOlder(module, type, variant, seed);
    ExpectClean(p, Where(module, type, variant));
    return p;
  }
};

TEST_F(EarlierOlderModuleTest, CurrentResistanceAndCapacitors) {
  // Handbook resistivities in Ω·m. The printed value must lie within 5.5% of its material's value.
  const std::map<std::string, double> resistivity = {
      {"nichrome", 1.2e-6}, {"copper", 1.69e-8}, {"aluminium", 2.79e-8}, {"tungsten", 5.65e-8},
      {"iron", 9.71e-8},    {"platinum", 1.06e-7}, {"silver", 1.55e-8}, {"steel", 1.3e-7},
      {"gold", 2.22e-8},    {"nickel", 6.4e-8},  {"tin", 1.15e-7}};
  for (int v = 0; v < 90; ++v) {
    const Problem p = Older("ATEM_FISI_ELE", 4, v, 2500 + v);
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    const auto near = [](double printed, double exact, double rel) { EXPECT_NEAR(printed, exact, std::fabs(exact) * rel); };
    // Currents printed in mA are turned into amperes.
    const auto amperes = [](const std::string& text, double value) { return Has(text, "& mA") ? value / 1000 : value; };
    const std::string all = p.Statement + " " + p.Solution;
    switch (v % 15 + 1) {
      case 1: near(x[0], s[0] * s[1], 5e-3); break;      // V = IR
      case 2: near(x[0], s[0] / s[1], 5e-3); break;      // I = V/R
      case 3: near(x[0], s[0] / s[1], 5e-3); break;      // R = V/I
      case 4: {  // E, r, I → U = E − Ir
        // The terminal voltage is the emf minus the drop inside the source. The current is always
        // given in mA here.
        const double i = amperes(p.Statement, s[2]);
        EXPECT_TRUE(Has(p.Statement, "& mA"));
        near(x[0], s[0] - i * s[1], 5e-3);
        break;
      }
      // Charge is It, with t in hours or minutes.
      case 5: near(x[0], s[0] * (Has(p.Statement, "hour?") ? 3600 : 60), 5e-3); break;  // Q = It
      case 6: near(amperes(p.Solution, x[0]), s[0] / (s[1] * 60), 5e-3); break;
      case 7: near(x[0], s[0] / s[1], 5e-3); break;
      case 8: near(x[0], s[2] / (s[0] / (s[1] * 60)), 5e-3); break;  // R = V/I
      case 9: near(x[0], s[0] * s[2] / (s[1] / 1e6), 1e-2); break;   // R = ρL/A (ρ to 3 figures)
      case 10: near(x[0], s[2] * (s[1] / 1e6) / s[0], 1e-2); break;  // ρ = RA/L (R to 3 figures)
      case 11: {  // d, L, ρ
        // The diameter is in mm, so the area in m² is πd²/4 divided by 1e6.
        const double area = kPi * s[0] * s[0] / 4 / 1e6;
        near(x[0], s[2] * s[1] / area, 1e-2);
        std::string material;
        // The statement names exactly one material from the table.
        for (const auto& [name, rho] : resistivity)
          if (Has(p.Statement, " " + name + " wire")) material = name;
        ASSERT_FALSE(material.empty());
        EXPECT_NEAR(s[2], resistivity.at(material), resistivity.at(material) * 0.055);
        break;
      }
      case 12: {  // E, I, R → r = E/I − R, U = IR
        const double i = amperes(p.Statement, s[1]);
        // r = E/I − R. The margin grows with E/I because the current is rounded.
        EXPECT_NEAR(x[0], s[0] / i - s[2], 0.05 + 0.002 * s[0] / i);
        near(x[1], i * s[2], 6e-4);
        break;
      }
      default: {  // Q = CV with the prefixes
        // Capacitance, voltage and charge are read with their prefixes from the statement and
        // solution together.
        const double C = WithPrefix(all, "F"), V = WithPrefix(all, "V"), Q = WithPrefix(all, "C");
        near(Q, C * V, 5e-4);
        break;
      }
    }
  }
}

TEST_F(EarlierOlderModuleTest, MagneticFieldOfCurrents) {
  const double mu0 = 4 * kPi * 1e-7;
  for (int v = 0; v < 77; ++v) {
    const Problem p = Older("ATEM_FISI_ELE", 10, v, 2600 + v);
    auto s = Printed(p.Statement);
    const auto x = Printed(p.Solution);
    // "4&pi&E-7" is read as two numbers, 4 and −7. Both are dropped so the givens keep their
    // places.
    if (Has(p.Statement, "Permeability")) s.resize(s.size() - 2);  // 4&pi&E-7
    const auto near3 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 5e-3); };
    const int k = v % 11 + 1;
    // Only sub-kind 4 prints the µ0 symbol.
    EXPECT_EQ(Has(p.Statement, "&mu_0"), k == 4);
    switch (k) {
      // Field of a long wire, µ0·I/(2πr) with r in cm. For I = 10 and r = 5: 4e-5 T.
      case 1: near3(x[0], mu0 * s[0] / (2 * kPi * s[1] / 100)); break;
      case 2: near3(x[0], mu0 * s[2] * s[0] / (2 * s[1] / 100)); break;
      case 3: near3(x[0], mu0 * s[0] * s[1] / (2 * kPi * s[2] / 100)); break;
      case 4: EXPECT_NEAR(x[0] / 100, mu0 * s[0] / (2 * kPi * s[1]), x[0] / 100 * 5e-3); break;
      case 5: EXPECT_NEAR(x[0], s[1] * 2 * kPi * (s[0] / 100) / mu0, x[0] * 5e-3); break;
      case 6: near3(x[0], s[0] * s[2] * (s[1] / 1e4) * s[3] * std::cos(s[4] * kPi / 180)); break;
      case 7: near3(x[0], mu0 * (s[1] + s[2]) / (kPi * s[0] / 100)); break;
      case 8: {
        const double b = mu0 * s[0] / (2 * kPi * s[1] / 100);
        near3(x[0], b);
        near3(x[1], s[2] / 1e6 * s[3] * b);
        break;
      }
      case 9: near3(x[0], mu0 * s[2] * s[0] / (s[1] / 100)); break;
      case 10: {  // L cm, I, B, g → F = ILB, m = F/g with 3 figures (never "0 kg")
        // F = ILB with L in cm. The mass it can hold is F/g, and it must print as positive.
        const double force = s[0] / 100 * s[1] * s[2];
        EXPECT_NEAR(x[0], force, 1e-9);
        near3(x[1], force / g);
        EXPECT_GT(x[1], 0);
        break;
      }
      default: {  // I, (x; y; z) → the field's component and sign
        // The point lies off the wire along y or along z. Its distance is that coordinate in
        // metres.
        const double y = s[2], z = s[3], r = (y != 0 ? std::fabs(y) : std::fabs(z)) / 100;
        const double b = mu0 * s[0] / (2 * kPi * r);
        // A point on y gives a k component with the sign of y. A point on z gives a j component
        // with the opposite sign of z.
        if (y != 0) {
          EXPECT_TRUE(Has(p.Solution, "#VEC(k#VEC)"));
          near3(x[0], y > 0 ? b : -b);
        } else {
          EXPECT_TRUE(Has(p.Solution, "#VEC(j#VEC)"));
          near3(x[0], z > 0 ? -b : b);
        }
        break;
      }
    }
  }
}

TEST_F(EarlierOlderModuleTest, Induction) {
  const double mu0 = 4 * kPi * 1e-7;
  for (int v = 0; v < 77; ++v) {
    const Problem p = Older("ATEM_FISI_ELE", 12, v, 2700 + v);
    auto s = Printed(p.Statement);
    const auto x = Printed(p.Solution);
    if (Has(p.Statement, "Permeability")) s.resize(s.size() - 2);  // 4&pi&E-7
    const auto near3 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 6e-3); };
    // Inductances printed in mH are turned into henries.
    const auto henries = [](const std::string& text, double value) { return Has(text, "mH") ? value / 1000 : value; };
    switch (v % 11 + 1) {
      // Mean emf n·A·ΔB/t, with the final field below half the initial one.
      case 1: near3(x[0], s[0] * (s[1] / 1e4) * (s[2] - s[3]) / s[4]); EXPECT_LT(s[3], s[2] / 2); break;
      case 2: near3(x[0], s[0] * (s[1] / 1e4) * s[3]); break;  // n, A, B0, k
      // Solenoid inductance µ0·µr·n²·A/ℓ, with A in cm² and ℓ in cm.
      case 3: near3(henries(p.Solution, x[0]), mu0 * s[3] * s[0] * s[0] * (s[1] / 1e4) / (s[2] / 100)); break;
      case 4: near3(x[0], s[1] / 1000 * s[2] / s[0]); break;  // Φ = LI/N
      case 5: {  // n, E, I → Φ = 2E/(nI), L = 2E/I²
        near3(x[0], 2 * s[1] / (s[0] * s[2]));
        near3(henries(p.Solution, x[1]), 2 * s[1] / (s[2] * s[2]));
        break;
      }
      // The given rate of change of current is negative, so L = −emf/rate comes out positive.
      case 6: near3(henries(p.Solution, x[0]), -s[1] / s[0]); EXPECT_LT(s[1], 0); break;
      case 7: near3(x[0], s[0] / 100 * s[1] * s[2]); break;
      case 8: near3(x[0], s[1] * s[0] / s[2]); break;  // V2 = V1 I1 / I2
      case 9: {  // n, A, ℓ, µr, I0, t
        const double l = mu0 * s[3] * s[0] * s[0] * (s[1] / 1e4) / (s[2] / 100);
        near3(x[0], l);
        near3(x[1], l * s[4] / s[5]);
        break;
      }
      case 10: {  // ℓ, A, L, µr → n = √(Lℓ/(µ0 µr A))
        const double l = henries(p.Statement, s[2]);
        // Turns solved from the solenoid formula. This answer is rounded, so the margin is
        // relative.
        EXPECT_NEAR(x[0], std::sqrt(l * (s[0] / 100) / (mu0 * s[3] * s[1] / 1e4)), x[0] * 4e-3);
        break;
      }
      // Peak emf is LI0ω, and the second answer repeats ω.
      default: near3(x[0], s[0] / 1000 * s[1] * s[2]); EXPECT_EQ(x[1], s[2]); break;  // L, I0, ω
    }
  }
}

TEST_F(EarlierOlderModuleTest, Electrostatics) {
  const double K = 9e9;
  std::set<std::string> marks;
  for (int v = 0; v < 160; ++v) {
    const Problem p = Older("ATEM_FISI_ELE", 3, v, 2800 + v);
    std::smatch m;
    // The leading mark, such as "1" or "3.2", picks the sub-kind. Its digits are removed later by
    // Printed.
    ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"(^<(\d(?:\.\d)?)>)"))) << p.Statement;
    const std::string mark = m[1];
    marks.insert(mark);
    auto s = Printed(p.Statement);
    const auto x = Printed(p.Solution);
    const auto near4 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 2e-3); };
    // Two balls on threads of length L spread to angle A. Their separation is 2L·sin(A/2), and the
    // charge is printed in µC.
    if (mark == "1") {  // m g, L cm, A → q² = mg tan(A/2) (2L sin(A/2))² / K
      const double mass = s[0] / 1000, L = s[1] / 100, half = s[2] / 2 * kPi / 180;
      const double q = std::sqrt(mass * g * std::tan(half) * std::pow(2 * L * std::sin(half), 2) / K);
      near4(x[0] / 1e6, q);
    } else if (mark == "2.1") {  // m, E, A → q = mg tan A / E
      near4(x[0] / 1000, s[0] / 1000 * g * std::tan(s[2] * kPi / 180) / s[1]);
    } else if (mark == "2.2") {  // m, A, q mC → E
      near4(x[0], s[0] / 1000 * g * std::tan(s[1] * kPi / 180) / (s[2] / 1000));
    } else if (mark[0] == '3') {
      // y = |q| E x² / (2 m v²) with the data line's mass and charge last.
      const bool withCharge = mark != "3.3";
      // The data line ends with mass, then charge. Sub-kind 3.3 asks for the charge, so its data
      // line has only the mass.
      const double q = withCharge ? std::fabs(s.back()) : 0, mass = withCharge ? s[s.size() - 2] : s.back();
      if (mark == "3.1") near4(x[0], q * s[1] * s[2] * s[2] / (2 * mass * s[0] * s[0]));
      if (mark == "3.2") near4(x[0], std::sqrt(q * s[0] * s[1] * s[1] / (2 * mass * s[2])));
      if (mark == "3.3") near4(x[0], s[3] * 2 * mass * s[0] * s[0] / (s[1] * s[2] * s[2]));
      if (mark == "3.4") near4(x[0], s[2] * 2 * mass * s[0] * s[0] / (q * s[1] * s[1]));
      // Exactly one of the two deflection pictures appears, and it agrees with the sign of the
      // charge.
      const bool bentDown = Has(p.Statement, "F_DESV_p.GIF");
      EXPECT_NE(bentDown, Has(p.Statement, "F_DESV_n.GIF"));
      if (withCharge) { EXPECT_EQ(bentDown, s.back() > 0); }
      if (mark == "3.3") { EXPECT_TRUE(txt::StartsWith(p.Statement, "<3.3> A particle ")); }
    } else {  // |q| V = m v² / 2, K = m v² / 2
      if (mark == "4.1") {
        // The charge is the last number and the mass the one before it.
        const double q = std::fabs(s.back()), mass = s[s.size() - 2], V = s[0];
        near4(x[0], std::sqrt(2 * q * V / mass));
        near4(x[1], q * V);
      } else if (mark == "4.2") {
        near4(x[0], s[0] * s[1] * s[1] / (2 * s[2]));
        near4(x[1], s[0] * s[1] * s[1] / 2);
      } else if (mark == "4.3") {
        near4(x[0], 2 * s[0] * s[2] / (s[1] * s[1]));
        near4(x[1], s[0] * s[2]);
      } else {  // the statement names no particle whose mass would contradict the data
        EXPECT_TRUE(txt::StartsWith(p.Statement, "<4.4> A particle is accelerated")) << p.Statement;
        const double q = std::fabs(s.back()), mass = s[s.size() - 2], speed = s[0];
        near4(x[0], mass * speed * speed / (2 * q));
        near4(x[1], mass * speed * speed / 2);
      }
    }
  }
  // 160 variants must show all 11 marks.
  EXPECT_EQ(marks.size(), 11u);  // every sub-kind met
}

TEST_F(EarlierOlderModuleTest, FallbackTypesOverEveryVariant) {
  const std::vector<std::pair<std::string, int>> types = {
      {"ATEM_FISI_DIN", 3},  {"ATEM_FISI_DIN", 4},  {"ATEM_FISI_DIN", 5},  {"ATEM_FISI_DIN", 6},
      {"ATEM_FISI_DIN", 7},  {"ATEM_FISI_ELE", 3},  {"ATEM_FISI_ELE", 4},  {"ATEM_FISI_ELE", 5},
      {"ATEM_FISI_ELE", 10}, {"ATEM_FISI_ELE", 11}, {"ATEM_FISI_ELE", 12}, {"ATEM_FISI_ELE", 15},
      {"ATEM_FISI_MOD", 4}};
  std::uint64_t seed = 31;
  for (const auto& [module, type] : types) {
    // Every earlier type over variants 0 to 71 and 8999, without going through re-creation.
    for (int v = 0; v <= 71; ++v) Older(module, type, v, seed++);
    Older(module, type, 8999, seed++);
  }
}

TEST_F(EarlierOlderModuleTest, ElectricPower) {
  for (int v = 0; v < 60; ++v) {
    const Problem p = Older("ATEM_FISI_ELE", 5, v, 2200 + v);
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    const auto near3 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 5e-3); };
    const auto amperes = [](const std::string& text, double value) { return Has(text, "& mA") ? value / 1000 : value; };
    switch (v % 10 + 1) {
      case 1: near3(x[0], s[0] / amperes(p.Statement, s[1])); break;
      case 2: {
        const double i = amperes(p.Statement, s[1]);
        near3(x[0], s[0] / i);
        near3(x[1], s[0] / i / i);
        // "An" for values whose spoken form starts with a vowel: 8, 11, 18 and 80 to 89.
        EXPECT_EQ(txt::StartsWith(p.Statement, "An "), s[0] == 8 || s[0] == 11 || s[0] == 18 || (s[0] >= 80 && s[0] < 90));
        break;
      }
      case 3: {  // P kW, V, minutes
        // I = P/V, energy over the minutes in joules and in kWh. For 2 kW at 230 V for 10 min:
        // 8.70 A, 1.2e6 J, 0.333 kWh.
        const double i = s[0] * 1000 / s[1], e = s[0] * 1000 * s[2] * 60;
        near3(x[0], i);
        near3(x[1], s[1] / i);
        near3(x[2], e);
        near3(x[3], e / 3.6e6);
        break;
      }
      case 4: {  // V (3 figures), P → I, R: the rounding of V shows twice in R
        const double i = s[1] / s[0];
        EXPECT_NEAR(amperes(p.Solution, x[0]), i, i * 6e-3);
        // The margin is doubled because R = V²/P uses the rounded voltage twice.
        EXPECT_NEAR(x[1], s[0] / i, s[0] / i * 1.2e-2);
        break;
      }
      case 5: near3(x[0], s[0] * s[1]); near3(x[1], s[0] / s[1]); EXPECT_GT(x[1], 3); break;
      case 6: {  // P, time, price → cost in hundredths
        // Time in days or hours becomes seconds. J/3.6e6 gives kWh, which is multiplied by the
        // price.
        const double t = s[1] * (Has(p.Statement, "& days") ? 86400 : 3600);
        EXPECT_NEAR(x[0], s[0] * s[2] * t / 3.6e6, 0.0051 + s[0] * t / 3.6e6 * s[2] * 5e-3);
        EXPECT_GT(x[0], 0.2);
        break;
      }
      case 7: {
        const double e = s[0] * s[1] * 3600 * s[2];
        near3(x[0], e);
        near3(x[1], e / 3.6e6);
        break;
      }
      case 8: {  // P, R → U = √(PR), I = P/U
        const double u = std::sqrt(s[0] * s[1]);
        near3(x[0], u);
        near3(amperes(p.Solution, x[1]), s[0] / u);
        break;
      }
      case 9: {
        // Series circuit: one current V/ΣR. Each resistor gets IR and I²R.
        const double i = s[3] / (s[0] + s[1] + s[2]);
        for (int k = 0; k < 3; ++k) {
          near3(x[k], i * s[k]);
          near3(x[3 + k], i * i * s[k]);
        }
        break;
      }
      default: {  // R1, R2, R1, I1 → I2, P
        // The voltage across R1 gives the current in R2. Power is the sum of V²/R over both.
        const double v1 = s[3] * s[0];
        near3(x[0], v1 / s[1]);
        near3(x[1], v1 * v1 / s[0] + v1 * v1 / s[1]);
        break;
      }
    }
  }
}

TEST_F(EarlierOlderModuleTest, Capacitors) {
  for (int v = 0; v < 70; ++v) {
    const Problem p = Older("ATEM_FISI_ELE", 15, v, 2300 + v);
    const std::string all = p.Statement + " " + p.Solution;
    const double C = WithPrefix(all, "F"), U = WithPrefix(all, "V"), Q = WithPrefix(all, "C"), E = WithPrefix(all, "J");
    // A capacitance that is an answer is worked from the printed givens and printed to three figures.
    const bool capacitanceAsked = Has(p.Solution, "F,") || Has(p.Solution, "F.");
    // A capacitance that is an answer is rounded, so Q = CU gets a looser margin.
    EXPECT_NEAR(Q, C * U, C * U * (capacitanceAsked ? 5.5e-3 : 5e-4)) << all;
    // Stored energy must agree with both Q²/2C and CU²/2.
    EXPECT_NEAR(E, Q * Q / (2 * C), E * 2e-3) << all;
    EXPECT_NEAR(E, C * U * U / 2, E * 1e-3) << all;
  }
}

TEST_F(EarlierOlderModuleTest, ChargeInMagneticField) {
  for (int v = 0; v < 72; ++v) {
    const Problem p = Older("ATEM_FISI_ELE", 11, v, 2400 + v);
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    const auto near = [](double printed, double exact, double rel) { EXPECT_NEAR(printed, exact, std::fabs(exact) * rel); };
    const int k = v % 6 + 1;
    if (k == 1 || k == 2 || k == 4 || k == 5) {
      const char* names[] = {"An electron", "A proton", "An alpha particle", "A positron", "A particle",
                             "An electron", "A proton", "An alpha particle"};
      // Particle names repeat every 8 variants while the sub-kinds repeat every 6, so the name is
      // indexed by v % 8.
      EXPECT_TRUE(txt::StartsWith(p.Statement, "<" + std::to_string(k) + ">" + names[v % 8])) << p.Statement;
    }
    // The data line ends with mass, then charge.
    const double m = s[s.size() - 2], q = s.back();  // the data line
    switch (k) {
      case 1: {  // v, B → R = mv/(qB), f = qB/(2πm)
        // R = mv/(qB) and f = qB/(2πm). The 3% margin covers rounded data.
        near(x[0], m * s[0] / (q * s[1]), 0.03);
        near(x[1], q * s[1] / (2 * kPi * m), 0.005);
        break;
      }
      case 2: {  // v, R → B = mv/(qR), T = 2πR/v
        near(x[0], m * s[0] / (q * s[1]), 0.03);
        near(x[1], 2 * kPi * s[1] / s[0], 0.005);
        break;
      }
      case 3: {  // m, v, B, a → q = ma/(vB), R = v²/a
        near(x[0] / 1e6, s[0] * s[3] / (s[1] * s[2]), 0.01);
        near(x[1], s[1] * s[1] / s[3], 0.005);
        break;
      }
      case 4: {  // R, B → v = qBR/m, a = v²/R
        near(x[0], q * s[1] * s[0] / m, 0.03);
        // Checked from the printed speed, so the rounding is doubled.
        near(x[1], x[0] * x[0] / s[0], 0.06);
        break;
      }
      case 5: {  // U, B → v = √(2qU/m), R = mv/(qB), F = qvB
        const double speed = std::sqrt(2 * q * s[0] / m);
        near(x[0], speed, 0.03);
        near(x[1], m * speed / (q * s[1]), 0.03);
        near(x[2], q * speed * s[1], 0.03);
        break;
      }
      default: {  // m, v, θ, B, q µC → F = qvB sin θ, a = F/m
        // F = qvB·sinθ, with q in µC and θ in degrees.
        const double force = s[4] / 1e6 * s[1] * s[3] * std::sin(s[2] * kPi / 180);
        near(x[0], force, 0.03);
        near(x[1], force / s[0], 0.03);
        break;
      }
    }
  }
}

// ---------------------------------------------------------------- dynamics

int DynamicsKind(const std::string& s) { return txt::StartsWith(s, "<4 ok>") ? 4 : s[1] - '0'; }

TEST_F(EarlierAlwaysReachedTest, MixedDynamics) {
  std::set<int> seen;
  for (int v = 0; v < 48; ++v) {
    const Problem p = Make("ANEU_FISI_DIN", 2, v, 900 + v);
    // The digit after "<" gives the sub-kind. The "<4 ok>" mark also counts as 4.
    const int k = DynamicsKind(p.Statement);
    ASSERT_EQ(k, v % 8 + 1);
    seen.insert(k);
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    // Half a step of the answer's print precision.
    const auto close = [](double printed, double exact, double step) { EXPECT_NEAR(printed, exact, step / 2 + 1e-9); };
    switch (k) {
      case 1: {  // m, v, t, friction kN → a, d, F (kN)
        const double m = s[0], speed = s[1], t = s[2], fr = s[3];
        close(x[0], speed / t, 0);
        close(x[1], speed * t / 2, 1e-6);
        // The driving force is ma plus friction, both in kN. Friction is given as a whole number.
        close(x[2], (m * x[0] + fr * 1000) / 1000, 1e-9);
        EXPECT_EQ(fr, std::floor(fr));
        break;
      }
      case 2: {  // m, s, a1, a1, T → W, T up, T down, |a2|
        const double m = s[0], a1 = s[2], T = s[4];
        close(x[0], m * g, 1e-9);
        close(x[1], m * (g + a1), 1e-9);
        close(x[2], m * (g - a1), 1e-9);
        // The printed tension gives the second acceleration. It is "(downward)" when the tension
        // is below the weight.
        close(x[3], std::fabs(T / m - g), 1e-9);
        EXPECT_EQ(Has(p.Solution, "(downward)"), T < m * g);
        EXPECT_NE(x[3], a1);
        break;
      }
      case 3: {  // m g, x1 cm, x2 cm → F, k, m2
        // Mass in grams and stretches in cm. k = mg/x1, and the second mass scales with the
        // stretch.
        const double m = s[0] / 1000, x1 = s[1] / 100, x2 = s[2] / 100;
        close(x[0], m * g, 0.01);
        close(x[1], m * g / x1, 0.01);
        close(x[2], m * x2 / x1 * 1000, 0.1);
        break;
      }
      case 4: {  // L cm, m, r cm → T, ω, rpm, Fc
        const double L = s[0] / 100, m = s[1], r = s[2] / 100;
        // Conical pendulum: cosα = √(L² − r²)/L, so T = mg/cosα.
        const double cosA = std::sqrt(L * L - r * r) / L;
        close(x[0], m * g / cosA, 0.01);
        // T sin a = m ω² r with sin a = r/L
        EXPECT_NEAR(x[1], std::sqrt(x[0] / (m * L)), 0.01);
        // rpm is ω·30/π, compared from the printed ω.
        close(x[2], x[1] * 30 / kPi, 0.2);
        close(x[3], m * g * r / std::sqrt(L * L - r * r), 0.01);
        break;
      }
      case 5:
      case 6:
      case 7: {
        // 5: m, θ, L, µ; 6: m, u, θ, µ; 7: θ, m, F, µ, t
        const double m = k == 7 ? s[1] : s[0], theta = (k == 5 ? s[1] : k == 6 ? s[2] : s[0]) * kPi / 180;
        const double mu = k == 7 ? s[3] : s[3];
        const double N = m * g * std::cos(theta), fr = mu * N, P = m * g * std::sin(theta);
        close(x[0], N, 0.01);
        close(x[1], fr, 0.01);
        if (k == 5) {
          const double a = (P - fr) / m, L = s[2];
          close(x[2], a, 0.001);
          close(x[3], std::sqrt(2 * L / a), 0.001);
          close(x[4], std::sqrt(2 * L * a), 0.01);
        } else if (k == 6) {
          // Sliding up, gravity and friction both slow the block. Stop time is −u/a, distance
          // −u²/2a.
          const double a = -(P + fr) / m, u = s[1];
          close(x[2], a, 0.001);
          close(x[3], -u / a, 0.001);
          close(x[4], -u * u / (2 * a), 0.01);
        } else {
          // A push up the slope must win, so a > 0. The height gained is the distance times sinθ.
          const double a = (s[2] - P - fr) / m, t = s[4];
          EXPECT_GT(a, 0);
          close(x[2], a, 0.001);
          close(x[3], a * t, 0.01);
          close(x[4], a * t * t / 2 * std::sin(theta), 0.01);
        }
        break;
      }
      default: {  // R, θ, µ, vb → vmax1, vmax2, bank
        const double R = s[0], th = s[1] * kPi / 180, mu = s[2], vb = s[3];
        // The no-friction speed on the bank is √(gR·tanθ). Friction raises the limit, and the bank
        // for vb is atan(vb²/gR).
        close(x[0], std::sqrt(g * R * std::tan(th)), 0.01);
        close(x[1], std::sqrt(g * R * (std::sin(th) + mu * std::cos(th)) / (std::cos(th) - mu * std::sin(th))), 0.01);
        close(x[2], std::atan(vb * vb / (g * R)) * 180 / kPi, 0.01);
        EXPECT_LT(vb, x[0]);
        break;
      }
    }
  }
  EXPECT_EQ(seen.size(), 8u);
  // Group rules: p ≤ 37 sub-kinds 1-3, 38-50 the pendulum, above 50 the inclines and the curve.
  struct Case {
    int size, index, low, high;
  };
  // Expected sub-kind ranges for each group position, as the comment above gives them.
  const Case cases[] = {{2, 1, 4, 4}, {2, 2, 5, 8}, {3, 1, 1, 3}, {3, 2, 5, 8}, {3, 3, 5, 8}, {4, 1, 1, 3}, {4, 2, 4, 4}};
  for (const Case& c : cases)
    for (int v = 0; v < 8; ++v) {
      const int k = DynamicsKind(Make("ANEU_FISI_DIN", 2, v, 1000 + v, c.size, c.index).Statement);
      EXPECT_GE(k, c.low);
      EXPECT_LE(k, c.high);
    }
}

// ---------------------------------------------------------------- work

// The force components a·x² + b·y² + d·x + e·y + f read back from "(...)i + (...)j".
struct Quadratic {
  // Coefficients of x², y², x, y and the constant.
  double a = 0, b = 0, d = 0, e = 0, f = 0;
};
Quadratic ReadQuadratic(std::string text) {
  // Spacing, italic marks and "&." are removed before the terms are read.
  text = txt::ReplaceAll(txt::ReplaceAll(text, "& ", ""), "_ ", "");
  text = txt::ReplaceAll(txt::ReplaceAll(txt::ReplaceAll(text, "&+I", ""), "&-I", ""), "&.", ".");
  Quadratic q;
  // A term is a sign, whole-number digits, and an optional variable or square. Bare signs match
  // and are skipped.
  static const std::regex kTerm(R"(([-+]?)(\d*)(x\^2|y\^2|x|y)?)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kTerm); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    if (m[2].str().empty() && m[3].str().empty()) continue;
    const double c = (m[1] == "-" ? -1 : 1) * (m[2].str().empty() ? 1 : std::stod(m[2].str()));
    // The variable picks the field; no variable adds to the constant. For example, "3x^2-y+2"
    // gives a = 3, e = −1, f = 2.
    const std::string v = m[3];
    (v == "x^2" ? q.a : v == "y^2" ? q.b : v == "x" ? q.d : v == "y" ? q.e : q.f) += c;
  }
  return q;
}

TEST_F(EarlierAlwaysReachedTest, WorkOfAVectorForceIsTheLineIntegral) {
  for (int v = 0; v < 40; ++v) {
    const Problem p = Make("ANEU_FISI_TEP", 8, v, 1100 + v);
    const std::string& s = p.Statement;
    const bool parabola = v % 2 == 1;
    EXPECT_EQ(Has(s, "parabolic path"), parabola);
    // Fx runs from after "=& (" up to the i marker. The marker's length, 18, gives the start of
    // Fy.
    const size_t open = s.find("=& (") + 4, mid = s.find(")#VED(i#VED)& +& (");
    const Quadratic fx = ReadQuadratic(s.substr(open, mid - open));
    const size_t open2 = mid + 18, close2 = s.find(")#VED(j#VED)");
    const Quadratic fy = ReadQuadratic(s.substr(open2, close2 - open2));
    EXPECT_FALSE(Has(s, "xy")) << s;
    std::smatch m;
    // The path is y = kx or y = kx², with k = 1 when no digit is printed.
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(&\+Iy& =& (\d*)x)")));
    const double k = m[1].str().empty() ? 1 : std::stod(m[1].str());
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(&\+IA&-I\((\d+),& (\d+)\).*&\+IB&-I\((\d+),& (\d+)\))")));
    const double xA = std::stod(m[1]), xB = std::stod(m[3]);
    // Point A must lie on the path.
    EXPECT_EQ(std::stod(m[2]), parabola ? k * xA * xA : k * xA);
    // Simpson's rule on the path (exact for these polynomials of degree ≤ 6 with enough panels).
    const auto integrand = [&](double x) {
      // Along the path, F·dr = (Fx + Fy·dy/dx)·dx.
      const double y = parabola ? k * x * x : k * x, dy = parabola ? 2 * k * x : k;
      const double Fx = fx.a * x * x + fx.b * y * y + fx.d * x + fx.e * y + fx.f;
      const double Fy = fy.a * x * x + fy.b * y * y + fy.d * x + fy.e * y + fy.f;
      return Fx + Fy * dy;
    };
    // 2000 panels, an even number, as Simpson's rule needs.
    const int n = 2000;
    const double h = (xB - xA) / n;
    double w = integrand(xA) + integrand(xB);
    for (int i = 1; i < n; ++i) w += integrand(xA + i * h) * (i % 2 ? 4 : 2);
    w *= h / 3;
    // The value is read after the solution's first seven characters. kJ is scaled to joules.
    const double printed = NumberValue(p.Solution.substr(7)) * (Has(p.Solution, "kJ") ? 1000 : 1);
    EXPECT_NEAR(printed, w, std::fabs(w) * 1e-4 + 1e-3) << s << p.Solution;
    // kJ is used exactly when |W| is at least 1000 and below 1e6.
    EXPECT_EQ(Has(p.Solution, "kJ"), std::fabs(w) >= 1000 && std::fabs(w) < 1e6);
  }
}

TEST(EarlierWorkTest, WorkIsWrittenInJoulesOrKilojoules) {
  const std::pair<double, const char*> cases[] = {
      {10.0 / 3, "3&.3333 J"}, {12345.6, "12&.346 kJ"}, {-12345.6, "-12&.346 kJ"}, {999, "999 J"}, {1000, "1 kJ"}};
  for (const auto& [joules, text] : cases) EXPECT_EQ(earlier::tep::WorkMarkup(joules), text) << joules;
}

TEST_F(EarlierAlwaysReachedTest, WorkForceAndDistance) {
  for (int v = 0; v < 36; ++v) {
    const Problem p = Make("ANEU_FISI_TEP", 9, v, 1200 + v);
    const auto s = Printed(p.Statement);
    const double x = Printed(p.Solution)[0];
    ASSERT_EQ(s.size(), 2u) << p.Statement;
    const auto near4 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 5e-4); };
    switch (v % 6) {
      // W = F·d, or one of the two solved from the other.
      case 0: near4(x, s[1] / s[0]); break;       // d, W → F
      case 1: near4(x, s[0] * s[1]); break;       // F, d → W
      case 2: near4(x, s[1] / s[0]); break;       // F, W → d
      case 3: near4(x, s[0] * s[1]); break;       // F, d → W
      case 4: near4(x, s[1] / s[0]); break;       // d, W → F
      default: near4(x, s[1] / s[0]); EXPECT_GE(x, 10); break;  // F, W → d
    }
  }
}

// ---------------------------------------------------------------- sound

// The speeds of sound the tables give (m/s, 4 figures).
const std::map<std::string, double> kSpeeds = {
    {"aluminium", 5055}, {"brass", 3216}, {"iron", 3375},   {"steel", 5064},   {"copper", 3618},
    {"glass", 4557},     {"alcohol", 1158}, {"water", 1466}, {"sea water", 1507}, {"mercury", 1448},
    {"acetone", 1079},   {"carbon tetrachloride", 912}};

TEST_F(EarlierAlwaysReachedTest, SpeedOfSoundInMaterials) {
  for (int v = 0; v < 48; ++v) {
    const Problem p = Make("ANEU_FISI_VOS", 7, v, 1300 + v);
    const int k = v % 4 + 1;
    // Each statement opens with its sub-kind mark and a note that it repeats VOS 5.
    ASSERT_TRUE(txt::StartsWith(p.Statement, "<" + std::to_string(k) + " repeated in VOS 5> ")) << p.Statement;
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    // Sub-kind 2 gives the speed; the others ask for it first.
    const double speed = k == 2 ? s[0] : x[0];
    if (Has(p.Statement, "copper") && Has(p.Statement, "g/cm^3")) { EXPECT_TRUE(Has(p.Statement, "8&.94& g/cm^3")); }
    if (k != 3) {
      std::string material;
      // The longest matching name wins, so "sea water" is not taken as "water".
      for (const auto& [name, value] : kSpeeds)
        if (Has(p.Statement, "solid " + name + " ") || Has(p.Statement, "through " + name + " in the liquid"))
          if (name.size() > material.size()) material = name;
      ASSERT_FALSE(material.empty()) << p.Statement;
      EXPECT_NEAR(speed, kSpeeds.at(material), 0.5) << material;
    }
    switch (k) {
      case 1:  // f, ρ, E, l → v = √(E/ρ), λ, t
      case 4: {
        // Density in g/cm³ is scaled to kg/m³. v = √(E/ρ) and λ = v/f.
        const double f = s[0], rho = s[1] * (Has(p.Statement, "g/cm^3") ? 1000 : 1), modulus = s[2];
        EXPECT_NEAR(x[0], std::sqrt(modulus / rho), x[0] * 5e-4);
        EXPECT_NEAR(x[1], x[0] / f, x[1] * 1e-3);
        EXPECT_NEAR(x[2], k == 1 ? s[3] / x[0] : x[0] * s[3], x[2] * 1e-3);
        break;
      }
      case 2: {  // v, ρ, f, t → E = ρv², λ, d
        const double rho = s[1] * (Has(p.Statement, "g/cm^3") ? 1000 : 1);
        EXPECT_NEAR(x[0], rho * s[0] * s[0], x[0] * 1e-3);
        EXPECT_NEAR(x[1], s[0] / s[2], x[1] * 1e-3);
        EXPECT_NEAR(x[2], s[0] * s[3], x[2] * 1e-3);
        break;
      }
      default: {  // θ, f, M, γ, l → v = √(γRT/M); the molar mass in plain digits
        if (Has(p.Statement, "gaseous air")) { EXPECT_TRUE(Has(p.Statement, "28.84& g/mol")) << p.Statement; }
        // v = √(γRT/M), with T in kelvin and M in kg/mol. Air at 20 °C with γ = 1.4 gives about
        // 344 m/s.
        const double T = s[0] + 273.15, M = s[2] / 1000, gamma = s[3];
        EXPECT_FALSE(Has(p.Statement, "g/mol") && std::regex_search(p.Statement, std::regex(R"(\d&\.\d+& g/mol)")));
        EXPECT_NEAR(x[0], std::sqrt(gamma * 8.314 * T / M), x[0] * 5e-4);
        EXPECT_NEAR(x[2], s[4] / x[0], x[2] * 1e-3);
        break;
      }
    }
  }
}

TEST_F(EarlierAlwaysReachedTest, WavesOnStrings) {
  for (int v = 0; v < 36; ++v) {
    const Problem p = Make("ANEU_FISI_VOS", 5, v, 1400 + v);
    const int k = v % 6 + 1;
    EXPECT_TRUE(txt::StartsWith(p.Statement, "<" + std::to_string(k) + "> ")) << p.Statement;
    // Only the string-tension kinds 5 and 6 are checked against their numbers.
    if (k <= 4) continue;
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    std::smatch unit;
    ASSERT_TRUE(std::regex_search(p.Statement, unit, std::regex(R"(a mass of [\d&.]+& (k?g))")));
    // The string's mass is read in g or kg, so µ = mass/L in kg/m.
    const double L = s[0], mass = unit[1] == "kg" ? s[1] : s[1] / 1000;
    if (k == 5) {  // u = √(F/µ)
      const double M = s[2];
      EXPECT_LE(mass, M / 2);
      // u = √(Mg/µ), with the hanging mass at least twice the string's.
      EXPECT_NEAR(x[0], std::sqrt(M * g / (mass / L)), x[0] * 5e-4);
    } else {  // F = u²µ, M = F/g
      const double u = s[2];
      EXPECT_NEAR(x[0], u * u * mass / L, x[0] * 2e-3);
      EXPECT_NEAR(x[1], x[0] / g, x[1] * 2e-3 + 0.5);
    }
  }
}

TEST_F(EarlierAlwaysReachedTest, SoundAndEchoes) {
  for (int v = 0; v < 48; ++v) {
    const Problem p = Make("ANEU_FISI_VOS", 6, v, 1500 + v);
    const int k = v % 8 + 1;
    EXPECT_TRUE(txt::StartsWith(p.Statement, "<" + std::to_string(k) + "> ")) << p.Statement;
    const auto s = Printed(p.Statement), x = Printed(p.Solution);
    // Scales a value to metres from its printed unit. The text argument is not used.
    const auto metres = [&](const std::string& text, double value, const std::string& unit) {
      (void)text;
      return unit == "km" ? value * 1000 : unit == "cm" ? value / 100 : value;
    };
    // The nth unit printed after a digit, or an empty string when there are fewer.
    const auto unitAfter = [](const std::string& text, size_t nth) {
      static const std::regex kUnit(R"(\d& (km/h|m/s|km|cm|m|Hz|s)\b)");
      auto it = std::sregex_iterator(text.begin(), text.end(), kUnit);
      for (size_t i = 0; i < nth && it != std::sregex_iterator(); ++i) ++it;
      return it == std::sregex_iterator() ? std::string() : (*it)[1].str();
    };
    const auto near4 = [](double printed, double exact) { EXPECT_NEAR(printed, exact, std::fabs(exact) * 6e-4); };
    switch (k) {
      case 1: {  // λ, v, t → f, d
        const double lambda = metres(p.Statement, s[0], unitAfter(p.Statement, 0));
        const double speed = unitAfter(p.Statement, 1) == "km/h" ? s[1] / 3.6 : s[1];
        near4(x[0], speed / lambda);
        near4(metres(p.Solution, x[1], Has(p.Solution, "& km") ? "km" : "m"), speed * s[2]);
        break;
      }
      case 2: {  // λ, f, t → v, d
        const double lambda = metres(p.Statement, s[0], unitAfter(p.Statement, 0));
        near4(x[0], lambda * s[1]);
        break;
      }
      case 3: {  // f, v, d → λ, t
        const double speed = unitAfter(p.Statement, 1) == "km/h" ? s[1] / 3.6 : s[1];
        const double d = metres(p.Statement, s[2], Has(p.Statement, "& km.") ? "km" : "m");
        near4(metres(p.Solution, x[0], Has(p.Solution, "& cm") ? "cm" : "m"), speed / s[0]);
        near4(x[1], d / speed);
        break;
      }
      // An echo travels there and back, so d = vt/2. For 340 m/s and 3 s: 510 m.
      case 4: near4(x[0], s[0] * s[1] / 2); break;  // echo from the cliff
      case 5:
        near4(x[0], s[2] * s[0] / 2);
        near4(x[1], s[2] * (2 * s[0] + s[1]) / 2);
        break;
      case 6: near4(x[0], s[0] * s[1] / 2); break;  // sonar
      case 7: {  // X, t1, t2, v → h, x1 from d1² − x1² = d2² − x2²
        const double X = s[0], d1 = s[1] * s[3] / 2, d2 = s[2] * s[3] / 2;
        // Two echo paths to one point share its height. d1² − x1² = d2² − x2² with x1 + x2 = X
        // gives x1.
        const double x1 = (d1 * d1 - d2 * d2 + X * X) / (2 * X);
        EXPECT_NEAR(x[1], x1, 2);
        EXPECT_NEAR(x[0], std::sqrt(d1 * d1 - x1 * x1), 4);
        // The height must be at least a fifth of x1.
        EXPECT_GE(x[0] / x[1], 0.2 - 1e-3);
        break;
      }
      default: {  // the well
        const double d = x[0];
        // The same well as kind 8 of accelerated motion, with the same 0.06% margin on the printed
        // time.
        EXPECT_NEAR(s[0], std::sqrt(2 * d / g) + d / s[1], 0.0006 * s[0]);
        EXPECT_TRUE(Has(p.Statement, "<8> A rock is dropped from rest into a well"));
        break;
      }
    }
  }
}

}  // namespace
