// The integral module's lists of differential equations: each pattern built
// from given numbers against its worked texts, and every printed general
// solution, for several values of its constants, put into its printed
// equation (derivatives by central differences) at several points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "generators/roviv/int/int_items.h"
#include "tests/generators/common/formula_reader.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

using gen_test::Formula;

const std::string Y = "&+Iy&-I", X = "&+Ix&-I", C1 = "&+IC&-I_1", C2 = "&+IC&-I_2";
const std::string Y2 = Y + "_ \"", Y1 = Y + "_ '";

long Occurrences(const std::string &text, const std::string &what) {
  long n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ConstantCoefficientItemsTest, ThePatternsWorkedExamples) {
  struct Row {
    const char *what;
    double r1, r2, beta;
    std::string equation, solution;
  };
  const std::vector<Row> rows = {
      {"distinct roots 3, -2", 3, -2, 0, Y2 + "& -& " + Y1 + "& -& 6" + Y + " = 0",
       Y + " = " + C1 + "·#EXP(_ 3" + X + "#EXP) + " + C2 + "·#EXP(_ -2" + X + "#EXP)"},
      {"double root 1", 1, 1, 0, Y2 + "& -& 2" + Y1 + "& +& " + Y + " = 0",
       Y + " = " + C1 + "·#EXP(_ " + X + "#EXP) + " + C2 + "·" + X + "·#EXP(_ " + X + "#EXP)"},
      {"complex -2 ± 3i", -2, -2, 3, Y2 + "& +& 4" + Y1 + "& +& 13" + Y + " = 0",
       Y + " = " + C1 + "·#EXP(_ -2" + X + "#EXP)·cos_ 3" + X + " + " + C2 + "·#EXP(_ -2" + X + "#EXP)·&sen_ 3" + X},
      {"roots 0 and -4", 0, -4, 0, Y2 + "& +& 4" + Y1 + " = 0",
       Y + " = " + C1 + " + " + C2 + "·#EXP(_ -4" + X + "#EXP)"},
      {"imaginary ±5i", 0, 0, 5, Y2 + "& +& 25" + Y + " = 0",
       Y + " = " + C1 + "·cos_ 5" + X + " + " + C2 + "·&sen_ 5" + X},
  };
  for (const Row &r : rows) {
    const auto item = intg::ConstantCoefficientItem(r.r1, r.r2, r.beta);
    EXPECT_EQ(item.Given, r.equation) << r.what;
    EXPECT_EQ(item.Answer, r.solution) << r.what;
  }
  // The rotation: variant 0 starts at the double root, variant 4 at distinct
  // roots.
  EXPECT_EQ(intg::ConstantCoefficientPatternFor(0, 1), 1);
  EXPECT_EQ(intg::ConstantCoefficientPatternFor(0, 2), 2);
  EXPECT_EQ(intg::ConstantCoefficientPatternFor(4, 1), 0);
  EXPECT_EQ(intg::ConstantCoefficientPatternFor(4, 3), 2);
}

