// The oscillations, waves and sound module on the probe text module: the
// position laws, wave functions and answers read back and checked against the
// physics (ω = 2π/T, vmax = ωA, k = mω², L = gT²/4π², y = A sin(ωt − kx), the
// Doppler formula, decibel levels), the worked examples and the name lists.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/services/number_markup.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/zuvovur/vos/vos_routines.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/physics_probe.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using gen_test::ExpectShown;
using gen_test::ExpectToPrintedFigures;
using gen_test::Generate;
using gen_test::NumberValue;
using gen_test::PhysicsProbe;
using gen_test::SolutionNumbers;

const char* const kVos = "ANEU_FISI_VOS";
constexpr double kPi = 3.14159265358979323846;
constexpr double g = 9.8;

// Each loop gives every key in its group the same placeholder list, so a test can ask the reading
// for any name of the group whatever the sub-kind. The default insect list holds two
// "singular%plural" entries joined by "@@". WavesBadListTest passes "cricket" alone to get an
// entry with no "%".
PhysicsProbe WavesProbe(const std::string& insects = "cricket%crickets@@bee%bees") {
  PhysicsProbe p("VOS");
  for (const char* key : {"A_T_x0>Xt_f_Vmax", "Xt>f_T_Vmax_amax", "A_Vmax_X0>Xt_f_amax", "amax_vmax_x0>A_Xt_W_f",
                          "Vt>A_f_Xt_amax"})
    p.Statement(key, {"A", "T", "XT", "VT", "VMAX", "AMAX", "X", "X0"});
  for (const char* key : {"DinMAS_m_A_t_X0>K_Xt_Fmax", "DinMAS_K_F_A_x0>m_Xt_Fmax", "DinMAS_K_m_A_X0>F_Xt_Vmax",
                          "DinMAS_Vmax_m_A_x0>T_K_Xt", "DinMAS_Vmax_m_F_x0>A_K_Xt_Fmax", "DinMAS_Xt_m>K_Vmax_Fmax",
                          "DinMAS_XT_g_X>T_L_V", "DinMAS_L_g_X0>T_Xt_Vmax"})
    p.Statement(key, {"MG", "Aan_MG", "K", "A", "T", "F", "XT", "VMAX", "X", "L", "X0", "FMAX"});
  for (const char* key : {"EneMAS_m_k_A>F_Xt_Em", "EneMAS_m_dx_A_x>Ec_Ep_Em_Vmax", "EneMAS_m_F_A_x>K_Xt_Ec_EP_Em",
                          "EneMAS_m_Xt>K_F_Vmax_Em", "EneMAX_m_Vmax_A_x>K_xt_Ec"})
    p.Statement(key, {"MG", "UAAN_MG", "K", "A", "DX", "F", "XT", "VMAX", "X", "X0"});
  for (const char* key : {"MOndu_A_F_L>T_V_YXT", "MOndu_YXT>L_F_V_DF", "MOndu_A_V_L>T_F_YXT", "MOndu_YXT>V_L_F_T_VMAX",
                          "MOndu_A_F_V>L_T_YXT"})
    p.Statement(key, {"A", "X0", "X1", "V", "F", "L", "YXT"});
  // Only the key on the next line also gets "FO". DopplerStories sub-kind 5 and
  // WaveAnswersFromRoundedGivens read FO, and StatementsShowOnlyTheirGivens allows it there alone.
  for (const char* key : {"Dopp_VO_FE>FO", "Dopp_Ambul_Acerca_Aleja", "Dopp_Sirena_VO_acerca", "Dopp_2_trenes_Acercan",
                          "Dopp_cochePatrulla", "Dopp_amigo_FE_VF>FO",
                          "Dopp_Helip_acerca_aleja"})
    p.Statement(key, {"V", "VO", "VF", "FE", "AAN_FE"});
  p.Statement("Dopp_coche_acerca_FE>VE", {"FO", "V", "VO", "VF", "FE", "AAN_FE"});
  // BUG, BUGS, INSIN and INPLU are filled from the name lists. SoundLevelsInDecibels checks them
  // for sub-kinds 3 and 9.
  for (const char* key : {"NIS_NpersonasNI_NITOT", "NIS_Area_oido_InSon_Pot", "NIS_IN_UP_DW_NIT_Int1_Int2",
                          "NIS_NBichosNI_NITOT", "NIS_Fuente_Int_Dis_Pot", "NIS_NInstrNIT_NI", "NIS_NpersonasInt_NITOT",
                          "NIS_Area_oido_NInSon_Pot", "NIS_Fuente_Pot_Dis_NIT", "NIS_NBichosNI_IntTOT",
                          "NIS_NInstrNIT_Int", "NIS_Fuente_NIT_Dis_Pot", "NIS_NpersonasNI_IntTOT",
                          "NIS_IN_UP_DW_NIT_NIn1_NIn2", "NIS_Fuente_Pot_Dis_Int"})
    p.Statement(key, {"D", "POT", "AANPOT", "INSIN", "INPLU", "N", "NIT", "I1", "NI1", "BUG", "BUGS", "NI2", "I3", "I4",
                      "A"});
  // SoundLevelsInDecibels expects "Dato_NI0" in the reading's tail for sub-kinds 6 to 13 only. The
  // instrument list stays fixed while the insect list comes from the argument.
  p.Word("Dato_NI0").Data("Lista_Bichos_sonoros", insects).Data("Lista_instrum_music", "violin%violins");
  return p;
}

// A position or velocity law "&+Ix(t)&-I& =& A& &sen(w& &+It&-I& +& phase)" read back.
struct Law {
  // Angular is the factor in front of t, and Phase is in radians. When the text does not match,
  // Found stays false and the three numbers stay 0, so callers must check Found before using them.
  double Amplitude = 0, Angular = 0, Phase = 0;
  bool Found = false;
};
// The regex takes the amplitude lazily up to the space before the sine (group 1). It takes the
// factor in front of the italic t (group 2). It takes the phase after "& +& " (group 3), which is
// empty when the law has no phase. Only the first law in the text is read.
Law ReadLaw(const std::string& text) {
  static const std::regex kLaw(R"(&\+I[xv]\(t\)&-I& =& (.+?)& (?:&sen|cos)\((.*?)&\+It&-I(?:& \+& (.*?))?\))");
  std::smatch m;
  Law law;
  if (!std::regex_search(text, m, kLaw)) return law;
  law.Found = true;
  law.Amplitude = NumberValue(m[1]);
  std::string angular = m[2];
  // Drops the "& " separator that stands between ω and t. For example, "6&.283& " becomes "6&.283"
  // before NumberValue reads it.
  if (txt::Right(angular, 2) == "& ") angular.resize(angular.size() - 2);
  // A law printed with no factor in front of t means ω = 1. expectLaw relies on this when it skips
  // the angular check.
  law.Angular = angular.empty() ? 1 : NumberValue(angular);
  const std::string phase = m[3];
  // Only the phases π/6 and π/2 have symbolic forms; any other text is read as a number. They are
  // built as kPi / 6 and kPi / 2 so that ExpectStart's exact comparison holds.
  law.Phase = phase.empty() ? 0 : phase == "&pi/6" ? kPi / 6 : phase == "&pi/2" ? kPi / 2 : NumberValue(phase);
  return law;
}

