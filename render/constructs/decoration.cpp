// Lines over, under, around or across an inner text: vector arrows, bars, a
// wide hat, an arc, diagonals, rules, a box and long-division brackets.
#include <cmath>
#include <string_view>

#include "render/construct_args.h"
#include "render/render_env.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

// The frame of the drawn inner text: left and right x, top and bottom y, width, the measured Above
// and Below, the pen width and the decoration unit.
struct Frame {
  double xL, xR, yT, yB, W, A, D, p, h;
};

// Each tag test stands on its own, so one tag can add several strokes. #REC draws the left side,
// right side, top and bottom: a closed box that stands half a pen outside the text.
void Lines(RenderState& st, std::string_view tag, const Frame& f) {
  platform::Canvas& c = st.canvas;
  const platform::Colour col = st.lineColour;
  auto by = [&](double x, double y, double dx, double dy) { c.Line(x, y, x + dx, y + dy, col); };
  const double W = f.W, h = f.h, p = f.p, AD = f.A + f.D;
  if (tag == "#VEC" || tag == "#VED") {
    // #VEC puts the shaft half a unit below the text's top and #VED 1.33 units down. The barb runs
    // h back and h up from the right end.
    const double y = tag == "#VEC" ? f.yT + h / 2 : f.yT + 1.33 * h;
    by(f.xL, y, W, 0);
    by(f.xR, y, -h, -h);
  }
  if (tag == "#AND") {
    by(f.xL, f.yT + 1.33 * h, W / 2, -h);
    by(f.xR, f.yT + 1.33 * h, -W / 2, -h);
  }
  // Four chords through five points, low at the ends and highest in the middle, form an arc over
  // the text.
  if (tag == "#ARC") {
    const double xs[] = {f.xL + h / 4, f.xL + W / 3, f.xL + W / 2, f.xR - W / 3, f.xR - h / 4};
    const double ys[] = {f.yT + 0.9 * h, f.yT + 0.2 * h, f.yT + 0.1 * h, f.yT + 0.2 * h, f.yT + 0.9 * h};
    for (int i = 0; i < 4; ++i) c.Line(xs[i], ys[i], xs[i + 1], ys[i + 1], col);
  }
  if (tag == "#SED") by(f.xL, f.yT + 1.33 * h, W, 0);
  if (tag == "#TDD" || tag == "#TDX") by(f.xL, f.yT, W, AD);
  if (tag == "#TDU" || tag == "#TDX") by(f.xL, f.yB, W, -AD);
  if (tag == "#REC" || tag == "#CDE") by(f.xL - p / 2, f.yB + p / 2, 0, -(AD + p));
  if (tag == "#CDI") {
    // The curved bracket is ten chords along half a sine wave that bulges right by HC/6 over the
    // full height HC. The 1.001 bound keeps rounding in t from dropping the last step.
    const double HC = AD + p, x = f.xL - p / 2, y = f.yT - p / 2;
    double px = x, py = y;
    for (double t = 0.1; t <= 1.001; t += 0.1) {
      const double nx = x + std::sin(st.env.Pi * t) * HC / 6, ny = y + t * HC;
      c.Line(px, py, nx, ny, col);
      px = nx;
      py = ny;
    }
  }
  if (tag == "#REC") by(f.xR + p / 2, f.yB + p / 2, 0, -(AD + p));
  if (tag == "#SEG" || tag == "#UDL" || tag == "#REC" || tag == "#CDI") by(f.xL - p / 2, f.yT - p / 2, W + p, 0);
  if (tag == "#DOL" || tag == "#UDL" || tag == "#REC" || tag == "#CDE") by(f.xL - p / 2, f.yB + p / 2, W + p, 0);
}

}  // namespace

void DrawDecoration(RenderState& st, std::string_view construct) {
  platform::Canvas& c = st.canvas;
  // This is read before MeasureInner claims further boxes, so it is the construct's own box
  // number.
  const int b = st.boxCounter;
  KeptFont font(c);
  const double TH = TextHeightHp(st);
  // With TH 300, the pen is 12 twips and h is 54.
  const double p = AtLeast(0.04 * TH, 1), h = 0.18 * TH;
  const std::string_view inner = CutEnds(construct, 5, 5);

  if (st.Measuring()) {
    const BoxRecord in = MeasureInner(st, b, 1, inner);
    font.Restore();
    // Room for the pen: the lead is p, the width grows by p, and p is added above and below.
    SetBox(st, b, p, in.Width + p, in.Above + p, in.Axis, in.Below + p, construct);
    return;
  }
  double x0 = 0, y0 = 0;
  MarkDrawn(st, b, x0, y0);
  const BoxRecord in = MeasuredInner(st, b, 1);
  DrawInner(st, x0, y0, inner);
  st.SetPenTwips(p);
  // The first four characters choose the decoration. The top and bottom come from the measured
  // Above and Below around y0.
  Lines(st, construct.substr(0, 4), {x0, x0 + in.Width, y0 - in.Above, y0 + in.Below, in.Width,
                                                        in.Above, in.Below, p, h});
  c.SetDrawWidth(1);
  font.Restore();
}
