// Drawing the kinds of a problem's items so that no kind comes twice.
#pragma once

#include <vector>

namespace kit {

// `count` different kinds out of 1..kinds, in the order drawn: each a uniform
// draw among the kinds not drawn yet (what redrawing a used kind until a new
// one comes gives, without the open-ended loop). count is cut to kinds.
std::vector<int> DrawDistinctKinds(int count, int kinds);

}  // namespace kit
