// Breaking source lines of markup into output lines ahead of a render: a text
// written with its line ends where they fall at one scale keeps those lines at
// every other scale, where a render would break it anew.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "render/render_env.h"
#include "render/render_target.h"

// One output line: bytes [Begin, End) of source line Source, and how far a
// render moves down for it.
struct LineSpan {
  size_t Source = 0;
  size_t Begin = 0, End = 0;
  double Advance = 0;
};

// The output lines that `lines` (source lines of markup, notation codes
// replaced, none a mark line; an indent code is not applied) make when each
// may be `room` twips wide on the target, laid out one after another from the
// font a render starts with at `fontSize` points. A line ends after its last
// space or soft break that fits, as a render ends it; where there is none,
// before the element that does not fit (so a word wider than the room is
// broken between characters), and an element wider than the room on its own
// stands alone. Lines are laid out only until they reach `maxHeight` twips
// down: the ones after are left out. Only measures; the canvas keeps the font
// the lines leave. The cost is linear in the size of the lines.
std::vector<LineSpan> BreakLines(const std::vector<std::string_view>& lines, const RenderTarget& target,
                                 const RenderEnv& env, double fontSize, double room, double maxHeight);
