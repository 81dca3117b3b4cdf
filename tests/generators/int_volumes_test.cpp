// The integral module's volumes of revolution: the variants built from given
// numbers against their worked volumes, the draws' rules, and every printed
// volume against π∫y² dx of the printed curve between the printed limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/int/int_items.h"
#include "tests/generators/common/definite_integrals.h"
#include "tests/generators/common/formula_reader.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

using gen_test::Formula;
using intg::VolumeNumbers;

// The italic markup of the two variables as the generator writes them, so expected curves and the
// prefix checks below are built from the same pieces.
const std::string X = "&+Ix&-I", Y = "&+Iy&-I";

// True when the last end.size() characters of text equal end; used for the solution's closing "
// u^3&LF" and the ellipse's "& =& 1".
bool EndsWith(const std::string &text, const std::string &end) { return txt::Right(text, end.size()) == end; }

// Every volume solution has this layout, with the volume written as a coefficient of π:
// Solution("36") is "&SP=10: 36&pi u^3&LF", the 36π of a sphere of radius 3.
std::string Solution(const std::string &coefficient) { return "&SP=10: " + coefficient + "&pi u^3&LF"; }

// Worked rows: sine gives π∫ sin² over [0, π] = π²/2; secant gives π[tan x] over [−π/4, π/4] = 2π;
// radius 5 gives 4/3·125 = 500/3; semi-axes 5 and 3 about the x axis give 4/3·5·9 = 60; y = 9x
// over [0, 10] gives 81·1000/3 = 27000; y = √(2x) over [1, 3] gives [x²] = 9 − 1 = 8; y = 3 over
// [0, 2] gives 9·2 = 18.
TEST(VolumeItemsTest, TheVariantsExamples) {
  struct Row {
    const char *what;
    int variant;
    VolumeNumbers v;
    std::string key, curve, lower, upper, solution;  // "" where not of interest
  };
  // Each set of numbers starts from VolumeNumbers' defaults and sets only the fields named here;
  // the sine and secant rows pass plain defaults.
  VolumeNumbers r5, r3, ellipse, cone, hyperbola, root, constant;
  r5.R = 5, r3.R = 3;
  ellipse.A = 5, ellipse.B = 3;
  cone.M = 9, cone.H = 10;
  hyperbola.A = 2, hyperbola.B = 3, hyperbola.D = 2;
  root.A = 2, root.Lo = 1, root.Hi = 3;
  constant.A = 3, constant.H = 2;
  const std::vector<Row> rows = {
      {"sine", 0, {}, "Hallar_Volu_OX_FX", Y + "& =& &sen_ " + X, "0", "&pi", "&SP=10: &pi^2/2 u^3&LF"},
      {"secant", 2, {}, "Hallar_Volu_OX_FX", Y + "& =& sec_ " + X, "-&pi/4", "&pi/4", "&SP=10: 2&pi u^3&LF"},
      {"sphere r = 5", 4, r5, "Hallar_Volu_OX_CIRCUN", X + "^2& +& " + Y + "^2& =& 25", "", "",
       Solution("#COC(500#N)(3#COC)")},
      {"sphere r = 3", 4, r3, "", "", "", "", Solution("36")},
      {"ellipsoid 5, 3", 5, ellipse, "Hallar_Volu_OX_ELIPSE", "", "", "", Solution("60")},
      {"cone m = 9, h = 10", 7, cone, "Hallar_Volu_OX_RECTA", Y + "& =& 9" + X, "0", "10", Solution("27000")},
      {"hyperbola 2, 3, 2", 9, hyperbola, "Hallar_Volu_OX_HIPER", "", "2", "4", Solution("8")},
      {"root 2 from 1 to 3", 11, root, "Hallar_Volu_OX_FX", Y + "& =& #SQR(2" + X + "#SQR)", "1", "3", Solution("8")},
      {"cylinder", 12, constant, "Hallar_Volu_OX_FX", Y + "& =& 3", "0", "2", Solution("18")},
  };
  // An empty expected string turns its check off. The limits are compared only when an upper limit
  // is given, so the sphere and ellipsoid rows check no limits, while the hyperbola row checks its
  // limits but not its curve.
  for (const Row &r : rows) {
    const auto p = intg::VolumeOfRevolution(r.variant, r.v);
    if (!r.key.empty()) { EXPECT_EQ(p.Key, r.key) << r.what; }
    if (!r.curve.empty()) { EXPECT_EQ(p.Curve, r.curve) << r.what; }
    if (!r.upper.empty()) {
      EXPECT_EQ(p.Lower, r.lower) << r.what;
      EXPECT_EQ(p.Upper, r.upper) << r.what;
    }
    // The solution, the worked volume itself, is compared on every row.
    EXPECT_EQ(p.Solution, r.solution) << r.what;
  }
}

