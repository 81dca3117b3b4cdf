// The dynamics and fluids module on the probe text module: every statement
// shows which text was chosen and the values put into it, and the answers are
// worked out again here from those givens.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <string>

#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/physics_probe.h"
#include "tests/test_support.h"

namespace {

using gen_test::AnswerNumbers;
using gen_test::ExpectToPrintedFigures;
using gen_test::Generate;
using gen_test::NumberValue;
using gen_test::PhysicsProbe;

// The trench list is "name#depth" variants.
PhysicsProbe DynamicsProbe(const std::string& trenches = "Deep One#10994@@Deep Two#8065") {
  // Each Statement call registers a text key with the placeholder names it carries, and the tests
  // later get them back from Read as Key, Text and Number. The keys in one loop share one
  // placeholder list, so that list has to hold every placeholder that any of those texts uses.
  PhysicsProbe p("DIN");
  // These are the hydraulic press texts. NV holds the "n_veces" word, R1 and R2 the piston radii,
  // F1 and F2 the forces, and A1 and A2 the areas, as the hydraulic press test reads them.
  for (const char* key : {"PrinPasc_F1_A1_A2>F2", "PrinPasc_F1_A2/A1>F2", "PrinPasc_F2_A2/A1>F1", "PrinPasc_F1_F2_A1>A2",
                          "PrinPasc_R1_R2_F1>F2"})
    p.Statement(key, {"NV", "R1", "R2", "F1", "F2", "A1", "A2"});
  // These are the pressure-at-depth texts, listed in the same order as kKeys in the hydrostatic
  // test, where variant % 8 picks the key. FOSA and HKM are read only by the trench sub-kind,
  // number 7.
  for (const char* key : {"Presion_manom_a_profund_Agua_dulce", "Presion_manom_a_profund_Mar",
                          "Presion_abs_a_profund_Mar", "Profund_H2O_N*Patm", "Presion_manom_a_profund_Hg",
                          "Profund_Hg_N*Patm", "Pmanom_piscina", "La_fosa_X_profun_es"})
    p.Statement(key, {"DEN", "HM", "HKM", "NV", "FOSA"});
  // These are the spring texts. The mass sub-kinds read M1 and M2 and turn them into weights, the
  // others read F1 and F2, and sub-kind 6 also reads K.
  for (const char* key : {"Hooke_Peso1_dx1_K_F2_dx2_F12_dx12", "Hooke_Masa1_dx1_K_M2_dx2_M12_dx12",
                          "Hooke_F1_x1_F2_x2_K_F0_X0", "Hooke_M1_x1_M2_x2_K_M0_X0", "Hooke_F1_dx1_k_dx2_F2",
                          "Hooke_M1_dx1_k_dx2_M2", "Hooke_K_dx1_F1_F2_dx2"})
    p.Statement(key, {"K", "X1", "X2", "M1", "M2", "F1", "F2", "DX1", "DX2"});
  // These are the buoyancy texts. PES and PES2 are weights, and UAAN_VCM3 carries a volume inside
  // a phrase that has an article, which is parsed by hand in the printed test.
  for (const char* key : {"Arquim_Empuje_Vol_dm3_agua", "Arquim_Empuje_Vol_m3_agua", "Arquim_Metal_Mercurio",
                          "Arquim_Fuer_subir_piedra_M_V_VelocCte", "Arquim_Cera_Gasolina", "Arquim_Anillo_PairPagua",
                          "Arquim_Lancha_motor"})
    p.Statement(key, {"VM3", "VDM3", "UAAN_VCM3", "VCM3", "PES2", "PES", "PENAGUA", "M"});
  // The mercury question carries only DEN. Arquim_Flota and Arquim_SeHunde are registered as bare
  // words, and the buoyancy tests search the solution for them to tell a floating body from a
  // sinking one.
  p.Statement("Arquim_Emp_Hg_DenH2O_DenHg", {"DEN"}).Word("Arquim_Flota").Word("Arquim_SeHunde");
  // These are the circular motion texts, in the order of kKeys in the circular motion test. AAN_M
  // and aan_m are both registered because that test checks the capitalised and the lower-case
  // article forms against M.
  for (const char* key : {"PenCon_M_L_R>T_W_FC", "Curva_M_R_Period>V_ac_Fc", "M_L_Period>T_R_ac_Fc",
                          "M_R_V>ac_Fc_mu", "w_L_M>T_R_ac_Fc"})
    p.Statement(key, {"L", "R", "V", "W", "M", "AAN_M", "aan_m", "PER"});
  // These are the pulled-block texts, chosen by variant % 3 in the net force test.
  for (const char* key : {"FueH_PlaH_NoFroz", "FueH_PlaH_Froz", "FueI_PlaH_Froz"})
    p.Statement(key, {"M1", "F", "FT", "MU", "T", "ANG", "AAN_M1", "LAAN_M1", "AAN_F", "AAN_FT"});
  // These are the connected-mass texts. The statement also carries the acceleration A unrounded,
  // and the equation-of-motion checks are built on that value.
  for (const char* key : {"Atwood_m1_m2_t>A_Ten_DH", "Atwood_m1_a_dh>m2_Ten_Tiem", "Mesa_2_masas_S>Ten_A_Tiem",
                          "PlanoInc_2_masas_S>a_Roz_Ten_tiem", "Mesa_3_masas>a_Roz_Ten"})
    p.Statement(key, {"M1", "M2", "M3", "ANG", "MU", "DH", "DH2", "T", "S", "A"});
  // These are the force-over-area texts. The pressure test reads their placeholders by name, each
  // sub-kind using its own subset.
  for (const char* key : {"Pres_masa_area_pies", "Pres_taburete_ordenyar", "Pres_zapatos_rectang",
                          "Presion_cristal_coche", "Area_ruedas_coche", "Presion_1kg_metal", "Presion_caja_peso_areabase",
                          "Presion_hombre_silla", "Presion_muro", "Presion_mano_humana"})
    p.Statement(key, {"AAN_M", "AAN_F", "AAN_A", "M", "M2", "D", "A", "B", "S", "P", "F", "MET"});
  p.Word("Selec_metal");
  // The trench list comes from the parameter as "name#depth" entries joined by "@@". The fallback
  // test passes an entry with no "#depth" part.
  p.Statement("Hallar_Pabs_fosa", {"DEN"}).Data("Lista_Fosas", trenches);
  // These register the words "3_veces" through "9_veces". Tests read NV as one of them and take
  // its leading number with std::stoi, so "5_veces" gives 5.
  for (int n = 3; n <= 9; ++n) p.Word(std::to_string(n) + "_veces");
  return p;
}

// This fixture gives each test a program folder with the probe module installed, so every
// generated statement can be taken apart by probe_.
class DynamicsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run before Write, because Write places the module inside the folder
    // that SetUp prepares.
    ProgramFolderTest::SetUp();
    // The module is written before PrepareGenerators. A test that rewrites it later, as the trench
    // fallback test does, also calls ResetGeneratorTexts.
    Write("lang/ENG_MGE_FIS.lmo", probe_.ModuleText());
    PrepareGenerators();
  }
  // DynamicsAsPrintedTest replaces this probe in its constructor. The constructor runs before
  // SetUp, so SetUp writes the replaced module.
  PhysicsProbe probe_ = DynamicsProbe();
};

