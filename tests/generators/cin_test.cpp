// The kinematics module: every problem's answers checked against its givens
// by the physics, with the givens read back through a probe text module; the
// sub-kinds of a group; the worked examples; a sweep over variants and groups.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "core/generation/problem_context.h"
#include "core/text/text_util.h"
#include "generators/common/well_echo.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/registry.h"
#include "generators/zuvovur/cin/cin_routines.h"
#include "platform/random.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/markup_evaluator.h"
#include "tests/generators/common/physics_probe.h"
#include "tests/test_support.h"

namespace {

using gen_test::GenerateInGroup;
using gen_test::NumberValue;
using gen_test::PhysicsProbe;

// Gravity as the statements print it, 9.8 m/s², used in every formula below.
constexpr double g = 9.8;
const char* const kModule = "ANEU_FISI_CIN";

// Each Statement call names a key of the "CIN" probe and the placeholders Read should give back
// for it, and returns the probe so calls chain. Keys given to Word carry no placeholders. SetUp
// writes the module text built from this as the language file.
PhysicsProbe KinematicsProbe() {
  PhysicsProbe p("CIN");
  // The nine accelerated-motion keys share these placeholders, so Read returns all of them
  // whichever sub-kind was drawn.
  const std::vector<std::string> motion = {"UOBJ", "Y0", "V0", "VF", "T", "A", "S"};
  p.Statement("Tiro_horizontal", {"UOBJ", "OBJ", "ORI", "V0X", "Y0"})
      .Statement("Tiro_obli_desde_suelo", {"UOBJ", "V0", "ALFA", "Y0"})
      .Statement("Tiro_obli_desde_y0", {"UOBJ", "V0", "Y0", "ALFA"});
  for (const char* key : {"MRUA_V0_a_t>V_S", "MRUA_v0_v_t>a_S", "MRUA_v0_v_s>a_t", "MRUD_v0_t>a_s", "MRUD_V0_s>a_t",
                          "TiroVsuelo_v0>Ymax_tymax", "Caida_libre_v0nula_Y0", "Caida_libre_v0NOnula_Y0",
                          "TiroV_y0_v0>Ymax_tymax"})
    p.Statement(key, motion);
  p.Statement("Cin_piedra_pozo_eco", {"T", "VS"});
  for (const char* key : {"W_R_T>An_Vue", "V_R>W_An", "An_R_T>W_V_Vue", "Vue_T_V>W_R_An"})
    p.Statement(key, {"UOBJ", "W", "T", "R", "V", "AN", "VUE"});
  p.Statement("Comp_Acel_intrins", {"UOBJ", "RT", "T"}).Statement("Unid_veloc_movil", {"UOBJ", "V", "U"});
  for (const char* key : {"Vel_m/s>km/h_dist", "Dist_tiempo>m/s_m/min", "Vel_km/h>m/s_tiem"})
    p.Statement(key, {"VMS", "TMIN", "SM", "TS", "VKMH"});
  for (const char* key : {"Dis_VA_VB>t_SA", "Dis_VA_VB_dtB>t_SA", "VA_AcelB>t_SA"})
    p.Statement(key, {"D", "VA", "VB", "AC", "DT"});
  for (const char* key : {"Lista_moviles", "Lista_Obj_tiroH", "Lista_Ori_tiroH", "Lista_Obj_tiroOB", "Obj_Gira",
                          "Vueltas", "Caida_libre>tsuelo_Vsuelo"})
    p.Word(key);
  return p;
}

// The numbers of an answer line in order (labels, "&SP=" and powers of units left out).
std::vector<double> AnswerNumbers(const std::string& solution) {
  // The "&SP=n:" prefix and bold labels like "&+Ba)&-B" are removed first, then "^2", so neither
  // the 10 of the prefix nor the 2 of m/s^2 is read as an answer. Numbers use "&." as the decimal
  // point and "&E" for an exponent, so "&SP=10:&+Ba)&-B& 2&.02 s …" yields 2.02 first.
  std::string s = std::regex_replace(solution, std::regex(R"(&SP=\d+:|&\+B[a-z]\)(?: &-B|&-B))"), " ");
  s = txt::ReplaceAll(s, "^2", "");
  static const std::regex kNumber(R"(-?\d+(?:&\.\d+)?(?:&E[-+]?\d+)?)");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kNumber); it != std::sregex_iterator(); ++it)
    out.push_back(NumberValue(it->str()));
  return out;
}

