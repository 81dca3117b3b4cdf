// The earlier gravitation, optics, energy, momentum, spring, oscillation,
// wave and Doppler problems: each type swept through re-creation from a
// program folder that lacks only its short title, and the answers checked
// against the numbers each statement prints, with the physics worked here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>

#include "core/generation/notation.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using gen_test::AnswerNumbers;
using gen_test::Problem;

constexpr double G = 6.674E-11, g = 9.8;
const double kPi = std::acos(-1.0);

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The numbers a text prints in order: its opening mark, pictures, subscripts
// and equation heads ("x(t)", "y(x,t)") left out.
std::vector<double> Numbers(const std::string& markup) {
  std::string s = std::regex_replace(markup, std::regex(R"(^<[^>]*>)"), " ");
  s = std::regex_replace(s, std::regex(R"(#IMG\(.*?#IMG\)|_[A-Z]|&pi/\d|\^2|&SP=\d+:)"), " ");
  return AnswerNumbers(s);
}

// Within the rounding of a value printed with `figures` significant figures.
void Near(double shown, double exact, int figures, const std::string& where) {
  gen_test::ExpectFigures(shown, exact, figures, where);
}

struct Kind {
  std::string Topic;
  int Type;
};
const Kind kKinds[] = {{"GRA", 1}, {"GRA", 2}, {"GRA", 3}, {"GRA", 4},  {"OPT", 3}, {"OPT", 4}, {"TEP", 4},
                       {"TEP", 5}, {"TEP", 7}, {"TEP", 10}, {"VOS", 1}, {"VOS", 2}, {"VOS", 3}, {"VOS", 4},
                       {"VOS", 8}};

// A program folder whose physics texts lack one short title: the newer
// routine misses it, and the earlier one writes the problem.
class EarlierAfterMissingTitleTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    fs::create_directories(folder_ / "lang");
  }
  void Without(const Kind& kind) {
    topic_ = kind.Topic;
    type_ = kind.Type;
    missing_ = "S_" + kind.Topic + "_" + std::to_string(kind.Type);
    gen_test::WriteShippedTextsWithout(folder_, "ENG_MGE_FIS.lmo", missing_);
    PrepareGenerators();
  }
  Problem Make(int variant, std::uint64_t seed) {
    Problem p = gen_test::Generate("ANEU_FISI_" + topic_, type_, variant, 1, seed);
    const std::string where = missing_ + " variant " + std::to_string(variant) + " seed " + std::to_string(seed);
    EXPECT_EQ(p.MissedKeys, std::vector<std::string>{"FIS:" + missing_}) << where;
    // The earlier wording: the error and no-routine statements begin with "<" too.
    EXPECT_FALSE(p.Statement.empty()) << where;
    EXPECT_FALSE(p.Solution.empty()) << where;
    EXPECT_FALSE(Has(p.Statement, "<ERROR") || Has(p.Statement, "FISI__")) << where << ": " << p.Statement;
    for (const std::string* text : {&p.Statement, &p.Solution}) {
      EXPECT_TRUE(kit::UnfilledPlaceholders(*text).empty()) << where;
      EXPECT_FALSE(std::regex_search(*text, std::regex(R"((^|[^A-Za-z])(inf|nan)([^A-Za-z]|$))"))) << where;
      gen_test::ExpectBalanced(*text, where);
      gen_test::ExpectPicturesExist(*text, where);
    }
    return p;
  }
  // `count` problems of one variant, each checked by `check` with its printed numbers.
  template <typename Check>
  void Each(const Kind& kind, int variant, int count, Check check) {
    Without(kind);
    for (int n = 0; n < count; ++n) {
      const Problem p = Make(variant, 1000 + 37 * n + variant);
      check(p, Numbers(p.Statement), AnswerNumbers(p.Solution), p.Statement + " | " + p.Solution);
    }
  }
  std::string topic_, missing_;
  int type_ = 0;
};

TEST_F(EarlierAfterMissingTitleTest, EverySubKindIsWrittenCleanly) {
  std::uint64_t seed = 1;
  for (const Kind& kind : kKinds) {
    Without(kind);
    for (int v = 0; v <= 183; ++v) Make(v, seed++);
    Make(8999, seed++);
  }
}

// ---------------------------------------------------------------- gravitation

