// The older kinematics, dynamics and gravitation routines answer from their
// givens as the statement prints them: a reader who works the printed numbers
// gets the printed answers to their last figure. The givens are read back from
// each statement and the answers worked again here, over many seeds of every
// sub-kind whose statement prints a rounded given or leaves a drawn one out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <regex>
#include <string>
#include <vector>

#include "core/text/text_util.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"

namespace {

using gen_test::AnswerNumbers;
using gen_test::ExpectToPrintedFigures;
using gen_test::NumberValue;

const double kPi = std::acos(-1.0);
constexpr double G = 6.674e-11, kEarthMass = 5.98e24, kEarthRadius = 6.37e6;

// A value printed rounded to a multiple of `step` lies within half a step of the worked one.
void ExpectToStep(double printed, double worked, double step, const std::string& where) {
  EXPECT_LE(std::abs(printed - worked), step / 2 * (1 + 1e-9))
      << where << std::setprecision(12) << "\n  printed " << printed << ", worked from the printed givens " << worked;
}

// Fewer decimals for larger values: the step of a value printed to `finest`,
// ten times coarser from each bound on that its printed value reaches.
double StepBySize(double printed, double finest, std::initializer_list<double> bounds) {
  double step = finest;
  for (const double bound : bounds)
    if (printed >= bound) step *= 10;
  return step;
}

struct Written {
  std::string Statement, Solution, Where;
  // The groups of `pattern` matched right after `words` (the whole match first).
  std::vector<std::string> Groups(const std::string& words, const std::regex& pattern) const {
    const size_t at = Statement.find(words);
    std::smatch m;
    if (at == std::string::npos ||
        !std::regex_search(Statement.cbegin() + static_cast<std::ptrdiff_t>(at + words.size()), Statement.cend(), m,
                           pattern)) {
      ADD_FAILURE() << "nothing to read after \"" << words << "\" in " << Where;
      return {};
    }
    return {m.begin(), m.end()};
  }
  // The number printed right after `words`.
  double After(const std::string& words) const {
    static const std::regex kNumber(R"(^-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?)");
    const auto g = Groups(words, kNumber);
    return g.empty() ? 0 : NumberValue(g[0]);
  }
  // A speed printed after `words` in m/s or km/h, in m/s.
  double SpeedAfter(const std::string& words) const {
    static const std::regex kSpeed(R"(^(\d+(?:&\.\d+)?)& (m/s|km/h))");
    const auto g = Groups(words, kSpeed);
    return g.empty() ? 0 : NumberValue(g[1]) / (g[2] == "km/h" ? 3.6 : 1);
  }
};

class EarlierMechanicsAsPrintedTest : public gen_test::GeneratorsTest {
 protected:
  static Written Older(const std::string& module, int type, int variant, std::uint64_t seed) {
    const gen_test::Problem made = gen_test::GenerateOlder(module, type, variant, seed);
    return {made.Statement, made.Solution,
            module + " " + std::to_string(type) + " variant " + std::to_string(variant) + ": " + made.Statement +
                " | " + made.Solution};
  }
};

// The radius in metres of "<n>& cm radius" / "<n>& cm in diameter" and the like.
double RadiusMetres(const Written& p) {
  static const std::regex kSize(R"((\d+)& cm (in )?(radius|diameter))");
  std::smatch m;
  if (!std::regex_search(p.Statement, m, kSize)) {
    ADD_FAILURE() << "no size in " << p.Where;
    return 1;
  }
  return std::stod(m[1].str()) / 100 / (m[3] == "diameter" ? 2 : 1);
}

TEST_F(EarlierMechanicsAsPrintedTest, UniformCircularMotionFromThePrintedSpeedAndAcceleration) {
  int inKmh = 0;
  for (int variant = 0; variant < 600; ++variant) {
    const Written p = Older("ATEM_FISI_CIN", 3, variant, static_cast<std::uint64_t>(variant + 3));
    const std::vector<double> a = AnswerNumbers(p.Solution);
    const double r = variant % 4 == 3 ? 0 : RadiusMetres(p);  // the last kind asks for it
    inKmh += p.Statement.find("km/h") != std::string::npos;
    switch (variant % 4) {
      case 0: {  // f, t: the centripetal acceleration from the speed answer a) prints
        ASSERT_EQ(a.size(), 4u) << p.Where;
        const double w = kPi * p.After("constant rate of ") / 30;
        ExpectToStep(a[0], w, 0.01, p.Where);
        ExpectToStep(a[1], w * r, 0.01, p.Where);
        ExpectToStep(a[2], a[1] * a[1] / r, 0.01, p.Where);
        ExpectToStep(a[3], w * p.After("from 0 to ") / (2 * kPi), 0.01, p.Where);
        break;
      }
      case 1: {  // v, r: w = v / r, ac = v² / r
        ASSERT_EQ(a.size(), 3u) << p.Where;
        const double v = p.SpeedAfter("constant speed of "), w = v / r;
        ExpectToStep(a[0], w, 0.01, p.Where);
        EXPECT_EQ(a[1], std::round(w * 30 / kPi)) << p.Where;
        ExpectToStep(a[2], v * v / r, 0.01, p.Where);
        break;
      }
      case 2: {  // ac, r, t: v = √(ac r), w = v / r, turns = w t / 2π
        ASSERT_EQ(a.size(), 4u) << p.Where;
        const double v = std::sqrt(p.After("centripetal acceleration is ") * r), w = v / r;
        ExpectToStep(a[0], v, 0.01, p.Where);
        ExpectToStep(a[1], w, 0.01, p.Where);
        EXPECT_EQ(a[2], std::round(w * 30 / kPi)) << p.Where;
        ExpectToStep(a[3], w * p.After("from 0 to ") / (2 * kPi), 0.01, p.Where);
        break;
      }
      default: {  // n turns in t, v: w = 2πn / t, r = v / w in whole cm, ac = v w
        ASSERT_EQ(a.size(), 4u) << p.Where;
        const double v = p.SpeedAfter("has a speed of "), w = 2 * kPi * p.After(" seconds was ") / p.After(" in ");
        ExpectToStep(a[0], w, 0.01, p.Where);
        EXPECT_EQ(a[1], std::round(w * 30 / kPi)) << p.Where;
        ExpectToStep(a[2], v / w * 100, 1, p.Where);
        ExpectToStep(a[3], v * w, 0.01, p.Where);
        break;
      }
    }
  }
  EXPECT_GT(inKmh, 60);  // the speed in km/h is met often enough to count
}

TEST_F(EarlierMechanicsAsPrintedTest, AngularAccelerationFromThePrintedRatesSpeedsAndTurns) {
  const auto alphaStep = [](double printed) { return printed < 0 ? 0.001 : StepBySize(printed, 0.001, {1, 10}); };
  for (int variant = 0; variant < 600; ++variant) {
    const Written p = Older("ATEM_FISI_CIN", 7, variant, static_cast<std::uint64_t>(variant + 7));
    const std::vector<double> a = AnswerNumbers(p.Solution);
    const double r = RadiusMetres(p);
    switch (variant % 4 + 1) {
      case 1: {  // f1, t, f2
        ASSERT_EQ(a.size(), 4u) << p.Where;
        const double w1 = kPi * p.After("turning at ") / 30, w2 = kPi * p.After("to reach ") / 30;
        const double t = p.After("speeds up for "), alpha = (w2 - w1) / t;
        ExpectToStep(a[0], alpha, alphaStep(a[0]), p.Where);
        ExpectToStep(a[1], alpha * r, StepBySize(a[1], 0.01, {100}), p.Where);
        ExpectToStep(a[2], w2 * w2 * r, StepBySize(a[2], 0.01, {100, 1000}), p.Where);
        ExpectToStep(a[3], (w1 + w2) / 2 * t / (2 * kPi), 0.1, p.Where);
        break;
      }
      case 2: {  // the two speeds at the rim and the time between them
        ASSERT_EQ(a.size(), 3u) << p.Where;
        const double w1 = p.SpeedAfter("is moving at ") / r, w2 = p.SpeedAfter("seconds to reach ") / r;
        const double t = p.After("speeds up for ");
        ExpectToStep(a[0], w2, 0.1, p.Where);
        ExpectToStep(a[1], (w2 - w1) / t, alphaStep(a[1]), p.Where);
        ExpectToStep(a[2], (w1 + w2) / 2 * t / (2 * kPi), 0.1, p.Where);
        break;
      }
      case 3: {  // from rest: n turns to reach f2, the time not printed: w2² = 2 alpha 2πn
        ASSERT_EQ(a.size(), 4u) << p.Where;
        const double w2 = kPi * p.After("its speed is ") / 30;
        const double alpha = w2 * w2 / (4 * kPi * p.After("When it has made "));
        ExpectToStep(a[0], alpha, alphaStep(a[0]), p.Where);
        ExpectToStep(a[1], alpha * r, StepBySize(a[1], 0.01, {100}), p.Where);
        ExpectToStep(a[2], w2 * w2 * r, StepBySize(a[2], 0.01, {100, 1000}), p.Where);
        ExpectToStep(a[3], w2 * r, 0.01, p.Where);
        break;
      }
      default: {  // braking from the printed speed to a stop in t
        ASSERT_EQ(a.size(), 4u) << p.Where;
        const double w1 = p.SpeedAfter("is moving at ") / r, t = p.After("stops it in "), angle = w1 * t / 2;
        ExpectToStep(a[0], w1, 0.1, p.Where);
        EXPECT_LT(a[1], 0) << p.Where;
        ExpectToStep(a[1], -w1 / t, alphaStep(a[1]), p.Where);
        ExpectToStep(a[2], angle / (2 * kPi), 0.1, p.Where);
        ExpectToStep(a[3], angle * r, StepBySize(a[3], 0.1, {1000}), p.Where);
        break;
      }
    }
  }
}

// "A wheel with an 820 cm diameter": the article goes with the number as it is said.
TEST_F(EarlierMechanicsAsPrintedTest, WheelSizesTakeTheArticleOfTheirNumber) {
  const Written reported = Older("ATEM_FISI_CIN", 7, 16, 17);
  EXPECT_TRUE(txt::StartsWith(reported.Statement, "<1>A wheel with an 820& cm diameter turning at ")) << reported.Where;
  static const std::regex kSized(R"( with (a|an) (\d+)& cm (radius|diameter))");
  int an = 0;
  for (int variant = 0; variant < 400; ++variant) {
    if (variant % 4 == 1 || variant % 4 == 3) continue;  // the vehicles have "wheels of"
    const Written p = Older("ATEM_FISI_CIN", 7, variant, static_cast<std::uint64_t>(variant + 70));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(p.Statement, m, kSized)) << p.Where;
    // Of 20 to 1200 only 80-89 and 800-899 are said with a vowel first.
    EXPECT_EQ(m[1] == "an", m[2].str()[0] == '8') << p.Where;
    an += m[1] == "an";
  }
  EXPECT_GT(an, 0);
}

