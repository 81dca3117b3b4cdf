// The integral module's area problems: the area figure's window and pixels,
// the kinds of the areas with the x axis built from given numbers, and every
// printed area, crossing and set-up integral checked from the printed texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/int/area_figure.h"
#include "generators/roviv/int/int_items.h"
#include "platform/figure_canvas.h"
#include "tests/generators/common/definite_integrals.h"
#include "tests/generators/common/formula_reader.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

using gen_test::Formula;
using gen_test::PrintedConstant;
using intg::AreaCurves;

TEST(AreaFigureWindowTest, WholeBoundsWidenedToTheirStep) {
  struct Row {
    double yMin, yMax, xSpan;
    double wantMin, wantMax, yStep, xStep;
  };
  const std::vector<Row> rows = {
      {-3.2, 7.5, 6, -4, 8, 1, 1},     {-13, 14, 6, -14, 14, 2, 1},    {-7, 40, 6, -10, 40, 5, 1},
      {-1, 12.5, 6, -2, 14, 2, 1},     {-0.5, 39.2, 6, -5, 40, 5, 1},  {-17.5, -3.5, 6, -18, -2, 2, 1},
      {0, 12, 12, 0, 12, 1, 1},        {0, 40, 12.5, 0, 40, 2, 2},     {2, 5, 40, 2, 5, 1, 2},
      {2, 5, 41, 2, 5, 1, 5},
  };
  for (const Row &r : rows) {
    const auto w = intg::AreaFigureWindow(0, r.xSpan, r.yMin, r.yMax);
    EXPECT_EQ(w.YMin, r.wantMin) << r.yMin << " " << r.yMax;
    EXPECT_EQ(w.YMax, r.wantMax) << r.yMin << " " << r.yMax;
    EXPECT_EQ(w.YStep, r.yStep) << r.yMin << " " << r.yMax;
    EXPECT_EQ(w.XStep, r.xStep) << r.xSpan;
  }
}

class AreaFigureTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  void TearDown() override { testing_support::ResetProgramState(); }
  // The pixel at the point (x, y) of the window the figure was drawn with.
  static std::int32_t At(double x, double y, double xMin, double xMax, double yMin, double yMax) {
    const auto w = intg::AreaFigureWindow(xMin, xMax, yMin, yMax);
    const double column = 55 + (x - xMin) * 745 / (xMax - xMin), row = (w.YMax - y) * 606 / (w.YMax - w.YMin);
    return platform::PicDIRU().Point(static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row)));
  }
  // How many pixels of the column of x have the colour.
  static int InColumn(double x, double xMin, double xMax, std::int32_t colour) {
    const int column = static_cast<int>(std::lround(55 + (x - xMin) * 745 / (xMax - xMin)));
    int n = 0;
    for (int row = 0; row < 640; ++row) n += platform::PicDIRU().Point(column, row) == colour;
    return n;
  }
  static int Count(std::int32_t colour) {
    int n = 0;
    for (int row = 0; row < 640; ++row)
      for (int column = 0; column < 800; ++column) n += platform::PicDIRU().Point(column, row) == colour;
    return n;
  }
};

constexpr std::int32_t kShade = 200 + 220 * 256 + 240 * 65536, kRed = 255, kBlue = 255 * 65536, kWhite = 0xFFFFFF;

// 4 − x² against the axis, shaded from −1.5 to 2: the shade halfway between
// the curve and the axis inside the interval, white outside it, red on the
// curve, no blue.
TEST_F(AreaFigureTest, CubicAgainstTheAxis) {
  const double xMin = -3, xMax = 3, yMin = -5.5, yMax = 4.5;
  const std::string markup = intg::AreaFigure(intg::CubicCurves(0, -1, 0, 4), -1.5, 2, xMin, xMax, yMin, yMax);
  EXPECT_TRUE(txt::StartsWith(markup, "#IMG('")) << markup;
  EXPECT_NE(markup.find("'DXmm=68.8:DYmm=55:#IMG)"), std::string::npos) << markup;
  EXPECT_EQ(platform::PicDIRU().Width(), 800);
  EXPECT_EQ(platform::PicDIRU().Height(), 640);
  const auto f = [](double x) { return 4 - x * x; };
  for (double x : {-1.3, -0.7, 0.3, 1.1, 1.7}) EXPECT_EQ(At(x, f(x) / 2, xMin, xMax, yMin, yMax), kShade) << x;
  for (double x : {-2.3, 2.3}) EXPECT_EQ(At(x, f(x) / 2, xMin, xMax, yMin, yMax), kWhite) << x;
  for (double x : {-2.7, -1.3, 0.45, 2.6}) EXPECT_EQ(At(x, f(x), xMin, xMax, yMin, yMax), kRed) << x;
  EXPECT_EQ(Count(kBlue), 0);
}