class KinematicsTest : public testing_support::ProgramFolderTest {
 protected:
  // The base setup runs first. The probe's text is then written before PrepareGenerators, so the
  // statements produced carry the probe's readable fields.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Write("lang/ENG_MGE_FIS.lmo", probe_.ModuleText());
    PrepareGenerators();
  }
  struct Generated {
    PhysicsProbe::Reading Given;
    std::vector<double> Answers;
    std::string Solution;
  };
  // Makes one item at the given group place, checks that a routine ran, and returns the probe's
  // reading of the statement, the answer numbers and the raw solution for failure messages.
  Generated Make(int type, int variant, std::uint64_t seed, int groupSize = 1, int groupIndex = 1) {
    const auto p = GenerateInGroup(kModule, type, variant, 1, groupSize, groupIndex, seed);
    EXPECT_TRUE(p.RoutineFound) << type;
    return {probe_.Read(p.Statement), AnswerNumbers(p.Solution), p.Solution};
  }
  // Kept as a member so a derived fixture can replace it in its constructor, which runs before
  // SetUp writes its text.
  PhysicsProbe probe_ = KinematicsProbe();
};

TEST_F(KinematicsTest, HorizontalLaunchAnswersFollowFromTheGivens) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    // The seed doubles as the variant, giving 40 different draws.
    const auto p = Make(1, static_cast<int>(seed), seed);
    const double v0 = p.Given.Number("V0X"), y0 = p.Given.Number("Y0");
    ASSERT_EQ(p.Answers.size(), 3u) << p.Solution;
    // Fall time from y0 = g t²/2. For y0 = 20 m this is 2.0203 s, printed as 2.02, and v0 = 100
    // m/s gives a range of about 202 m.
    const double t = std::sqrt(2 * y0 / g);
    EXPECT_NEAR(p.Answers[0], t, 0.005);
    EXPECT_NEAR(p.Answers[1], v0 * t, 0.05);
    // Working from the printed time matches the module's arithmetic: 9.8·2.02 = 19.796 and √(100²
    // + 19.796²) = 101.94, the example's printed speed.
    const double vy = g * p.Answers[0];  // from the printed time
    EXPECT_NEAR(p.Answers[2], std::sqrt(v0 * v0 + vy * vy), 0.005);
  }
}

TEST_F(KinematicsTest, ObliqueLaunchAnswersFollowFromTheGivens) {
  for (int variant = 0; variant < 40; ++variant) {
    const auto p = Make(10, variant, 100 + variant);
    // Converts degrees to radians, with π taken as acos(−1).
    const double v0 = p.Given.Number("V0"), alpha = p.Given.Number("ALFA") * std::acos(-1.0) / 180;
    const double vx = v0 * std::cos(alpha), vy = v0 * std::sin(alpha);
    ASSERT_EQ(p.Answers.size(), 4u) << p.Solution;
    // Time to the top is vy/g: for 10 m/s at 30°, vy = 5 m/s and the time is 0.51 s.
    EXPECT_NEAR(p.Answers[0], vy / g, 0.005);
    // Even variants launch from the ground and odd ones from a height; the statement key must
    // agree.
    if (variant % 2 == 0) {
      // From the ground: R = v0² sin 2α / g, H = v0² sin²α / 2g; y = 0 again at the printed flight time.
      EXPECT_EQ(p.Given.Key, "Tiro_obli_desde_suelo");
      EXPECT_NEAR(p.Answers[1], v0 * v0 * std::sin(alpha) * std::sin(alpha) / (2 * g), 0.05);
      EXPECT_NEAR(p.Answers[2], 2 * vy / g, 0.005);
      EXPECT_NEAR(p.Answers[3], v0 * v0 * std::sin(2 * alpha) / g, 0.05);
      const double t = p.Answers[2];
      // A flight time rounded by up to 0.005 s moves y by at most 0.005·|vy − g t|, the slope
      // there; the tiny term allows for a zero slope.
      EXPECT_NEAR(vy * t - g * t * t / 2, 0, 0.005 * std::fabs(vy - g * t) + 1e-9);
    } else {
      // From a height: y0 + vy·t − g·t²/2 = 0 at the flight time the range gives; energy gives the landing speed.
      EXPECT_EQ(p.Given.Key, "Tiro_obli_desde_y0");
      const double y0 = p.Given.Number("Y0");
      EXPECT_NEAR(p.Answers[1], y0 + vy * vy / (2 * g), 0.05);
      // The range is vx·t, so the flight time is recovered from the printed range.
      const double t = p.Answers[2] / vx;
      // The range's rounding of 0.05 m becomes 0.05/vx in time, scaled by the slope of y.
      EXPECT_NEAR(y0 + vy * t - g * t * t / 2, 0, 0.05 / vx * std::fabs(vy - g * t) + 1e-6);
      EXPECT_NEAR(p.Answers[3], std::sqrt(v0 * v0 + 2 * g * y0), 0.005);
    }
  }
}

