// The functions module's piecewise functions: the worked examples built from
// given numbers, and the maths read back from the printed block (pieces and
// conditions): one-sided limits and the value at the break point give the
// printed outcome; the printed parameter makes the pieces meet, and no other
// value does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/roviv/lfd/lfd_routines.h"
#include "platform/figure_canvas.h"
#include "platform/program_env.h"
#include "tests/generators/common/formula_reader.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"

namespace {

using namespace lfd;
using gen_test::Generate;

const char* const kModule = "ANEU_MATE_LFD";
const std::string X = "&+Ix&-I";

using FunctionsPiecewiseTest = gen_test::GeneratorsTest;

std::string L(double a, double b) { return PolynomialMarkup(0, 0, 0, a, b, ""); }
std::string Q(double a, double b, double c) { return PolynomialMarkup(0, 0, a, b, c, ""); }

// One row of a printed block: its piece and its condition, x rel v or
// u rel x rel w.
struct Row {
  std::string Piece;
  std::string Relation, LowRelation;  // LowRelation for u rel x: "" when there is none
  double Value = 0, Low = 0;
  static bool Compare(double x, const std::string& rel, double v) {
    if (rel == "<" || rel == "&<") return x < v;
    if (rel == ">" || rel == "&>") return x > v;
    if (rel == "&<=") return x <= v;
    if (rel == "&>=") return x >= v;
    if (rel == "=") return x == v;
    return x != v;  // "&!="
  }
  bool Holds(double x) const {
    if (!LowRelation.empty() && !Compare(Low, LowRelation, x)) return false;
    return Compare(x, Relation, Value);
  }
};

// The piece rows of the block (blank rows left out).
std::vector<Row> RowsOf(const std::string& statement) {
  static const std::regex kRow(R"(#RW(\d)\((.*?)#RW\1\))");
  static const std::regex kCondition(R"(^  &\+Ix&-I (<|>|&<=|&>=|&<|&>|=|&!=) (-?\d+) $)");
  static const std::regex kBetween(R"(^  (-?\d+) (<|&<=|&<) &\+Ix&-I (<|&<=|&<) (-?\d+) $)");
  const std::string ifText = kit::ModuleText("Si_if");
  std::vector<Row> rows;
  for (auto it = std::sregex_iterator(statement.begin(), statement.end(), kRow); it != std::sregex_iterator(); ++it) {
    const std::string content = (*it)[2].str();
    const size_t stop = content.find("&SP=");
    if (stop == std::string::npos) continue;
    Row row;
    row.Piece = content.substr(0, stop);
    const std::string condition = content.substr(content.find(ifText, stop) + ifText.size());
    std::smatch m;
    if (std::regex_match(condition, m, kBetween)) {
      row.Low = std::stod(m[1].str());
      row.LowRelation = m[2].str();
      row.Relation = m[3].str();
      row.Value = std::stod(m[4].str());
    } else {
      EXPECT_TRUE(std::regex_match(condition, m, kCondition)) << condition;
      row.Relation = m[1].str();
      row.Value = std::stod(m[2].str());
    }
    rows.push_back(row);
  }
  return rows;
}

// The printed function at x: the piece whose condition holds, NaN where none does.
double ValueAt(const std::vector<Row>& rows, double x) {
  for (const Row& r : rows)
    if (r.Holds(x)) return gen_test::Formula(r.Piece)(x);
  return std::nan("");
}

// Type 10: the outcome recomputed from one-sided limits and the value at x0.
TEST_F(FunctionsPiecewiseTest, ContinuityOutcomeFollowsFromThePrintedPieces) {
  const char* const keys[] = {"FXContinua", "FXDiscontEvitable", "FXDiscontSaltoFINITO", "FXDiscontSaltoINFINITO"};
  int seen[4] = {0, 0, 0, 0};
  for (int variant = 0; variant < 60; ++variant) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const auto p = Generate(kModule, 10, variant, 1, seed * 100 + static_cast<std::uint64_t>(variant));
      const std::vector<Row> rows = RowsOf(p.Statement);
      ASSERT_GE(rows.size(), 2u) << p.Statement;
      const double x0 = rows.front().Value, h = 1e-7;
      const double left = ValueAt(rows, x0 - h), right = ValueAt(rows, x0 + h), at = ValueAt(rows, x0);
      int outcome = 0;
      if (std::fabs(left) > 1e5 || std::fabs(right) > 1e5)
        outcome = 3;
      else if (std::fabs(left - right) > 1e-3)  // jumps are whole numbers
        outcome = 2;
      else if (std::isnan(at) || std::fabs(at - left) > 1e-3)
        outcome = 1;
      ++seen[outcome];
      EXPECT_EQ(p.Solution, kit::ModuleText(keys[outcome]) + "&LF") << p.Statement;
      EXPECT_TRUE(p.MissedKeys.empty());
    }
  }
  for (int outcome = 0; outcome < 4; ++outcome) EXPECT_GT(seen[outcome], 5) << outcome;
}

