// The coordinate grid that figure routines draw on: lines, axes and labels on
// the canvas, checked by pixel and by the texts printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/figures/plot_graph.h"
#include "core/generation/generator_failure.h"
#include "core/generation/notation.h"
#include "platform/figure_canvas.h"

namespace {

using platform::PicDIRU;
using platform::Rgb;

constexpr std::int32_t kGrey = Rgb(192, 192, 192);
constexpr std::int32_t kWhite = Rgb(255, 255, 255);

std::vector<std::string> Texts() {
  std::vector<std::string> out;
  for (const auto& t : PicDIRU().PrintedTexts()) out.push_back(t.text);
  return out;
}

const platform::PrintedText* Find(const std::string& text) {
  for (const auto& t : PicDIRU().PrintedTexts())
    if (t.text == text) return &t;
  return nullptr;
}

// The y labels come after the x labels: the last text of a kind is a y label.
const platform::PrintedText* FindLast(const std::string& text) {
  const platform::PrintedText* found = nullptr;
  for (const auto& t : PicDIRU().PrintedTexts())
    if (t.text == text) found = &t;
  return found;
}

bool Has(const std::string& text) { return Find(text) != nullptr; }

class PlotGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNotationDefaults(Notation());
    PicDIRU().SetForeColor(0);
  }
  void TearDown() override { SetNotationDefaults(Notation()); }
};

// The example of an 800 x 640 canvas with margins 45 and 34, x from -5 to 5
// and y from -4 to 4 in steps of 1.
TEST_F(PlotGraphTest, GridAxesAndLabelsOfTheExample) {
  const PlotMapping m = PlotGraph(800, 640, 45, 34, -5, 5, -4, 4, 1, 1, true, false, "X", "Y");
  auto& canvas = PicDIRU();
  ASSERT_EQ(canvas.Width(), 800);
  ASSERT_EQ(canvas.Height(), 640);
  EXPECT_DOUBLE_EQ(m.E, 75.5);
  EXPECT_DOUBLE_EQ(m.x0, 422.5);  // the y axis
  EXPECT_DOUBLE_EQ(m.y0, 303);    // the x axis
  EXPECT_DOUBLE_EQ(m.Column(-4), 120.5);
  EXPECT_DOUBLE_EQ(m.Row(-4), 606);

  // Eleven vertical grid lines at columns 45, 120.5, ..., 800 (pixels counted
  // from the line's left edge); white between them. Row 40 lies between two
  // horizontal grid lines.
  for (int k = 1; k <= 9; ++k) {
    if (k == 5) continue;  // the y axis
    const int column = static_cast<int>(45 + 75.5 * k);
    EXPECT_EQ(canvas.Point(column + 1, 40), kGrey) << "grid line " << k;
    EXPECT_EQ(canvas.Point(column + 30, 40), kWhite) << "between lines " << k;
  }
  // Horizontal grid lines every 75.75 rows.
  EXPECT_EQ(canvas.Point(600, static_cast<int>(303 - 75.75) + 1), kGrey);
  // Axes: black, four pixels wide.
  EXPECT_EQ(canvas.Point(423, 40), 0);
  EXPECT_EQ(canvas.Point(600, 303), 0);
  EXPECT_EQ(canvas.Point(600, 310), kWhite);
  // The frame.
  EXPECT_EQ(canvas.Point(0, 320), 0);
  EXPECT_EQ(canvas.Point(799, 320), 0);
  EXPECT_EQ(canvas.Point(400, 639), 0);

  // Ten x labels, a blank after each negative one, none at 5 where the name stands.
  for (const char* label : {"-5 ", "-4 ", "-3 ", "-2 ", "-1 ", "0", "1", "2", "3", "4"})
    EXPECT_TRUE(Has(label)) << label;
  EXPECT_FALSE(Has("5"));
  EXPECT_TRUE(Has("X"));
  EXPECT_TRUE(Has("Y"));
  EXPECT_FALSE(Has("X  "));  // printed without its trailing blanks
  // x labels centred under their column, their tops 3 pixels below the plot area.
  const platform::PrintedText* minusTwo = Find("-2 ");
  ASSERT_NE(minusTwo, nullptr);
  EXPECT_DOUBLE_EQ(minusTwo->y, 640 - 34 + 3);
  EXPECT_NEAR(minusTwo->x + canvas.TextWidth("-2 ") / 2, m.Column(-2), 1e-9);
  // The y name right of the axis, at row 9; the x name ends at the right edge, above the axis.
  EXPECT_DOUBLE_EQ(Find("Y")->x, 422.5 + 9);
  EXPECT_DOUBLE_EQ(Find("Y")->y, 9);
  EXPECT_DOUBLE_EQ(Find("X")->x, 800 - canvas.TextWidth("X  "));
  EXPECT_DOUBLE_EQ(Find("X")->y, 303 - 34);
  // y labels end one blank's width left of the plot area, centred on their row.
  const platform::PrintedText* three = FindLast("3");
  ASSERT_NE(three, nullptr);
  EXPECT_NEAR(three->x, 45 - canvas.TextWidth("3 "), 1e-9);
  EXPECT_NEAR(three->y, m.Row(3) - canvas.TextHeight("3") / 2, 1e-9);
  // What PlotGraph leaves: pen 4, Arial 18 points, not bold.
  EXPECT_EQ(canvas.DrawWidth(), 4);
  EXPECT_EQ(canvas.FontName(), "Arial");
  EXPECT_EQ(canvas.FontSize(), 18);
  EXPECT_FALSE(canvas.FontBold());
}

