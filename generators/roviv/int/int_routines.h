// The list generators of the integral module. Each writes one lettered
// exercise list of indefinite integrals into ProbStatement and ProbSolution;
// the type table (int_types.cpp) has declared the type and its maximum item
// count before. (The module's namespace is intg: "int" is taken by the language.)
#pragma once

namespace intg {

// Whether a list may hold items whose integral or answer names a
// trigonometric function.
enum class Trig { Allowed, Forbidden };

void ElementaryIntegrals(Trig trig);  // types 1 and 14
void CompositeIntegrals(Trig trig);   // types 2 and 15
void ByPartsElementaryIntegrals();    // type 3
void ByPartsIntegrals();              // type 4
void CyclicByPartsIntegrals();        // type 5
void RealRootRationalIntegrals();     // type 6
void CompletedSquareIntegrals();      // type 7
void AxisAreaElementary(bool withGraph);  // types 8 and 18
void AreaBetweenCurves(bool withGraph);   // types 9 and 19
void VolumesOfRevolution();           // type 13
void LnArctanIntegrals();             // type 16
void AxisAreaAdvanced(bool withGraph);  // types 17 and 20
void PartialFractionIntegrals();      // type 21
void LinearEquations();               // type 22
void SeparableEquations();            // type 23
void ExactEquations();                // type 24
void ConstantCoefficientEquations();  // type 25
void HomogeneousEquations();          // type 26
void DefiniteIntegrals();             // type 27
void SquareRootIntegrals();           // type 31

// Registers the integral module's type table.
void RegisterTypes();

}  // namespace intg