TEST_F(EarlierMechanicsAsPrintedTest, BuoyancyAndTrenchFromThePrintedWeightsAndDepth) {
  static const std::regex kWeighs(R"(weighs (\d+(?:&\.\d+)?(?:&E-?\d+)?)& N)");
  static const std::regex kBlock(R"(^An? (\d+)-cm\^3 block)");
  int sinks = 0;
  for (int round = 0; round < 150; ++round)
    for (const int kind : {1, 3, 4}) {
      const int variant = 6 * round + kind;
      const Written p = Older("ATEM_FISI_DIN", 7, variant, static_cast<std::uint64_t>(variant + 17));
      const std::vector<double> a = AnswerNumbers(p.Solution);
      ASSERT_EQ(a.size(), 2u) << p.Where;
      if (kind == 4) {  // the ring: its volume is the water it pushes aside, (air - water) / (1000 g)
        const double air = p.After("A ring weighs "), volume = (air - p.After("& N in air and ")) / (1000 * 9.8);
        ExpectToPrintedFigures(a[0], volume * 1e6, 4, p.Where);
        ExpectToPrintedFigures(a[1], air / 9.8 / volume, 4, p.Where);
        continue;
      }
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Statement, m, kBlock)) << p.Where;
      const double cm3 = std::stod(m[1].str());
      std::vector<double> weights;
      for (auto it = std::sregex_iterator(p.Statement.begin(), p.Statement.end(), kWeighs);
           it != std::sregex_iterator(); ++it)
        weights.push_back(NumberValue((*it)[1].str()));
      ASSERT_EQ(weights.size(), 2u) << p.Where;  // the block, then one cm^3 of the liquid
      const double displaced = cm3 * weights[1];
      ExpectToPrintedFigures(a[0], displaced, 4, p.Where);
      ExpectToPrintedFigures(a[1], weights[0] / (9.8 * cm3 * 1e-6), 4, p.Where);
      const bool sink = p.Solution.find("Sink") != std::string::npos;
      EXPECT_NE(sink, p.Solution.find("Float") != std::string::npos) << p.Where;
      EXPECT_EQ(sink, weights[0] > displaced) << p.Where;
      sinks += sink;
    }
  EXPECT_GT(sinks, 20);  // wax sinks in petrol about half the time
  for (int round = 0; round < 150; ++round) {
    const int variant = 8 * round + 7;
    const Written p = Older("ATEM_FISI_DIN", 5, variant, static_cast<std::uint64_t>(variant + 5));
    const std::vector<double> a = AnswerNumbers(p.Solution);
    ASSERT_EQ(a.size(), 2u) << p.Where;
    const bool km = p.Statement.find("& km. ") != std::string::npos;
    const double depth = p.After("reaches a depth of ") * (km ? 1000 : 1);
    const double pa = p.After("Density of sea water is ") * 9.8 * depth + 101325;
    ExpectToPrintedFigures(a[0], pa / 101325, 4, p.Where);
    ExpectToPrintedFigures(a[1], pa, 3, p.Where);
  }
}

