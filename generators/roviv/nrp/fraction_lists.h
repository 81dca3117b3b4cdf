// Fraction lists: common denominators, ordering, simplifying, and mixed
// numbers read from coloured figures.
#pragma once

#include <string>
#include <vector>

#include "generators/kit/exercise_list.h"

namespace nrp {

// The fractions a[j]/b[j] and the same fractions over their least common denominator.
kit::ListItem CommonDenominatorItem(const std::vector<int>& a, const std::vector<int>& b);

// The fractions a[j]/D in the order given, and increasing (each reduced).
kit::ListItem OrderFractionsItem(const std::vector<int>& shown, const std::vector<int>& increasing, int D);

// (e·a)/(e·b) simplified.
kit::ListItem SimplifyFractionItem(int a, int b, int e);

// W full figures of D parts and one with r coloured parts, of the shape.
kit::ListItem MixedNumberFiguresItem(const std::string& shape, int W, int r, int D);

}  // namespace nrp
