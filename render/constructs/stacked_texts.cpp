// "#TST(" main "#TS)(" "#ST1(" sub "#ST1)" [... "#ST3)"] "#TST)": a main text on
// the line with up to three smaller texts stacked below it, such as limits.
#include <algorithm>
#include <vector>

#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

void CutParts(std::string_view construct, std::string_view& main, std::vector<std::string_view>& subs) {
  // The main text runs up to the "#TS)(" separator; the rest holds the numbered sub texts.
  ConstructPart part = FindConstructEnd(construct, "#TST(", "#TS)(");
  std::string_view rest = part.size <= construct.size() ? construct.substr(part.size) : std::string_view();
  main = part.inner;
  for (int i = 1; i <= 3; ++i) {
    // The first sub text is always cut; later ones stop at the closing tag, so there are one to
    // three.
    if (i > 1 && rest == "#TST)") break;
    const std::string n = std::to_string(i);
    part = FindConstructEnd(rest, "#ST" + n + "(", "#ST" + n + ")");
    rest = part.size <= rest.size() ? rest.substr(part.size) : std::string_view();
    subs.push_back(part.inner);
  }
}

}  // namespace

void DrawStackedTexts(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  const double g = AtLeast(0.0354 * TextHeightHp(st), 1);
  std::string_view main;
  std::vector<std::string_view> subs;
  CutParts(construct, main, subs);

  if (st.Measuring()) {
    const BoxRecord m0 = MeasureInner(st, b, 0, main);
    // Widest compares Width alone, not Lead + Width, and starts at 0.
    double widest = std::max(0.0, m0.Width), below = m0.Below;
    for (size_t i = 0; i < subs.size(); ++i) {
      // Each sub text is entered at script size and the font size is set back after it, so every
      // sub starts from the main size; the drawing loop keeps the same order.
      EnterScript(st, false);
      const BoxRecord s = MeasureInner(st, b, static_cast<int>(i) + 1, subs[i]);
      c.SetFontSize(font.Size());
      --st.scriptDepth;
      widest = std::max(widest, s.Width);
      below += g + s.Above + s.Below;
    }
    font.Restore();
    // Lead, Above and Axis are the main text's; only Below grows, by g and each sub text's height.
    SetBox(st, b, m0.Lead, widest, m0.Above, m0.Axis, below, construct);
    return;
  }
  const BoxRecord m0 = MeasuredInner(st, b, 0);
  DrawInner(st, x0 + m0.Lead, y0, main);
  // run is the distance below y0 to the next sub text's top.
  double run = m0.Below + g;
  for (size_t i = 0; i < subs.size(); ++i) {
    const BoxRecord s = MeasuredInner(st, b, static_cast<int>(i) + 1);
    EnterScript(st, false);
    DrawInner(st, x0 + s.Lead, y0 + run + s.Above, subs[i]);
    c.SetFontSize(font.Size());
    --st.scriptDepth;
    run += s.Above + s.Below + g;
  }
  font.Restore();
}
