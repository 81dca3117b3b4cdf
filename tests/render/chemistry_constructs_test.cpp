// Bonded symbols, polygons and rings, chemical equations and arrows with
// texts on the fixed-metrics canvas: at 12 points H = 300, the axis A = 172.2
// and an ordinary character takes 120 twips plus one of room on each side.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/render/box_cases.h"

namespace {

constexpr double kH = 300, kA = 0.574 * 300;

// The printed pieces whose text is `s`.
std::vector<DrawOp> Printed(const RecordingCanvas& c, const std::string& s) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : c.Of(DrawOp::Text))
    if (op.text == s) out.push_back(op);
  return out;
}

}  // namespace

TEST(BondedSymbols, OnlyTheCentralCharacterTakesRoom) {
  const BoxCase cases[] = {
      // Texts of height H above and below, 1.5 × H away.
      {"#UDB(CSS#R1(H#R1)#R2(H#R2)#UDB)", 12, 0, 122, 1.5 * kH, kA, 2.5 * kH},
      // A long upper text still leaves the width to the central character.
      {"#UDB(CSS#R1(HHHHHH#R1)#UDB)", 12, 0, 122, 1.5 * kH, kA, kH},
      // No texts: the central character's own box.
      {"#UDB(CSS#UDB)", 12, 0, 122, 0, kA, kH},
      // An upper-left text alone reserves the room above.
      {"#UDB(CsS#R1(#LP(ab#LP)#R1)#UDB)", 12, 0, 122, 1.5 * kH, kA, kH},
  };
  ExpectBoxes(cases);
}

TEST(BondedSymbols, BondsAndTextsStandWhereTheyJoin) {
  const struct {
    const char* markup;
    std::vector<double> strokeXs;  // relative to the construct, in drawing order
  } cases[] = {
      {"#UDB(CSS#R1(H#R1)#R2(H#R2)#UDB)", {90, 90}},
      {"#UDB(CDT#R1(H#R1)#R2(H#R2)#UDB)", {60, 120, 30, 90, 150}},
      {"#UDB(CSS#R2(H#R2)#UDB)", {90}},                      // no upper text: no upper bond
      {"#UDB(CsX#R1(H#R1)#R2(H#R2)#UDB)", {}},               // only capitals bond
      {"#UDB(CSS#R1(#LP(ab#LP)#R1)#R2(H#R2)#UDB)", {90}},  // a left text alone takes no bond
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    RenderFixture f;
    f.DrawLine(c.markup, 1000, 1000);
    const auto lines = f.canvas.Of(DrawOp::Line);
    ASSERT_EQ(lines.size(), c.strokeXs.size());
    for (size_t k = 0; k < lines.size(); ++k) {
      const DrawOp& l = lines[k];
      EXPECT_NEAR(l.x1 - 1000, c.strokeXs[k], 1e-9);
      EXPECT_EQ(l.x1, l.x2);
      // Upper bonds reach from inside the central cell to inside the upper text's.
      const bool upper = l.y2 < 1000;
      EXPECT_NEAR(l.y1, upper ? 1015 : 1285, 1e-9);
      EXPECT_NEAR(l.y2, upper ? 835 : 1465, 1e-9);
    }
  }
  RenderFixture f;
  f.DrawLine("#UDB(CSS#R1(#LP(ab#LP)H#R1)#R2(#LP(c#LP)O#R2)#UDB)x", 1000, 1000);
  // Upper and lower texts start at the central character; left texts end there.
  EXPECT_NEAR(Printed(f.canvas, "H")[0].x1, 1001, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "H")[0].y1, 1000 - 450, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "O")[0].y1, 1000 + 450, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "a")[0].x1, 1000 - 244 + 1, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "c")[0].x1, 1000 - 122 + 1, 1e-9);
  // The text after the construct follows the central character.
  EXPECT_NEAR(Printed(f.canvas, "x")[0].x1, 1000 + 122 + 1, 1e-9);
}

TEST(BondedSymbols, BondPenIsThickerOnPaperAndStaysSet) {
  for (bool paper : {false, true}) {
    RenderFixture f(11906, 16838, paper);
    f.DrawLine("#UDB(CSS#R1(H#R1)#UDB)");
    // 15 twips at least: 1 pixel on the screen, 15 / 2.4 = 6.25 pixels on paper.
    const int pixels = paper ? 6 : 1;
    EXPECT_EQ(f.canvas.Of(DrawOp::Line).at(0).penWidth, pixels);
    EXPECT_EQ(f.canvas.DrawWidth(), pixels);
  }
}

