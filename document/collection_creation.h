// Building a collection from the wizard's tree, shuffling, generating every
// problem, regenerating one problem and moving one problem.
#pragma once

#include <vector>

#include "core/generation/problem_record.h"
#include "document/selection_tree.h"

// Fills the records and ProblemCount from the tree, in tree order; items not
// selected or with count 0 are cleared in the tree. Stops at kMaxProblems.
void Arbol_to_Var(std::vector<ArbolItem>& tree);

// ProblemCount + 1 random exchanges of the records' parameters (not their texts).
void Barajar();

// Shuffles unless ORDENA, generates every problem, lays the collection out
// showing problem idProb (0 keeps the page); the collection then has no file.
void CrearColeccion(int idProb);

// Generates the record's statement and solution anew from its fields; with
// relayout, lays the collection out showing problem idProb. Without, the
// window stays in its generating state until the caller lays the collection out.
void RegenerateProblem(ProblemRecord& record, int idProb, bool relayout);

// Moves record from to position to; false (nothing changed) when the two are
// equal or either is outside 1..ProblemCount.
bool MoverProblema(int from, int to);