class WavesTest : public testing_support::ProgramFolderTest {
 protected:
  // The probe text must be written before PrepareGenerators so the generators load it.
  // WavesAsPrintedTest swaps probe_ in its constructor, which runs before this SetUp, so the
  // reduced probe is the one written.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Write("lang/ENG_MGE_FIS.lmo", probe_.ModuleText());
    PrepareGenerators();
  }
  // Given is the probe's reading of the statement, and Answers are the numbers of the solution in
  // order. SolutionLaw is the first law found in the solution. Where joins statement and solution
  // for failure messages.
  struct Made {
    PhysicsProbe::Reading Given;
    std::vector<double> Answers;
    Law SolutionLaw;
    std::string Statement, Solution, Where;
  };
  // One problem is made per call from the given seed. RoutineFound is only EXPECTed, so a missing
  // routine still returns a Made whose empty texts make the later checks fail with Where attached.
  Made Make(int type, int variant, std::uint64_t seed) {
    const auto p = Generate(kVos, type, variant, 1, seed);
    EXPECT_TRUE(p.RoutineFound) << type << " " << variant;
    gen_test::ExpectCleanProblem(p, "VOS " + std::to_string(type), gen_test::Wording::Probe);
    return {probe_.Read(p.Statement), SolutionNumbers(p.Solution), ReadLaw(p.Solution), p.Statement, p.Solution,
            p.Statement + " / " + p.Solution};
  }
  // The default probe, reassigned by WavesAsPrintedTest before SetUp runs.
  PhysicsProbe probe_ = WavesProbe();
};

// The initial position A sin φ shown as the statement's x0 (to three figures
// where the law's amplitude is worked out from other printed values).
void ExpectStart(const PhysicsProbe::Reading& given, const Law& law, const std::string& where, int figures = 4) {
  // ASSERT inside a void helper leaves only the helper; the calling test goes on.
  ASSERT_TRUE(law.Found) << where;
  // x0 = A sin φ. For example, A = 0.2 and φ = π/6 give 0.1, while φ = 0 gives 0.
  ExpectShown(given.Number("X0"), law.Amplitude * std::sin(law.Phase), figures, where);
  // The drawn phase is one of exactly three values, as ReadLaw builds them.
  EXPECT_TRUE(law.Phase == 0 || law.Phase == kPi / 6 || law.Phase == kPi / 2) << where;
}

// Sub-kind is variant % 5, and the seed is variant + 1, so each run draws the same problems.
TEST_F(WavesTest, KinematicsAnswersFollowFromTheLaw) {
  for (int variant = 0; variant < 300; ++variant) {
    const Made p = Make(1, variant, variant + 1);
    const auto& gv = p.Given;
    const auto& a = p.Answers;
    switch (variant % 5) {
      case 0: {
        // ω = 2π/T. For example, T = 0.5 s gives ω ≈ 12.57 rad/s, f = 2 Hz and, with A = 0.1 m,
        // vmax ≈ 1.257 m/s. These are the last two answers.
        const double w = 2 * kPi / gv.Number("T"), amplitude = gv.Number("A");
        ASSERT_TRUE(p.SolutionLaw.Found) << p.Where;
        ExpectShown(p.SolutionLaw.Angular, w, 4, p.Where);
        // The law prints the given amplitude unchanged, so exact equality is required here.
        EXPECT_EQ(p.SolutionLaw.Amplitude, amplitude) << p.Where;
        EXPECT_NE(amplitude, 1) << p.Where;
        ExpectShown(a[a.size() - 2], 1 / gv.Number("T"), 4, p.Where);
        ExpectShown(a.back(), w * amplitude, 4, p.Where);
        // In this sub-kind the position field prints as zero metres.
        EXPECT_EQ(gv.Text("X"), "0& m") << p.Where;
        break;
      }
      case 1: {
        // The statement gives x(t), and every answer is worked from the ω and A printed in it.
        const Law law = ReadLaw(gv.Text("XT"));
        ASSERT_TRUE(law.Found) << p.Where;
        const double w = law.Angular, amplitude = law.Amplitude, x = gv.Number("X");
        ExpectShown(a[0], w / (2 * kPi), 4, p.Where);
        ExpectShown(a[1], 2 * kPi / w, 4, p.Where);
        // The law shows ω to four figures.
        ExpectShown(a[2], w * amplitude, 3, p.Where);
        ExpectShown(a[3], w * w * amplitude, 3, p.Where);
        // v at x = ω√(A² − x²). For example, ω = 10, A = 0.1 and x = 0.06 give 10·0.08 = 0.8 m/s.
        ExpectShown(a[4], w * std::sqrt(amplitude * amplitude - x * x), 3, p.Where);
        break;
      }
      case 2: {
        // ω = vmax/A. For example, vmax = 0.6 and A = 0.2 give ω = 3 rad/s and amax = 9·0.2 = 1.8.
        const double amplitude = gv.Number("A"), w = gv.Number("VMAX") / amplitude;
        ExpectShown(a[0], w / (2 * kPi), 3, p.Where);
        ExpectShown(p.SolutionLaw.Angular, w, 3, p.Where);
        ExpectStart(gv, p.SolutionLaw, p.Where);
        ExpectShown(a.back(), w * w * amplitude, 3, p.Where);
        break;
      }
      case 3: {
        const double vmax = gv.Number("VMAX"), amax = gv.Number("AMAX");
        // From vmax = ωA and amax = ω²A: ω = amax/vmax and A = vmax²/amax. For example, vmax = 2
        // and amax = 8 give ω = 4 and A = 0.5.
        const double w = amax / vmax, amplitude = vmax * vmax / amax, x = gv.Number("X");
        ExpectShown(a[0], w / (2 * kPi), 3, p.Where);
        ExpectShown(a[1], w, 3, p.Where);
        ExpectShown(a[2], amplitude, 3, p.Where);
        ExpectStart(gv, p.SolutionLaw, p.Where, 3);
        ExpectShown(a.back(), w * std::sqrt(amplitude * amplitude - x * x), 3, p.Where);
        // The last answer is the speed at x, so the solution ends with its unit and a line break.
        EXPECT_EQ(txt::Right(p.Solution, 7), " m/s&LF") << p.Where;
        break;
      }
      default: {
        // The statement gives v(t). Its amplitude is vmax, so A = vmax/ω and amax = vmax·ω. The
        // position law keeps the velocity law's phase exactly.
        const Law velocity = ReadLaw(gv.Text("VT"));
        ASSERT_TRUE(velocity.Found) << p.Where;
        ExpectShown(a[0], velocity.Angular / (2 * kPi), 4, p.Where);
        ExpectShown(a[1], velocity.Amplitude / velocity.Angular, 3, p.Where);
        EXPECT_EQ(p.SolutionLaw.Phase, velocity.Phase) << p.Where;
        ExpectShown(a.back(), velocity.Amplitude * velocity.Angular, 3, p.Where);
      }
    }
  }
}