TEST(BondedSymbols, ShortOrBrokenBodiesDrawWhatTheyCan) {
  for (const char* markup : {"#UDB(#UDB)", "#UDB(C#UDB)", "#UDB(CS#UDB)", "#UDB(CSS #UDB)", "#UDB(\xC3\xA9#UDB)",
                             "#UDB(CSS#R1(H#UDB)", "#UDB(CSS#R1(#LP(a#R1)#UDB)", "#UDB(CSSx#R2(H#R2)#R1(H#R1)#UDB)"}) {
    SCOPED_TRACE(markup);
    RenderFixture f;
    const BoxRecord line = f.DrawLine(std::string(markup) + "z");
    EXPECT_GE(line.Width, 122);
    EXPECT_EQ(f.canvas.PrintedText().back(), 'z');
  }
  RenderFixture f;
  f.DrawLine("#UDB(CSS#R1(H#UDB)");
  EXPECT_NE(f.canvas.PrintedText().find("*ERROR*"), std::string::npos);
}

TEST(Polygons, BoxesReachTwiceTheLeftAndTopOfTheShape) {
  const double R = 1.5 * kH, pp = 15, s45 = R * std::sqrt(0.5), s60 = R * std::sqrt(0.75);
  const BoxCase cases[] = {
      {"#A4V(#A4V)", 12, 0, 2 * R + pp, R - kA + pp, kA, R + kA + pp},
      {"#A4L(#A4L)", 12, 0, 2 * s45 + pp, s45 - kA + pp, kA, s45 + kA + pp},
      {"#A3V(#A3V)", 12, 0, 2 * s60 + pp, R - kA + pp, kA, R + kA + pp},
      {"#A3D(#A3D)", 12, 0, R + pp, s60 - kA + pp, kA, s60 + kA + pp},
      {"#A3I(#A3I)", 12, 0, 2 * R + pp, s60 - kA + pp, kA, s60 + kA + pp},
      {"#BCV(#BCV)", 12, 0, 2 * s60 + pp, R - kA + pp, kA, R + kA + pp},
      {"#BCH(#BCH)", 12, 0, 2 * R + pp, s60 - kA + pp, kA, s60 + kA + pp},
      // Labels widen the box on their side: above, right, below, left.
      {"#A4V(#R1(x#R1)#A4V)", 12, 0, 2 * R + pp, R - kA + pp + kH + 0.3 * R, kA, R + kA + pp},
      {"#A4V(#R2(xy#R2)#A4V)", 12, 0, 2 * R + pp + 244 + 0.5 * R, R - kA + pp, kA, R + kA + pp},
      {"#A4V(#R3(x#R3)#A4V)", 12, 0, 2 * R + pp, R - kA + pp, kA, R + kA + pp + kH + 0.3 * R},
      {"#A4V(#R4(xy#R4)#A4V)", 12, 244 + 0.5 * R, 2 * R + pp, R - kA + pp, kA, R + kA + pp},
      // A label of a vertex the shape does not have is ignored.
      {"#A3V(#R4(x#R4)#A3V)", 12, 0, 2 * s60 + pp, R - kA + pp, kA, R + kA + pp},
  };
  ExpectBoxes(cases);
}

