// The optics module on the probe text module: every answer worked out again
// from the givens the statement shows (mirror and lens equations, Snell's law,
// photon energies), the worked examples, and the user's sign settings, which
// change the signs of the printed positions and nothing else.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/generation/notation.h"
#include "core/services/number_markup.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/zuvovur/opt/opt_routines.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "tests/generators/common/answer_numbers.h"
#include "tests/generators/common/catalogue_records.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/physics_probe.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using gen_test::ExpectShown;
using gen_test::Generate;
using gen_test::NumberValue;
using gen_test::PhysicsProbe;
using gen_test::SolutionNumbers;

const char* const kOpt = "ANEU_FISI_OPT";
constexpr double kPi = 3.14159265358979323846;
// These are SI values for the speed of light (m/s) and Planck's constant (J·s). Every physics
// check below recomputes from them.
constexpr double c = 3e8, h = 6.626e-34;

// Registers each statement key with the placeholder names the probe reads back from it, then the
// bare word keys. SetUp writes the resulting module text for the generators to load.
PhysicsProbe OpticsProbe() {
  PhysicsProbe p("OPT");
  for (const char* key : {"PLOEM_radFM_F>L", "PLOEM_rad_E>F", "PLOEM_rad_L>F", "POLEM_luz_F>E", "PLOEM_ema_F>L",
                          "POLEM_gam_L>E", "PLOEM_luz_F>L", "PLOEM_luz_L>F"})
    p.Statement(key, {"F", "E", "L"});
  for (const char* key : {"OptRef_i_n1_n2>r_v2", "OptRef_n1_n2>Alim", "OptRef_Prisma_i_n1_n2>r1_i2_des",
                          "OptRef_i_r_n1>n2_v2", "OptRef_Lam_i_n1_n2>d", "OptRef_r_n1_n2>i_v2", "OptRef_i_n1_n2>r_v2BIS",
                          "OptRef_Alim_n1>n2", "OptRef_r_n1_n2>i_v2BIS", "OptRef_Alim_n1>n2BIS"})
    p.Statement(key, {"N1", "N2", "I1", "R2", "FI", "LIM", "L"});
  for (const char* key : {"Espe_S_AL>R_SP_FP_1", "Espe_ccv_R_Y_S(sp_menor_Fp)>fp_sp_yp", "Espe_cvx_R_Y_S(s<fp)>fp_sp_yp",
                          "Espe_ccv_R_Y_S(fp<s<0)>fp_sp_yp", "Espe_cvx_R_AL(0<AL<1)>fp_sp_yp",
                          "Espe_ccv_R_AL_(AL>1_or_AL<0)<fp_sp_yp", "Espe_ccv_R_Y_S_(s=fp)>sp=oo"})
    p.Statement(key, {"ABSS", "AL", "ABSR", "Y"});
  for (const char* key :
       {"Opt_len_converg_P_S_Y>FP_SP_YP_timag", "Opt_len_conve_FP_AL(-1_0)>Sp_s", "Opt_Len_conv_FP_Y_S>SP_YP_tip",
        "Opt_Len_Biccav_R1R2_n_Y_s>FP_SP_YP", "Opt_Len_div_FP_AL(0_1)>SP_S", "Opt_Len_conv_SP_oo",
        "Opt_Len_div_P_S_Y>FP_SP_YP", "Opt_Len_conv_FP_AL(1_oo)>SP_S", "Opt_Len_div_FP_S_Y>SP_YP",
        "Opt_Len_Biconv_R1R2_n_Y_s>FP_SP_YP", "Opt_Len_conv_SP_AL(1_oo)>FP_S_P", "Opt_2Lentes_conv_conv",
        "Opt_2Lentes_conv_dive", "Opt_2Lentes_dive_dive"})
    p.Statement(key, {"P", "ABSFP", "ABSFP1", "ABSFP2", "ABSS", "ABSSP", "AL", "ABSR1", "ABSR2", "Y", "N"});
  for (const char* word : {"Espe_S_AL>R_SP_FP_2", "Dato_Planck", "Dato_veLuz_Planck", "Dato_veloc_luz3E8",
                           "Julios/Foton", "Espej_Concavo", "Espej_Convexo", "Img_Espej_en_infinito", "Img_Real",
                           "Img_Virtual", "Img_Mayor", "Img_MismoTam", "Img_Menor", "Img_yDerecha", "Img_eInvertida",
                           "Lent_conver", "Lent_diverg", "Dioptrias", "Img_Lente_en_infinito"})
    p.Word(word);
  return p;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// x + y = total, with x and y read from values shown to four figures.
void ExpectSum(double x, double y, double total, const std::string& where) {
  // The tolerance scales with the terms, not the total, because the terms can nearly cancel. For x
  // = 0.02 and y = 0.03 it is 5e-5.
  EXPECT_NEAR(x + y, total, 1e-3 * (std::abs(x) + std::abs(y))) << where;
}

double Sine(double degrees) { return std::sin(degrees * kPi / 180); }

class OpticsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The probe text must be written before PrepareGenerators so the generators load the probe
    // wording.
    Write("lang/ENG_MGE_FIS.lmo", probe_.ModuleText());
    PrepareGenerators();
  }
  struct Made {
    PhysicsProbe::Reading Given;
    std::vector<double> Answers;
    std::string Statement, Solution, Where;
  };
  // Generates one item and checks that its routine was found and its output is clean. It then
  // reads the givens from the statement and the numbers from the solution. Where joins both texts
  // for failure messages.
  Made Make(int type, int variant, std::uint64_t seed) {
    const auto p = Generate(kOpt, type, variant, 1, seed);
    EXPECT_TRUE(p.RoutineFound) << type << " " << variant;
    gen_test::ExpectCleanProblem(p, "OPT " + std::to_string(type), gen_test::Wording::Probe);
    return {probe_.Read(p.Statement), SolutionNumbers(p.Solution), p.Statement, p.Solution,
            p.Statement + " / " + p.Solution};
  }
  // A derived fixture can replace this in its constructor, which runs before SetUp writes the text
  // out.
  PhysicsProbe probe_ = OpticsProbe();
};

