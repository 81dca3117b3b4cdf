// Box metrics of constructs measured alone on a line, compared in a table.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "tests/render/render_fixture.h"

struct BoxCase {
  const char* markup;
  double size;  // points
  double lead, width, above, axis, below;
};

// Measures each markup as a line of its own; the construct is box 2.
template <std::size_t N>
void ExpectBoxes(const BoxCase (&cases)[N]) {
  for (const BoxCase& c : cases) {
    RenderFixture f;
    f.canvas.SetFontSize(c.size);
    f.MeasureLine(c.markup);
    const BoxRecord b = f.st.Box(2);
    SCOPED_TRACE(c.markup);
    EXPECT_NEAR(b.Lead, c.lead, 1e-6);
    EXPECT_NEAR(b.Width, c.width, 1e-6);
    EXPECT_NEAR(b.Above, c.above, 1e-6);
    EXPECT_NEAR(b.Axis, c.axis, 1e-6);
    EXPECT_NEAR(b.Below, c.below, 1e-6);
  }
}