// A second curve is dotted in blue, and the shade lies between the two.
TEST_F(AreaFigureTest, TwoCurvesAndTheShadeBetween) {
  const double xMin = -2, xMax = 3, yMin = -3, yMax = 5;
  intg::AreaFigure(intg::CubicCurves(0, 1, 0, 0, 0, 0, 1, 2), -1, 2, xMin, xMax, yMin, yMax);  // x² and x + 2
  for (double x : {-0.6, 0.3, 1.4}) {
    EXPECT_EQ(At(x, x + 2, xMin, xMax, yMin, yMax), kBlue) << x;
    EXPECT_EQ(At(x, x * x, xMin, xMax, yMin, yMax), kRed) << x;
    EXPECT_EQ(At(x, (x * x + x + 2) / 2, xMin, xMax, yMin, yMax), kShade) << x;
  }
  EXPECT_EQ(At(2.6, 4.3, xMin, xMax, yMin, yMax), kWhite);
}

// Where the guard fails there is no red and no shade: √x left of 0, and
// 1/(x − 1) next to its pole.
TEST_F(AreaFigureTest, NothingWhereTheGuardFails) {
  const double xMin = -3, xMax = 3, yMin = -1, yMax = 3;
  intg::AreaFigure(intg::QuadraticPairCurves(AreaCurves::Root, 0, 0, 1, 0, 1, 0), -3, 3, xMin, xMax, yMin, yMax);
  for (double x : {-2.5, -1.2, -0.3}) {
    EXPECT_EQ(InColumn(x, xMin, xMax, kRed), 0) << x;
    EXPECT_EQ(InColumn(x, xMin, xMax, kShade), 0) << x;
  }
  EXPECT_GT(InColumn(1.3, xMin, xMax, kRed), 0);
  EXPECT_GT(InColumn(1.3, xMin, xMax, kShade), 0);
  double y = 0;
  EXPECT_FALSE(intg::FirstCurveAt(intg::QuadraticPairCurves(AreaCurves::Rational, 0, 0, 1, 0, 1, -1), 1.0005, y));
  EXPECT_FALSE(intg::FirstCurveAt(intg::QuadraticPairCurves(AreaCurves::Log, 0, 0, 1, 0, 1, 0), 0.001, y));
  EXPECT_FALSE(intg::FirstCurveAt(intg::QuadraticPairCurves(AreaCurves::Exp, 0, 0, 1, 0, 0, 200), 0, y));
  EXPECT_TRUE(intg::FirstCurveAt(intg::QuadraticPairCurves(AreaCurves::Root, 0, 0, 1, 0, 1, 0), 0, y));
}