// The image words agree with the signs of the image position and magnification.
void ExpectImageWords(const std::string& solution, bool real, double m, const std::string& where) {
  EXPECT_TRUE(Has(solution, real ? "Img_Real" : "Img_Virtual")) << where;
  // A magnification of exactly 1 would fall into Img_Menor here, which is why Img_MismoTam is
  // asserted absent.
  EXPECT_TRUE(Has(solution, std::abs(m) > 1 ? "Img_Mayor" : "Img_Menor")) << where;
  EXPECT_FALSE(Has(solution, "Img_MismoTam")) << where;
  EXPECT_TRUE(Has(solution, m > 0 ? "Img_yDerecha" : "Img_eInvertida")) << where;
}

// There are ten sub-kinds, chosen by variant % 10, and each variant has its own seed.
TEST_F(OpticsTest, MirrorAnswersSatisfyTheMirrorEquation) {
  // With the default signs every signed length prints reversed.
  for (int variant = 0; variant < 400; ++variant) {
    const Made p = Make(3, variant, variant + 11);
    const auto& g = p.Given;
    const auto& a = p.Answers;
    // A printed distance of 30 gives the signed object position s = -30.
    const double s = -g.Number("ABSS");
    switch (variant % 10) {
      case 0: case 3: case 6: case 9: {
        ASSERT_EQ(a.size(), 3u) << p.Where;
        // From the givens alone: m = -s'/s, then 1/s + 1/s' = 2/R and f = R/2.
        const double m = g.Number("AL"), image = -m * s, radius = 2 / (1 / s + 1 / image);
        const double r = -a[0];
        ExpectShown(r, radius, 4, p.Where);
        ExpectShown(-a[1], radius / 2, 4, p.Where);
        ExpectShown(-a[2], image, 3, p.Where);
        EXPECT_TRUE(Has(p.Solution, r < 0 ? "Espej_Concavo" : "Espej_Convexo")) << p.Where;
        // A negative radius, meaning concave, is expected for every sub-kind here except 3.
        EXPECT_EQ(r < 0, variant % 10 != 3) << p.Where;
        break;
      }
      case 1: case 2: case 4: {
        ASSERT_EQ(a.size(), 3u) << p.Where;
        // Sub-kind 2 is convex, so its radius is positive. Sub-kinds 1 and 4 are concave, so
        // theirs is negative.
        const double r = (variant % 10 == 2 ? 1 : -1) * g.Number("ABSR"), y = g.Number("Y");
        const double f = -a[0], image = -a[1], height = a[2];
        ExpectShown(f, r / 2, 4, p.Where);
        ExpectSum(1 / s, 1 / image, 2 / r, p.Where);
        const double m = -image / s;
        ExpectShown(height, m * y, 3, p.Where);
        // |m| stays at least 0.09 away from 1, so the size word is never a near tie.
        EXPECT_GE(std::abs(std::abs(m) - 1), 0.09) << p.Where;
        ExpectImageWords(p.Solution, image < 0, m, p.Where);
        // Beyond the focus of a concave mirror: real and inverted; convex: virtual, smaller,
        // upright; inside the focus: virtual, larger, upright.
        if (variant % 10 == 1) {
          EXPECT_LT(m, 0) << p.Where;
        }
        if (variant % 10 == 2) {
          EXPECT_TRUE(m > 0 && m < 1 && image > 0) << p.Where;
        }
        if (variant % 10 == 4) {
          EXPECT_TRUE(m > 1 && image > 0) << p.Where;
        }
        break;
      }
      case 5: case 8: {
        ASSERT_EQ(a.size(), 3u) << p.Where;
        const double r = (variant % 10 == 5 ? 1 : -1) * g.Number("ABSR"), m = g.Number("AL");
        const double f = -a[0], object = -a[1], image = -a[2];
        ExpectShown(f, r / 2, 4, p.Where);
        EXPECT_LT(object, 0) << p.Where;
        ExpectSum(1 / object, 1 / image, 2 / r, p.Where);
        ExpectShown(-image / object, m, 3, p.Where);
        break;
      }
      // This is sub-kind 7: the object sits at the focus (2·|s| = |R|), no height is given, and
      // the solution is only the image-at-infinity phrase.
      default:
        EXPECT_EQ(g.Number("ABSS") * 2, g.Number("ABSR")) << p.Where;
        EXPECT_EQ(g.Text("Y"), "0& mm") << p.Where;
        EXPECT_EQ(p.Solution, "&SP=10:Img_Espej_en_infinito.&LF");
    }
  }
}

