// Energy conservation, momentum and springs of the work and energy module on
// the probe text module: the answers are worked out again from the givens
// each statement shows (energy conserved, momentum conserved, Hooke's law),
// and the worked examples are generated with their draws queued.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/physics_probe.h"
#include "tests/test_support.h"

namespace {

using gen_test::AnswerNumbers;
using gen_test::ExpectFigures;
using gen_test::Generate;
using gen_test::NumberValue;
using gen_test::PhysicsProbe;

const char* const kTep = "ANEU_FISI_TEP";
constexpr double g = 9.8;

PhysicsProbe EnergyProbe() {
  PhysicsProbe p("TEP");
  for (const char* key : {"EcEp2_HombreTrineo", "EcEp2_PiedraH0H1_t_Powwer", "EcEp2_Caja_dH_V_cte_Power",
                          "EcEp2_CajaBajaColina", "EcEp2_Piedra_v0_H_Vsuelo", "EcEp2_MontaRusa_V_H>V2"})
    p.Statement(key, {"H", "H0", "H1", "V", "T", "M", "UAAN_M", "VE"});
  for (const char* key : {"ChocCol_Inelas_M1V1M2V2D>V1D", "ChocCol_Elas_M1V1M2>V2D", "ChocCol_Proyectil_M1V1M2V2D>V1D",
                          "ChocCol_Hombre_M1V1M2repos>V1D", "ChocCol_AstroSate_M1M2V2D>V1D",
                          "ChocCol_Pelota_M1V1V1D_DT>I_F", "ChocCol_RocaExplota_M1M2V1D>V2D", "ChocCol_Canyon_M1V1D>V2D",
                          "ChocCol_2Coches_M1V1M2V2>MomentVD"})
    p.Statement(key, {"V1", "V2", "V1D", "V2D", "ABSV1D", "M1", "M2", "DT", "UAAN_M1", "AAN_M2", "M12", "M1G"});
  for (const char* key : {"Elas_Muelle_lanza_piedra_vert", "Elas_Muelle_estira>F_EP", "Elas_Muelle_pared_m_x_x2>V",
                          "Elas_Piedra_Sobre_muelle", "Elas_Muelle_pared_m_x>Vequil", "Elas_Muelle_frena_caja_K_V>X_M",
                          "Elas_caja_muelle_x_ep>K_M", "Elas_Muelle_K_X_M>VMAX", "Elas_Muelle_K_EP>X",
                          "Elas_Muelle_frena_obj_K_V_XM_>V0"})
    p.Statement(key, {"M", "UAAN_M", "AAN_M", "K", "X", "X2", "EP", "V"});
  return p;
}


// The uniform number that makes RandomInRange(from, to, step) draw `value`.
double DrawOf(double value, double from, double to, double step) { return (value - from) / step / ((to - from) / step); }

class EnergyMomentumTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Write("lang/ENG_MGE_FIS.lmo", probe_.ModuleText());
    PrepareGenerators();
  }
  void TearDown() override {
    platform::QueueRandom({});
    ProgramFolderTest::TearDown();
  }
  // A problem of the module with the first draws given.
  gen_test::Problem WithDraws(int type, int variant, std::vector<double> draws) {
    platform::QueueRandom(std::move(draws));
    auto p = Generate(kTep, type, variant, 1, 1);
    platform::QueueRandom({});
    return p;
  }
  PhysicsProbe probe_ = EnergyProbe();
};

