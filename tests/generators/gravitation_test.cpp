// The gravitation module on the probe text module: every statement shows
// which text was chosen and the values put into it, and the answers are
// worked out again here from those givens (Newton's law, the fields as vector
// sums over the masses where the figures put them, circular orbits, Kepler's
// third law); the satellite energies are read from their English statements.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/generation/generator_failure.h"
#include "core/generation/module_entry.h"
#include "core/generation/module_registry.h"
#include "core/generation/problem_record.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/generators/common/catalogue_records.h"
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

const char* const kGra = "ANEU_FISI_GRA";
constexpr double G = 6.674e-11, kPi = 3.14159265358979;

const char* const kPlanets =
    "Venus:4.87E24:6.052E6$1.941E7:1.082E11@@the Earth:5.98E24:6.37E6$3.156E7:1.496E11@@Mars:6.42E23:3.396E6$5.936E7:"
    "2.279E11@@Jupiter:1.90E27:7.149E7$3.743E8:7.785E11@@the Sun:1.99E30:6.96E8$0:0";

// Every planet's satellites are `satellites`, or two made-up ones with round data.
PhysicsProbe GravitationProbe(const std::string& planets = kPlanets,
                              const std::string& moon = "the Moon:7.35E22:1.738E6$2.359E6:3.844E8",
                              const std::string& satellites = "") {
  PhysicsProbe p("GRA");
  for (const char* key : {"Gra_Pto_gNulo_Tie_luna", "Gra_Alt_Tie_%g0", "Gra_PLA_M_R_H>g", "Gra_M1_R_F>M2",
                          "Gra_Pla_R_g0>M", "Gra_M_HOM_M_MUJ_F>D", "Gra_PLA_M_R>g0", "Gra_M_HOM_M_MUJ_D>F",
                          "Gra_Pla_M_M2_P2>R"})
    p.Statement(key, {"PLA", "UPLA", "MP", "RP", "H", "M1", "M2", "HOM", "MUJ", "D", "F", "PCT", "G0", "P1"});
  for (const char* key : {"Gra_dim_m1m2rh>G", "Gra_dim_m1m2m3r>F1", "Gra_dim_m1m2m3r>Gcen", "Gra_dim_m1m2m3m4r>F1",
                          "Gra_dim_m1m2m3m4r>Gcen"})
    p.Statement(key, {"H", "R", "M1", "M2", "M3", "M4"});
  for (const char* key : {"Gra_MP_RP_H_G>V_T", "Gra_MP_T_GH>R_V", "Gra_R_T_G>MP_V", "Gra_MP_RP_G_T24H>H_V",
                          "Gra_Luna_R_T_G>MTIE_VLUN"})
    p.Statement(key, {"PLA", "MP", "RP", "H", "T", "TMIN", "R"});
  for (const char* key : {"Gra_Kepl_T1_R1_T2>R2", "Gra_Kep_TLun_RLun_R2>T2", "Gra_Kep_TS1_RS1_TS2>RS2",
                          "Gra_Kepl_T1_R1_R2>T2", "Gra_Kep_TLun_RLun_T2>R2", "Gra_Kep_TS1_RS1_RS2>TS2"})
    p.Statement(key, {"PLA1", "PLA2", "PLAC", "UPLA1", "T1DIAS", "T2DIAS", "T2MIN", "ROR1", "ROR2"});
  for (const char* word : {"Hacia_Arr", "Hacia_Aba", "Hacia_Izq", "Hacia_Der"}) p.Word(word);
  p.Data("Lista_planetas", planets).Data("Datos_Luna", moon);
  p.Data("Lista_Nom_Masc", "John@@Peter").Data("Lista_Nom_Feme", "Mary@@Anne");
  for (const char* code : {"Mar", "Jup", "Sat", "Ura", "Nep", "Plu"}) {
    p.Data(std::string("NPla_") + code, std::string("Planet ") + code);
    const std::string madeUp = std::string("Inner ") + code + ":1.0E8:1.5E5:1@@Outer " + code + ":4.0E8:1.2E6:2";
    p.Data(std::string("Sat_") + code, satellites.empty() ? madeUp : satellites);
  }
  return p;
}