// The sub-kind is variant % 8. Because the probe prints every field of the group, the four
// relations below are checked in every sub-kind.
TEST_F(WavesTest, SpringsAndPendulumsFollowTheirPeriods) {
  for (int variant = 0; variant < 320; ++variant) {
    const Made p = Make(2, variant, variant + 2);
    const auto& gv = p.Given;
    const auto& a = p.Answers;
    // MG is printed in grams, so m is in kilograms.
    const double m = gv.Number("MG") / 1000, amplitude = gv.Number("A"), k = gv.Number("K"), period = gv.Number("T");
    const double w = 2 * kPi / period;
    ExpectShown(k, m * w * w, 3, p.Where);
    // L = gT²/4π². For example, T = 2 s gives 9.8·4/39.48 ≈ 0.993 m.
    ExpectShown(gv.Number("L"), g * period * period / (4 * kPi * kPi), 3, p.Where);
    ExpectShown(gv.Number("FMAX"), k * amplitude, 3, p.Where);
    ExpectShown(gv.Number("VMAX"), w * amplitude, 3, p.Where);
    // The mass text with its article ends in "-g", the form the kilograms helper in
    // OscillatorAnswersFromRoundedGivens strips.
    EXPECT_EQ(txt::Right(gv.Text("Aan_MG"), 2), "-g") << p.Where;
    const int s = variant % 8;
    if (s == 6 || s == 7) {
      // The pendulum sub-kinds keep the amplitude within a fifth of the length, with 0.1 % slack
      // for the rounding of both printed values.
      EXPECT_LE(amplitude, 0.2 * gv.Number("L") * 1.001) << p.Where;
    }
    // Sub-kinds 5 and 6 are not checked for the start. The law comes from the solution, or from
    // the statement when the solution has none. Sub-kind 4 needs only three figures because its
    // amplitude is worked out from printed values.
    if (s != 5 && s != 6)
      ExpectStart(gv, p.SolutionLaw.Found ? p.SolutionLaw : ReadLaw(gv.Text("XT")), p.Where, s == 4 ? 3 : 4);
    if (s == 0) ExpectShown(a[0], m * w * w, 3, p.Where);
    // The answer is a mass in grams: m = k/(2πf)². It is divided by 1000 to compare in kilograms.
    if (s == 1) ExpectShown(a[0] / 1000, k / std::pow(2 * kPi * gv.Number("F"), 2), 3, p.Where);
    if (s == 6) {
      // The frequency, the length and the speed at x.
      const Law law = ReadLaw(gv.Text("XT"));
      const double x = gv.Number("X");
      ExpectShown(a[0], law.Angular / (2 * kPi), 4, p.Where);
      ExpectShown(a[1], g / (law.Angular * law.Angular), 3, p.Where);
      ExpectShown(a[2], law.Angular * std::sqrt(law.Amplitude * law.Amplitude - x * x), 3, p.Where);
    }
  }
}

TEST_F(WavesTest, OscillatorEnergies) {
  for (int variant = 0; variant < 250; ++variant) {
    const Made p = Make(3, variant, variant + 9);
    const auto& gv = p.Given;
    const auto& a = p.Answers;
    const double m = gv.Number("MG") / 1000, k = gv.Number("K"), amplitude = gv.Number("A");
    // These bounds hold for every energy sub-kind, whatever it asks.
    EXPECT_GE(k, 10) << p.Where;
    EXPECT_GE(gv.Number("F"), 1) << p.Where;
    EXPECT_LE(gv.Number("DX"), 100) << p.Where;
    // The static stretch DX is printed in centimetres and equals mg/k. For example, m = 0.5 kg and
    // k = 49 N/m give 0.1 m, printed as 10.
    ExpectShown(gv.Number("DX") / 100, m * g / k, 3, p.Where);
    // E = kA²/2, Ep = kx²/2 and Ec = k(A² − x²)/2, so Ec + Ep = E at any x.
    const double energy = k * amplitude * amplitude / 2, x = gv.Number("X");
    switch (variant % 5) {
      case 0: ExpectShown(a.back(), energy, 3, p.Where); break;
      case 1:
        ExpectShown(a[1], k * (amplitude * amplitude - x * x) / 2, 3, p.Where);
        ExpectShown(a[2], k * x * x / 2, 3, p.Where);
        ExpectShown(a[3], energy, 3, p.Where);
        ExpectShown(a[1] + a[2], a[3], 3, p.Where);
        ExpectShown(a[4], std::sqrt(k / m) * amplitude, 3, p.Where);
        break;
      // The last three answers are Ec, Ep and E, so the first two must add up to the third.
      case 2: ExpectShown(a[a.size() - 3] + a[a.size() - 2], a.back(), 3, p.Where); break;
      case 3: ExpectShown(a.back(), energy, 3, p.Where); break;
      default: ExpectShown(a.back(), k * (amplitude * amplitude - x * x) / 2, 3, p.Where);
    }
  }
}

// Each row pairs a wavelength in tenths of a metre with the markup expected for k = 2π/λ. For
// example, 20 tenths (2 m) gives π and 25 tenths gives π/1.25.
TEST(WaveNumberText, WrittenWithPiWhenTheWavelengthAllows) {
  const struct {
    int tenths;
    const char* text;
  } cases[] = {
      {20, "&pi& &+Ix&-I"},                 // 2 m
      {10, "2& &pi& &+Ix&-I"},              // 1 m
      {5, "4& &pi& &+Ix&-I"},               // 0.5 m
      {25, "&pi& &+Ix&-I& /& 1&.25"},       // 2.5 m
      {60, "&pi& &+Ix&-I& /& 3"},           // 6 m
      {3, ""},                              // 0.3 m: numeric
  };
  for (const auto& c : cases) EXPECT_EQ(vos::ExactWaveNumberText(c.tenths), c.text) << c.tenths;
}

