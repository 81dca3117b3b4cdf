// The shared lists (unit conversions, scientific notation and rounding, vector
// calculus at points, true-or-false sets) through every caller of the numbers
// and kinematics modules. The answers are worked out again here from the
// numbers each item prints, with the unit factors, rounding rules and
// derivatives written out in the test.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/generation/catalogue.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_context.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/common/true_false.h"
#include "generators/common/vector_calculus.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

using gen_test::Entries;
using gen_test::Entry;
using gen_test::Generate;

// The module names the list tests pass to Generate; each list is reached by a type of both
// modules, so most tests run every seed through each name in turn.
const char* const kNrp = "ANEU_MATE_NRP";
const char* const kCin = "ANEU_FISI_CIN";

// The plain decimal text of a number's markup: no gaps, "." for the mark, "e" for the exponent.
std::string Plain(std::string m) {
  // Each code is replaced in place and the search resumes where the replacement began, so "0&.000_
  // 034_ 5" becomes "0.0000345" and "3&.45&E-5" becomes "3.45e-5".
  m = txt::Trim(m);
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"_ ", ""}, {"&.", "."}, {"&E", "e"}})
    for (size_t at = m.find(from); at != std::string::npos; at = m.find(from, at)) m.replace(at, from.size(), to);
  return m;
}
// std::stold reads the leading number of the plain text and throws std::invalid_argument when
// there is none, so markup that does not start with a number fails the test.
long double Number(const std::string& markup) { return std::stold(Plain(markup)); }

// Decimals a plain number text shows.
int DecimalsShown(const std::string& plain) {
  // Counts every character after the first "." and expects the unit already stripped: "12.50"
  // gives 2 and "470" gives 0.
  const size_t point = plain.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

// Keeps empty pieces and ends after the last separator: "a = b" split on " = " gives {"a", "b"},
// and text without the separator comes back as a single piece.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + separator.size();
  }
}

// "12 dag" -> the number and the unit.
std::pair<long double, std::string> Quantity(const std::string& text) {
  // Splits at the last space, so a number printed with digit gaps still reads whole once Plain has
  // removed them: "12 dag" gives {12, "dag"}.
  const std::string t = Plain(text);
  const size_t space = t.rfind(' ');
  return {std::stold(t.substr(0, space)), t.substr(space + 1)};
}

// ---------------------------------------------------------------- metric

// A ladder: each unit's power of ten in the ladder's base unit.
using Ladder = std::map<std::string, int>;
// A value v in unit a is v * 10^(ladder[a] - ladder[b]) in unit b; 3.5 hg in g is 3.5 * 10^(2 - 0)
// = 350.
const Ladder kMass = {{"kg", 3}, {"hg", 2}, {"dag", 1}, {"g", 0}, {"dg", -1}, {"cg", -2}, {"mg", -3}};
// Same powers as the mass ladder, one power of ten per place.
const Ladder kCapacity = {{"kL", 3}, {"hL", 2}, {"daL", 1}, {"L", 0}, {"dL", -1}, {"cL", -2}, {"mL", -3}};
// Same powers as the mass ladder; a step of 1 per place.
const Ladder kLength = {{"km", 3}, {"hm", 2}, {"dam", 1}, {"m", 0}, {"dm", -1}, {"cm", -2}, {"mm", -3}};
// Squared units move two powers per place, so 1 km^2 is 10^(6 - 0) = 1000000 m^2.
const Ladder kArea = {{"km^2", 6}, {"hm^2", 4}, {"dam^2", 2}, {"m^2", 0}, {"dm^2", -2}, {"cm^2", -4}, {"mm^2", -6}};
// ha = hm^2, a = dam^2, ca = m^2.
const Ladder kLand = {{"ha", 4}, {"a", 2}, {"ca", 0}};
// Cubed units move three powers per place; the kLitres powers sit on this scale, so 2 m^3 into L
// is 2 * 10^(0 - (-3)) = 2000.
const Ladder kVolume = {{"km^3", 9}, {"hm^3", 6}, {"dam^3", 3}, {"m^3", 0}, {"dm^3", -3}, {"cm^3", -6}, {"mm^3", -9}};
// kL = m^3, L = dm^3, mL = cm^3.
const Ladder kLitres = {{"kL", 0}, {"L", -3}, {"mL", -6}};

// One metric list as both modules ask it, with the bounds the test holds its items to.
struct MetricList {
  // The list's type number in the numbers module and in the kinematics module.
  int Nrp, Cin;
  Ladder Units;         // every unit the list may show
  Ladder Others;        // the second list of a mixed routine (empty for one ladder)
  int Step;             // powers of ten per place
  int Distance;         // 0: any
  // The closed range every answer must fall in, after conversion.
  double Low, High;
  // True when the statement is laid out in rows of three and so ends with an extra line end.
  bool ThreeColumns;
};
// NRP types 61 to 67 pair with CIN types 13 to 19, though not in order: volume is CIN 17 and the
// mixed area list CIN 16. Every row with a Distance of 0 has a second list, so the distance check
// never runs for them.
const MetricList kMetricLists[] = {
    {61, 13, kMass, {}, 1, 5, 0.01, 1e8, false},
    {62, 14, kLength, {}, 1, 5, 0.01, 1e8, false},
    {63, 15, kArea, {}, 2, 4, 0.009, 1e8, true},
    {64, 17, kVolume, {}, 3, 4, 0.002, 9.9e8, true},
    {65, 18, kCapacity, {}, 1, 5, 0.01, 1e8, false},
    {66, 19, kVolume, kLitres, 3, 0, 0.002, 9.9e8, true},
    {67, 16, kArea, kLand, 2, 0, 0.002, 9.9e8, true},
};

// Adds nothing to the shared generator fixture; it only names the list tests.
class SharedListsTest : public gen_test::GeneratorsTest {
};