// A length or mass placeholder in SI units.
double Si(const std::string& text) {
  const double v = NumberValue(text);
  if (txt::Right(text, 4) == "& km") return v * 1000;
  if (txt::Right(text, 4) == "& cm") return v / 100;
  if (txt::Right(text, 3) == "& g") return v / 1000;
  return v;
}

class GravitationTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Write("lang/ENG_MGE_FIS.lmo", probe_.ModuleText());
    PrepareGenerators();
  }
  PhysicsProbe probe_ = GravitationProbe();
};

TEST_F(GravitationTest, FieldAndWeightFollowNewtonsLaw) {
  std::set<std::string> keys;
  for (int variant = 0; variant < 450; ++variant) {
    const auto p = Generate(kGra, 1, variant, 1, static_cast<std::uint64_t>(variant + 11));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const auto r = probe_.Read(p.Statement);
    keys.insert(r.Key);
    const std::vector<double> a = AnswerNumbers(p.Solution);
    ASSERT_EQ(a.size(), 1u) << where;
    const double M = r.Number("MP"), R = Si(r.Text("RP")), m1 = r.Number("M1"), m2 = r.Number("M2");
    const double d = r.Number("D"), F = r.Number("F");
    if (r.Key != "Gra_PLA_M_R_H>g") { EXPECT_EQ(r.Text("H"), "0& km") << where; }
    switch (variant % 9) {
      case 0: {
        ASSERT_EQ(r.Key, "Gra_Pto_gNulo_Tie_luna");
        // The fields of the Earth and the Moon cancel x km from the Moon.
        EXPECT_EQ(a[0], 38320) << where;
        const double x = a[0], rest = 384000 - a[0];
        EXPECT_NEAR(5.98e24 / (rest * rest), 7.35e22 / (x * x), 1e-3 * 7.35e22 / (x * x)) << where;
        break;
      }
      case 1: {
        // g at height h is p % of g at the surface: (R / (R + h))² = p / 100.
        const double pct = r.Number("PCT"), ratio = 6370 / (6370 + a[0]);
        EXPECT_NEAR(ratio * ratio, pct / 100, 2e-3) << where;
        EXPECT_TRUE(pct >= 30 && pct <= 90) << where;
        break;
      }
      case 2: {
        const double H = Si(r.Text("H"));
        const double scale = R > 9e7 ? 1e5 : R > 9e6 ? 1e4 : 1e3;
        EXPECT_TRUE(H >= 200 * scale && H <= 3000 * scale) << where;
        ExpectFigures(a[0], G * M / ((R + H) * (R + H)), 3, where);
        break;
      }
      case 3:
        // m2 = F d² / (G m1), with F shown to four figures.
        ExpectFigures(a[0], F * d * d / (G * m1), 4, where);
        EXPECT_GT(a[0], m1) << where;
        break;
      case 4: ExpectFigures(a[0], NumberValue(r.Text("G0")) * R * R / G, 4, where); break;
      case 5: ExpectFigures(a[0], std::sqrt(G * m1 * m2 / F), 4, where); break;
      case 6: ExpectFigures(a[0], G * M / (R * R), 3, where); break;
      case 7: ExpectFigures(a[0], G * m1 * m2 / (d * d), 4, where); break;
      default:
        // The body of 2-99 kg weighs P1: R = √(G M m / P1).
        EXPECT_TRUE(m1 >= 2 && m1 <= 99) << where;
        ExpectFigures(a[0] * 1000, std::sqrt(G * M * m1 / NumberValue(r.Text("P1"))), 4, where);
    }
    if (variant % 9 == 5 || variant % 9 == 7) {
      EXPECT_TRUE(r.Text("HOM") == "John" || r.Text("HOM") == "Peter") << where;
      EXPECT_TRUE(m2 >= 48 && m2 <= 55 && m1 > m2 && m1 <= m2 + 24) << where;
    }
  }
  EXPECT_EQ(keys.size(), 9u);
}