// A wave "y(x, t) = A sen (2f π t - k x)" read back: its amplitude, frequency
// and wave number.
struct Wave {
  // Frequency is half the printed factor in front of π t. Number is the wave number k in rad/m.
  double Amplitude = 0, Frequency = 0, Number = 0;
  bool Found = false;
};
Wave ReadWave(const std::string& text) {
  // Group 1 is the amplitude, group 2 the factor in front of π t, and group 3 the kx text up to
  // the closing parenthesis. A trailing ".&LF" is allowed, so the law can also be read at the end
  // of a solution.
  static const std::regex kWave(R"(&\+Iy\(x,& t\)&-I& =& (.+?)& &sen& \((.+?)& &pi& &\+It&-I& -& (.*)\)(?:\.&LF)?$)");
  std::smatch m;
  Wave wave;
  if (!std::regex_search(text, m, kWave)) return wave;
  wave.Found = true;
  wave.Amplitude = NumberValue(m[1]);
  // The printed factor is 2f. For example, "100& &pi& &+It" gives f = 50 Hz.
  wave.Frequency = NumberValue(m[2]) / 2;
  const std::string kx = m[3];
  // The wave number from its text: q·π, π/d or a number.
  if (txt::StartsWith(kx, "&pi& &+Ix&-I& /& ")) wave.Number = kPi / NumberValue(kx.substr(17));
  else if (kx == "&pi& &+Ix&-I") wave.Number = kPi;
  else if (kx.find("&pi") != std::string::npos) wave.Number = NumberValue(kx) * kPi;
  else wave.Number = NumberValue(kx);
  return wave;
}

// Every sub-kind prints A, F, V and L. They must match what the statement's y(x, t) gives: λ =
// 2π/k and v = fλ.
TEST_F(WavesTest, WaveFunctionReadsBack) {
  for (int variant = 0; variant < 250; ++variant) {
    const Made p = Make(4, variant, variant + 4);
    const auto& gv = p.Given;
    const auto& a = p.Answers;
    const Wave read = ReadWave(gv.Text("YXT"));
    ASSERT_TRUE(read.Found) << p.Where;
    const double amplitude = read.Amplitude, f = read.Frequency, k = read.Number;
    const double wavelength = 2 * kPi / k;
    const std::string l = gv.Text("L");
    ExpectShown(NumberValue(l) / (l.find("cm") != std::string::npos ? 100 : 1), wavelength, 4, p.Where);
    // The wavelength is printed in centimetres exactly when it is at most 1 m. For example, k = 4π
    // gives λ = 0.5 m, printed in cm.
    EXPECT_EQ(l.find("cm") != std::string::npos, wavelength <= 1 + 1e-9) << p.Where;
    ExpectShown(gv.Number("A"), amplitude, 4, p.Where);
    ExpectShown(gv.Number("F"), f, 4, p.Where);
    ExpectShown(gv.Number("V"), f * wavelength, 4, p.Where);
    switch (variant % 5) {
      case 1: {
        ExpectShown(a[0], wavelength, 4, p.Where);
        ExpectShown(a[1], f, 4, p.Where);
        ExpectShown(a[2], f * wavelength, 4, p.Where);
        // The phase difference 2πΔx/λ, in units of π, is 2Δx/λ. For example, Δx = 0.25 m and λ =
        // 0.5 m give 1, which is printed as the bare "π rad" with no number.
        const double delta = 2 * (gv.Number("X1") - gv.Number("X0")) / wavelength;  // in units of π
        if (std::abs(delta - 1) < 0.05) EXPECT_EQ(txt::Right(p.Solution, 12), " &pi rad.&LF") << p.Where;
        else ExpectShown(a[3], delta, 3, p.Where);
        EXPECT_NE(p.Solution.find("&pi rad"), std::string::npos) << p.Where;
        break;
      }
      case 3:
        // T = 1/f and vmax = ωA = 2πfA.
        ExpectShown(a[3], 1 / f, 4, p.Where);
        ExpectShown(a[4], 2 * kPi * f * amplitude, 4, p.Where);
        break;
      default: break;
    }
  }
}

// Sub-kind is variant % 8. The speed of sound v is printed, and every formula uses it with the
// emitted FE.
TEST_F(WavesTest, DopplerStories) {
  for (int variant = 0; variant < 240; ++variant) {
    const Made p = Make(8, variant, variant + 6);
    const auto& gv = p.Given;
    const auto& a = p.Answers;
    const double v = gv.Number("V"), fe = gv.Number("FE"), vF = gv.Number("VF"), vO = gv.Number("VO");
    // A source approaching at vF raises the frequency: fe·v/(v − vF). For example, 340, 1000 and
    // 40 give ≈ 1133 Hz, matching the worked example.
    const double approaching = v * fe / (v - vF);
    switch (variant % 8) {
      // Only the observer moves toward the source: fe(v + vO)/v.
      case 0: case 2: ExpectShown(a[0], (v + vO) * fe / v, 4, p.Where); break;
      case 1: case 7:
        ExpectShown(a[0], approaching, 4, p.Where);
        ExpectShown(a[1], v * fe / (v + vF), 4, p.Where);
        break;
      // Observer and source both approach.
      case 3: ExpectShown(a[0], (v + vO) * fe / (v - vF), 4, p.Where); break;
      case 5:
        // The unknown is the source speed, so the answer must be the drawn VF exactly, and the
        // printed heard frequency is what that speed gives.
        EXPECT_EQ(a[0], vF) << p.Where;
        ExpectShown(gv.Number("FO"), approaching, 4, p.Where);
        break;
      default: ExpectShown(a[0], approaching, 4, p.Where);
    }
  }
}

double Log10(double x) { return std::log10(x); }

