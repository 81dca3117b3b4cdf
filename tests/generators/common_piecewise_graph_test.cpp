// The piecewise graph figure, probed pixel by pixel on the figure canvas:
// curves where the grid's mapping puts them, end dots, dashed asymptotes, and
// nothing drawn outside the plot area's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <vector>

#include "core/generation/generator_failure.h"
#include "generators/common/piecewise_graph.h"
#include "platform/figure_canvas.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

namespace {

using common::GraphPieceRecord;
using common::PiecewiseGraphFigure;
using platform::PicDIRU;

constexpr std::int32_t kCurve = platform::Rgb(255, 0, 64);
constexpr std::int32_t kDash = platform::Rgb(0, 0, 192);
constexpr std::int32_t kWhite = platform::Rgb(255, 255, 255);
constexpr double kInf = 1e99;

// The figure spans x -10..10 over columns 45..800 and y -8..8 over rows 606..0.
double Column(double x) { return 45 + (x + 10) * 755 / 20; }
double Row(double y) { return (8 - y) * 606 / 16; }
std::int32_t At(double column, double row) {
  return PicDIRU().Point(static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row)));
}
std::int32_t AtPoint(double x, double y) { return At(Column(x), Row(y)); }

// (n2 x^2 + n1 x + n0) / (d1 x + d0) over [left, right].
GraphPieceRecord Piece(double n2, double n1, double n0, double d1, double d0, double left, double right,
                       std::int32_t leftEnd, std::int32_t rightEnd) {
  GraphPieceRecord p;
  p.NumX2 = n2, p.NumX1 = n1, p.Num0 = n0, p.DenX1 = d1, p.Den0 = d0;
  p.XLeft = left, p.XRight = right, p.LeftEnd = leftEnd, p.RightEnd = rightEnd;
  return p;
}

int CurvePixels() {
  int n = 0;
  for (int y = 0; y < PicDIRU().Height(); ++y)
    for (int x = 0; x < PicDIRU().Width(); ++x) n += PicDIRU().Point(x, y) == kCurve;
  return n;
}

class PiecewiseGraphTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetProgramState(); }
  std::string Draw(const std::vector<GraphPieceRecord>& pieces) {
    return PiecewiseGraphFigure(static_cast<int>(pieces.size()), pieces, -10, 10, -8, 8, 1, 1);
  }
};

TEST_F(PiecewiseGraphTest, CurvesEndDotsAndAsymptotesStandWhereTheGridPutsThem) {
  using namespace common;
  const std::string markup = Draw({
      Piece(0, 1, 2, 0, 1, -kInf, -2, EndNone, EndOpen),           // y = x + 2, open at (-2, 0)
      Piece(0, 0, 1, 1, -2, 2, 6, EndAsymptote, EndClosed),        // y = 1 / (x - 2), closed at (6, 1/4)
      Piece(0, 0, 1, 1, 4, -4, -3, EndClosed, EndNone),            // y = 1 / (x + 4): no dot where it fails
      Piece(0, -0.5, 0, 0, 1, 4, 6, 7, EndNone),                   // an unknown end kind marks nothing
  });
  EXPECT_TRUE(std::regex_match(markup, std::regex(R"(#IMG\('temp\d+\.jpg'DXmm=68\.8:DYmm=55:#IMG\))"))) << markup;
  const std::string name = markup.substr(6, markup.find('\'', 6) - 6);
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::QlTempFolder() / name)) << name;
  EXPECT_EQ(PicDIRU().Width(), 800);
  EXPECT_EQ(PicDIRU().Height(), 640);

  // The curves at mapped points, the unbounded piece from the left edge on.
  EXPECT_EQ(AtPoint(-9.5, -7.5), kCurve);
  EXPECT_EQ(AtPoint(-5, -3), kCurve);
  EXPECT_EQ(AtPoint(3, 1), kCurve);
  EXPECT_EQ(AtPoint(5, -2.5), kCurve);
  // Next to the asymptote the curve is sampled finely: at x = 2.2, y = 5.
  EXPECT_EQ(AtPoint(2.2, 5), kCurve);

  // Hollow dot: white inside its red ring; filled dot: red through.
  EXPECT_EQ(AtPoint(-2, 0), kWhite);
  EXPECT_EQ(At(Column(-2) + 10, Row(0)), kCurve);
  EXPECT_EQ(AtPoint(6, 0.25), kCurve);
  EXPECT_EQ(At(Column(6) + 10, Row(0.25)), kCurve);
  // No ring where the end kind marks nothing (the curve starts at x = 4).
  EXPECT_NE(At(Column(4) - 10, Row(-2)), kCurve);

  // The asymptote x = 2: 10-pixel blue dashes with white gaps that cover the
  // grid line beneath, from the top to the bottom of the plot area only.
  const double x2 = Column(2);
  EXPECT_EQ(At(x2, 5), kDash);
  EXPECT_EQ(At(x2, 15), kWhite);
  EXPECT_EQ(At(x2, 205), kDash);
  EXPECT_EQ(At(x2, 215), kWhite);
  EXPECT_EQ(At(x2, 604), kDash);
  EXPECT_NE(At(x2, 615), kDash);

  // Left of x = -3.875 the piece 1 / (x + 4) lies above the plot, and no dot
  // stands at x = -4 where it cannot be evaluated.
  for (int y = 0; y <= 300; ++y)
    for (int x = static_cast<int>(Column(-4)) - 12; x <= static_cast<int>(Column(-4)) + 3; ++x)
      ASSERT_NE(PicDIRU().Point(x, y), kCurve) << x << "," << y;
}