TEST_F(GravitationTest, ZeroFieldPointOnlyEarlyInTheGroup) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    for (int variant : {0, 9, 18}) {
      EXPECT_EQ(probe_.Read(Generate(kGra, 1, variant, 1, seed, 12, 9).Statement).Key, "Gra_Pto_gNulo_Tie_luna");
      EXPECT_NE(probe_.Read(Generate(kGra, 1, variant, 1, seed, 12, 10).Statement).Key, "Gra_Pto_gNulo_Tie_luna");
    }
    // Orbits: the geostationary and Moon problems only up to the fifth problem.
    for (int variant : {3, 4, 8}) {
      const std::string late = probe_.Read(Generate(kGra, 3, variant, 1, seed, 8, 6).Statement).Key;
      EXPECT_TRUE(late == "Gra_MP_RP_H_G>V_T" || late == "Gra_MP_T_GH>R_V" || late == "Gra_R_T_G>MP_V") << late;
    }
    EXPECT_EQ(probe_.Read(Generate(kGra, 3, 3, 1, seed, 8, 5).Statement).Key, "Gra_MP_RP_G_T24H>H_V");
  }
}

// The resultant of the fields (or forces on m1) of the masses placed as the
// figures show, and its direction word.
TEST_F(GravitationTest, PointMassFieldsAreVectorSums) {
  struct Mass {
    double m, x, y;
  };
  std::set<std::string> directions;
  for (int variant = 0; variant < 500; ++variant) {
    const auto p = Generate(kGra, 2, variant, 1, static_cast<std::uint64_t>(variant + 3));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    const auto r = probe_.Read(p.Statement);
    const double R = Si(r.Text("R")), h = Si(r.Text("H"));
    const double m1 = Si(r.Text("M1")), m2 = Si(r.Text("M2")), m3 = Si(r.Text("M3")), m4 = Si(r.Text("M4"));
    // One mass unit and one length unit throughout.
    EXPECT_EQ(txt::Right(r.Text("M1"), 3) == "& g", txt::Right(r.Text("M4"), 3) == "& g") << where;
    EXPECT_EQ(r.Text("R").substr(r.Text("R").find("& ")), r.Text("H").substr(r.Text("H").find("& "))) << where;
    std::vector<Mass> sources;
    double px = 0, py = 0, onto = 1;  // the point, and the mass the force acts on (1 for a field)
    std::string figure;
    const int subKind = variant % 5;
    const double t = R * std::sqrt(3.0) / 2;
    switch (subKind) {
      case 0:
        sources = {{m1, -R / 2, 0}, {m2, R / 2, 0}}, px = 0, py = h, figure = "F_2M_MMA.GIF";
        EXPECT_EQ(m1, m2) << where;
        break;
      case 1: sources = {{m2, -R / 2, 0}, {m3, R / 2, 0}}, px = 0, py = t, onto = m1, figure = "F_3M_TEQ.GIF"; break;
      case 2: sources = {{m1, 0, t}, {m2, -R / 2, 0}, {m3, R / 2, 0}}, px = 0, py = t / 3, figure = "F_3M_TEQ.GIF"; break;
      case 3: sources = {{m2, R, 0}, {m3, R, R}, {m4, 0, R}}, onto = m1, figure = "F_4M_CUA.GIF"; break;
      default: sources = {{m1, 0, 0}, {m2, R, 0}, {m3, R, R}, {m4, 0, R}}, px = py = R / 2, figure = "F_4M_CUA.GIF";
    }
    EXPECT_NE(r.Tail.find("#IMG('" + figure + "'"), std::string::npos) << where;
    double gx = 0, gy = 0;
    for (const Mass& s : sources) {
      const double dx = s.x - px, dy = s.y - py, dist = std::hypot(dx, dy);
      gx += G * s.m * onto * dx / (dist * dist * dist);
      gy += G * s.m * onto * dy / (dist * dist * dist);
    }
    const double size = std::hypot(gx, gy);
    ASSERT_GT(size, 0) << where;
    ExpectFigures(AnswerNumbers(p.Solution)[0], size, 4, where);
    const size_t comma = p.Solution.find(",  ");
    if (subKind == 3) {
      EXPECT_EQ(comma, std::string::npos) << where;
      EXPECT_EQ(txt::Right(p.Solution, 6), " N.&LF") << where;
      continue;
    }
    ASSERT_NE(comma, std::string::npos) << where;
    const std::string word = p.Solution.substr(comma + 3, p.Solution.size() - comma - 3 - 4);
    directions.insert(word);
    // The resultant lies along one axis; the word names its way.
    const bool vertical = std::abs(gx) < 1e-9 * size;
    EXPECT_TRUE(vertical || std::abs(gy) < 1e-9 * size) << where;
    const std::string expected = vertical ? (gy > 0 ? "Hacia_Arr" : "Hacia_Aba") : (gx > 0 ? "Hacia_Der" : "Hacia_Izq");
    EXPECT_EQ(word, expected) << where;
    if (subKind == 4) { EXPECT_GE(std::abs(m1 - m3) / (m1 + m3), 0.2 - 1e-12) << where; }
  }
  EXPECT_EQ(directions.size(), 4u);
}

