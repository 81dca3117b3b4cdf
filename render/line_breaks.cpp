#include "render/line_breaks.h"

#include <algorithm>
#include <string>

#include "render/line_layout.h"
#include "render/notation_codes.h"
#include "render/render_state.h"

namespace {

// An output line is looked for in this many bytes of the text at first, and
// in twice as many each time that is too few: a line never costs a walk over
// the whole rest of a long text (a construct left open there, a code without
// its ":", would make each walk search to its end).
constexpr size_t kFirstWindow = 4096;

// Bytes of a source line as a render lays them out: its notation codes
// replaced, between the codes the line is written between.
class Stretch {
 public:
  Stretch(std::string_view written, std::string_view before, std::string_view after, const RenderEnv& env)
      : written_(written.size()), lead_(before.size()) {
    const bool codes = written.find('&') != std::string_view::npos;
    if (!codes && before.empty() && after.empty()) {
      view_ = written;
      return;
    }
    const std::string replaced = codes ? TranslateNotationCodes(std::string(written), env, from_) : std::string();
    const std::string_view middle = codes ? std::string_view(replaced) : written;
    text_.reserve(before.size() + middle.size() + after.size());
    text_ += before;
    text_ += middle;
    text_ += after;
    view_ = text_;
  }

  std::string_view Text() const { return view_; }
  // Where the written bytes start in Text().
  size_t Lead() const { return lead_; }

  // Where an output line that ends at `at` of Text() ends as written. A value
  // put in for a code is written as the code: a line that would end inside
  // one, or at its start, ends before the code, unless the value starts the
  // line: then the line takes the code whole. (A line that would hold
  // nothing, on a room of no width, takes the whole stretch.)
  size_t EndAsWritten(size_t at) const {
    const size_t t = at > lead_ ? at - lead_ : 0;
    if (t == 0) return written_;
    if (from_.empty()) return std::min(t, written_);
    if (t >= from_.size()) return written_;
    if (from_[t] > 0) return from_[t];
    size_t next = t;
    while (next < from_.size() && from_[next] == from_[t]) ++next;
    return next < from_.size() ? from_[next] : written_;
  }

 private:
  size_t written_, lead_;
  std::vector<size_t> from_;  // for each byte of the replaced text, its written byte; empty: none replaced
  std::string text_;
  std::string_view view_;
};

// Measures `text` as an output line from the canvas's font now; `fitted` and
// `overflowAt` as LayoutMarkupLine gives them.
void Measure(RenderState& st, std::string_view text, std::string& fitted, size_t& overflowAt) {
  st.StartLine(Pass::Measure);
  LayoutMarkupLine(st, text, &fitted, 0, &overflowAt);
}

// Where the output line that starts at `pos` of `line` ends, as written.
// Walks the line from the canvas's font `font`; the canvas is left in a font
// of the walk.
size_t LineEnd(RenderState& st, std::string_view line, size_t pos, const platform::FontState& font,
               std::string_view before) {
  std::string fitted;
  for (size_t window = kFirstWindow;; window *= 2) {
    const std::string_view written = line.substr(pos, window);
    const bool toTheEnd = pos + written.size() == line.size();
    const Stretch stretch(written, before, {}, st.env);
    const std::string_view text = stretch.Text();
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
    const size_t end = fitted.size() > overflowAt && overflowAt > stretch.Lead() ? overflowAt : fitted.size();
    return pos + stretch.EndAsWritten(end);
  }
}

// The render the lines are measured in: `room` wide on the target, from the
// font a render starts with at `fontSize` points.
struct LineRender {
  LineRender(const RenderTarget& target, const RenderEnv& env, double fontSize, double room)
      : st(target, env, frame) {
    platform::Canvas& c = target.Canvas;
    frame.PageWidth = c.Width();
    frame.PageHeight = c.Height();
    frame.Margins = target.Margins;
    // The room is narrowed by an indent: a tab still measures from the whole
    // width between the margins, as it does on the page.
    frame.LineIndent = frame.PageWidth - frame.Margins.MarginLeft - frame.Margins.MarginRight - room;
    SetStartFont(c);
    c.SetFontSize(fontSize);
  }

  PageFrame frame;
  RenderState st;
};

}  // namespace

std::vector<LineSpan> BreakLines(const std::vector<std::string_view>& lines, const RenderTarget& target,
                                 const RenderEnv& env, double fontSize, double room, double maxHeight,
                                 const LineWriting& writing) {
  LineRender render(target, env, fontSize, room);
  RenderState& st = render.st;
  platform::Canvas& c = target.Canvas;
  std::vector<LineSpan> spans;
  double y = 0;
  std::string fitted;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    size_t pos = 0;
    do {
      const platform::FontState font = c.Font();
      const double hH = c.TextHeight("H");
      const size_t end = LineEnd(st, line, pos, font, writing.before);
      // Laid out once more as the line is written: its box, and the font it
      // leaves.
      const Stretch alone(line.substr(pos, end - pos), writing.before, writing.after, env);
      size_t overflowAt = 0;
      c.SetFont(font);
      Measure(st, alone.Text(), fitted, overflowAt);
      const BoxRecord& box = st.Box(1);
      spans.push_back({k, pos, end, LineAdvance(box.Above, box.Below, hH)});
      y += spans.back().Advance;
      if (y > maxHeight) return spans;
      pos = end;
    } while (pos < line.size());
  }
  return spans;
}

size_t FirstLineEnd(std::string_view line, const RenderTarget& target, const RenderEnv& env, double fontSize,
                    double room, const LineWriting& writing) {
  LineRender render(target, env, fontSize, room);
  return LineEnd(render.st, line, 0, target.Canvas.Font(), writing.before);
}
