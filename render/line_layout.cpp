#include "render/line_layout.h"

#include <algorithm>

#include "render/construct_args.h"
#include "render/construct_dispatch.h"
#include "render/constructs/constructs.h"
#include "render/line_walk.h"
#include "render/markup_tables.h"

namespace {

// A construct at text[i]: cut out, measured or drawn in its own box.
size_t Construct(LineWalk& w, size_t i, const ConstructKind& kind) {
  RenderState& st = w.st;
  platform::Canvas& c = st.canvas;
  const std::string_view open = w.text.substr(i, 5);
  // The construct is a view of the line's text: the levels of a nesting share
  // one text instead of each holding a copy of what it encloses.
  const std::string close = ClosingTag(open);
  // Once a construct was found left open, the others are told by one pass
  // over the rest of the text rather than by a search to its end each.
  const bool unclosed = w.unclosed && w.unclosed->Unclosed(i);
  const ConstructPart part = unclosed ? ConstructPart{} : FindConstructEnd(w.text.substr(i), open, close);
  if (!part.found && !w.unclosed) w.unclosed.emplace(w.text, i);
  const std::string marking = part.found ? std::string() : ErrorMarking(open, close);
  const std::string_view construct = part.found ? part.whole : std::string_view(marking);
  ConstructDrawer draw = st.nesting > kMaxNesting ? DrawErrorMarking : kind.draw;
  const int b = st.ClaimBox();
  if (st.Drawing()) {
    const double x0 = c.CurrentX(), y0 = c.CurrentY();
    BoxRecord measured = st.Box(b);
    if (measured.Source != SourceKey(construct)) {
      // The box was measured for something else (the two passes went apart):
      // never place a construct by another one's measures.
      draw = DrawErrorMarking;
      measured = BoxRecord{0, c.TextWidth(kErrorMarkingText), 0, w.A, w.H, SourceKey(construct)};
    }
    c.SetCurrentX(x0 + measured.Lead);
    if (kind.alignAxis) c.SetCurrentY(w.startY + w.A - measured.Axis);
    draw(st, construct);
    c.MoveTo(x0 + measured.Lead + measured.Width, y0);
  } else {
    draw(st, construct);
    const BoxRecord& box = st.Box(b);
    w.boxes.push_back({box.Lead, box.Width, box.Above, box.Axis, box.Below});
    w.countedBoxWidth += box.Lead + box.Width;
  }
  c.SetFontName(w.startFont);
  c.SetFontSize(w.currentSize);
  return std::min(i + construct.size() - 1, w.text.size() - 1);
}

size_t Hash(LineWalk& w, size_t i) {
  if (i + 1 < w.text.size() && w.text[i + 1] == '#') {
    w.PrintText("#");
    return i + 1;
  }
  const ConstructKind kind = FindConstruct(w.text.substr(i, 5));
  if (!kind.draw) return i;  // a "#" that opens nothing is dropped
  return Construct(w, i, kind);
}

struct NestingGuard {
  explicit NestingGuard(RenderState& s) : st(s) { ++st.nesting; }
  ~NestingGuard() { --st.nesting; }
  RenderState& st;
};

}  // namespace

void LayoutMarkupLine(RenderState& st, std::string_view text, std::string* fitted, size_t begin) {
  if (fitted) fitted->clear();
  NestingGuard guard(st);
  platform::Canvas& c = st.canvas;
  LineWalk w(st, text);
  w.lineBox = st.boxCounter;
  if (st.Drawing()) {
    w.startX = c.CurrentX();
    w.startY = c.CurrentY();
    BoxRecord& line = st.Box(w.lineBox);
    line.DrawnX = w.startX;
    line.DrawnY = w.startY;
  }
  w.startFont = c.FontName();
  w.currentSize = c.FontSize();
  w.TakeFontMetrics();
  w.startAscent = w.curAscent;
  w.sizeClass = SizeClassOf(w.H);
  w.boxes.reserve(8);
  w.boxes.push_back({0, 0, 0, w.A, w.H});

  // Only the output line itself is tested against the margins; inner texts
  // are measured whole.
  const bool wrapTest = fitted != nullptr && st.Measuring();
  const PageFrame& f = st.frame;
  const double room = f.PageWidth - f.LineIndent - f.Margins.MarginLeft - f.Margins.MarginRight;
  size_t breakPos = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    const char first = text[i];
    bool endLine = false, softBreak = false;
    size_t last;
    switch (first) {
      case '#': last = Hash(w, i); break;
      case '&': last = HandleAmpersand(w, i, endLine, softBreak); break;
      case '_':
      case '^': last = HandleScript(w, i); break;
      default: last = HandleOrdinary(w, i); break;
    }
    if (endLine) break;
    if (wrapTest) {
      if (w.countedBoxWidth + w.runWidth > room) {
        // At the last space or soft break, else (one word wider than the
        // line) after the character that did not fit.
        const size_t end = breakPos > begin ? breakPos : std::min(last + 1, text.size());
        fitted->assign(text.substr(begin, end - begin));
        break;
      }
      if (first == ' ' || softBreak) breakPos = last + 1;
    }
    i = last;
  }
  if (!st.Measuring()) return;

  double top = -1e99, bottom = -1e99;
  for (const BoxMetrics& b : w.boxes) {
    top = std::max(top, b.Above + b.Axis);
    bottom = std::max(bottom, b.Below - b.Axis);
  }
  BoxRecord& line = st.Box(w.lineBox);
  line.Lead = 0;
  line.Width = w.countedBoxWidth + w.runWidth;
  line.Above = top - w.A;
  line.Axis = w.A;
  line.Below = bottom + w.A;
  // Only a construct's inner text is compared with what was measured; the
  // output line (which may be the long rest of its source line) is not kept.
  if (!fitted) line.Source = SourceKey(text);
}
