// The linear algebra problems' worked examples, each made from fixed numbers:
// the exact markup or values they must give.
#include <gtest/gtest.h>

#include <functional>

#include "core/generation/problem_context.h"
#include "generators/registry.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_problems.h"
#include "generators/roviv/alg/parameter_rank.h"
#include "tests/test_support.h"
#include "tests/generators/common/generated_problems.h"

namespace {

using namespace alg;

class LinearAlgebraExamplesTest : public gen_test::GeneratorsTest {
};

// The Write routines leave their text in the shared problem context instead of returning it, so
// these readers must run right after the writer whose output an entry checks.
std::string Solution() { return Ctx().ProbSolution; }
std::string Statement() { return Ctx().ProbStatement; }

// One worked example: what is made and the text it must be (or contain).
struct Example {
  const char* what;
  // Runs the code under test and returns its text; several entries capture ch and eigen2 by
  // reference, so the list must not outlive the test body.
  std::function<std::string()> made;
  std::string expected;
  bool whole = true;  // false: the made text contains the expected one
};

TEST_F(LinearAlgebraExamplesTest, WorkedExamples) {
  // Worked: for A = (1 2 / 3 4) the trace is 5 and the determinant −2, so A² = 5A + 2I = (7 10 /
  // 15 22), A³ = 5A² + 2A = 27A + 10I, A⁴ = 27A² + 10A = 145A + 54I, and A⁻¹ = (A − 5I)/2 from A²
  // − 5A − 2I = 0. For (2 0 / 0 4), trace 6 and determinant 8 give A⁻¹ = (−A + 6I)/8, printed as
  // 1/4·(2 0 / 0 1). Each call recomputes the whole result.
  const auto ch = [](std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    return CayleyHamiltonOf(a, b, c, d);
  };
  // value() throws std::bad_optional_access if EigenOf2x2 turns the matrix down. Worked: (2 1 / 1
  // 2) has trace 4 and determinant 3, so λ = 1 and 3 with vectors (1, −1) and (1, 1); (−6 −6 / −8
  // 2) gives λ² + 4λ − 60 = 0, so −10 and 6, whose vectors (3, 2) and (1, −2) are printed doubled.
  // The statement written here stays in the context for the entry that reads it.
  const auto eigen2 = [](std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, EigenAsk ask) {
    const IntMatrix m = MatrixOf({{a, b}, {c, d}});
    WriteEigenProblem(ask, m, EigenOf2x2(m).value());
    return Solution();
  };
  const std::vector<Example> examples = {
      {"letters from |...| = 5, k = 2, 3, 4, no exchange",
       [] { WriteDeterminantFromGivenOne(2, 3, 4, 5, {}); return Solution(); }, "&SP=10:-120&LF"},
      {"the same with rows 1 and 2 exchanged",
       [] { WriteDeterminantFromGivenOne(2, 3, 4, 5, {{1, 2}, {3, 3}}); return Solution(); }, "&SP=10:120&LF"},
      {"fitted layout of one-digit entries (w = 3)", [] { return GridMarkup(MatrixOf({{2, 1}, {1, 2}}), 2, 2); },
       "#NES(()#RWS(C#RW1( 2  1  #RW1)#RW2( 1  2  #RW2)#RWS)#NES)"},
      {"fitted layout with -10 (w = 7)", [] { return GridMarkup(MatrixOf({{-10, 1}, {2, 3}}), 2, 2); },
       "#NES(()#RWS(C#RW1( -10      1  #RW1)#RW2(     2      3  #RW2)#RWS)#NES)"},
      {"fixed cell width of the matrix equations", [] { return GridMarkup(MatrixOf({{5, -3}}), 1, 2, 6); },
       "#NES(()#RWS(C#RW1(    5   -3  #RW1)#RWS)#NES)"},
      {"the grid of (3, -12)", [] { return GridMarkup(MatrixOf({{3}, {-12}}), 2, 1); },
       "#NES(()#RWS(C#RW1(     3  #RW1)#RW2( -12  #RW2)#RWS)#NES)"},
      {"symbolic equations, set 2, k = 3: the equation",
       [] { WriteSymbolicMatrixEquations(2, 3, 5); return Statement(); }, "&+IX A  +  3B  =  C&-I", false},
      {"symbolic equations, set 2, k = 3: the answer",
       [] { WriteSymbolicMatrixEquations(2, 3, 5); return Solution(); }, "&+IX  =  (C  -  3B)_ A_ ^-^1&-I", false},
      {"A = (1 2 / 3 4): A²", [&] { return ch(1, 2, 3, 4).Square.Combination; }, "5&+IA&-I& +& 2&+II&-I"},
      {"A = (1 2 / 3 4): A² as a matrix", [&] { return ch(1, 2, 3, 4).Square.Matrix; },
       "#NES(()#RWS(C#RW1(   7  10  #RW1)#RW2( 15  22  #RW2)#RWS)#NES)"},
      {"A = (1 2 / 3 4): A³", [&] { return ch(1, 2, 3, 4).Cube.Combination + " " + ch(1, 2, 3, 4).Cube.Matrix; },
       "27&+IA&-I& +& 10&+II&-I #NES(()#RWS(C#RW1(   37    54  #RW1)#RW2(   81  118  #RW2)#RWS)#NES)"},
      {"A = (1 2 / 3 4): A⁴", [&] { return ch(1, 2, 3, 4).Fourth.Combination + " " + ch(1, 2, 3, 4).Fourth.Matrix; },
       "145&+IA&-I& +& 54&+II&-I #NES(()#RWS(C#RW1( 199  290  #RW1)#RW2( 435  634  #RW2)#RWS)#NES)"},
      {"A = (1 2 / 3 4): the inverse over 2",
       [&] { return ch(1, 2, 3, 4).Inverse.Combination + " " + ch(1, 2, 3, 4).Inverse.Matrix; },
       "#COC(&+IA&-I& -& 5&+II&-I#N)(2#COC) #COC(1#N)(2#COC)_ "
       "#NES(()#RWS(C#RW1( -4    2  #RW1)#RW2(   3  -1  #RW2)#RWS)#NES)"},
      {"A = (2 1 / 1 1): a plain inverse",
       [&] { return ch(2, 1, 1, 1).Inverse.Combination + " " + ch(2, 1, 1, 1).Inverse.Matrix; },
       "-&+IA&-I& +& 3&+II&-I #NES(()#RWS(C#RW1(   1  -1  #RW1)#RW2( -1    2  #RW2)#RWS)#NES)"},
      {"A = (1 2 / 1 1): q = -1",
       [&] { return ch(1, 2, 1, 1).Inverse.Combination + " " + ch(1, 2, 1, 1).Inverse.Matrix; },
       "&+IA&-I& -& 2&+II&-I #NES(()#RWS(C#RW1( -1    2  #RW1)#RW2(   1  -1  #RW2)#RWS)#NES)"},
      {"A = (2 0 / 0 4): 1/4 before the matrix, 8 under the combination",
       [&] { return ch(2, 0, 0, 4).Inverse.Combination + " " + ch(2, 0, 0, 4).Inverse.Matrix; },
       "#COC(-&+IA&-I& +& 6&+II&-I#N)(8#COC) #COC(1#N)(4#COC)_ "
       "#NES(()#RWS(C#RW1( 2  0  #RW1)#RW2( 0  1  #RW2)#RWS)#NES)"},
      {"8·I is accepted", [&] { return std::string(ch(8, 0, 0, 8).Accepted ? "yes " : "no ") + ch(8, 0, 0, 8).Fourth.Matrix; },
       "yes #NES(()#RWS(C#RW1( 4096        0  #RW1)#RW2(       0  4096  #RW2)#RWS)#NES)"},
      {"9·I is not", [&] { return std::string(ch(9, 0, 0, 9).Accepted ? "yes" : "no"); }, "no"},
      {"(2 1 / 1 2): the eigenvalues", [&] { return eigen2(2, 1, 1, 2, EigenAsk::Values); },
       "&SP=10: &lambda_ _1 = 1,    &lambda_ _2 = 3&LF"},
      {"(2 1 / 1 2): the vectors", [&] { return eigen2(2, 1, 1, 2, EigenAsk::ValuesAndVectors); },
       "&SP=10: &lambda_ _1 = 1,    &lambda_ _2 = 3,    &+Bv&-B_1 = #NES(()#RWS(C#RW1(   1  #RW1)#RW2( -1  #RW2)#RWS)#NES),"
       "   &+Bv&-B_2 = #NES(()#RWS(C#RW1( 1  #RW1)#RW2( 1  #RW2)#RWS)#NES)&LF"},
      {"(2 1 / 1 2): the statement",
       [&] { eigen2(2, 1, 1, 2, EigenAsk::Values); return Statement(); },
       "&SP=15: &+IA&-I = #NES(()#RWS(C#RW1( 2  1  #RW1)#RW2( 1  2  #RW2)#RWS)#NES)&LF", false},
      {"(-6 -6 / -8 2): the one-pass reduction leaves a factor 2",
       [&] { return eigen2(-6, -6, -8, 2, EigenAsk::ValuesAndVectors); },
       "&SP=10: &lambda_ _1 = -10,    &lambda_ _2 = 6,    &+Bv&-B_1 = #NES(()#RWS(C#RW1( 6  #RW1)#RW2( 4  #RW2)#RWS)#NES),"
       "   &+Bv&-B_2 = #NES(()#RWS(C#RW1(   2  #RW1)#RW2( -4  #RW2)#RWS)#NES)&LF"},
  };
  // A failure names the entry by its what text; a partial check also prints the whole made text.
  for (const Example& e : examples) {
    const std::string made = e.made();
    if (e.whole) {
      EXPECT_EQ(made, e.expected) << e.what;
    } else {
      EXPECT_NE(made.find(e.expected), std::string::npos) << e.what << ": " << made;
    }
  }
}

TEST_F(LinearAlgebraExamplesTest, ThreeByThreeEigenvectors) {
  struct Case {
    IntMatrix a;
    std::array<std::int64_t, 3> values;
    std::array<std::array<std::int64_t, 3>, 3> vectors;
  };
  const std::vector<Case> cases = {
      // Three simple eigenvalues: cross products (20, 20, 10), (-10, 10, 0), (2, 2, -8) reduced.
      {MatrixOf({{-2, -2, -2}, {-2, -2, -2}, {-2, -2, 3}}), {-5, 0, 4}, {{{2, 2, 1}, {1, -1, 0}, {1, 1, -4}}}},
      // A double eigenvalue whose vectors fill a plane.
      {MatrixOf({{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}}), {-2, -2, 1}, {{{1, 0, 1}, {0, 1, -1}, {1, -1, -1}}}},
  };
  for (const Case& c : cases) {
    // EigenOf3x3 gives an empty optional for a matrix it refuses; values and vectors are compared
    // in the order the case lists them. Worked for the first case: A·(2, 2, 1) = (−10, −10, −5) =
    // −5·(2, 2, 1), and the trace −1 equals −5 + 0 + 4.
    const auto e = EigenOf3x3(c.a);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Values, c.values);
    EXPECT_EQ(e->Vectors, c.vectors);
  }
  // A double eigenvalue with a line of eigenvectors is turned down.
  EXPECT_FALSE(EigenOf3x3(MatrixOf({{2, 1, 0}, {0, 2, 0}, {0, 0, 3}})).has_value());
  // So is an ordinary 2x2 matrix with a repeated eigenvalue.
  EXPECT_FALSE(EigenOf2x2(MatrixOf({{3, 1}, {0, 3}})).has_value());
}

