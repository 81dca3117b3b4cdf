// The numbers of one equation between fractions with whole denominators,
// (a x² + b x + c)/D1 + (p2 x² + p1 x + p0)/D2 = (Q2 x² + Q1 x + Q0)/L, and
// their draw. Drawn one by one, the numbers fit together once in thousands of
// draws; here they come at once from the chances of the combinations that fit,
// weighed once: the same combinations with the same chances as drawing each
// number and drawing again until they fit.
#pragma once

#include "generators/roviv/ecu/ecu_routines.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

struct FractionNumbers {
  I64 A = 0, B = 0, C = 0;     // the quadratic whose roots are the answer
  I64 P2 = 0, P1 = 0, P0 = 0;  // the numerator over D2
  I64 D1 = 0, D2 = 0;
};

// The fraction both sides come to: (Q2 x² + Q1 x + Q0)/L, L the least common
// multiple of D1 and D2, K1 = L/D1, K2 = L/D2.
struct CombinedFraction {
  I64 L = 0, K1 = 0, K2 = 0, Q2 = 0, Q1 = 0, Q0 = 0;
};
CombinedFraction Combined(const FractionNumbers& n);

// The chance that a list of `kind` keeps the roots of a x² + b x + c = 0: 0 or
// 1, or `oneWholeKept` when a rational list meets one whole root.
double RootsChance(RootKind kind, I64 a, I64 b, I64 c, double oneWholeKept);

// Numbers that fit every condition but the lowest terms of the two fractions:
// the roots suit the kind, the denominators neither equal nor divide one
// another with a common multiple of at most 99, and the combined numerator has
// a leading coefficient from -20 to 20 (not 0; a negative one kept one time in
// five), Q1 within ±50 and Q0 within ±100.
FractionNumbers DrawFractionNumbers(RootKind kind);

// The chance that DrawFractionNumbers(kind) gives exactly n.
double FractionNumbersChance(RootKind kind, const FractionNumbers& n);

// Both the given fraction (p2 x² + p1 x + p0)/D2 and the combined one are in
// lowest terms.
bool InLowestTerms(const FractionNumbers& n);

}  // namespace ecu