// An area placeholder in m², whichever unit it shows.
double SquareMetres(const std::string& text) {
  // The value is taken first and the unit is checked afterwards, so the same number parse serves
  // both units.
  const double v = NumberValue(text);
  // A text with "cm^2" is converted by dividing by 10000, so "250 cm^2" gives 0.025 m². Any other
  // text is taken as already in m².
  return text.find("cm^2") != std::string::npos ? v / 10000 : v;
}

TEST_F(DynamicsTest, HydraulicPressForcesAndAreasKeepTheRatio) {
  // variant % 4 picks the sub-kind, so each of the four cases runs 100 times over the 400
  // variants.
  for (int variant = 0; variant < 400; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 6, variant, 1, static_cast<std::uint64_t>(variant + 1));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const auto r = probe_.Read(p.Statement);
    // "&SP=10:" is 7 characters long, which is why the answer is parsed from substr(7) two lines
    // below.
    ASSERT_TRUE(txt::StartsWith(p.Solution, "&SP=10:")) << where;
    // A force answer ends in " N.&LF" and an area answer ends in "^2.&LF". These are the last 6
    // characters of the solution.
    EXPECT_TRUE(txt::Right(p.Solution, 6) == " N.&LF" || txt::Right(p.Solution, 6) == "^2.&LF") << where;
    const double answer = NumberValue(p.Solution.substr(7));
    const double f1 = r.Number("F1"), f2 = r.Number("F2");
    switch (variant % 4) {
      case 0:
      case 2: {
        // Sub-kinds 0 and 2 draw the same kind of givens, so the area and F2 checks are shared and
        // only the asked quantity differs.
        ASSERT_TRUE(r.Key == "PrinPasc_F1_A1_A2>F2" || r.Key == "PrinPasc_F1_F2_A1>A2") << where;
        const double a1 = SquareMetres(r.Text("A1")), a2 = SquareMetres(r.Text("A2"));
        // Both areas in one unit; the small one 0.01-0.12 m², the large one 0.40-0.95 m².
        EXPECT_EQ(r.Text("A1").find("cm^2") == std::string::npos, r.Text("A2").find("cm^2") == std::string::npos);
        // The 1e-12 slack absorbs the rounding error of dividing a cm² value by 10000.
        EXPECT_TRUE(a1 >= 0.01 - 1e-12 && a1 <= 0.12 + 1e-12) << where;
        EXPECT_TRUE(a2 >= 0.40 - 1e-12 && a2 <= 0.95 + 1e-12) << where;
        // Pascal's principle gives F2 / A2 = F1 / A1. For example, F1 = 100 N, A1 = 0.02 m² and A2
        // = 0.5 m² give F2 = 2500 N.
        const double exact = f1 * a2 / a1;
        // F2 is shown with four significant figures.
        EXPECT_NEAR(f2, exact, exact * 5e-4) << where;
        if (variant % 4 == 0) {
          EXPECT_EQ(r.Key, "PrinPasc_F1_A1_A2>F2");
          EXPECT_NEAR(answer, exact, exact * 5e-4) << where;
        } else {
          EXPECT_EQ(r.Key, "PrinPasc_F1_F2_A1>A2");
          // The answer is the drawn area, in m² and in cm².
          EXPECT_NEAR(answer, a2, 1e-12) << where;
          // The solution shows the area twice. The number after " = " is the cm² form.
          const size_t equals = p.Solution.find(" = ");
          ASSERT_NE(equals, std::string::npos) << where;
          // The cm² figure is a2 * 10000, so 0.5 m² must read 5000.
          EXPECT_NEAR(NumberValue(p.Solution.substr(equals + 3)), a2 * 10000, 1e-8) << where;
        }
        break;
      }
      case 1: {
        // Sub-kind 1 gives the area ratio as a word rather than as two areas.
        const std::string times = r.Text("NV");
        ASSERT_EQ(txt::Right(times, 6), "_veces") << where;
        const int n = std::stoi(times);
        // Only 3 through 8 are drawn, even though the probe registers words up to 9_veces.
        EXPECT_TRUE(n >= 3 && n <= 8) << where;
        if (r.Key == "PrinPasc_F1_A2/A1>F2") {
          // The comparison is exact. F1 is a multiple of 5 and n is an integer, so no rounding
          // enters the check.
          EXPECT_EQ(answer, n * f1) << where;
          EXPECT_EQ(std::fmod(f1, 5), 0) << where;
        } else {
          ASSERT_EQ(r.Key, "PrinPasc_F2_A2/A1>F1") << where;
          // Here F1 is asked. answer * n must give back F2 exactly, and F1 itself is a multiple of
          // 5.
          EXPECT_EQ(answer * n, f2) << where;
          EXPECT_EQ(std::fmod(answer, 5), 0) << where;
        }
        break;
      }
      default: {
        ASSERT_EQ(r.Key, "PrinPasc_R1_R2_F1>F2") << where;
        // The pistons are given by their radii, so the area ratio is the square of the radius
        // ratio.
        const double r1 = r.Number("R1"), r2 = r.Number("R2");
        // F2 / F1 = A2 / A1 = (R2 / R1)².
        const double exact = f1 * (r2 / r1) * (r2 / r1);
        EXPECT_NEAR(answer, exact, exact * 5e-4) << where;
        EXPECT_NEAR(f2, exact, exact * 5e-4) << where;
      }
    }
  }
}