TEST_F(OpticsTest, LensAnswersSatisfyTheLensEquation) {
  // Default lens signs: object -1, image +1, radius +1, focus +1.
  for (int variant = 0; variant < 480; ++variant) {
    const Made p = Make(4, variant, variant + 5);
    const auto& g = p.Given;
    const auto& a = p.Answers;
    const int v = variant % 12;
    // The object position is negative under the default lens signs.
    const double s = -g.Number("ABSS");
    // Lens equation 1/s' − 1/s = 1/f with m = s'/s. A diverging lens must give a virtual, upright,
    // smaller image.
    const auto checkImage = [&](double f, double image, double height) {
      ExpectSum(1 / image, -1 / s, 1 / f, p.Where);
      const double m = image / s;
      ExpectShown(height, m * g.Number("Y"), 3, p.Where);
      ExpectImageWords(p.Solution, image > 0, m, p.Where);
      if (f < 0) {
        EXPECT_TRUE(image < 0 && m > 0 && m < 1) << p.Where;
      }
    };
    switch (v) {
      case 0: case 6:
        ASSERT_EQ(a.size(), 3u) << p.Where;
        // Focal length in cm from power in dioptres: P = 5 gives 20.
        ExpectShown(a[0], 100 / g.Number("P"), 4, p.Where);
        checkImage(a[0], a[1], a[2]);
        break;
      case 2: case 8: {
        ASSERT_EQ(a.size(), 2u) << p.Where;
        checkImage((v == 2 ? 1 : -1) * g.Number("ABSFP"), a[0], a[1]);
        break;
      }
      case 3: case 9: {
        ASSERT_EQ(a.size(), 3u) << p.Where;
        const double n = g.Number("N"), r1 = g.Number("ABSR1"), r2 = g.Number("ABSR2");
        // Biconvex: R1 > 0, R2 < 0; biconcave the other way.
        const double power = (v == 9 ? 1 : -1) * (n - 1) * 100 * (1 / r1 + 1 / r2);
        ExpectShown(a[0], 100 / power, 4, p.Where);
        EXPECT_TRUE(Has(p.Solution, v == 9 ? "Lent_conver" : "Lent_diverg")) << p.Where;
        checkImage(a[0], a[1], a[2]);
        break;
      }
      case 1: case 4: case 7: {
        ASSERT_EQ(a.size(), 2u) << p.Where;
        // Sub-kind 4 is the diverging lens.
        const double f = (v == 4 ? -1 : 1) * g.Number("ABSFP"), object = -a[0], image = a[1];
        EXPECT_LT(object, 0) << p.Where;
        ExpectSum(1 / image, -1 / object, 1 / f, p.Where);
        ExpectShown(image / object, g.Number("AL"), 3, p.Where);
        break;
      }
      case 10: {
        ASSERT_EQ(a.size(), 3u) << p.Where;
        const double image = -g.Number("ABSSP"), m = g.Number("AL");
        const double f = a[0], power = a[1], object = -a[2];
        ExpectShown(power, 100 / f, 3, p.Where);
        ExpectSum(1 / image, -1 / object, 1 / f, p.Where);
        ExpectShown(image / object, m, 3, p.Where);
        // This statement gives the image position and the magnification, and its P placeholder
        // prints "0".
        EXPECT_EQ(g.Text("P"), "0") << p.Where;
        break;
      }
      case 11: {
        ASSERT_EQ(a.size(), 1u) << p.Where;
        const double f1 = g.Number("ABSFP1"), f2 = g.Number("ABSFP2");
        EXPECT_GE(std::abs(f1 - f2), 15) << p.Where;
        // The two focal lengths are multiples of 5 and differ by at least 15.
        EXPECT_EQ(std::fmod(f1, 5), 0) << p.Where;
        double power = 0;
        if (g.Key == "Opt_2Lentes_conv_conv") power = 100 / f1 + 100 / f2;
        else if (g.Key == "Opt_2Lentes_dive_dive") power = -100 / f1 - 100 / f2;
        else power = 100 / f1 - 100 / f2;  // the converging lens named first
        ExpectShown(a[0], power, 3, p.Where);
        ExpectShown(g.Number("P"), power, 3, p.Where);
        break;
      }
      // This is sub-kind 5: the object sits at the focus, and the solution is only the
      // image-at-infinity phrase.
      default:
        EXPECT_EQ(g.Text("ABSS"), g.Text("ABSFP")) << p.Where;
        EXPECT_EQ(p.Solution, "&SP=10:Img_Lente_en_infinito.&LF");
    }
  }
}

