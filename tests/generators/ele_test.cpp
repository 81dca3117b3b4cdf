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
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/physics_probe.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using gen_test::ExpectToPrintedFigures;
using gen_test::Generate;
using gen_test::NumberValue;
using gen_test::PhysicsProbe;

// The module whose types every test in this file generates.
constexpr const char* kModule = "ANEU_FISI_ELE";
// Coulomb's constant in N·m²/C² and the elementary charge in C, as the worked checks use them.
constexpr double kK = 8.988e9;
constexpr double kE = 1.602e-19;

// The placeholder names registered with each statement key of a group; the tests read them back by
// name through the reading's Number and Text.
const std::vector<std::string> kCoulombFields = {"E", "F", "DIS", "DIS_CM", "Q1", "Q2", "AAN_Q1", "AAN_Q2"};
const std::vector<std::string> kArrangementFields = {"H", "R", "Q1", "Q2", "Q3", "Q4"};
const std::vector<std::string> kPotentialFields = {"NATOM", "ZE", "DV", "A", "W", "DIS_M", "Q", "AAN_Q"};
const std::vector<std::string> kCurrentFields = {"I1", "I1S", "V",   "L",      "D",      "R",     "RE",
                                                 "RI", "Q",   "A",   "TMIN",   "QS",     "C",     "UAAN_C",
                                                 "AAN_C", "AAN_V", "AAN_R", "RHO", "AAN_MAT", "MAT"};
const std::vector<std::string> kPowerFields = {"R",   "R1",   "R2",    "R3",    "V", "P",    "VE",     "ICS",      "TMIN",
                                               "THORA", "TDIAS", "D", "CUNI", "UAAN_P", "UAAN_PKW", "PKW", "AAN_P"};

// Builds the texts the module will print: each statement key with its placeholders, the bare words
// answers and tails use, and two data lists in the forms "name/charge number" and
// "name#resistivity". The tests' own tables must agree with these defaults: sodium 1, calcium 2,
// aluminium 3, and copper 1.7e-8, nichrome 1.1e-6. BrokenDataTest passes altered lists instead.
PhysicsProbe ElectricityProbe(const std::string& atoms = "sodium/1@@calcium/2@@aluminium/3",
                              const std::string& materials = "copper#1.7E-8@@nichrome#1.1E-6") {
  PhysicsProbe p("ELE");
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
  // Statement and Word return the probe, so registrations chain.
  p.Statement("Para_Circuito_fig_Resist_son", {"LRES", "IMG"}).Statement("Para_Circuito_fig_Capac_son", {"LCON", "IMG"});
  p.Statement("ddp_a_b_es", {"V"}).Word("Hallar_Req_I2_V2").Word("Hallar_CAPACeq_Q2_V2");
  for (const char* word : {"Datos_KCoulomb", "Hacia_Izq", "Hacia_Der", "Hacia_Arr", "Hacia_Aba", "Desde_Esfera",
                           "Hacia_Esfera", "Sentido+OX", "Sentido-OX", "Sentido+OY", "Sentido-OY"})
    p.Word(word);
  for (const char* key : {"Mag_hire_LIF>B", "Mag_hire_LIBAng>F", "Mag_hire_I1I2doD12D1>B", "Mag_hire_I1I2mdD12D1>B",
                          "Mag_hire_LMBg>I", "Mag_hire_LIB90grad>F", "Mag_hire_IDist>B", "Mag_hire_IB>Dist",
                          "Mag_hire_I1I2d>F"})
    p.Statement(key, {"M_G", "F", "L", "L_CM", "D1_CM", "D12_CM", "I1", "I2", "ANG", "B", "AAN_B", "AAN_I"});
  for (const char* key : {"Mag_part_electrB90ang>F90Fang", "Mag_part_electrBrad>Vel", "Mag_part_AlfaB>F",
                          "Mag_part_electrBVel>FAcel", "Mag_part_electrBF>Vel", "Mag_part_AlfaBVel>Rad",
                          "Mag_part_ProtVelRad>B", "Mag_part_AlfaBRad>Ecin", "Mag_part_ProtVelB>Rad"})
    p.Statement(key, {"RAD_M", "RAD_MM", "ANG", "F", "Q", "M", "B", "AAN_B", "VEL"});
  for (const char* key : {"Mag_in_LTV90>FEM", "Mag_in_NdB0B1T>FEM", "Mag_in_NdB(t)T0T1_Res>I0I1", "Mag_in_NfBS>FemMax"})
    p.Statement(key, {"RES", "SUP_CM2", "F", "T0", "T1", "LCM", "DCM", "UAAN_DCM", "TMS", "B", "B(T)", "B0", "B1",
                      "AAN_B", "UAAN_N", "N", "VEL"});
  for (const char* key : {"EnerCond_C_V>U_Q", "EnerCond_C_U>V_Q", "EnerCond_C_V>Q_U2", "EnerCond_Q_U>V_C",
                          "EnerCond_V_Q>C_U", "EnerCond_C_Q>V", "EnerCond_V_U>C_Q"})
    p.Statement(key, {"US", "QS", "CS", "VS", "UAAN_CS", "AAN_CS", "AAN_VS"});
  for (const char* key : {"Mag_tr_NPNsVpIp>VsIs", "Mag_tr_NP/NsVpIs>VsIp", "Mag_tr_NPVpVsIs>NsIp", "Mag_tr_Np/NsVp>Vs"})
    p.Statement(key, {"R_NPNS", "NP", "NS", "VP", "VS", "AAN_VP", "AAN_VS", "IP", "IS"});
  p.Word("Datos_mu0").Word("Datos_masa_carga").Word("NEspiras_vueltas");
  p.Statement("Fem_baterias_son", {"LFEM"}).Word("Hallar_Kirchoff1").Word("Hallar_Kirchoff2");
  p.Data("LAtomo_carga", atoms).Data("Lista_resistiv", materials);
  return p;
}

// Each test writes the probe's module text to the language file and only then prepares the
// generators. Every generated statement therefore carries the probe's keys and placeholder values.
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
  // Generates one item of the given type and variant and reads its statement with the probe. Where
  // joins type, variant, statement and solution for every failure message about this problem.
  Read Make(int type, int variant, std::uint64_t seed) {
    Read r;
    r.P = Generate(kModule, type, variant, 1, seed);
    r.Where = "type " + std::to_string(type) + " variant " + std::to_string(variant) + ": " + r.P.Statement + " | " +
              r.P.Solution;
    EXPECT_TRUE(r.P.RoutineFound) << r.Where;
    r.R = probe_.Read(r.P.Statement);
    return r;
  }
  // Built before SetUp runs, so a derived fixture can replace it in its constructor and SetUp
  // writes the replacement.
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
    if (Ends(part, "&LF")) part.resize(part.size() - 3);
    if (Ends(part, ".")) part.resize(part.size() - 1);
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