// Type 21: with the printed value put in for the letter the pieces meet at the
// break point; one more than it breaks them apart.
TEST_F(FunctionsPiecewiseTest, PrintedParameterMakesTheFunctionContinuous) {
  static const std::regex kAnswer(R"(^&SP=10: (&\+I[a-z]&-I) = (.*)&LF$)");
  for (int variant = 0; variant < 36; ++variant) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      const auto p = Generate(kModule, 21, variant, 1, seed * 100 + static_cast<std::uint64_t>(variant));
      std::smatch m;
      ASSERT_TRUE(std::regex_match(p.Solution, m, kAnswer)) << p.Solution;
      const std::string letter = m[1].str(), value = m[2].str();
      EXPECT_NE(p.Statement.find(letter), std::string::npos);
      const std::vector<Row> printed = RowsOf(p.Statement);
      ASSERT_EQ(printed.size(), 2u) << p.Statement;
      const double P = gen_test::Formula(value)(0);
      const auto meet = [&](double parameter) {
        std::vector<Row> rows = printed;
        char text[40];
        std::snprintf(text, sizeof text, "(%.17g)", parameter);
        for (Row& r : rows) r.Piece = txt::ReplaceAll(r.Piece, letter, text);
        // Each side's piece at x0 itself, or, where it has a hole there, the
        // mean of two points beside it (the first-order terms cancel).
        const double x0 = rows.front().Value, h = 1e-5;
        const auto limit = [&](double side) {
          for (const Row& r : rows) {
            if (!r.Holds(x0 + side * h)) continue;
            const gen_test::Formula f(r.Piece);
            return std::isfinite(f(x0)) ? f(x0) : (f(x0 - h) + f(x0 + h)) / 2;
          }
          return std::nan("");
        };
        const double left = limit(-1), right = limit(1), at = ValueAt(rows, x0);
        const double tolerance = 1e-7 * (1 + std::fabs(at));
        return std::fabs(left - right) < tolerance && std::fabs(at - right) < tolerance;
      };
      EXPECT_TRUE(meet(P)) << p.Statement << " " << p.Solution;
      EXPECT_FALSE(meet(P + 1)) << p.Statement << " " << p.Solution;
    }
  }
}

// The pieces with values put in for the letters.
std::vector<Row> WithValues(std::vector<Row> rows, const std::vector<std::pair<std::string, double>>& values) {
  for (const auto& [letter, value] : values) {
    char text[40];
    std::snprintf(text, sizeof text, "(%.17g)", value);
    for (Row& r : rows) r.Piece = txt::ReplaceAll(r.Piece, letter, text);
  }
  return rows;
}

// The pieces on the two sides of a break point b, at b itself.
std::pair<gen_test::Formula, gen_test::Formula> Sides(const std::vector<Row>& rows, double b) {
  const Row* left = nullptr;
  const Row* right = nullptr;
  for (const Row& r : rows) {
    if (r.Holds(b - 1e-3)) left = &r;
    if (r.Holds(b + 1e-3)) right = &r;
  }
  EXPECT_TRUE(left && right);
  return {gen_test::Formula(left ? left->Piece : "0"), gen_test::Formula(right ? right->Piece : "0")};
}

// The gaps in value at the break points (and, with slopes, in slope).
std::vector<double> Gaps(const std::vector<Row>& rows, const std::vector<double>& breaks, bool slopes) {
  std::vector<double> gaps;
  const double h = 1e-5;
  for (double b : breaks) {
    const auto [f, g] = Sides(rows, b);
    gaps.push_back(f(b) - g(b));
    if (slopes) gaps.push_back((f(b + h) - f(b - h)) / (2 * h) - (g(b + h) - g(b - h)) / (2 * h));
  }
  return gaps;
}

// Types 22 and 23: the printed pair makes the gaps vanish, and the gaps'
// derivatives in the two parameters are independent (one solution only).
TEST_F(FunctionsPiecewiseTest, PrintedParameterPairsAreTheOneSolution) {
  static const std::regex kPair(R"(^&SP=10: (&\+I[a-z]&-I) = (.*),  (&\+I[a-z]&-I) = (.*)&LF$)");
  static const std::regex kOne(R"(^&SP=10: (&\+I[a-z]&-I) = (.*)&LF$)");
  for (int type : {22, 23}) {
    for (int variant = 0; variant < 25; ++variant) {
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const auto p = Generate(kModule, type, variant, 1, seed * 100 + static_cast<std::uint64_t>(variant));
        const std::vector<Row> rows = RowsOf(p.Statement);
        ASSERT_EQ(rows.size(), type == 22 ? 3u : 2u) << p.Statement;
        std::vector<double> breaks = {rows[0].Value};
        if (type == 22) breaks.push_back(rows[1].Value);
        std::smatch m;
        const std::string where = p.Statement + " " + p.Solution;
        if (std::regex_match(p.Solution, m, kPair)) {
          const std::string a = m[1].str(), b = m[3].str();
          const double A = gen_test::Formula(m[2].str())(0), B = gen_test::Formula(m[4].str())(0);
          for (double gap : Gaps(WithValues(rows, {{a, A}, {b, B}}), breaks, type == 23))
            EXPECT_NEAR(gap, 0, 1e-6) << where;
          const double d = 1e-3;
          const auto dA = Gaps(WithValues(rows, {{a, A + d}, {b, B}}), breaks, type == 23);
          const auto dB = Gaps(WithValues(rows, {{a, A}, {b, B + d}}), breaks, type == 23);
          ASSERT_EQ(dA.size(), 2u);
          EXPECT_GT(std::fabs(dA[0] * dB[1] - dA[1] * dB[0]) / (d * d), 1e-6) << where;
        } else {
          ASSERT_TRUE(std::regex_match(p.Solution, m, kOne)) << p.Solution;
          EXPECT_EQ(type, 23);
          const std::string a = m[1].str();
          const double A = gen_test::Formula(m[2].str())(0);
          for (double gap : Gaps(WithValues(rows, {{a, A}}), breaks, true)) EXPECT_NEAR(gap, 0, 1e-5) << where;
          const auto off = Gaps(WithValues(rows, {{a, A + 1}}), breaks, true);
          EXPECT_GT(std::fabs(off[0]) + std::fabs(off[1]), 1e-3) << where;
        }
      }
    }
  }
}