TEST(Polygons, SidesInnerLinesAndRingAroundTheCentreOnTheAxis) {
  const double R = 1.5 * kH;
  {
    RenderFixture f;
    f.DrawLine("#A4V(#A4V)", 1000, 1000);
    const auto lines = f.canvas.Of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Vertex 1 on top of the centre (1000 + R, 1000 + A), then clockwise.
    EXPECT_NEAR(lines[0].x1, 1000 + R, 1e-9);
    EXPECT_NEAR(lines[0].y1, 1000 + kA - R, 1e-9);
    EXPECT_NEAR(lines[0].x2, 1000 + 2 * R, 1e-9);
    EXPECT_NEAR(lines[0].y2, 1000 + kA, 1e-9);
    EXPECT_TRUE(f.canvas.Of(DrawOp::Circle).empty());
  }
  // Inner lines stand nearer the centre by d and 2d: d = 0.288 H on a
  // triangle, 0.234 H on a square, 0.18 H otherwise.
  const struct {
    const char* markup;
    double d;
    double cx;  // centre from the construct's start
  } inner[] = {{"#A3V(&EC=T#A3V)", 0.288 * kH, R * std::sqrt(0.75)},
               {"#A4V(&EC=T#A4V)", 0.234 * kH, R},
               {"#A5V(&EC=T#A5V)", 0.18 * kH, R * std::sin(2 * M_PI / 5)}};
  for (const auto& c : inner) {
    SCOPED_TRACE(c.markup);
    RenderFixture f;
    f.DrawLine(c.markup, 1000, 1000);
    const auto lines = f.canvas.Of(DrawOp::Line);
    const size_t sides = lines.size() - 2;
    ASSERT_GE(lines.size(), 5u);
    for (int k = 0; k < 2; ++k) {
      const DrawOp& l = lines[sides + k];
      const double r1 = std::hypot(l.x1 - 1000 - c.cx, l.y1 - 1000 - kA);
      const double r2 = std::hypot(l.x2 - 1000 - c.cx, l.y2 - 1000 - kA);
      EXPECT_NEAR(r1, R - (k + 1) * c.d, 1e-6);
      EXPECT_NEAR(r2, R - (k + 1) * c.d, 1e-6);
    }
  }
  // A ring: a circle of 0.62 R inside the hexagon; side codes draw nothing.
  RenderFixture f;
  f.DrawLine("&FC=Rojo:#BCV(&EC=TTTTTT#BCV)", 1000, 1000);
  EXPECT_EQ(f.canvas.Of(DrawOp::Line).size(), 6u);
  const auto circles = f.canvas.Of(DrawOp::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0].x1, 1000 + R * std::sqrt(0.75), 1e-6);
  EXPECT_NEAR(circles[0].y1, 1000 + kA, 1e-9);
  EXPECT_NEAR(circles[0].x2, 0.62 * R, 1e-9);
  EXPECT_EQ(circles[0].colour, platform::Rgb(255, 0, 0));
  // Afterwards the text is black again and the pen 1 pixel.
  EXPECT_EQ(f.canvas.ForeColor(), 0u);
  EXPECT_EQ(f.canvas.DrawWidth(), 1);
}

TEST(Polygons, LabelsSitBesideTheirVertexWithTheirJoiningLines) {
  const double R = 1.5 * kH, vx = 1000 + R, vy = 1000 + kA - R;
  RenderFixture f;
  f.DrawLine("#A4V(SD#R1(x#R1)#R2(y#R2)#A4V)", 1000, 1000);
  // Above vertex 1: the label's bottom 0.45 H above it, 0.3 H to the left.
  const DrawOp x = Printed(f.canvas, "x").at(0);
  EXPECT_NEAR(x.x1, vx - 0.3 * kH + 1, 1e-9);
  EXPECT_NEAR(x.y1, vy - 0.45 * kH - kH, 1e-9);
  // Right of vertex 2, 0.7 H away.
  const DrawOp y = Printed(f.canvas, "y").at(0);
  EXPECT_NEAR(y.x1, 1000 + 2 * R + 0.7 * kH + 1, 1e-9);
  EXPECT_NEAR(y.y1, 1000 + kA - 0.55 * kH, 1e-9);
  const auto lines = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(lines.size(), 4u + 1 + 2);
  // "S" at the top: one line rising 0.15 H plus the label's depth below its axis.
  EXPECT_NEAR(lines[4].x1, vx, 1e-9);
  EXPECT_NEAR(lines[4].y2 - lines[4].y1, kA - kH - 0.15 * kH, 1e-9);
  // "D" to the right: two lines 0.6 H long, 0.15 H apart.
  EXPECT_NEAR(lines[5].x2 - lines[5].x1, 0.6 * kH, 1e-9);
  EXPECT_NEAR(lines[6].y1 - lines[5].y1, 0.15 * kH, 1e-9);
  // The labels are drawn before the lines.
  EXPECT_EQ(f.canvas.ops.front().kind, DrawOp::Text);
}