TEST(ExactItemsTest, TheWorkedItemsAndTheJoins) {
  using intg::ExactSlot;
  const ExactSlot none{}, x3{ExactSlot::Power, 3, 1}, e2y{ExactSlot::Exponential, 2, 2}, sinx{ExactSlot::Sine, 2, 1},
      cosx{ExactSlot::Cosine, 2, 1}, siny{ExactSlot::Sine, 2, 1}, tan2y{ExactSlot::Tangent, 2, 2},
      x2{ExactSlot::Power, 2, 1}, y2{ExactSlot::Power, 2, 1}, cos3y{ExactSlot::Cosine, 2, 3};
  struct Row {
    const char *what;
    intg::ExactNumbers v;
    std::string equation, solution;
  };
  const std::string DX = "_ &+Idx&-I", DY = "_ &+Idy&-I = 0";
  const std::vector<Row> rows = {
      {"x^3 e^(2y), sin x",
       {{x3, e2y, sinx, none}, 2, -5, 0},
       "(6_ " + X + "^2·#EXP(_ 2" + Y + "#EXP) - 5_ cos_ " + X + ")" + DX + " + 4_ " + X + "^3·#EXP(_ 2" + Y + "#EXP)" +
           DY,
       "2_ " + X + "^3·#EXP(_ 2" + Y + "#EXP) - 5_ &sen_ " + X + " = &+IC&-I"},
      {"cos x sin y, tan 2y",
       {{cosx, siny, none, tan2y}, 1, 0, -1},
       "-1_ &sen_ " + X + "·&sen_ " + Y + DX + " + (cos_ " + X + "·cos_ " + Y + " - 2_ sec^2_ 2" + Y + ")" + DY,
       "cos_ " + X + "·&sen_ " + Y + " - tan_ 2" + Y + " = &+IC&-I"},
      // A single negative N is joined by " - " without its own minus; p = 2
      // derives to x alone.
      {"x^2 cos 3y",
       {{x2, cos3y, none, none}, 1, 0, 0},
       "2_ " + X + "·cos_ 3" + Y + DX + " - 3_ " + X + "^2·&sen_ 3" + Y + DY,
       X + "^2·cos_ 3" + Y + " = &+IC&-I"},
      {"3 x^2 y^2 + 7 y^2",
       {{x2, y2, none, y2}, 3, 0, 7},
       "6_ " + X + "·" + Y + "^2" + DX + " + (6_ " + X + "^2·" + Y + " + 14_ " + Y + ")" + DY,
       "3_ " + X + "^2·" + Y + "^2 + 7_ " + Y + "^2 = &+IC&-I"},
  };
  for (const Row &r : rows) {
    const auto item = intg::ExactItem(r.v);
    EXPECT_EQ(item.Given, r.equation) << r.what;
    EXPECT_EQ(item.Answer, r.solution) << r.what;
  }
}

TEST(HomogeneousItemsTest, TheFamiliesExamples) {
  struct Row {
    int family;
    double a, b, k;
    std::string equation, solution;  // "" where only the other is of interest
  };
  const std::string DX = "_ &+Idx&-I", DY = "_ &+Idy&-I = 0";
  const std::vector<Row> rows = {
      {0, 1, 2, 3, "(" + X + "^2 - 6" + Y + "^2)" + DX + " + 4" + X + Y + DY,
       Y + "^2 = &+IC&-I_ " + X + "^3 + #COC(" + X + "^2#N)(2#COC)"},
      {1, 3, 0, 0, Y + "_ ' = #COC(6" + X + Y + " - " + Y + "^2#N)(3" + X + "^2#COC)",
       Y + " = #COC(3" + X + "^2#N)(" + X + " + &+IC&-I#COC)"},
      {2, 2, 3, 0, "", Y + " = #COC(3" + X + "_ tan_ (&+IC&-I + 6_ ln_ " + X + ")#N)(2#COC)"},
      {3, 3, 4, 0, "(3" + X + "^2 + 4" + Y + "^2)" + DX + " - 2" + X + Y + DY,
       Y + "^2 = &+IC&-I_ " + X + "^4 - #COC(3" + X + "^2#N)(2#COC)"},
      {4, 5, 1, 0, "", Y + " = " + X + "(&+IC&-I + 5_ ln_ " + X + ")"},
      {4, 2, 3, 0, "", Y + " = #COC(" + X + "(&+IC&-I + 2_ ln_ " + X + ")#N)(3#COC)"},
      {5, 4, 2, 0, "#NES(()" + Y + " + #SQR(16" + X + "^2 - 4" + Y + "^2#SQR)#NES)" + DX + " - " + X + DY,
       Y + " = 2" + X + "_ &sen_ (&+IC&-I + 2_ ln_ " + X + ")"},
  };
  for (const Row &r : rows) {
    const auto item = intg::HomogeneousItem(r.family, r.a, r.b, r.k);
    if (!r.equation.empty()) { EXPECT_EQ(item.Given, r.equation) << r.family; }
    EXPECT_EQ(item.Answer, r.solution) << r.family;
  }
  EXPECT_FALSE(intg::HomogeneousNumbersAllowed(0, 2, 2, 4));
  EXPECT_TRUE(intg::HomogeneousNumbersAllowed(0, 1, 2, 3));
  EXPECT_FALSE(intg::HomogeneousNumbersAllowed(4, 2, 4, 0));
  EXPECT_TRUE(intg::HomogeneousNumbersAllowed(4, 2, 3, 0));
  EXPECT_EQ(intg::HomogeneousFamilyFor(0, 1), 1);
  EXPECT_EQ(intg::HomogeneousFamilyFor(5, 1), 0);
}