TEST_F(KinematicsTest, AcceleratedMotionAnswersFollowFromTheGivens) {
  std::set<std::string> keys;
  // variant % 9 + 1 picks the sub-kind, so 90 variants draw each of the nine ten times; variant 16
  // gives 8, the well.
  for (int variant = 0; variant < 90; ++variant) {
    const auto p = Make(2, variant, 300 + variant);
    const auto& r = p.Given;
    keys.insert(r.Key);
    const auto& x = p.Answers;
    const int k = variant % 9 + 1;
    if (k == 8) {  // the well: the depth heard after T
      ASSERT_EQ(x.size(), 1u) << p.Solution;
      const double h = x[0], vs = NumberValue(r.Text("VS"));
      EXPECT_EQ(r.Key, "Cin_piedra_pozo_eco");
      // The heard time is the fall √(2h/g) plus the sound's return h/vs: h = 20 m and vs = 340 m/s
      // give 2.0203 + 0.0588 = 2.0791, printed as 2.079.
      EXPECT_NEAR(NumberValue(r.Text("T")), std::sqrt(2 * h / g) + h / vs, 0.0006);
      continue;
    }
    const double v0 = r.Number("V0"), v = r.Number("VF"), t = r.Number("T"), a = r.Number("A"), s = r.Number("S");
    ASSERT_EQ(x.size(), 2u) << p.Solution;
    switch (k) {
      case 1:  // v = v0 + at, s = v0 t + a t²/2
        EXPECT_DOUBLE_EQ(x[0], v0 + a * t);
        EXPECT_DOUBLE_EQ(x[1], v0 * t + a * t * t / 2);
        break;
      case 2:  // the printed a and s satisfy v = v0 + at and v² − v0² = 2as
      case 3:
        // Sub-kind 2 prints a then s, and sub-kind 3 prints a then t, so x[1] stands for s or t
        // and the given fills in the other.
        EXPECT_NEAR(v * v - v0 * v0, 2 * x[0] * (k == 2 ? x[1] : s), 1e-6);
        EXPECT_NEAR(v, v0 + x[0] * (k == 3 ? x[1] : t), 1e-9);
        break;
      case 4:  // braking to rest: 0 = v0 + at, 0 − v0² = 2as
      case 5:
        // Braking to rest needs a negative acceleration.
        EXPECT_LT(x[0], 0);
        // Sub-kind 4 prints a then s from the given t; sub-kind 5 prints a then t from the given
        // s.
        EXPECT_NEAR(0, v0 + x[0] * (k == 5 ? x[1] : t), 1e-9);
        EXPECT_NEAR(-v0 * v0, 2 * x[0] * (k == 4 ? x[1] : s), 1e-6);
        break;
      case 6:  // vertical launch: at the top v = 0
        // For v0 = 29.4 m/s the top comes at 3 s and 29.4²/19.6 = 44.1 m up, as in the worked
        // example.
        EXPECT_NEAR(x[0], v0 / g, 1e-9);
        EXPECT_NEAR(x[1], v0 * v0 / (2 * g), 1e-6);
        break;
      case 7:  // free fall through the height S: v² = v0² + 2gS, S = v0 t + g t²/2
        // Here x[0] is the fall time and x[1] the landing speed.
        EXPECT_NEAR(x[1] * x[1], v0 * v0 + 2 * g * s, 1e-6);
        EXPECT_NEAR(s, v0 * x[0] + g * x[0] * x[0] / 2, 1e-6);
        // The key depends on whether the drawn v0 is zero.
        EXPECT_EQ(r.Key, v0 == 0 ? "Caida_libre_v0nula_Y0" : "Caida_libre_v0NOnula_Y0");
        EXPECT_EQ(txt::Trim(r.Tail), "Caida_libre>tsuelo_Vsuelo");
        break;
      case 9:  // from a height: top at y0 + v0²/2g
        EXPECT_NEAR(x[0], v0 / g, 1e-9);
        EXPECT_NEAR(x[1], r.Number("Y0") + v0 * v0 / (2 * g), 1e-6);
        break;
    }
  }
  EXPECT_EQ(keys.size(), 10u);  // nine sub-kinds, the free fall with both keys
}

