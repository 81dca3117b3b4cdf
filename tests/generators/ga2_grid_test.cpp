// The grid figure of the plotting and reading problems, probed on the figure
// canvas: every item drawn where its printed coordinates put it, points with
// their black ring, arrows with their shaft, letters at their places, the
// complex plane's axis names.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "platform/figure_canvas.h"
#include "tests/generators/common/generated_problems.h"

namespace {

// The fill colour expected at the centre of each point and along each arrow shaft; kBlack is the
// colour expected on a point's ring.
constexpr std::int32_t kItem = platform::Rgb(255, 0, 64);
constexpr std::int32_t kBlack = platform::Rgb(0, 0, 0);

// One item read back from the text: its letter and its whole-number grid coordinates.
struct Printed {
  std::string Label;
  int x = 0, y = 0;
};

// The items of a list: their letters and whole coordinates (or complex parts).
std::vector<Printed> Items(const std::string& list) {
  // Group 1 is the item's letter, and groups 2 and 3 are the signed whole coordinates. The
  // optional group lets a vector mark sit between the letter and the pair, so the same pattern
  // reads both point lists and vector lists.
  static const std::regex kPair(R"(&\+I(\w)&-I(?:#VE[DC]\))?_ \((-?\d+), (-?\d+)\))");
  std::vector<Printed> out;
  for (std::sregex_iterator it(list.begin(), list.end(), kPair), end; it != end; ++it)
    out.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3])});
  return out;
}

// Grid units to canvas pixels. x = 0 gives 427.5 and x = 1 gives 470. For Py, y = 0 gives 253 and
// y = 6 gives 0, because the y axis points down on the canvas.
double Px(double x) { return 427.5 + 42.5 * x; }
double Py(double y) { return 253 - 506.0 / 12 * y; }
// Rounds the fractional pixel position to the nearest whole pixel before sampling its colour.
std::int32_t At(double x, double y) {
  return platform::PicDIRU().Point(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

// True only if the exact text was printed at this position, within 1e-6 pixels on each axis.
bool PrintedAt(const std::string& text, double x, double y) {
  for (const auto& t : platform::PicDIRU().PrintedTexts())
    if (t.text == text && std::fabs(t.x - x) < 1e-6 && std::fabs(t.y - y) < 1e-6) return true;
  return false;
}

class GridFigureTest : public gen_test::GeneratorsTest {};

// For each seed the test checks the canvas size and the figure size in the statement. It then
// checks each of the eight points: the red centre, the black ring 7 px to the right, and the
// letter at (+8, -34). The extremes must reach ±7 across and ±4 down, so the points spread over
// the whole grid.
TEST_F(GridFigureTest, PointsAreRedDiscsInBlackRingsWithTheirCapitals) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_GA2", 14, 0, 1, seed);
    EXPECT_EQ(platform::PicDIRU().Width(), 810);
    EXPECT_EQ(platform::PicDIRU().Height(), 540);
    EXPECT_NE(p.Statement.find("DXmm=90:DYmm=60"), std::string::npos);
    const auto items = Items(p.Solution);
    ASSERT_EQ(items.size(), 8u) << p.Solution;
    int xMin = 99, xMax = -99, yMin = 99, yMax = -99;
    for (const auto& it : items) {
      const double x = Px(it.x), y = Py(it.y);
      EXPECT_EQ(At(x, y), kItem) << it.Label;
      EXPECT_EQ(At(x + 7, y), kBlack) << it.Label;
      EXPECT_TRUE(PrintedAt(it.Label, x + 8, y - 34)) << it.Label;
      xMin = std::min(xMin, it.x), xMax = std::max(xMax, it.x), yMin = std::min(yMin, it.y), yMax = std::max(yMax, it.y);
    }
    EXPECT_LE(xMin, -7);
    EXPECT_GE(xMax, 7);
    EXPECT_LE(yMin, -4);
    EXPECT_GE(yMax, 4);
    EXPECT_FALSE(platform::PicDIRU().FontBold());
  }
}

// Each arrow starts at the origin. Sampling the midpoint between its tip and the origin finds the
// shaft. Each vector has length at least 2 (squared length at least 4), and every pair of vectors
// is at least 16 degrees apart.
TEST_F(GridFigureTest, VectorsAreArrowsFromTheOriginSpreadApart) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    const auto p = gen_test::Generate("ANEU_MATE_GA2", 16, 0, 1, seed);
    const auto items = Items(p.Statement);
    ASSERT_EQ(items.size(), 8u) << p.Statement;
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& it = items[i];
      EXPECT_EQ(At((Px(it.x) + Px(0)) / 2, (Py(it.y) + Py(0)) / 2), kItem) << it.Label;
      EXPECT_GE(it.x * it.x + it.y * it.y, 4);
      for (size_t j = 0; j < i; ++j) {
        const auto& o = items[j];
        const double c = (it.x * o.x + it.y * o.y) / std::hypot(it.x, it.y) / std::hypot(o.x, o.y);
        // min(1.0, c) clamps a rounded cosine just above 1 for parallel vectors, where acos would
        // give NaN.
        EXPECT_GE(std::acos(std::min(1.0, c)) * 180 / M_PI, 16 - 1e-9);
      }
      // The letter's place by quadrant, the arrow over a, c, e, g set lower.
      double lx = Px(it.x) + 8, ly = Py(it.y) - 34;
      if (it.x >= 0 && it.y < 0) ly = Py(it.y) + 4;
      // Left of the y axis, the letter moves 16 px left of the tip. It sits above the tip for y ≥
      // 0 and 11 px below it otherwise.
      if (it.x < 0) lx = Px(it.x) - 16, ly = it.y >= 0 ? Py(it.y) - 34 : Py(it.y) + 11;
      if (i % 2 == 0) ly += 5;
      EXPECT_TRUE(PrintedAt(it.Label, lx, ly)) << it.Label;
    }
  }
}

// A complex-plane figure must print both axis names, name the number in the statement, and embed
// an image in the solution.
TEST_F(GridFigureTest, TheComplexPlaneNamesItsAxes) {
  const auto p = gen_test::Generate("ANEU_MATE_NRP", 139, 0, 1, 3);
  bool re = false, im = false;
  for (const auto& t : platform::PicDIRU().PrintedTexts()) re |= t.text == "Re", im |= t.text == "Im";
  EXPECT_TRUE(re && im);
  EXPECT_NE(p.Statement.find("&+Ia&-I = "), std::string::npos) << p.Statement;
  EXPECT_NE(p.Solution.find("#IMG('"), std::string::npos);
}

}  // namespace
