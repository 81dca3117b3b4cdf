// The page values and the table of problem regions of the page drawn last.
#pragma once

#include <string>
#include <vector>

namespace platform {
class Canvas;
}

struct PageMargins {
  double MarginTop = 0;
  double MarginBottom = 0;
  double MarginLeft = 0;
  double MarginRight = 0;
};

// One "#MARK" line of the text rendered last: where the problem lies.
struct MarkEntry {
  double MarkTop = 0;
  double MarkBottom = 0;
  bool MarkSelected = false;
  long MarkId = 0;
};

struct PageFrame {
  double PageWidth = 0;
  double PageHeight = 0;
  PageMargins Margins;
  double LineIndent = 0;
  // Set by the callers before a render: the canvas that counts as the screen,
  // and the printer.
  const platform::Canvas* ScreenTarget = nullptr;
  const platform::Canvas* PrinterTarget = nullptr;
  // The number of the last "#MARK" met; negated when the page overflowed.
  long CurrentMark = 0;
  // Set when a line did not fit: the page is full (also before any mark, or
  // inside mark 0, where the sign of CurrentMark cannot tell).
  bool Overflowed = false;
  // In the order met; MarkTable[0] is the first mark.
  std::vector<MarkEntry> MarkTable;
  int MarkCount() const { return static_cast<int>(MarkTable.size()); }
};

// The program's page values: RenderMarkup publishes its results here.
PageFrame& Page();

// The zoom of the canvas being rendered (1.0 = 100 %); the page drawing, the
// preview and printing set it before they render.
double& PageZoom();