// Type 11: the pieces' values and slopes at x0 give the printed outcome; a
// formula has a corner, a vertical tangent or a hole exactly at the printed
// points.
TEST_F(FunctionsPiecewiseTest, SmoothnessFollowsFromThePrintedFunction) {
  const char* const keys[] = {"FxContiDeriv", "FxPtoAnguloso", "FxSaltoFinitoNoDeriv"};
  static const std::regex kPoints(R"(\{(-?\d+)(?:, (-?\d+))?\} \(([^)]*)\))");
  for (int variant = 0; variant < 66; ++variant) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const auto p = Generate(kModule, 11, variant, 1, seed * 100 + static_cast<std::uint64_t>(variant));
      const std::string where = p.Statement + " " + p.Solution;
      const std::vector<Row> rows = RowsOf(p.Statement);
      const double h = 1e-6;
      if (!rows.empty()) {
        ASSERT_EQ(rows.size(), 2u) << where;
        const double x0 = rows[0].Value;
        const auto [f, g] = Sides(rows, x0);
        const double sf = (f(x0 + h) - f(x0 - h)) / (2 * h), sg = (g(x0 + h) - g(x0 - h)) / (2 * h);
        const int outcome = std::fabs(f(x0) - g(x0)) > 1e-6 ? 2 : std::fabs(sf - sg) > 1e-4 ? 1 : 0;
        EXPECT_EQ(p.Solution, "&SP=10:" + kit::ModuleText(keys[outcome]) + ".&LF") << where;
        continue;
      }
      const size_t at = p.Statement.find("&+If (x) = ");
      ASSERT_NE(at, std::string::npos) << where;
      std::string formula = p.Statement.substr(at + 11);
      formula.resize(formula.rfind("&LF"));
      const gen_test::Formula f(formula);
      std::smatch m;
      ASSERT_TRUE(std::regex_search(p.Solution, m, kPoints)) << where;
      const std::string kind = m[3].str();
      std::vector<double> points = {std::stod(m[1].str())};
      if (m[2].matched) points.push_back(std::stod(m[2].str()));
      EXPECT_EQ(points.size(), kind == kit::ModuleText("puntosAngulosos") ? 2u : 1u) << where;
      for (double a : points) {
        const double left = (f(a) - f(a - h)) / h, right = (f(a + h) - f(a)) / h;
        if (kind == kit::ModuleText("discontinuidadEvitable")) {
          EXPECT_TRUE(std::isnan(f(a))) << where;
          EXPECT_NEAR(f(a - h), f(a + h), 1e-3) << where;
        } else if (kind == kit::ModuleText("tangenteVertical")) {
          EXPECT_GT(std::fabs(right), 100) << where;
        } else {
          EXPECT_GT(std::fabs(left - right), 0.5) << where;
        }
      }
    }
  }
}

TEST_F(FunctionsPiecewiseTest, SmoothnessExamples) {
  // Family 4 with a = b = 9 (b became 11): the points smaller first.
  SmoothnessNumbers bars;
  bars.Family = 4, bars.a = 11, bars.b = 9;
  EXPECT_NE(ContinuityDifferentiabilityTexts(bars).Solution.find(" &real - {9, 11} ("), std::string::npos);
  // Family 4 with a = 0: the binomial x alone inside the bars.
  bars.a = 0;
  EXPECT_NE(ContinuityDifferentiabilityTexts(bars).Statement.find("|_ " + X + "_ |"), std::string::npos);
  // Family 7: k = -1 writes the sign alone, k = 1 nothing, before e^(x - p).
  SmoothnessNumbers exp;
  exp.Family = 7, exp.k = -1, exp.p = 2, exp.x0 = 2, exp.a = 1, exp.b = -5, exp.c = 3;
  EXPECT_NE(ContinuityDifferentiabilityTexts(exp).Statement.find("#RW3( -#EXP( " + L(1, -2) + "#EXP)&SP=17:"),
            std::string::npos);
  exp.k = 1;
  EXPECT_NE(ContinuityDifferentiabilityTexts(exp).Statement.find("#RW3( #EXP( "), std::string::npos);
  // Family 5 with k < 0: two spaces after the numerator.
  SmoothnessNumbers quotient;
  quotient.Family = 5, quotient.k = -3, quotient.p = 1, quotient.x0 = 2, quotient.a = 1, quotient.b = -1,
  quotient.c = -5;
  EXPECT_NE(ContinuityDifferentiabilityTexts(quotient).Statement.find("#COC(-3  #N)(" + L(1, -1) + "#COC)"),
            std::string::npos);
  // Family 10: the hole named twice.
  SmoothnessNumbers hole;
  hole.Family = 10, hole.a = 9, hole.n = 2;
  const auto t = ContinuityDifferentiabilityTexts(hole);
  EXPECT_NE(t.Statement.find("#COC(&+Ix&-I^2 - 81#N)(" + L(1, -9) + "#COC)"), std::string::npos) << t.Statement;
  EXPECT_EQ(t.Solution, "&SP=10:" + kit::ModuleText("FXContinuaEn") + " &real - {9} (" +
                            kit::ModuleText("discontinuidadEvitable") + ").  " + kit::ModuleText("FXDerivableEn") +
                            " &real - {9}&LF");
  // Mid-sentence in lower case, as "(corner point)" and "(vertical tangent)" are.
  EXPECT_NE(t.Solution.find(" (removable discontinuity).  "), std::string::npos) << t.Solution;
}

