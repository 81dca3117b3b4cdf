// The one entry of the renderer: lays out and draws a markup text on a canvas,
// records where each problem lies and reports a full page.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "render/page_frame.h"
#include "render/render_env.h"

// One drawn output line: the pen where it starts and its box (twips).
struct OutputLine {
  double X = 0, Y = 0;  // Y: the reference line (top of the character cells)
  double Width = 0, Above = 0, Below = 0;
};

// Renders `text` on `target` with the base font size in points (0 or less:
// PageZoom × 5, written back). Results go to Page(): the page size and margins,
// MarkTable, CurrentMark and Overflowed. Drawn lines are appended to `lines`
// when given. Returns false, changing nothing, when a render on the same canvas
// is already running (a window event let through between lines).
bool RenderMarkup(const std::string& text, double& fontSize, platform::Canvas& target, const RenderEnv& env,
                  std::vector<OutputLine>* lines = nullptr);

// The same with the program's current notation and window texts.
bool RenderMarkup(const std::string& text, double& fontSize, platform::Canvas& target);
