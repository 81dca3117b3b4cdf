// The modern-physics and energy modules and the shared physics problems they
// call: every answer recomputed from the numbers the statement gives (read
// back through fixture text modules whose texts are bare placeholders), the
// worked examples, the reaction lists, and the English twins that re-creation
// falls back to.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "core/generation/problem_record.h"
#include "core/text/text_util.h"
#include "generators/common/calorimetry.h"
#include "generators/common/photoelectric.h"
#include "generators/common/radioactive_decay.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "platform/random.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/test_support.h"

namespace {

using gen_test::Generate;
using gen_test::NumberValue;

// The two module names every test here generates from; kMod is asked for types 1 to 6 and kTep for
// types 4, 6, 8 and 9.
const char* const kMod = "ANEU_FISI_MOD";
const char* const kTep = "ANEU_FISI_TEP";

// Constants as the problems state them.
constexpr double h = 6.6261e-34, e = 1.6022e-19, c = 3e8, me = 9.109e-31;

// A fixture text: "|NAME=%NAME%|" for each placeholder, after the key.
std::string Fixture(const std::string& key, const std::vector<std::string>& names) {
  // The text opens with the key itself followed by '|', so a filled statement carries
  // "KEY|NAME=value|..." and PrintedFields can find each key; for example Fixture("K", {"X"})
  // gives "[K]=K|X=%X%|" and, with X filled as 5, the statement holds "K|X=5|".
  std::string text = "[" + key + "]=" + key + "|";
  for (const std::string& n : names) text += n + "=%" + n + "%|";
  return text + "\r\n";
}

// Each "|NAME=value" pair becomes one entry, the value running up to the next '|'; when a
// statement joins several keys that print the same name, the later value overwrites the earlier
// one.
std::map<std::string, std::string> Fields(const std::string& statement) {
  static const std::regex kField(R"(\|([A-Za-z0-9_]+)=([^|]*))");
  std::map<std::string, std::string> out;
  for (auto it = std::sregex_iterator(statement.begin(), statement.end(), kField); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = (*it)[2];
  return out;
}

// The numbers of a solution line in order (labels, stops and powers of units left out).
std::vector<double> Numbers(const std::string& solution) {
  // Spacing markup and the item labels are blanked first so that neither the label letters nor the
  // digits of "&SP=" are read as answers.
  std::string s = std::regex_replace(solution, std::regex(R"(&SP=\d+:|&\+B[a-z]\)&-B)"), " ");
  // Unit powers are dropped next, so "m^2" or "Anyos^–^1" add no stray 2 or -1 to the list of
  // numbers.
  for (const char* power : {"^–^1", "^-^1", "^2"}) s = txt::ReplaceAll(s, power, "");
  // A number is digits with an optional "&." fraction and an optional "&E" exponent; for example
  // "&+Ba)&-B& 9&.849&E-10& Anyos^–^1" leaves the single match "9&.849&E-10".
  static const std::regex kNumber(R"(-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kNumber); it != std::sregex_iterator(); ++it)
    out.push_back(NumberValue(it->str()));
  return out;
}

// The tolerance is relative to the expected value, so an expected 0 demands an exact match.
void ExpectClose(double shown, double expected, double relative, const std::string& what) {
  EXPECT_NEAR(shown, expected, std::abs(expected) * relative) << what;
}

// Writes two small text modules whose texts are only the placeholder dumps made by Fixture, so
// each statement exposes every given by name; the generators are prepared only after both files
// exist.
class ModernPhysicsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The module whose keys serve the shared calorimetry, decay, photoelectric, hydrogen and
    // isotope problems.
    std::string qui = "[Asig]=Chemistry\r\n";
    // Every name a heat key may print; a key that has no use for a name simply leaves that field
    // unfilled or absent.
    const std::vector<std::string> heat = {"T0",  "TF", "SUS", "M",     "M1",     "M2",    "T01",
                                           "T02", "CE", "Q",   "AAN_M", "LAAN_M", "AAN_M2"};
    for (const char* key : {"TER_Calentar_m_T0_TF", "TER_Calentar_m_T0_Q", "TER_Calentar_mDESCONO_T0_TF", "TER_el_Cespec_es",
                            "TER_el_Calor_es", "TER_Pieza_m2_T02", "TER_Pieza_sumerje_H2O_T0", "TER_Cespec_CespeH2O",
                            "TER_Hielo_m_T0", "TER_Agua_m_T0", "TER_LFHielo_CEHielo_CEAgua_es",
                            "TER_LVAgua_CEAgua_CEVapor_es", "Hallar_Calor_necesario", "Hallar_TempFinal", "Hallar_Cespecif",
                            "Hallar_TF_Q", "Hallar_Calor_para_TF", "Hallar_TempFinal_Qdado"})
      qui += Fixture(key, heat);
    // The decay placeholders: half-life, mean life, decay constant, time and its unit, initial
    // mass, mass decayed and mass remaining.
    const std::vector<std::string> decay = {"ISOT", "T12", "TAU", "KK", "T", "UT", "M0", "MD", "MR"};
    for (const char* key : {"EAT_ISOT_T12_es", "EAT_ISOT_M0_T_MR_es", "EAT_ISOT_M0_T_MD_es", "EAT_ISOT_TAU_es",
                            "EAT_ISOT_KKdesint_es", "EAT_Hallar_KKdesint", "EAT_Hallar_TAU", "EAT_Hallar_T12",
                            "EAT_Hallar_MR_de_T_M0", "EAT_Hallar_Tdesin_MD_M0", "EAT_Hallar_Tdesin_MR_M0"})
      qui += Fixture(key, decay);
    // The photoelectric placeholders, read back as the work function in eV or J, the wavelengths,
    // the kinetic energy, the stopping potential and the speed.
    const std::vector<std::string> photo = {"EL", "W0EV", "W0J", "L", "ECEV", "L0", "DDPF", "VEL"};
    for (const char* key : {"EAT_ELE_W0_eV_es", "EAT_ELE_Ecin_es", "EAT_W0_J_es", "EAT_DDP_frenado_es", "EAT_Londa_es",
                            "EAT_Londa_ELE_es", "EAT_LONDAmax_es", "EAT_Veloc_Elec_es", "EAT_Ecin_es", "Hallar_LONDAmax",
                            "Hallar_LONDAindic", "Hallar_Ecin_FotoElec_eV", "Hallar_Veloc_FotoElec",
                            "Hallar_Ener_FotonIncid_eV", "Hallar_W0_eV", "Hallar_W0_J", "Hallar_FrecuUmbral",
                            "Hallar_LONDA_DeBroglie"})
      qui += Fixture(key, photo);
    // The hydrogen-spectrum keys print the lower and upper levels, their difference and the series
    // name.
    for (const char* key : {"Th_Bohr_EspectroH", "Th_Serie_Espectro", "EI_hidrog_n0_eV", "Ener_e_hidrog_n",
                            "Ener_Lfot_nf_n0", "Ener_L_frec_n_linea_espec"})
      qui += Fixture(key, {"NF", "N0", "NL", "NS"});
    qui += Fixture("Isotopo_Nom_p_n", {"C", "P", "N", "A", "Z", "M", "S"});
    // Plain words whose text equals their key, so a statement or solution that uses one shows the
    // key itself.
    for (const char* word : {"DCH", "Datos", "Anyos", "Dias", "Horas", "Minutos", "Segundo", "protones", "proton",
                             "neutrones", "neutron", "nucleon", "Masa_proton", "Masa_neutron", "DefectoMasa_u",
                             "EnergiaEnlace_MeV", "EnergiaPorNucleon_MeV", "N_D", "N_T"})
      qui += std::string("[") + word + "]=" + word + "\r\n";
    // Each element name text is just its symbol, so nuclide names in statements read as symbols.
    for (const char* symbol : {"H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na", "Mg", "Al", "Si", "P", "S",
                               "Cl", "Ar", "K", "Ca", "Sc", "Ti", "V", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Se",
                               "Br", "Rb", "Sr", "Zr", "Nb", "Mo", "Ag", "Cd", "Sn", "Sb", "I", "Cs", "Ba", "W", "Pt",
                               "Au", "Hg", "Pb", "Bi", "Po", "Rn", "Fr", "Ra", "Ac", "Th", "U", "Pu"})
      qui += std::string("[N_") + symbol + "]=" + symbol + "\r\n";
    Write("lang/ENG_MGE_QUI.lmo", qui);

    // The physics module, with a probe title plus D_ and S_ titles for topics 1 to 10 of both
    // modules; EnglishTwinsTest shows that dropping an S_ title changes which routine writes the
    // problem.
    std::string fis = "[Asig]=Physics\r\n[T_PROBE]=Probe topic\r\n";
    for (int t = 1; t <= 10; ++t)
      for (const char* topic : {"MOD", "TEP"})
        fis += "[D_" + std::string(topic) + "_" + std::to_string(t) + "]=Type\r\n[S_" + topic + "_" +
               std::to_string(t) + "]=Type\r\n";
    // Every relativity key dumps the same eight names, including both the fraction of c (VFC) and
    // the speed in m/s (VMS).
    const std::vector<std::string> relativity = {"DT0", "VFC", "VMS", "L0", "L", "M07", "M06", "M6"};
    for (const char* key : {"Relat_Partic_Semivida", "Relat_Veloc_m/s>Semi", "Relat_Veloc_k*c>Semi", "Relat_L0_L>V",
                            "Relat_nave_m07", "Relat_Veloc_m/s>Masa", "Relat_Veloc_k*c>Masa", "Relat_nave_L0",
                            "Relat_Veloc_m/s>Lon", "Relat_Veloc_k*c>Lon", "Relat_Nave_M06_M6>V"})
      fis += Fixture(key, relativity);
    // The energy keys print the mass both with its article (AAN_M) and bare (M).
    for (const char* key : {"EcEp1_M_V>Ec", "EcEp1_EC_M>V", "EcEp1_EC_V>M", "EcEp1_M_H>EP", "EcEp1_EP_H>M",
                            "EcEp1_M_EP>H", "EcEp1_M_V_H>EMEC"})
      fis += Fixture(key, {"AAN_M", "M", "V", "H", "EC", "EP"});
    fis += "[Dato_veloc_luz3E8]=Dato_veloc_luz3E8\r\n[CompletarReacNucleares]=Complete\r\n";
    Write("lang/ENG_MGE_FIS.lmo", fis);
    // Called only after both modules are written.
    PrepareGenerators();
  }

  // One generated problem: Given holds the statement's fields by name and Answers holds the
  // solution's numbers in order; Number throws std::out_of_range when the statement lacks the
  // field.
  struct Made {
    std::map<std::string, std::string> Given;
    std::vector<double> Answers;
    std::string Statement, Solution;
    double Number(const std::string& name) const { return NumberValue(Given.at(name)); }
  };
  // Routine lookup is checked with EXPECT rather than ASSERT, so a missing routine still yields a
  // Made built from empty text.
  Made Make(const char* module, int type, int variant, std::uint64_t seed, int items = 1) {
    const auto p = Generate(module, type, variant, items, seed);
    EXPECT_TRUE(p.RoutineFound) << module << " " << type;
    return {Fields(p.Statement), Numbers(p.Solution), p.Statement, p.Solution};
  }
};

// A heat shown in J or kJ, in joules.
double Joules(std::string text) {
  // Spacing markup and a trailing ".&LF" are removed, and a text containing "kJ" is scaled by
  // 1000, so "2&.5& kJ" counts as 2500 J.
  text = txt::Trim(std::regex_replace(text, std::regex(R"(&SP=\d+:|\.&LF)"), ""));
  return NumberValue(text) * (text.find("kJ") != std::string::npos ? 1000 : 1);
}

// Each mode is recomputed from the givens with water at 4180, ice at 2050 and steam at 2080
// J/(kg·K), fusion at 334000 J/kg and vaporisation at 2260000 J/kg.
TEST_F(ModernPhysicsTest, CalorimetryAnswersFollowFromTheGivens) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Seeds 1 to 200 run through modes 1 to 8 in turn, and mode m is asked for as variant m - 1.
    const int mode = static_cast<int>(seed % 8) + 1;
    const Made p = Make(kTep, 6, mode - 1, seed);
    const std::string where = p.Statement + " / " + p.Solution;
    // M is printed in grams and is converted to kilograms here.
    const double m = p.Number("M") / 1000;
    switch (mode) {
      case 1:
        // Q = m·c·(TF - T0); for example 250 g, c = 900 and 20 to 80 °C give 0.25·900·60 = 13500
        // J.
        ExpectClose(Joules(p.Solution), m * p.Number("CE") * (p.Number("TF") - p.Number("T0")), 6e-4, where);
        break;
      case 2:
        // A final temperature is shown in whole degrees, hence the absolute 0.55 °C tolerance.
        EXPECT_NEAR(p.Answers[0], p.Number("T0") + Joules(p.Given.at("Q")) / (m * p.Number("CE")), 0.55) << where;
        break;
      case 3:
        ExpectClose(p.Answers[0], Joules(p.Given.at("Q")) / (m * (p.Number("TF") - p.Number("T0"))), 1.2e-3, where);
        break;
      case 4: {
        // Mixing: the final temperature is the heat-capacity-weighted mean of the two starting
        // temperatures; the masses stay in grams because the factor of 1000 cancels between
        // numerator and denominator.
        const double cm = p.Number("CE") * p.Number("M2"), water = 4180 * p.Number("M1");
        const double tf = (cm * p.Number("T02") + water * p.Number("T01")) / (cm + water);
        // The mix must stay below boiling, since the formula ignores any phase change.
        EXPECT_LE(tf, 100) << where;
        ExpectClose(p.Answers[0], tf, 6e-4, where);
        // The second answer, the heat the water takes up, follows the first comma in the solution.
        const std::string heat = p.Solution.substr(p.Solution.find(",") + 1);
        ExpectClose(Joules(heat), p.Number("M1") / 1000 * 4180 * (tf - p.Number("T01")), 2e-3, where);
        break;
      }
      case 5:
      case 6: {
        // Modes 5 and 6 start from ice below 0 °C.
        const double t0 = p.Number("T01");
        EXPECT_LT(t0, 0) << where;
        // Warming the ice to 0 °C and melting it: for example 0.1 kg from -10 °C needs 0.1·(334000
        // + 20500) = 35450 J.
        const double melt = m * (334000 - 2050 * t0);
        // Mode 5 asks for the heat that also warms the meltwater to T02, and mode 6 asks for the
        // temperature a given heat reaches.
        if (mode == 5) ExpectClose(Joules(p.Solution), melt + m * 4180 * p.Number("T02"), 6e-4, where);
        else EXPECT_NEAR(p.Answers[0], (Joules(p.Given.at("Q")) - melt) / (m * 4180), 0.55) << where;
        break;
      }
      default: {
        // Warming the water to 100 °C and boiling it; mode 7 adds heating the steam past 100 °C,
        // and mode 8 works back to the temperature from Q.
        const double boil = m * (2260000 + 4180 * (100 - p.Number("T01")));
        if (mode == 7) ExpectClose(Joules(p.Solution), boil + m * 2080 * (p.Number("T02") - 100), 6e-4, where);
        else EXPECT_NEAR(p.Answers[0], 100 + (Joules(p.Given.at("Q")) - boil) / (m * 2080), 0.55) << where;
      }
    }
  }
}