// Reads the leading number from an angle text such as the printed limit angle.
double Degrees(const std::string& text) { return NumberValue(text); }

TEST_F(OpticsTest, RefractionFollowsSnellsLaw) {
  for (int variant = 0; variant < 400; ++variant) {
    const Made p = Make(2, variant, variant + 3);
    const auto& g = p.Given;
    const auto& a = p.Answers;
    const double n1 = g.Number("N1"), n2 = g.Number("N2");
    switch (variant % 10) {
      case 0: case 6:
        ExpectShown(n1 * Sine(g.Number("I1")), n2 * Sine(a[0]), 4, p.Where);
        ExpectShown(a[1], c / n2, 3, p.Where);
        break;
      case 1: case 9: {
        // sin L = n2 / n1. For n1 = 1.5 and n2 = 1 that gives L ≈ 41.8°.
        const double limit = Degrees(g.Text("LIM"));
        ExpectShown(Sine(limit), n2 / n1, 4, p.Where);
        if (variant % 10 == 1) ExpectShown(a[0], limit, 4, p.Where);
        else EXPECT_EQ(a[0], n1) << p.Where;
        break;
      }
      case 7:
        // Sub-kind 7 asks for n2 = n1 · sin L.
        ExpectShown(Sine(Degrees(g.Text("LIM"))) * n1, a[0], 4, p.Where);
        EXPECT_EQ(a[0], n2) << p.Where;
        break;
      // Prism check: refraction at the first face from air, an internal angle of apex − r at the
      // second face, then the exit angle e. The deviation is i + e − apex.
      case 2: {
        const double i = g.Number("I1"), apex = g.Number("FI");
        const double r = std::asin(Sine(i) / n2) * 180 / kPi, inside = apex - r;
        ExpectShown(a[0], r, 4, p.Where);
        ExpectShown(a[1], inside, 4, p.Where);
        // Capping n2 · sin(inside) at 0.97 keeps the ray out of total reflection at the second
        // face.
        EXPECT_LE(n2 * Sine(inside), 0.97 + 1e-9) << p.Where;
        const double e = std::asin(n2 * Sine(inside)) * 180 / kPi;
        // The 0.05° tolerance allows for the deviation being worked from rounded angles.
        EXPECT_NEAR(a[2], i + e - apex, 0.05) << p.Where;
        break;
      }
      case 3:
        ExpectShown(a[0], n1 * Sine(g.Number("I1")) / Sine(g.Number("R2")), 3, p.Where);
        ExpectShown(a[1], c / a[0], 3, p.Where);
        break;
      case 4: {
        const double i = g.Number("I1"), r = std::asin(Sine(i) * n1 / n2) * 180 / kPi;
        ExpectShown(a[0], r, 4, p.Where);
        EXPECT_LE(r, 26) << p.Where;
        // Lateral shift of a plate of thickness L: d = L · sin(i − r) / cos r.
        const double shift = g.Number("L") * std::sin((i - r) * kPi / 180) / std::cos(r * kPi / 180);
        ExpectShown(a[1], shift, 3, p.Where);
        break;
      }
      default: {
        // 5: the speed in the first medium; 8: in the second (from air).
        ExpectShown(n1 * Sine(a[0]), n2 * Sine(g.Number("R2")), 4, p.Where);
        ExpectShown(a[1], c / (variant % 10 == 5 ? n1 : n2), 3, p.Where);
      }
    }
  }
}

