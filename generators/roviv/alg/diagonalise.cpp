// Eigenvalues (and eigenvectors) of 2x2 and 3x3 whole-number matrices. The
// matrix is drawn again until its eigenvalues are whole numbers and it is
// diagonalisable with small whole-number eigenvectors; a scalar matrix (and,
// in order 3, a matrix with a double eigenvalue) is offered in large groups.
#include <array>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/determinants.h"
#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_problems.h"

namespace alg {

using namespace kit;
using namespace kit::markup;

namespace {

// Order 3's ordinary kind accepts about one draw in two thousand.
constexpr int kDrawBound2 = 200000;
// The bound passed to RedrawUntil for order 3, twenty times that of order 2.
constexpr int kDrawBound3 = 4000000;

// A fixed-length whole-number vector; n is 2 or 3 in this file.
template <size_t n>
using Vector = std::array<std::int64_t, n>;

// The module text for the chosen ask, ended by a line feed.
std::string Opening(EigenAsk ask) {
  return ModuleText(ask == EigenAsk::Values ? "Diagonalizar_Autoval" : "Diagonalizar_Autoval_Autovec") + "&LF";
}

// Copies the vector into an n x 1 matrix so GridMarkup draws it as a column.
template <size_t n>
std::string ColumnMarkup(const Vector<n>& v) {
  IntMatrix g(static_cast<int>(n), 1);
  for (size_t i = 0; i < n; ++i) g(static_cast<int>(i) + 1, 1) = v[i];
  return GridMarkup(g, static_cast<int>(n), 1);
}

// A zero component passes every test, so the zero vector counts as a multiple of every d.
template <size_t n>
bool AllMultiplesOf(const Vector<n>& v, std::int64_t d) {
  for (std::int64_t x : v)
    if (x % d != 0) return false;
  return true;
}

template <size_t n>
void Divide(Vector<n>& v, std::int64_t d) {
  for (std::int64_t& x : v) x /= d;
}

template <size_t n>
void FirstComponentPositive(Vector<n>& v) {
  // Only the first component's sign is normalised; a vector starting with 0 keeps its sign.
  if (v[0] < 0)
    for (std::int64_t& x : v) x = -x;
}

bool IsZero(const Vector<2>& v) { return v[0] == 0 && v[1] == 0; }

// Writes A into the statement, then the eigenvalues and, when asked, the eigenvectors in the same
// order into the solution.
template <size_t n>
void WriteProblem(EigenAsk ask, const std::string& opening, const IntMatrix& a, const Eigen<n>& eigen) {
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = opening + "&SP=15: " + Italic("A") + " = " + GridMarkup(a, n, n) + "&LF";
  std::string solution = "&SP=10: ";
  for (size_t k = 0; k < n; ++k)
    solution += (k > 0 ? ",    " : "") + std::string("&lambda_ _") + Number(static_cast<std::int64_t>(k) + 1) + " = " +
                Number(eigen.Values[k]);
  if (ask != EigenAsk::Values)
    for (size_t k = 0; k < n; ++k)
      solution += std::string(k > 0 ? ",   " : ",    ") + Bold("v") + "_" + Number(static_cast<std::int64_t>(k) + 1) +
                  " = " + ColumnMarkup(eigen.Vectors[k]);
  ctx.ProbSolution = solution + "&LF";
}

}  // namespace

// Wrappers that let other generators write an eigen problem with this file's wording.
void WriteEigenProblem(EigenAsk ask, const IntMatrix& a, const Eigen<2>& eigen) {
  WriteProblem(ask, Opening(ask), a, eigen);
}
void WriteEigenProblem(EigenAsk ask, const IntMatrix& a, const Eigen<3>& eigen) {
  WriteProblem(ask, Opening(ask), a, eigen);
}

// The characteristic polynomial is λ² + pλ + q with p = -trace and q = det. For A = (2 1; 1 2): p
// = -4, q = 3, delta = 4, s = 2, eigenvalues 1 and 3.
std::optional<Eigen<2>> EigenOf2x2(const IntMatrix& a) {
  Eigen<2> e;
  const std::int64_t p = -(a(1, 1) + a(2, 2)), q = Determinant(a, 2), delta = p * p - 4 * q;
  if (delta < 0 || !IsPerfectSquare(delta)) return std::nullopt;
  const std::int64_t s = IntegerSqrt(delta);
  // s has the parity of p because delta = p² - 4q, so both halves are exact; Values[0] is never
  // above Values[1].
  e.Values = {(-p - s) / 2, (-p + s) / 2};
  // A double eigenvalue is diagonalisable only when A is already λI, so any other matrix is
  // rejected.
  if (e.Values[0] == e.Values[1]) {
    if (a(1, 1) != e.Values[0] || a(2, 2) != e.Values[0] || a(1, 2) != 0 || a(2, 1) != 0) return std::nullopt;
    e.Vectors = {Vector<2>{1, 0}, Vector<2>{0, 1}};
    return e;
  }
  // Each rule solves (A - λI)v = 0 from one row of A - λI. For A above, λ = 1 ends with (-1, 1),
  // later (1, -1), and λ = 3 with (1, 1).
  for (int k = 0; k < 2; ++k) {
    const std::int64_t l = e.Values[k];
    Vector<2> v{0, 0};
    // The last rule that applies gives the vector.
    if (a(1, 1) == l && a(2, 1) == 0) v = {1, 0};
    if (a(1, 2) == 0 && a(2, 2) == l) v = {0, 1};
    if (a(1, 1) != l && a(1, 2) != 0) v = {-a(1, 2), a(1, 1) - l};
    if (a(2, 1) != 0 && a(2, 2) != l) v = {l - a(2, 2), a(2, 1)};
    // A zero vector means no rule applied, and the draw is rejected.
    if (IsZero(v)) return std::nullopt;
    e.Vectors[k] = v;
  }
  // One pass over the divisors: a factor that occurs twice may stay.
  for (std::int64_t d = 2; d <= 47; ++d)
    for (Vector<2>& v : e.Vectors)
      if (AllMultiplesOf(v, d)) Divide(v, d);
  for (Vector<2>& v : e.Vectors) FirstComponentPositive(v);
  return e;
}

// The cubic is searched for a whole root in -13..13; the first found, the smallest, becomes
// lambda[0] and the rest is a quadratic.
std::optional<Eigen<3>> EigenOf3x3(const IntMatrix& a) {
  Eigen<3> e;
  auto& lambda = e.Values;
  auto& u = e.Vectors;
  std::array<bool, 3> set{};
  // det(A - λI) = -λ³ + c2·λ² + c1·λ + c0.
  const std::int64_t c2 = a(1, 1) + a(2, 2) + a(3, 3);
  const std::int64_t c1 = -(a(1, 1) * a(3, 3) + a(1, 1) * a(2, 2) + a(2, 2) * a(3, 3)) + a(1, 3) * a(3, 1) +
                          a(2, 3) * a(3, 2) + a(1, 2) * a(2, 1);
  const std::int64_t c0 = Determinant(a, 3);
  bool found = false;
  for (std::int64_t l = -13; l <= 13 && !found; ++l)
    if (-l * l * l + c2 * l * l + c1 * l + c0 == 0) lambda[0] = l, found = true;
  if (!found) return std::nullopt;
  // Dividing out (λ - lambda[0]) leaves λ² - bλ - c, whose roots are (b ± s)/2 with s² = b² + 4c.
  const std::int64_t b = c2 - lambda[0], c = -lambda[0] * lambda[0] + c2 * lambda[0] + c1, delta = b * b + 4 * c;
  if (delta < 0 || !IsPerfectSquare(delta)) return std::nullopt;
  const std::int64_t s = IntegerSqrt(delta);
  // An odd b - s gives half-integer roots, which are rejected.
  if ((b - s) % 2 != 0) return std::nullopt;
  lambda[1] = (b - s) / 2;
  lambda[2] = (b + s) / 2;
  // These swaps put a double eigenvalue in positions 0 and 1: (l, m, l) becomes (l, l, m) and (l,
  // m, m) becomes (m, m, l).
  if (lambda[0] == lambda[2]) lambda[2] = lambda[1], lambda[1] = lambda[0];
  if (lambda[1] == lambda[2]) lambda[2] = lambda[0], lambda[0] = lambda[1];

  const auto shifted = [&](std::int64_t l) {
    IntMatrix m = a;
    for (int i = 1; i <= 3; ++i) m(i, i) -= l;
    return m;
  };
  // The 2x2 determinant of rows r1, r2 and columns k1, k2 of m.
  const auto minor = [](const IntMatrix& m, int r1, int r2, int k1, int k2) {
    return m(r1, k1) * m(r2, k2) - m(r1, k2) * m(r2, k1);
  };
  static const int kPairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  // A triple eigenvalue is accepted only for λI, whose vectors are the standard basis.
  if (lambda[0] == lambda[1] && lambda[1] == lambda[2]) {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (a(i, j) != (i == j ? lambda[0] : 0)) return std::nullopt;
    u = {Vector<3>{1, 0, 0}, Vector<3>{0, 1, 0}, Vector<3>{0, 0, 1}};
    set = {true, true, true};
  } else if (lambda[0] == lambda[1]) {
    // The double eigenvalue's vectors must fill a plane: A - λI of rank 1.
    const IntMatrix m = shifted(lambda[0]);
    // All nine 2x2 minors zero means rank at most 1.
    for (const auto& rows : kPairs)
      for (const auto& columns : kPairs)
        if (minor(m, rows[0], rows[1], columns[0], columns[1]) != 0) return std::nullopt;
    // The last non-zero entry, column by column, and its row.
    int row = 0, column = 0;
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i)
        if (m(i, j) != 0) row = i, column = j;
    // A zero A - λI is rejected.
    if (row == 0) return std::nullopt;
    // This row spans the row space; the two vectors below are orthogonal to it and independent
    // because its entry in that column is non-zero. Row (1, 2, 0) with column 2 gives (2, -1, 0)
    // and (0, 0, 2).
    const std::int64_t r1 = m(row, 1), r2 = m(row, 2), r3 = m(row, 3);
    if (column == 1) u[0] = {-r2, r1, 0}, u[1] = {-r3, 0, r1};
    if (column == 2) u[0] = {r2, -r1, 0}, u[1] = {0, -r3, r2};
    if (column == 3) u[0] = {r3, 0, -r1}, u[1] = {0, r3, -r2};
    set[0] = set[1] = true;
  }
  // A simple eigenvalue's vector: the cross product of the last two
  // independent rows of A - λI (by column pairs, then row pairs).
  for (int k : {2, 0, 1}) {
    if (set[k]) continue;
    const IntMatrix m = shifted(lambda[k]);
    int rowI = 0, rowJ = 0, columns = -1;
    // The last row pair with a non-zero minor wins, column pairs taken in turn; its two rows are
    // independent.
    for (int cp = 0; cp < 3; ++cp)
      for (const auto& rows : kPairs)
        if (minor(m, rows[0], rows[1], kPairs[cp][0], kPairs[cp][1]) != 0) rowI = rows[0], rowJ = rows[1], columns = cp;
    if (columns < 0) return std::nullopt;
    // The cross product is orthogonal to both rows, so it solves (A - λI)v = 0 when that matrix
    // has rank 2.
    double x = 0, y = 0, z = 0;
    CrossProduct(static_cast<double>(m(rowI, 1)), static_cast<double>(m(rowI, 2)), static_cast<double>(m(rowI, 3)),
                 static_cast<double>(m(rowJ, 1)), static_cast<double>(m(rowJ, 2)), static_cast<double>(m(rowJ, 3)),
                 x, y, z);
    // The vector is negated when the chosen column pair is (1, 3).
    const std::int64_t sign = columns == 1 ? -1 : 1;
    u[k] = {sign * static_cast<std::int64_t>(x), sign * static_cast<std::int64_t>(y),
            sign * static_cast<std::int64_t>(z)};
    set[k] = true;
  }
  // Components above 47 are rejected before reducing, so every common divisor lies within the
  // divisors tried below.
  for (const Vector<3>& v : u)
    for (std::int64_t x : v)
      if (std::llabs(x) > 47) return std::nullopt;
  // Each vector to lowest terms, its first component not negative.
  for (Vector<3>& v : u) {
    // Unlike the order 2 pass, each divisor is divided out while it still divides; the zero-vector
    // guard stops an endless loop, since zero passes every test.
    for (std::int64_t d = 2; d <= 47; ++d)
      while ((v[0] != 0 || v[1] != 0 || v[2] != 0) && AllMultiplesOf(v, d)) Divide(v, d);
    FirstComponentPositive(v);
  }
  return e;
}