TEST_F(KinematicsTest, AcceleratedMotionSpreadsItsSubKindsOverAGroup) {
  // The sub-kind shows through the statement key.
  const char* const keyOf[] = {"",
                               "MRUA_V0_a_t>V_S",
                               "MRUA_v0_v_t>a_S",
                               "MRUA_v0_v_s>a_t",
                               "MRUD_v0_t>a_s",
                               "MRUD_V0_s>a_t",
                               "TiroVsuelo_v0>Ymax_tymax",
                               "Caida_libre",
                               "Cin_piedra_pozo_eco",
                               "TiroV_y0_v0>Ymax_tymax"};
  // Keys are matched by prefix, so "Caida_libre" covers both free-fall keys; an unknown key gives
  // 0 and fails the range check.
  const auto subKind = [&](const std::string& key) {
    for (int k = 1; k <= 9; ++k)
      if (txt::StartsWith(key, keyOf[k])) return k;
    return 0;
  };
  struct Case {
    int size, index, low, high;
  };
  // Each case is a group size, a place, and the sub-kinds that place must draw. A group of 2
  // splits them into 1–4 and 5–9, groups of 3 and 4 use thirds, and place 4 of 4 repeats 7–9.
  const Case cases[] = {{2, 1, 1, 4}, {2, 2, 5, 9}, {3, 1, 1, 3}, {3, 2, 4, 6}, {3, 3, 7, 9},
                        {4, 1, 1, 3}, {4, 2, 4, 6}, {4, 3, 7, 9}, {4, 4, 7, 9}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int variant = 0; variant < 30; ++variant) {
      const int k = subKind(Make(2, variant, 7 + variant, c.size, c.index).Given.Key);
      EXPECT_GE(k, c.low) << c.size << "/" << c.index;
      EXPECT_LE(k, c.high) << c.size << "/" << c.index;
      seen.insert(k);
    }
    // Every sub-kind in the place's range must turn up among the 30 variants.
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.size << "/" << c.index;
  }
}

TEST_F(KinematicsTest, CircularMotionAnswersFollowFromTheGivens) {
  const double pi = std::acos(-1.0);
  for (int variant = 0; variant < 40; ++variant) {
    const auto p = Make(3, variant, 500 + variant);
    const auto& r = p.Given;
    const auto& x = p.Answers;
    // The radius is printed in centimetres.
    const double w = r.Number("W"), radius = r.Number("R") / 100, t = r.Number("T");
    const bool kmh = txt::Contains(r.Text("V"), "km/h");
    // A speed printed in km/h is divided by 3.6 to give m/s.
    const double vGiven = r.Number("V") / (kmh ? 3.6 : 1);
    switch (variant % 4) {
      case 0:  // ω, v, an, N
        ASSERT_EQ(x.size(), 4u) << p.Solution;
        // rpm to rad/s is π/30. 60 rpm gives 6.28 rad/s; with R = 50 cm that gives v = 3.14 m/s
        // and an = 19.72 m/s².
        EXPECT_NEAR(x[0], pi * w / 30, 0.005);
        EXPECT_NEAR(x[1], x[0] * radius, 0.005 * radius + 0.005);
        EXPECT_NEAR(x[2], x[1] * x[1] / radius, 0.005);  // from the rounded v
        EXPECT_NEAR(x[3], w * t / 60, 0.005);
        EXPECT_LT(x[2], 1000);
        break;
      case 1:  // ω = W (rpm), an
        ASSERT_EQ(x.size(), 3u) << p.Solution;
        // ω is worked from the printed speed; the turns a minute are whole.
        EXPECT_NEAR(x[0], pi * x[1] / 30, pi / 60 + 0.005);
        EXPECT_NEAR(x[0] * radius, vGiven, 0.01 * vGiven + 0.01);
        EXPECT_NEAR(x[2] * radius, vGiven * vGiven, 0.01 * vGiven * vGiven + 0.01);
        break;
      case 2:  // v, ω = W, N
        ASSERT_EQ(x.size(), 4u) << p.Solution;
        // an = v²/R from the printed v; a rounding of 0.005 in v shifts v² by about 0.01·v.
        EXPECT_NEAR(x[0] * x[0] / radius, r.Number("AN"), 0.01 * x[0] / radius + 0.006);
        EXPECT_NEAR(x[1], pi * x[2] / 30, pi / 60 + 0.005);
        // Turns = rpm·t/60, with half an rpm of slack spread over t seconds.
        EXPECT_NEAR(x[3], x[2] * t / 60, t / 120 + 0.005);
        break;
      case 3: {  // ω = W, R, an, from N turns in T
        ASSERT_EQ(x.size(), 4u) << p.Solution;
        // Turns over T seconds, times 60, give the rpm.
        EXPECT_NEAR(x[1], r.Number("VUE") / t * 60, 0.005 * 60 / t + 1e-9);
        EXPECT_NEAR(x[0], pi * x[1] / 30, pi / 60 + 0.005);
        // Here R is printed in centimetres, hence the division by 100.
        EXPECT_NEAR(x[0] * x[2] / 100, vGiven, 0.01 * vGiven + 0.01);
        EXPECT_NEAR(x[3], vGiven * vGiven / (x[2] / 100), 0.01 * x[3] + 0.01);
        break;
      }
    }
  }
}

