// "#ATX(" upper "#T)(" lower "#ATX)": a right arrow on the line's axis with
// one text over it and one under it, as long as the wider text and a margin.
#include <algorithm>

#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

struct ArrowLengths {
  double t1, t2, t3, t4;  // pen, gap below the shaft, gap above it, margin and barb unit
  explicit ArrowLengths(double th)
      : t1(AtLeast(0.02 * th, 15)), t2(AtLeast(0.0354 * th, 15)), t3(AtLeast(0.0354 * th, 15)),
        t4(AtLeast(0.09 * th, 15)) {}
};

}  // namespace

void DrawArrowWithTexts(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  ++st.stackDepth;
  const ArrowLengths t(TextHeightHp(st));
  std::string_view upper, lower;
  CutTwoTexts(construct, "#ATX(", "#T)", "#ATX)", upper, lower);

  const BoxRecord up = st.Measuring() ? MeasureInner(st, b, 1, upper) : MeasuredInner(st, b, 1);
  const BoxRecord lo = st.Measuring() ? MeasureInner(st, b, 2, lower) : MeasuredInner(st, b, 2);
  // The narrower text moves right to stand centred on the wider one.
  const double U = up.Lead + up.Width, L = lo.Lead + lo.Width, K = (L - U) / 2;
  const double N = (K > 0 ? L : U) + 2 * t.t4;
  const double upShift = K > 0 ? K : 0, loShift = K > 0 ? 0 : -K;

  if (st.Measuring()) {
    SetBox(st, b, 7 * t.t4, 7 * t.t4 + N, up.Above, up.Below + t.t3 + t.t1 / 2,
           up.Below + t.t3 + t.t1 + t.t2 + lo.Above + lo.Below, construct);
  } else {
    DrawInner(st, x0 + upShift + t.t4 + up.Lead, y0 - 2 * t.t4, upper);
    DrawInner(st, x0 + loShift + t.t4 + lo.Lead, y0 + up.Below + t.t3 + t.t1 + t.t2 + lo.Above, lower);
    st.SetPenTwips(t.t1);
    const double ya = y0 + up.Below + t.t3 + t.t1 / 2;
    const double tipX = x0 + 6 * t.t4 + N - t.t1 / 2;
    c.Line(x0 - 6 * t.t4 + t.t1 / 2, ya, tipX, ya);
    c.Line(tipX, ya, tipX - 4 * t.t4, ya - 3 * t.t4);
    c.Line(tipX, ya, tipX - 4 * t.t4, ya + 3 * t.t4);
    c.SetDrawWidth(1);
  }
  scope.font.Restore();
  --st.stackDepth;
}