// A scalar matrix only in groups above 2 and for variants divisible by 4; otherwise the matrix is
// never diagonal.
void Diagonalise2x2(EigenAsk ask) {
  const ProblemContext& ctx = Ctx();
  const bool scalar = ctx.ProbGroupSize > 2 && ctx.ProbVariant % 4 == 0;
  IntMatrix a(2, 2);
  std::optional<Eigen<2>> eigen;
  const std::string opening = Opening(ask);
  RedrawUntil(kDrawBound2, [&] {
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) a(i, j) = 12 - UniformWhole(22);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j)
        if (DrawAbove(0.4)) a(i, j) = std::llabs(a(i, j));
    if (scalar) {
      a(1, 2) = a(2, 1) = 0;
      // The scalar comes from the variant: variant 8 gives 9, negated when DrawAbove(0.7) holds.
      a(1, 1) = ctx.ProbVariant % 19 + 1;
      if (DrawAbove(0.7)) a(1, 1) = -a(1, 1);
      a(2, 2) = a(1, 1);
    } else if (a(1, 2) == 0 && a(2, 1) == 0) {
      // An ordinary matrix is never diagonal.
      a(1, 2) = UniformWhole(12) + 1;
      a(2, 1) = UniformWhole(12) + 1;
    }
    // The draw is kept only when EigenOf2x2 accepts it.
    eigen = EigenOf2x2(a);
    return eigen.has_value();
  });
  WriteProblem(ask, opening, a, *eigen);
}