TEST_F(DynamicsTest, HydrostaticPressureIsDensityTimesGTimesDepth) {
  const char* const kKeys[] = {"Presion_manom_a_profund_Agua_dulce", "Presion_manom_a_profund_Mar",
                               "Presion_abs_a_profund_Mar", "Profund_H2O_N*Patm", "Presion_manom_a_profund_Hg",
                               "Profund_Hg_N*Patm", "Pmanom_piscina", "La_fosa_X_profun_es"};
  // This counts the pool problems (sub-kind 6) that use fresh water, density 1000.
  int freshPools = 0;
  for (int variant = 0; variant < 800; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 5, variant, 1, static_cast<std::uint64_t>(variant + 3));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const int subKind = variant % 8;
    const auto r = probe_.Read(p.Statement);
    // This ties the variant to its text. Sub-kind k has to produce kKeys[k].
    ASSERT_EQ(r.Key, kKeys[subKind]) << where;
    const double density = r.Number("DEN"), h = r.Number("HM");
    const double answer = NumberValue(p.Solution.substr(7));
    // A relative tolerance of 5e-4 is half a unit in the fourth significant figure.
    const auto near4 = [](double x) { return std::abs(x) * 5e-4; };
    switch (subKind) {
      case 3:
      case 5: {
        // N atmospheres absolute: (N - 1) atmospheres of liquid above.
        const int n = std::stoi(r.Text("NV"));
        EXPECT_TRUE(n >= 3 && n <= 8) << where;
        // The depth where the absolute pressure is N atm holds N - 1 atm of liquid. For n = 3 in
        // fresh water, h = 2 * 101325 / 9800, about 20.68 m.
        EXPECT_NEAR(answer * density * 9.8, (n - 1) * 101325.0, near4((n - 1) * 101325.0)) << where;
        EXPECT_TRUE(txt::Right(p.Solution, 6) == " m.&LF") << where;
        break;
      }
      case 7: {
        EXPECT_TRUE(r.Text("FOSA") == "Deep One" || r.Text("FOSA") == "Deep Two") << where;
        // This is the depth listed for the named trench in the probe's Lista_Fosas data.
        const double listed = r.Text("FOSA") == "Deep One" ? 10994 : 8065;
        // The depth is shown with four figures (to 10 m here), the answer worked from the drawn one.
        EXPECT_TRUE(h >= listed - 15 && h <= listed + 14) << where;
        // HKM shows the same depth in kilometres.
        EXPECT_NEAR(r.Number("HKM") * 1000, h, 5) << where;
        // The statement is the two texts joined by one blank.
        EXPECT_NE(r.Tail.find(" Hallar_Pabs_fosa"), std::string::npos) << where;
        // The absolute pressure adds one atmosphere to ρ g h. The first answer gives it in atm and
        // the one after " = " gives it in Pa.
        const double pa = density * 9.8 * h + 101325;
        // The tolerance is twice the four-figure one.
        EXPECT_NEAR(answer, pa / 101325, 2 * near4(pa / 101325)) << where;
        EXPECT_NEAR(NumberValue(p.Solution.substr(p.Solution.find(" = ") + 3)), pa, 2 * near4(pa)) << where;
        // The trench is in sea water, whose density is drawn between 1022 and 1044.
        EXPECT_TRUE(density >= 1022 && density <= 1044) << where;
        break;
      }
      default: {
        // Only sub-kind 2 asks for absolute pressure, so it alone adds 101325 Pa.
        const double absolute = subKind == 2 ? 101325 : 0;
        EXPECT_NEAR(answer, density * 9.8 * h + absolute, near4(density * 9.8 * h + absolute)) << where;
        EXPECT_TRUE(txt::Right(p.Solution, 7) == " Pa.&LF") << where;
        // These are the density classes. Sea water is 1022 to 1044. Mercury is 13540 to 13620 in
        // steps of 10.
        const bool sea = density >= 1022 && density <= 1044;
        const bool mercury = density >= 13540 && density <= 13620 && std::fmod(density, 10) == 0;
        // Sub-kind 0 is fresh water, 4 is mercury, 6 is either fresh or sea water, and the rest
        // are sea water.
        EXPECT_TRUE(subKind == 0 ? density == 1000 : subKind == 4 ? mercury : subKind == 6 ? sea || density == 1000 : sea)
            << where;
        if (subKind == 6) freshPools += density == 1000;
      }
    }
  }
  // The pool holds fresh water in about two problems out of five.
  EXPECT_GT(freshPools, 25);
  // With 100 pool problems and about two in five fresh, the count should be near 40. The bounds 25
  // and 55 leave room for chance.
  EXPECT_LT(freshPools, 55);
}

// An elongation placeholder in m: centimetres below 1 m, metres from 1 m up.
double Metres(const std::string& text) {
  // This parses an elongation placeholder. For example, "35 cm" gives 0.35 and "1.2 m" gives 1.2.
  const double v = NumberValue(text);
  const bool cm = text.find("cm") != std::string::npos;
  // This checks the unit rule as well: a cm value stays under 100, and a metre value is at least
  // 1.
  EXPECT_TRUE(cm ? v < 100 : v >= 1) << text;
  return cm ? v / 100 : v;
}

TEST_F(DynamicsTest, EachLoadStretchesTheSpringByItsForceOverK) {
  // variant % 7 picks the sub-kind, so each sub-kind runs 100 times.
  for (int variant = 0; variant < 700; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 8, variant, 1, static_cast<std::uint64_t>(variant + 5));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const int subKind = variant % 7;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> a = AnswerNumbers(p.Solution);
    // Sub-kinds 0 and 1 ask for k, the second stretch and the total stretch, which makes three
    // answers. The rest ask for two.
    ASSERT_EQ(a.size(), subKind <= 1 ? 3u : 2u) << where;
    // The odd sub-kinds 1, 3 and 5 give masses, which are turned into weights with g = 9.8.
    const bool masses = subKind == 1 || subKind == 3 || subKind == 5;
    // The loads as forces (a mass by its weight); the two always differ.
    const double w1 = masses ? r.Number("M1") * 9.8 : r.Number("F1");
    const double w2 = masses ? r.Number("M2") * 9.8 : r.Number("F2");
    // Sub-kind 6 is given k and an elongation instead of two distinct loads, so the check that the
    // loads differ is skipped there.
    if (subKind != 6) {
      EXPECT_NE(w1, w2) << where;
    }
    const auto near = [](double expected, double tolerance) { return std::abs(expected) * tolerance; };
    switch (subKind) {
      case 0:
      case 1: {
        // For example, w1 = 20 N and DX1 = "5 cm" give k = 400 N/m. A second load of 30 N then
        // stretches 0.075 m, and both together stretch 0.125 m.
        const double k = w1 / Metres(r.Text("DX1"));
        EXPECT_NEAR(a[0], k, near(k, 1e-2)) << where;
        EXPECT_NEAR(a[1], w2 / k, near(w2 / k, 1e-2)) << where;
        // The second load is added to the first.
        EXPECT_NEAR(a[2], (w1 + w2) / k, near((w1 + w2) / k, 1e-2)) << where;
        break;
      }
      case 2:
      case 3: {
        const double x1 = r.Number("X1"), x2 = r.Number("X2");
        // x1 = x0 + w1 / k and x2 = x0 + (w1 + w2) / k.
        const double k = w2 / (x2 - x1), x0 = x1 - w1 / k;
        EXPECT_NEAR(a[0], k, near(k, 3e-2)) << where;
        // The natural length gets an absolute allowance of 0.02 on top of 1 %, because it is a
        // difference of two given lengths.
        EXPECT_NEAR(a[1], x0, 0.02 + near(x0, 1e-2)) << where;
        // The stretched length x2 stays within about 60 % beyond the natural length.
        EXPECT_LE((x2 - a[1]) / a[1], 0.6 + 0.02) << where;
        break;
      }
      case 4:
      case 5: {
        const double k = w1 / Metres(r.Text("DX1"));
        EXPECT_NEAR(a[0], k, near(k, 1e-2)) << where;
        // This is the load that stretches the spring by the second elongation. In the mass
        // sub-kind the answer is in kilograms, so it is multiplied by 9.8 before the comparison.
        const double load = k * Metres(r.Text("DX2"));
        EXPECT_NEAR(masses ? a[1] * 9.8 : a[1], load, near(load, 1e-2)) << where;
        // The second load is drawn as a whole number of newtons or kilograms.
        EXPECT_EQ(a[1], std::floor(a[1])) << where;
        break;
      }
      default: {
        // Sub-kind 6 gives k directly. The first answer is the force for DX1, and part b gives the
        // stretch for F2.
        const double k = r.Number("K");
        EXPECT_NEAR(a[0], k * Metres(r.Text("DX1")), near(a[0], 1e-3)) << where;
        // Part b of the solution starts after the 6-character marker "b)&-B ", and Metres reads
        // its elongation in either unit.
        const std::string second = p.Solution.substr(p.Solution.find("b)&-B ") + 6);
        EXPECT_NEAR(Metres(second), r.Number("F2") / k, near(r.Number("F2") / k, 5e-3)) << where;
      }
    }
  }
}

