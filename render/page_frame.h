// The page values and the table of problem regions that a render leaves.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct RegionResume;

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
  // Asked for with a closing text: 1 when the text, ended just before this
  // mark with the closing text after it, would still fit on the page, 0 when
  // it would not, -1 when not found out (the closing wraps, sets an indent or
  // holds a mark).
  int ClosingFits = -1;
};

// What one render found: the page size and margins it laid the text out in,
// the problem regions and whether the page ran out of room.
struct PageFrame {
  double PageWidth = 0;
  double PageHeight = 0;
  PageMargins Margins;
  double LineIndent = 0;
  // The number of the last "#MARK" met; negated when the page overflowed.
  long CurrentMark = 0;
  // Set when a line did not fit: the page is full (also before any mark, or
  // inside mark 0, where the sign of CurrentMark cannot tell).
  bool Overflowed = false;
  // In the order met; MarkTable[0] is the first mark.
  std::vector<MarkEntry> MarkTable;
  // The output lines of the first mark's region laid out on this page (not
  // those of earlier pages), and how many of them leave room after them for
  // the closing text the render was given (all of them without one): where a
  // region longer than a page is cut.
  int FirstRegionLines = 0;
  int FirstRegionLinesBeforeClosing = 0;
  // Set whenever the page ran out inside its first region (it shows at least
  // one line of it): where the next page takes that region up, after its
  // first max(1, FirstRegionLinesBeforeClosing) lines on this page.
  std::shared_ptr<const RegionResume> FirstRegionResume;
  int MarkCount() const { return static_cast<int>(MarkTable.size()); }
};

// The page shown on the main window's canvas: the page drawing renders into
// it, and the window's selection reads and marks its problem regions.
PageFrame& Page();