TEST_F(EarlierAfterMissingTitleTest, NewtonsLawEscapeSpeedsAndTheNullPoint) {
  Without({"GRA", 1});
  // The fixed bodies: the escape speed and the Earth-Moon null point.
  const std::pair<int, double> fixed[] = {{0, 11190}, {6, 2376}, {12, 5023}, {18, 10360}, {25, 38320}};
  for (const auto& [variant, answer] : fixed) EXPECT_EQ(AnswerNumbers(Make(variant, 3).Solution)[0], answer);
  for (int n = 0; n < 20; ++n) {
    const auto check = [&](int variant, auto&& test) {
      const Problem p = Make(variant, 50 + n);
      test(Numbers(p.Statement), AnswerNumbers(p.Solution), p.Statement + " | " + p.Solution);
    };
    check(24, [](auto in, auto out, auto w) { Near(out[0], std::sqrt(2 * G * in[1] / (in[0] * 1000)), 3, w); });
    check(1, [](auto in, auto out, auto w) {
      const double q = std::sqrt(in[1] / in[0]), x = q * in[2] / (q + 1);
      EXPECT_NEAR(out[0], x, 1) << w;  // whole thousands of km, from masses printed with 4 figures
    });
    check(2, [](auto in, auto out, auto w) { Near(out[0], 6370 * (1 / std::sqrt(in[0] / 100) - 1), 4, w); });
    check(3, [](auto in, auto out, auto w) { Near(out[0], G * in[0] * in[1] / (in[2] * in[2]), 4, w); });
    check(4, [](auto in, auto out, auto w) { Near(out[0], in[0] * std::sqrt(in[1] / G), 3, w); });
    check(5, [](auto in, auto out, auto w) { Near(out[0], std::sqrt(G * in[0] * in[1] / in[2]), 3, w); });
  }
}

TEST_F(EarlierAfterMissingTitleTest, MassesOnASquareAndOnAPlane) {
  Each({"GRA", 2}, 0, 15, [](const Problem&, auto in, auto out, auto w) {
    const double m1 = in[0], m2 = in[1], m3 = in[2], m4 = in[3], l = in[4];
    EXPECT_TRUE(m1 < m2 && m2 < m3 && m3 < m4) << w;
    // Sides along x and y, the diagonal at 45 degrees.
    const double diagonal = G * m1 * m3 / (2 * l * l) / std::sqrt(2.0);
    Near(out[0], std::hypot(G * m1 * m2 / (l * l) + diagonal, G * m1 * m4 / (l * l) + diagonal), 4, w);
  });
  Each({"GRA", 2}, 1, 10, [](const Problem&, auto in, auto out, auto w) {
    Near(out.back(), (1 + std::sqrt(8.0)) / 2 * G * in[0] * in[0] / (in[1] * in[1]), 4, w);
  });
  for (int variant : {2, 3, 4, 5})
    Each({"GRA", 2}, variant, 15, [variant](const Problem&, auto in, auto out, auto w) {
      // mA, A, mB, B, C, then the test mass of the work questions.
      const bool axes = variant < 4;
      const double ma = in[0], mb = in[3];
      const double x = axes ? in[1] : in[4], l = axes ? in[5] : in[2];
      EXPECT_GT(x, l) << w;
      // Where the masses are: A and B as printed.
      const double ax = axes ? x : 0, ay = axes ? 0 : l, bx = axes ? 0 : x, by = l;
      const double cx = x, cy = axes ? l : 0;
      const auto potential = [&](double px, double py) {
        return -G * (ma / std::hypot(px - ax, py - ay) + mb / std::hypot(px - bx, py - by));
      };
      const double vo = potential(0, 0), vc = potential(cx, cy);
      if (variant == 2 || variant == 4) {
        const double gx = G * ma * ax / std::pow(std::hypot(ax, ay), 3) + G * mb * bx / std::pow(std::hypot(bx, by), 3);
        const double gy = G * ma * ay / std::pow(std::hypot(ax, ay), 3) + G * mb * by / std::pow(std::hypot(bx, by), 3);
        Near(out[0], std::hypot(gx, gy), 4, w);
        Near(out[1], vc, 4, w);
        Near(out[2], G * ma * mb / std::pow(std::hypot(ax - bx, ay - by), 2), 4, w);
      } else {
        const double m3 = in[in.size() - 2];  // before the data line's constant
        Near(out[0], vo, 4, w);
        Near(out[1], vc, 4, w);
        Near(out[2], m3 * (vo - vc), 3, w);
      }
    });
}