TEST_F(GravitationTest, OrbitsAndKeplersThirdLaw) {
  for (int variant = 0; variant < 200; ++variant) {
    const auto p = Generate(kGra, 3, variant, 1, static_cast<std::uint64_t>(variant + 5));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> a = AnswerNumbers(p.Solution);
    ASSERT_EQ(a.size(), 2u) << where;
    const double M = r.Number("MP"), R = Si(r.Text("RP")), T = r.Number("T"), orbit = Si(r.Text("R"));
    EXPECT_NE(r.Text("PLA"), "the Sun") << where;
    switch (variant % 5) {
      case 0: {
        const double rr = R + Si(r.Text("H")), v = std::sqrt(G * M / rr);
        ExpectFigures(a[0], v, 4, where);
        ExpectFigures(a[1], 2 * kPi * rr / v, 4, where);
        break;
      }
      case 1: {
        const double t = r.Number("TMIN") * 60, rr = std::cbrt(G * M * t * t / (4 * kPi * kPi));
        EXPECT_EQ(r.Text("TMIN").find('&' + std::string(" ")), std::string::npos) << where;
        ExpectFigures(a[0] * 1000, rr, 3, where);
        ExpectFigures(a[1], 2 * kPi * rr / t, 3, where);
        break;
      }
      case 2:
        ExpectFigures(a[0], 4 * kPi * kPi * orbit * orbit * orbit / (G * T * T), 3, where);
        ExpectFigures(a[1], 2 * kPi * orbit / T, 3, where);
        break;
      case 3:
        // Geostationary: 35880 km above the equator at 3070 m/s.
        EXPECT_EQ(a[0], 35880) << where;
        EXPECT_EQ(a[1], 3070) << where;
        break;
      default:
        ExpectFigures(a[0], 4 * kPi * kPi * std::pow(3.844e8, 3) / (G * 2358720.0 * 2358720.0), 4, where);
        EXPECT_EQ(r.Text("R"), "3&.844&E5& km") << where;
    }
  }
  for (int variant = 0; variant < 300; ++variant) {
    const auto p = Generate(kGra, 6, variant, 1, static_cast<std::uint64_t>(variant + 9));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    const auto r = probe_.Read(p.Statement);
    const double answer = AnswerNumbers(p.Solution)[0];
    const int s = variant % 6;
    const double t1 = r.Number("T1DIAS") * 86400, r1 = Si(r.Text("ROR1"));
    double t2 = s == 4 ? r.Number("T2MIN") * 60 : r.Number("T2DIAS") * 86400, r2 = Si(r.Text("ROR2"));
    // The answer is the value of body 2 that the statement shows too.
    if (s == 0 || s == 2) ExpectFigures(answer, r2, 4, where);
    if (s == 4) ExpectFigures(answer * 1000, r2, 4, where);
    if (s == 1 || s == 3 || s == 5) ExpectFigures(answer, t2, 4, where), t2 = answer;
    // T² / R³ is the same for both bodies.
    ExpectFigures(t2 * t2 / (r2 * r2 * r2), t1 * t1 / (r1 * r1 * r1), 3, where);
    if (s == 0 || s == 3) { EXPECT_NE(r.Text("PLA1"), r.Text("PLA2")) << where; }
    if (s == 2 || s == 5) {
      EXPECT_NE(r.Text("PLA1"), r.Text("PLA2")) << where;
      EXPECT_EQ(r.Text("PLAC").substr(0, 7), "Planet ") << where;
    }
    if (s == 1 || s == 4) { EXPECT_EQ(r.Text("PLA1") + r.Text("PLA2") + r.Text("PLAC"), "") << where; }
    if (!r.Text("PLA1").empty()) { EXPECT_TRUE(std::isupper(static_cast<unsigned char>(r.Text("UPLA1")[0]))) << where; }
  }
}

