// Sequences given by their general term or by their first terms: the seven
// kinds of each direction, and the item a kind's coefficients make.
#pragma once

#include <string>

#include "generators/kit/exercise_list.h"

namespace nrp {

// The coefficients of a sequence: which ones a kind reads its table gives
// (sequences.cpp); s is the sign of the square in the terms kind 3.
struct SequenceCoefficients {
  int b = 0, c = 0, b1 = 0, c1 = 0, b2 = 0, c2 = 0, s = 1;
};

enum class SequenceAsk { Terms, GeneralTerm };

// The item of a sequence of this kind: the general term given and its first
// `count` terms asked, or the first four terms given and the general term asked.
kit::ListItem SequenceItem(SequenceAsk ask, int kind, const SequenceCoefficients& k, int count);

}  // namespace nrp