class DifferentialEquationMathsTest : public gen_test::GeneratorsTest {
};

std::string Number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.15f)", v);
  return text;
}

// An entry as printed: the entry reader takes an opening "&+I" and a closing
// "&-I" for the italics of a wholly italic item, so they are put back.
std::string PrintedSolution(std::string text) {
  if (text.find("&-I") < text.find("&+I")) text = "&+I" + text;
  const size_t lastOpen = text.rfind("&+I"), lastClose = text.rfind("&-I");
  if (lastOpen != std::string::npos && (lastClose == std::string::npos || lastClose < lastOpen)) text += "&-I";
  return text;
}

// y'' and y' of y at x by central differences, refined by Richardson's rule.
double FirstDerivative(const Formula &y, double x, double h) {
  const double wide = (y(x + h) - y(x - h)) / (2 * h), narrow = (y(x + h / 2) - y(x - h / 2)) / h;
  return (4 * narrow - wide) / 3;
}
double SecondDerivative(const Formula &y, double x, double h) {
  const double wide = (y(x + h) - 2 * y(x) + y(x - h)) / (h * h);
  const double narrow = (y(x + h / 2) - 2 * y(x) + y(x - h / 2)) / (h * h / 4);
  return (4 * narrow - wide) / 3;
}

// The printed equation's left side with numbers in place of y'', y' and y.
double LeftSide(const std::string &equation, double y2, double y1, double y0) {
  std::string lhs = equation.substr(0, equation.find(" = 0"));
  lhs = txt::ReplaceAll(lhs, Y2, Number(y2));
  lhs = txt::ReplaceAll(lhs, Y1, Number(y1));
  lhs = txt::ReplaceAll(lhs, Y, Number(y0));
  return Formula(lhs)(0);
}

// The items of 26-item lists of a type over 25 seeds (variant 3 × seed), as
// printed: where each stands, the equation and the solution.
struct PrintedItem {
  std::string Where, Equation, Answer;
};
std::vector<PrintedItem> PrintedItems(int type) {
  std::vector<PrintedItem> items;
  for (int seed = 1; seed <= 25; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_INT", type, seed * 3, 26, static_cast<std::uint64_t>(seed));
    const auto given = gen_test::Entries(p.Statement);
    const auto answers = gen_test::Entries(p.Solution);
    EXPECT_EQ(given.size(), 26u) << seed;
    EXPECT_EQ(answers.size(), given.size()) << seed;
    for (size_t k = 0; k < given.size() && k < answers.size(); ++k)
      items.push_back({"type " + std::to_string(type) + " seed " + std::to_string(seed) + " item " + given[k].Letter,
                       PrintedSolution(given[k].Text), PrintedSolution(answers[k].Text)});
  }
  return items;
}

