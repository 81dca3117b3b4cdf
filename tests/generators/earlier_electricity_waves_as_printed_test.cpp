// The earlier electricity and waves routines, called as re-creation calls them
// after a missed text: every answer is worked again here from the givens as
// the statement prints them, and the printed answer must be that value rounded
// half up to its printed figures. A reader who works from the statement then
// gets the printed answer to its last figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_record.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"

namespace {

using gen_test::NumberValue;

// π comes from acos(−1). g is the gravitational acceleration used for weights and pendulums. kMu0
// is the vacuum permeability 4π×10⁻⁷ in SI units, used to work the wire, coil and induction
// answers.
const double kPi = std::acos(-1.0);
constexpr double g = 9.8;
const double kMu0 = 4 * kPi * 1e-7;

// This is capture group 1 of every number pattern: an optional minus, the whole part, then a
// decimal part and an exponent, each joined by the markup's "&" (as in "1&.092&E+06"). NumberValue
// turns the captured text into a double. Joined with kUnit, the unit is always group 2.
const std::string kNum = R"((-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?))";
// A unit after its number ("& m/s", " µC", "& &Omega·m"); none before a word that is no unit.
const std::string kUnit = R"((?:& | )?(&Omega(?:·m)?|[A-Za-zµ]+(?:[/·][A-Za-z]+)?(?:\^\d)?)?)";

// The factor of each unit the statements and answers write, to SI units.
const std::map<std::string, double>& Units() {
  // Lookups are exact string matches, so "g" means grams and "m" metres. A unit text not listed
  // here is kept at factor 1 by Quantity and dropped by Quantities. Example: "g/cm^3" maps to
  // 1000, so 2&.7 g/cm^3 is read as 2700 kg/m^3.
  static const std::map<std::string, double> units = {
      {"nC", 1e-9},  {"µC", 1e-6},  {"mC", 1e-3},      {"C", 1},         {"µF", 1e-6},     {"nF", 1e-9},
      {"µJ", 1e-6},  {"mJ", 1e-3},  {"J", 1},          {"kJ", 1e3},      {"MJ", 1e6},      {"mm", 1e-3},
      {"cm", 1e-2},  {"m", 1},      {"km", 1e3},       {"µs", 1e-6},     {"ms", 1e-3},     {"s", 1},
      {"Hz", 1},     {"kHz", 1e3},  {"m/s", 1},        {"km/s", 1e3},    {"km/h", 1 / 3.6}, {"mA", 1e-3},
      {"A", 1},      {"mH", 1e-3},  {"H", 1},          {"V", 1},         {"volts", 1},     {"W", 1},
      {"N", 1},      {"N/m", 1},    {"N/m^2", 1},      {"T", 1},         {"Wb", 1},        {"rad", 1},
      {"rad/s", 1},  {"g", 1e-3},      {"kg", 1},         {"m/s^2", 1},     {"&Omega", 1},    {"&Omega·m", 1},
      {"kg/m^3", 1}, {"g/cm^3", 1000}, {"mm^2", 1e-6}, {"cm^2", 1e-4},   {"turns", 1}};
  return units;
}

// Puts a backslash before each regex metacharacter, so a literal phrase such as "force) of " or
// "Mass: &+Im&-I = " can be joined into a pattern and matches only itself.
std::string Escaped(const std::string& text) {
  static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, kSpecial, R"(\$&)");
}

// Takes the first match of the pattern anywhere in the text and scales group 1 by the factor of
// the unit in group 2. The factor is 1 when no unit or an unlisted word was read. On no match it
// records a failure and returns NaN, which the half-up check then rejects as not finite. Example:
// "2&.5& µC" gives 2.5 × 1e-6.
double Quantity(const std::string& text, const std::string& pattern, const std::string& what) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) {
    ADD_FAILURE() << "no number by \"" << what << "\" in: " << text;
    return std::numeric_limits<double>::quiet_NaN();
  }
  const auto unit = Units().find(m[2]);
  return NumberValue(m[1]) * (unit == Units().end() ? 1 : unit->second);
}

// The quantity written right after `before` (its first match), in SI units.
double After(const std::string& text, const std::string& before) {
  // Phrase, number and unit are searched together, so an earlier occurrence of the phrase that is
  // not followed by a number is passed over and a later one is used.
  return Quantity(text, Escaped(before) + kNum + kUnit, before);
}
// The quantity written right before `after`.
double Before(const std::string& text, const std::string& after) {
  return Quantity(text, kNum + kUnit + Escaped(after), after);
}

// A quantity exactly as printed: Shown is in the printed unit. When made by Quantities, Unit is
// always a key of Units(), so ExpectAnswer's lookup finds it.
struct Answer {
  double Shown;      // as printed
  std::string Unit;  // as printed
};

// The quantities of a text in order: every number followed by a known unit
// (the numbers of a position law are followed by none).
std::vector<Answer> Quantities(const std::string& text) {
  // Spacing tokens "&SP=n:" and bold labels such as "&+Ba)&-B" are each replaced by a space before
  // the numbers are scanned.
  std::string s = std::regex_replace(text, std::regex(R"(&SP=\d+:|&\+B[a-z]\)&-B)"), " ");
  std::vector<Answer> out;
  const std::regex re(kNum + kUnit);
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
    if (Units().count((*it)[2])) out.push_back({NumberValue((*it)[1]), (*it)[2]});
  return out;
}