TEST(AxisAreaKindsTest, TheKindsExamples) {
  struct Row {
    const char *what;
    intg::AxisAreaNumbers v;
    std::string exact, approx, answerLine;  // "" where not of interest
  };
  const auto arctan = [](double k, double x1) {
    intg::AxisAreaNumbers v;
    v.Kind = 2, v.K = k, v.X1 = x1, v.X2 = 1;
    return v;
  };
  intg::AxisAreaNumbers log1;
  log1.Kind = 4, log1.K = -1, log1.Cpole = 2, log1.X1 = 3, log1.X2 = 6;
  intg::AxisAreaNumbers exp01;
  exp01.Kind = 6, exp01.M = 1, exp01.Nexp = -2, exp01.X1 = 2, exp01.X2 = 3;
  intg::AxisAreaNumbers exp3;
  exp3.Kind = 6, exp3.M = -3, exp3.Nexp = 4, exp3.X1 = -1, exp3.X2 = 1;
  intg::AxisAreaNumbers between;  // kind 5: 1·(x − 0)(x − 5) from 1 to 3
  between.Kind = 5, between.A = 1, between.B = -5, between.C = 0, between.R1 = 0, between.R2 = 5, between.X1 = 1,
  between.X2 = 3, between.S = -1;
  const std::vector<Row> rows = {
      {"k = 1 on [0, 1]", arctan(1, 0), "#COC(&pi#N)(4#COC)", "", "&SP=10:&+IA&-I = #COC(&pi#N)(4#COC) u^2.&LF"},
      {"k = 4 on [0, 1]", arctan(4, 0), "&pi", "", ""},
      {"k = 2 on [-1, 1]", arctan(2, -1), "&pi", "", ""},
      {"k = 6 on [-1, 1]", arctan(6, -1), "3&pi", "", ""},
      {"|k| = 1", log1, "ln 4", "1&.3863", "&SP=10:&+IA&-I = ln 4  &aprox  1&.3863 u^2.&LF"},
      {"e^0 and e^1", exp01, "&+Ie&-I - 1", "1&.7183", ""},
      {"|m| = 3", exp3, "#COC(#EXP(_ 7 #EXP) - &+Ie&-I#N)(3#COC)", "", ""},
      {"kind 5", between, "#COC(34#N)(3#COC)", "", "&SP=10:#COC(34#N)(3#COC) u^2.&LF"},
  };
  for (const Row &r : rows) {
    const auto p = intg::ElementaryAxisArea(r.v);
    EXPECT_EQ(p.Exact, r.exact) << r.what;
    if (!r.approx.empty()) { EXPECT_EQ(p.Approx, r.approx) << r.what; }
    if (!r.answerLine.empty()) { EXPECT_EQ(p.AnswerLine, r.answerLine) << r.what; }
  }
  // A negative k: "-_ " before the integral, two spaces after the numerator.
  const auto p = intg::ElementaryAxisArea(log1);
  EXPECT_EQ(p.Function, "#COC(-1  #N)(&+Ix&-I& -& 2#COC)");
  EXPECT_TRUE(txt::StartsWith(p.IntegralLine, "&SP=10:&+IA&-I = -_ #INT(")) << p.IntegralLine;
}

TEST(AxisAreaKindsTest, TheAdvancedKindsExamples) {
  struct Row {
    const char *what;
    intg::AdvancedAxisNumbers v;
    std::string function, exact, crossing;  // "" where not of interest
  };
  const auto rational = [](double a, double b, double c, double w, double d) {
    intg::AdvancedAxisNumbers v;
    v.Kind = 1, v.A = a, v.B = b, v.C = c, v.W = w, v.D = d, v.X1 = c + w, v.X2 = c + w * d;
    return v;
  };
  intg::AdvancedAxisNumbers exp;
  exp.Kind = 2, exp.A = 1, exp.B = 0, exp.C = 2, exp.X1 = 1, exp.X2 = 3;
  intg::AdvancedAxisNumbers exp2 = exp;
  exp2.A = 2, exp2.B = -1, exp2.C = 0, exp2.X1 = 1, exp2.X2 = 2;  // K(x) = 2x - 3: K(1) = -1, K(2) = 1
  intg::AdvancedAxisNumbers arctan;
  arctan.Kind = 5, arctan.K = 8, arctan.M = 2, arctan.X1 = -2, arctan.X2 = 2;
  const std::vector<Row> rows = {
      {"kind 1, b = 0", rational(2, 0, 1, 1, 3), "#COC(2&+Ix&-I#N)(&+Ix&-I& -& 1#COC)", "4 + 2_ ln 3",
       " #NES(()0, 0#NES)"},
      {"kind 1, a c + b = 1", rational(1, 0, 1, 2, 2), "", "2 + ln 2", ""},
      {"kind 2, x2 - c = 1, K(x1) = 0", exp, "&+Ix&-I& #EXP(_ &+Ix&-I - 2#EXP)", "2&+Ie&-I", ""},
      {"kind 2, K(x1) < 0", exp2, "(2&+Ix&-I& -& 1)& #EXP(_ &+Ix&-I#EXP)", "#EXP(2#EXP) + &+Ie&-I", ""},
      {"kind 5, k = 8, m = 2", arctan, "", "2&pi", ""},
  };
  for (const Row &r : rows) {
    const auto p = intg::AdvancedAxisArea(r.v);
    if (!r.function.empty()) { EXPECT_EQ(p.Function, r.function) << r.what; }
    EXPECT_EQ(p.Exact, r.exact) << r.what;
    if (!r.crossing.empty()) { EXPECT_EQ(p.CrossingPoints, r.crossing) << r.what; }
  }
}