// Every printed solution holds exactly the constants C1 and C2, once each, and
// for three pairs of values of them satisfies the printed equation.
TEST_F(DifferentialEquationMathsTest, SecondOrderSolutionsSatisfyTheirEquations) {
  const auto items = PrintedItems(25);
  for (const PrintedItem &item : items) {
    const std::string &where = item.Where, &equation = item.Equation, &answer = item.Answer;
    ASSERT_TRUE(txt::Right(equation, 4) == " = 0") << where << ": " << equation;
    ASSERT_EQ(txt::Left(answer, Y.size() + 3), Y + " = ") << where;
    EXPECT_EQ(Occurrences(equation, Y2), 1) << where << ": " << equation;
    EXPECT_EQ(Occurrences(answer, C1), 1) << where << ": " << answer;
    EXPECT_EQ(Occurrences(answer, C2), 1) << where << ": " << answer;
    EXPECT_EQ(Occurrences(answer, "&+IC"), 2) << where << ": " << answer;
    for (const auto &[c1, c2] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {-1.5, 2.25}}) {
      std::string solution = answer.substr(Y.size() + 3);
      solution = txt::ReplaceAll(solution, C1, Number(c1));
      solution = txt::ReplaceAll(solution, C2, Number(c2));
      const Formula y(solution);
      for (double x : {-0.83, -0.31, 0.12, 0.57, 0.94}) {
        const double h = 1e-3;
        const double y0 = y(x), y1 = FirstDerivative(y, x, h), y2 = SecondDerivative(y, x, h);
        const double scale = std::fabs(y2) + 100 * std::fabs(y1) + 100 * std::fabs(y0) + 1;
        EXPECT_NEAR(LeftSide(equation, y2, y1, y0) / scale, 0, 1e-7)
            << where << " C = " << c1 << ", " << c2 << " x = " << x << ": " << equation << " / " << answer;
      }
    }
  }
  RecordProperty("items", static_cast<int>(items.size()));
}

// Φ (or M, N) with one variable held at a number and the other read as x.
Formula Along(std::string text, bool alongX, double other) {
  // sec² u = 1 + tan² u, which the reader knows.
  for (size_t at = text.find("sec^2_ "); at != std::string::npos; at = text.find("sec^2_ ", at + 1)) {
    const size_t end = text.find("&-I", at) + 3;
    text = text.substr(0, at) + "(1 + tan^2_ " + text.substr(at + 7, end - at - 7) + ")" + text.substr(end);
  }
  const std::string held = alongX ? Y : X;
  text = txt::ReplaceAll(text, held, Number(other));
  return Formula(alongX ? text : txt::ReplaceAll(text, Y, X));
}

// The printed potential's partial derivatives are the printed M and N.
TEST_F(DifferentialEquationMathsTest, ExactEquationsArePotentialDerivatives) {
  const auto items = PrintedItems(24);
  for (const PrintedItem &item : items) {
    const std::string &where = item.Where, &equation = item.Equation, &answer = item.Answer;
    ASSERT_EQ(txt::Right(answer, 10), " = &+IC&-I") << where << ": " << answer;
    const std::string potential = answer.substr(0, answer.size() - 10);
    const size_t dx = equation.find("_ &+Idx&-I"), dy = equation.find("_ &+Idy&-I = 0");
    ASSERT_TRUE(dx != std::string::npos && dy != std::string::npos) << where << ": " << equation;
    const std::string M = equation.substr(0, dx), join = equation.substr(dx + 10, 3);
    ASSERT_TRUE(join == " + " || join == " - ") << where;
    const std::string N = (join == " - " ? "-" : "") + equation.substr(dx + 13, dy - dx - 13);
    for (double a : {0.23, 0.61}) {
      for (double b : {-0.47, 0.21}) {  // away from the poles of tan K y, K up to 5
        // Φx at (a, b) against M, Φy at (a, b) against N.
        const Formula phiX = Along(potential, true, b), phiY = Along(potential, false, a);
        const double fx = FirstDerivative(phiX, a, 1e-3), fy = FirstDerivative(phiY, b, 1e-3);
        const double m = Along(M, true, b)(a), n = Along(N, false, a)(b);
        EXPECT_NEAR(fx, m, 1e-5 * (1 + std::fabs(m))) << where << " at " << a << ", " << b << ": " << equation;
        EXPECT_NEAR(fy, n, 1e-5 * (1 + std::fabs(n))) << where << " at " << a << ", " << b << ": " << equation;
      }
    }
  }
  RecordProperty("items", static_cast<int>(items.size()));
}

