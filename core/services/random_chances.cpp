/*
 * Gives the chances of RandomInRange's whole-number grid, and draws weighted entries. The draw
 * scales one platform::Rnd value by the total weight and binary-searches the running sums for it.
 */
#include "core/services/random_chances.h"

#include <algorithm>
#include <numeric>

#include "platform/random.h"

std::vector<double> WholeGridChances(int minimum, int maximum, bool nonZero) {
  if (maximum < minimum) return {};
  std::vector<double> chances(static_cast<size_t>(maximum - minimum + 1), 1.0);
  // The ends have half the weight of inner values: the range 1..3 gives 0.5, 1, 0.5, which
  // normalises to 0.25, 0.5, 0.25.
  if (minimum < maximum) chances.front() = chances.back() = 0.5;
  // Index -minimum is where 0 sits in the range.
  if (nonZero && minimum <= 0 && maximum >= 0) chances[static_cast<size_t>(-minimum)] = 0;
  const double total = std::accumulate(chances.begin(), chances.end(), 0.0);
  for (double& c : chances) c = total > 0 ? c / total : 0;
  return chances;
}

ChanceTable::ChanceTable(const std::vector<double>& weights) : sums_(weights.size()) {
  std::partial_sum(weights.begin(), weights.end(), sums_.begin());
}

int ChanceTable::Draw() const {
  const double total = Total();
  if (!(total > 0)) return -1;
  const double target = platform::Rnd() * total;
  // The first running sum above the target belongs to an entry of positive weight.
  auto at = std::upper_bound(sums_.begin(), sums_.end(), target);
  // If the target reaches the total, lower_bound picks the first running sum equal to it: the last
  // entry with a positive weight.
  if (at == sums_.end()) at = std::lower_bound(sums_.begin(), sums_.end(), total);  // rounding at the very end
  return static_cast<int>(at - sums_.begin());
}
