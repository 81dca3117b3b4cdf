// "#NES(" open close inner "#NES)": parentheses, square or curly brackets or
// bars that grow with the inner text.
#include "render/construct_args.h"
#include "render/constructs/arc_segments.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

// u is the spacing unit and w the pen width; A and D are the inner text's extents above and below
// y0. The straight strokes end u beyond the text at yT and yB, and ym is the middle between its
// top and bottom.
struct BracketGeometry {
  double u, w, x0, y0, A, D;
  double yT() const { return y0 - A - u; }
  double yB() const { return y0 + D + u; }
  double ym() const { return y0 + (D - A) / 2; }
};

// Draws at xL, the reference stroke; an unknown character draws nothing. '[' hooks 2u to the
// right, while ']' used as an opening has its stroke u right of xL and hooks 2u back left; the
// round and curly kinds end in arcs at the text's own top and bottom rather than at yT and yB.
void OpeningDelimiter(RenderState& st, char d, double xL, const BracketGeometry& g) {
  platform::Canvas& c = st.canvas;
  const double u = g.u, w = g.w, top = g.y0 - g.A, bottom = g.y0 + g.D;
  switch (d) {
    case '|': c.Line(xL, g.yT(), xL, g.yB()); break;
    case '[':
      c.Line(xL, g.yT(), xL + 2 * u, g.yT());
      c.Line(xL, g.yT(), xL, g.yB());
      c.Line(xL, g.yB(), xL + 2 * u, g.yB());
      break;
    case ']':
      c.Line(xL - u, g.yT(), xL + u, g.yT());
      c.Line(xL + u, g.yT(), xL + u, g.yB());
      c.Line(xL - u, g.yB(), xL + u, g.yB());
      break;
    case '(':
      DrawArcSegments(st, xL + 4 * u, top + 2 * u, 4 * u, 120, 180, w / 3, w, 8);
      c.Line(xL, top + 2 * u, xL, bottom - 2 * u);
      DrawArcSegments(st, xL + 4 * u, bottom - 2 * u, 4 * u, 180, 240, w, w / 3, 8);
      break;
    case '{':
      DrawArcSegments(st, xL + 3 * u, top + u, 3 * u, 105, 180, w / 3, w, 8);
      c.Line(xL, top + u, xL, g.ym() - 3 * u);
      // The stroke breaks 3u either side of ym, where two arcs centred 3u to the left form the
      // point.
      DrawArcSegments(st, xL - 3 * u, g.ym() - 3 * u, 3 * u, 285, 360, w / 3, w, 8);
      DrawArcSegments(st, xL - 3 * u, g.ym() + 3 * u, 3 * u, 0, 75, w, w / 3, 8);
      c.Line(xL, g.ym() + 3 * u, xL, bottom - u);
      DrawArcSegments(st, xL + 3 * u, bottom - u, 3 * u, 180, 255, w, w / 3, 8);
      break;
    default: break;
  }
}

// Mirrors the opening side: xR is the reference stroke and hooks turn left, so a '[' used as a
// closing one faces outward.
void ClosingDelimiter(RenderState& st, char d, double xR, const BracketGeometry& g) {
  platform::Canvas& c = st.canvas;
  const double u = g.u, w = g.w, top = g.y0 - g.A, bottom = g.y0 + g.D;
  switch (d) {
    case '|': c.Line(xR, g.yT(), xR, g.yB()); break;
    case ']':
      c.Line(xR, g.yT(), xR - 2 * u, g.yT());
      c.Line(xR, g.yT(), xR, g.yB());
      c.Line(xR, g.yB(), xR - 2 * u, g.yB());
      break;
    case '[':
      c.Line(xR + u, g.yT(), xR - u, g.yT());
      c.Line(xR - u, g.yT(), xR - u, g.yB());
      c.Line(xR + u, g.yB(), xR - u, g.yB());
      break;
    case ')':
      DrawArcSegments(st, xR - 4 * u, top + 2 * u, 4 * u, 0, 60, w, w / 3, 8);
      c.Line(xR, top + 2 * u, xR, bottom - 2 * u);
      DrawArcSegments(st, xR - 4 * u, bottom - 2 * u, 4 * u, 300, 360, w / 3, w, 8);
      break;
    case '}':
      DrawArcSegments(st, xR - 3 * u, top + u, 3 * u, 0, 75, w, w / 3, 8);
      c.Line(xR, top + u, xR, g.ym() - 3 * u);
      DrawArcSegments(st, xR + 3 * u, g.ym() - 3 * u, 3 * u, 180, 255, w, w / 3, 8);
      DrawArcSegments(st, xR + 3 * u, g.ym() + 3 * u, 3 * u, 105, 180, w / 3, w, 8);
      c.Line(xR, g.ym() + 3 * u, xR, bottom - u);
      DrawArcSegments(st, xR - 3 * u, bottom - u, 3 * u, 285, 360, w / 3, w, 8);
      break;
    default: break;
  }
}

}  // namespace

void DrawStretchyBrackets(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  const double H = TextHeightHp(st);
  const double u = 0.1 * H, w = AtLeast(0.04 * H, 1);
  // The opening and closing characters follow the five-character tag; the inner text starts after
  // them.
  const char open = construct.size() > 5 ? construct[5] : ' ';
  const char close = construct.size() > 6 ? construct[6] : ' ';
  // Curly brackets take 2u more for their point.
  const double extraLeft = open == '{' ? 2 * u : 0, extraRight = close == '}' ? 2 * u : 0;
  const std::string_view inner = CutEnds(construct, 7, 5);

  if (st.Measuring()) {
    const BoxRecord in = MeasureInner(st, b, 1, inner);
    font.Restore();
    // Each side gets 3u + w beyond the inner text, and above and below get 2u each.
    SetBox(st, b, in.Lead + 3 * u + w + extraLeft, in.Width + 3 * u + w + extraRight, in.Above + 2 * u, in.Axis,
           in.Below + 2 * u, construct);
    return;
  }
  const BoxRecord in = MeasuredInner(st, b, 1);
  DrawInner(st, x0, y0, inner);
  st.SetPenTwips(w);
  const BracketGeometry g{u, w, x0, y0, in.Above, in.Below};
  // Strokes sit 2u plus half a pen outside the text: with H = 1000 (u = 100, w = 40) and no lead,
  // the opening stroke is at x0 − 220, and a ']' hook with its pen reaches x0 − 340, the full room
  // reserved.
  OpeningDelimiter(st, open, x0 - in.Lead - 2 * u - w / 2, g);
  ClosingDelimiter(st, close, x0 + in.Width + 2 * u + w / 2, g);
  c.SetDrawWidth(1);
  font.Restore();
}
