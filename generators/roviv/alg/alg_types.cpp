// The linear algebra module's type table. Types 4 and 5 (three linear equations
// to discuss and solve) are the shared plane and line problems worded as
// systems. The problems (kind 3) of types 1 to 18 and 23 declare no maximum,
// so their records carry the one set before them.
#include "core/generation/problem_context.h"
#include "generators/common/plane_line_problems.h"
#include "generators/kit/type_table.h"
#include "generators/roviv/alg/alg_routines.h"

namespace alg {

namespace {

// Types 17 and 18 ask for the vector as well when the variant is even.
BasisVector VectorByVariant() { return Ctx().ProbVariant % 2 == 0 ? BasisVector::With : BasisVector::Without; }

}  // namespace

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_MATE_ALG", {
      {1, Problem, kKept, MatrixEquations},
      {2, Problem, kKept, SystemsByMatrices},
      {3, Problem, kKept, LetterDeterminants},
      {4, Problem, kKept, [] { common::PlaneLineProblem(common::PlaneLineWording::LinearSystem); }},
      {5, Problem, kKept, [] { common::PlaneLineParamProblem(common::PlaneLineWording::LinearSystem); }},
      {6, Problem, kKept, MatrixSums},
      {7, Problem, kKept, MatrixProducts},
      {8, Problem, kKept, SymbolicMatrixEquations},
      {9, Problem, kKept, [] { Diagonalise2x2(EigenAsk::Values); }},
      {10, Problem, kKept, [] { Diagonalise3x3(EigenAsk::Values); }},
      {11, Problem, kKept, [] { Diagonalise2x2(EigenAsk::ValuesAndVectors); }},
      {12, Problem, kKept, [] { Diagonalise3x3(EigenAsk::ValuesAndVectors); }},
      {13, Problem, kKept, [] { CayleyHamilton(CayleyAsk::TwoPowers); }},
      {14, Problem, kKept, [] { CayleyHamilton(CayleyAsk::InverseAndPower); }},
      {15, Problem, kKept, [] { CoordinatesInBasis(2); }},
      {16, Problem, kKept, [] { CoordinatesInBasis(3); }},
      {17, Problem, kKept, [] { ChangeOfBasisMatrix(2, VectorByVariant()); }},
      {18, Problem, kKept, [] { ChangeOfBasisMatrix(3, VectorByVariant()); }},
      {19, List, 27, [] { DeterminantList(3); }},
      {20, List, 24, [] { DeterminantList(4); }},
      {21, List, 10, MatrixRank},
      {22, List, 22, InverseMatrices},
      {23, Problem, kKept, InverseWithParameter},
      {24, List, 10, RankWithParameter},
  });
}

}  // namespace alg
