// Bases of the plane and of space: the coordinates of a vector in another
// basis, and the change-of-basis matrix from one basis to another (with a
// vector in both bases). Both are built backwards from the answer.
#include <cstdlib>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/random_values.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

using namespace kit;
using namespace kit::markup;

namespace {

// The bound passed to both RedrawUntil calls in this file.
constexpr int kDrawBound = 1000000;

// A whole number from -7 to 8.
std::int64_t SmallWhole() { return 8 - UniformWhole(16); }

// A whole number from -5 to 4.
std::int64_t FromMinusFive() { return 5 - static_cast<std::int64_t>(RandomInRange(1, 10, 1, true)); }

// The greatest common divisor of the numbers, 1 when all are zero.
std::int64_t CommonDivisor(const std::vector<std::int64_t>& values) {
  // Starting from 0 lets the first value seed the running divisor.
  std::int64_t g = 0;
  for (std::int64_t v : values) g = IntegerGcd(g, v);
  // Returning 1 for an all-zero list lets callers divide by the result without ever dividing by
  // zero.
  return g == 0 ? 1 : g;
}

// Copies entries 1 to rows of a 1-based column into a vector, for CommonDivisor.
std::vector<std::int64_t> Column(const IntMatrix& a, int column, int rows) {
  std::vector<std::int64_t> c;
  for (int i = 1; i <= rows; ++i) c.push_back(a(i, column));
  return c;
}

// The row counterpart of Column, used below to reduce the rows of Q.
std::vector<std::int64_t> Row(const IntMatrix& a, int row, int columns) {
  std::vector<std::int64_t> r;
  for (int j = 1; j <= columns; ++j) r.push_back(a(row, j));
  return r;
}

// Reduces each of the n columns by its own common divisor, so a column 2, 4, 6 becomes 1, 2, 3; a
// zero column stays as it is because its divisor is 1.
void DivideColumns(IntMatrix& a, int n) {
  for (int j = 1; j <= n; ++j) {
    const std::int64_t g = CommonDivisor(Column(a, j, n));
    for (int i = 1; i <= n; ++i) a(i, j) /= g;
  }
}

// The column of a matrix as a vector in parentheses.
std::string ColumnMarkup(const IntMatrix& a, int column, int rows) {
  // An rows x 1 matrix, so GridMarkup draws the vector upright.
  IntMatrix v(rows, 1);
  for (int i = 1; i <= rows; ++i) v(i, 1) = a(i, column);
  return GridMarkup(v, rows, 1);
}

// The basis whose vectors are the columns of the matrix, in braces.
std::string BasisMarkup(const IntMatrix& a, int dimension) {
  std::string text;
  // The separator goes only between vectors, never before the first.
  for (int j = 1; j <= dimension; ++j) text += (j > 1 ? ",  " : "") + ColumnMarkup(a, j, dimension);
  return Brackets(text, "{}");
}

// Plus or minus the identity matrix of order 2.
bool SignedIdentity(const IntMatrix& a) {
  // Both diagonal entries equal and of size 1, both off-diagonal entries zero.
  return std::llabs(a(1, 1)) == 1 && a(2, 2) == a(1, 1) && a(1, 2) == 0 && a(2, 1) == 0;
}

}  // namespace

// Built backwards: a basis and the coordinates c are drawn, w = basis·c is shown, and c is the
// answer w_B.
void CoordinatesInBasis(int dimension) {
  ProblemContext& ctx = Ctx();
  const std::string statement = ModuleText("Vector_camb_base");
  // Always 3x3; in the plane only the upper-left 2x2 block carries values.
  IntMatrix basis(3, 3), c(3, 1), w(3, 1);
  RedrawUntil(kDrawBound, [&] {
    // The basis matrix row by row: its columns are the vectors.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) basis(i, j) = SmallWhole();
    // Clearing the third row and column keeps the plane vectors in the first two rows and columns,
    // so the third coordinate cannot affect w.
    if (dimension == 2) basis(1, 3) = basis(2, 3) = basis(3, 3) = basis(3, 1) = basis(3, 2) = 0;
    // Each entry is replaced by its absolute value when DrawAbove(0.5) holds, which leaves fewer
    // negative entries.
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (DrawAbove(0.5)) basis(i, j) = std::llabs(basis(i, j));
    // Reduced before w is computed, so c stays the exact coordinates of w in the basis that is
    // shown.
    DivideColumns(basis, 3);
    for (int i = 1; i <= 3; ++i) c(i, 1) = SmallWhole();
    if (dimension == 2) c(3, 1) = 0;
    MultiplyMatrices(basis, c, w, 3, 3, 1);
    int coordinates = 0, components = 0;
    bool same = true;
    // Counts non-zero coordinates and components, rejects any component above 20 in size, and
    // notes whether w equals c.
    for (int i = 1; i <= 3; ++i) {
      coordinates += c(i, 1) != 0;
      components += w(i, 1) != 0;
      if (std::llabs(w(i, 1)) > 20) return false;
      same = same && w(i, 1) == c(i, 1);
    }
    // Fewer than two non-zero coordinates or components, or w equal to c (the answer would repeat
    // the given vector), draws again.
    if (coordinates < 2 || components < 2 || same) return false;
    // A zero determinant means the columns are no basis and the coordinates would not be unique;
    // in the plane only the 2x2 block is checked.
    return Determinant(basis, dimension) != 0;
  });
  PlaceholderFiller fill;
  fill.Set("V", markup::Bold("w") + " =" + GridMarkup(w, dimension, 1))
      .Set("B", markup::Bold("B") + "& =& " + BasisMarkup(basis, dimension));
  ctx.ProbStatement = fill.Apply(statement);
  ctx.ProbSolution = "&SP=10: " + markup::Bold("w_B") + " = " + GridMarkup(c, dimension, 1) + "&LF";
}