TEST(Polygons, ShortBodiesDrawWhatTheyHold) {
  const struct {
    const char* markup;
    size_t lines;
    bool error;  // the red text of an unclosed label
  } cases[] = {
      {"#A5V(S#A5V)", 5, false},          // a joining code without its label
      {"#A5V(&EC=#A5V)", 5, false},       // side codes cut off by the end
      {"#A5V(&EC=DD#A5V)", 5 + 2, false},  // sides 1 and 2 only
      {"#A5V(S#R1(a#A5V)", 5 + 1, true},
      {"#BCH(#BCH)", 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    RenderFixture f;
    f.DrawLine(std::string(c.markup) + "z");
    EXPECT_EQ(f.canvas.Of(DrawOp::Line).size(), c.lines);
    EXPECT_EQ(f.canvas.PrintedText().find("*ERROR*") != std::string::npos, c.error);
    EXPECT_EQ(f.canvas.PrintedText().back(), 'z');
  }
}

TEST(Polygons, OutlinePenFollowsTheCanvas) {
  for (bool paper : {false, true}) {
    RenderFixture f(11906, 16838, paper);
    f.DrawLine("#A5V(#A5V)");
    EXPECT_EQ(f.canvas.Of(DrawOp::Line).at(0).penWidth, paper ? 6 : 1);
  }
}

TEST(ChemicalEquations, CellsLineUpInColumnsWithSignsInTheGaps) {
  const double gap = 0.67 * kH, rowGap = 0.59 * kH;
  // One row: cells " ", " A ", " B ", " C"; the box is that of a line of text.
  const BoxCase cases[] = {
      {"#CEQ(1'A + B == C'#CEQ)", 12, 0, 122 + 366 + 366 + 244 + 3 * gap, 0, kA, kH},
      // Three rows of plain cells: the rows' heights and two gaps.
      {"#CEQ(3'A = B'#A21(x#A21)#A22(1#A22)#A23(2#A23)#A31(y#A31)#A32(3#A32)#A33(4#A33)#CEQ)", 12, 0,
       366 + 366 + 366 + 2 * gap, 0, 2 * kH / 2 + 0.7 * kH, 3 * kH + 2 * rowGap},
  };
  ExpectBoxes(cases);

  RenderFixture f;
  f.DrawLine("#CEQ(1'A + B == C'#CEQ)", 1000, 1000);
  const double col3 = 1000 + 122 + gap + 366 + gap, col4 = col3 + 366 + gap;
  // "+" centred on the left edge of the column of B.
  const auto plus = Printed(f.canvas, "+");
  ASSERT_EQ(plus.size(), 1u);
  EXPECT_NEAR(plus[0].x1, col3 - 60, 1e-9);
  // Harpoons start half a "+" and a "k" before the right side's first term.
  const auto lines = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NEAR(lines[0].x1, col4 - 60 - 120, 1e-9);
  EXPECT_NEAR(lines[0].x2 - lines[0].x1, 240, 1e-9);
  EXPECT_NEAR(lines[0].y1, 1000 + kH / 2.5, 1e-9);
}

TEST(ChemicalEquations, ArrowsByTheirCodes) {
  const struct {
    const char* equation;
    const char* symbol;  // printed in the symbol font, "" for none
    size_t lines;
  } cases[] = {
      {"A = B", "\xC2\xAE", 0},        // code 174: the right arrow
      {"A &ars B", "\xC2\xAE", 0},
      {"A &als B", "\xC2\xAC", 0},     // code 172: the left arrow
      {"A &Q B", "", 4},
      {"A == B", "", 4},
      {"A = B == C", "", 4},           // "==" wins over the "=" found before it
      {"A B", "", 0},                   // no arrow, no "+"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equation);
    RenderFixture f;
    f.DrawLine(std::string("#CEQ(1'") + c.equation + "'#CEQ)");
    std::string symbols;
    for (const DrawOp& op : f.canvas.Of(DrawOp::Text))
      if (op.font.Name == "Symbol") symbols += op.text;
    EXPECT_EQ(symbols, c.symbol);
    EXPECT_EQ(f.canvas.Of(DrawOp::Line).size(), c.lines);
    EXPECT_TRUE(Printed(f.canvas, "+").empty());
    EXPECT_EQ(f.canvas.FontName(), "Times New Roman");
  }
}

TEST(ChemicalEquations, TableRowsArePartedByRulesInTheLineColour) {
  RenderFixture f;
  f.DrawLine("&LC=Azul:#CEQ(3'A = B'#A21(x#A21)#A22(1#A22)#A23(long#A23)#A31(yyy#A31)#A32(3#A32)#A33(4#A33)#CEQ)",
             1000, 1000);
  const double gap = 0.67 * kH, rowGap = 0.59 * kH, axis = kH + 0.7 * kH;
  const double width = 5 * 122 + 3 * 122 + 6 * 122 + 2 * gap;
  const auto rules = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(rules.size(), 2u);
  // The table's top lies so that its axis is the line's axis.
  const double top = 1000 + kA - axis;
  for (int r = 0; r < 2; ++r) {
    EXPECT_NEAR(rules[r].x1, 1000, 1e-9);
    EXPECT_NEAR(rules[r].x2, 1000 + width, 1e-9);
    EXPECT_NEAR(rules[r].y1, top + (r + 1) * (kA + rowGap), 1e-9);
    EXPECT_EQ(rules[r].colour, platform::Rgb(0, 0, 255));
  }
  // Labels stand at the left of their column, other cells in its middle.
  EXPECT_NEAR(Printed(f.canvas, "x").at(0).x1, 1000 + 122 + 1, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "1").at(0).x1, 1000 + 5 * 122 + gap + 122 + 1, 1e-9);
  EXPECT_EQ(f.canvas.DrawWidth(), 1);
}