// A law of motion as printed: x(t) = A sin(ω t + φ), v(t) = V cos(ω t + φ) or
// y(x,t) = A sin(ω t ∓ k x); ω is 1 where it is not written.
struct Law {
  // Amplitude, Omega and K stay 0, and Found stays false, when the law is not in the text.
  double Amplitude = 0, Omega = 0, K = 0;
  bool Found = false;
};
Law ReadLaw(const std::string& text, const std::string& name) {
  std::string pattern;
  // The wave law captures the amplitude, an optional ω before t and the number before x; the sign
  // between ωt and kx is matched but not kept. Any other name is escaped and read with sin or cos,
  // capturing only the amplitude and an optional ω, never the phase.
  if (name == "y(x,t)")
    pattern = R"(&\+Iy\(x,t\)&-I& =& )" + kNum + R"(& sin\(&\+I(?:)" + kNum + R"(& )?t& [+-]& )" + kNum + "& x";
  else
    pattern = R"(&\+I)" + Escaped(name) + R"(&-I& =& )" + kNum + "& (?:sin|cos)\\((?:" + kNum + "& )?&\\+It&-I";
  std::smatch m;
  Law law;
  // Callers that need the law assert Found, so a missing law fails there rather than working
  // answers from zeros.
  if (!std::regex_search(text, m, std::regex(pattern))) return law;
  law.Found = true;
  law.Amplitude = NumberValue(m[1]);
  // An unwritten ω means the argument starts with t alone, so ω = 1.
  law.Omega = m[2].matched ? NumberValue(m[2]) : 1;
  if (name == "y(x,t)") law.K = NumberValue(m[3]);
  return law;
}

// The printed answer is the value worked from the printed givens rounded half
// up to `figures` significant figures; a worked value within a hair of a
// decimal half counts as the half.
void ExpectHalfUp(double printed, double worked, int figures, const std::string& where) {
  // Stops the check when a given was not found (NaN), the working overflowed, or the value is
  // zero, whose log10 would make the unit below meaningless.
  ASSERT_TRUE(std::isfinite(worked) && worked != 0) << where;
  const double a = std::fabs(worked);
  // This is the place value of the last kept figure. Example: worked 2.345 to 3 figures gives
  // floor(log10 2.345) = 0, so unit = 10^(0+1−3) = 0.01.
  const double unit = std::pow(10.0, std::floor(std::log10(a)) + 1 - figures);
  // Rounds the magnitude half up and restores the sign, so halves go away from zero. Continuing
  // the example, 2.345/0.01 may come out as 234.4999999 in binary. Adding 0.5 and 1e-9 makes floor
  // give 235, so the expected print is 2.35, as a reader rounding by hand gets.
  const double rounded = std::copysign(std::floor(a / unit + 0.5 + 1e-9) * unit, worked);
  // The tolerance of a millionth of the last figure only absorbs binary error; any other last
  // printed figure fails.
  EXPECT_NEAR(printed, rounded, unit * 1e-6) << where << std::setprecision(12) << "\n  printed " << printed
                                              << ", worked from the printed givens " << worked;
}

// An answer printed in its unit against the value worked in SI units.
void ExpectAnswer(const Answer& printed, double worked, int figures, const std::string& where) {
  // Converts the SI value to the printed unit before rounding, so figures are counted in the unit
  // as printed. Example: 0.0025 F printed in µF is compared as 2500.
  ExpectHalfUp(printed.Shown, worked / Units().at(printed.Unit), figures, where);
}

// The figures of a number printed whole or to `decimals` decimals: 185 has 3, 3.7 has 2.
int FiguresOf(double printed, int decimals = 0) {
  // Counts the integer digits plus the decimals. Examples: 185 gives floor(2.27)+1 = 3; 3.7 with 1
  // decimal gives 0+1+1 = 2. Answers printed whole or to tenths use it, so the figure count
  // follows each answer's printed size.
  return static_cast<int>(std::floor(std::log10(std::fabs(printed)))) + 1 + decimals;
}

class EarlierElectricityWavesAsPrintedTest : public gen_test::GeneratorsTest {
 protected:
  struct Made {
    std::string Statement, Solution, Where;
  };
  // Seeding first makes each (module, type, variant, seed) give the same problem on every run.
  // Where carries all four values plus both texts, so a failing problem can be made again.
  Made Older(const std::string& module, int type, int variant, std::uint64_t seed) {
    platform::SeedRandom(seed);
    char code[40];
    // The problem code puts the type in three digits and the variant in four, with fixed digits
    // between and after. Example: type 4, variant 33 gives "0040010033010101". Its 16 characters
    // and terminator fit the 40-byte buffer for variants below 10000.
    std::snprintf(code, sizeof code, "%03d001%04d010101", type, variant);
    const EntryResult made = CreateProbOlder(*Registry().FindOlder(module), ReadProblemCode(code));
    return {made.Statement, made.Solution,
            module + " type " + std::to_string(type) + " variant " + std::to_string(variant) + " seed " +
                std::to_string(seed) + ": " + made.Statement + " | " + made.Solution};
  }
  // Every listed sub-kind (variant % subKinds) over `rounds` problems.
  void ForEach(const std::string& module, int type, int subKinds, const std::vector<int>& which, int rounds,
               const std::function<void(int, const Made&)>& check) {
    for (const int subKind : which)
      for (int round = 0; round < rounds; ++round) {
        // Chooses the variant so that variant % subKinds == subKind − 1. Example: subKinds 15,
        // subKind 4, round 2 gives 15·2 + 3 = 33, and 33 % 15 = 3.
        const int variant = subKinds * round + subKind - 1;
        // The seed depends only on type and variant. Example: type 4, variant 33 gives 7000 + 524
        // + 33 = 7557.
        check(subKind, Older(module, type, variant, static_cast<std::uint64_t>(7000 + 131 * type + variant)));
      }
  }
};