// Types 59, 62, 64: the study in the solution agrees with the printed
// formula (intercepts, excluded points, discontinuities), and the figure has
// the curve where the window puts the middle line.
TEST_F(FunctionsPiecewiseTest, LinePiecewiseStudyAgreesWithItsFormula) {
  static const std::regex kPoint(R"(\((-?\d+)&, (-?\d+)\))");
  static const std::regex kAt(R"(&\+Ix&-I = (-?\d+))");
  const std::string removable = kit::ModuleText("FXDiscontEvitable"), jump = kit::ModuleText("FXDiscontSaltoFINITO");
  for (int variant = 0; variant < 56; ++variant) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const int type = variant < 28 ? 59 : 60;
      const auto p = Generate(kModule, type, variant, 1, seed * 100 + static_cast<std::uint64_t>(variant));
      const std::string where = p.Statement + " " + p.Solution;
      const std::vector<Row> rows = RowsOf(p.Statement);
      ASSERT_GE(rows.size(), 3u) << where;
      const double x0 = rows[0].Value, x1 = rows.back().Value;
      const auto lines = txt::Split(p.Solution, "&LF");
      ASSERT_GE(lines.size(), 6u) << where;
      // Crossings: each printed point lies on the graph.
      const std::string& crossings = lines[3];
      int points = 0;
      for (auto it = std::sregex_iterator(crossings.begin(), crossings.end(), kPoint); it != std::sregex_iterator();
           ++it, ++points)
        EXPECT_NEAR(ValueAt(rows, std::stod((*it)[1].str())), std::stod((*it)[2].str()), 1e-9) << where;
      EXPECT_GE(points, 2) << where;
      // Domain: a break point is excluded exactly when no row holds it.
      const std::string& domain = lines[2];
      for (double b : {x0, x1})
        EXPECT_EQ(domain.find("{" + NumberMarkup(b)) != std::string::npos ||
                      domain.find("&, " + NumberMarkup(b) + "}") != std::string::npos,
                  std::isnan(ValueAt(rows, b)))
            << where;
      // Continuity at each break point from the one-sided limits.
      std::vector<double> removablePoints, jumpPoints;
      for (double b : {x0, x1}) {
        const auto [f, g] = Sides(rows, b);
        const double at = ValueAt(rows, b);
        if (std::fabs(f(b) - g(b)) > 1e-9)
          jumpPoints.push_back(b);
        else if (std::isnan(at) || std::fabs(at - f(b)) > 1e-9)
          removablePoints.push_back(b);
      }
      const auto listed = [&](const std::string& kind, const std::vector<double>& at) {
        std::string text = kind + ": " + X + " = " + NumberMarkup(at[0]);
        if (at.size() == 2) text += "&,  " + X + " = " + NumberMarkup(at[1]);
        return text;
      };
      std::string expected;
      if (!removablePoints.empty()) expected = listed(removable, removablePoints);
      if (!jumpPoints.empty()) expected += (expected.empty() ? "" : ".  ") + listed(jump, jumpPoints);
      if (expected.empty()) expected = kit::ModuleText("FXContinua");
      EXPECT_EQ(lines[4], "&SP=10:" + expected + ".") << where;
      EXPECT_NE(p.Solution.find("DXmm=68.8:DYmm=55"), std::string::npos) << where;
    }
  }
}