// ∫ |f| from lo to hi, split where f changes sign (found by bisection).
double AbsoluteArea(const Formula &f, double lo, double hi) {
  std::vector<double> cuts = {lo};
  constexpr int kScan = 2000;
  for (int k = 0; k < kScan; ++k) {
    double a = lo + (hi - lo) * k / kScan, b = lo + (hi - lo) * (k + 1) / kScan;
    if (f(b) == 0 && k + 1 < kScan) cuts.push_back(b);  // a crossing on the grid
    if (f(a) * f(b) >= 0) continue;
    for (int i = 0; i < 200; ++i) {
      const double m = (a + b) / 2;
      (f(a) * f(m) <= 0 ? b : a) = m;
    }
    cuts.push_back((a + b) / 2);
  }
  cuts.push_back(hi);
  double area = 0;
  for (size_t k = 0; k + 1 < cuts.size(); ++k)
    area += std::fabs(gen_test::TanhSinhIntegral(f, cuts[k], cuts[k + 1]));
  return area;
}

// A printed definite integral: its integrand's integral between its limits.
double PrintedIntegral(const std::string &integral) {
  gen_test::DefiniteIntegralParts parts;
  if (!gen_test::ReadDefiniteIntegral(integral, parts)) throw std::runtime_error("no integral: " + integral);
  return gen_test::TanhSinhIntegral(Formula(parts.Integrand), PrintedConstant(parts.Lower),
                                    PrintedConstant(parts.Upper));
}

class AxisAreaMathsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The statements are their placeholders, so the function and the limits
    // can be read back; the other texts are the shipped ones.
    std::string texts;
    for (const std::string &line : txt::Split(gen_test::ShippedMathsTexts(), "\r\n"))
      if (!txt::StartsWith(line, "[Hallar_Area_FX_OX")) texts += line + "\r\n";
    Write("lang/ENG_MGE_MAT.lmo",
          texts + testing_support::CrLf({"[Hallar_Area_FX_OX]=%F%|%A%|%B%", "[Hallar_Area_FX_OX_Graf]=%F%|%A%|%B%",
                                         "[Hallar_Area_FX_OX_NoLim]=%F%|%A%|%B%",
                                         "[Hallar_Area_FX_OX_NoLim_graf]=%F%|%A%|%B%", ""}));
    PrepareGenerators();
  }
};

// For both types over every kind and many seeds: the printed area is the
// integral of |f| between the printed limits (exactly, and its rounding to
// four decimals); with the graph, the printed crossings are zeros of f, the
// figure is drawn at 800 x 640, and the set-up integrals add up to the area.
TEST_F(AxisAreaMathsTest, PrintedAreasCrossingsAndIntegrals) {
  for (int type : {8, 17, 18, 20}) {
    for (int variant = 0; variant < 12; ++variant) {
      for (int seed = 1; seed <= 10; ++seed) {
        const auto p = gen_test::Generate("ANEU_MATE_INT", type, variant, 1, static_cast<std::uint64_t>(seed * 31));
        const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) + " seed " +
                                  std::to_string(seed) + ": " + p.Statement + " / " + p.Solution;
        gen_test::ExpectCleanProblem(p, where);
        ASSERT_EQ(txt::Right(p.Statement, 4), ".&LF") << where;
        const auto parts = txt::Split(p.Statement.substr(0, p.Statement.size() - 4), "|");
        ASSERT_EQ(parts.size(), 3u) << where;
        const Formula f(parts[0]);
        const double x1 = PrintedConstant(parts[1]), x2 = PrintedConstant(parts[2]);
        ASSERT_LT(x1, x2) << where;
        const double area = AbsoluteArea(f, x1, x2);

        const auto lines = txt::Split(p.Solution, "&LF");
        std::string answer = lines[lines.size() - 2];
        ASSERT_TRUE(txt::StartsWith(answer, "&SP=10:") && txt::Right(answer, 5) == " u^2.") << where;
        answer = answer.substr(0, answer.size() - 5);
        while (txt::StartsWith(answer, "&SP=10:")) answer = answer.substr(7);
        if (txt::StartsWith(answer, "&+IA&-I = ")) answer = answer.substr(10);
        const size_t approx = answer.find("  &aprox  ");
        const double exact = PrintedConstant(answer.substr(0, approx));
        EXPECT_NEAR(exact, area, 1e-8 * area) << where;
        if (approx != std::string::npos) {
          const double rounded = std::stod(txt::ReplaceAll(answer.substr(approx + 10), "&.", "."));
          EXPECT_NEAR(rounded, area, 0.5e-4 + 1e-9) << where;
        }
        if (type == 8 || type == 17) {
          EXPECT_EQ(lines.size(), 2u) << where;  // the answer line alone
          continue;
        }
        ASSERT_EQ(lines.size(), 5u) << where;
        EXPECT_EQ(platform::PicDIRU().Width(), 800);
        EXPECT_EQ(platform::PicDIRU().Height(), 640);
        EXPECT_NE(lines[1].find("'DXmm=68.8:DYmm=55:#IMG)"), std::string::npos) << where;
        // The crossings: each printed point "(r, 0)" is a zero of f.
        for (const auto &[open, close] : {std::pair<std::string, std::string>{" (", ", 0)"}, {"#NES(()", ", 0#NES)"}}) {
          for (size_t at = lines[0].find(open); at != std::string::npos; at = lines[0].find(open, at + 1)) {
            const size_t from = at + open.size(), to = lines[0].find(close, from);
            ASSERT_NE(to, std::string::npos) << where;
            EXPECT_NEAR(f(PrintedConstant(lines[0].substr(from, to - from))), 0, 1e-9) << where;
          }
        }
        // The set-up: A = [-_ ]∫ ... [  +  ∫ ...], each piece positive.
        std::string setup = lines[2];
        ASSERT_TRUE(txt::StartsWith(setup, "&SP=10:&+IA&-I = ")) << where;
        setup = setup.substr(17);
        double sign = 1;
        if (txt::StartsWith(setup, "-_ ")) sign = -1, setup = setup.substr(3);
        if (txt::StartsWith(setup, "2_ ")) sign = 2, setup = setup.substr(3);  // twice the half of an odd cubic
        double total = 0;
        for (const std::string &piece : txt::Split(setup, "  +  ")) {
          const double value = sign * PrintedIntegral(piece);
          EXPECT_GT(value, 0) << where;
          total += value;
        }
        EXPECT_NEAR(total, area, 1e-8 * area) << where;
      }
    }
  }
}

}  // namespace