TEST_F(EnergyMomentumTest, MechanicalEnergyIsConserved) {
  for (int variant = 0; variant < 300; ++variant) {
    const auto p = Generate(kTep, 5, variant, 1, static_cast<std::uint64_t>(variant + 1));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> a = AnswerNumbers(p.Solution);
    ASSERT_EQ(a.size(), 1u) << where;
    const double m = r.Number("M"), v = r.Number("V"), h = r.Number("H"), t = r.Number("T");
    const std::string& article = r.Text("UAAN_M");
    EXPECT_TRUE(article == "A " + r.Text("M") || article == "An " + r.Text("M")) << where;
    // The power in W, or in kW above 1000 W.
    const auto power = [&](double watts) {
      const bool kilo = txt::Right(p.Solution, 7) == " kW.&LF";
      EXPECT_EQ(kilo, watts > 1000) << where;
      ExpectFigures(kilo ? a[0] * 1000 : a[0], watts, 4, where);
    };
    switch (variant % 6) {
      case 0: ExpectFigures(a[0], v * v / (2 * g), 3, where); break;
      case 1:
        EXPECT_EQ(r.Text("H"), "0& m") << where;
        power(m * g * (r.Number("H1") - r.Number("H0")) / t);
        break;
      case 2: power(m * g * h / t); break;
      case 3:
        // The energy lost is what the top had beyond the bottom's kinetic energy.
        EXPECT_EQ(h, std::floor(h)) << where;
        EXPECT_GE(h, 2) << where;
        ExpectFigures(a[0], m * g * h - 0.5 * m * v * v, 3, where);
        EXPECT_GT(a[0], 0) << where;
        break;
      case 4: ExpectFigures(0.5 * m * a[0] * a[0], 0.5 * m * v * v + m * g * h, 2, where); break;
      default:
        // From the lower point at vE up h: v² = vE² - 2gh, worked from vE as
        // printed, which takes the drawn speed to within a tenth.
        ExpectFigures(r.Number("VE"), std::sqrt(v * v + 2 * g * h), 4, where);
        ExpectFigures(a[0], std::sqrt(r.Number("VE") * r.Number("VE") - 2 * g * h), 3, where);
        EXPECT_NEAR(a[0], v, 0.1) << where;
    }
  }
}

TEST_F(EnergyMomentumTest, MomentumIsConservedAndNoEnergyIsCreated) {
  int wholeCollisions = 0;
  for (int variant = 0; variant < 900; ++variant) {
    const auto p = Generate(kTep, 7, variant, 1, static_cast<std::uint64_t>(variant + 7));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> a = AnswerNumbers(p.Solution);
    const double m1 = r.Number("M1"), m2 = r.Number("M2"), v1 = r.Number("V1"), v2 = r.Number("V2");
    const double v1d = r.Number("V1D"), v2d = r.Number("V2D");
    EXPECT_NEAR(r.Number("M12"), m1 + m2, 1e-9) << where;
    switch (variant % 9) {
      case 0: {
        // m1 v1 = m1 v1' + m2 v2'; the bodies do not pass through each other
        // and no kinetic energy is created.
        const double after = a[0];
        ExpectFigures(m1 * v1, m1 * after + m2 * v2d, 3, where);
        EXPECT_LE(after, v2d * (1 + 1e-3)) << where;
        EXPECT_LE(0.5 * m1 * after * after + 0.5 * m2 * v2d * v2d, 0.5 * m1 * v1 * v1 * (1 + 2e-3)) << where;
        wholeCollisions += v2d == std::floor(v2d);
        break;
      }
      case 1: ExpectFigures(a[0] * m2, m1 * v1, 3, where); break;
      case 2:
        ExpectFigures(m1 * a[0] + m2 * v2, m1 * v1, 3, where);
        EXPECT_GT(a[0], v2) << where;
        EXPECT_GT(a[0], 10) << where;
        break;
      case 3: ExpectFigures(a[0] * (m1 + m2), m1 * v1, 3, where); break;
      case 4:
        // The astronaut moves back: 0 = m1 v1' + m2 v2.
        EXPECT_LT(a[0], 0) << where;
        EXPECT_NEAR(m1 * a[0], -m2 * v2, m2 * v2 * 6e-3) << where;
        EXPECT_EQ(r.Number("ABSV1D"), -v1d) << where;
        break;
      case 5: {
        // I = m Δv, F = I / Δt; the ball comes back faster than it came.
        ASSERT_EQ(a.size(), 2u) << where;
        const double m = r.Number("M1G") / 1000, dt = r.Number("DT");
        EXPECT_GT(r.Number("ABSV1D"), v1) << where;
        ExpectFigures(a[0], m * (v1 - v1d), 3, where);
        ExpectFigures(a[1], m * (v1 - v1d) / dt, 3, where);
        EXPECT_NE(p.Solution.find(" N\xC2\xB7s "), std::string::npos) << where;
        break;
      }
      case 6: ExpectFigures(a[0] * m2, m1 * v1d, 3, where); break;
      case 7:
        EXPECT_LT(a[0], 0) << where;
        ExpectFigures(-a[0] * m2, m1 * v1d, 3, where);
        break;
      default: {
        ASSERT_EQ(a.size(), 4u) << where;
        EXPECT_GT(m2, m1) << where;
        ExpectFigures(a[0], m1 * v1, 4, where);
        ExpectFigures(a[1], -m2 * v2, 4, where);
        ExpectFigures(a[2], m1 * v1 - m2 * v2, 4, where);
        EXPECT_GE(a[3], 0) << where;
        ExpectFigures(a[3] * (m1 + m2), m1 * v1 - m2 * v2, 3, where);
        EXPECT_NE(p.Solution.find(" kg\xC2\xB7m/s"), std::string::npos) << where;
      }
    }
    if (variant % 9 == 1) { EXPECT_TRUE(v1 != m1 && v1 != m2) << where; }
  }
  // The whole-number preference holds for most collisions.
  EXPECT_GT(wholeCollisions, 80);
}

