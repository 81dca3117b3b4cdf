// The parts of the linear algebra problems that follow from their numbers
// alone: what the routines write once they have drawn, kept apart from the
// drawing so that a problem can be made from given numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/roviv/alg/alg_matrices.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

// The determinant of letters built from |a b c / x y z / p q r| = value: rows
// k1·(a b c), (a b c) - k2·(x y z), k3·(p q r), then the given row
// exchanges (pairs of row numbers, 1 to 3; a pair of equal rows changes
// nothing). Writes ProbStatement and ProbSolution (the statement's %P% and %V%
// left for the caller).
void WriteDeterminantFromGivenOne(std::int64_t k1, std::int64_t k2, std::int64_t k3, std::int64_t value,
                                  const std::vector<std::pair<int, int>>& exchanges);

// The symbolic matrix equations of set 1 to 7 with the coefficients k and m.
void WriteSymbolicMatrixEquations(int set, double k, double m);

// A power or the inverse of a 2x2 matrix by the Cayley-Hamilton theorem: its
// name, its combination of A and I, and its matrix.
struct CayleyPart {
  std::string Name;
  std::string Combination;
  std::string Matrix;
};
struct CayleyHamiltonParts {
  bool Accepted = false;  // q is not 0 and no entry of A⁴ exceeds 5000 in size
  CayleyPart Square, Cube, Fourth, Inverse;
};
CayleyHamiltonParts CayleyHamiltonOf(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

// Eigenvalues and whole-number eigenvectors as the problems print them.
template <size_t n>
struct Eigen {
  std::array<std::int64_t, n> Values{};
  std::array<std::array<std::int64_t, n>, n> Vectors{};
};

// The 2x2 matrix's eigenvalues (smaller first) and vectors, reduced in one
// pass; nothing when the eigenvalues are not whole, or equal without the
// matrix being scalar.
std::optional<Eigen<2>> EigenOf2x2(const IntMatrix& a);

// The 3x3 matrix's eigenvalues (the double one first) and vectors, reduced to
// lowest terms; nothing when the matrix has no whole eigenvalue in -13..13,
// eigenvalues that are not whole, a double eigenvalue whose vectors do not
// fill a plane, three equal eigenvalues without being scalar, or an
// eigenvector with a component above 47 before its reduction.
std::optional<Eigen<3>> EigenOf3x3(const IntMatrix& a);

// The statement (opening and matrix) and the solution of an eigenvalue problem.
void WriteEigenProblem(EigenAsk ask, const IntMatrix& a, const Eigen<2>& eigen);
void WriteEigenProblem(EigenAsk ask, const IntMatrix& a, const Eigen<3>& eigen);

}  // namespace alg
