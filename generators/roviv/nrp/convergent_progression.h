// Geometric progressions with a ratio between 0 and 1, given by two facts:
// the item a progression and a kind of data make.
#pragma once

#include "generators/kit/exercise_list.h"

namespace nrp {

// The progression a, a·p/q, ... with the indexes k and k + h its data may name.
struct ConvergentProgression {
  int a = 0, p = 0, q = 0, k = 0, h = 0;
};

// Data kinds: 1 first term and ratio, 2 first two terms, 3 terms k and k + 1,
// 4 terms k and k + h, 5 term k and ratio, 6 first term and term k. The answer
// is the general term and the sum of all the terms.
kit::ListItem ConvergentProgressionItem(const ConvergentProgression& g, int dataKind);

}  // namespace nrp