const char* const kEle = "ATEM_FISI_ELE";
const char* const kVos = "ATEM_FISI_VOS";

// ---------------------------------------------------------------- electricity

TEST_F(EarlierElectricityWavesAsPrintedTest, CurrentResistanceAndCapacitorCharge) {
  // Type 4 of the electricity module has 15 sub-kinds; the nine listed are checked over 60 rounds
  // each.
  ForEach(kEle, 4, 15, {1, 3, 4, 9, 10, 11, 12, 14, 15}, 60, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    // Sub-kind 12 prints the internal resistance and the terminal voltage; every other listed
    // sub-kind prints one answer.
    ASSERT_EQ(x.size(), subKind == 12 ? 2u : 1u) << p.Where;
    switch (subKind) {
      // U = I R, to three figures.
      case 1: ExpectAnswer(x[0], After(s, "current of ") * After(s, "resistance of "), 3, p.Where); break;
      // R = U / I.
      case 3: ExpectAnswer(x[0], After(s, "voltage of ") / After(s, "found to be "), 3, p.Where); break;
      case 4:  // the load is not printed: U = ε − I r
        ExpectAnswer(x[0], After(s, "force) of ") - After(s, " when ") * After(s, "internal resistance of "), 3,
                     p.Where);
        break;
      case 9:
        // R = ρ ℓ / A, with the length read after " rod ".
        ExpectAnswer(x[0], After(s, "resistivity is ") * After(s, " rod ") / After(s, "area is "), 3, p.Where);
        break;
      case 10:
        // ρ = R A / ℓ, with the length read after "wire ".
        ExpectAnswer(x[0], After(s, "resistance is ") * After(s, "area is ") / After(s, "wire "), 3, p.Where);
        break;
      case 11: {
        // The number after " wire " is the diameter d, squared into the cross-section πd²/4; the
        // length is the number after "diameter and ".
        const double d = After(s, " wire ");
        ExpectAnswer(x[0], After(s, "resistivity is ") * After(s, "diameter and ") / (kPi * d * d / 4), 3, p.Where);
        break;
      }
      case 12: {  // r = ε / I − R to tenths, U = I R
        const double i = After(s, "delivers "), load = Before(s, " load.");
        // The resistance is printed to tenths, so its figures follow its size: a printed 1.4 gives
        // 2 figures, 12.6 gives 3.
        ExpectAnswer(x[0], After(s, "force) of ") / i - load, FiguresOf(x[0].Shown, 1), p.Where);
        ExpectAnswer(x[1], i * load, 4, p.Where);
        break;
      }
      case 14:  // V = Q / C, whole volts
        ExpectAnswer(x[0], After(s, "must be ") / Before(s, " capacitor must"), FiguresOf(x[0].Shown), p.Where);
        break;
      default:  // C = Q / V, whole µF
        ExpectAnswer(x[0], After(s, "charge is ") / Before(s, " supply"), FiguresOf(x[0].Shown), p.Where);
    }
  });
}

TEST_F(EarlierElectricityWavesAsPrintedTest, PowerOfABulbAndOfResistorsInParallel) {
  // Only sub-kinds 4 and 10 of type 5 are checked, over 150 rounds each; both print two answers.
  ForEach(kEle, 5, 10, {4, 10}, 150, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    ASSERT_EQ(x.size(), 2u) << p.Where;
    if (subKind == 4) {  // the current is drawn with two figures: P / V gives them back
      const double v = After(s, "light bulb is "), w = After(s, "rating is ");
      ExpectAnswer(x[0], w / v, 2, p.Where);
      // R = V² / P.
      ExpectAnswer(x[1], v * v / w, 3, p.Where);
    } else {
      // The number after "resistor is " times r1 is the voltage both parallel resistors share. The
      // answers are the current in r2 and the total power V²/r1 + V²/r2.
      const double r1 = After(s, "Two resistors, "), r2 = After(s, "&Omega and "), v = After(s, "resistor is ") * r1;
      ExpectAnswer(x[0], v / r2, 3, p.Where);
      ExpectAnswer(x[1], v * v / r1 + v * v / r2, 3, p.Where);
    }
  });
}

TEST_F(EarlierElectricityWavesAsPrintedTest, AcceleratedParticleOfPrintedMass) {
  int seen = 0;
  ForEach(kEle, 3, 4, {4}, 120, [&](int, const Made& p) {
    // Of sub-kind 4, only statements opening with "<4.4>" are checked. More than 15 of the 120
    // must be seen, so the test cannot pass on an empty run.
    if (!txt::StartsWith(p.Statement, "<4.4>")) return;
    ++seen;
    const std::string& s = p.Statement;
    const double v = After(s, "velocity of "), m = After(s, "Mass: &+Im&-I = "),
                 q = std::fabs(After(s, "Charge: &+Iq&-I = "));
    const auto x = Quantities(p.Solution);
    ASSERT_EQ(x.size(), 2u) << p.Where;
    // From qU = ½ m v², the voltage is U = m v² / (2q); the kinetic energy follows.
    ExpectAnswer(x[0], m * v * v / (2 * q), 4, p.Where);
    ExpectAnswer(x[1], m * v * v / 2, 4, p.Where);
  });
  EXPECT_GT(seen, 15);
}

