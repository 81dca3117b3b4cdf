/*
 * Picks each list item's kind from a cycle offset by the problem variant, sometimes replaced by a
 * random kind, and remembers the last pick so a retried item can keep it.
 */
#include "generators/kit/list_kinds.h"

#include <algorithm>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "platform/random.h"

namespace kit {

ListKinds::ListKinds(int kinds, int most, double threshold, int stride)
    : kinds_(std::max(kinds, 1)), most_(most), threshold_(threshold), stride_(stride), variant_(Ctx().ProbVariant) {}

ListKinds ListKinds::Cycle(int kinds) { return ListKinds(kinds, 0, 1, 1); }

ListKinds ListKinds::CycleWithRandom(int kinds, int most, double threshold) {
  return ListKinds(kinds, most, threshold, 1);
}

ListKinds ListKinds::Stride(int kinds) { return ListKinds(kinds, 0, 1, platform::Rnd() > 0.5 ? 5 : 3); }

int ListKinds::Pick(int i, int attempt) {
  // Only a retry of the same item reuses the kept kind, and only after KeepingKind.
  if (keep_ && attempt > 0 && item_ == i) return kept_;
  // Long long keeps variant plus i times stride from overflowing int; the double modulo below maps
  // a negative step into range. Example: variant 7, i 2, stride 3, kinds 4 give step 13, kind 2.
  const long long step = static_cast<long long>(variant_) + static_cast<long long>(i) * stride_;
  int kind = static_cast<int>(((step % kinds_) + kinds_) % kinds_) + 1;
  if (most_ > 0 && platform::Rnd() > threshold_) kind = static_cast<int>(RandomInRange(1, most_, 1, true));
  item_ = i;
  kept_ = kind;
  return kind;
}

}  // namespace kit