// Reads each of eight items back as given parts and a target unit, and recomputes the answer from
// the ladders.
TEST_F(SharedListsTest, MetricAnswersAreTheGivenQuantitiesConvertedByTheirLadders) {
  for (const MetricList& list : kMetricLists) {
    for (const char* module : {kNrp, kCin}) {
      // Compares the text, not the pointers, to choose the type number for this module.
      const int type = module == std::string(kNrp) ? list.Nrp : list.Cin;
      for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // The seed serves as both the variant and the random seed, and eight items are asked for.
        const auto p = Generate(module, type, static_cast<int>(seed), 8, seed);
        const std::string where = std::string(module) + " " + std::to_string(type) + " seed " + std::to_string(seed);
        const auto given = Entries(p.Statement), answers = Entries(p.Solution);
        ASSERT_EQ(given.size(), 8u) << where;
        ASSERT_EQ(answers.size(), 8u) << where;
        // Rows of four end the statement with the last item; rows of three add one line.
        EXPECT_EQ(txt::Right(p.Statement, 6) == "&LF&LF", list.ThreeColumns) << where;
        for (size_t k = 0; k < given.size(); ++k) {
          const std::string& g = given[k].Text;
          // An item reads "... <target>:&SP=25:<parts>."; the target unit is the word before that
          // gap code, and the given parts follow it.
          const size_t stop = g.find(":&SP=25:");
          ASSERT_NE(stop, std::string::npos) << where << g;
          // Takes the text from just after the last space before the gap code up to the code
          // itself.
          const std::string target = g.substr(g.rfind(' ', stop) + 1, stop - g.rfind(' ', stop) - 1);
          ASSERT_EQ(txt::Right(g, 1), ".") << where;
          const auto [answer, answerUnit] = Quantity(answers[k].Text);
          EXPECT_EQ(answerUnit, target) << where;
          // The mixed lists convert from one list into the other (their units are told apart by name).
          const bool intoOthers = list.Others.count(target) > 0;
          // With one ladder, targets and sources are both Units; in a mixed list a target found in
          // Others takes its sources from Units, and any other target takes them from Others.
          const Ladder& targets = intoOthers ? list.Others : list.Units;
          const Ladder& sources = list.Others.empty() || intoOthers ? list.Units : list.Others;
          ASSERT_TRUE(targets.count(target)) << where << g;
          long double expected = 0;
          // Skips the 8 characters of ":&SP=25:" and drops the final "."; the parts are joined by
          // "  +  ", so "3.5 hg  +  12 dag" into g sums 350 + 120 = 470.
          for (const std::string& part : Split(g.substr(stop + 8, g.size() - stop - 9), "  +  ")) {
            const auto [v, unit] = Quantity(part);
            ASSERT_TRUE(sources.count(unit)) << where << " unit " << unit;
            expected += v * std::pow(10.0L, sources.at(unit) - targets.at(target));
            // Only single-ladder lists must convert between different units at most Distance
            // places apart; kg into mg is 6 places at step 1, which exceeds 5.
            if (list.Others.empty()) {
              EXPECT_NE(unit, target) << where;
              EXPECT_LE(std::abs(sources.at(unit) - targets.at(target)) / list.Step, list.Distance) << where << g;
            }
          }
          // The tolerance scales with the expected value and never falls below 1e-12, so large
          // answers are compared relatively.
          EXPECT_NEAR(static_cast<double>(answer), static_cast<double>(expected), 1e-12 * std::max(1.0L, expected))
              << where << ": " << g << " = " << answers[k].Text;
          // The answer must fall within the list's Low to High range after conversion.
          EXPECT_GE(static_cast<double>(answer), list.Low) << where;
          EXPECT_LE(static_cast<double>(answer), list.High) << where;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- one unit into another

// Each unit in metres, kilograms, or as a temperature scale.
const std::map<std::string, long double> kMetres = {{"mi", 1609.344L}, {"yd", 0.9144L}, {"ft", 0.3048L},
                                                    {"in", 0.0254L},   {"km", 1000},      {"m", 1},
                                                    {"cm", 0.01L},     {"mm", 0.001L}};
// The pound is 0.45359237 kg exactly and the ounce a sixteenth of it; a conversion is g *
// factor(from) / factor(to).
const std::map<std::string, long double> kKilograms = {
    {"lb", 0.45359237L}, {"oz", 0.45359237L / 16}, {"kg", 1}, {"g", 0.001L}};

long double Kelvin(long double t, const std::string& unit) {
  if (unit == "°C") return t + 273.15L;
  if (unit == "°F") return (t - 32) / 1.8L + 273.15L;
  return t;
}
// The inverse of Kelvin, so that any pair of scales converts through kelvin.
long double FromKelvin(long double k, const std::string& unit) {
  if (unit == "°C") return k - 273.15L;
  if (unit == "°F") return (k - 273.15L) * 1.8L + 32;
  return k;
}

// "G unit = A unit" read back and the answer checked against the given converted.
struct PairList {
  int Nrp, Cin;
  const char* Name;
  // The most decimals an answer may show, which also sets the tolerance of half a unit in the last
  // place.
  int Decimals;
};

TEST_F(SharedListsTest, ImperialAndTemperatureAnswersMatchTheFactorsToTheDecimalsShown) {
  // Length and mass round to 3 decimals; the Celsius and Kelvin lists round to 2.
  const PairList lists[] = {{101, 22, "length", 3}, {102, 23, "mass", 3}, {99, 20, "celsius", 2}, {100, 21, "kelvin", 2}};
  for (const PairList& list : lists) {
    for (const char* module : {kNrp, kCin}) {
      const int type = module == std::string(kNrp) ? list.Nrp : list.Cin;
      for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Variants 0 to 12, taken from the seed.
        const int variant = static_cast<int>(seed % 13);
        // 27 items are asked for but only 26 come back, the maximum these lists hold.
        const auto p = Generate(module, type, variant, 27, seed);
        const std::string where = std::string(module) + " " + std::to_string(type) + " seed " + std::to_string(seed);
        const auto given = Entries(p.Statement), answers = Entries(p.Solution);
        // Every list must give exactly 26 statement items and 26 answers.
        ASSERT_EQ(given.size(), 26u) << where;
        ASSERT_EQ(answers.size(), 26u) << where;
        // These lists end their statement with a blank line.
        EXPECT_EQ(txt::Right(p.Statement, 6), "&LF&LF") << where;
        // No item's text may appear twice in one problem.
        std::set<std::string> shown;
        for (size_t k = 0; k < given.size(); ++k) {
          EXPECT_TRUE(shown.insert(given[k].Text).second) << where << " repeats " << given[k].Text;
          // An answer reads "<given> <unit> = <answer> <unit>".
          const auto sides = Split(answers[k].Text, " = ");
          ASSERT_EQ(sides.size(), 2u) << where;
          const auto [g, gu] = Quantity(sides[0]);
          const auto [a, au] = Quantity(sides[1]);
          // The statement shows the same given and a blank where the answer goes.
          EXPECT_EQ(given[k].Text, sides[0] + " = &+U            &-U " + au) << where;
          // The unit is cut off at the last space before the decimals are counted.
          EXPECT_LE(DecimalsShown(Plain(sides[1]).substr(0, Plain(sides[1]).rfind(' '))), list.Decimals) << where;
          long double expected;
          if (list.Decimals == 2) {
            // Both temperature lists give whole temperatures only.
            EXPECT_EQ(g, std::floor(g)) << where << " a whole given temperature";
            // NRP 99 is the Celsius list, which only converts between °C and °F.
            if (list.Nrp == 99) {
              EXPECT_TRUE((gu == "°C" && au == "°F") || (gu == "°F" && au == "°C")) << where;
              // The two directions alternate from the variant.
              EXPECT_EQ(gu, (variant + static_cast<int>(k) + 1) % 2 == 0 ? "°C" : "°F") << where;
            } else {
              // The Kelvin list cycles through all six ordered pairs of scales: variant 3, item 0
              // picks (3 + 0 + 1) % 6 = 4, so °F into K.
              static const char* const kCycle[][2] = {{"°C", "°F"}, {"°F", "°C"}, {"°C", "K"},
                                                      {"K", "°C"},  {"°F", "K"},  {"K", "°F"}};
              const auto* c = kCycle[(variant + static_cast<int>(k) + 1) % 6];
              EXPECT_EQ(gu, c[0]) << where;
              EXPECT_EQ(au, c[1]) << where;
            }
            // Both scales go through kelvin, so one pair of functions covers every direction.
            expected = FromKelvin(Kelvin(g, gu), au);
          } else {
            // NRP 101 is the length list; the other non-temperature list uses the mass table.
            const auto& table = list.Nrp == 101 ? kMetres : kKilograms;
            ASSERT_TRUE(table.count(gu) && table.count(au)) << where << answers[k].Text;
            expected = g * table.at(gu) / table.at(au);
          }
          // Half a unit in the last allowed decimal, plus 1e-9 of slack: 0.0005 for three
          // decimals.
          EXPECT_LE(std::abs(a - expected), 0.5L * std::pow(10.0L, -list.Decimals) + 1e-9L)
              << where << ": " << answers[k].Text << " expected " << static_cast<double>(expected);
        }
      }
    }
  }
}

// Seconds in each unit, by the names and symbols the list prints.
long double SecondsIn(const std::string& unit) {
  // at throws std::out_of_range on a unit missing from the table, which fails the test at that
  // item.
  static const std::map<std::string, long double> kSeconds = {
      {"weeks", 604800}, {"days", 86400}, {"hours", 3600}, {"h", 3600},
      {"minutes", 60},   {"min", 60},     {"seconds", 1},  {"s", 1}};
  return kSeconds.at(unit);
}

// Both the unit names and the symbols map to seconds, so a target written as "hours" matches an
// answer in "h".
TEST_F(SharedListsTest, TimeAnswersAreExactWholeNumbersAndNoTwoItemsShareTheirUnits) {
  for (const char* module : {kNrp, kCin}) {
    // NRP 117 and CIN 24 call the same time list.
    const int type = module == std::string(kNrp) ? 117 : 24;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      // 30 items are asked for and only 16 come back, the list's maximum.
      const auto p = Generate(module, type, static_cast<int>(seed), 30, seed);
      const std::string where = std::string(module) + " seed " + std::to_string(seed);
      const auto given = Entries(p.Statement), answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 16u) << where;
      ASSERT_EQ(answers.size(), 16u) << where;
      // Unlike the metric and temperature lists, this one does not end with a blank line.
      EXPECT_NE(txt::Right(p.Statement, 6), "&LF&LF") << where;
      std::set<std::pair<long double, long double>> pairs;
      for (size_t k = 0; k < given.size(); ++k) {
        // An item reads "... <target>:  <number> <unit>"; the target name is the word before the
        // colon.
        const size_t colon = given[k].Text.find(":  ");
        ASSERT_NE(colon, std::string::npos) << where;
        const std::string targetName = given[k].Text.substr(given[k].Text.rfind(' ', colon) + 1,
                                                            colon - given[k].Text.rfind(' ', colon) - 1);
        const auto [v, from] = Quantity(given[k].Text.substr(colon + 3));
        const auto [w, to] = Quantity(answers[k].Text);
        const long double a = SecondsIn(from), b = SecondsIn(to);
        // The target is checked by its seconds, not its spelling.
        EXPECT_EQ(SecondsIn(targetName), b) << where;
        EXPECT_NE(a, b) << where;
        // Weeks and days are never paired, in either direction.
        EXPECT_FALSE(std::min(a, b) == 86400 && std::max(a, b) == 604800) << where << " weeks and days";
        EXPECT_EQ(w, std::floor(w)) << where;
        // Exact in long double because the answers are whole numbers: 3 h into min gives 3 * 3600
        // = 180 * 60.
        EXPECT_EQ(v * a, w * b) << where << ": " << given[k].Text << " = " << answers[k].Text;
        // The pair is ordered, so h into min and min into h may both appear, but neither twice.
        EXPECT_TRUE(pairs.insert({a, b}).second) << where << " repeats " << given[k].Text;
      }
    }
  }
}

// ---------------------------------------------------------------- notation and rounding

// The text of a number rounded half up to `decimals` decimals (a negative count rounds the whole part).
std::string RoundedText(const std::string& number, int decimals) {
  // Works on the digits as one integer: "47351" to -2 gives (47351 + 50) / 100 = 474, then 47400;
  // "0.1996" to 3 gives (1996 + 5) / 10 = 200, padded to "0.200".
  const size_t point = number.find('.');
  std::string digits = number;
  int shown = 0;
  if (point != std::string::npos) {
    digits.erase(point, 1);
    shown = static_cast<int>(number.size() - point - 1);
  }
  // The point is gone from the digits, so stoll reads the number scaled up by its shown decimals.
  std::int64_t m = std::stoll(digits);
  const int drop = shown - decimals;
  std::int64_t scale = 1;
  for (int k = 0; k < drop; ++k) scale *= 10;
  // Adding half the divisor before the integer division rounds halves up, so 2.45 to one decimal
  // gives (245 + 5) / 10 = 25.
  m = (m + scale / 2) / scale;
  if (decimals < 0) {
    for (int k = 0; k < -decimals; ++k) m *= 10;
    return std::to_string(m);
  }
  std::string out = std::to_string(m);
  if (decimals == 0) return out;
  while (static_cast<int>(out.size()) <= decimals) out = "0" + out;
  // Puts the point back that many digits from the right, after padding has left at least one digit
  // before it.
  return out.substr(0, out.size() - static_cast<size_t>(decimals)) + "." + out.substr(out.size() - static_cast<size_t>(decimals));
}

TEST_F(SharedListsTest, RoundingAnswersAreTheNearestMultipleHalvesUpWithThePlacesDecimals) {
  // The names map is built from the loaded texts, so it holds whatever wording the texts give each
  // place.
  std::map<std::string, int> places;  // place name -> decimals kept (negative: whole places)
  // RoundE1 to RoundE6 name whole places, stored as -1 to -6.
  for (int p = 1; p <= 6; ++p) places[GetTextMAT("RoundE" + std::to_string(p), -1)] = -p;
  // RoundE-1 to RoundE-8 name decimal places, stored as 1 to 8.
  for (int p = 1; p <= 8; ++p) places[GetTextMAT("RoundE-" + std::to_string(p), -1)] = p;
  for (int type : {42, 72}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      // Variants 0 to 7, taken from the seed.
      const int variant = static_cast<int>(seed % 8);
      const auto p = Generate(kNrp, type, variant, 30, seed);
      const std::string where = "type " + std::to_string(type) + " seed " + std::to_string(seed);
      const auto given = Entries(p.Statement), answers = Entries(p.Solution);
      // Type 42 gives 8 items and type 72 gives 10.
      ASSERT_EQ(given.size(), type == 42 ? 8u : 10u) << where;
      ASSERT_EQ(answers.size(), given.size()) << where;
      for (size_t k = 0; k < given.size(); ++k) {
        const std::string g = Plain(given[k].Text);
        const size_t space = g.find(' ');
        // An item reads "<number> <place>." after Plain; the place is everything after the first
        // space, less the final character.
        const std::string place = g.substr(space + 1, g.size() - space - 2);
        ASSERT_TRUE(places.count(place)) << where << g;
        const int decimals = places[place];
        // Type 42 rounds only to whole places, and type 72 only to decimals.
        EXPECT_EQ(decimals < 0, type == 42) << where;
        EXPECT_EQ(Plain(answers[k].Text), RoundedText(g.substr(0, space), decimals)) << where << ": " << g;
      }
    }
  }
}

