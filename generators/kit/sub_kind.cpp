/*
 * Picks a problem's sub-kind from its variant number, either alone or by its place in its group,
 * both read from the shared problem context.
 */
#include "generators/kit/sub_kind.h"

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"

namespace kit {

// Variant 7 with count 3 and first 1 gives 7 % 3 + 1 = 2.
int VariantSubKind(int count, int first) { return Ctx().ProbVariant % count + first; }

int GroupPosition() {
  const ProblemContext& ctx = Ctx();
  // Keeps the division below from running on an empty group.
  if (ctx.ProbGroupSize == 0) return 0;
  return static_cast<int>(Int(100 * ctx.ProbGroupIndex / ctx.ProbGroupSize));
}

int SubKindOverGroup(const GroupSpread& spread) {
  const ProblemContext& ctx = Ctx();
  const auto pick = [](const SubKindPart& part) { return VariantSubKind(part.Count, part.First); };
  int k = pick(spread.Alone);
  // Unless the group has two or more problems, k stays the Alone pick.
  if (ctx.ProbGroupSize == 2) {
    // Index 1 is the first of the pair, and any other index takes PairSecond.
    k = pick(ctx.ProbGroupIndex == 1 ? spread.PairFirst : spread.PairSecond);
  } else if (ctx.ProbGroupSize > 2) {
    const int p = GroupPosition();
    // In a group of four, indices 1 to 4 give positions 25, 50, 75 and 100, which pick Thirds 0,
    // 1, 2 and 2.
    if (p >= 0 && p <= 33) k = pick(spread.Thirds[0]);
    else if (p >= 34 && p <= 66) k = pick(spread.Thirds[1]);
    else if (p >= 67 && p <= 100) k = pick(spread.Thirds[2]);
  }
  return k;
}

}  // namespace kit