TEST_F(EarlierElectricityWavesAsPrintedTest, FieldOfAWireAndChargesInAField) {
  ForEach(kEle, 10, 11, {4, 5}, 100, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    ASSERT_EQ(x.size(), 1u) << p.Where;
    if (subKind == 4)  // d = µ0 I / (2π B), whole centimetres
      ExpectAnswer(x[0], kMu0 * After(s, "current of ") / (2 * kPi * After(s, "produces is ")),
                   FiguresOf(x[0].Shown), p.Where);
    else  // I = 2π d B / µ0, whole amperes
      ExpectAnswer(x[0], 2 * kPi * After(s, "produces at ") * After(s, "to be ") / kMu0, FiguresOf(x[0].Shown),
                   p.Where);
  });
  // Type 11 has six sub-kinds; sub-kind 5 prints three answers, the others two.
  ForEach(kEle, 11, 6, {2, 3, 4, 5}, 100, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    ASSERT_EQ(x.size(), subKind == 5 ? 3u : 2u) << p.Where;
    switch (subKind) {
      case 2: {  // B = m v / (q R), T = 2π R / v
        const double m = After(s, "Mass = "), q = After(s, "Charge = "), v = After(s, "velocity of "),
                     r = After(s, "path of ");
        ExpectAnswer(x[0], m * v / (q * r), 2, p.Where);
        ExpectAnswer(x[1], 2 * kPi * r / v, 3, p.Where);
        break;
      }
      case 3: {  // q = m a / (v B), R = v² / a
        const double m = After(s, "particle of "), v = After(s, "velocity of "), b = After(s, "field is "),
                     a = After(s, "particle is ");
        ExpectAnswer(x[0], m * a / (v * b), 2, p.Where);
        ExpectAnswer(x[1], v * v / a, 3, p.Where);
        break;
      }
      case 4: {  // v = q B R / m, a = v² / R
        const double r = After(s, "radius of ");
        const double v = After(s, "Charge = ") * After(s, "field of ") * r / After(s, "Mass = ");
        ExpectAnswer(x[0], v, 2, p.Where);
        ExpectAnswer(x[1], v * v / r, 3, p.Where);
        break;
      }
      default: {  // v = √(2 q U / m), R = m v / (q B), F = q v B
        const double m = After(s, "Mass = "), q = After(s, "Charge = "), b = After(s, "field of "),
                     v = std::sqrt(2 * q * After(s, "difference of ") / m);
        ExpectAnswer(x[0], v, 2, p.Where);
        ExpectAnswer(x[1], m * v / (q * b), 3, p.Where);
        ExpectAnswer(x[2], q * v * b, 3, p.Where);
      }
    }
  });
}

TEST_F(EarlierElectricityWavesAsPrintedTest, InductionFromThePrintedCurrentAndInductance) {
  // Type 12 has 11 sub-kinds; sub-kind 5 prints flux and inductance, the other two checked
  // sub-kinds print one answer.
  ForEach(kEle, 12, 11, {4, 5, 10}, 100, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    ASSERT_EQ(x.size(), subKind == 5 ? 2u : 1u) << p.Where;
    if (subKind == 4) {  // Φ = L I / N
      ExpectAnswer(x[0], After(s, "inductance is ") * After(s, "current of ") / After(s, "has "), 3, p.Where);
    } else if (subKind == 5) {  // Φ = 2E / (N I), L = 2E / I²
      const double e = After(s, "energy of "), i = After(s, "current of ");
      ExpectAnswer(x[0], 2 * e / (After(s, "coil of ") * i), 3, p.Where);
      ExpectAnswer(x[1], 2 * e / (i * i), 3, p.Where);
    } else {  // N = √(L ℓ / (µ0 µr A)), whole turns
      const double n = std::sqrt(After(s, "to be ") * After(s, "core ") /
                                 (kMu0 * After(s, "permeability is ") * After(s, "long and ")));
      ExpectAnswer(x[0], n, FiguresOf(x[0].Shown), p.Where);
    }
  });
}