TEST_F(SharedListsTest, BothNotationFormsOfAnItemAreEqualAndExponentsNeverRepeatTheTwoBefore) {
  for (int type : {73, 74}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      const auto p = Generate(kNrp, type, static_cast<int>(seed), 30, seed);
      const std::string where = "type " + std::to_string(type) + " seed " + std::to_string(seed);
      const auto given = Entries(p.Statement), answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 10u) << where;
      ASSERT_EQ(answers.size(), 10u) << where;
      std::vector<int> exponents;
      for (size_t k = 0; k < given.size(); ++k) {
        // Type 73 gives the ordinary form and asks for the scientific one; type 74 does the
        // reverse.
        const std::string& ordinary = type == 73 ? given[k].Text : answers[k].Text;
        const std::string& scientific = type == 73 ? answers[k].Text : given[k].Text;
        EXPECT_EQ(ordinary.find("&E"), std::string::npos) << where << ordinary;
        // One non-zero digit, a point, at least one further digit and a signed exponent, after
        // Plain has turned "&E" into "e".
        const std::regex kScientific(R"(^-?(\d)\.(\d+)e(-?\d+)$)");
        std::smatch m;
        const std::string s = Plain(scientific);
        ASSERT_TRUE(std::regex_match(s, m, kScientific)) << where << scientific;
        // The mantissa's last digit is not 0, so trailing zeros are never shown.
        EXPECT_NE(m[2].str().back(), '0') << where;
        EXPECT_NE(m[1].str(), "0") << where;
        // Exact equality: both texts denote the same decimal, so stold reads them to the same long
        // double.
        EXPECT_EQ(Number(ordinary), Number(scientific)) << where << ": " << ordinary << " vs " << scientific;
        EXPECT_EQ(ordinary[0] == '-', scientific[0] == '-') << where;
        exponents.push_back(std::stoi(m[3].str()));
        const size_t n = exponents.size();
        // An exponent must differ from each of the two items before it.
        if (n >= 2) {
          EXPECT_NE(exponents[n - 1], exponents[n - 2]) << where;
        }
        if (n >= 3) {
          EXPECT_NE(exponents[n - 1], exponents[n - 3]) << where;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- vector calculus

struct Term {
  // C is the coefficient and E the powers of x, y and z.
  long double C = 1;
  std::array<int, 3> E{};
  int Component = -1;  // 0, 1, 2 for i, j, k; -1 in a scalar field
};

// The field text read back: its terms and the point.
struct ParsedField {
  // Terms in the order they are printed.
  std::vector<Term> Terms;
  // The point's x, y and z.
  std::array<long double, 3> P{};
};

// Reads "<name> = <terms>,     &+IP&-I(<x>&, <y>&, <z>)"; throws std::runtime_error when either
// marker is missing.
ParsedField ParseField(const std::string& given) {
  ParsedField f;
  // That marker is 14 characters long, which the point parsing skips past.
  const size_t eq = given.find(" = "), end = given.find(",     &+IP&-I(");
  if (eq == std::string::npos || end == std::string::npos) throw std::runtime_error("no field in " + given);
  std::string body = given.substr(eq + 3, end - eq - 3);
  // Optional sign, optional digits, italic variables each with an optional single-digit power, and
  // an optional bold unit vector.
  const std::regex kTerm(R"(\s*([-+])?\s*(\d*)((?:&\+I[xyz]&-I(?:\^\d)?)*)(?:_ &\+B#VE[DC]\(([ijk])#VE[DC]\)&-B)?)");
  const std::regex kFactor(R"(&\+I([xyz])&-I(?:\^(\d))?)");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), kTerm); it != std::sregex_iterator(); ++it) {
    // The term pattern can match empty text, which would otherwise add a stray term of 1.
    if (it->length() == 0) continue;
    Term t;
    // A term without digits keeps its coefficient of 1: "-&+Iy&-I" gives -1.
    if ((*it)[2].length()) t.C = std::stold((*it)[2].str());
    if ((*it)[1].str() == "-") t.C = -t.C;
    const std::string factors = (*it)[3].str();
    for (auto f2 = std::sregex_iterator(factors.begin(), factors.end(), kFactor); f2 != std::sregex_iterator(); ++f2)
      t.E[static_cast<size_t>((*f2)[1].str()[0] - 'x')] = (*f2)[2].length() ? std::stoi((*f2)[2].str()) : 1;
    // i, j and k become 0, 1 and 2.
    if ((*it)[4].length()) t.Component = (*it)[4].str()[0] - 'i';
    f.Terms.push_back(t);
  }
  // Skips the marker and drops the closing ")"; at throws when fewer than three coordinates are
  // read.
  const auto coordinates = Split(given.substr(end + 14, given.size() - end - 15), "&, ");
  for (size_t k = 0; k < 3; ++k) f.P[k] = Number(coordinates.at(k));
  return f;
}