// Where a statement prints a given rounded, the answer is worked from the
// printed value. The probe carries only the placeholders the shipped texts print.
class KinematicsAsPrintedTest : public KinematicsTest {
 protected:
  // The constructor runs before SetUp, so the narrowed probe is the one written as the language
  // file.
  KinematicsAsPrintedTest() { probe_ = KinematicsProbe().PrintedOnly("ENG_MGE_FIS.lmo"); }
};

TEST_F(KinematicsAsPrintedTest, CircularMotionAnswersFromRoundedGivens) {
  const double pi = std::acos(-1.0);
  // A value written to hundredths is the worked one so rounded; the turns a minute are whole.
  const auto hundredths = [](double printed, double worked, const std::string& where) {
    EXPECT_LE(std::abs(printed - worked), 0.005 + 1e-9) << where << "\n  worked from the printed givens " << worked;
  };
  for (int round = 0; round < 150; ++round)
    for (const int s : {1, 2, 3}) {
      // variant = 4·round + s keeps variant % 4 equal to s, so only cases 1 to 3 are drawn: 450
      // problems in all.
      const int variant = 4 * round + s;
      const auto p = Make(3, variant, static_cast<std::uint64_t>(variant + 101));
      const auto& r = p.Given;
      const auto& x = p.Answers;
      const std::string& where = p.Solution;
      ASSERT_EQ(x.size(), s == 1 ? 3u : 4u) << where;
      // The speed in m/s, printed in m/s or in km/h.
      const auto speed = [&] { return r.Number("V") / (txt::Contains(r.Text("V"), "km/h") ? 3.6 : 1); };
      if (s == 1) {  // v and R
        const double radius = r.Number("R") / 100, v = speed(), w = v / radius;
        hundredths(x[0], w, where);
        // The rpm must equal the whole number nearest to ω·30/π.
        EXPECT_EQ(x[1], std::round(w * 30 / pi)) << where;
        hundredths(x[2], v * v / radius, where);
      } else if (s == 2) {  // an and R, then the turns in T
        const double radius = r.Number("R") / 100, v = std::sqrt(r.Number("AN") * radius), w = v / radius;
        hundredths(x[0], v, where);
        hundredths(x[1], w, where);
        EXPECT_EQ(x[2], std::round(w * 30 / pi)) << where;
        // Turns in T are ω·T/2π.
        hundredths(x[3], w * r.Number("T") / (2 * pi), where);
      } else {  // N turns in T and v
        const double w = 2 * pi * r.Number("VUE") / r.Number("T"), v = speed();
        hundredths(x[0], w, where);
        EXPECT_EQ(x[1], std::round(w * 30 / pi)) << where;
        // R = v/ω in centimetres, printed whole, so half a centimetre of slack.
        EXPECT_LE(std::abs(x[2] - v / w * 100), 0.5 + 1e-9) << where;  // whole centimetres
        hundredths(x[3], v * w, where);
      }
    }
}