// Variants 0 to 350 cover 27 rounds of the 13 decay sub-kinds.
TEST_F(ModernPhysicsTest, DecayAnswersFollowFromTheGivens) {
  const double ln2 = std::log(2.0);
  for (std::uint64_t seed = 1; seed <= 351; ++seed) {
    const int variant = static_cast<int>(seed - 1);
    const int s = variant % 13;
    const Made p = Make(kMod, 2, variant, seed);
    const std::string where = p.Statement + " / " + p.Solution;
    ASSERT_EQ(p.Answers.size(), 3u) << where;
    const double m0 = p.Number("M0");
    double k = 0;
    // Even sub-kinds and sub-kind 1 give the half-life, 5 the mean life and 9 the constant itself;
    // 3, 7 and 11 take k from two masses over a time, for example M0 = 100 and MR = 25 over T = 10
    // give k = ln 4 / 10 ≈ 0.1386.
    if (s % 2 == 0 || s == 1) k = ln2 / p.Number("T12");
    else if (s == 5) k = 1 / p.Number("TAU");
    else if (s == 9) k = p.Number("KK");
    else k = std::log(m0 / (s == 7 ? m0 - p.Number("MD") : p.Number("MR"))) / p.Number("T");
    // Sub-kinds 3, 7 and 11, whose k comes from a ratio of two masses, are held to 1% instead of
    // 0.12%.
    const double tolerance = (s == 3 || s == 7 || s == 11) ? 1e-2 : 1.2e-3;
    const double half = ln2 / k, mean = 1 / k;
    // Even sub-kinds answer k, the mean life and the mass left after T, the last one shown in
    // grams.
    if (s % 2 == 0) {
      ExpectClose(p.Answers[0], k, tolerance, where);
      ExpectClose(p.Answers[1], mean, tolerance, where);
      ExpectClose(p.Answers[2], m0 * std::pow(2.0, -p.Number("T") / half), 2e-3, where);
      EXPECT_NE(p.Solution.find(" g&LF"), std::string::npos) << where;
    } else if (s == 1 || s == 9) {
      ExpectClose(p.Answers[s == 1 ? 0 : 1], s == 1 ? k : mean, tolerance, where);
      if (s == 9) ExpectClose(p.Answers[0], half, tolerance, where);
      ExpectClose(p.Answers[2], std::log(m0 / (m0 - p.Number("MD"))) / k, 1e-2, where);
    } else if (s == 5) {
      ExpectClose(p.Answers[0], half, tolerance, where);
      ExpectClose(p.Answers[1], k, tolerance, where);
      ExpectClose(p.Answers[2], std::log(m0 / p.Number("MR")) / k, 1e-2, where);
    } else {
      ExpectClose(p.Answers[0], k, tolerance, where);
      ExpectClose(p.Answers[1], mean, tolerance, where);
      ExpectClose(p.Answers[2], half, tolerance, where);
    }
    // The inverse-time unit appears in every sub-kind except 9, where k is given rather than asked
    // for.
    EXPECT_EQ(p.Solution.find("^–^1") != std::string::npos, s != 9) << where;
  }
}