// Built backwards: M holds basis C, Q is the answer P_BC, and basis B is taken as P = M·Q, so the
// C-coordinates of B's vectors are Q's columns. With the vector, v_B = u, v = P·u and v_C = Q·u.
void ChangeOfBasisMatrix(int dimension, BasisVector vector) {
  ProblemContext& ctx = Ctx();
  const bool withVector = vector == BasisVector::With;
  const int n = dimension;
  const std::string statement = ModuleText(withVector ? "Hallar_matr_camb_base_vect" : "Hallar_matr_camb_base");
  IntMatrix M(n, n), Q(n, n), P(n, n), u(n, 1), x(n, 1), y(n, 1);
  RedrawUntil(kDrawBound, [&] {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        M(i, j) = FromMinusFive();
        if (DrawAbove(0.5)) M(i, j) = std::llabs(M(i, j));
      }
    DivideColumns(M, n);
    // M must be invertible for C to be a basis.
    if (Determinant(M, n) == 0) return false;
    // Q is reduced by columns, then by rows: Q = (2 4; 2 6) becomes (1 2; 1 3) by its columns, and
    // its rows then have divisor 1.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) Q(i, j) = FromMinusFive();
    DivideColumns(Q, n);
    for (int i = 1; i <= n; ++i) {
      const std::int64_t g = CommonDivisor(Row(Q, i, n));
      for (int j = 1; j <= n; ++j) Q(i, j) /= g;
    }
    // det P = det M · det Q, so a non-zero det Q keeps B a basis too.
    if (Determinant(Q, n) == 0) return false;
    MultiplyMatrices(M, Q, P, n, n, n);
    // P is rejected rather than reduced when an entry exceeds 5 in size or a column has a common
    // factor, since dividing P would break P = M·Q.
    for (int j = 1; j <= n; ++j) {
      for (int i = 1; i <= n; ++i)
        if (std::llabs(P(i, j)) > 5) return false;
      if (CommonDivisor(Column(P, j, n)) != 1) return false;
    }
    // A zero coordinate of u is replaced by a second draw.
    for (int i = 1; i <= n; ++i) {
      u(i, 1) = FromMinusFive();
      if (u(i, 1) == 0) u(i, 1) = static_cast<std::int64_t>(RandomInRange(1, 5, 1, true));
    }
    // x is v in the standard basis and y is v in basis C; both come from the same u.
    MultiplyMatrices(P, u, x, n, n, 1);
    MultiplyMatrices(Q, u, y, n, n, 1);
    // Only in the plane is a draw rejected when P, M or Q is plus or minus the identity; in space
    // every draw that reaches here is accepted.
    return n != 2 || !(SignedIdentity(P) || SignedIdentity(M) || SignedIdentity(Q));
  });

  const std::string matrixQ = GridMarkup(Q, n, n);
  PlaceholderFiller fill;
  // B1 shows P, the basis named B, and B2 shows M, the basis named C.
  fill.Set("B1", BasisMarkup(P, n))
      .Set("B2", BasisMarkup(M, n))
      .Set("NB1", markup::Bold("B"))
      .Set("NB2", markup::Bold("C"))
      .Set("RN", "&real^" + std::to_string(n))
      .Set("V", markup::Bold("v") + "&")
      .Set("VB", markup::Bold("v_B") + "& =& " + GridMarkup(u, n, 1));
  ctx.ProbStatement = fill.Apply(statement);
  const std::string change = "P" + markup::Bold("_B_C") + " = " + matrixQ;
  // With the vector the solution has part a, the change matrix, and part b, v in standard
  // coordinates and v_C = P_BC·v_B.
  if (withVector)
    ctx.ProbSolution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + change + ",    " +
                       QuestionLabel('b', LabelForm::Space) + " " + markup::Bold("v") + "& =& " + GridMarkup(x, n, 1) +
                       ",   " + markup::Bold("v_C") + "& = P" + markup::Bold("_B_C") + "·" + markup::Bold("v_B") +
                       "   &ars   " + markup::Bold("v_C") + "& =& " + GridMarkup(y, n, 1) + ".&LF";
  else
    ctx.ProbSolution = "&SP=10:" + change + ".&LF";
}

}  // namespace alg