TEST_F(PlotGraphTest, XAxisOnTheBottomEdgeOrOutside) {
  PlotGraph(800, 640, 45, 34, -5, 5, 0, 4, 1, 1, true, false, "X", "Y");
  EXPECT_EQ(PicDIRU().Point(600, 606), 0);  // y0 = 606: drawn
  EXPECT_TRUE(Has("X"));
  PlotGraph(800, 640, 45, 34, -5, 5, 1, 4, 1, 1, true, false, "X", "Y");
  EXPECT_NE(PicDIRU().Point(600, 606), 0);  // below the plot area: neither axis nor name
  EXPECT_FALSE(Has("X"));
  // Near the bottom the name goes below the axis (y0 <= 1.5 x marginBottom ... counted from the top).
  PlotGraph(800, 640, 45, 34, -5, 5, -4, 0.2, 1, 1, true, false, "X", "Y");
  EXPECT_GT(Find("X")->y, PlotMapping::For(800, 640, 45, 34, -5, 5, -4, 0.2).y0);
}

TEST_F(PlotGraphTest, YNameLeftOfAnAxisNearTheRightEdge) {
  const PlotMapping m = PlotGraph(800, 640, 45, 34, -10, 0.5, -4, 4, 1, 1, true, false, "x", "y");
  ASSERT_GT(m.x0, 800 - 2 * 45);
  EXPECT_DOUBLE_EQ(Find("y")->x, m.x0 - PicDIRU().TextWidth("y  "));
}

TEST_F(PlotGraphTest, LabelsWithoutRoundingNoise) {
  // 0 + 0.1 + 0.1 + 0.1 is 0.30000000000000004; -0.3 + 0.1 + 0.1 + 0.1 is 5.6e-17.
  PlotGraph(800, 640, 45, 34, -0.3, 0.6, -1, 1, 0.1, 1, true, false, "X", "Y");
  const std::vector<std::string> texts = Texts();
  for (const char* label : {"-0.3 ", "-0.2 ", "-0.1 ", "0", "0.1", "0.2", "0.3", "0.4", "0.5"})
    EXPECT_TRUE(Has(label)) << label;
  for (const auto& t : texts) {
    EXPECT_EQ(t.find("000"), std::string::npos) << t;
    EXPECT_EQ(t.find("E"), std::string::npos) << t;
  }
}

TEST_F(PlotGraphTest, ComplexPlaneAndDecimalMark) {
  PlotGraph(800, 640, 45, 34, -2, 2, -2, 2, 1, 1, true, true, "X", "Y");
  for (const char* label : {"-2i", "-i", "0", "i", "Re", "Im"}) EXPECT_TRUE(Has(label)) << label;
  EXPECT_FALSE(Has("2i"));
  EXPECT_FALSE(Has("X"));

  PlotGraph(800, 640, 45, 34, -1, 1, -1, 1, 0.5, 0.5, true, true, "X", "Y");
  EXPECT_TRUE(Has("-0.5i"));
  Notation().DecimalMark = ",";
  PlotGraph(800, 640, 45, 34, -1, 1, -1, 1, 0.5, 0.5, true, false, "X", "Y");
  EXPECT_TRUE(Has("0,5"));
  EXPECT_TRUE(Has("-0,5 "));
}

