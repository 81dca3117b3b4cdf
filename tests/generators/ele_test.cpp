// The electricity module on the probe text module: every statement shows which
// text was chosen and the values put into it, and the answers are worked out
// again here from those givens (vector sums over the pictured layouts, a nodal
// solver over the networks).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/zuvovur/ele/ele_routines.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/physics_probe.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using gen_test::Generate;
using gen_test::NumberValue;
using gen_test::PhysicsProbe;

constexpr const char* kModule = "ANEU_FISI_ELE";
constexpr double kK = 8.988e9;
constexpr double kE = 1.602e-19;

const std::vector<std::string> kCoulombFields = {"E", "F", "DIS", "DIS_CM", "Q1", "Q2", "AAN_Q1", "AAN_Q2"};
const std::vector<std::string> kArrangementFields = {"H", "R", "Q1", "Q2", "Q3", "Q4"};
const std::vector<std::string> kPotentialFields = {"NATOM", "ZE", "DV", "A", "W", "DIS_M", "Q", "AAN_Q"};
const std::vector<std::string> kCurrentFields = {"I1", "I1S", "V",   "L",      "D",      "R",     "RE",
                                                 "RI", "Q",   "A",   "TMIN",   "QS",     "C",     "UAAN_C",
                                                 "AAN_C", "AAN_V", "AAN_R", "RHO", "AAN_MAT", "MAT"};
const std::vector<std::string> kPowerFields = {"R",   "R1",   "R2",    "R3",    "V", "P",    "VE",     "ICS",      "TMIN",
                                               "THORA", "TDIAS", "D", "CUNI", "UAAN_P", "UAAN_PKW", "PKW", "AAN_P"};

PhysicsProbe ElectricityProbe(const std::string& atoms = "sodium/1@@calcium/2@@aluminium/3",
                              const std::string& materials = "copper#1.7E-8@@nichrome#1.1E-6") {
  PhysicsProbe p("ELE", 18);
  for (const char* key : {"Ele_bas_Q1Q2d>F", "Ele_bas_Q1Q2d>FDirNegat", "Ele_bas_Q1Q2d>FDirPosit", "Ele_bas_q1q1F>d",
                          "Ele_bas_Qd>E", "Ele_bas_Qd>ESent", "Ele_bas_QE>FSent+OX", "Ele_bas_QE>FSent-OX",
                          "Ele_bas_QE>FSent+OY", "Ele_bas_QE>FSent-OY", "Ele_bas_QE>F", "Ele_bas_QF>E", "Ele_bas_FE>Q"})
    p.Statement(key, kCoulombFields);
  for (const char* key : {"Ele_diq_q1q2rh>E", "Ele_diq_q1q2q3r>F1", "Ele_diq_q1q2q3r>Ecen", "Ele_diq_q1q2q3q4r>F1",
                          "Ele_diq_q1q2q3q4r>Ecen"})
    p.Statement(key, kArrangementFields);
  for (const char* key : {"Ele_vw_QdV>dEc", "Ele_vw_QW>dV", "Ele_vw_QdEc>dV", "Ele_vw_QMaD>dV", "Ele_vw_QdVD>FElecProt",
                          "Ele_vw_QdVD>FAlfa", "Ele_vw_QMDV>VelElec", "Ele_vw_QMDV>VelProt", "Ele_vw_QMDV>VelAlfa"})
    p.Statement(key, kPotentialFields);
  for (const char* key : {"Elec_R_I>V", "Elec_V_R>I", "Elec_V_I>R", "Elec_FEM_RI>V", "Elec_I_T>Q_minuto",
                          "Elec_I_T>Q_hora", "Elec_Q_T>I", "Elec_Q_I>T", "Elec_Q_T_V>R", "Elec_L_RHO_A>R",
                          "Elec_L_A_R>RHO", "Elec_D_L_RHO>R", "Elec_FEM_I_R>RI_V", "Elec_C_V>Q", "Elec_C_Q>V",
                          "Elec_Q_V>C"})
    p.Statement(key, kCurrentFields);
  for (const char* key : {"EnerRes_P_I>V", "EnerRes_P_I>V_R", "EnerRes_P_V_T>I_R_E", "EnerRes_V_P_>I_R",
                          "EnerRes_V_I>P_R", "EnerRes_P_T_Cost_Dias", "EnerRes_P_T_Cost_Horas", "EnerRes_P_T/D_D>E",
                          "EnerRes_P_R>V_I", "EnerRes_3Rserie_V>Vi_Pi", "EnerRes_2Rparal_I1>Ii_P"})
    p.Statement(key, kPowerFields);
  p.Statement("Para_Circuito_fig_Resist_son", {"LRES", "IMG"}).Statement("Para_Circuito_fig_Capac_son", {"LCON", "IMG"});
  p.Statement("ddp_a_b_es", {"V"}).Word("Hallar_Req_I2_V2").Word("Hallar_CAPACeq_Q2_V2");
  for (const char* word : {"Datos_KCoulomb", "Hacia_Izq", "Hacia_Der", "Hacia_Arr", "Hacia_Aba", "Desde_Esfera",
                           "Hacia_Esfera", "Sentido+OX", "Sentido-OX", "Sentido+OY", "Sentido-OY"})
    p.Word(word);
  p.Data("LAtomo_carga", atoms).Data("Lista_resistiv", materials);
  return p;
}

class ElectricityTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Write("lang/ENG_MGE_FIS.lmo", probe_.ModuleText());
    PrepareGenerators();
  }
  // The problem and its statement read back.
  struct Read {
    gen_test::Problem P;
    PhysicsProbe::Reading R;
    std::string Where;
    // The solution after its opening "&SP=10:" (and blank).
    std::string Answer() const { return txt::Trim(P.Solution.substr(7)); }
  };
  Read Make(int type, int variant, std::uint64_t seed) {
    Read r;
    r.P = Generate(kModule, type, variant, 1, seed);
    r.Where = "type " + std::to_string(type) + " variant " + std::to_string(variant) + ": " + r.P.Statement + " | " +
              r.P.Solution;
    EXPECT_TRUE(r.P.RoutineFound) << r.Where;
    r.R = probe_.Read(r.P.Statement);
    return r;
  }
  PhysicsProbe probe_ = ElectricityProbe();
};

bool Ends(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The factor of the unit a charge text ends with.
double ChargeFactor(const std::string& text) {
  if (Ends(text, "µC")) return 1e-6;
  if (Ends(text, "mC")) return 1e-3;
  EXPECT_TRUE(Ends(text, "& C")) << text;
  return 1;
}

double LengthFactor(const std::string& text) {
  if (Ends(text, "mm")) return 1e-3;
  if (Ends(text, "cm")) return 1e-2;
  EXPECT_TRUE(Ends(text, "& m")) << text;
  return 1;
}

// A value shown with n significant figures is within half a unit of its last figure.
void ExpectFigures(double shown, double exact, int figures, const std::string& where) {
  EXPECT_NEAR(shown, exact, std::fabs(exact) * 0.51 * std::pow(10.0, 1 - figures)) << where;
}

void ExpectWithin(double shown, double exact, double relative, const std::string& where) {
  EXPECT_NEAR(shown, exact, std::fabs(exact) * relative) << where;
}

// The answer parts of a line, split at the commas that separate them.
std::vector<std::string> AnswerParts(const std::string& answer) {
  std::vector<std::string> parts;
  for (std::string part : txt::Split(answer, ",")) {
    part = txt::Trim(part);
    if (txt::StartsWith(part, "&+B")) part = txt::Trim(part.substr(part.find("&-B") + 3));
    if (Ends(part, ".&LF")) part.resize(part.size() - 4);
    parts.push_back(part);
  }
  return parts;
}

struct Vec {
  double x = 0, y = 0;
};
// The field at p of charge q (in C) at c.
Vec FieldOf(double q, Vec c, Vec p) {
  const double dx = p.x - c.x, dy = p.y - c.y, d = std::hypot(dx, dy);
  return {kK * q * dx / (d * d * d), kK * q * dy / (d * d * d)};
}

// The word of a direction: the larger component's sign.
std::string DirectionWord(Vec v) {
  if (std::fabs(v.y) > std::fabs(v.x)) return v.y > 0 ? "Hacia_Arr" : "Hacia_Aba";
  return v.x > 0 ? "Hacia_Der" : "Hacia_Izq";
}

TEST_F(ElectricityTest, CoulombForcesAndFieldsFollowFromTheGivens) {
  for (int variant = 0; variant < 540; ++variant) {
    const Read m = Make(1, variant, static_cast<std::uint64_t>(variant + 7));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const double u = ChargeFactor(r.Text("Q1"));
    const double q1 = r.Number("Q1") * u, q2 = r.Number("Q2") * u;
    const auto parts = AnswerParts(m.Answer());
    const double answer = NumberValue(parts[0]);
    const int subKind = variant % 9;
    EXPECT_EQ(r.Tail == "Datos_KCoulomb.&LF", subKind <= 4) << where;
    switch (subKind) {
      case 0:
      case 1: {
        EXPECT_NE(std::fabs(q1), std::fabs(q2)) << where;
        const double d = r.Number("DIS");
        ExpectFigures(answer, kK * std::fabs(q1 * q2) / (d * d), 4, where);
        if (subKind == 0) {
          EXPECT_EQ(r.Key, "Ele_bas_Q1Q2d>F");
          EXPECT_TRUE(q1 > 0 && q2 > 0) << where;
          break;
        }
        ASSERT_LT(q1 * q2, 0) << where;
        // q1 on the left: the asked charge is pulled towards the other one.
        const bool askedIsLeft = r.Key == "Ele_bas_Q1Q2d>FDirNegat" ? q1 < 0 : q1 > 0;
        ASSERT_EQ(parts.size(), 2u) << where;
        EXPECT_EQ(parts[1], askedIsLeft ? "Hacia_Der" : "Hacia_Izq") << where;
        break;
      }
      case 2: {
        EXPECT_EQ(r.Key, "Ele_bas_q1q1F>d");
        // The distance from the force, shown to three figures.
        ExpectFigures(answer, std::sqrt(kK * q1 * q1 / r.Number("F")), 3, where);
        break;
      }
      case 3: {
        const double d = r.Number("DIS");
        ExpectFigures(answer, kK * q1 / (d * d), 4, where);
        break;
      }
      case 4: {
        EXPECT_EQ(r.Key, "Ele_bas_Qd>ESent");
        ASSERT_EQ(txt::Right(r.Text("DIS_CM"), 2), "cm") << where;
        const double d = r.Number("DIS_CM") / 100;
        ExpectFigures(answer, kK * std::fabs(q1) / (d * d), 4, where);
        EXPECT_EQ(parts[1], q1 > 0 ? "Desde_Esfera" : "Hacia_Esfera") << where;
        break;
      }
      case 5: {
        const std::string field = r.Key.substr(r.Key.size() - 3);
        ASSERT_EQ(r.Key, "Ele_bas_QE>FSent" + field);
        ExpectFigures(answer, std::fabs(q1) * r.Number("E"), 3, where);
        // A negative charge feels the force against the field.
        std::string force = field;
        if (q1 < 0) force[0] = field[0] == '+' ? '-' : '+';
        EXPECT_EQ(parts[1], "Sentido" + force) << where;
        break;
      }
      case 6:
        EXPECT_GT(q1, 0) << where;
        ExpectFigures(answer, q1 * r.Number("E"), 3, where);
        break;
      case 7:
        ExpectFigures(answer, r.Number("F") / std::fabs(q1), 3, where);
        break;
      default: {
        // The charge itself, in the statement's unit; the force and field are rounded.
        EXPECT_EQ(m.P.Solution, "&SP=10:" + r.Text("Q1") + ".&LF") << where;
        ExpectFigures(answer * u, r.Number("F") / r.Number("E"), 3, where);
        EXPECT_EQ(answer, std::round(answer)) << where;
      }
    }
  }
}


TEST_F(ElectricityTest, ArrangementsAreVectorSumsOverThePicturedLayout) {
  int directions = 0;
  for (int variant = 0; variant < 400; ++variant) {
    const Read m = Make(2, variant, static_cast<std::uint64_t>(variant + 11));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const double u = ChargeFactor(r.Text("Q1")), l = LengthFactor(r.Text("R"));
    const std::array<double, 4> q = {r.Number("Q1") * u, r.Number("Q2") * u, r.Number("Q3") * u, r.Number("Q4") * u};
    const double side = r.Number("R") * l, h = r.Number("H") * l;
    const auto sign = [&](int k) { return std::string(q[k] > 0 ? "P" : "N"); };
    const auto parts = AnswerParts(m.Answer());
    const double answer = NumberValue(parts[0]);
    // Where the pictures put the charges and the asked point, in metres.
    std::vector<Vec> at;
    Vec point;
    std::string picture;
    int charges = 0;
    bool forceOnQ1 = false;
    switch (variant % 5) {
      case 0:
        charges = 2;
        at = {{-side / 2, 0}, {side / 2, 0}};
        point = {0, h};
        picture = "F_2Q_" + sign(0) + sign(1) + "A.gif";
        EXPECT_GE(side, 2 * r.Number("H") * l - 1e-12) << where;
        break;
      case 1:
      case 2:
        charges = 3;
        at = {{0, side * std::sqrt(3.0) / 2}, {-side / 2, 0}, {side / 2, 0}};
        forceOnQ1 = variant % 5 == 1;
        point = forceOnQ1 ? at[0] : Vec{0, side * std::sqrt(3.0) / 6};
        picture = "F_3QT" + sign(0) + sign(1) + sign(2) + ".gif";
        if (!forceOnQ1) {
          EXPECT_FALSE(q[0] == q[1] && q[1] == q[2]) << where;
        }
        break;
      default:
        charges = 4;
        at = {{0, 0}, {side, 0}, {side, side}, {0, side}};
        forceOnQ1 = variant % 5 == 3;
        point = forceOnQ1 ? at[0] : Vec{side / 2, side / 2};
        picture = "F_4Q" + sign(0) + sign(1) + sign(2) + sign(3) + ".GIF";
        EXPECT_EQ(q[2], q[3]) << where;
        break;
    }
    for (int k = charges; k < 4; ++k) EXPECT_EQ(q[k], 0) << where;
    Vec sum;
    for (int k = forceOnQ1 ? 1 : 0; k < charges; ++k) {
      const Vec e = FieldOf(q[k], at[k], point);
      sum.x += e.x;
      sum.y += e.y;
    }
    if (forceOnQ1) sum = {sum.x * q[0], sum.y * q[0]};
    ExpectFigures(answer, std::hypot(sum.x, sum.y), 4, where);
    EXPECT_NE(r.Tail.find("#IMG('" + picture + "'"), std::string::npos) << where;
    if (variant % 5 <= 1) {
      ASSERT_EQ(parts.size(), 2u) << where;
      EXPECT_EQ(parts[1], DirectionWord(sum)) << where;
      // The answer's direction lies along an axis.
      EXPECT_LT(std::min(std::fabs(sum.x), std::fabs(sum.y)), 1e-9 * std::hypot(sum.x, sum.y)) << where;
      ++directions;
    } else {
      EXPECT_EQ(parts.size(), 1u) << where;
    }
  }
  EXPECT_EQ(directions, 160);
}

TEST_F(ElectricityTest, PotentialDifferenceWorkAndSpeedFollowFromTheGivens) {
  const std::map<std::string, double> charges = {{"sodium", 1}, {"calcium", 2}, {"aluminium", 3}};
  for (int variant = 0; variant < 360; ++variant) {
    const Read m = Make(3, variant, static_cast<std::uint64_t>(variant + 5));
    const auto& r = m.R;
    const std::string& where = m.Where;
    ASSERT_TRUE(txt::StartsWith(m.P.Solution, "&SP=10: ")) << where;
    const auto parts = txt::Split(m.Answer(), " = ");
    const double answer = NumberValue(parts[0]);
    const double dv = r.Number("DV");
    switch (variant % 6) {
      case 0: {
        const double z = charges.at(r.Text("NATOM"));
        EXPECT_EQ(r.Text("ZE"), "+" + std::to_string(static_cast<int>(z)) + "&+Ie&-I") << where;
        ExpectFigures(answer, z * kE * dv, 3, where);
        ASSERT_EQ(parts.size(), 2u) << where;
        ExpectFigures(NumberValue(parts[1]), z * dv, 3, where);
        break;
      }
      case 1: {
        const double q = r.Number("Q") * ChargeFactor(r.Text("Q"));
        // The drawn potential difference itself: the work is shown to three figures.
        ExpectFigures(answer, r.Number("W") / q, 3, where);
        EXPECT_EQ(std::fmod(answer, 5), 0) << where;
        break;
      }
      case 2:
        ExpectFigures(answer, r.Number("W") / kE, 3, where);
        EXPECT_EQ(std::fmod(answer, 5), 0) << where;
        break;
      case 3:
        ExpectFigures(answer, 9.109e-31 * r.Number("A") * r.Number("DIS_M") / kE, 3, where);
        break;
      case 4: {
        const double q = r.Key == "Ele_vw_QdVD>FAlfa" ? 2 * kE : kE;
        ExpectFigures(answer, q * dv / r.Number("DIS_M"), 3, where);
        break;
      }
      default: {
        const std::map<std::string, std::pair<double, double>> particles = {
            {"Ele_vw_QMDV>VelElec", {kE, 9.109e-31}},
            {"Ele_vw_QMDV>VelProt", {kE, 1.673e-27}},
            {"Ele_vw_QMDV>VelAlfa", {2 * kE, 6.645e-27}}};
        const auto [q, mass] = particles.at(r.Key);
        ExpectFigures(answer, std::sqrt(2 * q * dv / mass), 3, where);
        EXPECT_LT(answer, 3e7) << where;
      }
    }
  }
}

// The value of a current or charge text in amperes or coulombs, from its prefix.
double Scaled(const std::string& text) {
  const double v = NumberValue(text);
  if (Ends(text, "mA") || Ends(text, "mC")) return v / 1e3;
  if (Ends(text, "µC")) return v / 1e6;
  return v;
}

TEST_F(ElectricityTest, CurrentAndResistanceFollowFromTheGivens) {
  const std::map<std::string, double> resistivities = {{"copper", 1.7e-8}, {"nichrome", 1.1e-6}};
  for (int variant = 0; variant < 600; ++variant) {
    const Read m = Make(4, variant, static_cast<std::uint64_t>(variant + 3));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const auto parts = AnswerParts(m.Answer());
    const double answer = NumberValue(parts[0]);
    const double v = r.Number("V"), rr = r.Number("R"), i = r.Number("I1");
    // The wire's material and its resistivity within 5 % of the list's value.
    const double rho = r.Number("RHO");
    const double listed = resistivities.at(r.Text("MAT"));
    EXPECT_TRUE(rho >= listed * 0.95 * 0.995 && rho <= listed * 1.05 * 1.005) << where;
    EXPECT_EQ(r.Text("AAN_MAT"), "a " + r.Text("MAT")) << where;
    const double t = r.Number("TMIN") * 60, q = r.Number("Q");
    const double area = r.Number("A") / 1e6, length = r.Number("L");
    switch (variant % 15) {
      case 0:
        EXPECT_EQ(answer, v) << where;
        ExpectFigures(i, v / rr, 3, where);
        break;
      case 1: ExpectFigures(answer, v / rr, 3, where); break;
      case 2: ExpectFigures(i, v / answer, 3, where); break;
      case 3: {
        const double ri = r.Number("RI");
        ExpectFigures(answer, v * rr / (rr + ri), 3, where);
        break;
      }
      case 4:
        ExpectFigures(answer, i * (r.Key == "Elec_I_T>Q_minuto" ? 60 : 3600), 3, where);
        break;
      case 5:
        ExpectFigures(Scaled(parts[0]), q / t, 3, where);
        EXPECT_EQ(Ends(parts[0], "mA"), q / t < 1) << where;
        break;
      case 6: ExpectFigures(answer, q / i, 3, where); break;
      case 7: ExpectFigures(answer, v / (q / t), 3, where); break;
      case 8: ExpectWithin(answer, rho * length / area, 1.1e-2, where); break;
      case 9:
        EXPECT_EQ(answer, rho) << where;
        ExpectWithin(answer, r.Number("RE") * area / length, 1.1e-2, where);
        break;
      case 10: {
        const double d = r.Number("D") / 1000;
        ExpectWithin(answer, rho * length / (M_PI * d * d / 4), 1.1e-2, where);
        break;
      }
      case 11: {
        // a) the internal resistance from the current, b) the terminal voltage.
        const double current = Scaled(r.Text("I1S"));
        ASSERT_EQ(parts.size(), 2u) << where;
        // The current is shown to four figures: the small internal resistance within that.
        EXPECT_NEAR(answer, v / current - rr, (v / current) * 6e-4) << where;
        ExpectFigures(NumberValue(parts[1]), current * rr, 3, where);
        break;
      }
      case 12:
        ExpectFigures(Scaled(parts[0]), v * r.Number("C") / 1e6, 4, where);
        break;
      case 13: ExpectFigures(Scaled(r.Text("QS")), answer * r.Number("C") / 1e6, 4, where); break;
      default: ExpectFigures(Scaled(r.Text("QS")), v * answer / 1e6, 4, where);
    }
  }
}

TEST(ElectricityUnits, CurrentAndChargeTextsChangePrefixAtTheirBounds) {
  struct Row {
    std::string Text, Expected;
  };
  const Row rows[] = {
      {ele::CurrentText(2.0 / (200 + 6), 3), "9&.71& mA"},
      {ele::CurrentText(1, 3), "1& A"},
      {ele::CurrentText(0.999, 3), "999& mA"},
      {ele::ChargeText(2 * 2 / 1e6), "4& µC"},
      {ele::ChargeText(185 * 99 / 1e6), "18&.32& mC"},
      {ele::ChargeText(0.001), "1& mC"},
      {ele::ChargeText(1), "1& C"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.Text, row.Expected);
}

TEST_F(ElectricityTest, EnergyPowerAndCostFollowFromTheGivens) {
  for (int variant = 0; variant < 500; ++variant) {
    const Read m = Make(5, variant, static_cast<std::uint64_t>(variant + 13));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const auto parts = AnswerParts(m.Answer());
    const double p = r.Number("P"), v = r.Number("V"), rr = r.Number("R");
    const double current = r.Text("ICS").empty() ? 0 : Scaled(r.Text("ICS"));
    switch (variant % 10) {
      case 0: ExpectFigures(NumberValue(parts[0]), p / current, 3, where); break;
      case 1:
        ExpectFigures(NumberValue(parts[0]), p / current, 3, where);
        ExpectFigures(NumberValue(parts[1]), p / current / current, 3, where);
        break;
      case 2: {
        const double kw = r.Number("PKW"), seconds = r.Number("TMIN") * 60;
        const double i = kw * 1000 / v, energy = kw * 1000 * seconds;
        ExpectFigures(NumberValue(parts[0]), i, 3, where);
        ExpectFigures(NumberValue(parts[1]), v / i, 3, where);
        const auto energies = txt::Split(parts[2], " = ");
        ExpectFigures(NumberValue(energies[0]), energy, 3, where);
        ExpectFigures(NumberValue(energies[1]), energy / 3.6e6, 3, where);
        break;
      }
      case 3: {
        // The stated current repeated, and R = V / I with V = P / I.
        EXPECT_EQ(txt::Trim(parts[0]), r.Text("ICS")) << where;
        ExpectFigures(NumberValue(parts[1]), p / current / current, 3, where);
        break;
      }
      case 4: {
        const double i = r.Number("ICS");
        EXPECT_NEAR(NumberValue(parts[0]), v * i, 1e-9) << where;
        EXPECT_GT(v / i, 3) << where;
        ExpectFigures(NumberValue(parts[1]), v / i, 3, where);
        break;
      }
      case 5: {
        const double hours = r.Key == "EnerRes_P_T_Cost_Dias" ? r.Number("TDIAS") * 24 : r.Number("THORA");
        const double cost = p * hours / 1000 * r.Number("CUNI");
        EXPECT_NEAR(NumberValue(parts[0]), cost, 0.005 + 1e-9) << where;
        EXPECT_GT(NumberValue(parts[0]), 0.2) << where;
        EXPECT_TRUE(Ends(m.P.Solution, " &SM.&LF")) << where;
        break;
      }
      case 6: {
        const double energy = p * r.Number("THORA") * 3600 * r.Number("D");
        ExpectFigures(NumberValue(parts[0]), energy, 4, where);
        ExpectFigures(NumberValue(parts[1]), energy / 3.6e6, 4, where);
        break;
      }
      case 7:
        ExpectFigures(NumberValue(parts[0]), std::sqrt(p * rr), 4, where);
        ExpectFigures(Scaled(parts[1]), std::sqrt(p / rr), 4, where);
        EXPECT_EQ(Ends(parts[1], "mA"), std::sqrt(p / rr) < 1) << where;
        break;
      case 8: {
        const double r1 = r.Number("R1"), r2 = r.Number("R2"), r3 = r.Number("R3");
        EXPECT_TRUE(r1 < r2 && r2 < r3) << where;
        const double i = v / (r1 + r2 + r3);
        ASSERT_EQ(parts.size(), 6u) << where;
        for (int k = 0; k < 3; ++k) {
          const double rk = std::array<double, 3>{r1, r2, r3}[k];
          ExpectFigures(NumberValue(parts[k]), i * rk, 3, where);
          ExpectFigures(NumberValue(parts[k + 3]), i * i * rk, 3, where);
        }
        break;
      }
      default: {
        // Two resistors in parallel: the branch currents share the voltage.
        const double r1 = r.Number("R1"), r2 = r.Number("R2"), i1 = current;
        const double supply = i1 * r1;
        ExpectFigures(NumberValue(parts[0]), supply / r2, 3, where);
        ExpectWithin(NumberValue(parts[1]), supply * supply / r1 + supply * supply / r2, 1.6e-2, where);
      }
    }
  }
}

// A network of the pictures: each component between two nodes; node 0 is a,
// node 1 is b.
struct Edge {
  int Component, From, To;
};
const std::vector<Edge>& NetworkEdges(const std::string& picture) {
  static const std::map<std::string, std::vector<Edge>> kNetworks = {
      {"2", {{1, 0, 2}, {2, 2, 1}}},
      {"p11", {{1, 0, 1}, {2, 0, 1}}},
      {"1p11", {{1, 0, 2}, {2, 2, 1}, {3, 2, 1}}},
      {"3", {{1, 0, 2}, {2, 2, 3}, {3, 3, 1}}},
      {"p111", {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}},
      {"p21", {{1, 0, 2}, {2, 2, 1}, {3, 0, 1}}},
      {"p22", {{1, 0, 2}, {2, 2, 1}, {3, 0, 3}, {4, 3, 1}}},
      {"p212", {{1, 0, 2}, {2, 2, 1}, {3, 0, 1}, {4, 0, 3}, {5, 3, 1}}},
  };
  return kNetworks.at(picture);
}

// Node potentials with a at v and b at 0: each component carries w·(Vi − Vj),
// w the conductance of a resistor or the capacitance of a capacitor, and what
// flows into an inner node flows out of it.
std::vector<double> NodePotentials(const std::vector<Edge>& edges, const std::map<int, double>& weight, double v) {
  int nodes = 2;
  for (const Edge& e : edges) nodes = std::max({nodes, e.From + 1, e.To + 1});
  const int inner = nodes - 2;
  std::vector<std::vector<double>> a(inner, std::vector<double>(inner + 1, 0));
  for (const Edge& e : edges) {
    const double w = weight.at(e.Component);
    for (auto [i, j] : {std::pair{e.From, e.To}, std::pair{e.To, e.From}}) {
      if (i < 2) continue;
      a[i - 2][i - 2] += w;
      if (j >= 2) a[i - 2][j - 2] -= w;
      else if (j == 0) a[i - 2][inner] += w * v;
    }
  }
  for (int c = 0; c < inner; ++c)
    for (int r = 0; r < inner; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (int k = 0; k <= inner; ++k) a[r][k] -= f * a[c][k];
    }
  std::vector<double> potential = {v, 0};
  for (int r = 0; r < inner; ++r) potential.push_back(a[r][inner] / a[r][r]);
  return potential;
}

TEST_F(ElectricityTest, NetworksSolvedNodeByNode) {
  const char* const kOrder[] = {"2", "p11", "1p11", "3", "p111", "p21", "p22", "p212"};
  for (int type : {6, 7}) {
    const bool capacitors = type == 7;
    for (int variant = 0; variant < 320; ++variant) {
      const Read m = Make(type, variant, static_cast<std::uint64_t>(variant + 17));
      const auto& r = m.R;
      const std::string& where = m.Where;
      const std::string picture = (capacitors ? "F_CON_" : "F_res_") + std::string(kOrder[variant % 8]);
      EXPECT_EQ(r.Text("IMG").substr(0, picture.size() + 6), "'" + picture + ".gif'") << where;
      // The list: "&+IR_1&-I& =& 12& &Omega", the last joined by " &and ", the others by ",  ".
      const std::string list = r.Text(capacitors ? "LCON" : "LRES");
      const std::string letter = capacitors ? "C" : "R";
      std::map<int, double> value;
      size_t at = 0;
      for (int k = 1;; ++k) {
        const std::string label = "&+I" + letter + "_" + std::to_string(k) + "&-I& =& ";
        const size_t found = list.find(label, at);
        if (found == std::string::npos) break;
        if (k > 1) {
          const std::string joint = list.substr(at, found - at);
          const bool last = list.find("&+I" + letter + "_" + std::to_string(k + 1), found) == std::string::npos;
          EXPECT_EQ(joint, last ? " &and " : ",  ") << where;
        }
        value[k] = NumberValue(list.substr(found + label.size()));
        at = list.find(capacitors ? "µF" : "&Omega", found) + (capacitors ? 3 : 6);
      }
      const auto& edges = NetworkEdges(kOrder[variant % 8]);
      ASSERT_EQ(value.size(), edges.size()) << where;
      // The voltage between a and b follows the ddp text.
      const auto parts = txt::Split(m.P.Statement, "|");
      ASSERT_GE(parts.size(), 5u) << where;
      EXPECT_EQ(parts[3], ". ddp_a_b_es") << where;
      const double v = NumberValue(parts[4]);
      std::map<int, double> weight;
      for (const auto& [k, x] : value) weight[k] = capacitors ? x : 1 / x;
      const auto potential = NodePotentials(edges, weight, v);
      double fromA = 0, across2 = 0;
      for (const Edge& e : edges) {
        const double drop = potential[e.From] - potential[e.To];
        if (e.From == 0) fromA += weight[e.Component] * drop;
        if (e.Component == 2) across2 = std::fabs(drop);
      }
      const auto answers = AnswerParts(m.Answer());
      ASSERT_EQ(answers.size(), 3u) << where;
      ExpectFigures(NumberValue(answers[0]), capacitors ? fromA / v : v / fromA, 4, where);
      ExpectFigures(NumberValue(answers[1]), weight[2] * across2, 4, where);
      ExpectFigures(NumberValue(answers[2]), across2, 4, where);
      EXPECT_TRUE(Ends(answers[0], capacitors ? "µF" : "&Omega")) << where;
      EXPECT_TRUE(Ends(answers[1], capacitors ? "µC" : "A")) << where;
    }
  }
}

class BrokenDataTest : public testing_support::ProgramFolderTest {};

TEST_F(BrokenDataTest, AnEntryWithoutItsSeparatorIsErrorMarkup) {
  struct Case {
    int Type, Variant;
    std::string Atoms, Materials;
  };
  const Case cases[] = {{3, 0, "sodium", "copper#1.7E-8"}, {4, 0, "sodium/1", "copper 1.7E-8"}};
  for (const Case& c : cases) {
    Write("lang/ENG_MGE_FIS.lmo", ElectricityProbe(c.Atoms, c.Materials).ModuleText());
    PrepareGenerators();
    ResetGeneratorTexts();
    const auto p = Generate(kModule, c.Type, c.Variant, 1, 1);
    // Neither a charge 0 nor a resistivity 0: the problem is error markup.
    EXPECT_TRUE(txt::StartsWith(p.Statement, "<")) << p.Statement;
    EXPECT_EQ(p.Solution.find("&SP=10:"), std::string::npos) << p.Solution;
  }
}

// The shipped texts: every sub-kind of every type over several seeds, clean,
// every key found and every picture in the img folder.
class ElectricityShippedTest : public gen_test::GeneratorsTest {};

TEST_F(ElectricityShippedTest, EverySubKindGeneratesCleanly) {
  int problems = 0;
  for (int type = 1; type <= 7; ++type)
    for (int variant = 0; variant < 30; ++variant)
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const auto p = Generate(kModule, type, variant, 1, seed * 100 + static_cast<std::uint64_t>(variant));
        const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant);
        gen_test::ExpectCleanProblem(p, where);
        EXPECT_TRUE(txt::StartsWith(p.Solution, "&SP=10:")) << where;
        EXPECT_TRUE(Ends(p.Solution, ".&LF")) << where;
        ++problems;
      }
  RecordProperty("problems", problems);
}

}  // namespace
