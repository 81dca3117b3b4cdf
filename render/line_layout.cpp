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

// A single "#": the tag of a construct, or dropped.
size_t Hash(LineWalk& w, size_t i) {
  const ConstructKind kind = FindConstruct(w.text.substr(i, 5));
  if (!kind.draw) return i;  // a "#" that opens nothing is dropped
  return Construct(w, i, kind);
}

struct NestingGuard {
  explicit NestingGuard(RenderState& s) : st(s) { ++st.nesting; }
  ~NestingGuard() { --st.nesting; }
  RenderState& st;
};

// Lays out the line's elements that start from `begin` on, up to the first
// that starts at or past `until`; returns where the walk stopped. In the
// measure pass, with `fitted`, it stops where the line no longer fits and
// gives the part that does, and `overflowAt` where the element that did not
// fit starts. `endLine` is set by a code that ends the line.
size_t WalkElements(LineWalk& w, size_t begin, size_t until, std::string* fitted, bool& endLine,
                    size_t* overflowAt = nullptr) {
  RenderState& st = w.st;
  const std::string_view text = w.text;
  // Only the output line itself is tested against the margins; inner texts
  // are measured whole.
  const bool wrapTest = fitted != nullptr && st.Measuring();
  const PageFrame& f = st.frame;
  const double room = f.PageWidth - f.LineIndent - f.Margins.MarginLeft - f.Margins.MarginRight;
  size_t breakPos = 0;
  size_t i = begin;
  for (; i < text.size() && i < until; ++i) {
    const char first = text[i];
    bool softBreak = false;
    const MarkupElement e = ReadMarkupElement(text, i);
    size_t last;
    switch (e.kind) {
      case MarkupElement::Hash: last = Hash(w, i); break;
      case MarkupElement::DoubledSign:  // "##", "__", "^^"
        w.PrintText(std::string(1, first));
        last = e.last;
        break;
      case MarkupElement::Script: last = HandleScript(w, i, e); break;
      case MarkupElement::Character: last = HandleOrdinary(w, i, e); break;
      default: last = HandleAmpersand(w, i, e, endLine, softBreak); break;
    }
    if (endLine) return text.size();
    if (wrapTest) {
      if (w.countedBoxWidth + w.runWidth > room) {
        // At the last space or soft break, else (one word wider than the
        // line) after the character that did not fit.
        const size_t end = breakPos > begin ? breakPos : std::min(last + 1, text.size());
        fitted->assign(text.substr(begin, end - begin));
        if (overflowAt) *overflowAt = i;
        return text.size();
      }
      if (first == ' ' || softBreak) breakPos = last + 1;
    }
    i = last;
  }
  return i;
}

// Starts the walk of a line: its box and the font it starts in.
void StartWalk(LineWalk& w) {
  RenderState& st = w.st;
  platform::Canvas& c = st.canvas;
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
}

// Measure pass: the line's box from what the walk found.
void FinishWalk(LineWalk& w) {
  double top = -1e99, bottom = -1e99;
  for (const BoxMetrics& b : w.boxes) {
    top = std::max(top, b.Above + b.Axis);
    bottom = std::max(bottom, b.Below - b.Axis);
  }
  BoxRecord& line = w.st.Box(w.lineBox);
  line.Lead = 0;
  line.Width = w.countedBoxWidth + w.runWidth;
  line.Above = top - w.A;
  line.Axis = w.A;
  line.Below = bottom + w.A;
}

// Walks `text` from its start to its end, in place of the line's own text.
void WalkOther(LineWalk& w, std::string_view text, bool& endLine) {
  w.text = text;
  w.unclosed.reset();  // it knows the positions of the text it was found in
  WalkElements(w, 0, text.size(), nullptr, endLine);
}

}  // namespace

void LayoutMarkupLine(RenderState& st, std::string_view text, std::string* fitted, size_t begin, size_t* overflowAt) {
  if (fitted) fitted->clear();
  NestingGuard guard(st);
  LineWalk w(st, text);
  StartWalk(w);
  bool endLine = false;
  WalkElements(w, begin, text.size(), fitted, endLine, overflowAt);
  if (!st.Measuring()) return;
  FinishWalk(w);
  // Only a construct's inner text is compared with what was measured; the
  // output line (which may be the long rest of its source line) is not kept.
  if (!fitted) st.Box(w.lineBox).Source = SourceKey(text);
}

void LayoutMarkupLine(RenderState& st, const SpacedText& inner) {
  const std::string_view text = inner.text;
  if (!inner.spaceBefore && !inner.spaceAfter) {
    LayoutMarkupLine(st, text, nullptr);
    return;
  }
  NestingGuard guard(st);
  LineWalk w(st, text);
  StartWalk(w);
  bool endLine = false;
  // Nothing looks back at the space before: it is laid out on its own.
  if (inner.spaceBefore) WalkOther(w, " ", endLine);
  w.text = text;
  size_t at = 0;
  if (!inner.spaceAfter) {
    WalkElements(w, 0, text.size(), nullptr, endLine);
  } else {
    // The space after may join the text's last element ("&" and " ", "_" and
    // " "), or be passed over with it: the text's last bytes are laid out
    // with the space in a copy, the rest as it stands.
    const size_t tailFrom = text.size() > kElementReach ? text.size() - kElementReach : 0;
    at = WalkElements(w, 0, tailFrom, nullptr, endLine);
    if (!endLine) {
      std::string tail(text.substr(std::min(at, text.size())));
      tail += ' ';
      WalkOther(w, tail, endLine);
    }
  }
  if (!st.Measuring()) return;
  FinishWalk(w);
  st.Box(w.lineBox).Source = SourceKey(text);
}
