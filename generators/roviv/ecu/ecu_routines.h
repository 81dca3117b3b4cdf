// The list generators of the equations module. Each writes one lettered
// exercise list into ProbStatement and ProbSolution; the type table
// (ecu_types.cpp) has declared the type and its maximum item count before.
#pragma once

namespace ecu {

enum class Relation { Equation, Inequality };
enum class Solutions { Any, Whole };
// The roots a second-degree (or biquadratic) list asks for.
enum class RootKind { Whole = 1, Rational = 2, Irrational = 3 };
// Complete second-degree equations, or incomplete ones (no x term or no constant).
enum class Completeness { Complete, Incomplete };
// √(Bx + v) = Cx + g, or √(x + p) + √(x + q) = s.
enum class RadicalForm { OneRoot, TwoRoots };
enum class FormGiven { Exponential, Logarithmic };

void LinearBrackets(Relation relation, Solutions solutions);
void LinearFractions(Relation relation, Solutions solutions);
void QuadraticFractions(RootKind roots);
void RationalEquations(RootKind roots);
void QuadraticFromRoots(Completeness completeness, RootKind roots);
void Biquadratic(RootKind roots);
void RadicalEquations(RadicalForm form);
void LogSimplification();   // type 58
void LogsFromGivenLogs();   // type 57
void ExpLogForms(FormGiven given);
void ExponentialEquations();  // types 10 and 51
void LogarithmicEquations();  // types 13 and 52
void RationalInequalities();       // type 20
void QuadraticInequalities();      // type 21
void AbsoluteValueInequalities();  // type 32
void InequalitySystems();          // type 29
void LinearSystems2x2(Solutions solutions);
void LinearSystems3x3(Solutions solutions);
void OperateSimplify();   // type 27
void CheckGivenValues();  // type 28
void LogarithmSystems();    // types 31 and 54
void ExponentialSystems();  // types 30 and 53
void RootSystems();   // type 24
void ConicSystems();  // type 9

// Registers the equations module's type table.
void RegisterTypes();

}  // namespace ecu