// Rewrites the shipped maths texts so each volume key prints "%F%|%A%|%B%". The statement then
// carries the curve and the two limits split by bars, which the test reads back. The shipped
// "[Hallar_Volu_OX_" lines are dropped first so each key appears once, and the file is written
// before PrepareGenerators runs.
class VolumesTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Statement keys that are their placeholders, so the curve and the limits
    // can be read back.
    std::string texts;
    for (const std::string &line : txt::Split(gen_test::ShippedMathsTexts(), "\r\n"))
      if (!txt::StartsWith(line, "[Hallar_Volu_OX_")) texts += line + "\r\n";
    // Only these six volume keys are added back; any other key with this prefix is left out of the
    // texts.
    for (const char *key : {"FX", "CIRCUN", "ELIPSE", "PARAB", "RECTA", "HIPER"})
      texts += std::string("[Hallar_Volu_OX_") + key + "]=%F%|%A%|%B%\r\n";
    Write("lang/ENG_MGE_MAT.lmo", texts);
    PrepareGenerators();
  }
};

// The number after `before` in a conic's text, up to `after`.
double Between(const std::string &text, const std::string &before, const std::string &after) {
  // Returns NaN when before is missing, so a malformed conic fails the later comparisons instead
  // of throwing here; when after is missing, the rest of the text is parsed. For the ellipse this
  // is the denominator under x², such as 25 for a semi-axis of 5.
  const size_t from = text.find(before);
  if (from == std::string::npos) return NAN;
  const size_t start = from + before.size(), end = text.find(after, start);
  return std::stod(text.substr(start, end - start));
}

// Composite Simpson's rule over n = 4000 intervals (n must be even), with weights 1, 4, 2, …, 4, 1
// times h/3. It is exact for y² of degree up to three, so those curves agree to rounding; smooth
// curves such as sin² rely on the h⁴ error being far below the 1e-8 relative tolerance.
double Simpson(const std::function<double(double)> &f, double lo, double hi) {
  constexpr int n = 4000;
  const double h = (hi - lo) / n;
  double sum = f(lo) + f(hi);
  for (int k = 1; k < n; ++k) sum += (k % 2 ? 4 : 2) * f(lo + k * h);
  return sum * h / 3;
}

