// Lays out one output line of markup: measures it (and finds how much of it
// fits between the margins) in the measure pass, draws it in the draw pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct RenderState;

// No element that starts this many bytes before the end of a text reaches
// past it: characters, scripts and symbol codes are short, a construct ends
// in the text (or skips the few bytes of the error marking), and a code
// whose ":" is missing ends the line whatever follows.
inline constexpr size_t kElementReach = 64;

// The gap left under an output line, and under a line cut at the page's foot
// or the mark of a cut: a fifth of `heightH`, the height of "H" in the font
// the line starts in.
inline double LineGap(double heightH) { return heightH / 5; }

// How far a render moves down from the top of an output line to the top of
// the next: the height of the line's box (its parts above and below) and the
// gap under it.
inline double LineAdvance(double above, double below, double heightH) { return above + below + LineGap(heightH); }

// The line's box is st.boxCounter on entry. `fitted` is given only for the
// output line itself: in the measure pass it receives the leading part of the
// text that fits when the whole text does not ("" when it all fits). Inner
// texts of constructs pass nullptr and are measured whole. The text is only
// read; the constructs in it are laid out as views of it. The output line
// starts at byte `begin` of `text` (the bytes before it were laid out on
// earlier output lines); `fitted` then starts there too. When the text does
// not fit whole, `overflowAt` (when given) receives the byte where the element
// that did not fit starts: `fitted` ends before it at a space or soft break,
// or takes it in when the line has no break before it.
void LayoutMarkupLine(RenderState& st, std::string_view text, std::string* fitted, size_t begin = 0,
                      size_t* overflowAt = nullptr);

// An inner text laid out as if a space stood before it, after it or both (the
// cells of a table are): the text itself is not copied.
struct SpacedText {
  std::string_view text;
  bool spaceBefore = false;
  bool spaceAfter = false;
};

// Lays out an inner text with its spaces, exactly as LayoutMarkupLine lays
// out the text with those spaces written around it.
void LayoutMarkupLine(RenderState& st, const SpacedText& inner);
