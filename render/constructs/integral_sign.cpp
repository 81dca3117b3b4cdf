// "#INT(" inner "#INT)": an integral sign at twice the size in front of the
// inner text.
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

void DrawIntegralSign(RenderState& st, const std::string& construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  const double H = TextHeightHp(st);
  const double room = AtLeast(0.6 * H, 1), lift = AtLeast(0.4 * H, 1);
  const std::string inner = CutEnds(construct, 5, 5);

  if (st.Measuring()) {
    const BoxRecord in = MeasureInner(st, b, 1, inner);
    font.Restore();
    SetBox(st, b, in.Lead + room, in.Width, in.Above + 1.2 * lift, in.Axis, in.Below + 1.2 * lift, construct);
    return;
  }
  const platform::Colour colour = c.ForeColor();
  c.MoveTo(x0 - room, y0 - lift);
  c.SetFontName("Symbol");
  c.SetFontSize(font.Size() * 2);
  c.SetFontItalic(false);
  c.SetForeColor(0);
  c.Print("\xC3\xB2");  // code 242 of the symbol font: the integral sign
  font.Restore();
  c.SetForeColor(colour);
  DrawInner(st, x0, y0, inner);
  c.SetDrawWidth(1);
  font.Restore();
}