// Worked: (1 2 / 3 4)·(0 1 / 1 0) swaps the columns to (2 1 / 4 3), whose square is (2·2 + 1·4,
// 2·1 + 1·3 / 4·2 + 3·4, 4·1 + 3·3) = (8 5 / 20 13); a product that overwrote cells of a while
// still reading them would give other numbers.
TEST_F(LinearAlgebraExamplesTest, MultiplyingIntoAnOperandUsesTheOperandAsItWas) {
  IntMatrix a = MatrixOf({{1, 2}, {3, 4}});
  const IntMatrix swap = MatrixOf({{0, 1}, {1, 0}});
  MultiplyMatrices(a, swap, a, 2, 2, 2);
  EXPECT_EQ(GridMarkup(a, 2, 2), GridMarkup(MatrixOf({{2, 1}, {4, 3}}), 2, 2));
  MultiplyMatrices(a, a, a, 2, 2, 2);  // (2 1 / 4 3) squared
  EXPECT_EQ(GridMarkup(a, 2, 2), GridMarkup(MatrixOf({{8, 5}, {20, 13}}), 2, 2));
}

// The rank with a parameter is checked before it is offered: the construction
// alone fixes the rank at the critical value, not everywhere else.
TEST_F(LinearAlgebraExamplesTest, StatedRanksWithAParameterAreCheckedExactly) {
  // Indices are 1-based: every cell first gets {entry, 0}, then each listed cell gets {0, 1},
  // which the cases treat as the parameter P; in the fourth case cells (1, 1) and (2, 2) make the
  // determinant P·P − 1.
  const auto withParameter = [](const std::vector<std::vector<std::int64_t>>& rows,
                                const std::vector<std::pair<int, int>>& cells) {
    ParameterMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (int i = 1; i <= m.Rows(); ++i)
      for (int j = 1; j <= m.Columns(); ++j) m(i, j) = {rows[i - 1][j - 1], 0};
    for (const auto& [i, j] : cells) m(i, j) = {0, 1};
    return m;
  };
  struct Case {
    const char* what;
    ParameterMatrix matrix;
    // Each pair is a parameter value and the rank claimed there; other is the rank claimed for all
    // remaining values, and holds says whether StatedRanksHold must accept the whole claim.
    std::vector<StatedRank> critical;
    int other;
    bool holds;
  };
  // Worked: in the last case the determinant is 1·(P − 3) + 2·(0 − 1) = P − 5, so the rank drops
  // to 2 at 5 only. In the first, P = 0 makes row 4 the sum of rows 1 and 2. In the second, column
  // 4 is all zero, so no value reaches rank 4.
  const std::vector<Case> cases = {
      {"rank 3 rows, the parameter in row 4: rank 4 elsewhere",
       withParameter({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}}, {{4, 3}}), {{0, 3}}, 4, true},
      {"rows 1 to 3 without column 3 of rank 2: rank 3 for every value",
       withParameter({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 1, 0, 0}}, {{4, 3}}), {{0, 3}}, 4, false},
      {"two parameter cells: rank 2, not 3, at the first critical value",
       withParameter({{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, -1, 0, 0}}, {{4, 3}, {3, 2}}), {{0, 3}, {1, 3}},
       4, false},
      {"another value where the rank drops (P² - 1 has two roots)",
       withParameter({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{1, 1}, {2, 2}}), {{1, 2}}, 3, false},
      {"both roots stated", withParameter({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{1, 1}, {2, 2}}), {{1, 2}, {-1, 2}}, 3,
       true},
      {"rank 2 at s, 3 elsewhere", withParameter({{1, 0, 2}, {0, 1, 3}, {1, 1, 0}}, {{3, 3}}), {{5, 2}}, 3, true},
  };
  for (const Case& c : cases) EXPECT_EQ(StatedRanksHold(c.matrix, c.critical, c.other), c.holds) << c.what;
}

}  // namespace
