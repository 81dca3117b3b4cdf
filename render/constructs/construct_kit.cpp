/*
 * Shared steps of the two passes. In the measure pass, MeasureInner claims a box, records it in
 * the owner's child slot and lays out the inner text, and SetBox writes the construct's own
 * metrics. In the draw pass, MarkDrawn records where the construct starts and MeasuredInner reads
 * the slot back. DrawInner then claims the next box, so inner texts must be taken in the same
 * order in both passes for the box numbers to line up.
 */
#include "render/constructs/construct_kit.h"

#include "render/construct_args.h"
#include "render/line_layout.h"

double TextHeightHp(RenderState& st) { return st.canvas.TextHeight("Hp"); }

BoxRecord MeasureInner(RenderState& st, int owner, int slot, std::string_view text) {
  return MeasureInner(st, owner, slot, SpacedText{text});
}

BoxRecord MeasureInner(RenderState& st, int owner, int slot, const SpacedText& text) {
  const int k = st.ClaimBox();
  st.SetChild(owner, slot, k);
  LayoutMarkupLine(st, text);
  return st.Box(k);
}

BoxRecord MeasuredInner(RenderState& st, int owner, int slot) { return st.Box(st.Child(owner, slot)); }

void DrawInner(RenderState& st, double x, double y, std::string_view text) { DrawInner(st, x, y, SpacedText{text}); }

void DrawInner(RenderState& st, double x, double y, const SpacedText& text) {
  // The claimed number is dropped here, because drawing only needs the counter to advance just as
  // it did while measuring.
  st.ClaimBox();
  st.canvas.MoveTo(x, y);
  LayoutMarkupLine(st, text);
}

void MarkDrawn(RenderState& st, int box, double& x0, double& y0) {
  x0 = st.canvas.CurrentX();
  y0 = st.canvas.CurrentY();
  BoxRecord& b = st.Box(box);
  b.DrawnX = x0;
  b.DrawnY = y0;
}

void SetBox(RenderState& st, int box, double lead, double width, double above, double axis, double below,
            std::string_view source) {
  BoxRecord& b = st.Box(box);
  b.Lead = lead;
  b.Width = width;
  b.Above = above;
  b.Axis = axis;
  b.Below = below;
  b.Source = SourceKey(source);
}

void EnterScript(RenderState& st, bool keepShrinking) {
  ++st.scriptDepth;
  // Depth 1 scales by 8/12, and depth 2 (or any deeper level when keepShrinking is set) by 6/8.
  // For example, size 12 becomes 8 and then 6.
  if (st.scriptDepth == 1) st.canvas.SetFontSize(st.canvas.FontSize() * 8 / 12);
  else if (st.scriptDepth == 2 || keepShrinking) st.canvas.SetFontSize(st.canvas.FontSize() * 6 / 8);
}

void CutTwoTexts(std::string_view construct, std::string_view open, std::string_view sep, std::string_view close,
                 std::string_view& first, std::string_view& second) {
  const ConstructPart head = FindConstructEnd(construct, open, sep);
  first = head.inner;
  // The second part starts at the separator that ended the first.
  const size_t at = head.size - sep.size();
  // When at falls past the end, which also happens if the value wraps because head.size is smaller
  // than sep, the second cut searches an empty text.
  const std::string_view rest = at <= construct.size() ? construct.substr(at) : std::string_view();
  std::string secondOpen(sep);
  secondOpen += '(';
  second = FindConstructEnd(rest, secondOpen, close).inner;
}

void DrawEquilibriumHarpoons(platform::Canvas& c, double x, double y, double H, double zoom) {
  // The upper shaft sits H/2.5 below y and the lower one H/1.7 below it. The barbs are 60 by 50
  // twips at zoom 1.
  const double y1 = y + H / 2.5, y2 = y + H / 1.7, z = zoom;
  c.Line(x, y1, x + 240 * z, y1);
  c.Line(x + 240 * z, y1, x + 180 * z, y1 - 50 * z);
  c.Line(x, y2, x + 240 * z, y2);
  c.Line(x, y2, x + 60 * z, y2 + 50 * z);
}