TEST_F(PiecewiseGraphTest, PointsOnTheTopAndBottomRowsAreDrawnAndNoneBeyond) {
  using namespace common;
  Draw({
      Piece(0, 0, 8, 0, 1, -9, -7, EndNone, EndNone),      // row 0
      Piece(0, 0, -8, 0, 1, 7, 9, EndNone, EndNone),       // row 606
      Piece(0, 0, -8.05, 0, 1, -9, -7, EndNone, EndNone),  // row 608: not drawn
      Piece(0, 0, -8.05, 0, 1, -1, 1, EndClosed, EndOpen), // nor its dots
  });
  EXPECT_EQ(At(Column(-8), 1), kCurve);
  EXPECT_EQ(At(Column(8), 605), kCurve);
  EXPECT_NE(At(Column(-8), 609), kCurve);
  EXPECT_NE(At(Column(-1), 609), kCurve);
  EXPECT_NE(At(Column(-1) + 10, 608), kCurve);
}

TEST_F(PiecewiseGraphTest, UnboundedEndsMarkedAsAsymptotesStillDrawTheCurve) {
  using namespace common;
  // The fine sampling towards an end at 1e99 cannot step away from it, and
  // the dashed line there lies far off the canvas: both are left out.
  Draw({Piece(0, 0.25, -6, 0, 1, -kInf, kInf, EndAsymptote, EndAsymptote)});
  EXPECT_EQ(AtPoint(0, -6), kCurve);
  EXPECT_EQ(AtPoint(9, -3.75), kCurve);
  EXPECT_EQ(AtPoint(-7, -7.75), kCurve);
}

TEST_F(PiecewiseGraphTest, NoPiecesDrawTheGridAloneAndACountBeyondThePiecesFails) {
  using namespace common;
  const std::vector<GraphPieceRecord> pieces = {Piece(0, 1, 0, 0, 1, -5, 5, EndClosed, EndOpen)};
  const std::string markup = PiecewiseGraphFigure(0, pieces, -10, 10, -8, 8, 1, 1);
  EXPECT_NE(markup.find("'DXmm=68.8:DYmm=55:#IMG)"), std::string::npos) << markup;
  EXPECT_EQ(CurvePixels(), 0);
  EXPECT_EQ(At(Column(0), Row(3.5)), 0);  // the y axis, in black
  EXPECT_THROW(PiecewiseGraphFigure(2, pieces, -10, 10, -8, 8, 1, 1), GeneratorFailure);
}

}  // namespace