TEST_F(EarlierElectricityWavesAsPrintedTest, CapacitorFromItsTwoPrintedQuantities) {
  ForEach(kEle, 15, 7, {1, 2, 3, 4, 5, 6, 7}, 60, [](int, const Made& p) {
    // The givens and the answers by their units: capacitance, voltage, charge, energy.
    const auto kind = [](const Answer& a) {
      // The kind of each quantity is read from its unit's last letter: F is capacitance, V
      // voltage, C charge, and anything else energy.
      const char unit = a.Unit.back();
      return unit == 'F' ? 'C' : unit == 'V' ? 'U' : unit == 'C' ? 'Q' : 'E';
    };
    std::map<char, double> given;
    std::map<char, Answer> answer;
    // Givens are stored in SI units keyed by kind; a later given of the same kind replaces an
    // earlier one.
    for (const Answer& q : Quantities(p.Statement)) given[kind(q)] = q.Shown * Units().at(q.Unit);
    // emplace keeps the first printed answer of each kind.
    for (const Answer& q : Quantities(p.Solution)) answer.emplace(kind(q), q);
    // Exactly two distinct kinds must be given and two asked, so the chain below has a pair it can
    // work from.
    ASSERT_EQ(given.size(), 2u) << p.Where;
    ASSERT_EQ(answer.size(), 2u) << p.Where;
    // C and U from the two givens, then the rest from them.
    double c = 0, u = 0;
    // C is taken straight from the statement, or from Q/U, from U and E as 2E/U², or from Q and E
    // as Q²/(2E). Example: U = 12 V and E = 0.036 J give C = 0.072/144 = 5e-4 F.
    if (given.count('C')) c = given['C'];
    else if (given.count('U') && given.count('Q')) c = given['Q'] / given['U'];
    else if (given.count('U')) c = 2 * given['E'] / (given['U'] * given['U']);
    else c = given['Q'] * given['Q'] / (2 * given['E']);
    // U then follows from C as Q/C or √(2E/C). In the example U is given, so Q = C U = 6e-3 C.
    if (given.count('U')) u = given['U'];
    else if (given.count('Q')) u = given['Q'] / c;
    else u = std::sqrt(2 * given['E'] / c);
    // Capacitance is checked to three figures; voltage, charge and energy to four.
    const std::map<char, std::pair<double, int>> worked = {
        {'C', {c, 3}}, {'U', {u, 4}}, {'Q', {c * u, 4}}, {'E', {c * u * u / 2, 4}}};
    for (const auto& [k, a] : answer) ExpectAnswer(a, worked.at(k).first, worked.at(k).second, p.Where);
  });
}

// ---------------------------------------------------------------- oscillations

TEST_F(EarlierElectricityWavesAsPrintedTest, SimpleHarmonicMotionFromThePrintedLawAndMaxima) {
  // Type 1 of the oscillations module, all five sub-kinds. a and w are the amplitude and angular
  // frequency a reader works from each statement's givens.
  ForEach(kVos, 1, 5, {1, 2, 3, 4, 5}, 60, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    double a = 0, w = 0;  // the motion worked from the statement
    switch (subKind) {
      // The comma operator sets both values in one statement.
      case 1: a = After(s, "amplitude of "), w = 2 * kPi / After(s, "period of "); break;
      case 2: {
        const Law given = ReadLaw(s, "x(t)");
        ASSERT_TRUE(given.Found) << p.Where;
        a = given.Amplitude, w = given.Omega;
        break;
      }
      // ω = v_max / A.
      case 3: a = After(s, "amplitude of "), w = After(s, "maximum speed of ") / a; break;
      case 4: {
        const double vmax = After(s, "maximum velocity of ");
        // ω = a_max / v_max, then A = v_max / ω.
        w = After(s, "maximum acceleration of ") / vmax, a = vmax / w;
        break;
      }
      default: {
        const Law velocity = ReadLaw(s, "v(t)");
        ASSERT_TRUE(velocity.Found) << p.Where;
        // The printed velocity law has amplitude Aω, so A = V / ω.
        w = velocity.Omega, a = velocity.Amplitude / w;
      }
    }
    // Sub-kind 2 gives the law in its statement, so its solution's law is not checked. The others
    // must print x(t) with A and ω to four figures.
    if (subKind != 2) {
      const Law answered = ReadLaw(p.Solution, "x(t)");
      ASSERT_TRUE(answered.Found) << p.Where;
      ExpectHalfUp(answered.Amplitude, a, 4, p.Where);
      ExpectHalfUp(answered.Omega, w, 4, p.Where);
    }
    // f = ω / 2π. Each wanted list follows the order in which the solution prints its answers.
    const double f = w / (2 * kPi);
    std::vector<double> want;
    switch (subKind) {
      case 1: want = {f, w * a}; break;
      case 2: {
        const double x1 = After(s, "when its position is ");
        // The answers are frequency, period, maximum speed, maximum acceleration, and the speed
        // ω√(A² − x1²) at the printed position x1.
        want = {f, 1 / f, w * a, w * w * a, w * std::sqrt(a * a - x1 * x1)};
        break;
      }
      case 3: want = {f, w * w * a}; break;
      case 4: {
        const double x1 = After(s, "when its position is ");
        want = {f, w, a, w * std::sqrt(a * a - x1 * x1)};
        break;
      }
      default: want = {f, a, w * w * a};
    }
    ASSERT_EQ(x.size(), want.size()) << p.Where;
    for (size_t i = 0; i < want.size(); ++i) ExpectAnswer(x[i], want[i], 4, p.Where);
  });
}

// The mass in kilograms from the grams the spring problems print ("A 87-g block", "of 87& g").
double Kilograms(const std::string& s) {
  std::smatch m;
  // Accepts both "87-g " and "87& g " and divides the grams by 1000. A missing mass records a
  // failure and gives NaN.
  if (std::regex_search(s, m, std::regex(kNum + "(?:-g |& g )"))) return NumberValue(m[1]) / 1000;
  ADD_FAILURE() << "no mass in " << s;
  return std::numeric_limits<double>::quiet_NaN();
}

