// "#INT(" inner "#INT)": an integral sign at twice the size in front of the
// inner text.
#include <algorithm>

#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {
const std::string kIntegral = "\xC3\xB2";  // code 242 of the symbol font: the integral sign
}

void DrawIntegralSign(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  const double H = TextHeightHp(st);
  const double lift = AtLeast(0.4 * H, 1);
  const std::string_view inner = CutEnds(construct, 5, 5);
  // The sign takes 0.6 × H of room, or its own width when the font's sign is
  // wider, so that it never runs into the inner text.
  c.SetFontName("Symbol");
  c.SetFontSize(font.Size() * 2);
  c.SetFontItalic(false);
  const double room = AtLeast(std::max(0.6 * H, c.TextWidth(kIntegral)), 1);
  font.Restore();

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
  c.Print(kIntegral);
  font.Restore();
  c.SetForeColor(colour);
  DrawInner(st, x0, y0, inner);
  c.SetDrawWidth(1);
  font.Restore();
}