TEST_F(DynamicsTest, BuoyancyIsTheWeightOfTheLiquidDisplaced) {
  // This counts bodies that sink, in sub-kinds 1 and 3.
  int sinks = 0;
  for (int variant = 0; variant < 600; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 7, variant, 1, static_cast<std::uint64_t>(variant + 9));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> a = AnswerNumbers(p.Solution);
    const auto near = [](double expected, double tolerance) { return std::abs(expected) * tolerance; };
    // variant % 6 picks the sub-kind, so each one runs 100 times.
    switch (variant % 6) {
      case 0: {
        const bool dm3 = r.Key == "Arquim_Empuje_Vol_dm3_agua";
        // A dm³ volume is divided by 1000 to get m³. Such volumes stay under 2 m³, which is 2000
        // dm³.
        const double v = dm3 ? r.Number("VDM3") / 1000 : r.Number("VM3");
        if (dm3) {
          EXPECT_LT(v, 2) << where;
        }
        // The mercury question follows the water one.
        const std::string kHg = "Arquim_Emp_Hg_DenH2O_DenHg";
        // The mercury question follows the water one in the part of the statement after the
        // matched text, which is held in Tail. Its density is the first number that comes after
        // the key.
        const size_t at = r.Tail.find(kHg);
        ASSERT_NE(at, std::string::npos) << where;
        std::string density = r.Tail.substr(at + kHg.size());
        // Everything before the first digit is dropped, so NumberValue starts at the density.
        density.erase(0, density.find_first_of("0123456789"));
        const double mercury = NumberValue(density);
        EXPECT_TRUE(mercury >= 13540 && mercury <= 13620) << where;
        ASSERT_EQ(a.size(), 2u) << where;
        // The water's buoyancy is V times 1000 kg/m³ times g. For example, V = 0.5 m³ gives 4900
        // N, and the mercury answer scales the same V by the mercury density.
        EXPECT_NEAR(a[0], v * 1000 * 9.8, near(v * 9800, 5e-4)) << where;
        EXPECT_NEAR(a[1], v * mercury * 9.8, near(v * mercury * 9.8, 5e-4)) << where;
        break;
      }
      case 1:
      case 3: {
        const double v = r.Number("VCM3");
        // PES is the weight of one cm³ of the liquid and PES2 is the body's weight, both in
        // newtons.
        const double perCm3 = r.Number("PES"), weight = r.Number("PES2");
        ASSERT_EQ(a.size(), 2u) << where;
        EXPECT_NEAR(a[0], v * perCm3, near(v * perCm3, 1e-3)) << where;
        // 1 cm³ is 1e-6 m³, so a density is weight / (V cm³ · 9.8e-6). For example, 0.5 N over 25
        // cm³ gives about 2041 kg/m³.
        const double body = weight / (v * 9.8e-6), liquid = perCm3 / 9.8e-6;
        EXPECT_NEAR(a[1], body, near(body, 1e-3)) << where;
        // It floats exactly when it is less dense than the liquid.
        const bool floats = p.Solution.find("Arquim_Flota") != std::string::npos;
        // Exactly one of the two words appears in the solution.
        EXPECT_NE(floats, p.Solution.find("Arquim_SeHunde") != std::string::npos) << where;
        EXPECT_EQ(floats, body < liquid) << where;
        if (variant % 6 == 1) {
          EXPECT_TRUE(floats) << where;  // every metal drawn is lighter than mercury
        }
        sinks += !floats;
        break;
      }
      case 2: {
        // The answer subtracts the buoyancy of V dm³ of water, which has a mass of V kg, from the
        // weight of the mass M.
        const double m = r.Number("M"), v = r.Number("VDM3");
        EXPECT_EQ(std::fmod(m, 10), 0) << where;
        EXPECT_GE(m, 10) << where;
        ASSERT_EQ(a.size(), 1u) << where;
        // Weight less the buoyancy of V dm³ of water.
        EXPECT_NEAR(a[0], (m - v) * 9.8, near((m - v) * 9.8, 5e-4)) << where;
        break;
      }
      case 4: {
        const double air = r.Number("PES"), water = r.Number("PENAGUA");
        // The loss of weight in water equals the buoyancy, which is ρ V g. For example, 2.0 N in
        // air and 1.8 N in water give V = 0.2 / 9800, about 2.04e-5 m³ or 20.4 cm³.
        const double v = (air - water) / (1000 * 9.8);
        ASSERT_EQ(a.size(), 2u) << where;
        EXPECT_NEAR(a[0], v * 1e6, near(v * 1e6, 2e-2)) << where;
        // The ring's density is its mass, air / 9.8, over that volume.
        EXPECT_NEAR(a[1], air / 9.8 / v, near(a[1], 2e-2)) << where;
        // A whole number of hundreds drawn, worked back from the four-figure weights.
        EXPECT_NEAR(a[1], 100 * std::round(a[1] / 100), a[1] * 0.01) << where;
        break;
      }
      default:
        // Sub-kind 5 asks for one value, VM3 times 1000.
        ASSERT_EQ(a.size(), 1u) << where;
        EXPECT_NEAR(a[0], r.Number("VM3") * 1000, 1e-6) << where;
    }
  }
  // Petrol sinks about half the solids (100 problems of that sub-kind).
  EXPECT_GT(sinks, 30);
  // Sub-kind 1 never sinks in mercury, so every sink comes from the 100 problems of sub-kind 3.
  // The bounds 30 and 70 bracket half of them.
  EXPECT_LT(sinks, 70);
}