TEST_F(EarlierAfterMissingTitleTest, CircularOrbitsAndKeplersLaw) {
  const double earth = 5.98E24, radius = 6370000;
  Without({"GRA", 3});
  const auto geo = AnswerNumbers(Make(4, 1).Solution);  // geostationary: no drawn data
  EXPECT_EQ(geo[0], 42260);
  EXPECT_EQ(geo[1], 0.223);
  Each({"GRA", 3}, 0, 10, [&](const Problem&, auto in, auto out, auto w) {
    const double r = radius + in[0] * 1000, v = std::sqrt(G * earth / r);
    Near(out[0], v, 4, w);
    Near(out[1], 2 * kPi * r / v / 60, 4, w);
  });
  Each({"GRA", 3}, 2, 10, [&](const Problem&, auto in, auto out, auto w) {
    const double t = 86400 / in[0], r = std::cbrt(G * earth * t * t / (4 * kPi * kPi));
    Near(out[0], r / 1000, 4, w);
    Near(out[1], std::sqrt(G * earth / r), 4, w);
  });
  Each({"GRA", 3}, 3, 10, [&](const Problem&, auto in, auto out, auto w) {
    const double r = in[0] * 1000, t = in[1] * 60, planet = 4 * kPi * kPi * r * r * r / (G * t * t);
    Near(out[0], planet, 3, w);
    Near(out[1], 2 * kPi * r / t, 3, w);
    Near(out[2], G * out[0] / std::pow(in[2] * 1000, 2), 2, w);
  });
  // Two planets: never the same twice; the Earth's year has no plural.
  for (int variant : {5, 74, 120}) {
    Without({"GRA", 3});
    for (int n = 0; n < 15; ++n) {
      const Problem p = Make(variant, 300 + n);
      const auto in = Numbers(p.Statement), out = AnswerNumbers(p.Solution);
      const std::string w = p.Statement;
      Near(out[0], 1.99E30, 1, w);
      Near(out[1], in[1] * std::pow(in[2] / in[0], 2.0 / 3), 3, w);
      if (variant == 74) {
        EXPECT_TRUE(txt::StartsWith(p.Statement, "<6> The Earth goes around the Sun in 1& year at")) << w;
        EXPECT_FALSE(Has(p.Statement.substr(20), "The Earth")) << w;
      }
      if (variant == 120) {
        EXPECT_TRUE(txt::StartsWith(p.Statement, "<6> Mercury ")) << w;
      }
      const std::string::size_type second = p.Statement.find("orbit of ");
      ASSERT_NE(second, std::string::npos);
      EXPECT_NE(p.Statement.substr(4, 5), p.Statement.substr(second + 9, 5)) << w;
    }
  }
}

TEST_F(EarlierAfterMissingTitleTest, SatelliteEnergies) {
  for (int variant : {0, 1, 2, 3})
    Each({"GRA", 4}, variant, 12, [variant](const Problem&, auto in, auto out, auto w) {
      const double m = in[0];
      ASSERT_EQ(out.size(), 5u) << w;
      const double v = variant >= 2 ? out[1] : out[0];
      if (variant == 0) {
        const double r = 6370000 + in[1] * 1000;
        Near(v, std::sqrt(G * 5.98E24 / r), 4, w);
        Near(out[1], 2 * kPi * r / v / 60, 3, w);
      }
      Near(out[2], 0.5 * m * v * v, 3, w);
      Near(out[3], -2 * out[2], 3, w);
      Near(out[4], -out[2], 3, w);
    });
}

// ---------------------------------------------------------------- optics

