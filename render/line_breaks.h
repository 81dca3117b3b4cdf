// Breaking source lines of markup into output lines ahead of a render: a text
// written with its line ends where they fall at one scale keeps those lines at
// every other scale, where a render would break it anew.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "render/render_env.h"
#include "render/render_target.h"

// One output line: bytes [Begin, End) of source line Source as written, and
// how far a render moves down for it.
struct LineSpan {
  size_t Source = 0;
  size_t Begin = 0, End = 0;
  double Advance = 0;
};

// What each output line will be written between on the page: codes that take
// no room, such as the font the lines are written in (`before`) and the font
// the text goes back to after each line (`after`). The codes before a line
// change the font within it, as on the page: a symbol or a construct returns
// to the font the line started in, not to theirs.
struct LineWriting {
  std::string_view before, after;
};

// The output lines that `lines` (source lines of markup as written, none a
// mark line; an indent code is not applied) make when each may be `room`
// twips wide on the target, laid out one after another from the font a render
// starts with at `fontSize` points, each written as `writing` says. The
// notation codes are replaced as a render replaces them, and the spans are in
// the bytes as written: a line never ends inside a code's value, but before
// the code (after it, where a value wider than the room starts the line). A
// line ends after its last space or soft break that fits, as a render ends
// it; where there is none, before the element that does not fit (so a word
// wider than the room is broken between characters), and an element wider
// than the room on its own stands alone. Lines are laid out only until they
// reach `maxHeight` twips down: the ones after are left out. Only measures;
// the canvas keeps the font the lines leave. The cost is linear in the size
// of the lines.
std::vector<LineSpan> BreakLines(const std::vector<std::string_view>& lines, const RenderTarget& target,
                                 const RenderEnv& env, double fontSize, double room, double maxHeight,
                                 const LineWriting& writing = {});

// Where the first output line of `line` ends, as BreakLines ends it: the
// line's size when it fits whole. Only measures, that line alone.
size_t FirstLineEnd(std::string_view line, const RenderTarget& target, const RenderEnv& env, double fontSize,
                    double room, const LineWriting& writing = {});