TEST_F(OpticsTest, PhotonsAndWavesFollowLambdaAndPlanck) {
  for (int variant = 0; variant < 240; ++variant) {
    const Made p = Make(1, variant, variant + 7);
    const auto& g = p.Given;
    const auto& a = p.Answers;
    // A missing placeholder gives 0, and that value goes unused in the sub-kinds that lack it. MHz
    // and nm texts are scaled to Hz and m.
    const double f = g.Text("F").empty() ? 0 : NumberValue(g.Text("F")) * (Has(g.Text("F"), "MHz") ? 1e6 : 1);
    const double wavelength = g.Text("L").empty() ? 0 : NumberValue(g.Text("L")) * (Has(g.Text("L"), "nm") ? 1e-9 : 1);
    switch (variant % 8) {
      case 0: ExpectShown(a[0], c / f, 3, p.Where); break;
      // The answer is in MHz, hence the factor 1e6.
      case 1: ExpectShown(a[0] * 1e6, NumberValue(g.Text("E")) / h, 3, p.Where); break;
      // The second answer is the first divided by 1000.
      case 2: ExpectShown(a[0], c / wavelength, 3, p.Where); ExpectShown(a[1] * 1000, a[0], 3, p.Where); break;
      case 3: ExpectShown(a[0], h * f, 3, p.Where); break;
      // The answer is in nm, hence the factor 1e-9.
      case 4: ExpectShown(a[0] * 1e-9, c / f, 3, p.Where); break;
      case 5: ExpectShown(a[0], h * c / wavelength, 3, p.Where); break;
      case 6: ExpectShown(a[0], c / f, 3, p.Where); ExpectShown(a[1] * 1e-9, c / f, 3, p.Where); break;
      default: ExpectShown(a[0], c / wavelength, 3, p.Where);
    }
    // Every statement must end with ".&LF".
    EXPECT_EQ(txt::Right(p.Statement, 4), ".&LF") << p.Where;
  }
}

// Where a statement prints a given rounded, the answer is worked from the
// printed value. The probe carries only the placeholders the shipped texts print.
class OpticsAsPrintedTest : public OpticsTest {
 protected:
  // The probe is swapped in the constructor so SetUp writes the narrowed text.
  OpticsAsPrintedTest() { probe_ = OpticsProbe().PrintedOnly("ENG_MGE_FIS.lmo"); }
};