// I0 = 1e-12 W/m² is the reference intensity, so a level is 10·log10(I/I0). The sub-kind is
// variant % 15.
TEST_F(WavesTest, SoundLevelsInDecibels) {
  const double i0 = 1e-12;
  for (int variant = 0; variant < 300; ++variant) {
    const Made p = Make(9, variant, variant + 8);
    const auto& gv = p.Given;
    const auto& a = p.Answers;
    const int s = variant % 15;
    const std::string where = p.Where;
    const double n = gv.Number("N"), d = gv.Number("D");
    // The data line in sub-kinds 6-13 only.
    EXPECT_EQ(p.Given.Tail.find("Dato_NI0") != std::string::npos, s >= 6 && s <= 13) << where;
    switch (s) {
      // n equal sources add 10·log10 n to one source's level. For example, 10 sources at 60 dB
      // give 70 dB.
      case 0: case 3: ExpectShown(a[0], 10 * Log10(n) + gv.Number("NI1"), 3, where); break;
      case 6: ExpectShown(a[0], 10 * Log10(n * gv.Number("I1") / i0), 3, where); break;
      // The intensity of one source comes from its level, times n for the total.
      case 9: ExpectShown(a[0], n * std::pow(10, gv.Number("NI1") / 10) * i0, 3, where); break;
      case 12: ExpectShown(a[0], n * std::pow(10, gv.Number("NI1") / 10) * i0, 3, where); break;
      case 5: ExpectShown(a[0], gv.Number("NIT") - 10 * Log10(n), 3, where); break;
      case 10: ExpectShown(a[0], std::pow(10, gv.Number("NIT") / 10) / n * i0, 3, where); break;
      case 1: case 7: {
        const std::string areaText = gv.Text("A");
        // The area is converted to m² when printed in cm² (1 cm² = 1e-4 m²).
        const double area = NumberValue(areaText) / (areaText.find("cm^2") != std::string::npos ? 10000 : 1);
        const double intensity = s == 1 ? gv.Number("I1") : std::pow(10, gv.Number("NI1") / 10) * i0;
        ExpectShown(a[0], intensity * area, 3, where);
        break;
      }
      case 4: case 11: {
        const double intensity = s == 4 ? gv.Number("I1") : std::pow(10, gv.Number("NI1") / 10) * i0;
        if (s == 4) {
          // The power is drawn as a whole number of watts, and the printed intensity is rounded
          // from it, hence the wider 1.5 % tolerance below.
          EXPECT_EQ(a[0], std::round(a[0])) << where;  // the drawn power
        }
        // Sub-kind 11 works the power from the level as printed; sub-kind 4's
        // whole number of watts agrees with the printed intensity.
        EXPECT_NEAR(a[0], intensity * 4 * kPi * d * d, a[0] * (s == 4 ? 0.015 : 0.006)) << where;
        break;
      }
      // A point source spreads its power over 4πd². For example, 50 W at 2 m gives ≈ 0.995 W/m².
      case 8: ExpectShown(a[0], 10 * Log10(gv.Number("POT") / (4 * kPi * d * d) / i0), 3, where); break;
      case 14: ExpectShown(a[0], gv.Number("POT") / (4 * kPi * d * d), 3, where); break;
      case 2:
        // Each answer moves an intensity by a level change: a division for the first and a
        // multiplication for the second.
        ExpectShown(a[0], gv.Number("I3") / std::pow(10, gv.Number("NI1") / 10), 3, where);
        ExpectShown(a[1], gv.Number("I4") * std::pow(10, gv.Number("NI2") / 10), 3, where);
        break;
      default:  // 13: the level before the drop, then before the rise
        ExpectShown(a[0], 10 * Log10(gv.Number("I4") / i0) + gv.Number("NI2"), 3, where);
        ExpectShown(a[1], 10 * Log10(gv.Number("I3") / i0) - gv.Number("NI1"), 3, where);
    }
    // Sub-kinds 3 and 9 draw a name from the insect list. Both entries of the default list form
    // the plural by adding "s", so BUGS must equal BUG + "s" and INPLU must repeat it.
    if (s == 3 || s == 9) {
      EXPECT_TRUE(gv.Text("BUG") == "cricket" || gv.Text("BUG") == "bee") << where;
      EXPECT_EQ(gv.Text("BUGS"), gv.Text("BUG") + "s") << where;
      EXPECT_EQ(gv.Text("INPLU"), gv.Text("BUGS")) << where;
    }
  }
}

// Where a statement prints an intensity or a level rounded, the answer is
// worked from the printed value: a reader who works from the statement gets
// the printed answer to its last figure. The probe carries only the
// placeholders the shipped texts print.
class WavesAsPrintedTest : public WavesTest {
 protected:
  // PrintedOnly narrows the probe to the placeholders the shipped text prints. The assignment sits
  // in the constructor so that the inherited SetUp writes this probe and not the default one.
  WavesAsPrintedTest() { probe_ = WavesProbe().PrintedOnly("ENG_MGE_FIS.lmo"); }
};

// The variant is 15·round + s, so variant % 15 = s picks the sub-kind. The seeds (+45) differ from
// SoundLevelsInDecibels.
TEST_F(WavesAsPrintedTest, SoundAnswersFromRoundedGivens) {
  const double i0 = 1e-12;
  const auto level = [i0](double intensity) { return 10 * Log10(intensity / i0); };
  const auto intensity = [i0](double level) { return std::pow(10, level / 10) * i0; };
  for (int round = 0; round < 100; ++round)
    for (const int s : {1, 2, 4, 6, 7, 11, 13}) {
      const int variant = 15 * round + s;
      const Made p = Make(9, variant, static_cast<std::uint64_t>(variant + 45));
      const auto& gv = p.Given;
      const auto& a = p.Answers;
      const std::string& where = p.Where;
      // Sub-kinds 2 and 13 give two answers and the rest give one, so an index never runs past the
      // end.
      ASSERT_EQ(a.size(), s == 2 || s == 13 ? 2u : 1u) << where;
      switch (s) {
        case 1:
        case 7: {
          // The ear's opening, and the intensity itself or the level that gives it.
          const std::string areaText = gv.Text("A");
          const double area = NumberValue(areaText) / (areaText.find("cm^2") != std::string::npos ? 10000 : 1);
          ExpectToPrintedFigures(a[0], (s == 1 ? gv.Number("I1") : intensity(gv.Number("NI1"))) * area, 3, where);
          break;
        }
        case 2:
          ExpectToPrintedFigures(a[0], gv.Number("I3") / std::pow(10, gv.Number("NI1") / 10), 3, where);
          ExpectToPrintedFigures(a[1], gv.Number("I4") * std::pow(10, gv.Number("NI2") / 10), 3, where);
          break;
        case 4: {
          // The drawn power, a whole number of watts, is what the printed intensity gives.
          const double d = gv.Number("D");
          EXPECT_EQ(a[0], std::round(a[0])) << where;
          // The figures are the digits of the whole number of watts. For example, 250 W gives 1 +
          // 2 = 3 figures.
          ExpectToPrintedFigures(a[0], gv.Number("I1") * 4 * kPi * d * d, 1 + static_cast<int>(Log10(a[0])), where);
          break;
        }
        case 6: ExpectToPrintedFigures(a[0], level(gv.Number("N") * gv.Number("I1")), 3, where); break;
        case 11: {
          const double d = gv.Number("D");
          ExpectToPrintedFigures(a[0], intensity(gv.Number("NI1")) * 4 * kPi * d * d, 3, where);
          break;
        }
        default:  // 13: the level before the drop, then before the rise
          ExpectToPrintedFigures(a[0], level(gv.Number("I4")) + gv.Number("NI2"), 3, where);
          ExpectToPrintedFigures(a[1], level(gv.Number("I3")) - gv.Number("NI1"), 3, where);
      }
    }
}

// An answer line of the oscillator types cut at its commas: each part is a
// number with its unit or a position law.
struct OscillatorAnswer {
  // Parts that hold neither a law nor a number add nothing, and a part with several numbers gives
  // only its first.
  std::vector<double> Numbers;  // the numbered parts, in order
  std::vector<Law> Laws;
};
// Every comma-separated part is tried as a law first, so a law is never also counted as a number.
OscillatorAnswer ReadOscillatorAnswer(const std::string& solution) {
  OscillatorAnswer out;
  for (const std::string& part : txt::Split(solution, ",")) {
    const Law law = ReadLaw(part);
    if (law.Found) {
      out.Laws.push_back(law);
      continue;
    }
    const std::vector<double> numbers = SolutionNumbers(part);
    if (!numbers.empty()) out.Numbers.push_back(numbers[0]);
  }
  return out;
}

