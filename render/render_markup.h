// The one entry of the renderer: lays out and draws a markup text on a canvas,
// records where each problem lies and reports a full page.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

// A text given in pieces, laid out as if they were joined: a page's title
// block, items and end need not be copied into one string.
using MarkupPieces = std::vector<std::string_view>;

// The pieces joined into one text.
std::string JoinPieces(const MarkupPieces& pieces);

// A problem's region starts with a mark line: "#MARK=" and exactly three
// digits (the problem's mark) at the start of a source line.
constexpr size_t kMarkLength = 9;

// A region's text without its mark's digits: what its layout depends on.
std::string_view WithoutMarkNumber(std::string_view region);

// Where a page takes up a region begun on an earlier page, as the render of
// that page left it (RenderMarkup reports it in PageFrame::FirstRegionResume):
// the source line it stands in, laid out (notation codes translated, the mark
// and the indent code cut out), the byte of it where the page's first output
// line starts, and what the lines before left: fonts, colours, the indent.
// Font sizes are kept as the markup wrote them, so any target and zoom can
// take the page up.
struct RegionResume {
  std::shared_ptr<const std::string> Line;
  size_t At = 0;
  // Byte offset, in the region's text from its mark line on, just past the
  // source line (its "&LF"): where the lines after it begin.
  size_t NextSource = 0;
  // What the lines before left.
  platform::FontState Font;
  double FontPoints = 0;  // the font's size at 100 %
  platform::Colour Fore = 0;
  platform::Colour LineColour = 0;
  // The box colour, when a line before set one.
  bool BoxColourSet = false;
  platform::Colour Box = 0;
  // The last "&LSAN" code before, with the font it was met in.
  bool IndentSet = false;
  double IndentMm = 0;
  platform::FontState IndentFont;
  double IndentFontPoints = 0;
};

// What a page shows of the text's first mark region when that region is
// longer than a page. With `Resume` (what the render of the page before left,
// PageFrame::FirstRegionResume) the page goes straight on from where the page
// before stopped, with the fonts and colours the lines before left. With
// `Until` (where the next page takes the region up) the page ends there, as a
// full page, whatever the target's zoom makes of the lines. The region's text
// in the page is as AddRegion gives it.
struct RegionPart {
  RegionPart() = default;
  RegionPart(std::shared_ptr<const RegionResume> resume, std::shared_ptr<const RegionResume> until = nullptr)
      : Resume(std::move(resume)), Until(std::move(until)) {}

  std::shared_ptr<const RegionResume> Resume;
  std::shared_ptr<const RegionResume> Until;
};

// Adds a region's text (its markup from its mark line on) to a page's text
// as a render with `part` reads it: whole; or, where the page takes the
// region up, its mark line and then its text from there on; and, where the
// next page takes it up, only up to there. The pieces point into `region`.
void AddRegion(MarkupPieces& text, std::string_view region, const RegionPart& part = {});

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
// page is left out. The text is read as the render goes: it must stay as it
// is until the render returns (window events run between lines).
bool RenderMarkup(const MarkupPieces& text, double& fontSize, const RenderTarget& target, PageFrame& result,
                  const RenderEnv& env, std::vector<OutputLine>* lines = nullptr,
                  const std::string* closing = nullptr, const RegionPart& part = {});
bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result,
                  const RenderEnv& env, std::vector<OutputLine>* lines = nullptr,
                  const std::string* closing = nullptr, const RegionPart& part = {});

// The same with the program's current notation and window texts.
bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result);
