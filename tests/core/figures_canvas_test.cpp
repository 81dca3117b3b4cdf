// The figure canvas: what each drawing operation leaves in the picture.
#include <gtest/gtest.h>

#include "platform/figure_canvas.h"

namespace {

using platform::FigureCanvas;
using platform::FillStyle;
using platform::Rgb;

// Built with Rgb rather than written as a number; it is the background of a fresh or cleared
// canvas.
constexpr std::int32_t kWhite = Rgb(255, 255, 255);
// Red alone is the lowest byte, so Rgb(255, 0, 0) is 255, as the first test confirms.
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlue = 16711680;

// Rgb packs red + green * 256 + blue * 65536, so blue 255 alone gives 255 * 65536 = 16711680.
TEST(FigureCanvas, ColourValuesAndStart) {
  EXPECT_EQ(Rgb(255, 0, 0), 255);
  EXPECT_EQ(Rgb(0, 0, 255), 16711680);
  EXPECT_EQ(Rgb(200, 220, 240), 200 + 220 * 256 + 240 * 65536);
  FigureCanvas canvas;
  // At 15 twips per pixel (1440 per inch over 96 pixels per inch), 630 and 645 twips give 42 and
  // 43 pixels.
  EXPECT_EQ(canvas.Width(), 42);  // 630 x 645 twips
  EXPECT_EQ(canvas.Height(), 43);
  EXPECT_EQ(canvas.Point(0, 0), kWhite);
  // Point answers -1 off the canvas; 42 equals the width, so columns run 0 to 41.
  EXPECT_EQ(canvas.Point(-1, 0), -1);
  EXPECT_EQ(canvas.Point(42, 0), -1);
  EXPECT_EQ(canvas.GetFillStyle(), FillStyle::Transparent);
}

TEST(FigureCanvas, PointsAreDiscsAsWideAsThePen) {
  FigureCanvas canvas;
  canvas.SetSize(100, 100);
  canvas.PSet(10, 10, kRed);
  EXPECT_EQ(canvas.Point(10, 10), kRed);
  EXPECT_EQ(canvas.Point(11, 10), kWhite);
  // A pen of 10 paints a disc of radius about 5: (53, 50) is 3 away and inked, (57, 50) is 7 away,
  // and the corner (55, 55) is about 7.07 away, so it stays white.
  canvas.SetDrawWidth(10);
  canvas.PSet(50, 50, kBlue);
  EXPECT_EQ(canvas.Point(50, 50), kBlue);
  EXPECT_EQ(canvas.Point(53, 50), kBlue);
  EXPECT_EQ(canvas.Point(57, 50), kWhite);
  EXPECT_EQ(canvas.Point(55, 55), kWhite);  // round, not square
  canvas.PSet(-500, 20, kRed);              // outside: nothing, no failure
  // 0.0 / 0.0 is NaN; the test passes only if the call returns without painting or failing, like
  // the far-off point above.
  canvas.PSet(0.0 / 0.0, 20, kRed);
}

TEST(FigureCanvas, LinesBoxesAndCirclesWithFill) {
  FigureCanvas canvas;
  canvas.SetSize(200, 200);
  canvas.SetDrawWidth(1);
  canvas.Line(10, 5, 60, 5, kRed);
  EXPECT_EQ(canvas.Point(30, 5), kRed);
  EXPECT_EQ(canvas.Point(30, 6), kWhite);
  // The second pair is an offset: from (10, 8) by (0, 20) the line ends at (10, 28), so (10, 20)
  // lies on it; read as an end point it would not.
  canvas.LineStep(10, 8, 0, 20, kBlue);
  EXPECT_EQ(canvas.Point(10, 20), kBlue);

  canvas.Box(20, 20, 60, 60, kRed);  // transparent: outline only
  EXPECT_EQ(canvas.Point(20, 40), kRed);
  EXPECT_EQ(canvas.Point(40, 40), kWhite);
  canvas.SetFillStyle(FillStyle::Solid);
  canvas.SetFillColor(kBlue);
  canvas.Box(70, 20, 110, 60, kRed);
  EXPECT_EQ(canvas.Point(70, 40), kRed);
  EXPECT_EQ(canvas.Point(90, 40), kBlue);

  canvas.SetDrawWidth(4);
  canvas.SetFillColor(kWhite);
  canvas.Circle(150, 150, 30, 0);
  EXPECT_EQ(canvas.Point(180, 150), 0);  // the outline
  EXPECT_EQ(canvas.Point(150, 150), kWhite);
  canvas.SetFillColor(kRed);
  // The outline colour 0 does not reach the centre; the red fill does.
  canvas.Circle(60, 150, 20, 0);
  EXPECT_EQ(canvas.Point(60, 150), kRed);
  canvas.SetFillStyle(FillStyle::Transparent);
  canvas.Circle(60, 150, 10, kBlue);
  EXPECT_EQ(canvas.Point(60, 150), kRed);  // not filled over
}

TEST(FigureCanvas, SizeKeepsTheDrawingAndClearEmptiesIt) {
  FigureCanvas canvas;
  canvas.SetSize(100, 100);
  canvas.PSet(20, 20, kRed);
  // Widening keeps the old pixels and fills the new columns white.
  canvas.SetWidth(300);
  EXPECT_EQ(canvas.Width(), 300);
  EXPECT_EQ(canvas.Height(), 100);
  EXPECT_EQ(canvas.Point(20, 20), kRed);
  EXPECT_EQ(canvas.Point(250, 50), kWhite);
  canvas.SetCurrentX(12);
  canvas.Clear();
  EXPECT_EQ(canvas.Point(20, 20), kWhite);
  EXPECT_EQ(canvas.CurrentX(), 0);
}

TEST(FigureCanvas, TextIsMeasuredAndPrintedAtItsTopLeftCorner) {
  FigureCanvas canvas;
  canvas.SetSize(300, 100);
  canvas.SetFontName("Arial");
  canvas.SetFontSize(18);
  const double plain = canvas.TextWidth("12");
  EXPECT_GT(plain, 20);  // 18 points at 96 pixels per inch: digits about 13 pixels wide
  EXPECT_LT(plain, 35);
  // 18 points * 96 / 72 = 24 pixels, times 1.15 = 27.6, allowed off by 4.
  EXPECT_NEAR(canvas.TextHeight("12"), 18 * 96 / 72.0 * 1.15, 4);
  EXPECT_LT(canvas.TextWidth("1"), canvas.TextWidth("11"));
  canvas.SetFontBold(true);
  EXPECT_GE(canvas.TextWidth("WW"), canvas.TextWidth("W"));
  canvas.SetFontBold(false);

  canvas.SetForeColor(kRed);
  canvas.SetCurrentX(100);
  canvas.SetCurrentY(30);
  // Print puts the text's top-left corner at (CurrentX, CurrentY), then moves to the start of the
  // next line.
  canvas.Print("H");
  ASSERT_EQ(canvas.PrintedTexts().size(), 1u);
  EXPECT_EQ(canvas.PrintedTexts()[0].text, "H");
  EXPECT_EQ(canvas.CurrentX(), 0);  // the next line
  EXPECT_GT(canvas.CurrentY(), 30);
  // Red ink within the text box, none left of it or above it.
  int red = 0;
  for (int x = 100; x < 100 + canvas.TextWidth("H"); ++x)
    for (int y = 30; y < 30 + canvas.TextHeight("H"); ++y)
      if (canvas.Point(x, y) == kRed) ++red;
  EXPECT_GT(red, 20);
  // Column 98 and row 29 lie just left of and above the corner (100, 30), so no ink may fall
  // there.
  for (int y = 0; y < 100; ++y) EXPECT_EQ(canvas.Point(98, y), kWhite);
  for (int x = 0; x < 300; ++x) EXPECT_EQ(canvas.Point(x, 29), kWhite);
}

}  // namespace