TEST_F(EarlierElectricityWavesAsPrintedTest, SpringsAndPendulumsFromThePrintedGivens) {
  // Type 2 has eight sub-kinds, each checked over 50 rounds.
  ForEach(kVos, 2, 8, {1, 2, 3, 4, 5, 6, 7, 8}, 50, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    // The law is read for every sub-kind but used only by 6 and 7.
    const Law given = ReadLaw(s, "x(t)");
    // Sub-kinds 2, 7 and 8 read no mass, so m stays 0 there. Sub-kind 2 has its spring constant
    // printed, and the answers of 7 and 8 use no k.
    const double m = subKind == 2 || subKind >= 7 ? 0 : Kilograms(s);
    double a = 0, w = 0;
    switch (subKind) {
      case 1: a = After(s, "amplitude of "), w = 2 * kPi / After(s, "period of "); break;
      case 2: a = After(s, "amplitude of "), w = 2 * kPi * After(s, "frequency of "); break;
      // ω = √(k / m).
      case 3: a = After(s, "amplitude of "), w = std::sqrt(After(s, "force constant of ") / m); break;
      // The number after "equilibrium position is " is the maximum speed, so ω = v_max / A.
      case 4: a = After(s, "amplitude of "), w = After(s, "equilibrium position is ") / a; break;
      // A = v_max / ω.
      case 5: w = 2 * kPi * After(s, "frequency of "), a = After(s, "maximum velocity is ") / w; break;
      // Sub-kinds 6 and 7 take A and ω from the printed law.
      case 6:
      case 7: a = given.Amplitude, w = given.Omega; break;
      // For the pendulum, ω = √(g / L).
      default: a = After(s, "amplitude of "), w = std::sqrt(g / After(s, "length of "));
    }
    // The spring constant the reader uses: the printed one where it is given.
    const double k = subKind == 2 ? After(s, "spring is ") : subKind == 3 ? After(s, "force constant of ") : w * w * m;
    // Sub-kinds 6 and 7 print their law in the statement, so no answer law is checked for them.
    if (subKind != 6 && subKind != 7) {
      const Law answered = ReadLaw(p.Solution, "x(t)");
      ASSERT_TRUE(answered.Found) << p.Where;
      ExpectHalfUp(answered.Amplitude, a, 4, p.Where);
      ExpectHalfUp(answered.Omega, w, 4, p.Where);
    }
    std::vector<double> want;
    switch (subKind) {
      case 1: want = {k, a * k}; break;
      // Sub-kind 2 asks for the mass k/ω² and for kA.
      case 2: want = {k / (w * w), a * k}; break;
      case 3: want = {w / (2 * kPi), w * a}; break;
      case 4: want = {2 * kPi / w, k}; break;
      case 5: want = {a, k, a * k}; break;
      case 6: want = {k, w * a, a * k}; break;
      case 7: {
        const double x1 = After(s, "when its position is ");
        // The answers are the frequency, the pendulum length g/ω², and the speed at x1.
        want = {w / (2 * kPi), g / (w * w), w * std::sqrt(a * a - x1 * x1)};
        break;
      }
      default: want = {2 * kPi / w, w * a};
    }
    ASSERT_EQ(x.size(), want.size()) << p.Where;
    for (size_t i = 0; i < want.size(); ++i) ExpectAnswer(x[i], want[i], 4, p.Where);
  });
}

TEST_F(EarlierElectricityWavesAsPrintedTest, OscillatorEnergyFromThePrintedGivens) {
  ForEach(kVos, 3, 5, {1, 2, 3, 4, 5}, 60, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    // Every sub-kind of type 3 prints a mass, so it is read for all five.
    const double m = Kilograms(s);
    // x1 stays 0 for sub-kinds 1 and 4, whose answers use no position.
    double a = 0, k = 0, x1 = 0;
    switch (subKind) {
      case 1: a = After(s, "amplitude of "), k = After(s, "force constant of "); break;
      case 2:
        // The spring stretched by the block's weight gives k = m g / stretch; the amplitude is the
        // extra pull after "additional ".
        a = After(s, "additional "), k = m * g / After(s, "stretches by "), x1 = After(s, "when the position is ");
        break;
      case 3:
        // k = (2πf)² m.
        a = After(s, "amplitude of "), k = std::pow(2 * kPi * After(s, "frequency of "), 2) * m;
        x1 = After(s, "when the position is ");
        break;
      case 4: {
        const Law given = ReadLaw(s, "x(t)");
        ASSERT_TRUE(given.Found) << p.Where;
        // k = ω² m, using ω from the printed law.
        a = given.Amplitude, k = given.Omega * given.Omega * m;
        break;
      }
      default:
        // k = (v_max / A)² m.
        a = After(s, "amplitude of "), k = std::pow(After(s, "maximum velocity of ") / a, 2) * m;
        x1 = After(s, "position of the block is ");
    }
    // The kinetic energy at x1 is k(A² − x1²)/2 and the mechanical energy kA²/2. Example: k = 50
    // N/m, A = 0.1 m and x1 = 0.06 m give 0.16 J and 0.25 J.
    const double w = std::sqrt(k / m), kinetic = k * (a * a - x1 * x1) / 2, mechanical = k * a * a / 2;
    // Sub-kinds 2 and 4 have no answer law checked. The others must print ω to four figures; their
    // printed amplitude is not compared.
    if (subKind != 2 && subKind != 4) {
      const Law answered = ReadLaw(p.Solution, "x(t)");
      ASSERT_TRUE(answered.Found) << p.Where;
      ExpectHalfUp(answered.Omega, w, 4, p.Where);
    }
    std::vector<double> want;
    switch (subKind) {
      case 1: want = {w / (2 * kPi), mechanical}; break;
      case 2: want = {k, kinetic, k * x1 * x1 / 2, mechanical, a * w}; break;
      case 3: want = {k, kinetic, k * x1 * x1 / 2, mechanical}; break;
      case 4: want = {k, w / (2 * kPi), w * a, mechanical}; break;
      default: want = {k, kinetic};
    }
    ASSERT_EQ(x.size(), want.size()) << p.Where;
    for (size_t i = 0; i < want.size(); ++i) ExpectAnswer(x[i], want[i], 4, p.Where);
  });
}