void Diagonalise3x3(EigenAsk ask) {
  const ProblemContext& ctx = Ctx();
  const std::string opening = Opening(ask);
  enum class Kind { Ordinary, Repeated, Scalar } kind = Kind::Ordinary;
  // In groups above 4 the variant modulo 7 picks the kind: 1 or 5 a double eigenvalue, 3 a scalar
  // matrix; variant 12 gives 5.
  if (ctx.ProbGroupSize > 4) {
    const int r = ctx.ProbVariant % 7;
    if (r == 1 || r == 5) kind = Kind::Repeated;
    if (r == 3) kind = Kind::Scalar;
  }
  IntMatrix a(3, 3);
  std::optional<Eigen<3>> eigen;
  RedrawUntil(kDrawBound3, [&] {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) a(i, j) = 12 - UniformWhole(24);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (DrawAbove(0.5)) a(i, j) = std::llabs(a(i, j));
    if (kind == Kind::Scalar) {
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          if (i != j) a(i, j) = 0;
      // As in order 2: variant 8 gives 8 % 13 + 1 = 9.
      a(1, 1) = ctx.ProbVariant % 13 + 1;
      if (DrawAbove(0.7)) a(1, 1) = -a(1, 1);
      a(2, 2) = a(3, 3) = a(1, 1);
    } else if (kind == Kind::Repeated) {
      // Each entry is zeroed when DrawAbove(0.6) holds, giving many zeros for this kind.
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          if (DrawAbove(0.6)) a(i, j) = 0;
    }
    eigen = EigenOf3x3(a);
    if (!eigen) return false;
    const auto& l = eigen->Values;
    // After EigenOf3x3's swaps a double eigenvalue is always in positions 0 and 1.
    const bool doubleFirst = l[0] == l[1];
    // Ordinary needs three distinct eigenvalues, Repeated exactly one double and no zero
    // eigenvalue, Scalar a triple.
    switch (kind) {
      case Kind::Ordinary: return !doubleFirst;
      case Kind::Repeated: return doubleFirst && l[1] != l[2] && l[0] != 0 && l[2] != 0;
      case Kind::Scalar: break;
    }
    return doubleFirst && l[1] == l[2];
  });
  WriteProblem(ask, opening, a, *eigen);
}

}  // namespace alg