TEST_F(FunctionsPiecewiseTest, LinePiecewiseExamples) {
  // m = -2, k = 1, t = 2, u = 4: x0 = -1, x1 = 3, the line -2x + 2.
  LinePiecewiseNumbers v;
  v.SubKind = 1, v.m = -2, v.k = 1, v.t = 2, v.u = 4;
  LinePiecewise f = BuildLinePiecewise(v);
  ASSERT_EQ(f.Pieces.size(), 3u);
  EXPECT_EQ(f.Pieces[0].Num0, 4);
  EXPECT_EQ(f.Pieces[1].NumX1, -2);
  EXPECT_EQ(f.Pieces[1].Num0, 2);
  EXPECT_EQ(f.Pieces[2].Num0, -4);
  EXPECT_EQ(f.XMin, -6);
  EXPECT_EQ(f.XMax, 8);
  EXPECT_EQ(f.YMin, -6);
  EXPECT_EQ(f.YMax, 6);
  EXPECT_EQ(f.Domain, kit::ModuleText("Dominio") + " &+If&-I = &real");
  EXPECT_EQ(f.Continuity, kit::ModuleText("FXContinua"));
  EXPECT_EQ(f.XIntercepts, kit::ModuleText("CorteOX") + ": (1&, 0)");
  EXPECT_EQ(f.YIntercept, kit::ModuleText("CorteOY") + ": (0&, 2)");
  EXPECT_EQ(f.Monotonicity, kit::ModuleText("ConstanteEn") + " &(-&oo&, -1&) &union &(3&, +&oo&).  " +
                                kit::ModuleText("DecrecienteEn") + " &(-1&, 3&)");
  // The same draw in sub-kind 6: the first piece x + 5, the window from -7.
  v.SubKind = 6;
  f = BuildLinePiecewise(v);
  EXPECT_EQ(f.Pieces[0].NumX1, 1);
  EXPECT_EQ(f.Pieces[0].Num0, 5);
  EXPECT_EQ(f.XMin, -7);
  EXPECT_EQ(f.XIntercepts, kit::ModuleText("CortesOX") + ": (-5&, 0),  (1&, 0)");
  EXPECT_EQ(f.Monotonicity, kit::ModuleText("CrecienteEn") + " &(-&oo&, -1&).  " + kit::ModuleText("DecrecienteEn") +
                                " &(-1&, 3&).  " + kit::ModuleText("ConstanteEn") + " &(3&, +&oo&)");
  // Sub-kind 11 with y(x0) = -1 and d = 1: the moved constant is 1, not 0
  // (m = 1, k = 1, t = 1: x0 = -2, y(x0) = -1).
  v = {};
  v.SubKind = 11, v.m = 1, v.k = 1, v.t = 1, v.u = 3, v.d = 1;
  EXPECT_EQ(BuildLinePiecewise(v).Pieces[0].Num0, 1);
  // Sub-kinds 4 and 9: four rows, the third the value of its own at x1, never 0.
  v.SubKind = 4, v.e = 4;  // y(x1) = 2: 2 - 4 = -2
  f = BuildLinePiecewise(v);
  ASSERT_EQ(f.Pieces.size(), 4u);
  EXPECT_EQ(f.Pieces[2].XLeft, f.Pieces[2].XRight);
  EXPECT_EQ(f.Pieces[2].Num0, -2);
  EXPECT_EQ(f.Pieces[2].LeftEnd, 1);
  EXPECT_NE(f.Formula.find("#RW3( -2&SP=16:" + kit::ModuleText("Si_if") + "  " + X + " = 1 #RW3)"),
            std::string::npos)
      << f.Formula;
  // Group A with x0 = 4: the window widened to -2 (m = -1, k = 5, t = 1, u = 2).
  v = {};
  v.SubKind = 1, v.m = -1, v.k = 5, v.t = 1, v.u = 2;
  EXPECT_EQ(BuildLinePiecewise(v).XMin, -2);
}

// The figure of type 59, probed on the canvas with the window recomputed from
// the printed formula: red on the middle line; at a break point a filled dot
// (red centre) where the point belongs to a piece, an open one (white centre)
// where it does not, no dot (the red line) where the function is continuous.
TEST_F(FunctionsPiecewiseTest, LinePiecewiseFigureShowsPiecesAndDots) {
  constexpr std::int32_t kRed = platform::Rgb(255, 0, 64), kWhite = platform::Rgb(255, 255, 255);
  for (int variant = 0; variant < 56; ++variant) {
    // Type 64 shows the figure in the statement and the formula in the solution.
    const int type = variant < 28 ? 59 : 64;
    const auto p = Generate(kModule, type, variant, 1, 500 + static_cast<std::uint64_t>(variant));
    const std::vector<Row> rows = RowsOf(type == 59 ? p.Statement : p.Solution);
    ASSERT_GE(rows.size(), 3u) << p.Statement;
    const double x0 = rows[0].Value, x1 = rows.back().Value;
    const gen_test::Formula first(rows[0].Piece), middle(rows[1].Piece);
    const double slope = first(1) - first(0);
    double xMin = slope == 0 ? x0 - 5 : -first(0) / slope - 2;
    if (xMin >= -1) xMin = -2;
    const double xMax = x1 + 5;
    const double yMin = std::min(middle(x0), middle(x1)) - 2, yMax = std::max(middle(x0), middle(x1)) + 2;
    const auto at = [&](double x, double y) {
      const double column = 45 + (x - xMin) * 755 / (xMax - xMin), row = (yMax - y) * 606 / (yMax - yMin);
      return platform::PicDIRU().Point(static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row)));
    };
    const double xm = (x0 + x1) / 2;
    EXPECT_EQ(at(xm, middle(xm)), kRed) << p.Statement;
    for (double b : {x0, x1}) {
      const auto [f, g] = Sides(rows, b);
      const double value = ValueAt(rows, b);
      const bool continuous = std::fabs(f(b) - g(b)) < 1e-9 && std::fabs(value - f(b)) < 1e-9;
      for (const double side : {f(b), g(b)}) {
        const bool holds = std::fabs(value - side) < 1e-9;
        EXPECT_EQ(at(b, side), continuous || holds ? kRed : kWhite) << p.Statement << " at " << b << ", " << side;
      }
      if (!std::isnan(value) && std::fabs(value - f(b)) > 1e-9 && std::fabs(value - g(b)) > 1e-9) {
        EXPECT_EQ(at(b, value), kRed) << p.Statement; }  // the value of its own
    }
  }
}