TEST_F(OpticsAsPrintedTest, PhotonAndIndexAnswersFromRoundedGivens) {
  using gen_test::ExpectToPrintedFigures;
  const struct {
    int type, period, offset;
  } rows[] = {{1, 8, 1}, {1, 8, 2}, {1, 8, 7}, {2, 10, 7}, {2, 10, 9}};
  for (const auto& row : rows)
    for (int round = 0; round < 150; ++round) {
      // Only one sub-kind per row is visited. Row {2, 10, 9} at round 3 gives variant 39 and seed
      // 122.
      const int variant = row.period * round + row.offset;
      const Made p = Make(row.type, variant, static_cast<std::uint64_t>(variant + 83));
      const auto& g = p.Given;
      const auto& a = p.Answers;
      // Keys 11, 12 and 17 are photon sub-kinds, while 27 and 29 fall to the default.
      switch (10 * row.type + row.offset) {
        case 11:
          // A radio photon's printed energy: f = E / h, in MHz.
          ExpectToPrintedFigures(a[0], NumberValue(g.Text("E")) / h / 1e6, 4, p.Where);
          break;
        case 12: {
          // The printed wavelength of a station: f = c / λ, a whole number of kHz.
          const double f = c / g.Number("L");
          ExpectToPrintedFigures(a[0], f, 3, p.Where);
          ExpectToPrintedFigures(a[1], f / 1000, 3, p.Where);
          break;
        }
        case 17: {
          const std::string& l = g.Text("L");
          ExpectToPrintedFigures(a[0], c / (NumberValue(l) * (Has(l, "nm") ? 1e-9 : 1)), 3, p.Where);
          break;
        }
        default: {
          // The index from the printed limit angle: sin L = n2 / n1, two decimals drawn.
          const double sine = Sine(Degrees(g.Text("LIM")));
          // Offset 7 gives n1 · sin L. Offset 9 gives the index whose reciprocal is sin L.
          const double index = row.offset == 7 ? g.Number("N1") * sine : 1 / sine;
          ExpectToPrintedFigures(a[0], index, 3, p.Where);  // hundredths of an index from 1.2 up
        }
      }
    }
}

// The worked examples, recomputed the way the routines print them.
// The worked examples as printed: mirror R = 40 (convex), s = -60, y = 10 under
// the default signs; lens f' = 20, s = -60, y = 10; 1.60 to 1.20 at 30 degrees;
// 100 MHz. The image phrases come from the routine's own phrase builder.
TEST_F(OpticsTest, WorkedExamples) {
  // s' = R·s/(2s − R) = 40·(−60)/(−160) = 15, which prints as −15 under the default signs. The
  // lens gives f·s/(s + f) = −1200/−40 = 30.
  const double mirrorImage = 40.0 * -60 / (2 * -60 - 40.0), lensImage = 20.0 * -60 / (-60 + 20.0);
  const struct {
    const char* what;
    double value;
    int figures;
    const char* printed;
  } cases[] = {
      {"mirror focal length", -1 * 40.0 / 2, 4, "-20"},
      {"mirror image", -1 * mirrorImage, 4, "-15"},
      {"mirror image height", -mirrorImage * 10 / -60, 3, "2&.5"},
      {"lens image", lensImage, 4, "30"},
      {"lens image height", 10 * lensImage / -60, 3, "-5"},
      {"refraction angle", std::asin(Sine(30) * 1.6 / 1.2) * 180 / kPi, 4, "41&.81"},
      {"speed in the second medium", c / 1.2, 3, "2&.50&E8"},
      {"FM wavelength", c / 100e6, 4, "3"},
  };
  // For example, 3e8 / 1.2 = 2.5e8 to three figures prints as "2&.50&E8".
  for (const auto& k : cases) EXPECT_EQ(SignificantMarkup(k.value, k.figures), k.printed) << k.what;
  // The mirror image at 15 gives m = −15/−60 = 0.25: virtual, smaller and upright.
  EXPECT_EQ(opt::ImageDescription(mirrorImage < 0, -mirrorImage / -60), "Img_Virtual, Img_Menor Img_yDerecha");
  // The lens gives m = 30/−60 = −0.5: real, smaller and inverted.
  EXPECT_EQ(opt::ImageDescription(lensImage > 0, lensImage / -60), "Img_Real, Img_Menor Img_eInvertida");
  // Only a magnification of exactly 1 yields Img_MismoTam.
  EXPECT_EQ(opt::ImageDescription(true, 1), "Img_Real, Img_MismoTam Img_yDerecha");
}

