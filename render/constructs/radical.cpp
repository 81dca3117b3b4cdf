// "#SQR(" x "#SQR)", "#CUR(" x "#CUR)", "#RAD(" ["#RI(" index "#RI)"] x "#RAD)":
// roots whose sign is drawn with four strokes that stretch over the radicand.
#include <algorithm>

#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

// Thicknesses, gaps and offsets of the sign, each a fixed share of the text height and at least
// 15; both passes build them from the same height, so measuring and drawing agree.
struct RootLengths {
  double t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12;
  explicit RootLengths(double h)
      : t1(AtLeast(0.0323 * h, 15)), t2(AtLeast(0.0354 * h, 15)), t3(AtLeast(0.0754 * h, 15)),
        t4(AtLeast(0.04 * h, 15)), t5(AtLeast(0.067 * h, 15)), t6(AtLeast(0.05 * h, 15)),
        t7(AtLeast(0.09 * h, 15)), t8(AtLeast(0.08 * h, 15)), t9(AtLeast(0.215 * h, 15)),
        t10(AtLeast(0.175 * h, 15)), t11(AtLeast(0.12 * h, 15)), t12(AtLeast(0.26 * h, 15)) {}
};

// Height of the knee above the bottom of the sign.
double Knee(const RootLengths& t, const BoxRecord& r) {
  // For a radicand 1000 high, with t1, t2 and t3 at 15 each, the knee sits 0.4 × 1045 = 418 above
  // the bottom.
  return AtLeast(0.4 * (r.Above + r.Below + t.t2 + t.t1 + t.t3), 1);
}

}  // namespace

void DrawRadical(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  const RootLengths t(TextHeightHp(st));

  const std::string_view body = CutEnds(construct, 5, 5);
  std::string_view radicand = body, index;
  bool hasIndex = false;
  // "#CUR(" always has index 3; "#RAD(" has one only when "#RI(" is present, and the radicand is
  // then what follows that part.
  if (construct.compare(0, 5, "#CUR(") == 0) {
    index = "3";
    hasIndex = true;
  } else if (construct.compare(0, 5, "#RAD(") == 0 && body.find("#RI(") != std::string_view::npos) {
    const ConstructPart ri = FindConstructEnd(body, "#RI(", "#RI)");
    index = ri.inner;
    radicand = ri.size <= body.size() ? body.substr(ri.size) : std::string_view();
    hasIndex = true;
  }

  if (st.Measuring()) {
    const BoxRecord r = MeasureInner(st, b, 1, radicand);
    BoxRecord i;
    if (hasIndex) {
      // The index is measured at 8/12 of the font size, after the radicand; the drawing pass sets
      // the same size before drawing it, so its box fits.
      c.SetFontSize(font.Size() * 8 / 12);
      i = MeasureInner(st, b, 2, index);
    }
    const double E = Knee(t, r);
    // Room on the left for the sign's strokes, or for the index and its gap when that reaches
    // further.
    const double lead = std::max(t.t8 + r.Lead + t.t9 + t.t10 + t.t11,
                                 hasIndex ? r.Lead + t.t12 + i.Width + i.Lead : 0.0);
    // The index's bottom sits t4 above the knee, so a tall index can rise above the bar and set
    // the box's top.
    const double above = std::max(r.Above + t.t2 + t.t1,
                                  hasIndex ? i.Above + i.Below - (r.Below + t.t3 - E - t.t4) : 0.0);
    SetBox(st, b, lead, t.t7 + r.Width, above, r.Axis, r.Below + t.t3, construct);
  } else {
    const BoxRecord r = MeasuredInner(st, b, 1);
    const double E = Knee(t, r);
    DrawInner(st, x0 + r.Lead, y0, radicand);
    if (hasIndex) {
      const BoxRecord i = MeasuredInner(st, b, 2);
      c.SetFontSize(font.Size() * 8 / 12);
      DrawInner(st, x0 - r.Lead - t.t12 - i.Width, y0 + r.Below + t.t3 - E - t.t4 - i.Below, index);
    }
    // xs is where the long rising stroke meets the bar, t8 left of the radicand's left edge.
    const double yT = y0 - r.Above, yB = y0 + r.Below + t.t3, xs = x0 - r.Lead - t.t8;
    const double yBar = yT - t.t2 - t.t1 / 2;
    st.SetPenTwips(t.t1);
    // Four strokes follow: the bar, a thicker stroke from the bottom up to the knee, the long
    // stroke from the bottom to the bar, and a short tick leading into the knee.
    c.Line(xs + t.t1 / 2, yBar, x0 + r.Width + t.t7 - t.t1 / 2, yBar);
    st.SetPenTwips(t.t6);
    c.Line(xs - t.t9 - t.t1 / 2, yB - t.t6 / 2, xs - t.t9 - t.t10, yB - E);
    st.SetPenTwips(t.t1);
    c.Line(xs - t.t9, yB - t.t1 / 2, xs, yBar);
    c.Line(xs - t.t9 - t.t10 - t.t11 + t.t1 / 2, yB - E + t.t5 - t.t1 / 1.5, xs - t.t9 - t.t10, yB - E - t.t1 / 1.5);
    c.SetDrawWidth(1);
    c.SetForeColor(0);
  }
  font.Restore();
}