// The slope the printed first-order equation gives at (x, y): the right side
// of y' = ..., or -M/N of M dx + N dy = 0.
double Slope(const std::string &equation, double x, double y) {
  const std::string prime = Y + "_ ' = ";
  if (txt::Left(equation, prime.size()) == prime) return Along(equation.substr(prime.size()), true, y)(x);
  const size_t dx = equation.find("_ &+Idx&-I"), dy = equation.find("_ &+Idy&-I = 0");
  if (dx == std::string::npos || dy == std::string::npos) throw std::runtime_error("no dx, dy: " + equation);
  const std::string M = equation.substr(0, dx), join = equation.substr(dx + 10, 3);
  const std::string N = (join == " - " ? "-" : "") + equation.substr(dx + 13, dy - dx - 13);
  return -Along(M, true, y)(x) / Along(N, true, y)(x);
}

// Every printed solution (y, or y² taken on its positive root) holds one
// constant and, for four values of it, has the slope its equation gives at
// several points x > 0 where it is real (where the equation holds a square
// root, on the branch the root takes: x y' - y ≥ 0).
TEST_F(DifferentialEquationMathsTest, HomogeneousSolutionsSatisfyTheirEquations) {
  const auto items = PrintedItems(26);
  for (const PrintedItem &item : items) {
    EXPECT_EQ(Occurrences(item.Answer, "&+IC&-I"), 1) << item.Where << ": " << item.Answer;
    const bool squared = txt::Left(item.Answer, Y.size() + 5) == Y + "^2 = ";
    const std::string head = squared ? Y + "^2 = " : Y + " = ";
    ASSERT_EQ(txt::Left(item.Answer, head.size()), head) << item.Where << ": " << item.Answer;
    const bool rooted = txt::Contains(item.Equation, "#SQR(");
    int points = 0;
    for (double c : {0.5, -0.8, 1.7, 60.0}) {
      const Formula rhs(txt::ReplaceAll(item.Answer.substr(head.size()), "&+IC&-I", Number(c)));
      const auto y = [&](double x) { return squared ? std::sqrt(rhs(x)) : rhs(x); };
      for (double x : {0.7, 1.3, 2.1, 3.4}) {
        // Derivatives at two steps: where they disagree (a pole, a fast
        // oscillation of tan(C + ab ln x)) the point tells nothing.
        const auto derivative = [&](double h) {
          return (4 * (y(x + h / 2) - y(x - h / 2)) / h - (y(x + h) - y(x - h)) / (2 * h)) / 3;
        };
        const double y0 = y(x), slope = derivative(1e-4), coarse = derivative(1e-3);
        if (!std::isfinite(y0) || !std::isfinite(slope) || std::fabs(y0) > 1e4 || std::fabs(y0) < 1e-3) continue;
        if (!(std::fabs(slope - coarse) < 1e-7 * (1 + std::fabs(slope)))) continue;
        if (rooted && x * slope - y0 < 0) continue;
        const double expected = Slope(item.Equation, x, y0);
        if (!std::isfinite(expected)) continue;
        ++points;
        EXPECT_NEAR(slope, expected, 1e-5 * (1 + std::fabs(expected)))
            << item.Where << " C = " << c << " x = " << x << ": " << item.Equation << " / " << item.Answer;
      }
    }
    EXPECT_GE(points, 2) << item.Where << ": " << item.Equation << " / " << item.Answer;
  }
}

}  // namespace