// Type 4 writes its own English statement: the numbers are read from it.
TEST_F(GravitationTest, SatelliteEnergiesFromTheEnglishStatements) {
  const std::regex kMass(R"(of (\d+) kg|mass of (\d+)& kg)");
  for (int variant = 0; variant < 240; ++variant) {
    const auto p = Generate(kGra, 4, variant, 1, static_cast<std::uint64_t>(variant + 21));
    const std::string& st = p.Statement;
    const std::string where = "variant " + std::to_string(variant) + ": " + st + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const std::vector<double> a = AnswerNumbers(p.Solution);
    const auto after = [&](const std::string& words) {
      const size_t at = st.find(words);
      EXPECT_NE(at, std::string::npos) << words << " in " << where;
      return at == std::string::npos ? 0.0 : NumberValue(st.substr(at + words.size()));
    };
    if (variant % 5 == 4) {
      ASSERT_EQ(a.size(), 1u) << where;
      double M = 0, R = 0;
      switch (variant % 6) {
        case 0: M = 5.98e24, R = 6.37e6; EXPECT_EQ(a[0], 11190) << where; break;
        case 1: M = 7.35e22, R = 1.738e6; break;
        case 2: M = 6.42e23, R = 3.396e6; break;
        case 3: M = 4.87e24, R = 6.052e6; break;
        default: R = after("a planet of radius ") * 1000, M = after("whose mass is ");
      }
      EXPECT_TRUE(txt::StartsWith(st, "Calculate the escape velocity from the surface of ")) << where;
      ExpectFigures(a[0], std::sqrt(2 * G * M / R), 4, where);
      continue;
    }
    ASSERT_EQ(a.size(), 5u) << where;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(st, m, kMass)) << where;
    const double mass = std::stod(m[1].matched ? m[1].str() : m[2].str());
    double central = 5.98e24, r = 0, v = 0;
    switch (variant % 5) {
      case 0:
        r = after("at a height of ") * 1000 + 6.37e6, v = std::sqrt(G * central / r);
        ExpectFigures(a[0], v, 4, where);
        ExpectFigures(a[1] * 60, 2 * kPi * r / v, 4, where);
        break;
      case 1: {
        const double t = after("once every ") * 60;
        r = std::cbrt(G * central * t * t / (4 * kPi * kPi)), v = 2 * kPi * r / t;
        ExpectFigures(a[0], v, 3, where);
        ExpectFigures(a[1] * 1000 + 6.37e6, r, 3, where);
        break;
      }
      case 2: {
        const double t = 86400 / after("goes round the Earth ");
        r = std::cbrt(G * central * t * t / (4 * kPi * kPi)), v = 2 * kPi * r / t;
        ExpectFigures(a[0] * 1000, r, 4, where);
        ExpectFigures(a[1], v, 4, where);
        break;
      }
      default: {
        r = after("an orbit of radius ") * 1000;
        const double t = after("a period of ") * 60;
        central = 4 * kPi * kPi * r * r * r / (G * t * t), v = 2 * kPi * r / t;
        ExpectFigures(a[0], central, 2, where);
        ExpectFigures(a[1], v, 3, where);
      }
    }
    // Ec = m v² / 2 = -Ep / 2 and Em = Ep + Ec.
    const double ec = 0.5 * mass * v * v;
    ExpectFigures(a[2], ec, 2, where);
    ExpectFigures(a[3], -G * central * mass / r, 2, where);
    ExpectFigures(a[3], -2 * a[2], 3, where);
    ExpectFigures(a[4], a[2] + a[3], 3, where);
    EXPECT_NE(st.find("6&.674&E-11"), std::string::npos) << where;
  }
}