// The printed results of the mirror and lens problems against their
// equations, under the sign factors in force.
class EarlierOpticsTest : public EarlierAfterMissingTitleTest {
 protected:
  void CheckMirrors(const std::array<double, 5>& f) {
    for (int variant = 0; variant < 10; ++variant)
      Each({"OPT", 3}, variant, 8, [&](const Problem& p, auto in, auto out, auto w) {
        if (variant == 7) {
          EXPECT_EQ(in[1] * 2, in[0]) << w;
          EXPECT_TRUE(out.empty()) << w;
          return;
        }
        // Internal values back from the printed ones: s < 0, concave R < 0.
        if (variant == 0 || variant == 3 || variant == 6 || variant == 9) {
          const bool distanceFirst = txt::StartsWith(p.Statement, "An object");
          const double s = -in[distanceFirst ? 0 : 1], m = in[distanceFirst ? 1 : 0], r = out[0] / f[4];
          Near(r, 2 * m * s / (m - 1), 3, w);
          Near(out[1] / f[3], r / 2, 3, w);
          Near(out[2] / f[2], -m * s, 2, w);
          EXPECT_EQ(Has(p.Solution, "concave"), r < 0) << w;
        } else if (variant == 5 || variant == 8) {
          const double r = variant == 5 ? in[0] : -in[0], m = in[1], focal = out[0] / f[3];
          Near(focal, r / 2, 3, w);
          const double s = out[1] / f[1], image = out[2] / f[2];
          Near(1 / s + 1 / image, 2 / r, 2, w);
          Near(-image / s, m, 2, w);
        } else {
          const double r = variant == 2 ? in[0] : -in[0], y = in[1], s = -in[2];
          Near(out[0] / f[3], r / 2, 3, w);
          const double image = out[1] / f[2];
          Near(1 / s + 1 / image, 2 / r, 2, w);
          Near(out[2], -image * y / s, 2, w);
          const double m = -image / s;
          EXPECT_TRUE(Has(p.Solution, std::string(image < 0 ? "real, " : "virtual, ") +
                                          (std::abs(m) > 1 ? "magnified, " : "demagnified, ") +
                                          (m > 0 ? "and upright" : "and inverted")))
              << w;
        }
      });
  }
  void CheckLenses(const std::array<double, 5>& f) {
    for (int variant = 0; variant < 12; ++variant)
      Each({"OPT", 4}, variant, 8, [&](const Problem& p, auto in, auto out, auto w) {
        const auto image = [&](double focal, double s) { return focal * s / (s + focal); };
        const auto words = [&](double s, double focal) {
          const double i = image(focal, s), m = i / s;
          return std::string(i > 0 ? "real, " : "virtual, ") + (std::abs(m) > 1 ? "magnified, " : "demagnified, ") +
                 (m > 0 ? "and upright" : "and inverted");
        };
        switch (variant) {
          case 0:
          case 6: {
            const bool powerFirst = variant == 0;
            const double power = in[powerFirst ? 0 : 2] / f[4], focal = 100 / power;
            const double y = in[powerFirst ? 1 : 0], s = -in[powerFirst ? 2 : 1];
            Near(out[0] / f[4], focal, 3, w);
            Near(out[1] / f[2], image(focal, s), 3, w);
            Near(out[2], y * image(focal, s) / s, 2, w);
            EXPECT_TRUE(Has(p.Solution, words(s, focal))) << w;
            break;
          }
          case 2:
          case 8: {
            const double focal = variant == 2 ? in[0] : -in[0], y = in[1], s = -in[2];
            Near(out[0] / f[2], image(focal, s), 3, w);
            Near(out[1], y * image(focal, s) / s, 2, w);
            EXPECT_TRUE(Has(p.Solution, words(s, focal))) << w;
            break;
          }
          case 3:
          case 9: {
            const double r1 = variant == 3 ? -in[0] : in[0], r2 = variant == 3 ? in[1] : -in[1];
            const double n = in[2], y = in[3], s = -in[4], focal = 100 / ((n - 1) * 100 * (1 / r1 - 1 / r2));
            Near(out[0] / f[4], focal, 3, w);
            Near(out[1] / f[2], image(focal, s), 3, w);
            Near(out[2], y * image(focal, s) / s, 2, w);
            EXPECT_TRUE(Has(p.Solution, variant == 3 ? "diverging" : "converging")) << w;
            break;
          }
          case 1:
          case 4:
          case 7: {
            const double focal = variant == 4 ? -in[0] : in[0], m = in[1];
            const double s = out[0] / f[1], i = out[1] / f[2];
            Near(1 / i - 1 / s, 1 / focal, 2, w);
            Near(i / s, m, 2, w);
            break;
          }
          case 5:
            EXPECT_EQ(in[0], in[1]) << w;
            break;
          case 10: {
            const double m = in[0], i = -in[1], focal = out[0] / f[4];
            Near(focal, i / (1 - m), 3, w);
            Near(out[1] / f[4], 100 / focal, 2, w);
            Near(out[2] / f[1], i / m, 3, w);
            break;
          }
          default: {
            const double f1 = Has(p.Statement, "A converging") ? in[0] : -in[0];
            const std::string rest = p.Statement.substr(p.Statement.find("focal length and "));
            const double f2 = Has(rest, "converging") ? in[1] : -in[1];
            EXPECT_EQ(Has(rest, "another "), f1 * f2 > 0) << w;
            EXPECT_GT(std::abs(std::abs(f1) - std::abs(f2)), 10) << w;
            Near(out[0] / f[4], 100 / f1 + 100 / f2, 2, w);
          }
        }
      });
  }
};

TEST_F(EarlierOpticsTest, MirrorsAndLensesWithTheDefaultSigns) {
  CheckMirrors({0, -1, -1, -1, -1});
  CheckLenses({0, -1, 1, 1, 1});
}

TEST_F(EarlierOpticsTest, EveryFactorFlippedInTheSettingsStore) {
  platform::SetSettingsFile(testing_support::FreshFolder("earlier-optics-signs") / "settings.ini");
  for (const char* key : {"POS_OBJ", "POS_IMG", "POS_FOC", "POS_RAD"}) platform::SaveSetting("OPT_GEO_ESP", key, "1");
  platform::SaveSetting("OPT_GEO_LEN", "POS_OBJ", "1");
  for (const char* key : {"POS_IMG", "POS_FOC", "POS_RAD"}) platform::SaveSetting("OPT_GEO_LEN", key, "-1");
  CheckMirrors({0, 1, 1, 1, 1});
  CheckLenses({0, 1, -1, -1, -1});
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
  PrepareGenerators();
}

// ---------------------------------------------------------------- energy