TEST(ChemicalEquations, TablesThatCannotBeReadShowTheErrorMarking) {
  const struct {
    const char* markup;
    bool refused;
  } cases[] = {
      {"#CEQ(0'A = B'#CEQ)", true},   // no row count from 1 to 9
      {"#CEQ(x'A = B'#CEQ)", true},
      {"#CEQ('A = B'#CEQ)", true},
      {"#CEQ(#CEQ)", true},
      {"#CEQ(1 A = B#CEQ)", true},   // no apostrophes
      {"#CEQ(1'A = B#CEQ)", true},   // one apostrophe
      {"#CEQ(1'A + B + C + D = E + F + G + H + I'#CEQ)", true},  // nine terms
      {"#CEQ(1'A + B + C + D = E + F + G + H'#CEQ)", false},     // eight terms fit
      {"#CEQ(9'A = B'#CEQ)", false},  // every cell missing: each shows the red text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    RenderFixture f;
    const BoxRecord line = f.DrawLine(std::string(c.markup) + "z");
    const std::string text = f.canvas.PrintedText();
    if (c.refused) {
      EXPECT_EQ(text, "*ERROR*z");
      EXPECT_NEAR(line.Width, 7 * 120 + 122, 1e-9);
    } else {
      EXPECT_EQ(text.back(), 'z');
    }
  }
  RenderFixture f;
  f.DrawLine("#CEQ(2'A = B'#A21(x#A21)#A23(y#A23)#CEQ)");
  const auto red = f.canvas.Of(DrawOp::Text);
  bool redError = false;
  for (const DrawOp& op : red) redError |= op.colour == platform::Rgb(255, 0, 0) && op.text == "*";
  EXPECT_TRUE(redError);
}

// The cells are sought in what stands before the equation and after it, read
// as one text; a cell whose tags stand on either side of the equation would
// hold it and shows the red error text.
TEST(ChemicalEquations, CellsMayStandBeforeTheEquationButNotAroundIt) {
  const std::string error = "&FC=Rojo:*ERROR*&FC=Negro:";
  const struct {
    std::string markup;
    std::string drawnAs;  // the same table with its equation first
  } cases[] = {
      {"#CEQ(2#A21(n#A21)'A = B'#A22(1#A22)#A23(2#A23)#CEQ)",
       "#CEQ(2'A = B'#A21(n#A21)#A22(1#A22)#A23(2#A23)#CEQ)"},
      {"#CEQ(2#A21(n#A21)#A22(1'A = B'#A22)#A23(2#A23)#CEQ)",
       "#CEQ(2'A = B'#A21(n#A21)#A22(" + error + "#A22)#A23(2#A23)#CEQ)"},
      // A tag cut by the equation is read as if joined: its cell holds the equation.
      {"#CEQ(2#A21(n#A21)#A2'A = B'2(1#A22)#A23(2#A23)#CEQ)",
       "#CEQ(2'A = B'#A21(n#A21)#A22(" + error + "#A22)#A23(2#A23)#CEQ)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    RenderFixture f, g;
    const BoxRecord box = f.DrawLine(c.markup), expected = g.DrawLine(c.drawnAs);
    EXPECT_EQ(box.Width, expected.Width);
    ASSERT_EQ(f.canvas.ops.size(), g.canvas.ops.size());
    for (size_t k = 0; k < f.canvas.ops.size(); ++k) {
      EXPECT_EQ(f.canvas.ops[k].text, g.canvas.ops[k].text) << k;
      EXPECT_EQ(f.canvas.ops[k].x1, g.canvas.ops[k].x1) << k;
      EXPECT_EQ(f.canvas.ops[k].colour, g.canvas.ops[k].colour) << k;
    }
  }
}

TEST(ArrowsWithTexts, TheArrowIsAsLongAsTheWiderTextAndSitsOnTheAxis) {
  // t1 = t2 = t3 = 15, t4 = 27 at 12 points.
  const BoxCase cases[] = {
      {"#ATX(#T)(#ATX)", 12, 189, 189 + 54, 0, kH + 22.5, 2 * kH + 45},
      {"#ATX(abc#T)(a#ATX)", 12, 189, 189 + 366 + 54, 0, kH + 22.5, 2 * kH + 45},
      {"#ATX(a#T)(abc#ATX)", 12, 189, 189 + 366 + 54, 0, kH + 22.5, 2 * kH + 45},
  };
  ExpectBoxes(cases);

  RenderFixture f;
  f.DrawLine("#ATX(a#T)(abc#ATX)z", 1000, 1000);
  const double x0 = 1000 + 189, y0 = 1000 + kA - (kH + 22.5);
  const auto lines = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(lines.size(), 3u);
  // The shaft on the line's axis, from t4 + t1 / 2 into the box to as far before its end.
  EXPECT_NEAR(lines[0].y1, 1000 + kA, 1e-9);
  EXPECT_NEAR(lines[0].x1, x0 - 6 * 27 + 7.5, 1e-9);
  EXPECT_NEAR(lines[0].x2, x0 + 6 * 27 + 366 + 54 - 7.5, 1e-9);
  // Barbs 4 t4 back and 3 t4 up and down from the tip.
  EXPECT_NEAR(lines[1].x2, lines[0].x2 - 108, 1e-9);
  EXPECT_NEAR(lines[1].y2, lines[0].y1 - 81, 1e-9);
  EXPECT_NEAR(lines[2].y2, lines[0].y1 + 81, 1e-9);
  // The narrower upper text is centred over the lower one, 2 t4 higher than measured.
  EXPECT_NEAR(Printed(f.canvas, "a").at(0).x1, x0 + 122 + 27 + 1, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "a").at(0).y1, y0 - 54, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "c").at(0).y1, y0 + kH + 45, 1e-9);
  // The construct advances the pen by N + 14 t4.
  EXPECT_NEAR(Printed(f.canvas, "z").at(0).x1, 1000 + 366 + 54 + 14 * 27 + 1, 1e-9);
  EXPECT_EQ(f.canvas.DrawWidth(), 1);
}

