/*
 * Random whole numbers, the text of a named point, and the choice of a problem's kind from its
 * place in its group, shared by the space plane and line problems.
 */
#include "generators/kit/numbers.h"
#include "generators/roviv/ga3/space_lines_common.h"

#include <algorithm>
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"

namespace ga3 {

double NonZero(double a, double b) { return RandomInRange(a, b, 1, true); }
double Whole(double a, double b) { return RandomInRange(a, b, 1, false); }

std::string Named3(const std::string& name, Point3 p) {
  return name + "(" + kit::Number(p.x) + ",& " + kit::Number(p.y) + ",& " + kit::Number(p.z) + ")";
}

int KindOverGroup(const GroupKinds& kinds) {
  const ProblemContext& ctx = Ctx();
  const int size = static_cast<int>(std::floor(ctx.ProbGroupSize));
  if (size <= 1) return static_cast<int>(NonZero(kinds.First, kinds.Last));
  const int index = std::clamp(static_cast<int>(std::floor(ctx.ProbGroupIndex)), 1, size);
  if (size == 2)
    return index == 1 ? static_cast<int>(NonZero(kinds.First, kinds.PairSplit))
                      : static_cast<int>(NonZero(kinds.PairSplit + 1, kinds.Last));
  // p is the place as a percentage of the group. For example, size 5 and index 4 give p = 80, so
  // the last third applies and the kind is (9 % count) + start.
  const int p = 100 * index / size;
  const int third = p <= 33 ? 0 : p <= 66 ? 1 : 2;
  return (size + index) % kinds.ThirdCounts[third] + kinds.ThirdStarts[third];
}

}  // namespace ga3
