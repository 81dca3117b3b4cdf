#include "generators/kit/kind_draw.h"

#include <algorithm>

#include "generators/kit/exercise_list.h"

namespace kit {

std::vector<int> DrawDistinctKinds(int count, int kinds) {
  std::vector<int> left;
  for (int k = 1; k <= kinds; ++k) left.push_back(k);
  std::vector<int> drawn;
  count = std::min(count, kinds);
  for (int j = 0; j < count; ++j) {
    const auto at = static_cast<size_t>(WholeInRange(1, static_cast<double>(left.size())) - 1);
    drawn.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return drawn;
}

}  // namespace kit