// d/d(variable) of the term at the point, by the power rule.
long double D(const Term& t, int variable, const std::array<long double, 3>& p) {
  // A variable missing from the term gives a zero derivative.
  if (t.E[static_cast<size_t>(variable)] == 0) return 0;
  // The power rule: the coefficient times the power, then each variable raised to its power, one
  // less for the variable being derived.
  long double v = t.C * t.E[static_cast<size_t>(variable)];
  for (int k = 0; k < 3; ++k) {
    const int e = t.E[static_cast<size_t>(k)] - (k == variable ? 1 : 0);
    // Multiplies in each variable at its power; 3x^2y at (2, -1, 5) derived by x gives 3 * 2 * 2 *
    // (-1) * 1 = -12.
    v *= std::pow(p[static_cast<size_t>(k)], e);
  }
  return v;
}

// A UnitVectorMarkup vector read back.
std::array<long double, 3> ParseVector(std::string text) {
  // Turns each "& " code into a plain space before matching.
  for (size_t at = text.find("& "); at != std::string::npos; at = text.find("& ", at)) text.replace(at, 2, " ");
  std::array<long double, 3> v{};
  // The zero vector is printed as its own markup and holds no components.
  if (text.find("#VEC(0#VEC)") != std::string::npos) return v;
  // An optional sign, an optional whole coefficient and a bold i, j or k.
  const std::regex kComponent(R"(([-+])?\s*(\d+)?\s*&\+B#VE[DC]\(([ijk])#VE[DC]\)&-B)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kComponent); it != std::sregex_iterator(); ++it) {
    // A component printed without digits has a coefficient of 1.
    long double c = (*it)[2].length() ? std::stold((*it)[2].str()) : 1;
    if ((*it)[1].str() == "-") c = -c;
    // A later match for the same unit vector overwrites the earlier one.
    v[static_cast<size_t>((*it)[3].str()[0] - 'i')] = c;
  }
  return v;
}