TEST_F(ModernPhysicsTest, PhotoelectricAnswersFollowFromTheGivens) {
  const double hc = h * c;
  for (std::uint64_t seed = 1; seed <= 210; ++seed) {
    const int variant = static_cast<int>(seed - 1);
    const Made p = Make(kMod, 3, variant, seed);
    const std::string where = p.Statement + " / " + p.Solution;
    ASSERT_EQ(p.Answers.size(), 3u) << where;
    // Wavelengths are printed in nm and are converted to metres here.
    const auto nm = [&p](const char* name) { return p.Number(name) * 1e-9; };
    const auto speed = [](double ekJ) { return std::sqrt(2 * ekJ / me); };
    // The de Broglie wavelength h/(m·v), converted back to nm.
    const auto broglie = [](double v) { return h / (me * v) * 1e9; };
    switch (variant % 6) {
      case 0: {
        // Threshold wavelength hc/W0; for example W0 = 2 eV gives 1.9878e-25 / 3.2044e-19 ≈ 620
        // nm; the kinetic energy is what the photon has beyond W0.
        const double w0 = p.Number("W0EV") * e, ek = hc / nm("L") - w0;
        EXPECT_NEAR(p.Answers[0], hc / w0 * 1e9, 0.5) << where;
        EXPECT_NEAR(p.Answers[1], ek / e, 0.0051) << where;
        ExpectClose(p.Answers[2], speed(ek), 6e-3, where);
        break;
      }
      case 1: {
        // W0 comes from the threshold wavelength L0, and the photon carries W0 plus the kinetic
        // energy given in eV.
        const double w0 = hc / nm("L0"), photon = w0 + p.Number("ECEV") * e;
        EXPECT_NEAR(p.Answers[0], hc / photon * 1e9, 1) << where;
        EXPECT_NEAR(p.Answers[1], photon / e, 0.02) << where;
        EXPECT_NEAR(p.Answers[2], w0 / e, 0.01) << where;
        break;
      }
      case 2: {
        // W0 is given in joules and the kinetic energy is e times the stopping potential.
        const double w0 = p.Number("W0J"), ek = p.Number("DDPF") * e;
        EXPECT_NEAR(p.Answers[0], hc / w0 * 1e9, 1.5) << where;
        EXPECT_NEAR(p.Answers[1], hc / (w0 + ek) * 1e9, 1.5) << where;
        ExpectClose(p.Answers[2], broglie(speed(ek)), 1e-2, where);
        break;
      }
      case 3: {
        // The kinetic energy is the difference of the photon energies at L and L0; the answers are
        // the threshold frequency, the speed and the de Broglie wavelength.
        const double ek = hc / nm("L") - hc / nm("L0");
        ExpectClose(p.Answers[0], c / nm("L0"), 5e-3, where);
        ExpectClose(p.Answers[1], speed(ek), 2e-2, where);
        ExpectClose(p.Answers[2], broglie(speed(ek)), 2e-2, where);
        break;
      }
      case 4: {
        // The answers are the threshold wavelength, the threshold frequency W0/h, and the incident
        // wavelength for an electron leaving at speed VEL.
        const double w0 = p.Number("W0EV") * e, v = p.Number("VEL");
        EXPECT_NEAR(p.Answers[0], hc / w0 * 1e9, 0.5) << where;
        ExpectClose(p.Answers[1], w0 / h, 5e-3, where);
        EXPECT_NEAR(p.Answers[2], hc / (w0 + 0.5 * me * v * v) * 1e9, 1.5) << where;
        break;
      }
      default: {
        // W0 is the photon energy less the given kinetic energy, and the second answer is W0 in
        // joules.
        const double ek = p.Number("ECEV") * e, w0 = hc / nm("L") - ek;
        EXPECT_NEAR(p.Answers[0], hc / w0 * 1e9, 2) << where;
        ExpectClose(p.Answers[1], w0, 1e-2, where);
        ExpectClose(p.Answers[2], broglie(speed(ek)), 1e-2, where);
      }
    }
  }
}

TEST_F(ModernPhysicsTest, HydrogenLinesFollowFromTheLevels) {
  // Series names indexed by the lower level: nf = 1 is Lyman through nf = 5 Pfund, and index 0 is
  // never used.
  const char* const series[] = {"", "Lyman", "Balmer", "Paschen", "Brackett", "Pfund"};
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const int s = static_cast<int>(seed % 2);
    const Made p = Make(kMod, 5, s, seed);
    const std::string where = p.Statement + " / " + p.Solution;
    const double nf = p.Number("NF"), ni = p.Number("N0");
    // NL is the number of levels the electron falls.
    EXPECT_EQ(p.Number("NL"), ni - nf);
    EXPECT_EQ(p.Given.at("NS"), series[static_cast<int>(nf)]);
    // Level energies are -2.1799e-18 J / n²; for example 3 to 2 gives 2.1799e-18·(1/4 - 1/9) ≈
    // 3.028e-19 J, f ≈ 4.569e14 Hz and λ ≈ 656.6 nm, the worked Balmer line below.
    const double photon = 2.1799e-18 * (1 / (nf * nf) - 1 / (ni * ni));
    const double f = photon / h, lambda = c / f * 1e9;
    // Sub-kind 0 answers the ionisation energy (2.1799e-18 J / e ≈ 13.61 eV), the energy of level
    // nf in J and in eV, and the line's wavelength, with nf at most 4.
    if (s == 0) {
      ASSERT_EQ(p.Answers.size(), 4u) << where;
      EXPECT_LE(nf, 4);
      EXPECT_EQ(p.Answers[0], 13.61);
      ExpectClose(p.Answers[1], -2.1799e-18 / (nf * nf), 6e-4, where);
      ExpectClose(p.Answers[2], -2.1799e-18 / (nf * nf) / e, 6e-4, where);
      ExpectClose(p.Answers[3], lambda, 6e-4, where);
    } else {
      ASSERT_EQ(p.Answers.size(), 3u) << where;
      // Sub-kind 1 answers the photon's energy in eV, its frequency and its wavelength.
      ExpectClose(p.Answers[0], photon / e, 6e-4, where);
      ExpectClose(p.Answers[1], f, 6e-4, where);
      ExpectClose(p.Answers[2], lambda, 6e-4, where);
    }
  }
}

