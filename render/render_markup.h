// The one entry of the renderer: lays out and draws a markup text on a canvas,
// records where each problem lies and reports a full page.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "render/page_frame.h"
#include "render/render_env.h"
#include "render/render_target.h"

// One drawn output line: the pen where it starts and its box (twips).
struct OutputLine {
  double X = 0, Y = 0;  // Y: the reference line (top of the character cells)
  double Width = 0, Above = 0, Below = 0;
};

// The part of the text's first mark region that a page shows, in output lines
// counted from the region's first: an item longer than a page goes on from
// line `From` (the lines before it were shown on earlier pages: they are laid
// out again for the fonts and colours they leave, but neither drawn nor given
// room); when `To` is above 0 the page ends before line `To`, as a full page.
struct RegionPart {
  int From = 0;
  int To = 0;
};

// Renders `text` on the target's canvas with the base font size in points (0
// or less: the target's PageZoom × 5, written back). When the render ends,
// `result` receives its page size and margins, MarkTable, CurrentMark and
// Overflowed; a render that throws leaves `result` as it was. Drawn lines are
// appended to `lines` when given. Returns false, changing nothing, when a
// render on the same canvas is already running (a window event let through
// between lines). With `closing`, every mark entry also tells whether the
// text cut just before that mark and followed by `closing` would fit
// (MarkEntry::ClosingFits), found by measuring the closing lines there.
// A line that does not fit above the bottom margin ends the page, except the
// first line the page shows of its first region (or of a text before any
// mark): that one is drawn all the same, and where it reaches past the bottom
// margin it is cut there with a visible mark, so that nothing taller than a
// page is left out.
bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result,
                  const RenderEnv& env, std::vector<OutputLine>* lines = nullptr,
                  const std::string* closing = nullptr, const RegionPart& part = {});

// The same with the program's current notation and window texts.
bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result);
