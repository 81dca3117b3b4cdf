// The number-line figures, probed pixel by pixel on the figure canvas: the
// ends of an interval and the marker of a fraction stand where and in the
// colour they should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "generators/roviv/nrp/number_line_figures.h"
#include "platform/figure_canvas.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

namespace {

using namespace nrp;

using platform::PicDIRU;
using platform::Rgb;

// Pixels are compared as the packed colour values the canvas returns. Black is checked below as 0.
constexpr std::int32_t kGreen = Rgb(0, 150, 0);
constexpr std::int32_t kWhite = Rgb(255, 255, 255);
constexpr std::int32_t kRed = 255;
// A bound this large stands for an unbounded end. Such an end is drawn as an arrowhead and gets no
// label.
constexpr double kInf = 1e99;

enum class End { Closed, Open, Infinite };

// The brackets are the interval's written form, passed to DrawInterval with l and r. The expected
// end shapes and printed labels follow from them.
struct IntervalCase {
  const char* left;
  double l, r;
  const char* right;
  End leftEnd, rightEnd;
  std::vector<std::string> labels;
};

class NumberLineFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
};

TEST_F(NumberLineFiguresTest, IntervalEndsShowWhetherTheyBelongToTheInterval) {
  const std::vector<IntervalCase> cases = {
      {"[", -3, 5, ")", End::Closed, End::Open, {"-3", "5"}},
      {"(", -9, -2, "]", End::Open, End::Closed, {"-9", "-2"}},
      {"(", -kInf, 2, "]", End::Infinite, End::Closed, {"2"}},
      {"[", 4, kInf, ")", End::Closed, End::Infinite, {"4"}},
      {"(", 1, kInf, ")", End::Open, End::Infinite, {"1"}},
  };
  // Every probe is taken relative to the axis row the geometry publishes, not a fixed pixel row.
  const int y0 = static_cast<int>(IntervalFigureGeometry::kAxisY);
  for (const IntervalCase& c : cases) {
    const SavedFigure figure = DrawInterval(c.left, c.l, c.r, c.right);
    const std::string where = std::string(c.left) + std::to_string(c.l) + "," + std::to_string(c.r) + c.right;
    EXPECT_EQ(figure.Width, 250);
    EXPECT_EQ(figure.Height, 52);
    EXPECT_TRUE(std::filesystem::exists(platform::QlTempFolder() / figure.Name)) << figure.Name;
    const platform::FigureCanvas& canvas = PicDIRU();
    // The bar between the ends is green.
    EXPECT_EQ(canvas.Point(125, y0), kGreen) << where;
    // The left end sits at x = 30 with the arrow tip at 8. The right end sits at x = 220 with the
    // tip at 242, inside the 250-pixel width.
    for (const auto& [end, x, arrowX] : {std::tuple{c.leftEnd, 30, 8}, std::tuple{c.rightEnd, 220, 242}}) {
      switch (end) {
        // A filled dot is green at its centre and 5 pixels below it.
        case End::Closed:
          EXPECT_EQ(canvas.Point(x, y0), kGreen) << where << " at " << x;
          EXPECT_EQ(canvas.Point(x, y0 + 5), kGreen) << where << " at " << x;
          break;
        // A ring is hollow: white at its centre and a little inside. Green appears again 9 pixels
        // to the right, where the ring or bar is drawn.
        case End::Open:
          EXPECT_EQ(canvas.Point(x, y0), kWhite) << where << " at " << x;
          EXPECT_EQ(canvas.Point(x + 3, y0 - 3), kWhite) << where << " at " << x;
          EXPECT_EQ(canvas.Point(x + 9, y0), kGreen) << "the ring, " << where;
          break;
        case End::Infinite:
          // An arrowhead, no circle: green near the tip, white outside the head.
          EXPECT_EQ(canvas.Point(arrowX, y0), kGreen) << where;
          EXPECT_EQ(canvas.Point(x, y0 + 11), kGreen) << "the head's base, " << where;
          EXPECT_EQ(canvas.Point(arrowX, y0 + 11), kWhite) << where;
          break;
      }
    }
    std::vector<std::string> printed;
    for (const auto& t : canvas.PrintedTexts()) printed.push_back(t.text);
    // Labels come out only for finite ends, left to right, so an infinite end drops out of the
    // list.
    EXPECT_EQ(printed, c.labels) << where;
  }
}

