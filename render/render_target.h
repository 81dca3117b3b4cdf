// Where a render draws and at what scale. Every render is given its target;
// the renderer reads none of this from program-wide state, so no caller has
// anything to put back after it.
#pragma once

#include "render/page_frame.h"

namespace platform {
class Canvas;
}

// The page margins at 100 %: 16 mm in twips.
constexpr double kSixteenMm = 16.0 / 25.4 * 1440.0;  // 907.0866
// How far the paper margins fall short of 16 mm: the unprintable edge of a
// printer's sheet (top, bottom, left, right, twips).
constexpr PageMargins kUnprintableEdge{287, 286, 348, 148};

struct RenderTarget {
  enum class Medium { Screen, Paper };

  // A picture shown on the screen (the page canvas, the edit panel's
  // preview, the pagination's scratch page) at `zoom` (1.0 = 100 %): text
  // sizes follow the screen's twips per pixel, the margins are 16 mm × zoom.
  static RenderTarget Screen(platform::Canvas& canvas, double zoom);
  // A printer sheet or a PDF page at 100 %: the margins stop short of 16 mm
  // by the printer's unprintable edge.
  static RenderTarget Paper(platform::Canvas& canvas);

  platform::Canvas& Canvas;
  Medium Kind = Medium::Screen;
  // The zoom of the canvas: font sizes, pictures, boxes and drawn signs scale with it.
  double PageZoom = 1.0;
  // The margins the render lays the text out in.
  PageMargins Margins;
  // The canvas shows nothing (pagination's scratch page): a line that fits
  // whole is only measured, as drawing it would measure it again.
  bool MeasureOnly = false;

  bool ScreenTarget() const { return Kind == Medium::Screen; }
  bool PrinterTarget() const { return Kind == Medium::Paper; }
};