TEST_F(EarlierMechanicsAsPrintedTest, OrbitsFromThePrintedPeriodAndMasses) {
  // Sub-kinds of the orbits (type 3) by the variant's remainder of 23.
  const std::vector<int> byPeriod = {1, 7, 11, 16, 20}, aroundAPlanet = {3, 9, 13, 18, 22};
  // Where the fields of a planet and its satellite cancel, in whole thousands of km: the
  // planet's mass printed to four figures moves it past a half now and then.
  for (int round = 0; round < 2000; ++round) {
    // A variant 1 more than a multiple of 6 and none of 5 (that one is the Moon's instead).
    const int between = 30 * (round % 300) + 1 + 6 * (round % 4);
    const Written p = Older("ATEM_FISI_GRA", 1, between, static_cast<std::uint64_t>(round + 1));
    const double q = std::sqrt(p.After("with a satellite of ") / p.After("We have a planet of "));
    ASSERT_EQ(AnswerNumbers(p.Solution).size(), 2u) << p.Where;  // "12_ 000 km"
    ExpectToStep(AnswerNumbers(p.Solution)[0], q * p.After("orbit of ") / (q + 1), 1, p.Where);
  }
  for (int round = 0; round < 150; ++round) {
    // An Earth satellite by its period in minutes: the orbit, speed and height.
    int variant = 23 * round + byPeriod[round % 5];
    Written p = Older("ATEM_FISI_GRA", 3, variant, static_cast<std::uint64_t>(variant + 3));
    double t = p.After("once around the Earth every ") * 60;
    double orbit = std::cbrt(G * kEarthMass * t * t / (4 * kPi * kPi));
    std::vector<double> a = AnswerNumbers(p.Solution);
    ASSERT_EQ(a.size(), 2u) << p.Where;
    ExpectToPrintedFigures(a[0], 2 * kPi * orbit / t, 4, p.Where);
    ExpectToPrintedFigures(a[1], (orbit - kEarthRadius) / 1000, 4, p.Where);

    // A satellite of a planet: the planet's mass, the speed and the field at its surface.
    variant = 23 * round + aroundAPlanet[round % 5];
    p = Older("ATEM_FISI_GRA", 3, variant, static_cast<std::uint64_t>(variant + 3));
    t = p.After("with a period of ") * 60;
    orbit = p.After("in an orbit of ") * 1000;
    double planet = 4 * kPi * kPi * orbit * orbit * orbit / (G * t * t);
    const double surface = p.After("if its radius is ") * 1000;
    a = AnswerNumbers(p.Solution);
    ASSERT_EQ(a.size(), 3u) << p.Where;
    ExpectToPrintedFigures(a[0], planet, 3, p.Where);
    ExpectToPrintedFigures(a[1], 2 * kPi * orbit / t, 4, p.Where);
    ExpectToPrintedFigures(a[2], G * planet / (surface * surface), 3, p.Where);

    // The same two with the satellite's mass (type 4): the energies follow the worked orbit.
    for (const int kind : {1, 3}) {
      variant = 4 * round + kind;
      p = Older("ATEM_FISI_GRA", 4, variant, static_cast<std::uint64_t>(variant + 4));
      a = AnswerNumbers(p.Solution);
      ASSERT_EQ(a.size(), 5u) << p.Where;
      const double mass = p.After(kind == 1 ? "We have a satellite of " : "with a mass of ");
      t = p.After(kind == 1 ? "once every " : "with a period of ") * 60;
      if (kind == 1) {
        planet = kEarthMass;
        orbit = std::cbrt(G * planet * t * t / (4 * kPi * kPi));
        ExpectToPrintedFigures(a[1], (orbit - kEarthRadius) / 1000, 4, p.Where);
      } else {
        orbit = p.After("in an orbit of ") * 1000;
        planet = 4 * kPi * kPi * orbit * orbit * orbit / (G * t * t);
        ExpectToPrintedFigures(a[0], planet, 3, p.Where);
      }
      const double v = 2 * kPi * orbit / t, kinetic = mass * v * v / 2, potential = -G * planet * mass / orbit;
      ExpectToPrintedFigures(a[kind == 1 ? 0 : 1], v, 4, p.Where);
      ExpectToPrintedFigures(a[2], kinetic, 4, p.Where);
      ExpectToPrintedFigures(a[3], potential, 4, p.Where);
      ExpectToPrintedFigures(a[4], kinetic + potential, 4, p.Where);
    }
  }
}

}  // namespace