// Where a statement prints a given rounded, the answer is worked from the
// printed value. The probe carries only the placeholders the shipped texts
// print, and satellites whose data have more figures than the texts show.
class GravitationAsPrintedTest : public GravitationTest {
 protected:
  GravitationAsPrintedTest() {
    probe_ = GravitationProbe(kPlanets, "the Moon:7.35E22:1.738E6$2.359E6:3.844E8",
                              "Mimas:1.8554E8:8.1425E4:3.75E19@@Titan:1.2219E9:1.3777E6:1.35E23@@"
                              "Proteus:1.1765E8:9.6967E4:4.4E19")
                 .PrintedOnly("ENG_MGE_FIS.lmo");
  }
};

// The significant figures of a whole number as printed (trailing zeros are not).
int WholeFigures(double x) {
  std::string digits = std::to_string(static_cast<long long>(std::llround(x)));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return static_cast<int>(digits.size());
}

TEST_F(GravitationAsPrintedTest, FieldOrbitAndKeplerAnswersFromRoundedGivens) {
  using gen_test::ExpectToPrintedFigures;
  // The variants of a sub-kind are offset + period·n.
  const struct {
    int type, period, offset;
  } rows[] = {{1, 9, 3}, {1, 9, 4}, {1, 9, 5}, {1, 9, 8}, {3, 5, 1}, {3, 5, 2},
              {6, 6, 0}, {6, 6, 2}, {6, 6, 3}, {6, 6, 5}};
  for (const auto& row : rows)
    for (int round = 0; round < 150; ++round) {
      const int variant = row.period * round + row.offset;
      const auto p = Generate(kGra, row.type, variant, 1, static_cast<std::uint64_t>(variant + 73));
      const std::string where = "type " + std::to_string(row.type) + " variant " + std::to_string(variant) + ": " +
                                p.Statement + " | " + p.Solution;
      const auto r = probe_.Read(p.Statement);
      const std::vector<double> a = AnswerNumbers(p.Solution);
      switch (10 * row.type + row.offset) {
        case 13: {
          // Newton's law for the other mass, from the printed force: a whole number of kilograms.
          const double d = r.Number("D"), m2 = r.Number("F") * d * d / (G * r.Number("M1"));
          ExpectToPrintedFigures(a[0], m2, WholeFigures(a[0]), where);
          break;
        }
        case 14: {
          const double radius = Si(r.Text("RP"));
          ExpectToPrintedFigures(a[0], r.Number("G0") * radius * radius / G, 4, where);
          break;
        }
        case 15: {
          // The distance between the two people, a whole number of metres.
          const double d = std::sqrt(G * r.Number("M1") * r.Number("M2") / r.Number("F"));
          ExpectToPrintedFigures(a[0], d, WholeFigures(a[0]), where);
          break;
        }
        case 18: {
          // The planet's radius from a body's printed weight on it.
          const double radius = std::sqrt(G * r.Number("MP") * r.Number("M1") / r.Number("P1"));
          ExpectToPrintedFigures(a[0], radius / 1000, 4, where);
          break;
        }
        case 31: {
          const double t = r.Number("TMIN") * 60, orbit = std::cbrt(G * r.Number("MP") * t * t / (4 * kPi * kPi));
          ExpectToPrintedFigures(a[0], orbit / 1000, 4, where);
          ExpectToPrintedFigures(a[1], 2 * kPi * orbit / t, 4, where);
          break;
        }
        case 32: {
          const double t = r.Number("T"), orbit = Si(r.Text("R"));
          ExpectToPrintedFigures(a[0], 4 * kPi * kPi * orbit * orbit * orbit / (G * t * t), 4, where);
          ExpectToPrintedFigures(a[1], 2 * kPi * orbit / t, 4, where);
          break;
        }
        default: {
          // T² / R³ is the same for both bodies: the other radius or the other period, in m or s.
          const double t1 = r.Number("T1DIAS") * 86400, r1 = Si(r.Text("ROR1"));
          if (row.offset == 0 || row.offset == 2) {
            const double t2 = r.Number("T2DIAS") * 86400;
            ExpectToPrintedFigures(a[0], r1 * std::cbrt(t2 * t2 / (t1 * t1)), 4, where);
          } else {
            const double r2 = Si(r.Text("ROR2"));
            ExpectToPrintedFigures(a[0], t1 * std::pow(r2 / r1, 1.5), 4, where);
          }
        }
      }
    }
}