TEST_F(ModernPhysicsTest, BindingEnergyOfTheNucleusFromItsShownMass) {
  std::set<std::string> nuclides;
  for (int variant = 0; variant < 90; ++variant) {
    // Every variant uses seed 1, and the set collected below requires the 90 variants to give 90
    // distinct nuclides.
    const Made p = Make(kMod, 1, variant, 1);
    const std::string where = p.Statement + " / " + p.Solution;
    nuclides.insert(p.Given.at("A") + p.Given.at("S"));
    const double a = p.Number("A"), z = p.Number("Z"), m = p.Number("M");
    EXPECT_EQ(NumberValue(p.Given.at("P")), z);
    EXPECT_EQ(NumberValue(p.Given.at("N")), a - z);
    // The proton count uses the singular word only when Z is 1.
    EXPECT_EQ(p.Given.at("P").find(z == 1 ? " proton" : " protones") != std::string::npos, true) << where;
    // Mass defect from the free neutron (1.00866491582 u) and proton (1.00727646729 u) masses less
    // the nuclear mass; for deuterium 2.01594138 - 2.0135532 = 2.388185e-3 u.
    const double defect = (a - z) * 1.00866491582 + z * 1.00727646729 - m;
    ASSERT_EQ(p.Answers.size(), 3u) << where;
    EXPECT_NEAR(p.Answers[0], defect, 1e-6 + defect * 1e-6) << where;
    // At 931.494095 MeV per u the deuterium defect gives 2.22458 MeV, or 1.11229 MeV per nucleon
    // over A = 2.
    ExpectClose(p.Answers[1], defect * 931.494095, 1e-5, where);
    ExpectClose(p.Answers[2], defect * 931.494095 / a, 1e-5, where);
  }
  EXPECT_EQ(nuclides.size(), 90u);
}

// The worked examples, the binding energies corrected to the nucleus's mass.
TEST_F(ModernPhysicsTest, WorkedExamples) {
  struct Row {
    int variant;
    const char* nucleus;
    const char* solution;
  };
  // Each row holds a variant, the nuclear mass it must print, and a piece of its solution, the
  // last three rows matched only up to "MeV/".
  for (const Row& r : {Row{0, "2&.0135532", "&SP=10:&+Ba)&-B& 2&.388185&E-3 u    &+Bb)&-B& 2&.22458 MeV      &+Bc)&-B& 1&.11229 MeV/nucleon&LF"},
                       Row{39, "4&.00150609", "&+Ba)&-B& 0&.03037668 u    &+Bb)&-B& 28&.2957 MeV      &+Bc)&-B& 7&.07392 MeV/"},
                       Row{27, "11&.9967085", "&+Ba)&-B& 0&.09893978 u    &+Bb)&-B& 92&.1618 MeV      &+Bc)&-B& 7&.68015 MeV/"},
                       Row{34, "238&.000314", "&+Ba)&-B& 1&.934199 u    &+Bb)&-B& 1801&.69 MeV      &+Bc)&-B& 7&.57015 MeV/"}}) {
    const Made p = Make(kMod, 1, r.variant, 1);
    EXPECT_EQ(p.Given.at("M"), r.nucleus);
    EXPECT_NE(p.Solution.find(r.solution), std::string::npos) << p.Solution;
  }
  // Decay: uranium-235 and beryllium-8.
  Made u = Make(kMod, 2, 0, 1);
  // Variant 0: k = ln 2 / 7.038e8 ≈ 9.849e-10 per year.
  EXPECT_EQ(u.Given.at("T12"), "7&.038&E8");
  EXPECT_NE(u.Solution.find("&+Ba)&-B& 9&.849&E-10& Anyos^–^1      "), std::string::npos) << u.Solution;
  // Variant 15 is sub-kind 2 in round 1.
  EXPECT_EQ(Make(kMod, 2, 15, 1).Given.at("T12"), "1&.000&E-16");

  // Photoelectric: aluminium, cesium; platinum at 104 nm.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const Made al = Make(kMod, 3, 0, seed);
    EXPECT_EQ(al.Answers[0], 304);
    EXPECT_GE(al.Number("L"), 152);
    EXPECT_LE(al.Number("L"), 273);
    EXPECT_EQ(Make(kMod, 3, 78, seed).Answers[0], 580);
  }
  bool platinum = false;
  // Variant 48 (sub-kind 0) is searched over up to 5000 seeds for one that picks 104 nm, whose
  // kinetic energy must read 6 eV.
  for (std::uint64_t seed = 1; seed <= 5000 && !platinum; ++seed) {
    const Made pt = Make(kMod, 3, 48, seed);
    EXPECT_EQ(pt.Answers[0], 209);
    if (pt.Number("L") != 104) continue;
    platinum = true;
    EXPECT_NE(pt.Solution.find("&+Bb)&-B& 6& eV,"), std::string::npos) << pt.Solution;
  }
  EXPECT_TRUE(platinum);

  // Hydrogen: 2 to 1, 3 to 2, 10 to 5.
  struct Line {
    int subKind;
    double nf, ni;
    std::vector<const char*> pieces;
  };
  for (const Line& l : {Line{1, 1, 2, {" 10&.2", "2&.467&E15& Hz", "121&.6& nm"}},
                        Line{0, 2, 3, {"656&.6& nm", "-5&.450&E-19& J = -3&.401& eV"}},
                        Line{1, 5, 10, {"3040& nm"}}}) {
    bool found = false;
    // Levels are drawn at random, so seeds are tried until the wanted pair turns up; the search
    // stops at 20000 seeds.
    for (std::uint64_t seed = 1; seed <= 20000 && !found; ++seed) {
      const Made p = Make(kMod, 5, l.subKind, seed);
      if (p.Number("NF") != l.nf || p.Number("N0") != l.ni) continue;
      found = true;
      for (const char* piece : l.pieces) EXPECT_NE(p.Solution.find(piece), std::string::npos) << p.Solution;
    }
    EXPECT_TRUE(found) << l.nf << " " << l.ni;
  }
}

// A reaction participant: mass number A, charge Z, and the symbol that follows them.
struct Participant {
  double A = 0, Z = 0;
  std::string Symbol;
};

Participant ReadParticipant(const std::string& text) {
  // A nuclide is written with its A and Z inside markup, followed by the symbol; a gamma ray
  // counts as A = Z = 0.
  static const std::regex kNuclide(R"(#SPB\(R(-?\d+)#T\)\((-?\d+)#SPB\)(.*))");
  std::smatch m;
  if (text == "&gamma") return {0, 0, "&gamma"};
  if (!std::regex_match(text, m, kNuclide)) ADD_FAILURE() << "not a participant: " << text;
  return {std::stod(m[1]), std::stod(m[2]), m[3]};
}

// Participants on one side of a reaction are joined by "   +   ".
std::vector<std::string> Participants(const std::string& side) { return txt::Split(side, "   +   "); }

TEST_F(ModernPhysicsTest, ReactionsBalanceAndHideOneParticipant) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    // Nine variants, each asked for 1, 7 or 30 reactions in turn.
    const int variant = static_cast<int>(seed % 9), items = seed % 3 == 0 ? 30 : (seed % 3 == 1 ? 1 : 7);
    const auto p = Generate(kMod, 6, variant, items, seed);
    const auto givens = gen_test::Entries(p.Statement), answers = gen_test::Entries(p.Solution);
    ASSERT_EQ(givens.size(), answers.size());
    // The reaction count is clamped to 2 to 26, so asking for 1 gives 2 and asking for 30 gives
    // 26.
    EXPECT_EQ(givens.size(), static_cast<size_t>(std::clamp(items, 2, 26)));
    std::set<std::string> seen;
    for (size_t i = 0; i < answers.size(); ++i) {
      // No reaction repeats within one problem.
      EXPECT_TRUE(seen.insert(answers[i].Text).second) << answers[i].Text;
      const auto sides = txt::Split(answers[i].Text, "   &ars   ");
      const auto shownSides = txt::Split(givens[i].Text, "   &ars   ");
      ASSERT_EQ(sides.size(), 2u);
      ASSERT_EQ(shownSides.size(), 2u);
      // Per side, the summed A (index 0) and Z (index 1).
      double balance[2][2] = {};
      int blanks = 0;
      for (int side = 0; side < 2; ++side) {
        const auto full = Participants(sides[static_cast<size_t>(side)]);
        const auto shown = Participants(shownSides[static_cast<size_t>(side)]);
        ASSERT_EQ(full.size(), shown.size());
        for (size_t k = 0; k < full.size(); ++k) {
          const Participant q = ReadParticipant(full[k]);
          balance[side][0] += q.A;
          balance[side][1] += q.Z;
          // A participant printed exactly as in the answer is not hidden.
          if (full[k] == shown[k]) continue;
          ++blanks;
          // Nuclides with Z of 21 or more keep their symbol and show dots for A and Z; lighter
          // ones are replaced by dots entirely.
          if (q.Z >= 21) EXPECT_EQ(shown[k], "#SPB(R.....#T)(.....#SPB)" + q.Symbol);
          else EXPECT_EQ(shown[k], "......") << full[k];
        }
      }
      // Exactly one participant is hidden per reaction, and both mass number and charge must
      // balance.
      EXPECT_EQ(blanks, 1) << givens[i].Text;
      EXPECT_EQ(balance[0][0], balance[1][0]) << answers[i].Text;
      EXPECT_EQ(balance[0][1], balance[1][1]) << answers[i].Text;
      EXPECT_EQ(answers[i].Text.find('*'), std::string::npos);
    }
  }
}