TEST_F(FunctionsPiecewiseTest, ParabolaPiecewiseExamples) {
  // "QLC", continuous: x^2 + 2x, -x + 4 from 1 to 5, the constant -1.
  ParabolaPiecewiseNumbers v;
  v.Pattern = "QLC", v.v = -1, v.d = 1, v.a = 1, v.B1 = 1, v.B2 = 5, v.XMin = -4, v.XMax = 8;
  std::optional<LinePiecewise> f = BuildParabolaPiecewise(v);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->Pieces[1].NumX1, -1);
  EXPECT_EQ(f->Pieces[1].Num0, 4);
  EXPECT_EQ(f->Pieces[2].Num0, -1);
  EXPECT_EQ(f->YMin, -2);
  EXPECT_EQ(f->YMax, 4);
  EXPECT_EQ(f->Domain, kit::ModuleText("Dominio") + " &+If&-I = &real");
  EXPECT_EQ(f->Continuity, kit::ModuleText("FXContinua"));
  EXPECT_EQ(f->YIntercept, kit::ModuleText("CorteOY") + ": (0&, 0)");
  EXPECT_EQ(f->XIntercepts, kit::ModuleText("CortesOX") + ": (-2&, 0),  (0&, 0),  (4&, 0)");
  EXPECT_EQ(f->Monotonicity, kit::ModuleText("CrecienteEn") + " &(-1&, 1&).  " + kit::ModuleText("DecrecienteEn") +
                                 " &(-&oo&, -1&) &union &(1&, 5&).  " + kit::ModuleText("ConstanteEn") +
                                 " &(5&, +&oo&)");
  // B2 = 4 puts the constant at 0: the draw is refused.
  v.B2 = 4;
  EXPECT_FALSE(BuildParabolaPiecewise(v).has_value());
  // A jump at B2: the constant moves away, a filled dot ends the line.
  v.B2 = 5, v.J2 = 'S', v.Move2 = 2;
  f = BuildParabolaPiecewise(v);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->Pieces[2].Num0, -3);
  EXPECT_EQ(f->Pieces[1].RightEnd, 1);
  EXPECT_EQ(f->Pieces[2].LeftEnd, 2);
  EXPECT_NE(f->Formula.find("1 &<= " + X + " &<= 5"), std::string::npos) << f->Formula;
  EXPECT_EQ(f->Continuity, kit::ModuleText("FXDiscontSaltoFINITO") + ": " + X + " = 5");
  // Both points left out.
  v.J1 = 'E', v.J2 = 'E';
  f = BuildParabolaPiecewise(v);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->Domain, kit::ModuleText("Dominio") + " &+If&-I = &real - {1&, 5}");
  EXPECT_NE(f->Formula.find("1 < " + X + " < 5"), std::string::npos) << f->Formula;
}

TEST_F(FunctionsPiecewiseTest, TwoParameterExamples) {
  // Family 1 with x1 = 2, m = 1, n = 1: the first answer -1/2, stacked.
  TwoParameterNumbers first;
  first.Family = 1, first.Pair = 1, first.x1 = 2, first.w = 2, first.a = 1, first.m = 1, first.n = 1, first.P2 = 7;
  EXPECT_EQ(ContinuityTwoParametersTexts(first).Solution, "&SP=10: &+Ia&-I = #COC(-1  #N)(2#COC),  &+Ib&-I = 7&LF");
  // Family 4 with e = s2: no "D + " before the exponential.
  TwoParameterNumbers root;
  root.Family = 4, root.Pair = 2, root.x1 = 0, root.w = 2, root.c = 1, root.A = 1, root.D = 0, root.e = 3;
  root.P1 = 4, root.P2 = 1;
  EXPECT_NE(ContinuityTwoParametersTexts(root).Statement.find("#RW5( 3_ #EXP(_ " + L(1, -2) + "#EXP)&SP=14:"),
            std::string::npos);
  // Family 3 with x1 = -3, w = 5, c = -2, n = 17, P2 = 5: P1 = -11, D = -2, and
  // c x1^2 + n = D + 1, so every pair with P1 + P2 = -6 would do: refused.
  TwoParameterNumbers line;
  line.Family = 3, line.x1 = -3, line.w = 5, line.c = -2, line.n = 17, line.P2 = 5;
  EXPECT_FALSE(SettleQuotientFamily(line));
  EXPECT_EQ(line.P1, -11);
  EXPECT_EQ(line.D, -2);
  line.n = 16;  // P1 = -2 * 14 + 3 = -25, D = (2 - 25 - 4 - 5) / 9 is not whole
  EXPECT_FALSE(SettleQuotientFamily(line));
}