TEST_F(SharedListsTest, GradientDivergenceAndCurlEqualTheDerivativesOfTheFieldAtThePoint) {
  // The first name only labels messages; CIN types 25, 26 and 27 are generated.
  for (const auto& [nrpLike, cinType] : std::vector<std::pair<const char*, int>>{{"gradient", 25}, {"divergence", 26}, {"curl", 27}}) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      // Variant 0 with 30 items asked for, of which the lists give 16.
      const auto p = Generate(kCin, cinType, 0, 30, seed);
      const std::string where = std::string(nrpLike) + " seed " + std::to_string(seed);
      const auto given = Entries(p.Statement), answers = Entries(p.Solution);
      ASSERT_EQ(given.size(), 16u) << where;
      ASSERT_EQ(answers.size(), 16u) << where;
      for (size_t k = 0; k < given.size(); ++k) {
        const ParsedField f = ParseField(given[k].Text);
        for (long double c : f.P) {
          // Every coordinate of the point lies in [-3, 6] and is never 0.
          EXPECT_TRUE(c >= -3 && c <= 6 && c != 0) << where;
        }
        // The answer is the text after the last " = ".
        const std::string answer = answers[k].Text.substr(answers[k].Text.rfind(" = ") + 3);
        const std::string at = where + ": " + given[k].Text + " gives " + answers[k].Text;
        if (cinType == 25) {
          std::set<int> xs, ys;
          std::array<long double, 3> g{};
          for (const Term& t : f.Terms) {
            // No two terms of a gradient field share an x power, nor a y power.
            EXPECT_TRUE(xs.insert(t.E[0]).second && ys.insert(t.E[1]).second) << at;
            // The gradient's v component is the sum of each term's derivative by v.
            for (int v = 0; v < 3; ++v) g[static_cast<size_t>(v)] += D(t, v, f.P);
          }
          // Exact equality, as every term is a whole number at a whole point.
          EXPECT_EQ(ParseVector(answer), g) << at;
          // No gradient component exceeds 999 in size.
          for (long double c : g) EXPECT_LE(std::abs(c), 999) << at;
        } else {
          // Holds each term's derivatives, summed into the component its unit vector names.
          std::array<std::array<long double, 3>, 3> d{};  // d[component][variable]
          for (const Term& t : f.Terms) {
            // Every term of a vector field must carry a unit vector.
            ASSERT_GE(t.Component, 0) << at;
            for (int v = 0; v < 3; ++v) d[static_cast<size_t>(t.Component)][static_cast<size_t>(v)] += D(t, v, f.P);
          }
          if (cinType == 26) {
            // The divergence is the sum of the diagonal: dFx/dx + dFy/dy + dFz/dz.
            const long double divergence = d[0][0] + d[1][1] + d[2][2];
            EXPECT_EQ(Number(answer), divergence) << at;
            EXPECT_LE(std::abs(divergence), 999) << at;
          } else {
            // The curl is (dFz/dy - dFy/dz, dFx/dz - dFz/dx, dFy/dx - dFx/dy).
            const std::array<long double, 3> curl = {d[2][1] - d[1][2], d[0][2] - d[2][0], d[1][0] - d[0][1]};
            EXPECT_EQ(ParseVector(answer), curl) << at;
          }
        }
      }
    }
  }
}

