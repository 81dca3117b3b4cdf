// "#SPB(" a upper "#T)(" lower "#SPB)": two small texts one above the other,
// aligned left, right ("R") or centred ("C"), such as the limits of a sum.
#include <algorithm>

#include "core/text/text_util.h"
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

void DrawScriptPair(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  // Raised so that a fraction inside either text gets the thinner bar.
  ++st.stackDepth;

  std::string_view inner, lower;
  CutTwoTexts(construct, "#SPB(", "#T)", "#SPB)", inner, lower);
  // The first character of the upper text is the alignment letter and is not drawn; any letter but
  // R or C aligns left.
  const char align = inner.empty() ? ' ' : txt::Upper(inner.substr(0, 1))[0];
  const std::string_view upper = inner.empty() ? std::string_view() : inner.substr(1);

  // Entered before the height is taken, so hs is the script height; the single decrement at the
  // end closes it for both passes.
  EnterScript(st, true);
  const double hs = TextHeightHp(st);
  if (st.Measuring()) {
    const BoxRecord up = MeasureInner(st, b, 1, upper);
    const BoxRecord lo = MeasureInner(st, b, 2, lower);
    const double U = up.Lead + up.Width, L = lo.Lead + lo.Width;
    // Above is the upper text's height less one script height, and the axis sits at the upper
    // text's Below.
    SetBox(st, b, 0, std::max(U, L), up.Above + up.Below - hs, up.Below, up.Below + lo.Above + lo.Below, construct);
  } else {
    const BoxRecord up = MeasuredInner(st, b, 1);
    const BoxRecord lo = MeasuredInner(st, b, 2);
    const double U = up.Lead + up.Width, L = lo.Lead + lo.Width, W = std::max(U, L);
    double xu = x0 + up.Lead;
    // Only the narrower text moves: with U = 300, L = 500 and "C", the upper text shifts 100
    // right.
    if (align == 'R' && L >= U) xu = x0 + W - up.Width;
    if (align == 'C' && L >= U) xu = x0 + up.Lead + (L - U) / 2;
    DrawInner(st, xu, y0 - up.Below + hs, upper);
    double xl = x0 + lo.Lead;
    if (align == 'R' && U >= L) xl = x0 + W - lo.Width;
    if (align == 'C' && U >= L) xl = x0 + lo.Lead + (U - L) / 2;
    DrawInner(st, xl, y0 + up.Below + lo.Above, lower);
  }
  --st.scriptDepth;
  --st.stackDepth;
  font.Restore();
}