// Sub-kinds repeat every nine variants, so 540 variants give 60 problems of each.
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
    // Only sub-kinds 0 to 4 end the statement with the constant's data word.
    EXPECT_EQ(r.Tail == "Datos_KCoulomb.&LF", subKind <= 4) << where;
    switch (subKind) {
      case 0:
      case 1: {
        // The magnitudes differ, so the force is the same whichever charge is asked about.
        EXPECT_NE(std::fabs(q1), std::fabs(q2)) << where;
        const double d = r.Number("DIS");
        ExpectFigures(answer, kK * std::fabs(q1 * q2) / (d * d), 4, where);
        if (subKind == 0) {
          EXPECT_EQ(r.Key, "Ele_bas_Q1Q2d>F");
          EXPECT_TRUE(q1 > 0 && q2 > 0) << where;
          break;
        }
        // The directed sub-kind uses charges of opposite sign, so the pair attracts.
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
        // The key's last three characters name the field's sense, for example "+OY".
        const std::string field = r.Key.substr(r.Key.size() - 3);
        ASSERT_EQ(r.Key, "Ele_bas_QE>FSent" + field);
        ExpectFigures(answer, std::fabs(q1) * r.Number("E"), 3, where);
        // A negative charge feels the force against the field.
        std::string force = field;
        // Only the sign character flips: a field along "+OY" acting on a negative charge expects
        // "Sentido-OY".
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


// The layout repeats every five variants. Variant 0 is two charges on a line, 1 and 2 the
// triangle, and 3 and 4 the square, each asking a force on q1 or a field at the centre. The
// positions mirror where the pictures test places the charges.
TEST_F(ElectricityTest, ArrangementsAreVectorSumsOverThePicturedLayout) {
  int directions = 0;
  for (int variant = 0; variant < 400; ++variant) {
    const Read m = Make(2, variant, static_cast<std::uint64_t>(variant + 11));
    const auto& r = m.R;
    const std::string& where = m.Where;
    // R and H share one length unit, read from R's text.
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
        // Two charges side/2 either side of the origin, with the point at height h above their
        // midpoint.
        at = {{-side / 2, 0}, {side / 2, 0}};
        point = {0, h};
        picture = "F_2Q_" + sign(0) + sign(1) + "A.gif";
        // The separation is at least twice the height, with 1e-12 of slack.
        EXPECT_GE(side, 2 * r.Number("H") * l - 1e-12) << where;
        break;
      case 1:
      case 2:
        charges = 3;
        // An equilateral triangle of side `side` with q1 at the apex, height side·√3/2. Its centre
        // lies at a third of that height, side·√3/6.
        at = {{0, side * std::sqrt(3.0) / 2}, {-side / 2, 0}, {side / 2, 0}};
        forceOnQ1 = variant % 5 == 1;
        point = forceOnQ1 ? at[0] : Vec{0, side * std::sqrt(3.0) / 6};
        picture = "F_3QT" + sign(0) + sign(1) + sign(2) + ".gif";
        if (!forceOnQ1) {
          // Three equal charges would cancel at the centre and leave no field to compare.
          EXPECT_FALSE(q[0] == q[1] && q[1] == q[2]) << where;
        }
        break;
      default:
        charges = 4;
        // q1 sits at the origin and the charges run counterclockwise: q2 bottom right, q3 top
        // right, q4 top left, as in the pictures.
        at = {{0, 0}, {side, 0}, {side, side}, {0, side}};
        forceOnQ1 = variant % 5 == 3;
        point = forceOnQ1 ? at[0] : Vec{side / 2, side / 2};
        picture = "F_4Q" + sign(0) + sign(1) + sign(2) + sign(3) + ".GIF";
        EXPECT_EQ(q[2], q[3]) << where;
        break;
    }
    // Unused charge slots must read 0.
    for (int k = charges; k < 4; ++k) EXPECT_EQ(q[k], 0) << where;
    Vec sum;
    // For a force on q1, its own field is skipped and the summed field of the others is then
    // multiplied by q1.
    for (int k = forceOnQ1 ? 1 : 0; k < charges; ++k) {
      const Vec e = FieldOf(q[k], at[k], point);
      sum.x += e.x;
      sum.y += e.y;
    }
    if (forceOnQ1) sum = {sum.x * q[0], sum.y * q[0]};
    ExpectFigures(answer, std::hypot(sum.x, sum.y), 4, where);
    // The picture name built from the signs in order must appear in the tail. Its extension is
    // spelt as the module prints it, ".GIF" for the square.
    EXPECT_NE(r.Tail.find("#IMG('" + picture + "'"), std::string::npos) << where;
    // Sub-kinds 0 and 1 also ask a direction, as a second answer part.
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
  // Two direction sub-kinds out of five, over 400 variants, give 160.
  EXPECT_EQ(directions, 160);
}

TEST_F(ElectricityTest, PotentialDifferenceWorkAndSpeedFollowFromTheGivens) {
  // Charge numbers of the probe's default atom list.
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
        // Sub-kind 0: an ion of charge z·e through ΔV. The answer is the energy z·e·ΔV in joules,
        // and the part after " = " is z·ΔV.
        const double z = charges.at(r.Text("NATOM"));
        // For calcium, z = 2, the text is "+2&+Ie&-I".
        EXPECT_EQ(r.Text("ZE"), "+" + std::to_string(static_cast<int>(z)) + "&+Ie&-I") << where;
        ExpectFigures(answer, z * kE * dv, 3, where);
        ASSERT_EQ(parts.size(), 2u) << where;
        ExpectFigures(NumberValue(parts[1]), z * dv, 3, where);
        break;
      }
      case 1: {
        const double q = r.Number("Q") * ChargeFactor(r.Text("Q"));
        // Worked from the work as printed: the drawn potential difference to
        // the half percent the work's three figures leave.
        ExpectFigures(answer, r.Number("W") / q, 3, where);
        ExpectWithin(answer, dv, 6e-3, where);
        break;
      }
      case 2:
        ExpectFigures(answer, r.Number("W") / kE, 3, where);
        ExpectWithin(answer, dv, 6e-3, where);
        break;
      case 3:
        // ΔV = m·a·d / e, with the electron mass 9.109e-31 kg.
        ExpectFigures(answer, 9.109e-31 * r.Number("A") * r.Number("DIS_M") / kE, 3, where);
        break;
      case 4: {
        // The force q·ΔV/d, with charge 2e for the alpha key and e otherwise.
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
        // The speed from q·ΔV = ½·m·v²; it must also stay under 3e7 m/s.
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

// Fifteen sub-kinds over 600 variants. Every field is read each time, including those the sub-kind
// does not print.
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
    // The resistivity may lie 5 % either side of the listed value, widened by 0.5 % for the
    // printed rounding. For copper that is 1.607e-8 to 1.794e-8.
    EXPECT_TRUE(rho >= listed * 0.95 * 0.995 && rho <= listed * 1.05 * 1.005) << where;
    EXPECT_EQ(r.Text("AAN_MAT"), "a " + r.Text("MAT")) << where;
    // TMIN is in minutes, A in mm² and D below in mm, hence the factors 60, 1e6 and 1000.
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
        // Terminal voltage V·R/(R + RI).
        ExpectFigures(answer, v * rr / (rr + ri), 3, where);
        break;
      }
      case 4:
        // Charge from the current over one minute or one hour, chosen by key.
        ExpectFigures(answer, i * (r.Key == "Elec_I_T>Q_minuto" ? 60 : 3600), 3, where);
        break;
      case 5:
        ExpectFigures(Scaled(parts[0]), q / t, 3, where);
        // The answer is in mA exactly when the current is under 1 A.
        EXPECT_EQ(Ends(parts[0], "mA"), q / t < 1) << where;
        break;
      case 6: ExpectFigures(answer, q / i, 3, where); break;
      case 7: ExpectFigures(answer, v / (q / t), 3, where); break;
      case 8: ExpectWithin(answer, rho * length / area, 1.1e-2, where); break;
      case 9:
        // Worked from the resistance as printed: within a percent of the material's.
        ExpectWithin(answer, rho, 1e-2, where);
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
        // Capacitance in µF, so Q = C·V/1e6 in coulombs.
        ExpectFigures(Scaled(parts[0]), v * r.Number("C") / 1e6, 4, where);
        break;
      // Sub-kind 13 asks the voltage and sub-kind 14 the capacitance; both are checked against the
      // printed charge.
      case 13: ExpectFigures(Scaled(r.Text("QS")), answer * r.Number("C") / 1e6, 4, where); break;
      default: ExpectFigures(Scaled(r.Text("QS")), v * answer / 1e6, 4, where);
    }
  }
}