TEST_F(KinematicsTest, IntrinsicAccelerationMatchesTheCalculus) {
  for (int variant = 0; variant < 30; ++variant) {
    const auto p = Make(5, variant, 700 + variant);
    // The position vector "...= X i + Y j": the component with t^3 is B t³ + D, the other A t² + C.
    std::string vec = p.Given.Text("RT");
    vec = vec.substr(vec.find("=& ") + 3);
    const size_t i = vec.find("&+B#VED(i#VED)&-B");
    const size_t j = vec.find("&+B#VED(j#VED)&-B");
    ASSERT_NE(i, std::string::npos);
    ASSERT_NE(j, std::string::npos);
    // 17 is the length of the i marker, so second runs from just after it to the j marker.
    std::string first = vec.substr(0, i), second = vec.substr(i + 17, j - i - 17);
    // Skips the "+& " that joins the two components.
    second = second.substr(second.find("+& ") + 3);
    const auto value = [](const std::string& c, double t) {
      return gen_test::ComplexValueOf(txt::ReplaceAll(c, "& ", " "), {{'t', t}}).real();
    };
    const bool firstCubic = txt::Contains(first, "^3");
    const std::string& quad = firstCubic ? second : first;
    const std::string& cubic = firstCubic ? first : second;
    // A component's value at 1 minus its value at 0 cancels the constant: A t² + C gives A, and B
    // t³ + D gives B.
    const double A = value(quad, 1) - value(quad, 0), B = value(cubic, 1) - value(cubic, 0);
    const std::string& instant = p.Given.Text("T");
    const double t0 = NumberValue(instant.substr(instant.find("=& ") + 3));

    const std::string& s = p.Solution;
    const size_t b = s.find("&+Bb)");
    const size_t c = s.find("&+Bc)");
    const std::string tangential = s.substr(s.find("_t& =& ") + 7, b - s.find("_t& =& ") - 7);
    const std::string normal = s.substr(s.find("_n& =& ") + 7, c - s.find("_n& =& ") - 7);
    for (double t : {0.5, 1.0, 2.0, 3.7}) {
      // With v = (2At, 3Bt²), |v| = t·root; its derivative is the tangential formula and |v ×
      // a|/|v| is the normal one. A = B = 1 gives (4 + 18t²)/√(4 + 9t²). Both printed formulas are
      // evaluated at four instants.
      const double root = std::sqrt(4 * A * A + 9 * B * B * t * t);
      EXPECT_NEAR(value(tangential, t), (4 * A * A + 18 * B * B * t * t) / root, 1e-9) << tangential;
      EXPECT_NEAR(value(normal, t), 6 * A * B * t / root, 1e-9) << normal;
    }
    // ρ = |v|³ / |v × a| with v = (2At, 3Bt²), a = (2A, 6Bt).
    const double vx = 2 * A * t0, vy = 3 * B * t0 * t0, ax = 2 * A, ay = 6 * B * t0;
    // For A = B = 1 at t0 = 1: v = (2, 3), a = (2, 6), and 13^1.5/6 = 7.81.
    const double rho = std::pow(vx * vx + vy * vy, 1.5) / std::fabs(vx * ay - vy * ax);
    const double printed = p.Answers.back();
    // The allowed error grows with ρ: 0.5 above 1000, 0.05 above 100, and 0.005 otherwise.
    EXPECT_NEAR(printed, rho, rho > 1000 ? 0.5 : rho > 100 ? 0.05 : 0.005) << s;
  }
}

TEST_F(KinematicsTest, SpeedsAreTheSameInEveryUnit) {
  // 1 m/s = 3.6 km/h = 100 cm/s = 60 m/min.
  const auto inMetresPerSecond = [](const std::string& text) {
    const double x = NumberValue(text);
    if (txt::Contains(text, "km/h")) return x / 3.6;
    if (txt::Contains(text, "cm/s")) return x / 100;
    if (txt::Contains(text, "m/min")) return x / 60;
    return x;
  };
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    const auto p = Make(8, 0, seed);
    const double v = inMetresPerSecond(p.Given.Text("V"));
    std::vector<std::string> units;
    // Drops the 7-character "&SP=10:" and the 4-character ".&LF", then splits the list. For 15
    // m/s: 54 km/h, 1500 cm/s and 900 m/min all convert back to 15.
    for (const std::string& answer : txt::Split(p.Solution.substr(7, p.Solution.size() - 11), ",      ")) {
      EXPECT_NEAR(inMetresPerSecond(answer), v, 1e-9) << answer;
      // The unit is the text after the hard space.
      units.push_back(answer.substr(answer.find("& ") + 2));
    }
    // The answers come in the units the statement asks, in its order.
    const std::string asked = txt::ReplaceAll(txt::ReplaceAll(p.Given.Text("U"), "  &and  ", ","), ",  ", ",");
    EXPECT_EQ(txt::Split(asked, ","), units);
  }
  for (int variant = 0; variant < 30; ++variant) {
    const auto p = Make(12, variant, 900 + variant);
    const auto& r = p.Given;
    const double v = inMetresPerSecond(r.Text("VMS")), t = r.Number("TS"), s = r.Number("SM");
    // Type 12's givens must agree: distance = speed·seconds, and minutes = seconds/60.
    EXPECT_DOUBLE_EQ(s, v * t);
    EXPECT_DOUBLE_EQ(r.Number("TMIN"), t / 60);
    EXPECT_NE(t, 60);
    EXPECT_LT(s, 10000);
    std::vector<double> expected;
    // variant % 3 picks which pair is answered: km/h and metres, cm/s and m/min, or m/s and
    // seconds.
    if (variant % 3 == 0) expected = {v * 3.6, s};
    if (variant % 3 == 1) expected = {v * 100, v * 60};
    if (variant % 3 == 2) expected = {v, t};
    ASSERT_EQ(p.Answers.size(), 2u) << p.Solution;
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(p.Answers[k], expected[k], 1e-9) << p.Solution;
  }
}

