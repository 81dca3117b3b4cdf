// Box metrics of the constructs on the fixed-metrics canvas: at 12 points the
// height of "Hp" is 300 twips and every character 120 twips wide (plus the one
// twip of room on each side of an ordinary character).
#include <gtest/gtest.h>

#include "tests/render/box_cases.h"

TEST(ConstructBoxes, MeasureAsTheirGeometryRequires) {
  // Plain character: 120 wide + 2 twips of room.
  const BoxCase cases[] = {
      // Fraction at h = 300: bar 15, gaps 15, side 27; "a" over "bb".
      {"#COC(a#N)(bb#COC)", 12, 0, 54 + 244, 0, 15 + 300 + 7.5, 15 + 300 + 15 + 15 + 300},
      // Without a bar the spacing is the same.
      {"#DDL(a#L)(bb#DDL)", 12, 0, 54 + 244, 0, 15 + 300 + 7.5, 15 + 300 + 15 + 15 + 300},
      // h = 600: bar 24, gaps 21.24, side 54.
      {"#COC(a#N)(b#COC)", 24, 0, 108 + 242, 0, 21.24 + 600 + 12, 21.24 + 600 + 24 + 21.24 + 600},
      // Square root at h = 300: lead 177, above 30, below 322.62.
      {"#SQR(x#SQR)", 12, 177, 27 + 122, 30, 0.574 * 300, 322.62},
      // Cube root: the index "3" at 8 points (height 200) stands t4 above the
      // knee E = 141.048 and reaches above the bar.
      {"#CUR(x#CUR)", 12, 177, 27 + 122, 200 - (300 + 22.62 - 141.048 - 15), 0.574 * 300, 322.62},
      // Power: the exponent's top level with the base's.
      {"#POT(x#PB)(2#POT)", 12, 0, 122 + 82, 0, 0.574 * 300, 300},
      // Empty parentheses: u = 30, w = 12.
      {"#NES(()#NES)", 12, 102, 102, 60, 0.574 * 300, 360},
      // A brace takes 2u more on its side.
      {"#NES({X#NES)", 12, 162, 102, 60, 0.574 * 300, 360},
      // Two plain rows: g = 10.62.
      {"#RWS(L#RW1(a#RW1)#RW2(b#RW2)#RWS)", 12, 0, 122, 0, 300 + 10.62 / 2, 600 + 10.62},
      // One row behaves as that row; no rows measure nothing.
      {"#RWS(C#RW1(ab#RW1)#RWS)", 12, 0, 244, 0, 0.574 * 300, 300},
      {"#RWS(L#RWS)", 12, 0, 0, 0, 0, 0},
      // Stacked texts: "x" at 8 points (height 200) below "lim".
      {"#TST(lim#TS)(#ST1(x#ST1)#TST)", 12, 0, 366, 0, 0.574 * 300, 300 + 10.62 + 200},
      // Empty box: p = 12 on each side.
      {"#REC(#REC)", 12, 12, 12, 12, 0.574 * 300, 312},
      // Integral sign: room 0.6 × H = 180, here widened to the sign's own
      // width at 24 points (240); lift 120.
      {"#INT(#INT)", 12, 240, 0, 144, 0.574 * 300, 444},
      // Script pair: "n" over "i=1" at 8 points (h' = 200).
      {"#SPB(Cn#T)(i=1#SPB)", 12, 0, 3 * 82 + 2 * 0.04 * 200 - 2, 0, 200, 400},
  };
  ExpectBoxes(cases);
}

TEST(ConstructBoxes, FractionInsideFractionHasTheThinnerBar) {
  RenderFixture f;
  f.canvas.SetFontSize(24);
  f.DrawLine("#COC(#COC(a#N)(b#COC)#N)(c#COC)");
  const auto lines = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(lines.size(), 2u);
  // Drawn inner first: 15 twips (0.02 × 600 raised) = 1 pixel; outer 24 twips.
  EXPECT_EQ(lines[0].penWidth, 1);
  EXPECT_EQ(lines[1].penWidth, 2);
}

TEST(ConstructBoxes, FractionCentresTheNarrowerTextAndInsetsTheBar) {
  RenderFixture f;
  f.DrawLine("#COC(a#N)(bbb#COC)", 1000, 1000);
  const auto texts = f.canvas.Of(DrawOp::Text);
  ASSERT_EQ(texts.size(), 4u);
  // The line's axis is 0.574 × 300 below its top; the bar's middle lies on it.
  const auto bar = f.canvas.Of(DrawOp::Line).at(0);
  EXPECT_NEAR(bar.y1, 1000 + 0.574 * 300, 1e-6);
  const double x0 = 1000;  // fraction lead 0
  EXPECT_NEAR(bar.x1, x0 + 7.5, 1e-6);
  EXPECT_NEAR(bar.x2, x0 + 7.5 + (54 + 366) - 15, 1e-6);
  // "a" is shifted right by (366 - 122) / 2 = 122, plus the side space and its room.
  EXPECT_NEAR(texts[0].x1, x0 + 122 + 27 + 1, 1e-6);
  EXPECT_NEAR(texts[1].x1, x0 + 27 + 1, 1e-6);
}