// The arguments are the coefficient, the x, y and z powers, a variable name and the point.
TEST_F(SharedListsTest, MonomialHelpersOnTheWorkedExample) {
  // 3 x^2 y at (2, -1, 5).
  const auto value = common::MonomialValue(3, 2, 1, 0, "", 2, -1, 5);
  // 3 * 2^2 * (-1) = -12.
  EXPECT_EQ(value.Value, -12);
  // 3 * 2 * 2 * (-1) = -12.
  EXPECT_EQ(common::MonomialValue(3, 2, 1, 0, "x", 2, -1, 5).Derivative, -12);
  // No z in the term, so the derivative is 0.
  EXPECT_EQ(common::MonomialValue(3, 2, 1, 0, "z", 2, -1, 5).Derivative, 0);
  // "w" names no variable, and the Derivative field comes back as -12, the same number as the
  // value.
  EXPECT_EQ(common::MonomialValue(3, 2, 1, 0, "w", 2, -1, 5).Derivative, -12);
  common::Monomial derived;
  // The derived monomial 6xy comes back both as markup and as a struct.
  EXPECT_EQ(common::MonomialMarkup(3, 2, 1, 0, "x", &derived), "6&+Ix&-I&+Iy&-I");
  EXPECT_EQ(derived.Coefficient, 6);
  EXPECT_EQ(derived.Ex, 1);
  // A derivative of zero prints as "0".
  EXPECT_EQ(common::MonomialMarkup(3, 2, 1, 0, "z"), "0");
  // A coefficient of -1 shows only as the sign.
  EXPECT_EQ(common::MonomialMarkup(-1, 0, 2, 1, ""), "-&+Iy&-I^2&+Iz&-I");
  // A constant term prints its coefficient even when it is 1.
  EXPECT_EQ(common::MonomialMarkup(1, 0, 0, 0, ""), "1");
  EXPECT_EQ(common::MonomialMarkup(-7, 0, 0, 0, ""), "-7");
}

// The worked examples, through the test's own rules that check every generated item.
TEST_F(SharedListsTest, WorkedExamplesThroughTheChecksRules) {
  // 3.5 hg + 12 dag in grams is 350 + 120 = 470; the dag term needs no subtraction, since g has
  // power 0.
  EXPECT_EQ(3.5L * std::pow(10.0L, kMass.at("hg") - kMass.at("g")) + 12 * std::pow(10.0L, kMass.at("dag")), 470);
  // 127 * 0.01 / 0.0254 = 50.
  EXPECT_NEAR(static_cast<double>(127 * kMetres.at("cm") / kMetres.at("in")), 50, 1e-12);
  // 0 K reaches -273.15 °C by way of kelvin.
  EXPECT_NEAR(static_cast<double>(FromKelvin(Kelvin(0, "K"), "°C")), -273.15, 1e-12);
  EXPECT_EQ(RoundedText("47351", -2), "47400");
  EXPECT_EQ(RoundedText("0.1996", 3), "0.200");
  EXPECT_EQ(RoundedText("2.45", 1), "2.5");
  EXPECT_EQ(Number("3&.45&E-5"), Number("0&.000_ 034_ 5"));
  // 0 K into °C is printed with the decimal-mark code.
  bool found = false;
  // Tries up to 50 seeds of the Kelvin list, variant 3 with 26 items, until the solution holds
  // that item.
  for (std::uint64_t seed = 1; seed <= 50 && !found; ++seed)
    found = Generate(kNrp, 100, 3, 26, seed).Solution.find("0 K = -273&.15 °C") != std::string::npos;
  EXPECT_TRUE(found);
}

// ---------------------------------------------------------------- every caller

struct Caller {
  // The module and the type number to generate.
  const char* Module;
  int Type;
  // The most items the type gives.
  size_t Most;
};

TEST_F(SharedListsTest, EveryCallerOverVariantsAndItemCounts) {
  std::vector<Caller> callers;
  // CIN 13 to 19 give at most 8 items, 20 to 23 at most 26, and 24 to 27 at most 16.
  for (int t = 13; t <= 27; ++t) callers.push_back({kCin, t, t <= 19 ? 8u : t <= 23 ? 26u : 16u});
  for (int t : {42, 61, 62, 63, 64, 65, 66, 67}) callers.push_back({kNrp, t, 8});
  for (int t : {72, 73, 74}) callers.push_back({kNrp, t, 10});
  for (int t : {99, 100, 101, 102}) callers.push_back({kNrp, t, 26});
  callers.push_back({kNrp, 117, 16});
  for (const Caller& c : callers) {
    for (int variant = 0; variant < 30; ++variant) {
      for (int items : {1, 3, 30}) {
        // The seed varies with both the variant and the item count.
        const auto p = Generate(c.Module, c.Type, variant, items, static_cast<std::uint64_t>(variant * 7 + items));
        const std::string where = std::string(c.Module) + " " + std::to_string(c.Type) + " variant " +
                                  std::to_string(variant) + " items " + std::to_string(items);
        // The type must reach a routine and leave no text key unfound.
        ASSERT_TRUE(p.RoutineFound) << where;
        ASSERT_EQ(p.MissedKeys, std::vector<std::string>{}) << where;
        // The count is clamped to between 2 and the maximum: 1 item gives 2, and 30 items of type
        // 42 give 8.
        const size_t expected = std::min<size_t>(std::max(items, 2), c.Most);
        EXPECT_EQ(Entries(p.Statement).size(), expected) << where;
        EXPECT_EQ(Entries(p.Solution).size(), expected) << where;
        // Every solution ends with a line end.
        EXPECT_EQ(txt::Right(p.Solution, 3), "&LF") << where;
      }
    }
  }
}