// Over every variant and many seeds: the draws keep their rules, and the
// printed volume is π∫y² dx of the printed curve (the circle and the ellipse
// over their own extent).
TEST_F(VolumesTest, PrintedVolumesAreTheIntegrals) {
  const double pi = std::acos(-1.0);
  // The variants are read as three runs of 13 kinds: variant % 13 picks the parsing, with 4 a
  // circle, 5 an ellipse, 9 a hyperbola and every other kind a y = f or y² = f curve.
  for (int variant = 0; variant < 39; ++variant) {
    for (int seed = 1; seed <= 12; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_INT", 13, variant, 1, static_cast<std::uint64_t>(seed));
      const std::string where = "variant " + std::to_string(variant) + " seed " + std::to_string(seed);
      // The placeholder text ends in ".&LF" (four characters); once that is stripped, the rest
      // splits on '|' into curve, lower limit and upper limit.
      ASSERT_EQ(txt::Right(p.Statement, 4), ".&LF") << where << ": " << p.Statement;
      const auto parts = txt::Split(p.Statement.substr(0, p.Statement.size() - 4), "|");
      ASSERT_EQ(parts.size(), 3u) << where << ": " << p.Statement;
      const std::string &curve = parts[0];
      std::function<double(double)> ySquared;
      double lo = 0, hi = 0;
      // The circle and the ellipse print no limits, so they are integrated over their whole extent
      // −√A..√A, where y² = B(1 − x²/A).
      if (variant % 13 == 4 || variant % 13 == 5) {
        ASSERT_TRUE(parts[1].empty() && parts[2].empty()) << where;
        double A = 0, B = 0;
        if (variant % 13 == 4) {
          ASSERT_TRUE(txt::StartsWith(curve, X + "^2& +& " + Y + "^2& =& ")) << where << ": " << curve;
          // The number after the last space is r², so A = B = r² and y² = r² − x²; for 25 the
          // limits are ±5 and π(250 − 250/3) = 500/3 π.
          A = B = std::stod(curve.substr(curve.rfind(' ') + 1));
        } else {
          // A and B are the denominators under x² and y².
          A = Between(curve, X + "^2#N)(", "#COC)");
          B = Between(curve, Y + "^2#N)(", "#COC)");
          ASSERT_TRUE(EndsWith(curve, "& =& 1") && txt::Contains(curve, "& +& ")) << where << ": " << curve;
          EXPECT_GT(A, B) << where << ": the axis of rotation is the longer one";
        }
        ySquared = [A, B](double x) { return B * (1 - x * x / A); };
        lo = -std::sqrt(A), hi = std::sqrt(A);
      } else if (variant % 13 == 9) {
        ASSERT_TRUE(txt::Contains(curve, "& -& ")) << where << ": " << curve;
        const double A = Between(curve, X + "^2#N)(", "#COC)"), B = Between(curve, Y + "^2#N)(", "#COC)");
        // y² = B(x²/A − 1) is 0 at x = √A, so a lower limit with lo² = A starts the solid at the
        // vertex.
        ySquared = [A, B](double x) { return B * (x * x / A - 1); };
        lo = gen_test::PrintedConstant(parts[1]), hi = gen_test::PrintedConstant(parts[2]);
        EXPECT_EQ(lo * lo, A) << where << ": from the vertex";
      } else {
        const bool squared = txt::StartsWith(curve, Y + "^2& =& ");
        const std::string head = squared ? Y + "^2& =& " : Y + "& =& ";
        ASSERT_TRUE(txt::StartsWith(curve, head)) << where << ": " << curve;
        // sec is rewritten as the fraction 1/cos in the same markup before the text goes to
        // Formula; y² curves are used as read, and y curves are squared.
        const std::string rhs =
            txt::ReplaceAll(curve.substr(head.size()), "sec_ " + X, "#COC(1#N)(cos_ " + X + "#COC)");
        const Formula y(rhs);
        ySquared = [y, squared](double x) { return squared ? y(x) : y(x) * y(x); };
        lo = gen_test::PrintedConstant(parts[1]), hi = gen_test::PrintedConstant(parts[2]);
        if (variant % 13 == 11) { EXPECT_GE(lo, 1) << where; }
        // Rejects the constant kind printing y = 1 over [0, 1]: y² being 1 at 0.5 marks the
        // constant 1.
        if (variant % 13 == 12) { EXPECT_FALSE(lo == 0 && hi == 1 && ySquared(0.5) == 1) << where; }
      }
      // A strictly increasing interval keeps Simpson's step positive.
      ASSERT_LT(lo, hi) << where;
      std::string solution = p.Solution;
      ASSERT_TRUE(txt::StartsWith(solution, "&SP=10: ") && EndsWith(solution, " u^3&LF")) << where << solution;
      // Drops the 8 characters of "&SP=10: " and the 7 of " u^3&LF", leaving text such as "36&pi";
      // PrintedConstant has to read that as 36π to match π times the integral.
      solution = solution.substr(8, solution.size() - 8 - 7);
      const double printed = gen_test::PrintedConstant(solution), volume = pi * Simpson(ySquared, lo, hi);
      // The tolerance is relative to the volume, so large and small volumes are held to the same
      // number of figures.
      EXPECT_NEAR(printed, volume, 1e-8 * volume) << where << ": " << p.Statement << " / " << p.Solution;
    }
  }
}

}  // namespace