// Where a statement prints a given rounded, the answer is worked from the
// printed value. The probe carries only the placeholders the shipped texts print.
class EnergyAsPrintedTest : public EnergyMomentumTest {
 protected:
  EnergyAsPrintedTest() { probe_ = EnergyProbe().PrintedOnly("ENG_MGE_FIS.lmo"); }
};

TEST_F(EnergyAsPrintedTest, ConservationAnswersFromRoundedGivens) {
  const struct {
    int type, subKinds, subKind;
  } rows[] = {{5, 6, 5}, {7, 9, 0}};
  for (const auto& row : rows)
    for (int round = 0; round < 200; ++round) {
      const int variant = row.subKinds * round + row.subKind;
      const auto p = Generate(kTep, row.type, variant, 1, static_cast<std::uint64_t>(variant + 67));
      const std::string where = "type " + std::to_string(row.type) + " variant " + std::to_string(variant) + ": " +
                                p.Statement + " | " + p.Solution;
      const auto r = probe_.Read(p.Statement);
      const std::vector<double> a = AnswerNumbers(p.Solution);
      ASSERT_EQ(a.size(), 1u) << where;
      if (row.type == 5) {
        // Up h from the lower point at the printed speed: v² = vE² - 2gh.
        const double ve = r.Number("VE");
        gen_test::ExpectToPrintedFigures(a[0], std::sqrt(ve * ve - 2 * g * r.Number("H")), 3, where);
      } else {
        // m1 v1 = m1 v1' + m2 v2', with v2' as printed: the answer is a whole number of m/s.
        const double m1 = r.Number("M1"), after = (m1 * r.Number("V1") - r.Number("M2") * r.Number("V2D")) / m1;
        gen_test::ExpectToPrintedFigures(a[0], after, 1 + static_cast<int>(std::log10(a[0])), where);
      }
    }
}

TEST_F(EnergyMomentumTest, SpringsFollowHookesLawAndStoreHalfKxSquared) {
  for (int variant = 0; variant < 500; ++variant) {
    const auto p = Generate(kTep, 10, variant, 1, static_cast<std::uint64_t>(variant + 2));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> a = AnswerNumbers(p.Solution);
    const double k = r.Number("K"), m = r.Number("M"), x = r.Number("X") / 100, x2 = r.Number("X2") / 100;
    const double ep = r.Number("EP");
    const int s = variant % 10;
    if (s != 6 && s != 8) { EXPECT_EQ(r.Text("EP"), "0& J") << where; }
    switch (s) {
      case 0:
        ExpectFigures(a[0], 0.5 * k * x * x, 3, where);
        ExpectFigures(a[1], 0.5 * k * x * x / (m * g), 3, where);
        EXPECT_GT(0.5 * k * x * x / (m * g), 1.5) << where;
        break;
      case 1:
        ExpectFigures(a[0], k * x, 3, where);
        ExpectFigures(a[1], 0.5 * k * x * x, 3, where);
        break;
      case 2:
        EXPECT_GT(x, x2) << where;
        ExpectFigures(0.5 * m * a[0] * a[0], 0.5 * k * (x * x - x2 * x2), 2, where);
        EXPECT_GT(a[0], 2) << where;
        break;
      case 3:
        // Laid on the free spring and let go: m g x = k x² / 2, so x = 2 m g / k.
        ExpectFigures(a[0], 2 * m * g / k, 3, where);
        EXPECT_TRUE(a[0] > 0.1 && a[0] < 1.5) << where;
        break;
      case 4:
      case 7:
      case 9:
        ExpectFigures(0.5 * m * a[0] * a[0], 0.5 * k * x * x, 2, where);
        EXPECT_GT(a[0], s == 9 ? 2 : 1) << where;
        break;
      case 5: {
        const double v = r.Number("V");
        ExpectFigures(0.5 * k * std::pow(a[0] / 100, 2), 0.5 * m * v * v, 2, where);
        EXPECT_EQ(m, std::floor(m)) << where;
        break;
      }
      case 6:
        // Hung at rest: k x = m g; the stretch stores k x² / 2.
        ExpectFigures(0.5 * a[0] * x * x, ep, 3, where);
        ExpectFigures(a[0] * x, a[1] * g, 3, where);
        EXPECT_TRUE(a[0] > 10 && a[0] < 2000 && a[1] > 0.5) << where;
        break;
      default:
        ExpectFigures(0.5 * k * std::pow(a[0] / 100, 2), ep, 2, where);
        EXPECT_TRUE(a[0] > 5 && a[0] < 100) << where;
    }
  }
}