// Types 4, 6, 7 and 28 of the kinematics module give an empty statement and solution.
TEST_F(SharedListsTest, CatalogueOnlyKinematicsTypesWriteNothing) {
  for (int type : {4, 6, 7, 28}) {
    // The type is padded to three digits before the fixed remainder: 28 gives "0280000000050101".
    const std::string code = (type < 10 ? "00" : "0") + std::to_string(type) + "0000000050101";
    // Builds the problem straight from the code, without the Generate helper.
    const EntryResult made = CreateProbNewer(*Registry().FindNewer(kCin), ReadProblemCode(code));
    EXPECT_EQ(made.Statement, "") << type;
    EXPECT_EQ(made.Solution, "") << type;
  }
}

// ---------------------------------------------------------------- text lookups and the catalogue

using gen_test::ShippedTexts;

// Prepares the generators in a program folder that each test fills with its own text files.
class SharedListTextsTest : public testing_support::ProgramFolderTest {
 protected:
  // The folder must exist before PrepareGenerators runs.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    PrepareGenerators();
  }
};

TEST_F(SharedListTextsTest, KinematicsListsReadTheirWordingFromTheMathsTexts) {
  // Physics keys of the same names must not be used.
  Write("lang/ENG_MGE_MAT.lmo", ShippedTexts("ENG_MGE_MAT.lmo"));
  // The physics texts are given the same keys with the word PHYSICS, so any list that read them
  // would show it.
  Write("lang/ENG_MGE_FIS.lmo", ShippedTexts("ENG_MGE_FIS.lmo") +
                                    testing_support::CrLf({"[RealizarConversiones]=PHYSICS HEADING", "[Pasar_a]=PHYSICS",
                                                           "[Hallar_gradientes_P]=PHYSICS HEADING",
                                                           "[Hallar_divergencias_P]=PHYSICS HEADING",
                                                           "[Hallar_rotacionales_P]=PHYSICS HEADING",
                                                           "[Horas]=PHYSICS", ""}));
  // All fifteen list types must read their wording from the maths texts and miss no key.
  for (int type = 13; type <= 27; ++type) {
    const auto p = Generate(kCin, type, 0, 5, 1);
    EXPECT_EQ(p.Statement.find("PHYSICS"), std::string::npos) << type << p.Statement;
    EXPECT_EQ(p.MissedKeys, std::vector<std::string>{}) << type;
  }
  const auto p = Generate(kCin, 13, 0, 5, 1);
  // The first list's statement opens with the maths heading followed by ":&LF".
  EXPECT_TRUE(txt::StartsWith(p.Statement, GetTextMAT("RealizarConversiones", -1) + ":&LF")) << p.Statement;
}

TEST_F(SharedListTextsTest, KinematicsCatalogueListsTheListTypesWithTheirMaxima) {
  Write("lang/ENG_MGE_FIS.lmo", ShippedTexts("ENG_MGE_FIS.lmo"));
  // Rebuilds the catalogue from the physics texts just written.
  BuildProbCatalog();
  std::map<int, std::string> declared;
  // The catalogue is read from index 1 through its count.
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& e = Catalogue().ProbCatalog[i];
    if (CatalogueModule(e) != kCin) continue;
    const std::string r = CatalogueRecord(e);
    // Records with "5" at character 232 are skipped; each other one maps its three-digit type at
    // 233 to the seven characters starting at 232.
    if (txt::Mid(r, 232, 1) != "5") declared[std::stoi(txt::Mid(r, 233, 3))] = txt::Mid(r, 232, 7);
  }
  for (int type = 13; type <= 27; ++type) {
    // The maxima declared here are 8, 27 and 16; the 20 to 23 lists declare 27, while the caller
    // test expects them to give at most 26.
    const char* most = type <= 19 ? "008" : type <= 23 ? "027" : "016";
    char expected[8];
    // A "2", the type in three digits, then the maximum: type 20 gives "2020027".
    std::snprintf(expected, sizeof expected, "2%03d%s", type, most);
    EXPECT_EQ(declared[type], expected) << type;
  }
  // Type 28 is generated by no module: never offered.
  EXPECT_EQ(declared.count(28), 0u);
}

// ---------------------------------------------------------------- true or false

class TrueFalseTest : public testing_support::ProgramFolderTest {
 protected:
  // Writes a small bank set: NRP 142 has three banks, with "#V#" marking true statements and "$$"
  // separating them; 143 declares no banks, 144 never closes its heading and 145 has a bank
  // holding only a heading.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Replaces the maths texts for this fixture, so only these keys exist.
    Write("lang/ENG_MGE_MAT.lmo",
          testing_support::CrLf({"[Asig]=Maths", "[VF_Cuestiones]=Default heading:",
                                 "[Q_NRP_142_NQ]=3",
                                 "[Q_NRP_142_1]=#ENU(Bank one:#ENU)First$$#V#Second$$Third$$#V#Fourth$$Fifth$$#V#Sixth$$"
                                 "Seventh$$#V#Eighth$$Ninth$$Tenth$$Eleventh$$#V#Twelfth",
                                 "[Q_NRP_142_2]=Only one", "[Q_NRP_142_3]=#ENU(Own line&LF#ENU)#V#A$$#V#B$$#V#C",
                                 "[Q_NRP_143_NQ]=0", "[Q_NRP_144_NQ]=1", "[Q_NRP_144_1]=#ENU(Never closed$$A",
                                 "[Q_NRP_145_NQ]=2", "[Q_NRP_145_1]=#ENU(Heading only#ENU)", ""}));
    // Clears the messages, so each test sees only those its own runs produce.
    testing_support::Messages().messages.clear();
  }
  // Runs the routine as the numbers module's type would.
  void Run(const std::string& type, int variant, int items, const std::string& module = "ANEU_MATE_NRP:",
           const std::string& tag = "<MAT>") {
    // Sets only the context fields the routine reads, with 17 as its item limit.
    ProblemContext& ctx = Ctx();
    ctx.ProbType = type;
    ctx.ProbVariant = variant;
    ctx.ProbItemCount = items;
    ctx.ProbMaxItems = 17;
    // Cleared so that each run's output stands alone.
    ctx.ProbStatement.clear();
    ctx.ProbSolution.clear();
    // Fills the context's statement and solution from the bank.
    common::TrueFalseQuestions(module, tag);
  }
};