namespace {

const std::string kArea = "&SP=10:&+IA&-I = ";

TEST(BetweenCurvesTest, TheFamiliesExamples) {
  using intg::BetweenCurvesNumbers;
  const auto numbers = [](int family, std::initializer_list<std::pair<char, double>> values) {
    BetweenCurvesNumbers v;
    v.Family = family;
    for (const auto &[name, value] : values) {
      switch (name) {
        case 'a': v.A = value; break;
        case 'b': v.B = value; break;
        case 'c': v.C = value; break;
        case 'd': v.D = value; break;
        case 'h': v.H = value; break;
        case 'k': v.K = value; break;
        case 'm': v.M = value; break;
        case 'n': v.N = value; break;
        case 'P': v.P = value; break;
        case 'Q': v.Q = value; break;
        case '1': v.R1 = value; break;
        case '2': v.R2 = value; break;
        case 'u': v.U = value; break;
        case 'v': v.V = value; break;
        default: v.W = value; break;
      }
    }
    return v;
  };
  struct Row {
    const char *what;
    BetweenCurvesNumbers v;
    std::string first, second, points, areaLine;  // "" where not of interest
  };
  const std::string X = "&+Ix&-I";
  const std::vector<Row> rows = {
      {"parabola and line", numbers(1, {{'a', 1}, {'1', -2}, {'2', 1}, {'m', 1}, {'n', 2}}), X + "^2& +& 2" + X,
       X + "& +& 2", " (-2, 0),  (1, 3)", kArea + "#COC(9#N)(2#COC) u^2.&LF"},
      {"hyperbola k = 3, h = 0, d = 2", numbers(2, {{'k', 3}, {'h', 0}, {'d', 2}}), "#COC(3#N)(" + X + "#COC)", "",
       " (1, 3),  #NES(()3, 1#NES).", kArea + "4 - 3& ln& 3 u^2  &aprox 0&.704163 u^2.&LF"},
      {"hyperbola k = 2, h = 0, d = 3", numbers(2, {{'k', 2}, {'h', 0}, {'d', 3}}), "", "",
       " (1, 2),  #NES(()4, #COC(1#N)(2#COC)#NES).", kArea + "#COC(15#N)(4#COC) - 2& ln& 4 u^2  &aprox 0&.977411 u^2.&LF"},
      {"two parabolas", numbers(3, {{'1', -1}, {'2', 1}, {'P', 0}, {'Q', 2}}), X + "^2", "-" + X + "^2& +& 2",
       " (-1, 1),  (1, 1)", kArea + "#COC(8#N)(3#COC) u^2.&LF"},
      {"odd cubic a = 2, c = 1", numbers(4, {{'a', 2}, {'c', 1}}), X + "^3& -& 3" + X, X,
       " (-2, -2),  (0, 0),  (2, 2)", kArea + "8 u^2.&LF"},
      {"root a = 4, b = 2", numbers(5, {{'a', 4}, {'b', 2}}), "4#SQR(" + X + "#SQR)", "2" + X, " (0, 0),  (4, 8)",
       kArea + "#COC(16#N)(3#COC) u^2.&LF"},
      {"root a = b = 1", numbers(5, {{'a', 1}, {'b', 1}}), "#SQR(" + X + "#SQR)", X, "", ""},
      {"cubic a = 1, b = 2", numbers(6, {{'a', 1}, {'b', 2}}), X + "^3", "4" + X, " (-2, -8),  (0, 0),  (2, 8)",
       kArea + "8 u^2.&LF"},
      {"cubic a = -1, b = 2", numbers(6, {{'a', -1}, {'b', 2}}), "", "", "", kArea + "8 u^2.&LF"},
      {"reciprocal", numbers(9, {{'1', 1}, {'2', 4}, {'m', -3}}), "#COC(12#N)(" + X + "#COC)", "-3" + X + "& +& 15",
       " (1, 12),  (4, 3)", kArea + "#COC(45#N)(2#COC) - 12_ ln_ 4  &aprox  5&.8645 u^2.&LF"},
      {"cubic and parabola", numbers(7, {{'1', -2}, {'2', 3}, {'u', 1}, {'v', 2}, {'w', 1}}),
       X + "^3& -& 4" + X + "& +& 1", X + "^2& +& 2" + X + "& +& 1", " (-2, 1),  (0, 1),  (3, 16)",
       kArea + "#COC(253#N)(12#COC) u^2.&LF"},
      {"cubic and line", numbers(8, {{'1', -2}, {'2', 3}, {'m', 1}, {'n', 2}}), X + "^3& -& " + X + "^2& -& 5" + X + "& +& 2",
       X + "& +& 2", " (-2, 0),  (0, 2),  (3, 5)", kArea + "#COC(253#N)(12#COC) u^2.&LF"},
      {"two cubics", numbers(10, {{'1', -2}, {'2', 3}, {'P', 3}, {'Q', 2}, {'u', 1}, {'v', 2}, {'w', 1}}),
       X + "^3& -& 2" + X + "^2& -& 16" + X + "& +& 1", "-2" + X + "^3& +& " + X + "^2& +& 2" + X + "& +& 1", "",
       kArea + "#COC(253#N)(4#COC) u^2.&LF"},
  };
  for (const Row &r : rows) {
    const auto p = intg::BetweenCurves(r.v);
    if (!r.first.empty()) { EXPECT_EQ(p.First, r.first) << r.what; }
    if (!r.second.empty()) { EXPECT_EQ(p.Second, r.second) << r.what; }
    if (!r.points.empty()) { EXPECT_EQ(p.Points, r.points) << r.what; }
    if (!r.areaLine.empty()) { EXPECT_EQ(p.AreaLine, r.areaLine) << r.what; }
  }
  // The parabola and line example's window; with r2 + 1 = 0 the window ends at 1.
  const auto p = intg::BetweenCurves(rows[0].v);
  EXPECT_TRUE(p.Accepted);
  EXPECT_EQ(std::vector<double>({p.XMin, p.XMax, p.YMin, p.YMax}), std::vector<double>({-3, 2, -2, 8}));
  EXPECT_EQ(intg::BetweenCurves(numbers(1, {{'a', 1}, {'1', -5}, {'2', -1}, {'m', 1}, {'n', 2}})).XMax, 1);
  // The hyperbola's secants: -x + 4 whole, (-x + 5)/2 stacked; %A% and %B% the abscissas.
  const auto h3 = intg::BetweenCurves(rows[1].v), h2 = intg::BetweenCurves(rows[2].v);
  EXPECT_EQ(h3.Secant, "-" + X + "& +& 4");
  EXPECT_EQ(h2.Secant, "#COC(-" + X + "& +& 5#N)(2#COC)");
  EXPECT_EQ(std::vector<double>({h3.A, h3.B}), std::vector<double>({1, 3}));
  // Family 9's %A% is the unrounded area, %B% the slope.
  const auto reciprocal = intg::BetweenCurves(rows[9].v);
  EXPECT_NEAR(reciprocal.A, 22.5 - 12 * std::log(4.0), 1e-12);
  EXPECT_EQ(reciprocal.B, -3);
}

// Which numbers the families take: the hyperbola with k = 1 only for d = 4,
// with k = 2 for d = 3 and 4, with k ≥ 3 always; the odd cubic x³ + (c − a²)x
// for a up to 4 except a = 4, c = 7, for a = 5 only with c = 2, never a = 6;
// a x³ only with b ≤ 3 (b = 2 with |a| ≤ 4, b = 3 with |a| = 1).
TEST(BetweenCurvesTest, TheFamiliesAcceptances) {
  intg::BetweenCurvesNumbers v;
  v.Family = 2;
  for (double k = 1; k <= 9; ++k)
    for (double d = 2; d <= 4; ++d) {
      v.K = k, v.H = 0, v.D = d;
      EXPECT_EQ(intg::BetweenCurves(v).Accepted, k >= 3 || d == 4 || (k == 2 && d == 3)) << k << " " << d;
    }
  v = {};
  v.Family = 4;
  for (double a = 2; a <= 6; ++a)
    for (double c = -7; c <= 7; ++c) {
      if (c == 0) continue;
      v.A = a, v.C = c;
      const bool expected = (a <= 3) || (a == 4 && c != 7) || (a == 5 && c == 2);
      EXPECT_EQ(intg::BetweenCurves(v).Accepted, expected) << a << " " << c;
    }
  v = {};
  v.Family = 6;
  for (double a = -6; a <= 6; ++a)
    for (double b = 1; b <= 6; ++b) {
      if (a == 0) continue;
      v.A = a, v.B = b;
      const bool expected = b == 1 || (b == 2 && std::fabs(a) <= 4) || (b == 3 && std::fabs(a) == 1);
      EXPECT_EQ(intg::BetweenCurves(v).Accepted, expected) << a << " " << b;
    }
}

class BetweenCurvesMathsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The statements are their placeholders, so the curves can be read back.
    std::string texts;
    for (const std::string &line : txt::Split(gen_test::ShippedMathsTexts(), "\r\n"))
      if (!txt::StartsWith(line, "[Hallar_Area_PARAB_") && !txt::StartsWith(line, "[Hallar_Area_HIPER_") &&
          !txt::StartsWith(line, "[Hallar_Area_FX_REC") && !txt::StartsWith(line, "[Hallar_Area_FX_FX"))
        texts += line + "\r\n";
    for (const char *key : {"PARAB_REC", "HIPER_SEC", "PARAB_PAR", "FX_REC", "FX_FX"})
      for (const char *suffix : {"", "_graf"})
        texts += std::string("[Hallar_Area_") + key + suffix + "]=%F%|%R%|%A%|%B%\r\n";
    Write("lang/ENG_MGE_MAT.lmo", texts);
    PrepareGenerators();
  }
};