TEST_F(EarlierAfterMissingTitleTest, KineticPotentialAndMechanicalEnergy) {
  // Statement numbers by kind: the energy formulas worked from them.
  const auto kinetic = [](double m, double v) { return 0.5 * m * v * v; };
  Each({"TEP", 4}, 0, 10, [&](const Problem&, auto in, auto out, auto w) { Near(out[0], kinetic(in[0], in[1]), 4, w); });
  Each({"TEP", 4}, 1, 10, [&](const Problem& p, auto in, auto out, auto w) {
    const bool massFirst = txt::StartsWith(p.Statement, "A stone");
    const double m = massFirst ? in[0] : in[1], e = massFirst ? in[1] : in[0];
    Near(out[0], std::sqrt(2 * e / m), 3, w);
  });
  Each({"TEP", 4}, 3, 10, [&](const Problem&, auto in, auto out, auto w) { Near(out[0], in[0] * g * in[1], 4, w); });
  Each({"TEP", 4}, 6, 10, [&](const Problem&, auto in, auto out, auto w) {
    Near(out[0], in[0] * g * in[2] + kinetic(in[0], in[1]), 4, w);
  });
}

TEST_F(EarlierAfterMissingTitleTest, ConservationFrictionAndPower) {
  Each({"TEP", 5}, 0, 10, [](const Problem&, auto in, auto out, auto w) { Near(out[0], in[0] * in[0] / (2 * g), 3, w); });
  Each({"TEP", 5}, 1, 20, [](const Problem& p, auto in, auto out, auto w) {
    const double power = in[3] * g * (in[1] - in[0]) / in[2];
    Near(out[0] * (Has(p.Solution, " kW") ? 1000 : 1), power, 4, w);
    EXPECT_EQ(Has(p.Solution, " kW"), power > 1000) << w;
  });
  Each({"TEP", 5}, 3, 10, [](const Problem&, auto in, auto out, auto w) {
    const double loss = in[0] * g * in[1] - 0.5 * in[0] * in[2] * in[2];
    EXPECT_GT(loss, 0) << w;
    Near(out[0], loss, 3, w);
  });
  Each({"TEP", 5}, 4, 10, [](const Problem&, auto in, auto out, auto w) {
    Near(out[0], std::sqrt(in[1] * in[1] + 2 * g * in[2]), 3, w);
  });
  // The speed at the top follows from the launch speed as printed.
  Each({"TEP", 5}, 5, 20, [](const Problem&, auto in, auto out, auto w) {
    Near(out[0], std::sqrt(in[1] * in[1] - 2 * g * in[2]), 3, w);
  });
}

TEST_F(EarlierAfterMissingTitleTest, MomentumBeforeAndAfter) {
  Each({"TEP", 7}, 0, 10, [](const Problem&, auto in, auto out, auto w) {
    // M U = M V + m w: the big mass, its speed before, the small mass, its speed after.
    Near(in[0] * in[1], in[0] * out[0] + in[2] * in[7], 3, w);
  });
  Each({"TEP", 7}, 1, 10, [](const Problem&, auto in, auto out, auto w) { Near(out[0], in[0] * in[1] / in[2], 3, w); });
  Each({"TEP", 7}, 2, 10, [](const Problem&, auto in, auto out, auto w) {
    Near(out[0], (in[0] * in[1] - in[2] * in[3]) / in[0], 2, w);
    EXPECT_GT(out[0], 10) << w;
  });
  Each({"TEP", 7}, 5, 10, [](const Problem&, auto in, auto out, auto w) {
    const double impulse = in[0] / 1000 * (in[1] + in[2]);
    Near(out[0], impulse, 3, w);
    Near(out[1], impulse / in[3], 3, w);
  });
  Each({"TEP", 7}, 7, 10, [](const Problem&, auto in, auto out, auto w) {
    Near(out[0], -in[1] * in[2] / in[0], 3, w);
    EXPECT_LT(out[0], 0) << w;
  });
  Each({"TEP", 7}, 8, 10, [](const Problem&, auto in, auto out, auto w) {
    Near(out[0], in[0] * in[1], 4, w);
    Near(out[1], -in[2] * in[3], 4, w);
    Near(out[2], in[0] * in[1] - in[2] * in[3], 3, w);
    Near(out[3], out[2] / (in[0] + in[2]), 2, w);
    EXPECT_GE(out[3], 0) << w;
  });
}

