// The chances of RandomInRange's whole numbers, and draws from a table of
// chances. A generator that would draw and redraw many times until a rare
// combination passes its conditions can instead weigh every combination once
// and draw from the weights: the same outcomes with the same chances, in one draw.
#pragma once

#include <vector>

// The chance of each whole number minimum, minimum + 1, ..., maximum as
// RandomInRange(minimum, maximum, 1, nonZero) draws it: the two end values
// half as likely as each inner one, 0 never drawn when nonZero. They add up
// to 1 (a range holding only a forbidden 0 gives all zeros).
std::vector<double> WholeGridChances(int minimum, int maximum, bool nonZero);

// Entries drawn with the chance of their weights (not negative; they need not
// add up to 1).
class ChanceTable {
 public:
  explicit ChanceTable(const std::vector<double>& weights);
  // The sum of the weights.
  double Total() const { return sums_.empty() ? 0 : sums_.back(); }
  // The index of one entry, from one uniform draw; -1 when every weight is 0.
  int Draw() const;

 private:
  std::vector<double> sums_;  // running sums of the weights
};