TEST(ConstructBoxes, ScriptSizesShrinkByLevel) {
  RenderFixture f;
  f.DrawLine("#POT(x#PB)(#POT(y#PB)(2#POT)#POT)");
  const auto texts = f.canvas.Of(DrawOp::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font.Size, 12);
  EXPECT_EQ(texts[1].font.Size, 8);
  EXPECT_EQ(texts[2].font.Size, 6);
  // The exponent's top is level with the base's top.
  EXPECT_NEAR(texts[1].y1, texts[0].y1, 1e-6);
}

TEST(ConstructBoxes, ExpIsAnItalicEAndLeavesItalicAsItWas) {
  RenderFixture f;
  f.DrawLine("#EXP(x#EXP)a");
  const auto texts = f.canvas.Of(DrawOp::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "e");
  EXPECT_TRUE(texts[0].font.Italic);
  EXPECT_FALSE(texts[2].font.Italic);
}

TEST(ConstructBoxes, RadicalStrokesAndTheBlackAfterIt) {
  RenderFixture f;
  f.DrawLine("&FC=Rojo:#SQR(x#SQR)y", 1000, 1000);
  const auto lines = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  // Bar from the left end of the sign to 27 twips past the radicand.
  const double x0 = 1000 + 177;  // pen after the radical's lead
  EXPECT_NEAR(lines[0].x1, x0 - 24 + 7.5, 1e-6);
  EXPECT_NEAR(lines[0].x2, x0 + 122 + 27 - 7.5, 1e-6);
  EXPECT_NEAR(lines[0].y1, 1000 - 15 - 7.5, 1e-6);
  for (const auto& l : lines) EXPECT_EQ(l.colour, 255u);
  // Text after a radical is black again.
  EXPECT_EQ(f.canvas.Of(DrawOp::Text).back().colour, 0u);
}

TEST(ConstructBoxes, RowsAlignLeftCentreAndRight) {
  const struct {
    const char* letter;
    double secondRowOffset;
  } cases[] = {{"L", 0}, {"C", 122}, {"c", 122}, {"R", 244}, {"Z", 0}};
  for (const auto& c : cases) {
    RenderFixture f;
    f.DrawLine(std::string("#RWS(") + c.letter + "#RW1(abc#RW1)#RW2(d#RW2)#RWS)");
    const auto texts = f.canvas.Of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NEAR(texts[3].x1 - texts[0].x1, c.secondRowOffset, 1e-6) << c.letter;
    // Row 2 starts g below the bottom of row 1.
    EXPECT_NEAR(texts[3].y1 - texts[0].y1, 300 + 10.62, 1e-6);
  }
}

TEST(ConstructBoxes, StretchyParenthesesSpanTheInnerText) {
  RenderFixture f;
  f.DrawLine("#NES(()#NES)", 1000, 1000);
  // Straight part of "(" from y0 + 2u to y0 + H − 2u.
  const auto lines = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(lines.size(), 2u * (8 + 1 + 8));
  const DrawOp straight = lines[8];
  EXPECT_NEAR(straight.y1, 1000 + 60, 1e-6);
  EXPECT_NEAR(straight.y2, 1000 + 300 - 60, 1e-6);
  EXPECT_NEAR(straight.x1, 1000 + 102 - 0 - 60 - 6, 1e-6);
}

TEST(ConstructBoxes, IntegralSignIsBlackAtTwiceTheSize) {
  RenderFixture f;
  f.DrawLine("&FC=Rojo:#INT(x#INT)", 1000, 1000);
  const auto texts = f.canvas.Of(DrawOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].font.Name, "Symbol");
  EXPECT_EQ(texts[0].text, "\xC3\xB2");
  EXPECT_EQ(texts[0].font.Size, 24);
  EXPECT_EQ(texts[0].colour, 0u);
  EXPECT_NEAR(texts[0].x1, 1000, 1e-6);  // in the room in front of the inner text
  EXPECT_NEAR(texts[0].y1, 1000 - 120, 1e-6);
  EXPECT_EQ(texts[1].colour, 255u);
}

TEST(ConstructBoxes, DecorationsDrawTheirLinesInTheLineColour) {
  const struct {
    const char* markup;
    size_t lines;
  } cases[] = {{"#VEC(ab#VEC)", 2}, {"#VED(ab#VED)", 2}, {"#AND(ab#AND)", 2}, {"#ARC(ab#ARC)", 4},
               {"#SED(ab#SED)", 1}, {"#TDX(ab#TDX)", 2}, {"#TDU(ab#TDU)", 1}, {"#TDD(ab#TDD)", 1},
               {"#SEG(ab#SEG)", 1}, {"#DOL(ab#DOL)", 1}, {"#UDL(ab#UDL)", 2}, {"#REC(ab#REC)", 4},
               {"#CDE(ab#CDE)", 2}, {"#CDI(ab#CDI)", 11}};
  for (const auto& c : cases) {
    RenderFixture f;
    f.DrawLine(std::string("&LC=Azul:") + c.markup);
    const auto lines = f.canvas.Of(DrawOp::Line);
    EXPECT_EQ(lines.size(), c.lines) << c.markup;
    for (const auto& l : lines) EXPECT_EQ(l.colour, platform::Rgb(0, 0, 255)) << c.markup;
  }
}