TEST_F(EarlierAfterMissingTitleTest, SpringsHookeAndElasticEnergy) {
  const auto energy = [](double k, double cm) { return 0.5 * k * cm * cm / 10000; };
  Each({"TEP", 10}, 0, 10, [&](const Problem&, auto in, auto out, auto w) {
    Near(out[0], energy(in[0], in[2]), 3, w);
    Near(out[1], out[0] / (in[1] * g), 2, w);
    EXPECT_GT(out[1], 1.5) << w;
  });
  Each({"TEP", 10}, 1, 10, [&](const Problem&, auto in, auto out, auto w) {
    Near(out[0], in[0] * in[1] / 100, 3, w);
    Near(out[1], energy(in[0], in[1]), 3, w);
  });
  Each({"TEP", 10}, 2, 10, [&](const Problem&, auto in, auto out, auto w) {
    Near(out[0], std::sqrt(2 * (energy(in[0], in[2]) - energy(in[0], in[3])) / in[1]), 3, w);
  });
  Each({"TEP", 10}, 3, 10, [&](const Problem&, auto in, auto out, auto w) { Near(out[0], 2 * in[0] * g / in[1], 3, w); });
  Each({"TEP", 10}, 5, 10, [&](const Problem&, auto in, auto out, auto w) {
    Near(energy(in[2], out[0]), 0.5 * in[0] * in[1] * in[1], 2, w);
  });
  Each({"TEP", 10}, 6, 10, [&](const Problem&, auto in, auto out, auto w) {
    Near(energy(out[0], in[0]), in[1], 2, w);
    Near(out[1] * g, out[0] * in[0] / 100, 2, w);
  });
  Each({"TEP", 10}, 8, 10, [&](const Problem&, auto in, auto out, auto w) { Near(energy(in[0], out[0]), in[1], 2, w); });
}

// ---------------------------------------------------------------- oscillations and waves

TEST_F(EarlierAfterMissingTitleTest, SimpleHarmonicMotion) {
  Each({"VOS", 1}, 0, 15, [](const Problem& p, auto in, auto out, auto w) {
    const double a = in[0], t = in[1], omega = 2 * kPi / t;
    EXPECT_NE(a, 1) << w;
    // x(t) = A sin(ωt): A, ω (left out when it prints 1), then f and vmax.
    Near(out[0], a, 4, w);
    Near(out[out.size() - 2], 1 / t, 4, w);
    Near(out.back(), omega * a, 4, w);
    EXPECT_TRUE(Has(p.Solution, "& sin(")) << w;
  });
  Each({"VOS", 1}, 1, 15, [](const Problem&, auto in, auto out, auto w) {
    const double a = in[0], omega = in[1], x = in[3];
    Near(out[0], omega / (2 * kPi), 3, w);
    Near(out[1], 2 * kPi / omega, 3, w);
    Near(out[2], omega * a, 3, w);
    Near(out[3], omega * omega * a, 3, w);
    Near(out[4], omega * std::sqrt(a * a - x * x), 3, w);
  });
  Each({"VOS", 1}, 2, 15, [](const Problem& p, auto in, auto out, auto w) {
    // The start matches the phase: 0 with none, A/2 with π/6, A with π/2.
    const double a = in[0], start = in[3];  // after the 0 of "t = 0"
    if (Has(p.Solution, "&pi/6")) Near(start, a / 2, 4, w);
    else if (Has(p.Solution, "&pi/2")) Near(start, a, 4, w);
    else EXPECT_EQ(start, 0) << w;
    Near(out[0], in[1] / (2 * kPi * a), 3, w);
    Near(out.back(), std::pow(in[1], 2) / a, 3, w);
  });
}

// Every sub-kind that states where the motion starts and answers with its law:
// a reader works the phase from sin φ = x0 / A, with A as the answer prints it
// (worked from the printed maxima or frequency where the statement gives no
// amplitude). The start never lies beyond that amplitude, and it is A sin φ of
// the printed phase to its four figures.
TEST_F(EarlierAfterMissingTitleTest, TheStartLiesOnTheAnsweredAmplitude) {
  const std::pair<Kind, std::vector<int>> starts[] = {
      {{"VOS", 1}, {2, 3}}, {{"VOS", 2}, {0, 1, 2, 3, 4, 7}}, {{"VOS", 3}, {0, 2, 4}}};
  static const std::regex kStart(R"(t&-I& =& 0 its position is (\d+(?:&\.\d+)?)& m)");
  static const std::regex kLaw(R"(x\(t\)&-I& =& (\d+(?:&\.\d+)?)& sin\([^)]*?(&pi/[26])?\))");
  for (const auto& [kind, variants] : starts)
    for (const int variant : variants)
      Each(kind, variant, 100, [](const Problem& p, auto, auto, auto w) {
        std::smatch start, law;
        ASSERT_TRUE(std::regex_search(p.Statement, start, kStart)) << w;
        ASSERT_TRUE(std::regex_search(p.Solution, law, kLaw)) << w;
        const double x0 = gen_test::NumberValue(start[1]), a = gen_test::NumberValue(law[1]);
        const double sine = !law[2].matched ? 0 : law[2] == "&pi/6" ? 0.5 : 1;
        EXPECT_LE(x0, a) << w;
        if (sine == 0) EXPECT_EQ(x0, 0) << w;
        else gen_test::ExpectToPrintedFigures(x0, a * sine, 4, w);
      });
}