// The weights of a body and of a cubic centimetre of the liquid are printed to
// four figures: the answers are worked from them, so that a reader who works
// from the statement gets the printed answers to their last figure. The probe
// carries only the placeholders the shipped texts print.
class DynamicsAsPrintedTest : public DynamicsTest {
 protected:
  // PrintedOnly keeps just the placeholders that the shipped module prints, so Read sees the
  // statement as a reader would.
  DynamicsAsPrintedTest() { probe_ = DynamicsProbe().PrintedOnly("ENG_MGE_FIS.lmo"); }
};

TEST_F(DynamicsAsPrintedTest, BuoyancyAnswersFromThePrintedWeights) {
  for (int round = 0; round < 100; ++round)
    for (const int subKind : {1, 3, 4}) {
      // variant = 6 * round + subKind keeps variant % 6 equal to the sub-kind, which is how the
      // generator picks it in the buoyancy test.
      const int variant = 6 * round + subKind;
      const auto p = Generate("ANEU_FISI_DIN", 7, variant, 1, static_cast<std::uint64_t>(variant + 49));
      const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
      ASSERT_TRUE(p.RoutineFound) << where;
      const auto r = probe_.Read(p.Statement);
      const std::vector<double> a = AnswerNumbers(p.Solution);
      ASSERT_EQ(a.size(), 2u) << where;
      if (subKind == 4) {
        // The ring: its volume is the water it pushes aside, (air - water) / (1000 g).
        const double air = r.Number("PES"), volume = (air - r.Number("PENAGUA")) / (1000 * 9.8);
        ExpectToPrintedFigures(a[0], volume * 1e6, 4, where);
        ExpectToPrintedFigures(a[1], air / 9.8 / volume, 4, where);
      } else {
        // "A 25-cm^3 piece": the volume after the article.
        const std::string sized = r.Text("UAAN_VCM3");
        // This takes the text from just after the first blank up to the first hyphen, so "A
        // 25-cm^3 piece" gives 25.
        const double v = NumberValue(sized.substr(sized.find(' ') + 1, sized.find('-') - sized.find(' ') - 1));
        const double weight = r.Number("PES2"), buoyancy = v * r.Number("PES");
        ExpectToPrintedFigures(a[0], buoyancy, 4, where);
        // The body's density comes from its printed weight: weight / (9.8 · V · 1e-6) kg/m³.
        ExpectToPrintedFigures(a[1], weight / (9.8 * v * 1e-6), 4, where);
        // The body sinks exactly when its weight exceeds the buoyancy computed from the printed
        // figures.
        EXPECT_EQ(p.Solution.find("Arquim_SeHunde") != std::string::npos, weight > buoyancy) << where;
      }
    }
}

TEST_F(DynamicsAsPrintedTest, TrenchSpringAndPendulumAnswersFromRoundedGivens) {
  const double pi = 3.14159265358979323846;
  const struct {
    int type, subKinds, subKind;
  } rows[] = {{5, 8, 7}, {6, 4, 2}, {8, 7, 0}, {8, 7, 1}, {8, 7, 2}, {8, 7, 3}, {8, 7, 4}, {8, 7, 5}, {9, 5, 4}};
  for (const auto& row : rows)
    for (int round = 0; round < 150; ++round) {
      // variant = subKinds * round + subKind keeps variant % subKinds on the chosen sub-kind for
      // all 150 rounds.
      const int variant = row.subKinds * round + row.subKind;
      const auto p = Generate("ANEU_FISI_DIN", row.type, variant, 1, static_cast<std::uint64_t>(variant + 61));
      const std::string where = "type " + std::to_string(row.type) + " variant " + std::to_string(variant) + ": " +
                                p.Statement + " | " + p.Solution;
      ASSERT_TRUE(p.RoutineFound) << where;
      const auto r = probe_.Read(p.Statement);
      const std::vector<double> a = AnswerNumbers(p.Solution);
      // A weight in newtons, from a mass or a force as printed.
      const auto load = [&](const char* mass, const char* force) {
        // An odd sub-kind gives a mass, which is turned into a weight with g = 9.8. An even one
        // gives a force.
        return row.subKind % 2 == 1 ? r.Number(mass) * 9.8 : r.Number(force);
      };
      // This combines type and sub-kind into one case label. For example, type 8 with sub-kind 3
      // gives 83.
      switch (10 * row.type + row.subKind) {
        case 57: {
          // The depth as printed (to 10 m); the density is given by the sentence that follows it.
          const size_t next = p.Statement.find("Hallar_Pabs_fosa|");
          ASSERT_NE(next, std::string::npos) << where;
          const double density = probe_.Read(p.Statement.substr(next)).Number("DEN");
          const double pa = density * 9.8 * r.Number("HM") + 101325;
          ASSERT_EQ(a.size(), 2u) << where;
          ExpectToPrintedFigures(a[0], pa / 101325, 4, where);
          ExpectToPrintedFigures(a[1], pa, 4, where);
          break;
        }
        case 62: {
          // The large piston from the printed four-figure force: A2 = F2 A1 / F1, in hundredths of m².
          const double a2 = r.Number("F2") * SquareMetres(r.Text("A1")) / r.Number("F1");
          ASSERT_EQ(a.size(), 2u) << where;
          EXPECT_LE(std::abs(a[0] - a2), 0.005) << where;
          EXPECT_LE(std::abs(a[1] - a2 * 10000), 50) << where;
          break;
        }
        case 80:
        case 81: {
          // k from the first load and its printed elongation, then the second load alone and both.
          const double w1 = load("M1", "F1"), w2 = load("M2", "F2"), k = w1 / Metres(r.Text("DX1"));
          ASSERT_EQ(a.size(), 3u) << where;
          ExpectToPrintedFigures(a[0], k, 3, where);
          ExpectToPrintedFigures(a[1], w2 / k, 3, where);
          ExpectToPrintedFigures(a[2], (w1 + w2) / k, 3, where);
          break;
        }
        case 82:
        case 83: {
          // The added load stretches the spring from x1 to x2; the natural length is x1 less the first stretch.
          const double x1 = r.Number("X1"), k = load("M2", "F2") / (r.Number("X2") - x1);
          ASSERT_EQ(a.size(), 2u) << where;
          ExpectToPrintedFigures(a[0], k, 3, where);
          ExpectToPrintedFigures(a[1], x1 - load("M1", "F1") / k, 3, where);
          break;
        }
        case 84:
        case 85: {
          // The second load, a whole number of newtons or kilograms, stretches it by the second printed elongation.
          const double k = load("M1", "F1") / Metres(r.Text("DX1")), second = k * Metres(r.Text("DX2"));
          ASSERT_EQ(a.size(), 2u) << where;
          ExpectToPrintedFigures(a[0], k, 3, where);
          // A whole-number answer is compared at as many figures as its integer part has. For
          // example, 250 gives 1 + 2 = 3 figures.
          ExpectToPrintedFigures(a[1], row.subKind == 5 ? second / 9.8 : second, 1 + static_cast<int>(std::log10(a[1])),
                                 where);
          break;
        }
        default: {
          // A conical pendulum at the printed angular speed: T = m w² L, cos(theta) = g / (w² L).
          const std::string w = r.Text("W"), sized = r.Text("aan_m");
          // An rpm value is turned into rad/s by multiplying by π / 30. For example, 60 rpm gives
          // 2π, about 6.283 rad/s.
          const double omega = w.find("rpm") != std::string::npos ? NumberValue(w) * pi / 30 : NumberValue(w);
          const double m = NumberValue(sized.substr(sized.find(' ') + 1, sized.find('-') - sized.find(' ') - 1));
          // For a conical pendulum, T cos θ = m g and T sin θ = m ω² L sin θ, so cos θ = g / (ω²
          // L).
          const double l = r.Number("L"), cosTheta = 9.8 / (omega * omega * l);
          // The circle's radius is L sin θ, and the centripetal acceleration is ω² times that
          // radius.
          const double radius = l * std::sqrt(1 - cosTheta * cosTheta), ac = omega * omega * radius;
          ASSERT_EQ(a.size(), 4u) << where;
          ExpectToPrintedFigures(a[0], m * omega * omega * l, 4, where);
          ExpectToPrintedFigures(a[1], radius, 4, where);
          ExpectToPrintedFigures(a[2], ac, 4, where);
          ExpectToPrintedFigures(a[3], m * ac, 4, where);
        }
      }
    }
}

