/*
 * Shows the error marker text in red: measuring only sets its box (the marker's width, axis at
 * 0.574 × H, H below); drawing prints it, then resets the colour to 0.
 */
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

void DrawErrorMarking(RenderState& st, std::string_view construct) {
  platform::Canvas& c = st.canvas;
  const int b = st.boxCounter;
  if (st.Measuring()) {
    const double H = TextHeightHp(st);
    SetBox(st, b, 0, c.TextWidth(kErrorMarkingText), 0, 0.574 * H, H, construct);
    return;
  }
  double x0 = 0, y0 = 0;
  MarkDrawn(st, b, x0, y0);
  c.SetForeColor(platform::Rgb(255, 0, 0));
  c.Print(kErrorMarkingText);
  c.SetForeColor(0);
}
