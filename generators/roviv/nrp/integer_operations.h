// Whole-number and integer operations: the items built from their numbers.
#pragma once

#include <array>

#include "generators/kit/exercise_list.h"

namespace nrp {

// Type 10, form 1-5: a, b, c, d (from -15 to 15) and the signs s1, s2, s3
// (+1 or -1), the negative numbers in brackets, a pair in square brackets
// when its second number is negative. The answer is the value.
kit::ListItem IntegerBracketsItem(int form, const std::array<int, 4>& n, const std::array<int, 3>& s);

// The generating fraction of X.A(P) (kind 1), X.(P) (kind 2) or X.A (kind 3).
kit::ListItem GeneratingFractionItem(int kind, const std::string& X, const std::string& A, const std::string& P);

}  // namespace nrp