TEST_F(WavesAsPrintedTest, OscillatorAnswersFromRoundedGivens) {
  // The variants of a sub-kind are offset + period·n.
  const struct {
    // variant % period equals offset, so each row reaches one sub-kind of the type. The switch key
    // is 10·type + offset; for example, type 2 offset 4 gives 24, and 34 falls to the default.
    int type, period, offset;
  } rows[] = {{1, 5, 1}, {1, 5, 2}, {1, 5, 3}, {1, 5, 4}, {2, 8, 1}, {2, 8, 2}, {2, 8, 3}, {2, 8, 4},
              {2, 8, 5}, {2, 8, 6}, {2, 8, 7}, {3, 5, 0}, {3, 5, 1}, {3, 5, 2}, {3, 5, 3}, {3, 5, 4}};
  for (const auto& row : rows)
    for (int round = 0; round < 100; ++round) {
      const int variant = row.period * round + row.offset;
      const Made p = Make(row.type, variant, static_cast<std::uint64_t>(variant + 89));
      const auto& gv = p.Given;
      const std::string& where = p.Where;
      const OscillatorAnswer answer = ReadOscillatorAnswer(p.Solution);
      const std::vector<double>& a = answer.Numbers;
      // What the answer should hold: numbers to four figures (three where
      // noted) and a law with amplitude and angular frequency to four figures.
      std::vector<double> numbers;
      // The start x0 agrees with a law whose amplitude is worked out from
      // other printed values to three figures.
      const auto expectLaw = [&](double amplitude, double angular, int startFigures = 4) {
        // The answer line must carry exactly one law for the sub-kinds that ask for one.
        ASSERT_EQ(answer.Laws.size(), 1u) << where;
        ExpectToPrintedFigures(answer.Laws[0].Amplitude, amplitude, 4, where);
        // The angular check is skipped when the law shows no factor (read as 1) and the expected ω
        // is within 5e-4 of 1. For example, ω = 1.0003 shows no factor.
        if (answer.Laws[0].Angular != 1 || std::abs(angular - 1) > 5e-4) {
          ExpectToPrintedFigures(answer.Laws[0].Angular, angular, 4, where);
        }
        // The start is checked only when the reading has an X0 field.
        if (gv.Fields.count("X0") == 1) ExpectStart(gv, answer.Laws[0], where, startFigures);
      };
      // EXPECT rather than ASSERT: a law that is not found reads as zeros, and the number checks
      // that follow then fail.
      const auto read = [&](const char* name) {
        const Law law = ReadLaw(gv.Text(name));
        EXPECT_TRUE(law.Found) << where;
        return law;
      };
      // The mass in kg, after its article where it has one ("A 183-g").
      const auto kilograms = [&](const char* name) {
        const std::string& text = gv.Text(name);
        const bool article = std::isalpha(static_cast<unsigned char>(text[0])) != 0;
        const std::string number = article ? text.substr(text.find(' ') + 1) : text;
        return NumberValue(number.substr(0, number.find('-'))) / 1000;
      };
      // v = ω√(A² − x²), which needs |x| ≤ A to be real.
      const auto speedAt = [](double w, double amplitude, double x) {
        return w * std::sqrt(amplitude * amplitude - x * x);
      };
      switch (10 * row.type + row.offset) {
        case 11: {  // x(t) and x: f, T, vmax, amax, v at x
          const Law law = read("XT");
          const double w = law.Angular, amplitude = law.Amplitude;
          numbers = {w / (2 * kPi), 2 * kPi / w, w * amplitude, w * w * amplitude,
                     speedAt(w, amplitude, gv.Number("X"))};
          break;
        }
        case 12: {  // A and vmax: f, law, amax
          const double amplitude = gv.Number("A"), w = gv.Number("VMAX") / amplitude;
          expectLaw(amplitude, w);
          numbers = {w / (2 * kPi), w * w * amplitude};
          break;
        }
        case 13: {  // amax and vmax: f, ω, A, law, v at x
          const double vmax = gv.Number("VMAX"), amax = gv.Number("AMAX");
          const double w = amax / vmax, amplitude = vmax * vmax / amax;
          expectLaw(amplitude, w, 3);
          numbers = {w / (2 * kPi), w, amplitude, speedAt(w, amplitude, gv.Number("X"))};
          break;
        }
        case 14: {  // v(t), its maximum to three figures: f, A, law, amax
          const Law velocity = read("VT");
          // The velocity law's amplitude is vmax, so A = vmax/ω and amax = ω·vmax.
          const double w = velocity.Angular, amplitude = velocity.Amplitude / w;
          expectLaw(amplitude, w);
          numbers = {w / (2 * kPi), amplitude, w * velocity.Amplitude};
          break;
        }
        case 21: {  // k and f: m (g), law, Fmax
          const double w = 2 * kPi * gv.Number("F"), k = gv.Number("K"), amplitude = gv.Number("A");
          expectLaw(amplitude, w);
          // m = k/ω² in kilograms, times 1000 because the answer is printed in grams.
          numbers = {k / (w * w) * 1000, k * amplitude};
          break;
        }
        case 22: {  // m and k: f, law, vmax
          const double amplitude = gv.Number("A"), w = std::sqrt(gv.Number("K") / kilograms("MG"));
          expectLaw(amplitude, w);
          numbers = {w / (2 * kPi), w * amplitude};
          break;
        }
        case 23: {  // m, A and vmax: T, k, law
          const double amplitude = gv.Number("A"), w = gv.Number("VMAX") / amplitude;
          expectLaw(amplitude, w);
          numbers = {2 * kPi / w, kilograms("MG") * w * w};
          break;
        }
        case 24: {  // m, f and vmax: A, k, law, Fmax
          // ω = 2πf, A = vmax/ω and k = mω². For example, f = 1 Hz and vmax = 0.6283 give A = 0.1
          // m.
          const double w = 2 * kPi * gv.Number("F"), amplitude = gv.Number("VMAX") / w, k = kilograms("MG") * w * w;
          expectLaw(amplitude, w, 3);
          numbers = {amplitude, k, k * amplitude};
          break;
        }
        case 25: {  // m and x(t): k, vmax, Fmax
          const Law law = read("XT");
          const double k = kilograms("Aan_MG") * law.Angular * law.Angular;
          numbers = {k, law.Angular * law.Amplitude, k * law.Amplitude};
          break;
        }
        case 26: {  // a pendulum's x(t) and x: f, L, v at x
          const Law law = read("XT");
          const double w = law.Angular;
          numbers = {w / (2 * kPi), g / (w * w), speedAt(w, law.Amplitude, gv.Number("X"))};
          break;
        }
        case 27: {  // a pendulum's length: T, law, vmax
          const double amplitude = gv.Number("A"), w = std::sqrt(g / gv.Number("L"));
          expectLaw(amplitude, w);
          numbers = {2 * kPi / w, w * amplitude};
          break;
        }
        case 30: {  // m and k: f, law, E
          const double amplitude = gv.Number("A"), k = gv.Number("K"), w = std::sqrt(k / kilograms("MG"));
          expectLaw(amplitude, w);
          numbers = {w / (2 * kPi), k * amplitude * amplitude / 2};
          break;
        }
        case 31: {  // the static stretch: k, Ec, Ep, E at x, vmax
          // k = mg/Δx with DX in centimetres. For example, m = 0.2 kg and DX = 4 give 0.2·9.8/0.04
          // = 49 N/m.
          const double m = kilograms("UAAN_MG"), k = m * g / (gv.Number("DX") / 100);
          const double amplitude = gv.Number("A"), x = gv.Number("X");
          numbers = {k, k * (amplitude * amplitude - x * x) / 2, k * x * x / 2, k * amplitude * amplitude / 2,
                     std::sqrt(k / m) * amplitude};
          break;
        }
        case 32: {  // m and f: k, law, Ec, Ep, E at x
          const double amplitude = gv.Number("A"), w = 2 * kPi * gv.Number("F"), x = gv.Number("X");
          const double k = kilograms("MG") * w * w;
          expectLaw(amplitude, w);
          numbers = {k, k * (amplitude * amplitude - x * x) / 2, k * x * x / 2, k * amplitude * amplitude / 2};
          break;
        }
        case 33: {  // m and x(t): k, f, vmax, E
          const Law law = read("XT");
          const double k = kilograms("MG") * law.Angular * law.Angular;
          numbers = {k, law.Angular / (2 * kPi), law.Angular * law.Amplitude, k * law.Amplitude * law.Amplitude / 2};
          break;
        }
        default: {  // m, A and vmax: k, law, Ec at x
          const double amplitude = gv.Number("A"), w = gv.Number("VMAX") / amplitude, x = gv.Number("X");
          const double k = kilograms("MG") * w * w;
          expectLaw(amplitude, w);
          numbers = {k, k * (amplitude * amplitude - x * x) / 2};
        }
      }
      // The counts must match before the numbers are paired in order; a missing or extra part
      // would otherwise shift every comparison after it.
      ASSERT_EQ(a.size(), numbers.size()) << where;
      for (size_t i = 0; i < a.size(); ++i) ExpectToPrintedFigures(a[i], numbers[i], 4, where);
    }
}

