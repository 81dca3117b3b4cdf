// "#COC(" numerator "#N)(" denominator "#COC)": a fraction with its bar;
// "#DDL(" upper "#L)(" lower "#DDL)": the two texts stacked without a bar.
#include <algorithm>

#include "render/construct_args.h"
#include "render/construct_dispatch.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

void DrawFraction(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  // Raised for the whole call so that a fraction nested inside gets the thinner bar; the decrement
  // at the end must stay paired with it.
  ++st.stackDepth;
  const double h = TextHeightHp(st);
  // The outermost bar is 0.04 × h and a nested one 0.02 × h, in either case at least 15.
  const double bar = AtLeast((st.stackDepth == 1 ? 0.04 : 0.02) * h, 15);
  const double gapAbove = AtLeast(0.0354 * h, 15);
  const double gapBelow = AtLeast(0.0354 * h, 15);
  const double side = AtLeast(0.09 * h, 15);

  // Only "#COC(" gets a bar; any other tag is cut with "#L)" as its separator and drawn as the
  // stacked pair.
  const bool withBar = construct.compare(0, 5, "#COC(") == 0;
  const std::string_view tag = construct.substr(0, 5);
  const std::string_view separator = withBar ? "#N)" : "#L)";
  std::string_view upper, lower;
  CutTwoTexts(construct, tag, separator, ClosingTag(tag), upper, lower);

  if (st.Measuring()) {
    const BoxRecord num = MeasureInner(st, b, 1, upper);
    const BoxRecord den = MeasureInner(st, b, 2, lower);
    const double widest = std::max(num.Lead + num.Width, den.Lead + den.Width);
    // The axis sits at the bar's middle; below reaches through both gaps, the bar and all of the
    // lower text.
    SetBox(st, b, 0, 2 * side + widest, num.Above, gapAbove + num.Below + bar / 2,
           gapAbove + num.Below + bar + gapBelow + den.Above + den.Below, construct);
  } else {
    const BoxRecord num = MeasuredInner(st, b, 1);
    const BoxRecord den = MeasuredInner(st, b, 2);
    // Half the width difference centres the narrower text: a lower text 900 wide and an upper 500
    // wide give k = 200, so the upper moves 200 right and width is 2 × side + 900.
    const double k = (den.Lead + den.Width - num.Lead - num.Width) / 2;
    double numShift = 0, denShift = 0, width;
    if (k > 0) {
      numShift = k;
      width = 2 * side + den.Lead + den.Width;
    } else {
      denShift = -k;
      width = 2 * side + num.Lead + num.Width;
    }
    DrawInner(st, x0 + numShift + side + num.Lead, y0, upper);
    DrawInner(st, x0 + denShift + side + den.Lead, y0 + num.Below + gapAbove + bar + gapBelow + den.Above, lower);
    st.SetPenTwips(bar);
    if (withBar) {
      const double yBar = y0 + num.Below + gapAbove + bar / 2;
      // Inset by half the bar at each end, so the line spans width − bar.
      c.Line(x0 + bar / 2, yBar, x0 + bar / 2 + width - bar, yBar);
    }
    c.SetDrawWidth(1);
  }
  font.Restore();
  --st.stackDepth;
}