TEST_F(EnergyMomentumTest, WorkedExamples) {
  struct Example {
    int type, variant;
    std::vector<double> draws;
    const char* solution;
  };
  const Example examples[] = {
      // A sledge at 14 m/s rises 10 m.
      {5, 0, {DrawOf(14, 4, 27, 1)}, "&SP=10:10 m.&LF"},
      // 90 kg raised 100 m in 49 s: 1.8 kW.
      {5, 2, {DrawOf(90, 3, 90, 1), DrawOf(100, 10, 150, 1), DrawOf(49, 40, 120, 1)}, "&SP=10:1&.8 kW.&LF"},
      // m2 = 2, m1 = 6, v1' = 3, v1 = 5: v2' = 6, the first body goes on at 3 m/s.
      {7, 0, {DrawOf(2, 2, 20, 1), DrawOf(4, 3, 20, 1), DrawOf(3, 3, 40, 1), DrawOf(2, 2, 25, 1)}, "&SP=10:3 m/s.&LF"},
      // An astronaut of 100 kg pushes 1000 kg away at 0.5 m/s.
      {7, 4, {DrawOf(100, 70, 120, 1), DrawOf(1000, 200, 2000, 5), DrawOf(5, 2, 100, 1)}, "&SP=10:-5 m/s.&LF"},
      // 420 g, 2 m/s back at 8 m/s, 0.2 s: 4.2 N·s and 21 N.
      {7, 5, {DrawOf(420, 420, 445, 1), DrawOf(20, 20, 50, 1), DrawOf(8, 8, 20, 1), DrawOf(20, 12, 41, 1)},
       "&SP=10: &+Ba)&-B 4&.2 N\xC2\xB7s     &+Bb)&-B 21 N.&LF"},
      // k = 1000 N/m stretched 10 cm: 100 N and 5 J.
      {10, 1, {DrawOf(1000, 1000, 2500, 10), 0.0, DrawOf(10, 10, 60, 1)}, "&SP=10:&+Ba)&-B 100 N    &+Bb)&-B& 5 J.&LF"},
      // 50 cm and 100 J: 800 N/m and 40.8 kg.
      {10, 6, {DrawOf(50, 2, 50, 1), DrawOf(100, 10, 200, 5)}, "&SP=10:&+Ba)&-B 800 N/m    &+Bb)&-B& 40&.8 kg.&LF"},
  };
  for (const Example& e : examples) {
    const auto p = WithDraws(e.type, e.variant, e.draws);
    EXPECT_EQ(p.Solution, e.solution) << p.Statement;
  }
  const auto ball = WithDraws(7, 5, examples[4].draws);
  const auto r = probe_.Read(ball.Statement);
  EXPECT_EQ(r.Text("DT"), "0&.2& s");
  EXPECT_EQ(r.Text("M1G"), "420& g");
  EXPECT_EQ(r.Text("ABSV1D"), "8& m/s");
  const auto spring = probe_.Read(WithDraws(10, 1, examples[5].draws).Statement);
  EXPECT_EQ(spring.Text("K"), "1000& N/m");
  EXPECT_EQ(spring.Text("X"), "10& cm");
}

}  // namespace