TEST_F(ModernPhysicsTest, RelativityFromTheGivens) {
  bool fastest = false;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    // Seeds cycle through the five sub-kinds.
    const int s = static_cast<int>(seed % 5);
    const Made p = Make(kMod, 4, s, seed);
    const std::string where = p.Statement + " / " + p.Solution;
    const std::string speed = p.Given.at("VFC");
    // β is the text of VFC before its first '_'.
    const double beta = NumberValue(speed.substr(0, speed.find('_')));
    EXPECT_NEAR(p.Number("VMS"), beta * c, beta * c * 5e-3);
    // k = √(1 - β²), the factor every sub-kind below divides or multiplies by.
    const double k = std::sqrt(1 - beta * beta);
    switch (s) {
      // Sub-kind 0: the dilated lifetime DT0/k and the distance travelled in it.
      case 0:
        ExpectClose(p.Answers[0], p.Number("DT0") / k, 1e-2, where);
        ExpectClose(p.Answers[1], beta * c * p.Number("DT0") / k, 1e-2, where);
        // β = 0.99 gives k = √0.0199 ≈ 0.14107, so the lifetime grows about 7.09 times; the test
        // fails if no seed draws it.
        if (beta == 0.99) {
          fastest = true;
          ExpectClose(p.Answers[0] / p.Number("DT0"), 1 / 0.14107, 1e-2, where);
        }
        break;
      case 1:
      case 4: {
        // Sub-kinds 1 and 4 work β back from a length ratio or a mass ratio.
        const double ratio = s == 1 ? p.Number("L") / p.Number("L0") : p.Number("M06") / p.Number("M6");
        EXPECT_NEAR(p.Answers[0], std::sqrt(1 - ratio * ratio), 0.01) << where;
        EXPECT_NE(p.Solution.find("_ &+Ic&-I = "), std::string::npos) << where;
        break;
      }
      // Sub-kind 2 gives the moving mass M07/k; sub-kind 3 gives the contracted length L0·k.
      case 2: ExpectClose(p.Answers[0], p.Number("M07") / k, 1e-2, where); break;
      default: ExpectClose(p.Answers[0], p.Number("L0") * k, 1e-2, where);
    }
  }
  EXPECT_TRUE(fastest);
}

TEST_F(ModernPhysicsTest, KineticAndPotentialEnergy) {
  // Variants 13 and 8999 fold to sub-kinds 6 and 4 under variant % 7.
  for (int variant : {0, 1, 2, 3, 4, 5, 6, 7, 13, 8999}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const Made p = Make(kTep, 4, variant, seed);
      const std::string where = p.Statement + " / " + p.Solution;
      const double m = p.Number("M"), v = p.Number("V"), hgt = p.Number("H");
      // g is taken as 9.8 m/s².
      const double ec = 0.5 * m * v * v, ep = 9.8 * m * hgt;
      ASSERT_EQ(p.Answers.size(), 1u) << where;
      const std::string& withArticle = p.Given.at("AAN_M");
      // The mass must carry the article "a" or "an".
      EXPECT_TRUE(withArticle == "a " + p.Given.at("M") || withArticle == "an " + p.Given.at("M")) << where;
      switch (variant % 7) {
        // Sub-kinds 0 and 3 print the asked energy as "0& J".
        case 0: EXPECT_EQ(p.Given.at("EC"), "0& J"); ExpectClose(p.Answers[0], ec, 6e-4, where); break;
        // Sub-kind 1 asks for the speed, checked by putting it back into ½mv².
        case 1: EXPECT_NEAR(0.5 * m * p.Answers[0] * p.Answers[0], p.Number("EC"), ec * 6e-4) << where; break;
        case 2: ExpectClose(p.Answers[0], 2 * p.Number("EC") / (v * v), 6e-4, where); break;
        case 3: EXPECT_EQ(p.Given.at("EP"), "0& J"); ExpectClose(p.Answers[0], ep, 6e-4, where); break;
        case 4: ExpectClose(p.Answers[0], p.Number("EP") / (9.8 * hgt), 6e-4, where); break;
        case 5: ExpectClose(p.Answers[0], p.Number("EP") / (9.8 * m), 6e-4, where); break;
        default: ExpectClose(p.Answers[0], ec + ep, 6e-4, where);
      }
    }
  }
}

// Where a statement prints a given rounded, the answer is worked from the
// printed value: a reader who works from the statement gets the printed answer
// to its last figure. Each row reads only placeholders its shipped text prints.
class ModernPhysicsAsPrintedTest : public ModernPhysicsTest {};

// Each row names a key, its sub-kind among subKinds, and the placeholders its shipped text prints;
// only those may be read.
TEST_F(ModernPhysicsAsPrintedTest, SpeedAndMassFromRoundedGivens) {
  const struct {
    const char* module;
    int type, subKinds, subKind;
    const char* key;
    std::set<std::string> printed;
  } rows[] = {{kMod, 4, 5, 1, "Relat_L0_L>V", {"L0", "L"}},
              {kMod, 4, 5, 4, "Relat_Nave_M06_M6>V", {"M06", "M6"}},
              {kTep, 4, 7, 1, "EcEp1_EC_M>V", {"M", "EC"}},
              {kTep, 4, 7, 2, "EcEp1_EC_V>M", {"V", "EC"}},
              {kTep, 4, 7, 4, "EcEp1_EP_H>M", {"H", "EP"}},
              {kTep, 4, 7, 5, "EcEp1_M_EP>H", {"AAN_M", "EP"}}};
  for (const auto& row : rows) {
    const std::string shipped = gen_test::ShippedText("ENG_MGE_FIS.lmo", row.key);
    // The listed placeholders must really appear in the shipped text of the key.
    for (const std::string& name : row.printed) ASSERT_NE(shipped.find("%" + name + "%"), std::string::npos) << name;
    for (int round = 0; round < 200; ++round) {
      // Each round picks the row's sub-kind again with a different seed.
      const int variant = row.subKinds * round + row.subKind;
      const Made p = Make(row.module, row.type, variant, static_cast<std::uint64_t>(variant + 71));
      const std::string where = p.Statement + " / " + p.Solution;
      ASSERT_NE(p.Statement.find(row.key), std::string::npos) << where;
      // Reading a name the row does not list is reported as a failure.
      const auto given = [&](const std::string& name) {
        EXPECT_EQ(row.printed.count(name), 1u) << name << " is not printed by " << row.key;
        return p.Number(name);
      };
      // A whole number is shown with its digits as figures.
      const auto figures = [](double x) { return 1 + static_cast<int>(std::log10(x)); };
      const double answer = p.Answers[0];
      // Cases are numbered 100 for kMod, plus 10 times the type, plus the sub-kind: kMod type 4
      // sub-kind 1 is 141.
      switch ((row.module == kMod ? 100 : 0) + 10 * row.type + row.subKind) {
        case 141: {
          // β = √(1 - (L / L0)²), shown as a fraction of c and in m/s.
          const double ratio = given("L") / given("L0"), beta = std::sqrt(1 - ratio * ratio);
          gen_test::ExpectToPrintedFigures(answer, beta, 3, where);
          // The second answer is the same β as a speed in m/s.
          gen_test::ExpectToPrintedFigures(p.Answers[1], beta * c, 3, where);
          break;
        }
        case 144: {
          const double ratio = given("M06") / given("M6"), beta = std::sqrt(1 - ratio * ratio);
          gen_test::ExpectToPrintedFigures(answer, beta, 3, where);
          gen_test::ExpectToPrintedFigures(p.Answers[1], beta * c, 3, where);
          break;
        }
        case 41:
          gen_test::ExpectToPrintedFigures(answer, std::sqrt(2 * given("EC") / given("M")), figures(answer), where);
          break;
        case 42: {
          const double v = given("V");
          gen_test::ExpectToPrintedFigures(answer, 2 * given("EC") / (v * v), 4, where);
          break;
        }
        case 44:
          gen_test::ExpectToPrintedFigures(answer, given("EP") / (9.8 * given("H")), figures(answer), where);
          break;
        default: {
          // The mass is read from the text after the article's space.
          const std::string& load = p.Given.at("AAN_M");
          const double m = NumberValue(load.substr(load.find(' ') + 1));
          EXPECT_EQ(row.printed.count("AAN_M"), 1u);
          gen_test::ExpectToPrintedFigures(answer, given("EP") / (9.8 * m), figures(answer), where);
        }
      }
    }
  }
}