TEST_F(DynamicsTest, CircularMotionNeedsItsCentripetalForce) {
  const double pi = 3.14159265358979323846;
  const char* const kKeys[] = {"PenCon_M_L_R>T_W_FC", "Curva_M_R_Period>V_ac_Fc", "M_L_Period>T_R_ac_Fc",
                               "M_R_V>ac_Fc_mu", "w_L_M>T_R_ac_Fc"};
  // variant % 5 picks the sub-kind in kKeys order, so each one runs 100 times.
  for (int variant = 0; variant < 500; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 9, variant, 1, static_cast<std::uint64_t>(variant + 11));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const int subKind = variant % 5;
    const auto r = probe_.Read(p.Statement);
    ASSERT_EQ(r.Key, kKeys[subKind]) << where;
    const std::vector<double> a = AnswerNumbers(p.Solution);
    const double m = r.Number("M");
    // Both article forms carry the mass.
    const std::string withArticle = r.Text("AAN_M");
    const size_t space = withArticle.find(' ');
    // The mass sits between the first blank and "-kg". For example, "A 2-kg stone" gives 2, which
    // must equal M.
    EXPECT_EQ(NumberValue(withArticle.substr(space + 1, withArticle.find("-kg") - space - 1)), m) << where;
    EXPECT_TRUE(withArticle[0] == 'A' && r.Text("aan_m")[0] == 'a') << where;
    // The absolute 1e-9 keeps the tolerance from being zero when the expected value is zero.
    const auto near = [](double expected, double tolerance) { return std::abs(expected) * tolerance + 1e-9; };
    switch (subKind) {
      case 0: {
        // L and R are given in cm and are turned into metres. With sin θ = R / L, cos θ follows
        // from sin² + cos² = 1.
        const double l = r.Number("L") / 100, radius = r.Number("R") / 100;
        const double cosTheta = std::sqrt(1 - (radius / l) * (radius / l));
        // T cos(theta) = m g and T sin(theta) = m w² R.
        const double t = m * 9.8 / cosTheta, w = std::sqrt(t * (radius / l) / (m * radius));
        ASSERT_EQ(a.size(), 4u) << where;
        EXPECT_NEAR(a[0], t, 0.006) << where;
        EXPECT_NEAR(a[1], w, 0.006) << where;
        // The third answer is the same angular speed in rpm, which is ω · 30 / π.
        EXPECT_NEAR(a[2], w * 30 / pi, 0.006) << where;
        // T sin θ, which is T · R / L, is the centripetal force.
        EXPECT_NEAR(a[3], t * radius / l, 0.006) << where;
        break;
      }
      case 1: {
        const double period = r.Number("PER"), radius = r.Number("R");
        // The period is drawn as a whole number of seconds.
        EXPECT_EQ(period, std::floor(period)) << where;
        // For example, R = 10 m and a period of 4 s give v = 2π · 10 / 4, about 15.71 m/s.
        const double v = 2 * pi * radius / period;
        ASSERT_EQ(a.size(), 3u) << where;
        EXPECT_NEAR(a[0], v, near(v, 5e-4)) << where;
        EXPECT_NEAR(a[1], v * v / radius, near(v * v / radius, 5e-4)) << where;
        EXPECT_NEAR(a[2], m * v * v / radius, near(m * v * v / radius, 5e-4)) << where;
        break;
      }
      case 3: {
        const double radius = r.Number("R");
        const std::string speed = r.Text("V");
        // A km/h speed is divided by 3.6, so 72 km/h gives 20 m/s.
        const double v = speed.find("km/h") != std::string::npos ? NumberValue(speed) / 3.6 : NumberValue(speed);
        // The least friction coefficient that holds the curve is the one whose friction supplies m
        // · ac, so μ = ac / g.
        const double ac = v * v / radius, mu = ac / 9.8;
        ASSERT_EQ(a.size(), 3u) << where;
        EXPECT_NEAR(a[0], ac, near(ac, 5e-4)) << where;
        EXPECT_NEAR(a[1], m * ac, near(m * ac, 5e-4)) << where;
        EXPECT_NEAR(a[2], mu, near(mu, 5e-3)) << where;
        EXPECT_TRUE(mu > 0.1 && mu < 1.4) << where;
        break;
      }
      default: {
        // Sub-kinds 2 and 4 are the remaining pendulums, with a whole-number length L.
        const double l = r.Number("L");
        EXPECT_EQ(l, std::floor(l)) << where;
        double period = r.Number("PER");
        if (subKind == 4) {
          // The text gives the angular speed, the period is 2 pi / w.
          EXPECT_EQ(p.Statement.find("|%PER%|"), std::string::npos);
          const std::string w = r.Text("W");
          const double omega = w.find("rpm") != std::string::npos ? NumberValue(w) * pi / 30 : NumberValue(w);
          EXPECT_NEAR(period, 2 * pi / omega, near(period, 5e-4)) << where;
          // The answers follow from the angular speed as printed.
          period = 2 * pi / omega;
        }
        // cos(theta) = g P² / (4 pi² L) for the whole length.
        const double cosTheta = 9.8 * period * period / (4 * pi * pi * l);
        // cos θ must stay below 1. Otherwise the radius below would take the square root of a
        // negative number.
        ASSERT_LT(cosTheta, 1) << where;
        const double t = m * 9.8 / cosTheta, radius = l * std::sqrt(1 - cosTheta * cosTheta);
        const double ac = 4 * pi * pi * radius / (period * period);
        ASSERT_EQ(a.size(), 4u) << where;
        EXPECT_NEAR(a[0], t, near(t, 5e-4)) << where;
        EXPECT_NEAR(a[1], radius, near(radius, 5e-4)) << where;
        EXPECT_NEAR(a[2], ac, near(ac, 5e-4)) << where;
        EXPECT_NEAR(a[3], m * ac, near(m * ac, 5e-4)) << where;
        // T sin(theta) = m ac.
        EXPECT_NEAR(t * radius / l, m * ac, near(m * ac, 1e-9)) << where;
      }
    }
  }
}

