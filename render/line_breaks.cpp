#include "render/line_breaks.h"

#include <string>

#include "render/line_layout.h"
#include "render/render_state.h"

namespace {

// An output line is looked for in this many bytes of the text at first, and
// in twice as many each time that is too few: a line never costs a walk over
// the whole rest of a long text (a construct left open there, a code without
// its ":", would make each walk search to its end).
constexpr size_t kFirstWindow = 4096;

// Measures `text` as an output line from the canvas's font now; `fitted` and
// `overflowAt` as LayoutMarkupLine gives them.
void Measure(RenderState& st, std::string_view text, std::string& fitted, size_t& overflowAt) {
  st.StartLine(Pass::Measure);
  LayoutMarkupLine(st, text, &fitted, 0, &overflowAt);
}

// Where the output line that starts at `pos` of `line` ends. Walks the line
// from the canvas's font `font`; the canvas is left in a font of the walk.
size_t LineEnd(RenderState& st, std::string_view line, size_t pos, const platform::FontState& font) {
  std::string fitted;
  for (size_t window = kFirstWindow;; window *= 2) {
    const std::string_view text = line.substr(pos, window);
    const bool toTheEnd = pos + text.size() == line.size();
    size_t overflowAt = 0;
    st.canvas.SetFont(font);
    Measure(st, text, fitted, overflowAt);
    if (fitted.empty()) {
      if (toTheEnd) return line.size();
      continue;  // the window fits whole: the line may go on after it
    }
    // An element that starts this close to the window's end may reach past
    // it: its measure counts only in a larger window.
    if (!toTheEnd && overflowAt + kElementReach > text.size()) continue;
    // No break before the element that did not fit: the line ends before it,
    // unless it is the line's first.
    if (fitted.size() > overflowAt && overflowAt > 0) return pos + overflowAt;
    return pos + fitted.size();
  }
}

}  // namespace

std::vector<LineSpan> BreakLines(const std::vector<std::string_view>& lines, const RenderTarget& target,
                                 const RenderEnv& env, double fontSize, double room, double maxHeight) {
  platform::Canvas& c = target.Canvas;
  PageFrame frame;
  frame.PageWidth = c.Width();
  frame.PageHeight = c.Height();
  frame.Margins = target.Margins;
  // The room is narrowed by an indent: a tab still measures from the whole
  // width between the margins, as it does on the page.
  frame.LineIndent = frame.PageWidth - frame.Margins.MarginLeft - frame.Margins.MarginRight - room;
  RenderState st(target, env, frame);
  SetStartFont(c);
  c.SetFontSize(fontSize);

  std::vector<LineSpan> spans;
  double y = 0;
  std::string fitted;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    size_t pos = 0;
    do {
      const platform::FontState font = c.Font();
      const double hH = c.TextHeight("H");
      const size_t end = LineEnd(st, line, pos, font);
      // Laid out once more as the line alone: its box, and the font it leaves.
      size_t overflowAt = 0;
      c.SetFont(font);
      Measure(st, line.substr(pos, end - pos), fitted, overflowAt);
      const BoxRecord& box = st.Box(1);
      spans.push_back({k, pos, end, LineAdvance(box.Above, box.Below, hH)});
      y += spans.back().Advance;
      if (y > maxHeight) return spans;
      pos = end;
    } while (pos < line.size());
  }
  return spans;
}
