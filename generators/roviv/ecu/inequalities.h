// Inequalities in one variable answered with their solution sets in interval
// notation, and systems of two first-degree inequalities. The answer texts are
// built by these functions from the numbers of one item, so that the tests can
// build an item from fixed numbers.
#pragma once

#include <string>

#include "core/services/exact_integers.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// An inequality sign is strict (">", "<") or not ("&>=", "&<=").
bool IsStrict(const std::string& sign);

// The solution set of a x² + b x + c compared with 0 by the sign, where the
// quadratic has the two roots r1 < r2: an interval between them or the two
// outer rays, "&(" ")" for open ends.
std::string QuadraticInequalityAnswer(I64 a, I64 r1, I64 r2, const std::string& sign);

// The inequality (A x + C)/(B x + E) sign D, its pole k = -E/B and its root:
// the answer in stretchy brackets, the pole's end always open.
std::string RationalInequalityAnswer(I64 A, I64 B, I64 C, I64 E, I64 Dv, const std::string& sign);

// |p x + q| sign r, with r > 0 and p not 0.
std::string AbsoluteValueAnswer(I64 p, I64 q, I64 r, const std::string& sign);

// The answer of a system of two first-degree inequalities that reduce to x
// against p and x against q, in one of five cases: 1 p < x < q, 2 x > q,
// 3 x < p, 4 x = p, 5 no solution. The signs are the first's (x against p) and the
// second's (x against q).
std::string InequalitySystemAnswer(int caseNumber, const std::string& firstSign, const std::string& secondSign,
                                   I64 p, I64 q);

}  // namespace ecu