TEST_F(DynamicsTest, TheNetForceGivesTheAccelerationSpeedAndDistance) {
  const double pi = 3.14159265358979323846;
  int roundAngles = 0;
  // variant % 3 picks the sub-kind, so each text runs 150 times.
  for (int variant = 0; variant < 450; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 1, variant, 1, static_cast<std::uint64_t>(variant + 13));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> x = AnswerNumbers(p.Solution);
    const double m = r.Number("M1"), t = r.Number("T"), mu = r.Number("MU");
    // The time is an odd number of seconds from 3 to 13.
    EXPECT_TRUE(std::fmod(t, 2) == 1 && t >= 3 && t <= 13) << where;
    double a = 0;
    switch (variant % 3) {
      case 0:
        ASSERT_EQ(r.Key, "FueH_PlaH_NoFroz") << where;
        ASSERT_EQ(x.size(), 3u) << where;
        // With no friction, a = F / m, v = a t and s = a t² / 2.
        a = r.Number("F") / m;
        EXPECT_NEAR(x[0], a, 0.006) << where;
        EXPECT_NEAR(x[1], a * t, 0.006) << where;
        EXPECT_NEAR(x[2], a * t * t / 2, 0.006) << where;
        break;
      case 1: {
        ASSERT_EQ(r.Key, "FueH_PlaH_Froz") << where;
        // The friction is μ m g, and the pulling force FT is a whole number of newtons.
        const double ft = r.Number("FT"), fr = mu * m * 9.8;
        EXPECT_EQ(ft, std::floor(ft)) << where;
        a = (ft - fr) / m;
        ASSERT_EQ(x.size(), 3u) << where;
        EXPECT_NEAR(x[0], fr, 0.006) << where;
        EXPECT_NEAR(x[1], a, 0.006) << where;
        EXPECT_NEAR(x[2], a * t * t / 2, 0.006) << where;
        break;
      }
      default: {
        ASSERT_EQ(r.Key, "FueI_PlaH_Froz") << where;
        const double f = r.Number("F"), alpha = r.Number("ANG") * pi / 180;
        // An upward pull at angle α lightens the normal force to m g - F sin α. Only F cos α
        // drives the block.
        const double normal = m * 9.8 - f * std::sin(alpha), fr = mu * normal;
        a = (f * std::cos(alpha) - fr) / m;
        EXPECT_GT(a, 2) << where;
        EXPECT_GT(normal, 10) << where;
        // This counts angles of 30, 45 or 60 degrees among the 150 problems of this sub-kind.
        roundAngles += r.Number("ANG") == 30 || r.Number("ANG") == 45 || r.Number("ANG") == 60;
        ASSERT_EQ(x.size(), 5u) << where;
        EXPECT_NEAR(x[0], normal, 0.006) << where;
        EXPECT_NEAR(x[1], fr, 0.006) << where;
        EXPECT_NEAR(x[2], a, 0.006) << where;
        EXPECT_NEAR(x[3], a * t * t / 2, 0.006) << where;
        EXPECT_NEAR(x[4], a * t, 0.006) << where;
      }
    }
  }
  // The angle is 30, 45 or 60 degrees in most of the 150 pulled blocks.
  EXPECT_GT(roundAngles, 75);
}

TEST_F(DynamicsTest, EachConnectedMassObeysItsEquationOfMotion) {
  const double pi = 3.14159265358979323846, g = 9.8;
  // variant % 5 picks the arrangement, so each one runs 100 times.
  for (int variant = 0; variant < 500; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 3, variant, 1, static_cast<std::uint64_t>(variant + 17));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> x = AnswerNumbers(p.Solution);
    const double m1 = r.Number("M1"), m2 = r.Number("M2"), mu = r.Number("MU");
    // These are the allowances for answers printed with two and with three decimals.
    constexpr double kTwo = 0.006, kThree = 0.0006;
    // The statement carries the unrounded acceleration; the answers show it to two decimals.
    const double a = r.Number("A");
    // The allowance for the force equations grows by 0.01 N per kilogram of the masses, plus 0.02
    // N, because each equation multiplies the acceleration by a mass.
    const double forces = 0.01 * (m1 + m2 + r.Number("M3")) + 0.02;
    switch (variant % 5) {
      case 0: {
        ASSERT_EQ(x.size(), 3u) << where;
        EXPECT_GT(m2, m1) << where;
        EXPECT_NEAR(x[0], a, kTwo) << where;
        const double tension = x[1], dh = r.Number("DH");
        // The height difference DH is an even number.
        EXPECT_EQ(std::fmod(dh, 2), 0) << where;
        // m2 g - T = m2 a and T - m1 g = m1 a.
        EXPECT_NEAR(m2 * g - tension, m2 * a, forces) << where;
        EXPECT_NEAR(tension - m1 * g, m1 * a, forces) << where;
        // Each moves a t² / 2, so they are a t² apart.
        EXPECT_NEAR(a * x[2] * x[2], dh, dh * 3e-3) << where;
        break;
      }
      case 1: {
        ASSERT_EQ(x.size(), 3u) << where;
        const double t = r.Number("T"), m2Answer = x[0], tension = x[1];
        // a * 2 is a whole number, so the acceleration is a multiple of 0.5.
        EXPECT_EQ(std::fmod(a * 2, 1), 0) << where;
        EXPECT_EQ(t, std::floor(t)) << where;
        EXPECT_NEAR(m2Answer * g - tension, m2Answer * a, forces) << where;
        EXPECT_NEAR(tension - m1 * g, m1 * a, forces) << where;
        EXPECT_NEAR(x[2], a * t * t / 2, kThree) << where;
        break;
      }
      case 2:
      case 3: {
        ASSERT_EQ(x.size(), 4u) << where;
        EXPECT_NEAR(x[0], a, kTwo) << where;
        // The answers come in the order a, Fr, T and t, and the block covers the distance S in
        // time t from rest.
        const double fr = x[1], tension = x[2], t = x[3], s = r.Number("S");
        EXPECT_GT(a, 1) << where;
        const double alpha = r.Number("ANG") * pi / 180;
        // Friction on the block, the hanging mass pulling: m2 g - T = m2 a, T - Fr - m1 g sin(alpha) = m1 a.
        EXPECT_NEAR(fr, mu * m1 * g * std::cos(alpha), kTwo) << where;
        EXPECT_NEAR(m2 * g - tension, m2 * a, forces) << where;
        EXPECT_NEAR(tension - fr - m1 * g * std::sin(alpha), m1 * a, forces) << where;
        EXPECT_NEAR(a * t * t / 2, s, s * 3e-3) << where;
        if (variant % 5 == 2) {
          // Sub-kind 2 is the table, which has angle 0, so sin α = 0 and cos α = 1.
          EXPECT_EQ(r.Number("ANG"), 0) << where;
        }
        break;
      }
      default: {
        ASSERT_EQ(x.size(), 4u) << where;
        // Here the friction comes first and the acceleration second. The friction acts on the
        // middle mass m2.
        EXPECT_NEAR(x[1], a, kTwo) << where;
        const double m3 = r.Number("M3"), fr = x[0], t1 = x[2], t2 = x[3];
        EXPECT_GT(a, 1) << where;
        EXPECT_NEAR(fr, mu * m2 * g, kTwo) << where;
        // m3 g - T2 = m3 a, T2 - T1 - Fr = m2 a, T1 - m1 g = m1 a.
        EXPECT_NEAR(m3 * g - t2, m3 * a, forces) << where;
        EXPECT_NEAR(t2 - t1 - fr, m2 * a, forces) << where;
        EXPECT_NEAR(t1 - m1 * g, m1 * a, forces) << where;
      }
    }
  }
}