namespace {

const std::string P = "&+Iy&-I_ '", Leibniz = "#COC(&+Idy&-I#N)(&+Idx&-I#COC)";

TEST(LinearItemsTest, TheFamiliesExamples) {
  struct Row {
    int family;
    double a, b, c;
    std::string equation, solution;  // "" where only the other is of interest
  };
  const std::vector<Row> rows = {
      {0, 2, 3, 0, "", "#COC(-6" + X + "& -& 2#N)(9#COC) + &+IC&-I·#EXP(_ 3" + X + "#EXP)"},
      // b = -1: no fraction bar, y = 2x - 2 + C e^(-x).
      {0, 2, -1, 0, P + " = 2" + X + " - " + Y, "2" + X + "& -& 2 + &+IC&-I·#EXP(_ -" + X + "#EXP)"},
      {1, -2, 0, 0, P + " = -2" + X + " - #COC(" + Y + "#N)(" + X + "#COC)",
       "#COC(-2" + X + "^2& & #N)(3#COC) + #COC(&+IC&-I#N)(" + X + "#COC)"},
      {2, 2, -3, 0, P + " = &sen_ 2" + X + " - 3" + Y,
       "#COC(3&sen_ 2" + X + "#N)(13#COC) - #COC(2cos_ 2" + X + "#N)(13#COC) + &+IC&-I·#EXP(_ -3" + X + "#EXP)"},
      {4, -1, 0, 0, P + " = -" + X + " + #COC(" + Y + "#N)(" + X + "#COC)", "-" + X + "^2 + &+IC&-I·" + X},
      {5, 3, 0, 0, P + " = " + Y + "·tan_ " + X + " + 3cos_ " + X,
       "#COC(3" + X + "#N)(2cos_ " + X + "#COC) + #COC(3&sen_ " + X + "#N)(2#COC) + #COC(&+IC&-I#N)(cos_ " + X +
           "#COC)"},
      {9, 1, 2, 3, P + " + #COC(4" + X + Y + "#N)(2" + X + "^2& +& 1#COC) = 3" + X,
       "#COC(3" + X + "^4& +& 3" + X + "^2#N)(4" + X + "^2& +& 2#COC) + #COC(&+IC&-I#N)(2" + X + "^2& +& 1#COC)"},
  };
  for (const Row &r : rows) {
    const auto item = intg::LinearItem(r.family, {r.a, r.b, r.c}, intg::kPrimeNotation);
    if (!r.equation.empty()) { EXPECT_EQ(item.Given, r.equation) << r.family; }
    EXPECT_EQ(item.Answer, Y + " = " + r.solution) << r.family;
  }
  // The fraction dy/dx stands where y' stood.
  EXPECT_EQ(intg::LinearItem(6, {0, -2, 0}, intg::kLeibnizNotation).Given,
            Leibniz + " = #EXP(_ -2" + X + "#EXP) - 2" + Y);
  // Variant 0 starts at family 1, variant 9 at family 0; ten items hold every family.
  EXPECT_EQ(intg::LinearFamilyFor(0, 1), 1);
  EXPECT_EQ(intg::LinearFamilyFor(0, 2), 2);
  EXPECT_EQ(intg::LinearFamilyFor(9, 1), 0);
  EXPECT_EQ(intg::LinearFamilyFor(9, 3), 2);
}

// Family 9 always draws a and b of opposite parity, a up to 10 and b up to 9.
TEST(LinearItemsTest, FamilyNineParity) {
  testing_support::ResetProgramState();
  for (int k = 0; k < 400; ++k) {
    const auto v = intg::DrawLinearNumbers(9);
    EXPECT_NE(static_cast<int>(v.A) % 2, static_cast<int>(v.B) % 2) << v.A << " " << v.B;
    EXPECT_TRUE(v.A >= 1 && v.A <= 10 && v.B >= 1 && v.B <= 9 && v.C >= 1 && v.C <= 8);
  }
}

TEST(SeparableItemsTest, TheFamiliesExamples) {
  struct Row {
    int family;
    double a, b, c;
    std::string equation, solution;
  };
  const std::string DX = "_ &+Idx&-I", DY = "_ &+Idy&-I = 0";
  const std::vector<Row> rows = {
      {0, 2, 3, 4, "2" + X + "_ " + Y + "_ " + P + " = 3 - 4" + X + "^2",
       Y + "^2 = 3ln_ " + X + " - 2" + X + "^2 + &+IC&-I"},
      {1, 2, 3, 0, Y + " - " + X + "_ " + P + " = 2(3 + " + X + "^2_ " + P + ")",
       Y + " = 6 + #COC(&+IC&-I" + X + "#N)(2" + X + "& +& 1#COC)"},
      {1, 1, 3, 0, Y + " - " + X + "_ " + P + " = 3 + " + X + "^2_ " + P, ""},
      {2, 1, 0, 0, "", Y + " = &+IC&-I·&sen_ " + X},
      {2, 3, 0, 0, "", Y + " = &+IC&-I·&sen^3" + X},
      {4, 2, 3, 4, "(2" + X + "_ " + Y + "^2 + 3" + X + ")" + DX + " + (2" + X + "^2_ " + Y + " - 4" + Y + ")" + DY,
       Y + "^2 = #COC(&+IC&-I#N)(" + X + "^2& -& 2#COC) - #COC(3#N)(2#COC)"},
      {7, -1, -2, 3, "2" + X + "(2" + Y + "& +& 3)" + DX + " + (-2" + X + "^2& +& 2)" + DY,
       Y + " = #COC(-3  #N)(2#COC) + &+IC&-I_ (" + X + "^2& -& 1)"},
      {10, 3, 2, 0, "", Y + "^2 = #COC(2_ ln_ (3" + X + "& +& 2) + &+IC&-I#N)(3#COC)"},
      {10, 2, 5, 0, "", Y + "^2 = _ ln_ (2" + X + "& +& 5) + &+IC&-I"},
  };
  for (const Row &r : rows) {
    const auto item = intg::SeparableItem(r.family, r.a, r.b, r.c);
    if (!r.equation.empty()) { EXPECT_EQ(item.Given, r.equation) << r.family; }
    if (!r.solution.empty()) { EXPECT_EQ(item.Answer, r.solution) << r.family; }
  }
  EXPECT_EQ(intg::SeparableFamilyFor(0, 1), 1);
  EXPECT_EQ(intg::SeparableFamilyFor(0, 2), 2);
  EXPECT_EQ(intg::SeparableFamilyFor(10, 1), 0);
  EXPECT_EQ(intg::SeparableFamilyFor(10, 2), 1);
}

// The equation with numbers in place of x, y and y': left side minus right
// side. A differential form M dx + N dy = 0 reads as M + N y'.
double Residual(std::string equation, double x, double y, double slope) {
  equation = txt::ReplaceAll(equation, Leibniz, Number(slope));
  equation = txt::ReplaceAll(equation, P, Number(slope));
  equation = txt::ReplaceAll(equation, "&+Idx&-I", "(1)");
  equation = txt::ReplaceAll(equation, "&+Idy&-I", Number(slope));
  equation = txt::ReplaceAll(equation, "&+Ixy&-I", X + Y);
  equation = txt::ReplaceAll(equation, Y, Number(y));
  const size_t eq = equation.find(" = ");
  if (eq == std::string::npos || equation.find(" = ", eq + 1) != std::string::npos)
    throw std::runtime_error("not one equation: " + equation);
  return Formula(equation.substr(0, eq))(x) - Formula(equation.substr(eq + 3))(x);
}

// The slope the printed first-order equation, linear in y', gives at (x, y).
double EquationSlope(const std::string &equation, double x, double y) {
  const double r0 = Residual(equation, x, y, 0), r1 = Residual(equation, x, y, 1);
  return -r0 / (r1 - r0);
}

// Every printed solution holds one constant and, for several values of it,
// has the slope its printed equation gives at several points x > 0 where it
// is real: y itself, y² on its positive root, y through arcsin or tan as
// printed. Where the equation holds a square root, only constants C ≥ 0 (the
// branch the root takes for the families here).
void ExpectFirstOrderSolutions(int type) {
  const auto items = PrintedItems(type);
  for (const PrintedItem &item : items) {
    EXPECT_EQ(Occurrences(item.Answer, "&+IC&-I"), 1) << item.Where << ": " << item.Answer;
    const bool squared = txt::Left(item.Answer, Y.size() + 5) == Y + "^2 = ";
    const std::string head = squared ? Y + "^2 = " : Y + " = ";
    ASSERT_EQ(txt::Left(item.Answer, head.size()), head) << item.Where << ": " << item.Answer;
    const bool rooted = txt::Contains(item.Equation, "#SQR(");
    std::string right = item.Answer.substr(head.size());
    right = txt::ReplaceAll(txt::ReplaceAll(right, "[", "("), "]", ")");
    int points = 0;
    for (double c : {0.5, -0.8, 1.7, 60.0, -60.0, 0.01, -0.003}) {
      if (rooted && c < 0) continue;
      const Formula rhs(txt::ReplaceAll(right, "&+IC&-I", Number(c)));
      const auto y = [&](double x) { return squared ? std::sqrt(rhs(x)) : rhs(x); };
      // Points near 0 as well, where a fast tangent still turns slowly.
      for (double x : {0.02, 0.05, 0.1, 0.3, 0.7, 1.3, 2.1, 3.4}) {
        const auto derivative = [&](double h) {
          return (4 * (y(x + h / 2) - y(x - h / 2)) / h - (y(x + h) - y(x - h)) / (2 * h)) / 3;
        };
        const double y0 = y(x), slope = derivative(2e-5), coarse = derivative(1e-4);
        if (!std::isfinite(y0) || !std::isfinite(slope) || std::fabs(y0) > 1e4 || std::fabs(y0) < 1e-3) continue;
        if (!(std::fabs(slope - coarse) < 1e-7 * (1 + std::fabs(slope)))) continue;
        const double expected = EquationSlope(item.Equation, x, y0);
        if (!std::isfinite(expected)) continue;
        ++points;
        EXPECT_NEAR(slope, expected, 1e-5 * (1 + std::fabs(expected)))
            << item.Where << " C = " << c << " x = " << x << ": " << item.Equation << " / " << item.Answer;
      }
    }
    EXPECT_GE(points, 2) << item.Where << ": " << item.Equation << " / " << item.Answer;
  }
}

TEST_F(DifferentialEquationMathsTest, LinearSolutionsSatisfyTheirEquations) { ExpectFirstOrderSolutions(22); }

TEST_F(DifferentialEquationMathsTest, SeparableSolutionsSatisfyTheirEquations) { ExpectFirstOrderSolutions(23); }

// A linear list writes every equation with y', or every one with dy/dx; both
// happen over seeds. No list of these types repeats an equation.
TEST_F(DifferentialEquationMathsTest, OneNotationAndNoRepeatPerList) {
  int leibnizLists = 0, primeLists = 0;
  for (int type : {22, 23}) {
    for (int seed = 1; seed <= 40; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_INT", type, seed, 26, static_cast<std::uint64_t>(seed));
      const auto given = gen_test::Entries(p.Statement);
      ASSERT_EQ(given.size(), 26u);
      std::set<std::string> seen;
      int leibniz = 0;
      for (const auto &entry : given) {
        EXPECT_TRUE(seen.insert(entry.Text).second) << type << " seed " << seed << ": " << entry.Text;
        leibniz += txt::Contains(entry.Text, Leibniz);
      }
      if (type == 23) {
        EXPECT_EQ(leibniz, 0);
        continue;
      }
      EXPECT_TRUE(leibniz == 0 || leibniz == 26) << "seed " << seed << ": " << leibniz;
      ++(leibniz ? leibnizLists : primeLists);
    }
  }
  EXPECT_GT(leibnizLists, 0);
  EXPECT_GT(primeLists, 0);
}

}  // namespace