// Type 4 writes its own English statement: the period is printed in minutes
// to four figures, and the orbit, the speed and the energies follow from it.
TEST_F(GravitationAsPrintedTest, SatelliteAnswersFromThePrintedPeriod) {
  using gen_test::ExpectToPrintedFigures;
  const std::regex kMass(R"(of (\d+) kg)");
  for (int round = 0; round < 150; ++round)
    for (const int s : {1, 3}) {
      const int variant = 5 * round + s;
      const auto p = Generate(kGra, 4, variant, 1, static_cast<std::uint64_t>(variant + 79));
      const std::string& st = p.Statement;
      const std::string where = "variant " + std::to_string(variant) + ": " + st + " | " + p.Solution;
      const auto after = [&](const std::string& words) {
        const size_t at = st.find(words);
        EXPECT_NE(at, std::string::npos) << words << " in " << where;
        return at == std::string::npos ? 0.0 : NumberValue(st.substr(at + words.size()));
      };
      std::smatch m;
      ASSERT_TRUE(std::regex_search(st, m, kMass)) << where;
      const double mass = std::stod(m[1].str()), t = after(s == 1 ? "once every " : "a period of ") * 60;
      const std::vector<double> a = AnswerNumbers(p.Solution);
      ASSERT_EQ(a.size(), 5u) << where;
      double central = 5.98e24, r = 0;
      if (s == 1) {
        r = std::cbrt(G * central * t * t / (4 * kPi * kPi));
        ExpectToPrintedFigures(a[0], 2 * kPi * r / t, 4, where);
        ExpectToPrintedFigures(a[1], (r - 6.37e6) / 1000, 4, where);
      } else {
        r = after("an orbit of radius ") * 1000;
        central = 4 * kPi * kPi * r * r * r / (G * t * t);
        ExpectToPrintedFigures(a[0], central, 3, where);
        ExpectToPrintedFigures(a[1], 2 * kPi * r / t, 4, where);
      }
      const double v = 2 * kPi * r / t, ep = -G * central * mass / r;
      ExpectToPrintedFigures(a[2], 0.5 * mass * v * v, 4, where);
      ExpectToPrintedFigures(a[3], ep, 4, where);
      ExpectToPrintedFigures(a[4], ep + 0.5 * mass * v * v, 4, where);
    }
}

TEST_F(GravitationTest, WorkedExamples) {
  // Kepler with the Moon and a satellite 300 km up: 5401 s.
  platform::QueueRandom({0.0});  // h = 300 km, the first value of its range
  const auto p = Generate(kGra, 6, 1, 1, 1);
  platform::QueueRandom({});
  EXPECT_EQ(probe_.Read(p.Statement).Key, "Gra_Kep_TLun_RLun_R2>T2");
  EXPECT_EQ(p.Solution, "&SP=10:5401& s.&LF");
}

