// First-degree equations and inequalities: items built from fixed numbers
// (the generators draw the numbers; the tests build the worked examples).
#pragma once

#include <optional>
#include <string>

#include "core/services/exact_integers.h"
#include "generators/kit/exercise_list.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// Form 1: A(Bx + C) = D(Ex + F); form 2: A(Bx + C) + D(Ex + F) = G; form 3:
// A(Bx + C) = Ex + F (D is 1).
struct BracketsNumbers {
  int Form = 1;
  I64 A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
};
// The root, nothing when the x terms cancel.
std::optional<Rational> BracketsRoot(const BracketsNumbers& n);
// The item with its relation ("=", ">", "<", "&>=", "&<=") and its answer.
kit::ListItem BracketsItem(const BracketsNumbers& n, const std::string& relation);

// Constant terms A/B and binomial terms C(Dx + E)/F: A1/B1 + C1(D1x + E1)/F1
// on the left, A2/B2 + C2(D2x + E2)/F2 on the right; a term with A or C 0 is
// left out.
struct FractionTerms {
  I64 A1 = 0, B1 = 1, C1 = 0, D1 = 0, E1 = 0, F1 = 1;
  I64 A2 = 0, B2 = 1, C2 = 0, D2 = 0, E2 = 0, F2 = 1;
};
// The form of a problem of fractions from its place in its group: 1 binomial =
// constant, 2 constant ± binomial = binomial, 3 four terms. A problem alone in
// its group, or with a group size of 0, has four terms.
int FractionsForm(double groupIndex, double groupSize);
std::optional<Rational> FractionsRoot(const FractionTerms& t);
kit::ListItem FractionsItem(const FractionTerms& t, const std::string& relation);

}  // namespace ecu