// The sub-kinds that give no amplitude: the answered amplitude, the one the
// start above is checked against, is the one a reader works from the printed
// maxima (ω = amax / vmax, A = vmax / ω) or from the printed frequency and
// maximum speed (ω = 2π f, A = vmax / ω), and so are the answers built on it.
TEST_F(EarlierAfterMissingTitleTest, TheAnsweredAmplitudeIsWorkedFromThePrintedGivens) {
  static const std::regex kLawAmplitude(R"(x\(t\)&-I& =& (\d+(?:&\.\d+)?)& sin\()");
  const auto lawAmplitude = [](const std::string& solution) {
    std::smatch law;
    return std::regex_search(solution, law, kLawAmplitude) ? gen_test::NumberValue(law[1]) : 0.0;
  };
  // The statement: vmax, amax, the 0 of "t = 0", the start and the position asked about.
  // The solution: f, ω, A, the law, the speed at that position.
  Each({"VOS", 1}, 3, 100, [&](const Problem& p, auto in, auto out, auto w) {
    const double omega = in[1] / in[0], a = in[0] / omega;
    gen_test::ExpectToPrintedFigures(out[0], omega / (2 * kPi), 4, w);
    gen_test::ExpectToPrintedFigures(out[1], omega, 4, w);
    gen_test::ExpectToPrintedFigures(out[2], a, 4, w);
    gen_test::ExpectToPrintedFigures(lawAmplitude(p.Solution), a, 4, w);
    gen_test::ExpectToPrintedFigures(out.back(), omega * std::sqrt(a * a - in[4] * in[4]), 4, w);
  });
  // The statement: the mass in g, f, vmax, the 0 of "t = 0" and the start.
  // The solution: A, k, the law, the greatest force k A.
  Each({"VOS", 2}, 4, 100, [&](const Problem& p, auto in, auto out, auto w) {
    const double omega = 2 * kPi * in[1], a = in[2] / omega, k = in[0] / 1000 * omega * omega;
    gen_test::ExpectToPrintedFigures(out[0], a, 4, w);
    gen_test::ExpectToPrintedFigures(out[1], k, 4, w);
    gen_test::ExpectToPrintedFigures(lawAmplitude(p.Solution), a, 4, w);
    gen_test::ExpectToPrintedFigures(out.back(), k * a, 4, w);
  });
}

TEST_F(EarlierAfterMissingTitleTest, SpringsAndPendulums) {
  Each({"VOS", 2}, 0, 15, [](const Problem&, auto in, auto out, auto w) {
    const double m = in[0] / 1000, a = in[1], t = in[2], k = m * std::pow(2 * kPi / t, 2);
    Near(out[0], k, 3, w);
    Near(out.back(), k * a, 3, w);
  });
  Each({"VOS", 2}, 7, 15, [](const Problem&, auto in, auto out, auto w) {
    const double length = in[0], a = in[1], t = 2 * kPi * std::sqrt(length / g);
    EXPECT_LE(a, length / 5 + 1e-3) << w;
    Near(out[0], t, 3, w);
    Near(out.back(), 2 * kPi / t * a, 3, w);
  });
  Each({"VOS", 3}, 1, 15, [](const Problem&, auto in, auto out, auto w) {
    // The hanging spring: its stretch is g/ω², whatever the mass.
    const double stretch = in[0] / 100, m = in[1] / 1000, a = in[3] / 100, x = in[4];  // in[2]: "x = 0"
    const double k = m * g / stretch, omega = std::sqrt(g / stretch);
    Near(out[0], k, 3, w);
    Near(out[1], 0.5 * k * (a * a - x * x), 2, w);
    Near(out[2], 0.5 * k * x * x, 2, w);
    Near(out[3], 0.5 * k * a * a, 2, w);
    Near(out[1] + out[2], out[3], 2, w);
    Near(out[4], omega * a, 2, w);
  });
}