TEST_F(WavesAsPrintedTest, WaveAnswersFromRoundedGivens) {
  // The car's speed, a whole number of m/s, from the printed four-figure frequency heard.
  for (int round = 0; round < 150; ++round) {
    // variant % 8 = 5 is the sub-kind where the source speed is asked from the heard frequency.
    const int variant = 8 * round + 5;
    const Made p = Make(8, variant, static_cast<std::uint64_t>(variant + 103));
    const auto& gv = p.Given;
    const std::string& emitted = gv.Text("AAN_FE");
    // The emitted frequency's text holds a leading word, so the number is read after the first
    // space.
    const double fe = NumberValue(emitted.substr(emitted.find(' ') + 1));
    // From FO = v·fe/(v − vs): vs = v(1 − fe/FO). For example, v = 340, fe = 1000 and FO = 1133
    // give ≈ 39.9, which checks against 40.
    const double speed = gv.Number("V") * (1 - fe / gv.Number("FO"));
    ExpectToPrintedFigures(p.Answers[0], speed, 1 + static_cast<int>(std::log10(p.Answers[0])), p.Where);
  }
  for (int round = 0; round < 150; ++round)
    for (const int s : {1, 2, 3, 4}) {
      // variant % 5 = s picks sub-kinds 1 to 4 of the wave type.
      const int variant = 5 * round + s;
      const Made p = Make(4, variant, static_cast<std::uint64_t>(variant + 97));
      const auto& gv = p.Given;
      const auto& a = p.Answers;
      const std::string& where = p.Where;
      // A speed of five figures is printed to four; the wave number is exact
      // as a multiple of π, else printed to five figures.
      if (s == 1 || s == 3) {
        const Wave wave = ReadWave(gv.Text("YXT"));
        ASSERT_TRUE(wave.Found) << where;
        const double f = wave.Frequency, wavelength = 2 * kPi / wave.Number;
        if (s == 1) {
          ExpectToPrintedFigures(a[0], wavelength, 4, where);
          ExpectToPrintedFigures(a[2], f * wavelength, 4, where);
        } else {
          ExpectToPrintedFigures(a[0], f * wavelength, 4, where);
          ExpectToPrintedFigures(a[1], wavelength, 4, where);
          ExpectToPrintedFigures(a[4], 2 * kPi * f * wave.Amplitude, 4, where);
        }
        continue;
      }
      // Sub-kinds 2 and 4 ask for the law, so the wave is read from the solution rather than the
      // statement.
      const Wave answer = ReadWave(p.Solution);
      ASSERT_TRUE(answer.Found) << where;
      const std::string l = gv.Text(s == 2 ? "L" : "A");
      if (s == 2) {
        // The frequency from the printed speed and wavelength (whole, or to
        // four figures where the printed speed does not give a whole one),
        // the period and the law's 2f from it (to five figures where not
        // whole); the law's wave number from the wavelength.
        const double wavelength = NumberValue(l) / (l.find("cm") != std::string::npos ? 100 : 1);
        const double f = gv.Number("V") / wavelength;
        // The frequency counts as whole within 1e-6. A whole frequency is checked to all its
        // integer digits, for example 3 figures for 440 Hz.
        const bool whole = std::abs(f - std::round(f)) < 1e-6;
        ExpectToPrintedFigures(a[0], f, whole ? 1 + static_cast<int>(std::log10(a[0])) : 4, where);
        ExpectToPrintedFigures(a[1], 1 / f, 4, where);
        const double twoF = 2 * answer.Frequency;
        // The law prints 2f, to its integer digits when f is whole and to five figures otherwise.
        ExpectToPrintedFigures(twoF, 2 * f, whole ? 1 + static_cast<int>(std::log10(twoF)) : 5, where);
        ExpectToPrintedFigures(2 * kPi / answer.Number, wavelength, 4, where);
      } else {
        // The wavelength from the printed speed and frequency.
        const double wavelength = gv.Number("V") / gv.Number("F");
        ExpectToPrintedFigures(a[0], wavelength, 4, where);
        ExpectToPrintedFigures(2 * kPi / answer.Number, wavelength, 4, where);
      }
    }
}

// The worked examples as printed.
TEST(WavesExamples, WorkedExamples) {
  const struct {
    const char* what;
    double value;
    int figures;
    const char* printed;
  } cases[] = {
      {"angular frequency for T = 1", 2 * kPi, 4, "6&.283"},
      {"vmax for A = 2, T = 1", 2 * kPi * 2, 4, "12&.57"},
      {"observer at 20 m/s", (340 + 20) * 1000 / 340.0, 4, "1059"},
      {"source approaching at 40 m/s", 340 * 1000 / 300.0, 4, "1133"},
      {"source receding at 40 m/s", 340 * 1000 / 380.0, 4, "894&.7"},
      {"ten sources at 60 dB", 10 * std::log10(10) + 60, 3, "70"},
      {"50 W at 2 m", 50 / (4 * kPi * 4), 3, "0&.995"},
  };
  // Each case is the value of a worked example, using 340 m/s for sound and 1000 Hz emitted, and
  // must print as shown to its number of figures.
  for (const auto& c : cases) EXPECT_EQ(SignificantMarkup(c.value, c.figures), c.printed) << c.what;
}

