// A bounded redraw loop: a problem's values are drawn afresh until they meet
// their conditions. The bound ends a loop that its data could not satisfy with
// a GeneratorFailure (the program's error markup) instead of hanging.
#pragma once

#include <functional>

namespace kit {

inline constexpr int kRedrawBound = 100000;

// Calls attempt() until it returns true, at most `bound` times.
void RedrawUntil(const std::function<bool()>& attempt, int bound = kRedrawBound);

}  // namespace kit