// The givens of a fixture statement ("KEY|NAME=value|...") that a reader of
// the shipped texts sees: the fields whose placeholders the shipped text of
// one of the statement's keys prints.
std::map<std::string, std::string> PrintedFields(const std::string& statement, const char* textModule) {
  // Matches each key of a fixture statement, that is a name followed by '|' and its NAME=value
  // fields.
  static const std::regex kKeyAndFields(R"(([A-Za-z0-9_]+)\|(?:[A-Za-z0-9_]+=[^|]*\|)*)");
  static const std::regex kPlaceholder(R"(%([A-Za-z0-9_]+)%)");
  std::set<std::string> printed;
  for (auto it = std::sregex_iterator(statement.begin(), statement.end(), kKeyAndFields); it != std::sregex_iterator();
       ++it) {
    const std::string shipped = gen_test::ShippedText(textModule, (*it)[1]);
    // A key with no shipped text fails here, since nothing it prints could be checked.
    EXPECT_FALSE(shipped.empty()) << (*it)[1];
    for (auto p = std::sregex_iterator(shipped.begin(), shipped.end(), kPlaceholder); p != std::sregex_iterator(); ++p)
      printed.insert((*p)[1]);
  }
  std::map<std::string, std::string> out;
  // Only fields that some shipped text prints survive.
  for (const auto& [name, value] : Fields(statement))
    if (printed.count(name) != 0) out[name] = value;
  return out;
}

// The givens a reader sees, looked up first in Values (numbers taken from an English sentence) and
// then in the printed Fields.
struct PrintedGivens {
  std::map<std::string, std::string> Fields;  // as printed
  std::string Where;
  std::map<std::string, double> Values;  // read from an English sentence
  bool Has(const std::string& name) const { return Fields.count(name) != 0 || Values.count(name) != 0; }
  double operator()(const std::string& name) const {
    if (Values.count(name) != 0) return Values.at(name);
    if (Fields.count(name) != 0) return NumberValue(Fields.at(name));
    // An unprinted name fails the test and returns NaN, so the comparisons that use it fail too.
    ADD_FAILURE() << name << " is not printed: " << Where;
    return std::nan("");
  }
};

// The numbers of an English statement in order (a nuclide's mass number and
// the line of constants left out), under the names its sub-kind gives them.
PrintedGivens EnglishGivens(const std::string& statement, const std::vector<std::string>& names,
                            const std::string& where) {
  // The text is cut before the data line, so the constants it lists are not counted among the
  // givens.
  std::string text = statement.substr(0, statement.find("&+IData"));
  // Mass numbers are removed, both in nuclide markup and after a word, as in "cesium-137", which
  // becomes "cesium".
  text = std::regex_replace(text, std::regex(R"(#SPB\(R\d+#T\)\( #SPB\)|([a-z])-\d+)"), "$1");
  PrintedGivens out{{}, where, {}};
  const std::vector<double> numbers = Numbers(text);
  // The count of numbers must equal the names the sub-kind expects, and they are paired in order.
  EXPECT_EQ(numbers.size(), names.size()) << where;
  for (size_t i = 0; i < names.size() && i < numbers.size(); ++i) out.Values[names[i]] = numbers[i];
  return out;
}

// The answer printed to `n` significant figures, or (n <= 0) to -n decimals,
// is the worked value so rounded.
void ExpectRounded(double printed, double worked, int n, const std::string& where) {
  // A positive n is a number of significant figures; otherwise the figures are the whole digits
  // plus -n decimals, so 620 at kWhole is 3 figures and 1.23 at kCents is 1 + 2 = 3.
  const int figures = n > 0 ? n : static_cast<int>(std::floor(std::log10(std::abs(printed)))) + 1 - n;
  gen_test::ExpectToPrintedFigures(printed, worked, figures, where);
}
constexpr int kWhole = 0, kCents = -2;

// Decay: the half-life T12, mean life TAU or decay constant KK, the time T,
// the initial mass M0, and the mass left MR or the mass that decays MD.
std::vector<double> DecayFromGivens(int s, const PrintedGivens& given) {
  const double ln2 = std::log(2.0), m0 = given("M0");
  // Uses the decayed mass MD when printed and the remaining mass MR otherwise.
  const auto lnRatio = [&] { return std::log(m0 / (given.Has("MD") ? m0 - given("MD") : given("MR"))); };
  double k = 0;
  // k is chosen by sub-kind exactly as in DecayAnswersFollowFromTheGivens.
  if (s % 2 == 0 || s == 1) k = ln2 / given("T12");
  else if (s == 5) k = 1 / given("TAU");
  else if (s == 9) k = given("KK");
  else k = lnRatio() / given("T");
  const double half = ln2 / k, mean = 1 / k;
  // The answers are ordered as the generator prints them for each sub-kind.
  if (s % 2 == 0) return {k, mean, m0 * std::pow(0.5, given("T") / half)};
  if (s == 1) return {k, mean, lnRatio() / k};
  if (s == 5) return {half, k, lnRatio() / k};
  if (s == 9) return {half, mean, lnRatio() / k};
  return {k, mean, half};
}

// Photoelectric effect: the work function W0EV or W0J, the wavelengths L and
// L0, the kinetic energy ECEV (or stopping potential DDPF), the speed VEL;
// with the roundings of the three answers.
std::vector<std::pair<double, int>> PhotoelectricFromGivens(int s, const PrintedGivens& given) {
  const double hc = h * c;
  const auto metres = [&given](const char* name) { return given(name) * 1e-9; };
  const auto ev = [&given](const char* name) { return given(name) * e; };
  // De Broglie wavelength in nm from the kinetic energy in J.
  const auto broglie = [](double ek) { return h / (me * std::sqrt(2 * ek / me)) * 1e9; };
  switch (s) {
    case 0: {
      const double w0 = ev("W0EV"), ek = hc / metres("L") - w0;
      return {{hc / w0 * 1e9, kWhole}, {ek / e, kCents}, {std::sqrt(2 * ek / me), 3}};
    }
    case 1: {
      const double w0 = hc / metres("L0"), photon = w0 + ev("ECEV");
      return {{hc / photon * 1e9, kWhole}, {photon / e, kCents}, {w0 / e, kCents}};
    }
    case 2: {
      // Uses the stopping potential when printed, otherwise the kinetic energy in eV, the name the
      // English twin gives it.
      const double w0 = given("W0J"), ek = given.Has("DDPF") ? ev("DDPF") : ev("ECEV");
      return {{hc / w0 * 1e9, kWhole}, {hc / (w0 + ek) * 1e9, kWhole}, {broglie(ek), 4}};
    }
    case 3: {
      const double ek = hc / metres("L") - hc / metres("L0");
      return {{c / metres("L0"), 3}, {std::sqrt(2 * ek / me), 3}, {broglie(ek), 4}};
    }
    case 4: {
      const double w0 = ev("W0EV"), v = given("VEL");
      return {{hc / w0 * 1e9, kWhole}, {w0 / h, 3}, {hc / (w0 + me * v * v / 2) * 1e9, kWhole}};
    }
    default: {
      const double ek = ev("ECEV"), w0 = hc / metres("L") - ek;
      return {{hc / w0 * 1e9, kWhole}, {w0, 3}, {broglie(ek), 4}};
    }
  }
}