TEST_F(NumberLineFiguresTest, NegativeEndLabelsCentreTheirDigits) {
  DrawInterval("[", -3, 5, ")");
  const auto& texts = PicDIRU().PrintedTexts();
  ASSERT_EQ(texts.size(), 2u);
  const double digit = PicDIRU().TextWidth("3"), minus = PicDIRU().TextWidth("-");
  // For "-3", the digit rather than the whole text is centred on the end at x = 30: x + minus
  // width + half the digit width ≈ 30. The positive label "5" is centred as a whole on 220.
  EXPECT_NEAR(texts[0].x + minus + digit / 2, 30 + 0, minus / 2 + 0.5);
  EXPECT_NEAR(texts[1].x + PicDIRU().TextWidth("5") / 2, 220, 0.5);
}

TEST_F(NumberLineFiguresTest, FractionMarkerStandsOverTheFraction) {
  // The line spans five whole units over the 300-pixel width less 24, so one unit is 276/5 = 55.2
  // pixels. The first whole number sits at x = 16.
  constexpr double u = (300.0 - 24) / 5;
  struct Case {
    double p, q;
    bool label;
    double firstWhole;
  };
  // firstWhole is the leftmost whole number drawn: −1 for 7/3 and 1/12, and −4 for −5/2 and −23/6.
  for (const Case& c : {Case{7, 3, true, -1}, Case{-5, 2, false, -4}, Case{1, 12, true, -1}, Case{-23, 6, true, -4}}) {
    const SavedFigure figure = DrawFractionLine(c.p, c.q, c.label);
    EXPECT_EQ(figure.Width, 300);
    EXPECT_EQ(figure.Height, 90);
    const platform::FigureCanvas& canvas = PicDIRU();
    // For 7/3 with firstWhole −1, x = 55.2·(10/3) + 16 = 184 + 16 = 200.
    const auto x = [&](double v) { return static_cast<int>(std::lround(u * (v - c.firstWhole) + 16)); };
    const int f = x(c.p / c.q);
    EXPECT_EQ(canvas.Point(f, 45), kRed) << c.p << "/" << c.q;  // the arrow's shaft above the axis
    EXPECT_EQ(canvas.Point(f + 12, 30), kWhite) << c.p << "/" << c.q;
    // The whole-number ticks are black and reach below the axis.
    for (double k = c.firstWhole; k <= c.firstWhole + 5; ++k) EXPECT_EQ(canvas.Point(x(k), 55), 0) << k;
    // The sixth box of the arrow gives way to the label.
    EXPECT_EQ(canvas.Point(f, 24) == kRed, !c.label) << c.p << "/" << c.q;
    std::vector<std::string> printed;
    for (const auto& t : canvas.PrintedTexts()) printed.push_back(t.text);
    // The label is built from p and q as integers, e.g. "-23/6", and must appear exactly once when
    // asked for and never otherwise.
    const std::string label = std::to_string(static_cast<int>(c.p)) + "/" + std::to_string(static_cast<int>(c.q));
    EXPECT_EQ(std::count(printed.begin(), printed.end(), label), c.label ? 1 : 0);
    for (const auto& t : canvas.PrintedTexts())
      if (t.text == label) {
        EXPECT_GE(t.x, 0);
        // The label must fit within the 300-pixel canvas, with half a pixel of slack.
        EXPECT_LE(t.x + canvas.TextWidth(label), 300.5);
      }
  }
}

TEST_F(NumberLineFiguresTest, OnlyTheUnitsUpToTheFractionAreDivided) {
  constexpr double u = (300.0 - 24) / 5;
  DrawFractionLine(7, 3, false);
  // For 7/3 the first whole number is −1, hence v + 1. x(1/3) = 55.2·(4/3) + 16 ≈ 90.
  const auto x = [&](double v) { return static_cast<int>(std::lround(u * (v + 1) + 16)); };
  // Thirds between 0 and 3 carry a short tick below the axis; beyond 3 nothing.
  EXPECT_EQ(PicDIRU().Point(x(1.0 / 3), 48), 0);
  EXPECT_EQ(PicDIRU().Point(x(8.0 / 3), 48), 0);
  // Past 3, the end of the unit holding 7/3, and left of 0, no third-tick is drawn, so these
  // pixels stay white.
  EXPECT_EQ(PicDIRU().Point(x(10.0 / 3), 48), kWhite);
  EXPECT_EQ(PicDIRU().Point(x(-1.0 / 3), 48), kWhite);
}

}  // namespace
