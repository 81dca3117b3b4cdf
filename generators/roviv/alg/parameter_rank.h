// Exact ranks of whole-number matrices, also of matrices whose entries depend
// linearly on a parameter: the check that the ranks an answer states hold.
#pragma once

#include <cstdint>
#include <vector>

#include "core/services/exact_integers.h"
#include "core/services/matrix_markup.h"

namespace alg {

// The rank of a matrix of rationals (rows of equal length), by elimination.
int ExactRank(std::vector<std::vector<Rational>> rows);

// An entry Constant + Coefficient·P of a matrix in a parameter P.
struct ParameterCell {
  std::int64_t Constant = 0;
  std::int64_t Coefficient = 0;
};
using ParameterMatrix = Grid<ParameterCell>;

// A value of the parameter and the rank the matrix has there.
struct StatedRank {
  std::int64_t Value = 0;
  int Rank = 0;
};

// True when the matrix has exactly the stated rank at each critical value and
// the rank `otherRank` at every other value of the parameter, real or not:
// the critical ranks by elimination, the others because the minors of order
// otherRank have no common root besides the critical values.
bool StatedRanksHold(const ParameterMatrix& a, const std::vector<StatedRank>& critical, int otherRank);

}  // namespace alg
