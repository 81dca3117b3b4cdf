// "#POT(" base "#PB)(" exponent "#POT)" and "#EXP(" exponent "#EXP)" (a power
// of an italic e): the exponent smaller, its top level with the base's.
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

void DrawPower(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  const double h = TextHeightHp(st);

  std::string_view base, exponent;
  if (construct.compare(0, 5, "#POT(") == 0) {
    const ConstructPart first = FindConstructEnd(construct, "#POT(", "#PB)");
    base = first.inner;
    // The exponent's part starts at the separator that ended the base.
    const std::string_view rest =
        construct.size() >= first.size - 4 ? construct.substr(first.size - 4) : std::string_view();
    exponent = FindConstructEnd(rest, "#PB)(", "#POT)").inner;
  } else {
    base = "&+Ie&-I";
    exponent = CutEnds(construct, 5, 5);
  }

  if (st.Measuring()) {
    const BoxRecord bs = MeasureInner(st, b, 1, base);
    c.SetFontItalic(font.Italic());
    EnterScript(st, true);
    const BoxRecord ex = MeasureInner(st, b, 2, exponent);
    --st.scriptDepth;
    SetBox(st, b, bs.Lead, bs.Width + ex.Lead + ex.Width, bs.Above + ex.Above + ex.Below - 8.0 / 12.0 * h,
           bs.Axis, bs.Below, construct);
  } else {
    const BoxRecord bs = MeasuredInner(st, b, 1);
    const BoxRecord ex = MeasuredInner(st, b, 2);
    DrawInner(st, x0 + bs.Lead, y0, base);
    c.SetFontItalic(font.Italic());
    EnterScript(st, true);
    DrawInner(st, x0 + bs.Width + ex.Lead, y0 - bs.Above - ex.Below + 8.0 / 12.0 * h, exponent);
    --st.scriptDepth;
  }
  font.Restore();
}