TEST_F(TrueFalseTest, TheSolutionListsExactlyTheMarkedStatementsAndTheFirst) {
  const std::set<std::string> trueOnes = {"First", "Second", "Fourth", "Sixth", "Eighth", "Twelfth"};
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    // Seeds the program's random source, so each seed gives the same pick every run.
    platform::SeedRandom(seed);
    // Item counts 0 to 13 cover both ends of the clamp.
    const int items = static_cast<int>(seed % 14);
    Run("142", 3 * static_cast<int>(seed % 4), items);  // variants 0, 3, 6, 9: bank 1
    const std::string& st = Ctx().ProbStatement;
    ASSERT_TRUE(txt::StartsWith(st, "Bank one:&LF")) << st;
    const auto entries = Entries(st);
    // Bank 1 holds twelve statements, so the count is clamped to between 2 and 12.
    ASSERT_EQ(entries.size(), static_cast<size_t>(std::clamp(items, 2, 12))) << st;
    std::string letters;
    bool first = false;
    std::set<std::string> seen;
    for (const Entry& e : entries) {
      // Each statement is printed with a final "." and with its "#V#" marker removed.
      ASSERT_EQ(txt::Right(e.Text, 1), ".");
      const std::string s = e.Text.substr(0, e.Text.size() - 1);
      EXPECT_EQ(s.find("#V#"), std::string::npos);
      EXPECT_TRUE(seen.insert(s).second) << st;
      // The bank's first statement is always among those picked.
      first |= s == "First";
      // The expected solution lists the letters of the true statements in the order they are
      // shown.
      if (trueOnes.count(s)) letters += std::string(letters.empty() ? "" : ",  ") + "&-I (" + e.Letter + ")";
    }
    EXPECT_TRUE(first) << st;
    // A gap code, the letters, then a line end.
    EXPECT_EQ(Ctx().ProbSolution, "&SP=10:" + letters + "&LF");
  }
  EXPECT_TRUE(testing_support::Messages().messages.empty());
}

TEST_F(TrueFalseTest, OneStatementBanksAndOwnLineHeadings) {
  Run("142", 1, 10);  // bank 2, no heading of its own
  // The bank has no heading, so the default one stands over its single statement.
  EXPECT_EQ(Ctx().ProbStatement, "Default heading:&LF&SP=5:&-I&+Ba)&-B Only one.&LF");
  EXPECT_EQ(Ctx().ProbSolution, "&SP=10:&-I (a)&LF");
  Run("142", 2, 40);  // bank 3: its heading ends its own line; every statement is true
  EXPECT_TRUE(txt::StartsWith(Ctx().ProbStatement, "Own line&LF&SP=5:")) << Ctx().ProbStatement;
  EXPECT_EQ(Ctx().ProbSolution, "&SP=10:&-I (a),  &-I (b),  &-I (c)&LF");
}

// Each broken bank must leave both texts at ERROR and log exactly one English message.
TEST_F(TrueFalseTest, BrokenBanksEndInTheErrorTextsWithAnEnglishMessage) {
  struct Case {
    std::string Type, Module, Tag, Message;
  };
  const Case cases[] = {
      {"142", "ANEU_MATE_NRP:", "<mat>", "Error. The base module <mat> is not recognised"},
      {"142", "ANEU_MATE_XYZ:", "<MAT>", "Error. Key [Q_XYZ_142_NQ] not found in base module <MAT>"},
      {"143", "ANEU_MATE_NRP:", "<MAT>", "Error. Invalid value for key [Q_NRP_143_NQ] of base module <MAT>"},
      {"144", "ANEU_MATE_NRP:", "<MAT>", "Error. '#ENU)' not found for key [Q_NRP_144_1] of base module <MAT>"},
      {"145", "ANEU_MATE_NRP:", "<MAT>", "Error. Key [Q_NRP_145_1] of base module <MAT> holds no statement"},
      {"145", "ANEU_MATE_NRP:", "<MAT>", "Error. Key [Q_NRP_145_2] of base module <MAT> holds no statement"},
  };
  int variant = 0;
  for (const Case& c : cases) {
    testing_support::Messages().messages.clear();
    // Variant 0 picks bank 1 and variant 1 picks bank 2; only the second 145 case runs with 1,
    // reaching the undefined key Q_NRP_145_2.
    Run(c.Type, variant++ % 2 == 0 || c.Type != "145" ? 0 : 1, 5, c.Module, c.Tag);
    // The statement is only the error text.
    EXPECT_EQ(Ctx().ProbStatement, "ERROR&LF") << c.Message;
    // The solution keeps its gap code before the error text.
    EXPECT_EQ(Ctx().ProbSolution, "&SP=10:ERROR&LF") << c.Message;
    // Exactly one message, with the wording given for the case.
    EXPECT_EQ(testing_support::Messages().messages, std::vector<std::string>{c.Message});
  }
}

TEST_F(TrueFalseTest, TheShippedBanksEachHaveTenToSeventeenStatementsTheFirstTrue) {
  Write("lang/ENG_MGE_MAT.lmo", ShippedTexts("ENG_MGE_MAT.lmo"));
  // The bank count is read as text, turned into a number and rounded.
  const long long banks = txt::RoundToLong(txt::Val(GetTextMAT("Q_NRP_142_NQ", -1)));
  EXPECT_GE(banks, 6);
  for (long long k = 1; k <= banks; ++k) {
    const std::string bank = GetTextMAT("Q_NRP_142_" + std::to_string(k), -1);
    // Every shipped bank opens with a heading.
    ASSERT_TRUE(txt::StartsWith(bank, "#ENU(")) << k;
    // The statements follow the heading's closing code, split by "$$".
    const auto statements = Split(bank.substr(bank.find("#ENU)") + 5), "$$");
    EXPECT_GE(statements.size(), 10u) << k;
    EXPECT_LE(statements.size(), 17u) << k;
    // The first statement of each bank is marked true.
    EXPECT_TRUE(txt::StartsWith(statements[0], "#V#")) << k;
    // A statement must not end with ".", since the routine adds its own when it prints.
    for (const std::string& s : statements) EXPECT_NE(txt::Right(s, 1), ".") << s;
  }
}

}  // namespace