// ---------------------------------------------------------------- waves and sound

TEST_F(EarlierElectricityWavesAsPrintedTest, HarmonicWavesFromThePrintedLawAndPhases) {
  // Type 4 has seven sub-kinds. The given wave law is read each time but used only by 2 and 4.
  ForEach(kVos, 4, 7, {1, 2, 3, 4, 5, 6, 7}, 60, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    const Law given = ReadLaw(s, "y(x,t)");
    double a = 0, w = 0, k = 0;  // the wave worked from the statement
    switch (subKind) {
      case 1:
        // k = ω / v.
        a = After(s, "amplitude of "), w = 2 * kPi * After(s, "frequency of "), k = w / After(s, "velocity of ");
        break;
      case 3:
        a = After(s, "amplitude is "), w = 2 * kPi * After(s, "frequency is ");
        // k = 2π / λ.
        k = 2 * kPi / After(s, "wavelength is  ");
        break;
      case 5:
        a = After(s, "amplitude of "), w = 2 * kPi * After(s, "frequency of ");
        // The wave covers the printed distance in the printed time, so k = ω t / d.
        k = w * After(s, "time of ") / After(s, "covers ");
        break;
      case 6:
        // k is the printed phase difference over the distance between the two points; ω is the
        // phase difference over the time.
        a = After(s, "amplitude of "), k = After(s, " apart is ") / After(s, "distance of ");
        w = After(s, "difference is ") / After(s, "time of ");
        break;
      case 7:
        a = After(s, "amplitude is "), k = After(s, " apart is ") / After(s, "distance of ");
        // ω is k times the number printed after " axis is ".
        w = k * After(s, " axis is ");
        break;
      default:
        ASSERT_TRUE(given.Found) << p.Where;
        a = given.Amplitude, w = given.Omega, k = given.K;
    }
    // Sub-kinds 2 and 4 give the law in the statement. The others must print y(x,t) with A, ω and
    // k each to four figures.
    if (subKind != 2 && subKind != 4) {
      const Law answered = ReadLaw(p.Solution, "y(x,t)");
      ASSERT_TRUE(answered.Found) << p.Where;
      ExpectHalfUp(answered.Amplitude, a, 4, p.Where);
      ExpectHalfUp(answered.Omega, w, 4, p.Where);
      ExpectHalfUp(answered.K, k, 4, p.Where);
    }
    // λ = 2π/k and f = ω/2π; the w/k used below is the wave speed.
    const double lambda = 2 * kPi / k, f = w / (2 * kPi);
    std::vector<double> want;
    switch (subKind) {
      case 1:
      case 5: want = {lambda, w}; break;
      case 2: want = {lambda, f, w / k, w * a}; break;
      case 3: want = {1 / f, w / k, w * a}; break;
      // Sub-kind 4 also asks for the phase differences k Δx and ω Δt over the printed distance and
      // time.
      case 4: want = {lambda, 1 / f, w / k, k * After(s, "distance of "), w * After(s, "time of ")}; break;
      case 6: want = {lambda, f, w / k}; break;
      default: want = {lambda, f, w * a};
    }
    ASSERT_EQ(x.size(), want.size()) << p.Where;
    for (size_t i = 0; i < want.size(); ++i) ExpectAnswer(x[i], want[i], 4, p.Where);
  });
}