// Data texts that cannot give what a type needs end in a failure naming the
// text, within the bound, instead of hanging; re-creation then shows the
// program's markup for a problem it cannot make.
class GravitationDataTest : public GravitationTest {
 protected:
  // The failure of the module's own routine, or "" when it generates.
  std::string Failure(int type, int variant, std::uint64_t seed) {
    ProblemRecord r;
    r.ModuleName = kGra;
    r.TypeNumber = type;
    r.VariantNumber = variant;
    r.ItemCount = 1;
    r.GroupSize = r.GroupIndex = 1;
    platform::SeedRandom(seed);
    EntryResult made;
    try {
      made = CreateProbNewer(*Registry().FindNewer(kGra), CodeFieldsOf(r));
    } catch (const GeneratorFailure& f) {
      EXPECT_TRUE(made.Statement.empty());
      return f.what();
    }
    EXPECT_FALSE(made.Statement.empty());
    return "";
  }
  void UseData(const std::string& planets, const std::string& moon) {
    Write("lang/ENG_MGE_FIS.lmo", GravitationProbe(planets, moon).ModuleText());
    PrepareGenerators();
  }
};

TEST_F(GravitationDataTest, ShortOrBrokenDataEndInAFailureNamingTheText) {
  UseData("the Earth:5.98E24:6.37E6$3.156E7:1.496E11", "the Moon:7.35E22:1.738E6$2.359E6:3.844E8");
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    for (int variant : {0, 3}) {
      EXPECT_NE(Failure(6, variant, seed).find("Lista_planetas"), std::string::npos);
      EXPECT_TRUE(txt::StartsWith(Generate(kGra, 6, variant, 1, seed).Statement, "<"));
    }
    // One body is enough for an orbit and for the satellites and the Moon.
    for (int variant : {0, 1, 2, 4, 5}) EXPECT_EQ(Failure(variant == 0 ? 3 : 6, variant, seed), "");
  }
  // Bodies without their "$" or a ":".
  for (const char* planets : {"the Earth:5.98E24:6.37E6:3.156E7:1.496E11", "the Earth:5.98E24$3.156E7:1.496E11"}) {
    UseData(planets, "the Moon:7.35E22:1.738E6");
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      const std::string failure = Failure(1, 6, seed);
      EXPECT_TRUE(failure.find("Lista_planetas") != std::string::npos || failure.find("Datos_Luna") != std::string::npos)
          << failure;
    }
  }
}

// Type 5 is listed as a problem and left to the older module: its own statement is empty.
TEST_F(GravitationTest, TypeFiveIsAPlaceholder) {
  ProblemRecord r;
  r.ModuleName = kGra;
  r.TypeNumber = 5;
  EXPECT_TRUE(CreateProbNewer(*Registry().FindNewer(kGra), CodeFieldsOf(r)).Statement.empty());
  EXPECT_TRUE(Registry().FindNewer(kGra)->IsPlaceholder(5));
}

TEST_F(GravitationTest, TheShippedTextsGenerateClean) {
  Write("lang/ENG_MGE_FIS.lmo", gen_test::ShippedTexts("ENG_MGE_FIS.lmo"));
  PrepareGenerators();
  for (int type : {1, 2, 3, 4, 6})
    for (int variant = 0; variant < 60; ++variant) {
      const auto p = Generate(kGra, type, variant, 1, static_cast<std::uint64_t>(variant + 1));
      const std::string where = std::to_string(type) + "/" + std::to_string(variant) + ": " + p.Statement;
      EXPECT_TRUE(p.MissedKeys.empty()) << where;
      EXPECT_TRUE(kit::UnfilledPlaceholders(p.Statement).empty()) << where;
      EXPECT_EQ(p.Statement.find("<ERROR"), std::string::npos) << where;
      // A figure hangs up into the line above it: that line is left empty so
      // it cannot cover the end of a long statement.
      if (type == 2) { EXPECT_NE(p.Statement.find("&LF&LF&SP=68:#IMG("), std::string::npos) << where; }
    }
}

}  // namespace