TEST_F(ModernPhysicsAsPrintedTest, DecayAndPhotoelectricAnswersFromThePrintedGivens) {
  for (int variant = 0; variant < 13 * 40; ++variant) {
    // Decay and photoelectric answers are worked only from printed givens, then compared at their
    // printed rounding.
    const Made p = Make(kMod, 2, variant, static_cast<std::uint64_t>(variant + 5));
    const std::string where = p.Statement + " / " + p.Solution;
    const PrintedGivens given{PrintedFields(p.Statement, "ENG_MGE_QUI.lmo"), where, {}};
    const std::vector<double> worked = DecayFromGivens(variant % 13, given);
    ASSERT_EQ(p.Answers.size(), 3u) << where;
    for (size_t i = 0; i < 3; ++i) ExpectRounded(p.Answers[i], worked[i], 4, where);
  }
  for (int variant = 0; variant < 6 * 60; ++variant) {
    const Made p = Make(kMod, 3, variant, static_cast<std::uint64_t>(variant + 3));
    const std::string where = p.Statement + " / " + p.Solution;
    const PrintedGivens given{PrintedFields(p.Statement, "ENG_MGE_QUI.lmo"), where, {}};
    const auto worked = PhotoelectricFromGivens(variant % 6, given);
    ASSERT_EQ(p.Answers.size(), 3u) << where;
    for (size_t i = 0; i < 3; ++i) ExpectRounded(p.Answers[i], worked[i].first, worked[i].second, where);
  }
}

// The English twins print the numbers into sentences of their own; the decay
// twin gives the mass left where the newer texts give the mass that decays.
TEST_F(ModernPhysicsAsPrintedTest, EnglishTwinsAnswerFromTheirPrintedNumbers) {
  // For each decay sub-kind, the names of the numbers in the order the English sentence prints
  // them.
  const std::vector<std::string> decayNames[13] = {
      {"T12", "M0", "T"}, {"T12", "M0", "MR"}, {"T12", "M0", "T"}, {"M0", "T", "MR"}, {"T12", "M0", "T"},
      {"TAU", "M0", "MR"}, {"T12", "M0", "T"}, {"M0", "T", "MR"}, {"T12", "M0", "T"}, {"KK", "M0", "MR"},
      {"T12", "M0", "T"}, {"M0", "T", "MR"}, {"T12", "M0", "T"}};
  const std::vector<std::string> photoNames[6] = {{"W0EV", "L"}, {"ECEV", "L0"}, {"W0J", "ECEV"},
                                                   {"L", "L0"},   {"VEL", "W0EV"}, {"L", "ECEV"}};
  for (int variant = 0; variant < 13 * 30; ++variant) {
    // The twin is called directly on the shared context with a fixed seed.
    Ctx().ProbVariant = variant;
    platform::SeedRandom(static_cast<std::uint64_t>(variant + 11));
    common::RadioactiveDecayProblemEnglish();
    const std::string where = Ctx().ProbStatement + " / " + Ctx().ProbSolution;
    const int s = variant % 13;
    const auto worked = DecayFromGivens(s, EnglishGivens(Ctx().ProbStatement, decayNames[s], where));
    const std::vector<double> answers = Numbers(Ctx().ProbSolution);
    ASSERT_EQ(answers.size(), 3u) << where;
    for (size_t i = 0; i < 3; ++i) ExpectRounded(answers[i], worked[i], 4, where);

    // Random is not reseeded here, so the photoelectric draws follow on from the decay call's.
    Ctx().ProbVariant = variant;
    common::PhotoelectricProblemEnglish();
    const std::string photoWhere = Ctx().ProbStatement + " / " + Ctx().ProbSolution;
    const auto photo =
        PhotoelectricFromGivens(variant % 6, EnglishGivens(Ctx().ProbStatement, photoNames[variant % 6], photoWhere));
    const std::vector<double> photoAnswers = Numbers(Ctx().ProbSolution);
    ASSERT_EQ(photoAnswers.size(), 3u) << photoWhere;
    for (size_t i = 0; i < 3; ++i) ExpectRounded(photoAnswers[i], photo[i].first, photo[i].second, photoWhere);
  }
}

// The answer of a mode that gives the heat q (J), worked from it and the
// printed mass m (kg) and temperatures: the specific heat (mode 3) or the
// final temperature.
double FromPrintedHeat(int mode, double m, double q, const PrintedGivens& given) {
  // Mode 2 gives the final temperature, 3 the specific heat, 6 the temperature after melting ice,
  // and the default (mode 8) the steam temperature.
  switch (mode) {
    case 2: return given("T0") + q / (m * given("CE"));
    case 3: return q / (m * (given("TF") - given("T0")));
    case 6: return (q - m * (334000 - 2050 * given("T01"))) / (m * 4180);
    default: return 100 + (q - m * (2260000 + 4180 * (100 - given("T01")))) / (m * 2080);
  }
}

// The modes that give the heat print it to four figures; the final
// temperature (whole degrees) or the specific heat asked is worked from it.
TEST_F(ModernPhysicsAsPrintedTest, CalorimetryAnswersFromThePrintedHeat) {
  for (int round = 0; round < 150; ++round)
    for (int mode = 1; mode <= 8; ++mode) {
      // Every round asks for all eight modes.
      const int variant = 8 * round + mode - 1;
      const Made p = Make(kTep, 6, variant, static_cast<std::uint64_t>(variant + 27));
      const std::string where = p.Statement + " / " + p.Solution;
      const PrintedGivens given{PrintedFields(p.Statement, "ENG_MGE_QUI.lmo"), where, {}};
      // "250& g", or "A 250-g" with its article, in kilograms.
      const auto kilograms = [&given](const std::string& name) {
        if (given.Has(name)) return given(name) / 1000;
        // Uses the AAN_ form when printed, otherwise LAAN_.
        const std::string withArticle = given.Has("AAN_" + name) ? "AAN_" + name : "LAAN_" + name;
        std::smatch m;
        const std::string& text = given.Fields.at(withArticle);
        if (std::regex_match(text, m, std::regex(R"(an? (\d+)-g)", std::regex::icase))) return std::stod(m[1]) / 1000;
        ADD_FAILURE() << "not a mass: " << text;
        return std::nan("");
      };
      const auto heat = [&given] { return Joules(given.Fields.at("Q")); };
      double worked = 0;
      // Defaults to whole degrees for the temperature answers.
      int rounding = kWhole;
      switch (mode) {
        case 1:
          worked = kilograms("M") * given("CE") * (given("TF") - given("T0"));
          rounding = 4;
          break;
        case 2:
        case 6:
        case 8: worked = FromPrintedHeat(mode, kilograms("M"), heat(), given); break;
        case 3:
          worked = FromPrintedHeat(mode, kilograms("M"), heat(), given);
          rounding = 4;
          break;
        // The mixing mode checks both of its answers here and skips the shared check below.
        case 4: {
          const double piece = kilograms("M2") * given("CE"), water = kilograms("M1") * 4180;
          const double tf = (piece * given("T02") + water * given("T01")) / (piece + water);
          ExpectRounded(p.Answers[0], tf, 4, where);
          ExpectRounded(Joules(p.Solution.substr(p.Solution.find(',') + 1)), water * (tf - given("T01")), 4, where);
          continue;
        }
        case 5:
        case 7: {
          const double m = kilograms("M"), t0 = given("T01"), tf = given("T02");
          worked = mode == 5 ? m * (334000 - 2050 * t0 + 4180 * tf)
                             : m * (2260000 + 4180 * (100 - t0) + 2080 * (tf - 100));
          rounding = 4;
          break;
        }
      }
      // A heat asked is read with its unit (J or kJ).
      const bool heatAsked = mode == 1 || mode == 5 || mode == 7;
      ExpectRounded(heatAsked ? Joules(p.Solution) : p.Answers[0], worked, rounding, where);
    }
  // The English twin prints the same givens into sentences of its own (mode 3
  // the rise in temperature, named TF from a T0 of 0 here).
  const std::map<int, std::vector<std::string>> english = {{2, {"M", "T0", "Q", "CE"}},
                                                           {3, {"M", "TF", "Q"}},
                                                           {6, {"M", "T01", "LFH", "CEH", "CEA", "Q"}},
                                                           {8, {"M", "T01", "LVA", "CEA", "CEV", "Q"}}};
  for (int round = 0; round < 100; ++round)
    for (const auto& [mode, names] : english) {
      Ctx().ProbVariant = 8 * round + mode - 1;
      platform::SeedRandom(static_cast<std::uint64_t>(8 * round + mode + 13));
      common::CalorimetryProblemEnglish();
      const std::string where = Ctx().ProbStatement + " / " + Ctx().ProbSolution;
      PrintedGivens given = EnglishGivens(Ctx().ProbStatement, names, where);
      // The twin prints the temperature rise for mode 3, so T0 = 0 makes TF - T0 equal to that
      // rise.
      if (mode == 3) given.Values["T0"] = 0;
      // The heat is in kJ when the statement says so.
      const bool kilojoules = Ctx().ProbStatement.find("& kJ of energy") != std::string::npos;
      const double q = given("Q") * (kilojoules ? 1000 : 1);
      const std::vector<double> answers = Numbers(Ctx().ProbSolution);
      ASSERT_EQ(answers.size(), 1u) << where;
      // Mode 3 answers a specific heat to four figures; the others answer temperatures in whole
      // degrees.
      ExpectRounded(answers[0], FromPrintedHeat(mode, given("M") / 1000, q, given), mode == 3 ? 4 : kWhole, where);
    }
}