// The speed of sound in a solid, gas or liquid (k = 1 to 4), as types 5 and 7 write it.
void ExpectSpeedOfSound(int k, const std::string& s, const std::vector<Answer>& x, const std::string& where) {
  // Each medium prints three answers.
  ASSERT_EQ(x.size(), 3u) << where;
  std::vector<double> want;
  switch (k) {
    case 1: {
      // For a solid, v = √(E/ρ); then λ = v/f and the time to cross the printed length.
      const double v = std::sqrt(After(s, "modulus is ") / After(s, "density of "));
      want = {v, v / After(s, "frequency of "), Before(s, " long") / v};
      break;
    }
    case 2: {  // E = ρ v², λ = v / f, d = v t from the printed speed
      // The printed speed is the number after the first " is " followed by one, and the modulus is
      // worked back as ρv².
      const double v = After(s, " is ");
      want = {After(s, "material is ") * v * v, v / After(s, "frequency "), v * After(s, "time of ")};
      break;
    }
    case 3: {
      // The molar mass is written with a plain point.
      std::smatch m;
      // The molar mass has a plain point rather than the markup's "&.", which kNum would cut at
      // the point. It is matched here and parsed with txt::Val.
      EXPECT_TRUE(std::regex_search(s, m, std::regex(R"(molar mass of (\d+(?:\.\d+)?)& g/mol)"))) << where;
      // For a gas, v = √(γ R T / M) with R = 8.314, T in kelvin from the Celsius given, and M
      // turned from g/mol to kg/mol. Example: γ = 1.4, 20 °C and 29 g/mol give
      // √(1.4·8.314·293.15/0.029) ≈ 343 m/s.
      const double v = std::sqrt(After(s, "index is ") * 8.314 * (After(s, "temperature of ") + 273.15) /
                                 txt::Val(m[1].str()) * 1000);
      want = {v, v / After(s, "sound wave of "), After(s, "through ") / v};
      break;
    }
    default: {
      // For a liquid, v = √(K/ρ), with the modulus read after "compressibility) is ".
      const double v = std::sqrt(After(s, "compressibility) is ") / After(s, "density of "));
      want = {v, v / After(s, "frequency of "), v * After(s, "time of ")};
    }
  }
  for (size_t i = 0; i < want.size(); ++i) ExpectAnswer(x[i], want[i], 4, where);
}

TEST_F(EarlierElectricityWavesAsPrintedTest, SpeedOfSoundAndStringsFromThePrintedGivens) {
  ForEach(kVos, 5, 6, {1, 2, 3, 4, 5, 6}, 60, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    // Sub-kinds 1 to 4 are the four media, worked by the shared check.
    if (subKind <= 4) return ExpectSpeedOfSound(subKind, s, x, p.Where);
    const double length = After(s, "string "), mass = After(s, "mass of ");
    if (subKind == 5) {
      ASSERT_EQ(x.size(), 1u) << p.Where;
      // The wave speed on the string is √(F L / m), with F the counterweight's mass times g.
      ExpectAnswer(x[0], std::sqrt(After(s, "counterweight of ") * g * length / mass), 4, p.Where);
    } else {  // F = u² m / L and the counterweight F / g from the printed speed
      const double u = After(s, "string at "), tension = u * u * mass / length;
      ASSERT_EQ(x.size(), 2u) << p.Where;
      ExpectAnswer(x[0], tension, 4, p.Where);
      ExpectAnswer(x[1], tension / g, 4, p.Where);
    }
  });
  ForEach(kVos, 7, 4, {1, 2, 3, 4}, 40, [](int subKind, const Made& p) {
    // Type 7 marks each statement as a repeat of a type 5 sub-kind and is checked with the same
    // working.
    EXPECT_TRUE(txt::StartsWith(p.Statement, "<" + std::to_string(subKind) + " repeated in VOS 5>")) << p.Where;
    ExpectSpeedOfSound(subKind, p.Statement, Quantities(p.Solution), p.Where);
  });
}

TEST_F(EarlierElectricityWavesAsPrintedTest, SoundAndEchoesFromThePrintedGivens) {
  // Sub-kinds 1 to 7 of type 6's eight are checked.
  ForEach(kVos, 6, 8, {1, 2, 3, 4, 5, 6, 7}, 60, [](int subKind, const Made& p) {
    const std::string& s = p.Statement;
    const auto x = Quantities(p.Solution);
    std::vector<double> want;
    switch (subKind) {
      case 1: {
        const double v = After(s, "speed of ");
        // f = v / λ, and the distance is v t.
        want = {v / After(s, "wavelength of "), v * After(s, "time of ")};
        break;
      }
      case 2: {
        const double v = After(s, "wavelength of ") * After(s, "frequency of ");
        want = {v, v * After(s, "time of ")};
        break;
      }
      case 3: {
        const double v = After(s, "speed of ");
        want = {v / After(s, "sound wave of "), After(s, "distance of ") / v};
        break;
      }
      // The sound goes out and back, so the distance is half of v t.
      case 4: want = {After(s, "air being ") * After(s, "echo after ") / 2}; break;
      case 5: {
        const double v = After(s, "sound is "), t1 = After(s, "echo after ");
        // Example: v = 340 m/s, t1 = 2 s and 1 s after "next echo " give 340 m and 340·5/2 = 850
        // m.
        want = {v * t1 / 2, v * (2 * t1 + After(s, "next echo ")) / 2};
        break;
      }
      case 6: want = {After(s, "sea water is ") * After(s, "echo after ") / 2}; break;
      default: {  // the paths to the shoal from the echo times give the depth and the first ship's distance
        const double v = After(s, "being "), apart = After(s, "ships "), r1 = v * After(s, "echo after ") / 2,
                     r2 = v * After(s, "its echo ") / 2;
        // With one-way paths r1 and r2 and the ships a apart, under = (a² + r1² − r2²)/(2a) is the
        // shoal's offset along the line from the first ship, and the depth is √(r1² − under²).
        // Example: a = 100, r1 = 50 and r2 = √6500 give under = 6000/200 = 30 and depth 40.
        const double under = (apart * apart + r1 * r1 - r2 * r2) / (2 * apart);
        want = {std::sqrt(r1 * r1 - under * under), under};
      }
    }
    ASSERT_EQ(x.size(), want.size()) << p.Where;
    for (size_t i = 0; i < want.size(); ++i) ExpectAnswer(x[i], want[i], 4, p.Where);
  });
}

}  // namespace
