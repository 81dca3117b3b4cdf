// The problem generators of the linear algebra module. Each writes one
// problem (or one lettered exercise list) into ProbStatement and
// ProbSolution; the type table (alg_types.cpp) has declared the type before.
#pragma once

namespace alg {

// What the eigenvalue problems ask for.
enum class EigenAsk { Values, ValuesAndVectors };
// What the Cayley-Hamilton problems ask for: two powers, or the inverse and a power.
enum class CayleyAsk { TwoPowers, InverseAndPower };
// Whether a change-of-basis problem also asks for a vector in both bases.
enum class BasisVector { Without, With };

void MatrixEquations();         // type 1
void SystemsByMatrices();       // type 2
void LetterDeterminants();      // type 3
void MatrixSums();              // type 6
void MatrixProducts();          // type 7
void SymbolicMatrixEquations(); // type 8
void Diagonalise2x2(EigenAsk ask);
void Diagonalise3x3(EigenAsk ask);
void CayleyHamilton(CayleyAsk ask);
void CoordinatesInBasis(int dimension);
void ChangeOfBasisMatrix(int dimension, BasisVector vector);
void DeterminantList(int order);
void MatrixRank();              // type 21
void InverseMatrices();         // type 22
void InverseWithParameter();    // type 23
void RankWithParameter();       // type 24

void RegisterTypes();

}  // namespace alg