TEST_F(EarlierAfterMissingTitleTest, TravellingWavesAndDoppler) {
  // Variant 4: lambda, T and v from the equation; phase differences 2π d/λ and 2π τ/T.
  Each({"VOS", 4}, 3, 20, [](const Problem& p, auto, auto out, auto w) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(p.Statement, m, std::regex(R"(sin\(&\+I([-\d&.E]+)& t& ([+-])& ([-\d&.E]+)& x\))"))) << w;
    const double omega = gen_test::NumberValue(m[1]), k = gen_test::NumberValue(m[3]);
    Near(out[0], 2 * kPi / k, 3, w);
    EXPECT_TRUE(Has(p.Solution, " rad.&LF")) << w;
    EXPECT_GT(omega, 0) << w;
    // The phases are drawn between 0.2 and 0.8 of a turn and worked from the
    // printed four-figure ω, k, distance and time, which may carry them a hair past.
    for (double phase : {out[out.size() - 2], out.back()}) {
      EXPECT_GE(phase, 0.4 * kPi - 1e-3) << w;
      EXPECT_LE(phase, 1.6 * kPi * 1.001 + 1e-3) << w;
    }
  });
  Each({"VOS", 8}, 0, 10, [](const Problem&, auto in, auto out, auto w) {
    Near(out[0], (in[2] + in[0]) * in[1] / in[2], 4, w);
  });
  Each({"VOS", 8}, 1, 10, [](const Problem&, auto in, auto out, auto w) {
    const double fe = in[0], sound = in[1], s = in[2];
    Near(out[0], sound * fe / (sound - s), 4, w);
    Near(out[1], sound * fe / (sound + s), 4, w);
  });
  Each({"VOS", 8}, 3, 10, [](const Problem&, auto in, auto out, auto w) {
    Near(out[0], (in[3] + in[2]) * in[1] / (in[3] - in[0]), 4, w);
  });
  Each({"VOS", 8}, 5, 10, [](const Problem&, auto in, auto out, auto w) {
    // The source's speed from the heard frequency, as printed.
    Near(out[0], in[2] * (1 - in[0] / in[1]), 2, w);
  });
}

}  // namespace

// ---------------------------------------------------------------- worked examples

namespace {

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

// The worked examples whose data are drawn: problems are made until the
// statement prints the example's data, and the solution must print the
// example's answers exactly.
TEST_F(EarlierAfterMissingTitleTest, WorkedExamplesPrintTheirAnswers) {
  struct Example {
    Kind kind;
    int variant;
    std::vector<double> data;      // the statement's first numbers (kAny: any)
    std::string answer;            // the solution or a piece of it
  };
  const Example examples[] = {
      {{"GRA", 1}, 2, {30}, "&SP=10:5260 km.&LF"},
      {{"GRA", 1}, 2, {90}, "&SP=10:344&.6 km.&LF"},
      {{"GRA", 3}, 0, {2000}, "&SP=10:&+Ba)&-B 6905 m/s,    &+Bb)&-B 126&.9 min.&LF"},
      {{"GRA", 3}, 0, {20000}, "&SP=10:&+Ba)&-B 3890 m/s,    &+Bb)&-B 709&.8 min.&LF"},
      {{"TEP", 5}, 0, {4}, "&SP=10:0&.816 m.&LF"},
      {{"GRA", 2}, 1, {2, 2}, "&+Bb)&-B& 1&.278&E-10& N.&LF"},
      {{"GRA", 4}, 0, {100, 2000},
       "&SP=10:&+Ba)&-B& 6905& m/s,    &+Bb)&-B& 126&.9& min,    &+Bc)&-B& 2&.384&E9 J,    -4&.768&E9 J,    "
       "-2&.384&E9 J.&LF"},
      {{"TEP", 5}, 3, {5, 2, 2}, "&SP=10:88 J.&LF"},
      {{"VOS", 1}, 0, {kAny, 0.05}, "&SP=10: &+Ba)&-B &+Ix(t)&-I& =& "},  // ω and f checked below
      {{"VOS", 1}, 0, {kAny, 2}, "&SP=10: &+Ba)&-B &+Ix(t)&-I& =& "},
  };
  for (const Example& e : examples) {
    Without(e.kind);
    bool found = false;
    for (std::uint64_t seed = 1; seed < 10000 && !found; ++seed) {
      const Problem p = gen_test::Generate("ANEU_FISI_" + e.kind.Topic, e.kind.Type, e.variant, 1, seed);
      const auto in = Numbers(p.Statement);
      if (in.size() < e.data.size() ||
          !std::equal(e.data.begin(), e.data.end(), in.begin(), [](double a, double b) { return std::isnan(a) || a == b; }))
        continue;
      found = true;
      EXPECT_TRUE(Has(p.Solution, e.answer)) << p.Statement << " | " << p.Solution;
      if (e.kind.Topic == "VOS") {
        // T = 0.05 s: ω = 125.66 rad/s and f = 20 Hz; T = 2 s: ω = π and f = 0.5 Hz.
        const bool fast = e.data[1] == 0.05;
        EXPECT_TRUE(Has(p.Solution, fast ? "sin(125&.7& &+It&-I)" : "sin(3&.142& &+It&-I)")) << p.Solution;
        EXPECT_TRUE(Has(p.Solution, fast ? "&+Bb)&-B 20 Hz" : "&+Bb)&-B 0&.5 Hz")) << p.Solution;
      }
    }
    EXPECT_TRUE(found) << e.answer;
  }
}

}  // namespace