TEST_F(OpticsTest, FlippedSignSettingsFlipOnlyTheSignedLengths) {
  // What a flip changes in each sub-kind's solution numbers: 1 flips, 0 stays.
  const std::vector<std::vector<int>> mirrors = {{1, 1, 1}, {1, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 0},
                                                 {1, 1, 1}, {1, 1, 1}, {},        {1, 1, 1}, {1, 1, 1}};
  const std::vector<std::vector<int>> lenses = {{1, 1, 0}, {1, 1}, {1, 0}, {1, 1, 0}, {1, 1},    {},
                                                {1, 1, 0}, {1, 1}, {1, 0}, {1, 1, 0}, {1, 1, 1}, {1}};
  struct Run {
    std::string Statement, Solution;
  };
  std::vector<Run> plain;
  const auto runAll = [](std::vector<Run>& out) {
    for (int type : {1, 2, 3, 4})
      for (int variant = 0; variant < 36; ++variant) {
        const auto p = Generate(kOpt, type, variant, 1, 100 + variant);
        out.push_back({p.Statement, p.Solution});
      }
  };
  runAll(plain);
  // A fresh settings file keeps these reversed signs out of the shared settings. The file is
  // restored below and the generators are prepared again, so later tests see the defaults.
  platform::SetSettingsFile(testing_support::FreshFolder("optics-signs") / "settings.ini");
  // Every sign the other way round from its default.
  for (const char* key : {"POS_OBJ", "POS_IMG", "POS_FOC", "POS_RAD"}) platform::SaveSetting("OPT_GEO_ESP", key, "1");
  platform::SaveSetting("OPT_GEO_LEN", "POS_OBJ", "1");
  for (const char* key : {"POS_IMG", "POS_FOC", "POS_RAD"}) platform::SaveSetting("OPT_GEO_LEN", key, "-1");
  // Reloading applies the saved signs to Notation before the second run.
  PrepareGenerators();
  EXPECT_EQ(Notation().OpticsSignMirror, (std::array<double, 5>{0, 1, 1, 1, 1}));
  EXPECT_EQ(Notation().OpticsSignLens, (std::array<double, 5>{0, 1, -1, -1, -1}));
  std::vector<Run> flipped;
  runAll(flipped);
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
  PrepareGenerators();

  ASSERT_EQ(plain.size(), flipped.size());
  for (size_t k = 0; k < plain.size(); ++k) {
    // The index maps back to type and variant: k = 40 gives type 2, variant 4.
    const int type = static_cast<int>(k / 36) + 1, variant = static_cast<int>(k % 36);
    const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) + ": " +
                              plain[k].Solution + " / " + flipped[k].Solution;
    EXPECT_EQ(plain[k].Statement, flipped[k].Statement) << where;
    const std::vector<double> before = SolutionNumbers(plain[k].Solution), after = SolutionNumbers(flipped[k].Solution);
    ASSERT_EQ(before.size(), after.size()) << where;
    std::vector<int> mask(before.size(), 0);
    // Types 1 and 2 keep an all-zero mask, so none of their numbers may change sign.
    if (type == 3) mask = mirrors[variant % 10];
    if (type == 4) mask = lenses[variant % 12];
    ASSERT_EQ(mask.size(), before.size()) << where;
    // A flipped number must be the exact negation, and every other number must be unchanged.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], mask[i] ? -before[i] : before[i]) << where;
    // Words do not change: the solutions differ only in minus signs.
    EXPECT_EQ(txt::ReplaceAll(plain[k].Solution, "-", ""), txt::ReplaceAll(flipped[k].Solution, "-", "")) << where;
  }
}