// Prefixes switch at exactly 1 A and 1 mC. 2/206 A = 0.00971 A prints as 9.71 mA, 0.999 A as 999
// mA, and 185·99e-6 C = 0.018315 C as 18.32 mC.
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
    // Some statements have no ICS text; the current then reads 0.
    const double current = r.Text("ICS").empty() ? 0 : Scaled(r.Text("ICS"));
    switch (variant % 10) {
      // V = P/I; sub-kind 1 adds R = P/I².
      case 0: ExpectFigures(NumberValue(parts[0]), p / current, 3, where); break;
      case 1:
        ExpectFigures(NumberValue(parts[0]), p / current, 3, where);
        ExpectFigures(NumberValue(parts[1]), p / current / current, 3, where);
        break;
      case 2: {
        const double kw = r.Number("PKW"), seconds = r.Number("TMIN") * 60;
        // PKW is in kilowatts and TMIN in minutes. The energy is checked in joules and, after " =
        // ", in kWh at 3.6e6 J each.
        const double i = kw * 1000 / v, energy = kw * 1000 * seconds;
        ExpectFigures(NumberValue(parts[0]), i, 3, where);
        ExpectFigures(NumberValue(parts[1]), v / i, 3, where);
        const auto energies = txt::Split(parts[2], " = ");
        ExpectFigures(NumberValue(energies[0]), energy, 3, where);
        ExpectFigures(NumberValue(energies[1]), energy / 3.6e6, 3, where);
        break;
      }
      case 3: {
        // The drawn current repeated, and R = V² / P with the voltage as printed.
        EXPECT_EQ(txt::Trim(parts[0]), r.Text("ICS")) << where;
        ExpectFigures(NumberValue(parts[1]), r.Number("VE") * r.Number("VE") / p, 3, where);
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
        // Days become hours by 24. The cost is P in kW × hours × unit price, within half a cent,
        // since money prints with two decimals.
        const double hours = r.Key == "EnerRes_P_T_Cost_Dias" ? r.Number("TDIAS") * 24 : r.Number("THORA");
        const double cost = p * hours / 1000 * r.Number("CUNI");
        EXPECT_NEAR(NumberValue(parts[0]), cost, 0.005 + 1e-9) << where;
        EXPECT_GT(NumberValue(parts[0]), 0.2) << where;
        EXPECT_TRUE(Ends(m.P.Solution, " &SM.&LF")) << where;
        break;
      }
      case 6: {
        // Energy P·THORA·3600·D in joules, and again in kWh.
        const double energy = p * r.Number("THORA") * 3600 * r.Number("D");
        ExpectFigures(NumberValue(parts[0]), energy, 4, where);
        ExpectFigures(NumberValue(parts[1]), energy / 3.6e6, 4, where);
        break;
      }
      case 7:
        // V = √(P·R) and I = √(P/R), with the current in mA below 1 A.
        ExpectFigures(NumberValue(parts[0]), std::sqrt(p * rr), 4, where);
        ExpectFigures(Scaled(parts[1]), std::sqrt(p / rr), 4, where);
        EXPECT_EQ(Ends(parts[1], "mA"), std::sqrt(p / rr) < 1) << where;
        break;
      case 8: {
        const double r1 = r.Number("R1"), r2 = r.Number("R2"), r3 = r.Number("R3");
        EXPECT_TRUE(r1 < r2 && r2 < r3) << where;
        // The series current V/(R1+R2+R3). Parts 0 to 2 are the voltages I·Rk, and parts 3 to 5
        // the powers I²·Rk.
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
        // The total power is allowed 1.6 %, since the supply voltage comes from the rounded
        // current.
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
// Keyed by the picture's suffix: "2" is two components in series through node 2, "p11" two in
// parallel, and "p21" a series pair in parallel with a third. The map's at throws for a suffix not
// listed.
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
  // One row per inner node, with the right-hand side in the last column.
  std::vector<std::vector<double>> a(inner, std::vector<double>(inner + 1, 0));
  for (const Edge& e : edges) {
    const double w = weight.at(e.Component);
    // Each edge adds to the rows of both its ends; the terminals have no row of their own.
    for (auto [i, j] : {std::pair{e.From, e.To}, std::pair{e.To, e.From}}) {
      if (i < 2) continue;
      a[i - 2][i - 2] += w;
      if (j >= 2) a[i - 2][j - 2] -= w;
      else if (j == 0) a[i - 2][inner] += w * v;
    }
  }
  // Gauss–Jordan elimination without row swaps: each column is cleared from every other row,
  // leaving a diagonal system solved below.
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

// Types 6 and 7 share the eight layouts, chosen by variant % 8, with resistors or capacitors.
TEST_F(ElectricityTest, NetworksSolvedNodeByNode) {
  const char* const kOrder[] = {"2", "p11", "1p11", "3", "p111", "p21", "p22", "p212"};
  for (int type : {6, 7}) {
    const bool capacitors = type == 7;
    for (int variant = 0; variant < 320; ++variant) {
      const Read m = Make(type, variant, static_cast<std::uint64_t>(variant + 17));
      const auto& r = m.R;
      const std::string& where = m.Where;
      const std::string picture = (capacitors ? "F_CON_" : "F_res_") + std::string(kOrder[variant % 8]);
      // The IMG text starts with the quoted file name; picture.size() + 6 covers the two quotes
      // and ".gif".
      EXPECT_EQ(r.Text("IMG").substr(0, picture.size() + 6), "'" + picture + ".gif'") << where;
      // The list: "&+IR_1&-I& =& 12& &Omega", the last joined by " &and ", the others by ",  ".
      const std::string list = r.Text(capacitors ? "LCON" : "LRES");
      const std::string letter = capacitors ? "C" : "R";
      std::map<int, double> value;
      size_t at = 0;
      // Reads R_1, R_2, … in turn until a label is missing. Each search starts after the previous
      // unit, skipping its byte length: 3 for the UTF-8 "µF", 6 for "&Omega".
      for (int k = 1;; ++k) {
        const std::string label = "&+I" + letter + "_" + std::to_string(k) + "&-I& =& ";
        const size_t found = list.find(label, at);
        if (found == std::string::npos) break;
        if (k > 1) {
          const std::string joint = list.substr(at, found - at);
          // An item is the last one when no label with the next index follows it.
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
      // Weights are conductances 1/R for resistors and capacitances for capacitors, so one solver
      // serves both.
      for (const auto& [k, x] : value) weight[k] = capacitors ? x : 1 / x;
      const auto potential = NodePotentials(edges, weight, v);
      double fromA = 0, across2 = 0;
      for (const Edge& e : edges) {
        const double drop = potential[e.From] - potential[e.To];
        // fromA is the total current, or charge, leaving a, so Req = v/fromA and Ceq = fromA/v.
        // Two equal resistors R in series carry v/(2R), giving 2R.
        if (e.From == 0) fromA += weight[e.Component] * drop;
        // Component 2's drop gives the second and third answers: its current or charge w2·drop,
        // and the voltage across it.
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

// Nine sub-kinds over 450 variants; μ0 = 4π·10⁻⁷ T·m/A.
TEST_F(ElectricityTest, StraightCurrentsFollowFromTheGivens) {
  const double mu0 = 4 * M_PI * 1e-7;
  for (int variant = 0; variant < 450; ++variant) {
    const Read m = Make(10, variant, static_cast<std::uint64_t>(variant + 19));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const double answer = NumberValue(m.Answer());
    const int subKind = variant % 9;
    // Sub-kinds 2, 3, 6, 7 and 8 use μ0 and end with its data line; the others have no tail.
    const bool datum = subKind == 2 || subKind == 3 || subKind >= 6;
    EXPECT_EQ(r.Tail, datum ? "Datos_mu0.&LF" : "") << where;
    const double l = r.Number("L"), i1 = r.Number("I1"), i2 = r.Number("I2"), b = r.Number("B");
    const double d1 = r.Number("D1_CM") / 100, d12 = r.Number("D12_CM") / 100;
    switch (subKind) {
      case 0: ExpectFigures(answer, r.Number("F") / (i1 * l), 3, where); break;
      // F = B·I·L·sin θ, with θ given in degrees.
      case 1: ExpectFigures(answer, b * i1 * l * std::sin(r.Number("ANG") * M_PI / 180), 3, where); break;
      case 2:
      case 3: {
        // The point lies between the wires: opposite currents add there, like ones subtract.
        const double b1 = mu0 * i1 / (2 * M_PI * d1), b2 = mu0 * i2 / (2 * M_PI * (d12 - d1));
        // The point is never the midpoint.
        EXPECT_NE(d1 * 2, d12) << where;
        ExpectFigures(answer, subKind == 2 ? b1 + b2 : std::fabs(b1 - b2), 3, where);
        break;
      }
      case 4: {
        const double mass = r.Number("M_G") / 1000, length = r.Number("L_CM") / 100;
        // The wire hangs balanced, I = m·g/(B·L), with the mass in grams, L in cm and g = 9.80665
        // m/s².
        ExpectFigures(answer, mass * 9.80665 / (b * length), 3, where);
        break;
      }
      case 5: ExpectFigures(answer, b * i1 * l, 3, where); break;
      case 6: ExpectFigures(answer, mu0 * i1 / (2 * M_PI * d1), 3, where); break;
      case 7:
        // The distance d = μ0·I/(2π·B), printed in cm between 10 and 100.
        ExpectWithin(answer / 100, mu0 * i1 / (2 * M_PI * b), 6e-3, where);
        EXPECT_TRUE(answer >= 10 && answer < 100) << where;
        EXPECT_TRUE(Ends(m.P.Solution, " cm&LF")) << where;
        break;
      default:
        // Two equal currents: the second one shows 0.
        EXPECT_EQ(i2, 0) << where;
        // Force per length between the wires, μ0·I1²/(2π·d).
        ExpectFigures(answer, mu0 * i1 * i1 / (2 * M_PI * d12), 3, where);
    }
  }
}

TEST_F(ElectricityTest, ParticlesInAFieldFollowFromTheGivens) {
  struct Particle {
    double Mass, Charge;
  };
  const Particle electron{9.109e-31, kE}, proton{1.673e-27, kE}, alpha{6.645e-27, 2 * kE};
  // Each of the nine sub-kinds asks about a fixed particle. The switch has no case 5, so sub-kinds
  // 5 and 8 both reach the default.
  const Particle bySubKind[9] = {electron, electron, alpha, electron, electron, alpha, proton, alpha, proton};
  for (int variant = 0; variant < 450; ++variant) {
    const Read m = Make(11, variant, static_cast<std::uint64_t>(variant + 23));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const int subKind = variant % 9;
    const Particle p = bySubKind[subKind];
    // Sub-kind 7 gives an energy, so its data line adds the eV conversion.
    EXPECT_EQ(r.Tail, subKind == 7 ? "Datos_masa_carga,  1 eV = 1&.602&E-19 J.&LF" : "Datos_masa_carga.&LF") << where;
    ExpectFigures(r.Number("Q"), p.Charge, 4, where);
    ExpectFigures(r.Number("M"), p.Mass, 4, where);
    const auto parts = AnswerParts(m.Answer());
    const double answer = NumberValue(parts[0]);
    const double b = r.Number("B"), v = r.Number("VEL");
    switch (subKind) {
      case 0:
        // F = q·v·B, then at the printed angle q·v·B·sin θ.
        ExpectFigures(answer, p.Charge * v * b, 3, where);
        ExpectFigures(NumberValue(parts[1]), p.Charge * v * b * std::sin(r.Number("ANG") * M_PI / 180), 3, where);
        break;
      case 1: {
        // v = q·B·r/m with r in mm. No speed may exceed an eighth of 3e8 m/s, with 0.1 % slack.
        const double speed = p.Charge * b * (r.Number("RAD_MM") / 1000) / p.Mass;
        ExpectWithin(answer, speed, 6e-3, where);
        EXPECT_LE(answer, 3e8 / 8 * 1.001) << where;
        break;
      }
      case 2: ExpectFigures(answer, p.Charge * v * b, 3, where); break;
      case 3:
        ExpectFigures(answer, p.Charge * v * b, 3, where);
        // The acceleration F/m.
        ExpectWithin(NumberValue(parts[1]), p.Charge * v * b / p.Mass, 6e-3, where);
        break;
      case 4: ExpectWithin(answer, r.Number("F") / (p.Charge * b), 6e-3, where); break;
      // B = m·v/(q·r).
      case 6: ExpectWithin(answer, p.Mass * v / (p.Charge * r.Number("RAD_M")), 1.1e-2, where); break;
      case 7: {
        const double radius = r.Number("RAD_M"), speed = p.Charge * b * radius / p.Mass;
        // The speed from r = m·v/(q·B), then the kinetic energy ½·m·v² in joules, and in eV by
        // dividing by e.
        const double energy = 0.5 * p.Mass * speed * speed;
        const auto energies = txt::Split(parts[0], " = ");
        ExpectWithin(NumberValue(energies[0]), energy, 1.6e-2, where);
        ExpectWithin(NumberValue(energies[1]), energy / kE, 1.6e-2, where);
        break;
      }
      default: {
        // The radius in the unit its size gives.
        const double radius = p.Mass * v / (p.Charge * b);
        // The unit follows the radius: mm above 2 mm and under 2 cm, cm from 2 cm up to 1 m,
        // otherwise metres. A radius of 0.083 m prints as 8.3 cm.
        const std::string unit = radius > 0.002 && radius < 0.02 ? " mm" : radius >= 0.02 && radius < 1 ? " cm" : " m";
        const double scale = unit == " mm" ? 1000 : unit == " cm" ? 100 : 1;
        EXPECT_TRUE(Ends(parts[0], unit)) << where;
        ExpectWithin(answer, radius * scale, 6e-3, where);
      }
    }
  }
}

TEST_F(ElectricityTest, InducedEmfsAndCurrentsFollowFromTheGivens) {
  for (int variant = 0; variant < 400; ++variant) {
    const Read m = Make(12, variant, static_cast<std::uint64_t>(variant + 29));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const auto parts = AnswerParts(m.Answer());
    const double answer = NumberValue(parts[0]);
    // The coil's area is π·d²/4 from a diameter given in cm.
    const double n = r.Number("N"), d = r.Number("DCM") / 100, area = M_PI * d * d / 4;
    switch (variant % 4) {
      case 0:
        // EMF B·L·v with L in cm.
        ExpectFigures(answer, r.Number("B") * r.Number("LCM") / 100 * r.Number("VEL"), 4, where);
        break;
      case 1: {
        const double b0 = r.Number("B0"), b1 = r.Number("B1");
        EXPECT_NE(b0, b1) << where;
        // Faraday's law −N·A·ΔB/Δt, with Δt in ms.
        ExpectFigures(answer, -n * area * (b1 - b0) / (r.Number("TMS") / 1000), 4, where);
        break;
      }
      case 2: {
        // B(t) = k2 t² + k1 t read back from the printed law.
        const std::string law = r.Text("B(T)");
        ASSERT_TRUE(txt::StartsWith(law, "&+IB(t)&-I& =& ")) << where;
        // Skips the 15 characters of "&+IB(t)&-I& =& " and evaluates the law at t = 1 and t = 2.
        const double b1 = gen_test::PowerRootValueOf(law.substr(15), {{'t', 1.0}}), b2 = gen_test::PowerRootValueOf(law.substr(15), {{'t', 2.0}});
        // b1 = k2 + k1 and b2 = 4k2 + 2k1, so k2 = (b2 − 2b1)/2 and k1 = b1 − k2. B = 3t² − 2t
        // gives b1 = 1, b2 = 8, k2 = 3, k1 = −2.
        const double k2 = (b2 - 2 * b1) / 2, k1 = b1 - k2;
        EXPECT_LT(k1 * k2, 0) << where;
        const double resistance = r.Number("RES");
        for (int k = 0; k < 2; ++k) {
          const double t = r.Number(k == 0 ? "T0" : "T1");
          // I = −N·A·(dB/dt)/R, with dB/dt = 2·k2·t + k1 at each asked time; no current may exceed
          // 25 A.
          const double current = -n * area * (2 * k2 * t + k1) / resistance;
          ExpectFigures(NumberValue(parts[k]), current, 4, where);
          EXPECT_LE(std::fabs(current), 25) << where;
        }
        break;
      }
      default: {
        // Peak EMF 2π·f·N·B·S with S in cm². Below 10 kV it prints rounded to whole volts; above
        // that, in kV to three figures.
        const double emf = 2 * M_PI * r.Number("F") * n * r.Number("B") * r.Number("SUP_CM2") / 10000;
        if (emf < 10000) {
          EXPECT_EQ(answer, std::floor(emf + 0.5)) << where;
          EXPECT_TRUE(Ends(parts[0], " V")) << where;
        } else {
          ExpectFigures(answer * 1000, emf, 3, where);
          EXPECT_TRUE(Ends(parts[0], " kV")) << where;
        }
      }
    }
  }
}

// A capacitor's quantity in SI units from its text ("55& µF", "4&.455& mC",
// "1&.102& J", "250& V").
double CapacitorValue(const std::string& text, const std::string& where) {
  static const std::vector<std::pair<std::string, double>> kPrefixes = {
      {"nF", 1e-9}, {"µF", 1e-6}, {"nC", 1e-9}, {"µC", 1e-6}, {"mC", 1e-3}, {"µJ", 1e-6},
      {"mJ", 1e-3}, {"kJ", 1e3},  {"MJ", 1e6},  {"& C", 1},   {"& J", 1},   {"& V", 1}};
  for (const auto& [unit, factor] : kPrefixes)
    if (Ends(text, unit)) return NumberValue(text) * factor;
  ADD_FAILURE() << where << " unit of " << text;
  return 0.0;
}

TEST_F(ElectricityTest, CapacitorChargeAndEnergyFollowFromTheGivens) {
  // The two quantities asked as a) and b), by sub-kind; sub-kind 5 prints its two without labels.
  const char* const kAsked[7][2] = {{"US", "QS"}, {"VS", "QS"}, {"QS", "US"}, {"VS", "CS"},
                                    {"CS", "US"}, {"VS", "US"}, {"CS", "QS"}};
  for (int variant = 0; variant < 350; ++variant) {
    const Read m = Make(15, variant, static_cast<std::uint64_t>(variant + 31));
    const auto& r = m.R;
    const std::string& where = m.Where;
    // Every text in the prefix its size gives; the charge and energy from C and V.
    const auto value = [&](const std::string& text) { return CapacitorValue(text, where); };
    // All four are read, asked or given, to check that the drawn values fit Q = C·V and U =
    // C·V²/2.
    const double c = value(r.Text("CS")), v = value(r.Text("VS")), q = value(r.Text("QS")), u = value(r.Text("US"));
    ExpectFigures(q, c * v, 4, where);
    ExpectFigures(u, c * v * v / 2, 4, where);
    const std::string& qs = r.Text("QS");
    // Charges under 1e-6 C print in nC, under 1e-3 in µC, under 1 in mC, otherwise in C.
    EXPECT_TRUE(Ends(qs, c * v < 1e-6 ? "nC" : c * v < 1e-3 ? "µC" : c * v < 1 ? "mC" : "& C")) << where;
    const double energy = c * v * v / 2;
    // Energies print in µJ, mJ, kJ or MJ in their ranges. Below 1e-6 J, from 1 J to 1 kJ, and from
    // 1e9 J up, they print in plain joules.
    const std::string energyUnit = energy >= 1e-6 && energy < 1e-3 ? "µJ"
                                   : energy >= 1e-3 && energy < 1   ? "mJ"
                                   : energy >= 1e3 && energy < 1e6  ? "kJ"
                                   : energy >= 1e6 && energy < 1e9  ? "MJ"
                                                                    : "& J";
    EXPECT_TRUE(Ends(r.Text("US"), energyUnit)) << where;
    const int subKind = variant % 7;
    const std::string expected = subKind == 5 ? "&SP=10: " + r.Text("VS") + ",   " + r.Text("US") + ".&LF"
                                              : "&SP=10: &+Ba)&-B " + r.Text(kAsked[subKind][0]) +
                                                    ",    &+Bb)&-B " + r.Text(kAsked[subKind][1]) + ".&LF";
    if (subKind == 0 || subKind == 2) {
      // From C and V, printed as drawn: the drawn texts themselves.
      EXPECT_EQ(m.P.Solution, expected) << where;
    } else {
      // Worked from a printed charge or energy: the drawn values to the
      // precision of the printed ones, in units of the same family.
      const auto parts = AnswerParts(m.Answer());
      ASSERT_EQ(parts.size(), 2u) << where;
      for (int k = 0; k < 2; ++k) {
        const std::string& drawn = r.Text(kAsked[subKind][k]);
        ExpectWithin(value(parts[k]), value(drawn), 7e-3, where);
        // The last character, the unit's letter, must match the drawn text's even if the prefix
        // differs.
        EXPECT_EQ(txt::Right(parts[k], 1), txt::Right(drawn, 1)) << where;
      }
    }
    // The article of the number the capacitance text starts with, then the text.
    const std::string cs = r.Text("CS");
    // Either article is accepted; the test does not work out which one the number takes.
    EXPECT_TRUE(r.Text("AAN_CS") == "a " + cs || r.Text("AAN_CS") == "an " + cs) << where;
  }
}

TEST_F(ElectricityTest, TransformerVoltagesFollowTheTurnsAndPowerIsKept) {
  for (int variant = 0; variant < 200; ++variant) {
    const Read m = Make(18, variant, static_cast<std::uint64_t>(variant + 37));
    const auto& r = m.R;
    const std::string& where = m.Where;
    const auto parts = AnswerParts(m.Answer());
    const double vp = r.Number("VP"), vs = r.Number("VS"), ip = r.Number("IP"), is = r.Number("IS");
    const double np = r.Number("NP"), ns = r.Number("NS");
    switch (variant % 4) {
      case 0:
        // Step up: VS / VP = NS / NP, and VP·IP = VS·IS.
        EXPECT_GT(ns, np) << where;
        // Step-up: the secondary voltage is VP·NS/NP exactly, then IS follows from VP·IP = VS·IS.
        EXPECT_EQ(NumberValue(parts[0]), vp * ns / np) << where;
        ExpectFigures(NumberValue(parts[1]), vp * ip / NumberValue(parts[0]), 4, where);
        break;
      case 1: {
        // R_NPNS is the turns ratio as a number; the secondary voltage times it must equal VP
        // exactly.
        const double k = txt::Val(r.Text("R_NPNS"));
        EXPECT_EQ(NumberValue(parts[0]) * k, vp) << where;
        ExpectFigures(NumberValue(parts[1]), NumberValue(parts[0]) * is / vp, 4, where);
        break;
      }
      case 2:
        ExpectFigures(NumberValue(parts[0]), np * vs / vp, 4, where);
        // The turns answer ends with the turns word.
        EXPECT_TRUE(Ends(parts[0], "NEspiras_vueltas")) << where;
        ExpectFigures(NumberValue(parts[1]), vs * is / vp, 4, where);
        break;
      default:
        EXPECT_EQ(NumberValue(parts[0]) * txt::Val(r.Text("R_NPNS")), vp) << where;
    }
  }
}

TEST(ElectricityUnits, RadiusWorkedExamples) {
  // An alpha particle at 1e6 m/s in 0.25 T: 8.30 cm; the same with v and B both divided by ten.
  EXPECT_EQ(ele::RadiusText(6.645e-27 * 1e6 / 3.204e-19 / 0.25), "8&.3 cm");
  EXPECT_EQ(ele::RadiusText(6.645e-27 * 1e5 / 3.204e-19 / 0.025), "8&.3 cm");
  // These bounds match the unit rule above: 0.02 m is already cm, 0.0199 m is mm, and 0.002 m, not
  // above 2 mm, is metres.
  EXPECT_EQ(ele::RadiusText(0.02), "2 cm");
  EXPECT_EQ(ele::RadiusText(0.0199), "19&.9 mm");
  EXPECT_EQ(ele::RadiusText(0.002), "2&.00&E-3 m");
  EXPECT_EQ(ele::RadiusText(1), "1 m");
}

TEST_F(ElectricityTest, TransformerWorkedExampleAmongTheDraws) {
  // 110 V on the primary, turns 8:1: the secondary shows 13.75 V.
  bool found = false;
  // Variants 4k + 2 keep sub-kind 2; up to 3000 seeds are tried for VP = 110 V with NP = 8·NS, and
  // 110/8 = 13.75.
  for (int k = 0; k < 3000 && !found; ++k) {
    const Read m = Make(18, 4 * k + 2, static_cast<std::uint64_t>(k + 1));
    if (m.R.Text("VP") != "110& V" || m.R.Number("NP") != 8 * m.R.Number("NS")) continue;
    found = true;
    EXPECT_EQ(m.R.Text("VS"), "13&.75& V") << m.Where;
  }
  EXPECT_TRUE(found);
}

// Types 9, 16 and 17 return a catalogue reference that begins with "<". It carries the older
// module's tag and the type after a 0, as "09>" or "016>".
TEST_F(ElectricityTest, CatalogueOnlyTypesGiveTheOlderModulesNoRoutineStatement) {
  for (int type : {9, 16, 17}) {
    const auto p = Generate(kModule, type, 0, 1, 1);
    EXPECT_TRUE(txt::StartsWith(p.Statement, "<")) << p.Statement;
    EXPECT_NE(p.Statement.find("ATEM__FISI__ELE. "), std::string::npos) << p.Statement;
    EXPECT_NE(p.Statement.find("0" + std::to_string(type) + ">"), std::string::npos) << p.Statement;
  }
}

TEST(ElectricityUnits, CapacitorWorkedExamples) {
  // 10 V on 6 nF is 60 nC and stores 3e-7 J. 900 V on 990 µF is 0.891 C, printed 891 mC, and
  // stores 400.95 J, printed 401 J.
  EXPECT_EQ(ele::CapacitorChargeText(10 * 6e-9), "60& nC");
  EXPECT_EQ(ele::EnergyText(10 * 10 * 6e-9 / 2), "3&.000&E-7& J");
  EXPECT_EQ(ele::CapacitorChargeText(900 * 990e-6), "891& mC");
  EXPECT_EQ(ele::EnergyText(900 * 900 * 990e-6 / 2), "401& J");
}

// The values of a list "&+IR_1&-I& =& 12& &Omega,  ..." or "&epsilon_1& =& 20& V ...", by index.
std::map<int, double> ListedValues(const std::string& list, const std::string& label) {
  std::map<int, double> values;
  for (int k = 1; k <= 6; ++k) {
    const std::string item = label + "_" + std::to_string(k) + (label == "&epsilon" ? "& =& " : "&-I& =& ");
    const size_t at = list.find(item);
    if (at != std::string::npos) values[k] = NumberValue(list.substr(at + item.size()));
  }
  return values;
}

// Types 8, 13 and 14 cover circuit modes 1–2, 3–7 and 8–9, with 200 variants each.
TEST_F(ElectricityTest, KirchhoffCurrentsSatisfyTheirCircuitsNodesAndLoops) {
  int negative = 0;
  for (int type : {8, 13, 14})
    for (int variant = 0; variant < 200; ++variant) {
      const Read m = Make(type, variant, static_cast<std::uint64_t>(variant + 41));
      const std::string& where = m.Where;
      const auto parts = txt::Split(m.P.Statement, "|");
      ASSERT_GE(parts.size(), 6u) << where;
      // Type 8 alternates modes 1 and 2, type 13 cycles modes 3 to 7, and type 14 alternates 8 and
      // 9.
      const int mode = type == 8 ? variant % 2 + 1 : type == 13 ? variant % 5 + 3 : variant % 2 + 8;
      EXPECT_TRUE(txt::StartsWith(parts[2], "'F_KIR_" + std::to_string(mode) + ".gif'")) << where;
      EXPECT_EQ(parts[3], ". Fem_baterias_son") << where;
      EXPECT_EQ(parts[5], type == 8 ? " Hallar_Kirchoff1" : " Hallar_Kirchoff2") << where;
      auto r = ListedValues(parts[1], "&+IR");
      auto e = ListedValues(parts[4], "&epsilon");
      // Modes 1 to 5 have three resistors, 6 has four, 7 has five, and 8 and 9 have six. Modes 7
      // and 9 have three EMFs, the rest two.
      const size_t resistors = mode <= 5 ? 3 : mode == 6 ? 4 : mode == 7 ? 5 : 6;
      ASSERT_EQ(r.size(), resistors) << where;
      ASSERT_EQ(e.size(), mode == 7 || mode == 9 ? 3u : 2u) << where;
      // The list joints: the last resistor after "  &and  ", the others after ",  ".
      EXPECT_NE(parts[1].find("  &and  &+IR_" + std::to_string(resistors)), std::string::npos) << where;
      // The "and" joint must sit exactly at the unit of the next-to-last EMF.
      EXPECT_EQ(parts[4].find(e.size() == 2 ? "& V  &and  &epsilon_2" : "& V &and &epsilon_3"), parts[4].find("& V", parts[4].find(e.size() == 2 ? "&epsilon_1" : "&epsilon_2"))) << where;
      // The currents of line a), with their signs.
      std::map<int, double> i;
      const std::string& s = m.P.Solution;
      // Type 8 prints one current "I"; the other types print I_1 up to I_6.
      for (int k = 0; k <= 6; ++k) {
        const std::string label = k == 0 ? "&+II&-I = " : "&+II&-I_" + std::to_string(k) + " = ";
        const size_t at = s.find(label);
        if (at != std::string::npos) i[k] = NumberValue(s.substr(at + label.size()));
      }
      ASSERT_EQ(i.size(), type == 8 ? 1u : type == 13 ? 3u : 6u) << where;
      // Each equation holds to the rounding of four figures.
      const auto holds = [&](double left, double right) {
        double scale = 1;
        for (const auto& [k, x] : i) scale = std::max(scale, std::fabs(x));
        EXPECT_NEAR(left, right, 2e-3 * scale * 12 + 2e-3) << where;
      };
      // A resistor or EMF the circuit lacks reads 0.
      const auto R = [&](int k) { return r.count(k) ? r[k] : 0.0; };
      const auto E = [&](int k) { return e.count(k) ? e[k] : 0.0; };
      const auto I = [&](int k) { return i[k]; };
      switch (mode) {
        case 1:
          // Mode 1: the EMFs oppose each other in the single loop, and the current is at least 0.1
          // A, allowing for rounding.
          holds(E(1) - E(2), I(0) * (R(1) + R(2) + R(3)));
          EXPECT_GE(I(0), 0.1 * 0.9999) << where;
          break;
        case 2: holds(E(1) + E(2), I(0) * (R(1) + R(2) + R(3))); break;
        case 3:
          holds(I(1), I(2) + I(3));
          holds(E(1), I(1) * R(1) + I(3) * R(3));
          holds(E(2), I(3) * R(3) - I(2) * R(2));
          break;
        case 4:
          holds(I(1), I(2) + I(3));
          holds(E(1) - E(2), I(1) * R(1) + I(3) * R(3));
          holds(E(2), I(2) * R(2) - I(3) * R(3));
          break;
        case 5:
          holds(I(3), I(1) + I(2));
          holds(E(1), I(1) * R(1) + I(3) * R(3));
          holds(E(2), I(2) * R(2) + I(3) * R(3));
          break;
        case 6:
          holds(I(1), I(2) + I(3));
          holds(E(1), I(1) * R(1) + I(3) * R(3));
          holds(E(2), I(2) * (R(2) + R(4)) - I(3) * R(3));
          break;
        case 7:
          holds(I(1), I(2) + I(3));
          holds(E(1) - E(2), I(1) * (R(1) + R(4)) + I(3) * R(3));
          holds(E(2) - E(3), I(2) * (R(2) + R(5)) - I(3) * R(3));
          break;
        case 8:
          holds(I(2), I(6) + I(5));
          holds(I(1), I(5) + I(4));
          holds(I(3), I(6) + I(1));
          holds(E(1), I(1) * (R(1) + R(2)) + I(3) * R(3) + I(4) * R(4));
          holds(E(2), I(5) * R(5) - I(4) * R(4));
          holds(E(2), I(3) * R(3) + I(6) * R(6));
          break;
        default:
          holds(I(5), I(6) + I(2));
          holds(I(1), I(6) + I(3));
          holds(I(4), I(2) + I(1));
          holds(E(1), I(1) * (R(1) + R(2)) + I(3) * R(3) + I(4) * R(4));
          holds(E(2), I(5) * R(5) + I(6) * R(6) - I(3) * R(3));
          holds(E(3), I(4) * R(4) + I(5) * R(5));
      }
      // Modes 3 to 8 print every current as at least 0.1 A.
      if (mode >= 3 && mode <= 8) {
        for (const auto& [k, x] : i) EXPECT_GE(x, 0.1 * 0.9999) << where; }
      for (const auto& [k, x] : i) negative += x < 0;
      // b) |V1|, c) |V2| and d) P1 from the printed currents.
      const double i1 = type == 8 ? I(0) : I(1), i2 = type == 8 ? I(0) : type == 13 ? I(2) : I(1);
      const size_t b = s.find("&+Bb)&-B ");
      ASSERT_NE(b, std::string::npos) << where;
      const auto rest = AnswerParts(s.substr(b));
      ASSERT_EQ(rest.size(), 3u) << where;
      // b) |I1·R1|, c) |I2·R2| and d) I1²·R1, worked from the printed currents.
      ExpectWithin(NumberValue(rest[0]), std::fabs(i1 * R(1)), 1e-3, where);
      ExpectWithin(NumberValue(rest[1]), std::fabs(i2 * R(2)), 1e-3, where);
      ExpectWithin(NumberValue(rest[2]), i1 * i1 * R(1), 2e-3, where);
    }
  // Mode 9 prints currents against their arrows in most problems.
  EXPECT_GT(negative, 20);
}

// Where a statement prints a given rounded, the answer is worked from the
// printed value: a reader who works from the statement gets the printed answer
// to its last figure. The probe carries only the placeholders the shipped
// texts print, so no check can lean on a value the reader never sees.
class ElectricityAsPrintedTest : public ElectricityTest {
 protected:
  // The constructor runs before SetUp, so SetUp writes this printed-only probe instead of the full
  // one.
  ElectricityAsPrintedTest() { probe_ = ElectricityProbe().PrintedOnly("ENG_MGE_FIS.lmo"); }
};

TEST_F(ElectricityAsPrintedTest, CurrentAndResistanceAnswersFromRoundedGivens) {
  for (int round = 0; round < 100; ++round)
    for (const int subKind : {0, 2, 8, 9, 10, 11, 13, 14}) {
      // variant = 15·round + subKind keeps variant % 15 on the chosen sub-kind in every round.
      const int variant = 15 * round + subKind;
      const Read m = Make(4, variant, static_cast<std::uint64_t>(variant + 41));
      const auto& r = m.R;
      const std::string& where = m.Where;
      const auto parts = AnswerParts(m.Answer());
      const double answer = NumberValue(parts[0]);
      switch (subKind) {
        case 0: ExpectToPrintedFigures(answer, r.Number("I1") * r.Number("R"), 3, where); break;
        case 2: ExpectToPrintedFigures(answer, r.Number("V") / r.Number("I1"), 3, where); break;
        case 8:
          ExpectToPrintedFigures(answer, r.Number("RHO") * r.Number("L") / (r.Number("A") / 1e6), 3, where);
          break;
        case 9:
          ExpectToPrintedFigures(answer, r.Number("RE") * (r.Number("A") / 1e6) / r.Number("L"), 3, where);
          break;
        case 10: {
          const double d = r.Number("D") / 1000;
          ExpectToPrintedFigures(answer, r.Number("RHO") * r.Number("L") / (M_PI * d * d / 4), 3, where);
          break;
        }
        case 13:
        case 14: {
          // A capacitor's whole voltage (µC / µF) or capacitance (µC / V) from its printed four-figure charge.
          const double q = Scaled(r.Text("QS")) * 1e6;
          const std::string& sized = r.Text(subKind == 13 ? "UAAN_C" : "AAN_V");
          const double other = NumberValue(sized.substr(sized.find(' ') + 1));
          // The figures are the answer's whole digits: 250 gives 1 + 2 = 3.
          ExpectToPrintedFigures(answer, q / other, 1 + static_cast<int>(std::log10(answer)), where);
          break;
        }
        default: {
          const double current = Scaled(r.Text("I1S")), load = r.Number("R");
          ASSERT_EQ(parts.size(), 2u) << where;
          // The internal resistance is a whole number of tenths of an ohm.
          EXPECT_NEAR(answer, r.Number("V") / current - load, 0.05) << where;
          ExpectToPrintedFigures(NumberValue(parts[1]), current * load, 4, where);
        }
      }
    }
}

TEST_F(ElectricityAsPrintedTest, PowerAnswersFromRoundedGivens) {
  for (int round = 0; round < 150; ++round)
    for (const int subKind : {3, 9}) {
      // Sub-kinds 3 and 9 of type 5; 10·round + subKind keeps variant % 10 fixed.
      const int variant = 10 * round + subKind;
      const Read m = Make(5, variant, static_cast<std::uint64_t>(variant + 43));
      const auto& r = m.R;
      const std::string& where = m.Where;
      const auto parts = AnswerParts(m.Answer());
      ASSERT_EQ(parts.size(), 2u) << where;
      if (subKind == 3) {
        const double v = r.Number("VE"), p = r.Number("P");
        // The current is drawn with two figures: the reader gets those back.
        ExpectToPrintedFigures(Scaled(parts[0]), p / v, 2, where);
        ExpectToPrintedFigures(NumberValue(parts[1]), v * v / p, 3, where);
      } else {
        // The supply voltage from the printed branch current through R1. The checks then use the
        // other branch's current and the total power V²·(1/R1 + 1/R2).
        const double r1 = r.Number("R1"), r2 = r.Number("R2"), supply = Scaled(r.Text("ICS")) * r1;
        ExpectToPrintedFigures(NumberValue(parts[0]), supply / r2, 3, where);
        ExpectToPrintedFigures(NumberValue(parts[1]), supply * supply * (1 / r1 + 1 / r2), 3, where);
      }
    }
}

TEST_F(ElectricityAsPrintedTest, ParticleAnswersFromRoundedGivens) {
  // The masses and charges as the data line prints them.
  const double protonMass = 1.673e-27, alphaMass = 6.645e-27, alphaCharge = 3.204e-19;
  for (int round = 0; round < 100; ++round)
    for (const int subKind : {4, 6, 7}) {
      const int variant = 9 * round + subKind;
      const Read m = Make(11, variant, static_cast<std::uint64_t>(variant + 47));
      const auto& r = m.R;
      const std::string& where = m.Where;
      const auto parts = AnswerParts(m.Answer());
      if (subKind == 4) {
        // An electron's speed from the printed force.
        ExpectToPrintedFigures(NumberValue(parts[0]), r.Number("F") / (kE * r.Number("B")), 3, where);
      } else if (subKind == 6) {
        // The field that bends a proton on the printed radius.
        const double field = protonMass * r.Number("VEL") / (kE * r.Number("RAD_M"));
        ExpectToPrintedFigures(NumberValue(parts[0]), field, 3, where);
      } else {
        // An alpha particle's energy from the printed radius and field: the speed is not given.
        const double momentum = alphaCharge * r.Number("B") * r.Number("RAD_M");
        const double joules = momentum * momentum / (2 * alphaMass);
        const auto energies = txt::Split(parts[0], " = ");
        ASSERT_EQ(energies.size(), 2u) << where;
        ExpectToPrintedFigures(NumberValue(energies[0]), joules, 3, where);
        ExpectToPrintedFigures(NumberValue(energies[1]), joules / 1.602e-19, 3, where);
      }
    }
}

// The number after the article of an article placeholder ("a 23& µC" -> 23).
double AfterArticle(const std::string& text) { return NumberValue(text.substr(text.find(' ') + 1)); }

TEST_F(ElectricityAsPrintedTest, ForceFieldAndPotentialAnswersFromRoundedGivens) {
  // Each row gives the type, its number of sub-kinds and the sub-kind. The switch key 10·type +
  // subKind is 12, 18, 31 or 32, and 100 for type 10 sub-kind 0, which falls to the default.
  const struct {
    int type, subKinds, subKind;
  } rows[] = {{1, 9, 2}, {1, 9, 8}, {3, 6, 1}, {3, 6, 2}, {10, 9, 0}};
  for (const auto& row : rows)
    for (int round = 0; round < 150; ++round) {
      const int variant = row.subKinds * round + row.subKind;
      const Read m = Make(row.type, variant, static_cast<std::uint64_t>(variant + 53));
      const auto& r = m.R;
      const std::string& where = m.Where;
      const double answer = NumberValue(AnswerParts(m.Answer())[0]);
      switch (10 * row.type + row.subKind) {
        case 12: {
          // Two equal charges repel with the printed force: d = q √(k / F).
          const double q = r.Number("Q1") * ChargeFactor(r.Text("Q1"));
          ExpectToPrintedFigures(answer, q * std::sqrt(kK / r.Number("F")), 4, where);
          break;
        }
        case 31: {
          // The work on the charge, printed to three figures: ΔV = W / q.
          const double q = AfterArticle(r.Text("AAN_Q")) * ChargeFactor(r.Text("AAN_Q"));
          ExpectToPrintedFigures(answer, r.Number("W") / q, 3, where);
          break;
        }
        case 18: {
          // The charge, a whole number of the statement's unit, from the printed force and field.
          const double unit = ChargeFactor(AnswerParts(m.Answer())[0]);
          ExpectToPrintedFigures(answer, r.Number("F") / r.Number("E") / unit, 1 + static_cast<int>(std::log10(answer)),
                                 where);
          break;
        }
        case 32: ExpectToPrintedFigures(answer, r.Number("W") / kE, 3, where); break;
        default:
          // The field that pushes the wire with the printed force: B = F / (I L).
          ExpectToPrintedFigures(answer, r.Number("F") / (r.Number("I1") * r.Number("L")), 3, where);
      }
    }
}

// The sub-kinds worked from a printed charge or energy; sub-kinds 0 and 2 repeat the drawn texts.
TEST_F(ElectricityAsPrintedTest, CapacitorAnswersFromThePrintedChargeAndEnergy) {
  for (int round = 0; round < 150; ++round)
    for (const int subKind : {1, 3, 4, 5, 6}) {
      const int variant = 7 * round + subKind;
      const Read m = Make(15, variant, static_cast<std::uint64_t>(variant + 59));
      const auto& r = m.R;
      const std::string& where = m.Where;
      const auto given = [&](const std::string& name) { return CapacitorValue(r.Text(name), where); };
      // The capacitance comes after its article ("An 8& µF").
      const auto capacitance = [&] {
        const std::string& text = r.Text("UAAN_CS");
        return CapacitorValue(text.substr(text.find(' ') + 1), where);
      };
      const auto parts = AnswerParts(m.Answer());
      ASSERT_EQ(parts.size(), 2u) << where;
      const double first = CapacitorValue(parts[0], where), second = CapacitorValue(parts[1], where);
      switch (subKind) {
        case 1: {  // C and U: V = √(2U/C), Q = √(2UC)
          const double c = capacitance(), u = given("US");
          ExpectToPrintedFigures(first, std::sqrt(2 * u / c), 4, where);
          ExpectToPrintedFigures(second, std::sqrt(2 * u * c), 4, where);
          break;
        }
        case 3: {  // Q and U: V = 2U/Q, C = Q²/2U
          const double q = given("QS"), u = given("US");
          ExpectToPrintedFigures(first, 2 * u / q, 4, where);
          ExpectToPrintedFigures(second, q * q / (2 * u), 3, where);
          break;
        }
        case 4: {  // V and Q: C = Q/V, U = QV/2
          const double v = given("VS"), q = given("QS");
          ExpectToPrintedFigures(first, q / v, 3, where);
          ExpectToPrintedFigures(second, q * v / 2, 4, where);
          break;
        }
        case 5: {  // C and Q: V = Q/C, U = Q²/2C
          const double c = capacitance(), q = given("QS");
          ExpectToPrintedFigures(first, q / c, 4, where);
          ExpectToPrintedFigures(second, q * q / (2 * c), 4, where);
          break;
        }
        default: {  // V and U: C = 2U/V², Q = 2U/V
          const double v = given("VS"), u = given("US");
          ExpectToPrintedFigures(first, 2 * u / (v * v), 3, where);
          ExpectToPrintedFigures(second, 2 * u / v, 4, where);
        }
      }
    }
}

// Writes its own module text for each case instead of using ElectricityTest's probe.
class BrokenDataTest : public testing_support::ProgramFolderTest {};

TEST_F(BrokenDataTest, AnEntryWithoutItsSeparatorFallsBackToTheOlderModule) {
  struct Case {
    int Type, Variant;
    std::string Atoms, Materials, OlderStart;
  };
  // The first atom list lacks "/charge", and the second material list has a space where '#'
  // belongs.
  const Case cases[] = {{3, 0, "sodium", "copper#1.7E-8", "<1> Two identical spheres"},
                        {4, 0, "sodium/1", "copper 1.7E-8", "A certain light bulb has a resistance of "}};
  for (const Case& c : cases) {
    // Each case writes its broken lists, prepares the generators again and resets the texts before
    // generating.
    Write("lang/ENG_MGE_FIS.lmo", ElectricityProbe(c.Atoms, c.Materials).ModuleText());
    PrepareGenerators();
    ResetGeneratorTexts();
    const auto p = Generate(kModule, c.Type, c.Variant, 1, 1);
    // Neither a charge 0 nor a resistivity 0: the newer routine refuses the
    // entry and the older module writes the problem from its own data.
    EXPECT_TRUE(txt::StartsWith(p.Statement, c.OlderStart)) << p.Statement;
    // No probe atom name appears, so the statement came from the older module's own text.
    EXPECT_EQ(p.Statement.find("sodium"), std::string::npos) << p.Statement;
    EXPECT_TRUE(txt::StartsWith(p.Solution, "&SP=10:")) << p.Solution;
  }
}

// The shipped texts: every sub-kind of every type over several seeds, clean,
// every key found and every picture in the img folder.
class ElectricityShippedTest : public gen_test::GeneratorsTest {};

// Every type except the catalogue-only 9, 16 and 17: 15 types × 30 variants × 4 seeds make 1800
// problems, each seeded with seed·100 + variant.
TEST_F(ElectricityShippedTest, EverySubKindGeneratesCleanly) {
  int problems = 0;
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 18})
    for (int variant = 0; variant < 30; ++variant)
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const auto p = Generate(kModule, type, variant, 1, seed * 100 + static_cast<std::uint64_t>(variant));
        const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant);
        gen_test::ExpectCleanProblem(p, where);
        EXPECT_TRUE(txt::StartsWith(p.Solution, "&SP=10:")) << where;
        EXPECT_TRUE(Ends(p.Solution, "&LF")) << where;
        ++problems;
      }
  RecordProperty("problems", problems);
}

}  // namespace