TEST_F(FunctionsPiecewiseTest, DifferentiabilityExamples) {
  // Family 2, x0 = P = 1: k = 2, h = 3; one letter and its own heading.
  DifferentiabilityNumbers one;
  one.Family = 2, one.Pair = 1, one.x0 = 1, one.P1 = 1, one.k = 2, one.h = 3;
  auto t = DifferentiabilityParametersTexts(one);
  EXPECT_NE(t.Statement.find("#RW1( 3 - &+Ia&-I_ " + X + "^2&SP=15:"), std::string::npos) << t.Statement;
  EXPECT_NE(t.Statement.find("#RW3(    #COC(2#N)(&+Ia&-I_ " + X + "#COC)&SP=15:"), std::string::npos) << t.Statement;
  EXPECT_EQ(t.Solution, "&SP=10: &+Ia&-I = 1&LF");
  // Family 5 with x0 = 0: P1 = 0.
  DifferentiabilityNumbers exp;
  exp.Family = 5, exp.Pair = 3, exp.x0 = 0, exp.m = 4, exp.a = 2, exp.P2 = 4, exp.P1 = 0;
  EXPECT_EQ(DifferentiabilityParametersTexts(exp).Solution, "&SP=10: &+Ip&-I = 0,  &+Ir&-I = 4&LF");
}

// Every figure of the graph problems is a JPEG of 800 x 640, placed at
// 68.8 x 55 mm, in the solution (drawn from the formula) or the statement.
TEST_F(FunctionsPiecewiseTest, GraphFiguresAreSavedWhole) {
  static const std::regex kPicture(R"(#IMG\('([^']+)'DXmm=68\.8:DYmm=55:#IMG\))");
  for (int type : {59, 60, 62, 63, 64}) {
    for (int variant = 0; variant < 14; ++variant) {
      const auto p = Generate(kModule, type, variant, 1, 900 + static_cast<std::uint64_t>(variant));
      const bool fromFormula = type == 59 || type == 60;
      const std::string& holder = fromFormula ? p.Solution : p.Statement;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(holder, m, kPicture)) << type << " " << holder;
      EXPECT_EQ(gen_test::JpegSize(platform::QlTempFolder() / m[1].str()), std::make_pair(800, 640));
      EXPECT_EQ((fromFormula ? p.Statement : p.Solution).find("#IMG("), std::string::npos);
    }
  }
}

// The parabola's figure on a known draw ("QLC", a jump at 5): the window
// x -4..8, y -4..4; red on the parabola and the line, a filled dot ending the
// line and an open one starting the moved constant, nothing above the line.
TEST_F(FunctionsPiecewiseTest, ParabolaPiecewiseFigure) {
  constexpr std::int32_t kRed = platform::Rgb(255, 0, 64), kWhite = platform::Rgb(255, 255, 255);
  ParabolaPiecewiseNumbers v;
  v.Pattern = "QLC", v.v = -1, v.d = 1, v.a = 1, v.B1 = 1, v.B2 = 5, v.XMin = -4, v.XMax = 8, v.J2 = 'S', v.Move2 = 2;
  const std::optional<LinePiecewise> f = BuildParabolaPiecewise(v);
  ASSERT_TRUE(f.has_value());
  ASSERT_EQ(f->YMin, -4);
  ASSERT_EQ(f->YMax, 4);
  const auto texts = LinePiecewiseTexts(1, *f);
  EXPECT_NE(texts.Statement.find("DXmm=68.8:DYmm=55"), std::string::npos);
  const auto at = [](double x, double y) {
    const double column = 45 + (x + 4) * 755 / 12, row = (4 - y) * 606 / 8;
    return platform::PicDIRU().Point(static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row)));
  };
  EXPECT_EQ(at(-1, -1), kRed);  // the vertex
  EXPECT_EQ(at(-2.5, 1.25), kRed);
  EXPECT_EQ(at(3, 1), kRed);  // the line -x + 4
  EXPECT_EQ(at(5, -1), kRed);  // filled: 5 belongs to the line
  EXPECT_EQ(at(5, -3), kWhite);  // open: the constant starts after 5
  EXPECT_EQ(at(7, -3), kRed);
  EXPECT_NE(at(3, 3), kRed);
  EXPECT_NE(at(7, -1), kRed);
}

ContinuityNumbers Family(int family, int outcome) {
  ContinuityNumbers v;
  v.Family = family, v.Outcome = outcome;
  return v;
}