TEST_F(PlotGraphTest, UnsoundRangesAreFailures) {
  EXPECT_THROW(PlotGraph(800, 640, 45, 34, 5, -5, -4, 4, 1, 1, true, false, "X", "Y"), GeneratorFailure);
  EXPECT_THROW(PlotGraph(800, 640, 45, 34, -5, 5, -4, 4, 0, 1, true, false, "X", "Y"), GeneratorFailure);
  EXPECT_THROW(PlotGraph(800, 640, 45, 34, -5, 5, -4, 4, 1, -1, true, false, "X", "Y"), GeneratorFailure);
  EXPECT_THROW(PlotGraph(800, 640, 45, 34, -5, 5, -4, 4, 1e-9, 1, true, false, "X", "Y"), GeneratorFailure);
  EXPECT_THROW(PlotGraph(800, 640, 45, 34, 0, 1.0 / 0.0, -4, 4, 1, 1, true, false, "X", "Y"), GeneratorFailure);
}

// Read back from the pixels: the ink of every y label is centred on its grid
// row, and the ink of every x label on its grid column, for grids of
// different steps, with decimal and negative labels.
TEST_F(PlotGraphTest, LabelInkCentredOnItsGridLine) {
  const struct {
    double xMin, xMax, yMin, yMax, xStep, yStep;
  } cases[] = {
      {-5, 5, -4, 4, 1, 1}, {0, 60, 0, 300, 10, 50}, {-1, 1, -0.5, 1.5, 0.25, 0.25}, {2, 9, 10, 17, 1, 1}};
  constexpr int kWidth = 800, kHeight = 640, kLeft = 70, kBottom = 34;
  // The middle of the lines of pixels from..to (rows, or columns) that
  // hold text ink between `acrossFrom` and `acrossTo`; -1 when none does.
  const auto inkMiddle = [](bool rows, double from, double to, int acrossFrom, int acrossTo) {
    int first = -1, last = -1;
    for (int i = static_cast<int>(from) + 1; i < to; ++i)
      for (int j = acrossFrom; j < acrossTo; ++j) {
        const std::int32_t p = rows ? PicDIRU().Point(j, i) : PicDIRU().Point(i, j);
        if (p >= 0 && (p & 255) < 110 && (p >> 8 & 255) < 110 && (p >> 16 & 255) < 110) {
          if (first < 0) first = i;
          last = i;
          break;
        }
      }
    return first < 0 ? -1.0 : (first + last + 1) / 2.0;
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.yMax);
    const PlotMapping m = PlotGraph(kWidth, kHeight, kLeft, kBottom, k.xMin, k.xMax, k.yMin, k.yMax, k.xStep,
                                    k.yStep, true, false, "X", "Y");
    // y labels: left of the plot area, clear of the frame; the lowest shares
    // its rows with the first x label and is left out.
    const double yPixels = -m.F * k.yStep;
    for (double y = k.yMin + k.yStep; y < k.yMax - k.yStep / 2; y += k.yStep) {
      const double row = m.Row(y);
      const double middle = inkMiddle(true, std::max(3.0, row - yPixels / 2), row + yPixels / 2, 4, kLeft - 3);
      ASSERT_GE(middle, 0) << "no label at y = " << y;
      EXPECT_NEAR(middle, row + 0.5, 1.5) << "label of y = " << y;
    }
    // x labels that carry no minus sign (a negative one ends in a blank):
    // below the plot area, centred on their column.
    const double xPixels = m.E * k.xStep;
    for (double x = k.xMin + k.xStep; x < k.xMax - k.xStep / 2; x += k.xStep) {
      if (x < -1e-9) continue;
      const double column = m.Column(x);
      const double middle =
          inkMiddle(false, column - xPixels / 2, column + xPixels / 2, kHeight - kBottom + 3, kHeight - 4);
      ASSERT_GE(middle, 0) << "no label at x = " << x;
      EXPECT_NEAR(middle, column + 0.5, 1.5) << "label of x = " << x;
    }
  }
}

}  // namespace