// The abscissas where d changes sign or vanishes, on a grid of 1/200 from
// -20 to 40, refined by bisection (a pole, where d runs off, is no crossing).
std::vector<double> Crossings(const std::function<double(double)> &d) {
  std::vector<double> found;
  double before = NAN;
  for (int k = -4000; k <= 8000; ++k) {
    const double x = k / 200.0, now = d(x);
    if (std::isfinite(now) && std::fabs(now) < 1e-9) {
      found.push_back(x);
    } else if (std::isfinite(before) && std::isfinite(now) && before * now < 0 && std::fabs(before) < 1e3 &&
               std::fabs(now) < 1e3) {
      double a = x - 1 / 200.0, b = x;
      for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        (d(a) * d(m) <= 0 ? b : a) = m;
      }
      if (std::fabs(d((a + b) / 2)) < 1e-6) found.push_back((a + b) / 2);
    }
    before = now;
  }
  return found;
}

// A sum of printed definite integrals joined by " + ", perhaps doubled ("2_ ").
double PrintedSum(std::string text) {
  double factor = 1;
  if (txt::StartsWith(text, "2_ ")) factor = 2, text = text.substr(3);
  double sum = 0;
  for (const std::string &piece : txt::Split(text, " + ")) {
    const std::string integral = txt::ReplaceAll(txt::ReplaceAll(piece, "[", "("), "]", ")");
    sum += PrintedIntegral(integral);
  }
  return factor * sum;
}