// A list entry without its "%" cannot give a plural: the problem becomes the
// program's error markup instead of a statement with a broken name.
class WavesBadListTest : public testing_support::ProgramFolderTest {};

// The insect list holds only "cricket", with no "%". Type 9 variant 3 is sub-kind 3, which draws
// from that list. The raw key must not leak into the statement, and some markup with "<" must
// appear instead.
TEST_F(WavesBadListTest, AnEntryWithoutItsPluralIsAnError) {
  Write("lang/ENG_MGE_FIS.lmo", WavesProbe("cricket").ModuleText());
  PrepareGenerators();
  const auto p = Generate(kVos, 9, 3, 1, 1);
  EXPECT_EQ(p.Statement.find("NIS_NBichosNI_NITOT"), std::string::npos) << p.Statement;
  EXPECT_NE(p.Statement.find("<"), std::string::npos) << p.Statement;
}

// The shipped statements show only what their sub-kind gives; "%X0%" only where
// the phase is drawn (elsewhere it would be a bare unit), "%FO%" only where the
// heard frequency is given.
TEST(WavesTexts, StatementsShowOnlyTheirGivens) {
  // The placeholder sets shared by the Doppler and name-list statements. Each key's shipped text
  // may print only the names in its set.
  const std::set<std::string> doppler = {"V", "VO", "VF", "FE", "AAN_FE"};
  const std::set<std::string> insects = {"N", "INPLU", "INSIN", "BUG", "BUGS", "NI1", "D"};
  const std::set<std::string> instruments = {"N", "INPLU", "INSIN", "BUG", "BUGS", "NIT"};
  const struct {
    const char* key;
    std::set<std::string> allowed;
  } cases[] = {
      {"A_T_x0>Xt_f_Vmax", {"A", "T"}}, {"Xt>f_T_Vmax_amax", {"XT", "X"}}, {"A_Vmax_X0>Xt_f_amax", {"A", "VMAX", "X0"}},
      {"amax_vmax_x0>A_Xt_W_f", {"AMAX", "VMAX", "X0", "X"}}, {"Vt>A_f_Xt_amax", {"VT"}},
      {"DinMAS_m_A_t_X0>K_Xt_Fmax", {"Aan_MG", "MG", "A", "T", "X0"}}, {"DinMAS_K_F_A_x0>m_Xt_Fmax", {"K", "F", "A", "X0"}},
      {"DinMAS_K_m_A_X0>F_Xt_Vmax", {"MG", "K", "A", "X0"}}, {"DinMAS_Vmax_m_A_x0>T_K_Xt", {"MG", "A", "VMAX", "X0"}},
      {"DinMAS_Vmax_m_F_x0>A_K_Xt_Fmax", {"MG", "F", "VMAX", "X0"}}, {"DinMAS_Xt_m>K_Vmax_Fmax", {"Aan_MG", "MG", "XT"}},
      {"DinMAS_XT_g_X>T_L_V", {"XT", "X"}}, {"DinMAS_L_g_X0>T_Xt_Vmax", {"L", "A", "X0"}},
      {"EneMAS_m_k_A>F_Xt_Em", {"MG", "K", "A", "X0"}}, {"EneMAS_m_dx_A_x>Ec_Ep_Em_Vmax", {"UAAN_MG", "MG", "DX", "A", "X"}},
      {"EneMAS_m_F_A_x>K_Xt_Ec_EP_Em", {"MG", "F", "A", "X0", "X"}}, {"EneMAS_m_Xt>K_F_Vmax_Em", {"MG", "XT"}},
      {"EneMAX_m_Vmax_A_x>K_xt_Ec", {"MG", "A", "VMAX", "X0", "X"}},
      {"MOndu_A_F_L>T_V_YXT", {"A", "F", "L"}}, {"MOndu_YXT>L_F_V_DF", {"YXT", "X0", "X1"}},
      {"MOndu_A_V_L>T_F_YXT", {"A", "V", "L"}}, {"MOndu_YXT>V_L_F_T_VMAX", {"YXT"}}, {"MOndu_A_F_V>L_T_YXT", {"A", "F", "V"}},
      {"Dopp_VO_FE>FO", doppler}, {"Dopp_Ambul_Acerca_Aleja", doppler}, {"Dopp_Sirena_VO_acerca", doppler},
      {"Dopp_2_trenes_Acercan", doppler}, {"Dopp_cochePatrulla", doppler},
      {"Dopp_coche_acerca_FE>VE", {"V", "FE", "AAN_FE", "FO"}}, {"Dopp_amigo_FE_VF>FO", doppler},
      {"Dopp_Helip_acerca_aleja", doppler},
      {"NIS_NpersonasNI_NITOT", {"N", "NI1"}}, {"NIS_Area_oido_InSon_Pot", {"I1", "A"}},
      {"NIS_IN_UP_DW_NIT_Int1_Int2", {"NI1", "NI2", "I3", "I4"}}, {"NIS_NBichosNI_NITOT", insects},
      {"NIS_Fuente_Int_Dis_Pot", {"I1", "D"}}, {"NIS_NInstrNIT_NI", instruments}, {"NIS_NpersonasInt_NITOT", {"N", "I1"}},
      {"NIS_Area_oido_NInSon_Pot", {"A", "NI1"}}, {"NIS_Fuente_Pot_Dis_NIT", {"POT", "AANPOT", "D"}},
      {"NIS_NBichosNI_IntTOT", insects}, {"NIS_NInstrNIT_Int", instruments}, {"NIS_Fuente_NIT_Dis_Pot", {"NI1", "D"}},
      {"NIS_NpersonasNI_IntTOT", {"N", "NI1"}}, {"NIS_IN_UP_DW_NIT_NIn1_NIn2", {"NI1", "NI2", "I3", "I4"}},
      {"NIS_Fuente_Pot_Dis_Int", {"POT", "AANPOT", "D"}}, {"Dato_NI0", {}},
  };
  // Each shipped statement of the module is checked against its own allowed set. "Dato_NI0" is
  // allowed no placeholders at all.
  for (const auto& c : cases) gen_test::ExpectShippedPlaceholders("ENG_MGE_FIS.lmo", c.key, c.allowed);
  // Every name list entry is "singular%plural".
  for (const char* list : {"Lista_Bichos_sonoros", "Lista_instrum_music"})
    for (const std::string& entry : txt::Split(gen_test::ShippedText("ENG_MGE_FIS.lmo", list), "@@"))
      EXPECT_NE(entry.find('%'), std::string::npos) << list << " " << entry;
}

}  // namespace