TEST_F(KinematicsTest, EncounterBodiesAreAtOnePlaceAtThePrintedTime) {
  for (int variant = 0; variant < 60; ++variant) {
    const auto p = Make(11, variant, 1100 + variant);
    const auto& r = p.Given;
    const bool kmh = txt::Contains(r.Text("VA"), "km/h");
    const double vA = r.Number("VA") / (kmh ? 3.6 : 1);
    // The meeting time comes first, then A's distance.
    const double t = p.Answers[0], sA = p.Answers[1];
    // A starts at the origin and moves at constant speed.
    EXPECT_NEAR(sA, vA * t, 1e-6);
    if (variant % 3 == 2) {
      // B from rest at P with acceleration a reaches A's place.
      EXPECT_NEAR(r.Number("AC") * t * t / 2, sA, 1e-6);
      EXPECT_EQ(r.Text("VB"), "");
      EXPECT_LT(sA, 10000);
    } else {
      const double vB = r.Number("VB") / (kmh ? 3.6 : 1), d = r.Number("D");
      // Only variant % 3 == 1 has B leave DT seconds late.
      const double delay = variant % 3 == 1 ? r.Number("DT") : 0;
      // B, from the far end, is at d − vB (t − Δt) = sA.
      EXPECT_NEAR(d - vB * (t - delay), sA, 1e-6);
      if (variant % 3 == 0) {
        EXPECT_GT(d, 500);
        EXPECT_LT(d, 15000);
      } else {
        EXPECT_GT(vB, vA);
        EXPECT_LT(vA * delay, d);
      }
    }
  }
}

TEST_F(KinematicsTest, SweepOverVariantsGroupsAndItemCounts) {
  std::vector<int> variants;
  for (int v = 0; v <= 35; ++v) variants.push_back(v);
  // Adds one variant far beyond the range of the others.
  variants.push_back(8999);
  int problems = 0;
  for (int type : {1, 2, 3, 5, 8, 10, 11, 12}) {
    for (int variant : variants) {
      for (int size = 1; size <= 4; ++size) {
        for (int index = 1; index <= size; ++index) {
          for (int items : {1, 3, 30}) {
            // The running count is the seed, so every call draws differently.
            const auto p = GenerateInGroup(kModule, type, variant, items, size, index, ++problems);
            const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) +
                                      " group " + std::to_string(size) + "/" + std::to_string(index);
            ASSERT_FALSE(p.Statement.empty()) << where;
            // Every solution must open with "&SP=10:" and end with "&LF".
            ASSERT_TRUE(txt::StartsWith(p.Solution, "&SP=10:")) << where << p.Solution;
            EXPECT_EQ(txt::Right(p.Solution, 3), "&LF") << where;
            EXPECT_TRUE(p.RoutineFound) << where;
            EXPECT_EQ(p.MissedKeys, std::vector<std::string>{}) << where;
            EXPECT_NO_THROW(probe_.Read(p.Statement)) << where << p.Statement;
            for (const std::string* text : {&p.Statement, &p.Solution}) {
              EXPECT_TRUE(kit::UnfilledPlaceholders(*text).empty()) << where << *text;
              EXPECT_EQ(text->find("<ERROR"), std::string::npos) << where << *text;
              // A literal "inf" or "nan" anywhere in either text fails the test.
              for (const char* bad : {"inf", "nan"}) EXPECT_EQ(text->find(bad), std::string::npos) << where;
            }
          }
        }
      }
    }
  }
  RecordProperty("problems", problems);
}