// Types 8 and 9 of kTep write an empty statement.
TEST_F(ModernPhysicsTest, EnergyPlaceholderTypesWriteNothing) {
  for (int type : {8, 9}) {
    ProblemRecord r;
    r.ModuleName = kTep;
    r.TypeNumber = type;
    const EntryResult made = CreateProbNewer(*Registry().FindNewer(kTep), CodeFieldsOf(r));
    EXPECT_TRUE(made.Statement.empty());
  }
}

// The shipped texts, less the lines that start with one of `removed`.
class ModernPhysicsShippedTest : public testing_support::ProgramFolderTest {
 protected:
  // Copies the three shipped modules from the built program folder, dropping empty lines and lines
  // that start with a prefix in `removed`, then prepares the generators.
  void UseShippedTexts(const std::vector<std::string>& removed) {
    for (const char* name : {"ENG_MGE_FIS.lmo", "ENG_MGE_QUI.lmo", "ENG_MGE_MAT.lmo"}) {
      std::ifstream in(testing_support::BuiltProgramFolder() / "lang" / name, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::string kept;
      for (const std::string& line : txt::Split(text.str(), "\r\n")) {
        bool drop = line.empty();
        for (const std::string& r : removed) drop = drop || txt::StartsWith(line, r);
        if (!drop) kept += line + "\r\n";
      }
      Write(std::string("lang/") + name, kept);
    }
    PrepareGenerators();
  }
};

// Every row and sub-kind with the shipped wording: no key missed, nothing left unfilled.
TEST_F(ModernPhysicsShippedTest, EveryRowAndSubKindGeneratesClean) {
  // Nothing is removed: this runs on the full shipped wording.
  UseShippedTexts({});
  struct Sweep {
    const char* module;
    int type;
    std::vector<int> variants;
    std::vector<int> items;
  };
  // Inclusive list from 0 to last.
  const auto upTo = [](int last) {
    std::vector<int> v;
    for (int i = 0; i <= last; ++i) v.push_back(i);
    return v;
  };
  // Variant ranges match the sub-kind counts the tests above use; the reaction type also runs with
  // 3 and 30 items.
  const Sweep sweeps[] = {{kMod, 1, upTo(89), {1}},       {kMod, 2, upTo(350), {1}},   {kMod, 3, upTo(209), {1}},
                          {kMod, 4, upTo(4), {1}},        {kMod, 5, upTo(1), {1}},     {kMod, 6, upTo(8), {1, 3, 30}},
                          {kTep, 4, {0, 1, 2, 3, 4, 5, 6, 8999}, {1}}, {kTep, 6, upTo(7), {1}}};
  // The seed is incremented before each generation, so the first one used is 2.
  std::uint64_t seed = 1;
  for (const Sweep& w : sweeps) {
    for (int variant : w.variants) {
      for (int items : w.items) {
        const auto p = Generate(w.module, w.type, variant, items, ++seed);
        const std::string where = std::string(w.module) + " " + std::to_string(w.type) + " variant " +
                                  std::to_string(variant) + ": " + p.Statement + " / " + p.Solution;
        EXPECT_TRUE(p.RoutineFound) << where;
        EXPECT_TRUE(p.MissedKeys.empty()) << where;
        EXPECT_FALSE(p.Statement.empty()) << where;
        EXPECT_FALSE(p.Solution.empty()) << where;
        // No placeholder may remain unfilled and no question may end in "?.".
        EXPECT_TRUE(kit::UnfilledPlaceholders(p.Statement).empty()) << where;
        EXPECT_EQ(p.Statement.find("?."), std::string::npos) << where;
        // No infinity, NaN or '*' may be printed.
        for (const char* bad : {"inf", "nan", "*"})
          EXPECT_EQ((p.Statement + p.Solution).find(bad), std::string::npos) << where;
      }
    }
  }
}

// The shipped texts without the callers' short titles: re-creation takes the older
// module's problem, the English twin of the shared generator.
class EnglishTwinsTest : public ModernPhysicsShippedTest {
 protected:
  void SetUp() override {
    ModernPhysicsShippedTest::SetUp();
    // Removes the short titles of MOD 2, MOD 3 and TEP 6, so those problems fall back to the
    // English twins.
    UseShippedTexts({"[S_MOD_2]", "[S_MOD_3]", "[S_TEP_6]"});
  }
};

TEST_F(EnglishTwinsTest, MissingShortTitlesFallBackToTheEnglishTwins) {
  // The opening words of each twin's sentences.
  const std::regex decay("^(The half-life of |The isotope |Assume we started with |The mean-life of |The decay-constant of )");
  const std::regex photo("^(The work function of |We want to expose |A sheet of |A sample of |We expose a sheet of )");
  const std::regex heat("^(We want to heat |An? \\d+-g |The temperature of |We have |A system of )");
  for (std::uint64_t seed = 1; seed <= 26; ++seed) {
    // Variants are multiples of 7 up to 182.
    const int variant = static_cast<int>(seed * 7);
    const auto d = Generate(kMod, 2, variant, 1, seed);
    EXPECT_TRUE(std::regex_search(d.Statement, decay)) << d.Statement;
    EXPECT_EQ(Numbers(d.Solution).size(), 3u) << d.Solution;
    const auto p = Generate(kMod, 3, variant, 1, seed);
    EXPECT_TRUE(std::regex_search(p.Statement, photo)) << p.Statement;
    // The photoelectric twin lists its constants on a data line.
    EXPECT_NE(p.Statement.find("&+IData: &+Ih&-I = "), std::string::npos) << p.Statement;
    const auto q = Generate(kTep, 6, variant, 1, seed);
    EXPECT_TRUE(std::regex_search(q.Statement, heat)) << q.Statement;
  }
  // With the short title in place the newer routine writes the problem.
  EXPECT_EQ(Generate(kMod, 1, 0, 1, 1).Statement.find("The nucleus of deuterium"), 0u);
}

// Runs without the program-folder fixture, starting from a fresh context.
TEST(EnglishTwins, CalledDirectlyTheyWriteTheCorrectedSentences) {
  Ctx() = ProblemContext{};
  struct Case {
    void (*routine)();
    int variant;
    const char* piece;
  };
  // Each routine, variant and a piece of the sentence it must write.
  for (const Case& k : {Case{common::CalorimetryProblemEnglish, 0, "We want to heat "},
                        Case{common::CalorimetryProblemEnglish, 1, "-g piece of "},
                        Case{common::CalorimetryProblemEnglish, 6, "The latent heat of vaporization of water is "},
                        Case{common::RadioactiveDecayProblemEnglish, 9, "^–^1.  &+Ba)&-B& Find out its half-life."},
                        Case{common::PhotoelectricProblemEnglish, 1, "We want to expose "}}) {
    Ctx().ProbVariant = k.variant;
    platform::SeedRandom(3);
    k.routine();
    EXPECT_NE(Ctx().ProbStatement.find(k.piece), std::string::npos) << Ctx().ProbStatement;
    // No sentence may contain ", is at".
    EXPECT_EQ(Ctx().ProbStatement.find(", is at"), std::string::npos);
  }
  // Variant 9 is run again without reseeding and must still name the decay constant.
  Ctx().ProbVariant = 9;
  common::RadioactiveDecayProblemEnglish();
  EXPECT_NE(Ctx().ProbStatement.find("The decay-constant of "), std::string::npos);
  EXPECT_NE(Ctx().ProbStatement.find(" is "), std::string::npos);
}

TEST(QuestionMarks, AQuestionKeepsOneMark) {
  // EndQuestions turns each "?." into "?".
  EXPECT_EQ(kit::PlaceholderFiller().Set("Q", "10& J").EndQuestions().Apply("Is it %Q%?. Why?.&LF"), "Is it 10& J? Why?&LF");
}

}  // namespace