TEST_F(FunctionsPiecewiseTest, ContinuityExamples) {
  const std::string stop = "     &SP=16:", ifText = kit::ModuleText("Si_if"), x = "  " + X;
  // Family 1 at x0 = 0, continuous: 2x + 1 for x < 0, x^2 + 1 from 0 on.
  ContinuityNumbers first = Family(1, 0);
  first.a = 2, first.b = 1, first.c = 1, first.d = 0, first.x0 = 0, first.e = 1;
  auto t = ContinuityAtPointTexts(first);
  EXPECT_NE(t.Statement.find(" 0:&LF"), std::string::npos) << t.Statement;  // "%V%" is 0
  EXPECT_NE(t.Statement.find("#NES({X#RWS(L#RW1( " + L(2, 1) + stop + ifText + x + " < 0 #RW1)#RW2(   #RW2)#RW3( " +
                             Q(1, 0, 1) + stop + ifText + x + " &>= 0 #RW3)#RWS)#NES)&LF"),
            std::string::npos)
      << t.Statement;
  EXPECT_EQ(t.Solution, kit::ModuleText("FXContinua") + "&LF");
  // Outcome 1: neither piece holds x0.
  first.Outcome = 1;
  t = ContinuityAtPointTexts(first);
  EXPECT_NE(t.Statement.find(x + " &> 0 #RW3)"), std::string::npos) << t.Statement;
  EXPECT_EQ(t.Solution, kit::ModuleText("FXDiscontEvitable") + "&LF");
  // Family 2, outcome 3 with p = 3, s = 2, k = 1: (x + 2)/(x - 3) for x > 3.
  ContinuityNumbers pole = Family(2, 3);
  pole.s1 = 1, pole.k = 1, pole.p = 3, pole.b = 2, pole.x0 = 3, pole.d = 2;
  t = ContinuityAtPointTexts(pole);
  EXPECT_NE(t.Statement.find("#RW1( " + L(1, 2) + stop + ifText + x + " &<= 3 #RW1)"), std::string::npos);
  EXPECT_NE(t.Statement.find("#RW3( #COC(" + L(1, 2) + "#N)(" + L(1, -3) + "#COC)" + stop + ifText + x + " > 3 #RW3)"),
            std::string::npos)
      << t.Statement;
  EXPECT_EQ(t.Solution, kit::ModuleText("FXDiscontSaltoINFINITO") + "&LF");
  // Family 3 at x0 = 0: the exponent is the bare x.
  ContinuityNumbers exp = Family(3, 0);
  exp.c = 1, exp.d = 1, exp.e = 1, exp.x0 = 0;
  EXPECT_NE(ContinuityAtPointTexts(exp).Statement.find("#EXP( " + X + "#EXP)     &SP=16:"), std::string::npos);
  // Family 5, outcome 3: k/(x - p) for x < p, the quadratic from p on, a blank fourth row.
  ContinuityNumbers left = Family(5, 3);
  left.k = 2, left.p = 4, left.c = 1, left.d = 1, left.e = -22, left.x0 = 4;
  t = ContinuityAtPointTexts(left);
  EXPECT_NE(t.Statement.find("#RW1(  #COC(2#N)(" + L(1, -4) + "#COC)" + stop + ifText + x + " < 4 #RW1)"),
            std::string::npos)
      << t.Statement;
  EXPECT_NE(t.Statement.find(x + " &>= 4 #RW3)#RW4(  #RW4)#RWS)"), std::string::npos) << t.Statement;
  // Family 4: the value of its own in the middle row.
  ContinuityNumbers value = Family(4, 1);
  value.a = 1, value.b = 1, value.c = 2, value.d = 0, value.x0 = 1, value.y0 = 5;
  EXPECT_NE(ContinuityAtPointTexts(value).Statement.find("#RW2( 5" + stop + ifText + x + " = 1 #RW2)"),
            std::string::npos);
}

TEST_F(FunctionsPiecewiseTest, ParameterExamples) {
  const std::string ifText = kit::ModuleText("Si_if");
  // Family 4 with c = 1 and a = 1: the hole at 1, A = 1, the answer n.
  ParameterNumbers hole;
  hole.Family = 4, hole.Letter = 3, hole.a = 1, hole.c = 1, hole.n = 4;
  auto t = ContinuityParameterTexts(hole);
  EXPECT_NE(t.Statement.find("#RW1(    &+Ik&-I&SP=16:" + ifText + "  " + X + " = 1 #RW1)#RW2( #RW2)#RW3( #COC(" + X +
                             "^4 - 1#N)(" + L(1, -1) + "#COC)&SP=16:" + ifText + "  " + X + " &!= 1 #RW3)"),
            std::string::npos)
      << t.Statement;
  EXPECT_EQ(t.Solution, "&SP=10: &+Ik&-I = 4&LF");
  // Family 5 giving 0 (x0 = 2, b = -8).
  ParameterNumbers zero;
  zero.Family = 5, zero.Letter = 1, zero.x0 = 2, zero.b = -8;
  EXPECT_EQ(ContinuityParameterTexts(zero).Solution, "&SP=10: &+Ia&-I = 0&LF");
  // Family 3 with x0 = 5, y0 = 3: P = -16, the letter still after "^2 + ".
  ParameterNumbers root;
  root.Family = 3, root.Letter = 9, root.x0 = 5, root.a = 1, root.d = -5, root.e = 3, root.P = -16;
  t = ContinuityParameterTexts(root);
  EXPECT_NE(t.Statement.find("#SQR(" + X + "^2 + &+Iw&-I#SQR)&SP=18:"), std::string::npos) << t.Statement;
  EXPECT_EQ(t.Solution, "&SP=10: &+Iw&-I = -16&LF");
}

}  // namespace
