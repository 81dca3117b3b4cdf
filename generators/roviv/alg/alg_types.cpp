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
  using kit::TypeKind;
  constexpr TypeKind List = TypeKind::Exercise, Problem = TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_MATE_ALG", {
      {1, Problem, kNone, MatrixEquations},
      {2, Problem, kNone, SystemsByMatrices},
      {3, Problem, kNone, LetterDeterminants},
      {4, Problem, kNone, [] { common::PlaneLineProblem(common::PlaneLineWording::LinearSystem); }},
      {5, Problem, kNone, [] { common::PlaneLineParamProblem(common::PlaneLineWording::LinearSystem); }},
      {6, Problem, kNone, MatrixSums},
      {7, Problem, kNone, MatrixProducts},
      {8, Problem, kNone, SymbolicMatrixEquations},
      {9, Problem, kNone, [] { Diagonalise2x2(EigenAsk::Values); }},
      {10, Problem, kNone, [] { Diagonalise3x3(EigenAsk::Values); }},
      {11, Problem, kNone, [] { Diagonalise2x2(EigenAsk::ValuesAndVectors); }},
      {12, Problem, kNone, [] { Diagonalise3x3(EigenAsk::ValuesAndVectors); }},
      {13, Problem, kNone, [] { CayleyHamilton(CayleyAsk::TwoPowers); }},
      {14, Problem, kNone, [] { CayleyHamilton(CayleyAsk::InverseAndPower); }},
      {15, Problem, kNone, [] { CoordinatesInBasis(2); }},
      {16, Problem, kNone, [] { CoordinatesInBasis(3); }},
      {17, Problem, kNone, [] { ChangeOfBasisMatrix(2, VectorByVariant()); }},
      {18, Problem, kNone, [] { ChangeOfBasisMatrix(3, VectorByVariant()); }},
      {19, List, 27, [] { DeterminantList(3); }},
      {20, List, 24, [] { DeterminantList(4); }},
      {21, List, 10, MatrixRank},
      {22, List, 22, InverseMatrices},
      {23, Problem, kNone, InverseWithParameter},
      {24, List, 10, RankWithParameter},
  });
}

}  // namespace alg