// The worked examples, found among the draws: the first seed whose statement
// shows the example's givens must print the example's answers.
TEST_F(KinematicsTest, WorkedExamplesFromTheirGivens) {
  struct Case {
    int type, variant;
    std::map<std::string, std::string> givens;
    std::string solution;
  };
  const Case cases[] = {
      {1, 0, {{"V0X", "100& m/s"}, {"Y0", "20& m"}}, "&SP=10:&+Ba)&-B& 2&.02 s      &+Bb)&-B& 202 m      &+Bc)&-B& 101&.94 m/s.&LF"},
      {10, 0, {{"V0", "10& m/s"}, {"ALFA", "30°"}},
       "&SP=10:&+Ba)&-B& 0&.51& s     &+Bb)&-B& 1&.3& m     &+Bc)&-B& 1&.02& s     &+Bd)&-B& 8&.8& m.&LF"},
      {2, 5, {{"T", "3& s"}, {"V0", "29&.4& m/s"}}, "&SP=10:&+Ba)&-B& 3 s      &+Bb)&-B& 44&.1 m.&LF"},
      {2, 7, {{"T", "2&.079"}, {"VS", "340& m/s"}}, "&SP=10: 20 m.&LF"},
      {8, 0, {{"V", "15& m/s"}}, "&SP=10:54& km/h,      1500& cm/s,      900& m/min.&LF"},
      {11, 2, {{"AC", "2& m/s^2"}, {"VA", "10& m/s"}}, "&SP=10:&+Ba)&-B 10 s,      &+Bb)&-B 100 m.&LF"},
  };
  for (const Case& c : cases) {
    bool found = false;
    // Seeds are tried up to 200000. Only the first seed whose statement fields match every given
    // exactly is compared, and the search stops there.
    for (std::uint64_t seed = 1; seed <= 200000 && !found; ++seed) {
      const auto p = GenerateInGroup(kModule, c.type, c.variant, 1, 1, 1, seed);
      const auto r = probe_.Read(p.Statement);
      bool match = true;
      // A given that is missing from the statement's fields fails the match.
      for (const auto& [name, text] : c.givens) match = match && r.Fields.count(name) && r.Fields.at(name) == text;
      if (!match) continue;
      found = true;
      EXPECT_EQ(p.Solution, c.solution) << "type " << c.type;
    }
    EXPECT_TRUE(found) << "type " << c.type;
  }
}

// The worked examples whose givens the draws seldom meet, written from the given values.
TEST(KinematicsWorkedExamples, AnswersAsPrinted) {
  struct Case {
    std::string solution;
    std::vector<std::string> pieces;
  };
  // The routines are called directly with chosen values, and each listed piece must appear in the
  // result.
  const Case cases[] = {
      {cin::CircularMotionSolution(0, 60, 50, 10, 3.14, "turns"),
       {"6&.28& rad/s", "3&.14& m/s", "19&.72& m/s^2", "10& turns"}},
      {cin::NormalAccelerationMarkup(1, 1), {"6&+It&-I#N)(#SQR(9&+It&-I^2& +& 4#SQR)"}},
      {cin::TangentialAccelerationMarkup(1, 1), {"#COC(18&+It&-I^2& +& 4#N)(#SQR(9&+It&-I^2& +& 4#SQR)#COC)"}},
      {cin::TangentialAccelerationMarkup(2, 2), {"#COC(36&+It&-I^2& +& 8#N)(#SQR(9&+It&-I^2& +& 4#SQR)#COC)"}},
  };
  for (const Case& c : cases)
    for (const std::string& piece : c.pieces) EXPECT_NE(c.solution.find(piece), std::string::npos) << c.solution << " / " << piece;
  // A = B = 1 at t = 1: v = (2, 3), a = (2, 6), and 13^1.5/6 = 7.81.
  EXPECT_DOUBLE_EQ(cin::CurvatureRadius(1, 1, 1), 7.81);
}

TEST_F(KinematicsTest, RockInAWell) {
  // The English twin states T to four figures and answers the drawn depth.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // The random source is seeded directly because the routine is called outside the generation
    // helpers and writes its texts into Ctx().
    platform::SeedRandom(seed);
    common::WellEchoProblemEnglish();
    const std::string statement = Ctx().ProbStatement;
    // The time and speed are taken from the text after " in " and after "air is ".
    const std::string time = statement.substr(statement.find(" in ") + 4);
    const std::string speed = statement.substr(statement.find("air is ") + 7);
    const double h = NumberValue(Ctx().ProbSolution.substr(std::string("&SP=10: ").size()));
    // The depth is drawn in whole metres from 20 to 300.
    EXPECT_EQ(h, std::floor(h));
    EXPECT_GE(h, 20);
    EXPECT_LE(h, 300);
    const double vs = NumberValue(speed);
    EXPECT_NEAR(NumberValue(time), std::sqrt(2 * h / 9.8) + h / vs, 0.0006);
    EXPECT_TRUE(txt::StartsWith(statement, "A rock is dropped from rest into a well and the sound of the splash reaches us in "));
    EXPECT_NE(statement.find("& seconds. How far below"), std::string::npos);
    const std::string ending = "& m/s and the gravitational acceleration is 9&.8& m/s^2.&LF";
    EXPECT_EQ(statement.substr(statement.size() - ending.size()), ending);
  }
}

}  // namespace