TEST_F(DynamicsTest, PressureIsForceOverArea) {
  const double pi = 3.14159265358979323846, g = 9.8, atm = 101325;
  // variant % 10 picks the sub-kind, so each one runs 40 times.
  for (int variant = 0; variant < 400; ++variant) {
    const auto p = Generate("ANEU_FISI_DIN", 4, variant, 1, static_cast<std::uint64_t>(variant + 19));
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " | " + p.Solution;
    ASSERT_TRUE(p.RoutineFound) << where;
    const auto r = probe_.Read(p.Statement);
    const std::vector<double> x = AnswerNumbers(p.Solution);
    ASSERT_FALSE(x.empty()) << where;
    // The answer is compared at three figures, with a relative tolerance of 5e-3.
    const auto three = [&](double expected) { EXPECT_NEAR(x[0], expected, std::abs(expected) * 5e-3) << where; };
    const auto field = [&](const char* name) { return r.Number(name); };
    switch (variant % 10) {
      case 0:
        // S is in cm² and dividing by 1e4 gives m². For example, M = 60 kg on 300 cm² gives 588 /
        // 0.03 = 19600 Pa.
        three(field("M") * g / (field("S") / 1e4));
        EXPECT_EQ(x[0], x[1]) << where;  // the same pressure in N/m² and Pa
        break;
      case 1:
        // Three round legs of diameter D together have area 3 π D² / 4.
        three((field("M") + field("M2")) * g / (3 * pi * field("D") * field("D") / 4 / 1e4));
        EXPECT_EQ(x[0], x[1]) << where;
        break;
      case 2:
        // Two rectangular soles, A × B each, carry the weight. The second answer is twice the
        // first.
        three(field("M") * g / (2 * field("A") * field("B") / 1e4));
        EXPECT_NEAR(x[1], 2 * x[0], x[0] * 1e-2) << where;
        EXPECT_NE(r.Text("AAN_M").find("-kg"), std::string::npos) << where;
        break;
      // A window of A × B cm² under one atmosphere bears 101325 Pa times its area in m².
      case 3: three(field("A") * field("B") / 1e4 * atm); break;
      // This is the area per wheel in cm². A quarter of the weight rests on each wheel, at the
      // pressure P times 1000.
      case 4: three(field("M") * g / 4 / (field("P") * 1000) * 1e4); break;
      // A 1 kg metal piece weighs g newtons over its face of S cm².
      case 5: three(g / (field("S") / 1e4)); break;
      case 6: three(field("F") / (field("A") * field("B") / 1e4)); break;
      case 7: {
        const double m = field("M");
        EXPECT_EQ(std::fmod(m - 45, 10), 0) << where;
        three(m * g / (4 * field("A") * field("B") / 1e4));
        break;
      }
      // Here A and B are already in metres.
      case 8: three(field("A") * field("B") * atm); break;
      default: {
        const double area = field("S");
        // The area is drawn between 91 and 120 cm², and this answer is printed with four figures.
        EXPECT_TRUE(area >= 91 && area <= 120) << where;
        // Four figures here.
        EXPECT_NEAR(x[0], area / 1e4 * atm, area / 1e4 * atm * 5e-4) << where;
      }
    }
  }
}

TEST_F(DynamicsTest, ATrenchWithoutItsDepthFallsBackToTheOlderModule) {
  // The trench entry has no "#depth" part. ResetGeneratorTexts makes the rewritten module take
  // effect in place of the one written in SetUp.
  Write("lang/ENG_MGE_FIS.lmo", DynamicsProbe("Nameless trench").ModuleText());
  ResetGeneratorTexts();
  // Type 5 with variant 7 falls on sub-kind 7 (7 % 8), which is the trench problem.
  const auto p = Generate("ANEU_FISI_DIN", 5, 7, 1, 1);
  // The newer routine refuses the trench without a depth; the older module's
  // own trench table writes the problem instead, never a depth of 0.
  EXPECT_TRUE(txt::StartsWith(p.Statement, "The Puerto Rico Trench reaches a depth of ")) << p.Statement;
  EXPECT_EQ(p.Statement.find("Nameless"), std::string::npos) << p.Statement;
  EXPECT_NE(p.Solution.find(" Pa.&LF"), std::string::npos) << p.Solution;
}

TEST_F(DynamicsTest, TheLargeForceIsAskedInAboutThreeProblemsOutOfFive) {
  int large = 0;
  for (int k = 0; k < 200; ++k) {
    // 4 * k + 1 always lands on sub-kind 1, where either F2 or F1 is asked.
    const auto p = Generate("ANEU_FISI_DIN", 6, 4 * k + 1, 1, static_cast<std::uint64_t>(k + 7));
    large += probe_.Read(p.Statement).Key == "PrinPasc_F1_A2/A1>F2";
  }
  EXPECT_GT(large, 95);
  // Three in five of 200 gives about 120. The bounds 95 and 145 leave room for chance.
  EXPECT_LT(large, 145);
}

}  // namespace