// The shipped statements show only what their sub-kind gives: magnitudes, never
// the asked value (a limit angle through "%LIM%", not the fifteen digits of "%I1%").
TEST(OpticsTexts, StatementsShowOnlyTheirGivens) {
  const struct {
    const char* key;
    std::set<std::string> allowed;
  } cases[] = {
      {"PLOEM_radFM_F>L", {"F"}}, {"PLOEM_rad_E>F", {"E"}}, {"PLOEM_rad_L>F", {"L"}}, {"POLEM_luz_F>E", {"F"}},
      {"PLOEM_ema_F>L", {"F"}}, {"POLEM_gam_L>E", {"L"}}, {"PLOEM_luz_F>L", {"F"}}, {"PLOEM_luz_L>F", {"L"}},
      {"Dato_Planck", {}}, {"Dato_veLuz_Planck", {}}, {"Dato_veloc_luz3E8", {}},
      {"OptRef_i_n1_n2>r_v2", {"N1", "N2", "I1"}}, {"OptRef_n1_n2>Alim", {"N1", "N2"}},
      {"OptRef_Prisma_i_n1_n2>r1_i2_des", {"N1", "N2", "I1", "FI"}}, {"OptRef_i_r_n1>n2_v2", {"N1", "I1", "R2"}},
      {"OptRef_Lam_i_n1_n2>d", {"N1", "N2", "I1", "L"}}, {"OptRef_r_n1_n2>i_v2", {"N1", "N2", "R2"}},
      {"OptRef_i_n1_n2>r_v2BIS", {"N1", "N2", "I1"}}, {"OptRef_Alim_n1>n2", {"N1", "LIM"}},
      {"OptRef_r_n1_n2>i_v2BIS", {"N1", "N2", "R2"}}, {"OptRef_Alim_n1>n2BIS", {"N2", "LIM"}},
      {"Espe_S_AL>R_SP_FP_1", {"ABSS", "AL"}}, {"Espe_S_AL>R_SP_FP_2", {}},
      {"Espe_ccv_R_Y_S(sp_menor_Fp)>fp_sp_yp", {"Y", "ABSS", "ABSR"}},
      {"Espe_cvx_R_Y_S(s<fp)>fp_sp_yp", {"Y", "ABSS", "ABSR"}},
      {"Espe_ccv_R_Y_S(fp<s<0)>fp_sp_yp", {"Y", "ABSS", "ABSR"}},
      {"Espe_cvx_R_AL(0<AL<1)>fp_sp_yp", {"ABSR", "AL"}}, {"Espe_ccv_R_AL_(AL>1_or_AL<0)<fp_sp_yp", {"ABSR", "AL"}},
      {"Espe_ccv_R_Y_S_(s=fp)>sp=oo", {"ABSS", "ABSR"}},
      {"Opt_len_converg_P_S_Y>FP_SP_YP_timag", {"P", "Y", "ABSS"}}, {"Opt_Len_div_P_S_Y>FP_SP_YP", {"P", "Y", "ABSS"}},
      {"Opt_len_conve_FP_AL(-1_0)>Sp_s", {"ABSFP", "AL"}}, {"Opt_Len_div_FP_AL(0_1)>SP_S", {"ABSFP", "AL"}},
      {"Opt_Len_conv_FP_AL(1_oo)>SP_S", {"ABSFP", "AL"}}, {"Opt_Len_conv_FP_Y_S>SP_YP_tip", {"Y", "ABSS", "ABSFP"}},
      {"Opt_Len_div_FP_S_Y>SP_YP", {"Y", "ABSS", "ABSFP"}},
      {"Opt_Len_Biccav_R1R2_n_Y_s>FP_SP_YP", {"N", "ABSR1", "ABSR2", "Y", "ABSS"}},
      {"Opt_Len_Biconv_R1R2_n_Y_s>FP_SP_YP", {"N", "ABSR1", "ABSR2", "Y", "ABSS"}},
      {"Opt_Len_conv_SP_oo", {"ABSS", "ABSFP"}}, {"Opt_Len_conv_SP_AL(1_oo)>FP_S_P", {"ABSSP", "AL"}},
      {"Opt_2Lentes_conv_conv", {"ABSFP1", "ABSFP2"}}, {"Opt_2Lentes_conv_dive", {"ABSFP1", "ABSFP2"}},
      {"Opt_2Lentes_dive_dive", {"ABSFP1", "ABSFP2"}},
  };
  for (const auto& c : cases) gen_test::ExpectShippedPlaceholders("ENG_MGE_FIS.lmo", c.key, c.allowed);
}

}  // namespace