// Over both types, every family and several seeds: the curves read from the
// statement meet where the solution says, the region between their outer
// meeting points has the printed area (exactly, and to the printed digits),
// and every set-up integral gives it again.
TEST_F(BetweenCurvesMathsTest, PrintedAreasPointsAndIntegrals) {
  for (int type : {9, 19}) {
    for (int variant = 0; variant < 10; ++variant) {
      for (int seed = 1; seed <= 6; ++seed) {
        const auto p = gen_test::Generate("ANEU_MATE_INT", type, variant, 1, static_cast<std::uint64_t>(seed * 17));
        const std::string where = "type " + std::to_string(type) + " variant " + std::to_string(variant) + " seed " +
                                  std::to_string(seed) + ": " + p.Statement + " / " + p.Solution;
        gen_test::ExpectCleanProblem(p, where);
        const auto parts = txt::Split(p.Statement.substr(0, p.Statement.size() - 4), "|");
        ASSERT_EQ(parts.size(), 4u) << where;
        const Formula f(parts[0]);
        std::function<double(double)> g;
        if (parts[1].empty()) {  // the hyperbola's secant through its points at %A% and %B%
          const double a = PrintedConstant(parts[2]), b = PrintedConstant(parts[3]), fa = f(a), fb = f(b);
          g = [=](double x) { return fa + (fb - fa) * (x - a) / (b - a); };
        } else {
          const Formula second(parts[1]);
          g = [second](double x) { return second(x); };
        }
        const auto d = [&](double x) { return f(x) - g(x); };
        const auto crossings = Crossings(d);
        ASSERT_GE(crossings.size(), 2u) << where;
        double area = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k)
          area += std::fabs(gen_test::TanhSinhIntegral(d, crossings[k], crossings[k + 1]));

        std::string solution = txt::ReplaceAll(p.Solution, " + &LF&SP=10:   + ", " + ");
        const auto lines = txt::Split(solution, "&LF");
        std::string answer = lines[lines.size() - 2];
        ASSERT_TRUE(txt::StartsWith(answer, kArea) && txt::Right(answer, 5) == " u^2.") << where;
        answer = answer.substr(kArea.size(), answer.size() - kArea.size() - 5);
        const size_t approx = answer.find("&aprox");
        std::string exact = approx == std::string::npos ? answer : answer.substr(0, approx);
        exact = txt::Trim(txt::ReplaceAll(exact, " u^2 ", ""));
        EXPECT_NEAR(PrintedConstant(exact), area, 1e-8 * area) << where;
        if (approx != std::string::npos) {
          const std::string digits = txt::ReplaceAll(txt::Trim(answer.substr(approx + 6)), "&.", ".");
          // Right to its last printed digit (six figures for the hyperbola, four decimals otherwise).
          const size_t point = digits.find('.');
          const double decimals = point == std::string::npos ? 0 : static_cast<double>(digits.size() - point - 1);
          EXPECT_NEAR(std::stod(digits), area, 0.5 * std::pow(10, -decimals) + 1e-12) << where;
        }
        if (type == 9) {
          EXPECT_EQ(lines.size(), 2u) << where;
          continue;
        }
        // The points where the curves meet lie on both.
        std::string points = lines[0].substr(lines[0].find(':', 7) + 1);  // after "&SP=10:" and the lead-in
        if (points.find(".  ") != std::string::npos) points = points.substr(0, points.find(".  "));
        for (std::string point : txt::Split(points, ",  ")) {
          point = txt::ReplaceAll(txt::ReplaceAll(txt::Trim(point), "#NES(()", "("), "#NES)", ")");
          ASSERT_TRUE(txt::StartsWith(point, "(") && txt::Right(point, 1) == ")") << where << ": " << point;
          const auto xy = txt::Split(point.substr(1, point.size() - 2), ", ");
          ASSERT_EQ(xy.size(), 2u) << where << ": " << point;
          const double x = PrintedConstant(xy[0]), y = PrintedConstant(xy[1]);
          EXPECT_NEAR(f(x), y, 1e-9 * (1 + std::fabs(y))) << where << ": " << point;
          EXPECT_NEAR(g(x), y, 1e-9 * (1 + std::fabs(y))) << where << ": " << point;
        }
        EXPECT_NE(lines[1].find("'DXmm=68.8:DYmm=55:#IMG)"), std::string::npos) << where;
        // Every set-up expression gives the area.
        int setUps = 0;
        for (size_t k = 2; k + 2 < lines.size(); ++k) {
          ASSERT_TRUE(txt::StartsWith(lines[k], kArea)) << where << ": " << lines[k];
          for (const std::string &expression : txt::Split(lines[k].substr(kArea.size()), " = ")) {
            EXPECT_NEAR(PrintedSum(expression), area, 1e-8 * area) << where << ": " << expression;
            ++setUps;
          }
        }
        EXPECT_GE(setUps, 1) << where;
      }
    }
  }
}

}  // namespace