TEST(ArrowsWithTexts, AFractionInsideIsNestedAndOneAfterIsNot) {
  RenderFixture f;
  f.canvas.SetFontSize(24);
  f.DrawLine("#ATX(#COC(1#N)(2#COC)#T)(#ATX)#COC(1#N)(2#COC)");
  const auto lines = f.canvas.Of(DrawOp::Line);
  ASSERT_EQ(lines.size(), 1u + 3 + 1);
  EXPECT_EQ(lines[0].penWidth, 1);  // 0.02 × 600 raised to 15 twips
  EXPECT_EQ(lines[4].penWidth, 2);  // 0.04 × 600 = 24 twips
}

TEST(ConstructBoxes, MixedLineKeepsItsBoxNumbering) {
  // Boxes: 1 the line, 2 picture (3), 4 bonded symbol (5 to 7), 8 polygon (9),
  // 10 fraction (11, 12). A drawer that claimed a box more or less in one pass
  // would make the fraction read another construct's measures.
  const std::string markup =
      "#IMG('missing.gif'DXmm=10:DYmm=5:#IMG)#UDB(CSS#R1(H#R1)#R2(H#R2)#UDB)#A4V(S#R1(x#R1)#A4V)"
      "#COC(a#N)(bbb#COC)";
  RenderFixture f;
  f.DrawLine(markup, 1000, 1000);
  const BoxRecord& fraction = f.st.Box(10);
  ASSERT_EQ(fraction.Source.substr(0, 5), "#COC(");
  EXPECT_NEAR(fraction.Width, 2 * 27 + 366, 1e-9);
  double x = 1000;
  for (int b : {2, 4, 8}) x += f.st.Box(b).Lead + f.st.Box(b).Width;
  EXPECT_NEAR(fraction.DrawnX, x, 1e-9);
  // The bar runs the fraction's width less half a bar's thickness at each end.
  const DrawOp bar = f.canvas.Of(DrawOp::Line).back();
  EXPECT_NEAR(bar.x1, fraction.DrawnX + 7.5, 1e-9);
  EXPECT_NEAR(bar.x2, fraction.DrawnX + fraction.Width - 7.5, 1e-9);
  EXPECT_NEAR(Printed(f.canvas, "a").back().x1, fraction.DrawnX + 27 + 122 + 1, 1e-9);
}
