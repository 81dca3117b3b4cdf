// Two-variable statistics checked from the printed table: means, deviations,
// covariance, correlation, the regression line and the estimate worked out
// here; the scatter figure read back from the canvas: a blue ring at every
// pair and the red line inside the plot area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "core/services/exact_integers.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/figure_canvas.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/test_support.h"

namespace {

// Adds nothing to GeneratorsTest.
class StatisticsRegressionTest : public gen_test::GeneratorsTest {
};

// Rounds half upwards: Rounded(2.3456, 3) = floor(2345.6 + 0.5)/1000 = 2.346, and -1.2345 becomes
// -1.234.
double Rounded(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::floor(x * scale + 0.5) / scale;
}

// %.10g drops trailing zeros, so 0.25 becomes "0&.25" and 3 becomes "3", matching how the
// coefficients are written in the line.
std::string Number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", x);
  return txt::ReplaceAll(text, ".", "&.");
}

// Reads the number after "label = ", with "&." as its decimal point. A missing label records a
// failure and gives NAN, which then fails the caller's EXPECT_NEAR as well.
double After(const std::string& text, const std::string& label) {
  const size_t at = text.find(label + " = ");
  EXPECT_NE(at, std::string::npos) << label << " in " << text;
  if (at == std::string::npos) return NAN;
  static const std::regex kNumber(R"(^-?\d+(&\.\d+)?)");
  std::smatch m;
  const std::string rest = text.substr(at + label.size() + 3);
  return std::regex_search(rest, m, kNumber) ? std::stod(txt::ReplaceAll(m.str(), "&.", ".")) : NAN;
}

// The colour keeps red in the low byte, then green, then blue; each channel must be within 59 of
// the target.
bool Near(std::int32_t colour, int r, int g, int b) {
  return std::abs((colour & 255) - r) < 60 && std::abs((colour >> 8 & 255) - g) < 60 && std::abs((colour >> 16 & 255) - b) < 60;
}

TEST_F(StatisticsRegressionTest, AnswersAndFigureFromThePrintedTable) {
  // Each table row prints x at tab 11 and y at tab 20.
  static const std::regex kRow(R"(&SP=11: *(-?\d+)&SP=20: *(-?\d+)&LF)");
  // The estimate's unit follows the variant modulo 4.
  static const char* const kUnits[] = {"&LF", " kg&LF", " cm&LF", " g&LF"};
  for (int variant = 0; variant < 40; ++variant) {
    const auto p = gen_test::Generate("ANEU_MATE_PES", 3, variant, 5, 900 + static_cast<std::uint64_t>(variant));
    const std::string where = p.Statement + " | " + p.Solution;
    std::vector<double> x, y;
    for (std::sregex_iterator it(p.Statement.begin(), p.Statement.end(), kRow), end; it != end; ++it)
      x.push_back(std::stod((*it)[1])), y.push_back(std::stod((*it)[2]));
    ASSERT_TRUE(x.size() >= 4 && x.size() <= 6) << where;
    // Population moments: every sum below is divided by n, not n - 1.
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0;
    for (size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i];
    const double mx = sx / n, my = sy / n;
    double vx = 0, vy = 0, cxy = 0;
    for (size_t i = 0; i < x.size(); ++i)
      vx += (x[i] - mx) * (x[i] - mx) / n, vy += (y[i] - my) * (y[i] - my) / n, cxy += (x[i] - mx) * (y[i] - my) / n;
    // The correlation divides by sqrt(vx·vy), so a constant y column would leave it undefined.
    ASSERT_GT(vy, 0) << "every y the same: " << where;
    EXPECT_NEAR(After(p.Solution, "#SED(&+Ix&-I#SED)"), Rounded(mx, 3), 1e-9) << where;
    EXPECT_NEAR(After(p.Solution, "#SED(&+Iy&-I#SED)"), Rounded(my, 3), 1e-9) << where;
    EXPECT_NEAR(After(p.Solution, "&+I&DT_x&-I"), Rounded(std::sqrt(vx), 3), 1e-9) << where;
    EXPECT_NEAR(After(p.Solution, "&+I&DT_y&-I"), Rounded(std::sqrt(vy), 3), 1e-9) << where;
    // Covariance and correlation allow one unit in their last printed decimal.
    EXPECT_NEAR(After(p.Solution, "&+I&DT_x_y&-I"), Rounded(cxy, 3), 1.0001e-3) << where;
    EXPECT_NEAR(After(p.Solution, "&+Ir&-I"), Rounded(cxy / std::sqrt(vx * vy), 4), 1.0001e-4) << where;
    // These are the least-squares slope and intercept.
    const double slope = cxy / vx, intercept = my - slope * mx;
    // The estimate point: never a value of the table.
    std::smatch m;
    const std::string plain = txt::ReplaceAll(txt::ReplaceAll(p.Statement, "&+I", ""), "&-I", "");
    // The estimate point follows "x = " or a noun and may be a half value such as "12&.5".
    ASSERT_TRUE(std::regex_search(plain, m, std::regex(R"((?:x = |person |tree |chick )(\d+(?:&\.5)?))"))) << where;
    const double xE = std::stod(txt::ReplaceAll(m[1].str(), "&.", "."));
    EXPECT_EQ(std::find(x.begin(), x.end(), xE), x.end()) << where;
    EXPECT_NEAR(After(p.Solution, "#AND(&+Iy&-I#AND)"), Rounded(slope * xE + intercept, 3), 1.0001e-3) << where;
    // The unit must appear after the "#AND(" that opens the estimate.
    EXPECT_NE(p.Solution.find(kUnits[variant % 4], p.Solution.find("#AND(")), std::string::npos) << where;
    // The line with its coefficients to four decimals, no 1 before x, no zero intercept.
    const double b1 = Rounded(slope, 4), b0 = Rounded(intercept, 4);
    // b1 = 0.5 and b0 = -3 give "&+Iy&-I = 0&.5 &+Ix&-I  -  3". b1 = -1 gives "- &+Ix&-I".
    std::string line = "&+Iy&-I = " + std::string(b1 < 0 ? "-" : "") + (std::fabs(b1) == 1 ? "" : Number(std::fabs(b1))) + " &+Ix&-I";
    if (b0 != 0) line += (b0 > 0 ? "  +  " : "  -  ") + Number(std::fabs(b0));
    EXPECT_NE(p.Solution.find("      " + line + ";"), std::string::npos) << line << " in " << where;

    // The figure still on the canvas.
    platform::FigureCanvas& c = platform::PicDIRU();
    // The canvas is 800×640 px, placed on the page at 75×60 mm.
    ASSERT_EQ(c.Width(), 800);
    ASSERT_EQ(c.Height(), 640);
    EXPECT_NE(p.Solution.find("'DXmm=75:DYmm=60:#IMG)"), std::string::npos);
    // The grid step grows with the spread: a spread of 8 gives 1, 30 gives 5, 70 gives 10 and 150
    // gives 20.
    const auto step = [](double spread) { return spread < 10 ? 1.0 : spread < 50 ? 5.0 : spread < 100 ? 10.0 : 20.0; };
    // The first and last x are taken as the extremes, so the table's x column must run in
    // ascending order.
    double xMin = x.front(), xMax = x.back(), yMin = *std::min_element(y.begin(), y.end()),
           yMax = *std::max_element(y.begin(), y.end());
    const double gx = step(xMax - xMin), gy = step(yMax - yMin);
    // The lower limit is one step below the minimum, rounded to a multiple of the step. For xMin =
    // 12 and gx = 5, floor(7/5 + 0.5)·5 = 5. The upper limit is the maximum plus one step,
    // unrounded.
    xMin = std::floor((xMin - gx) / gx + 0.5) * gx, yMin = std::floor((yMin - gy) / gy + 0.5) * gy;
    xMax += gx, yMax += gy;
    // x maps onto columns 55..800 and y maps onto rows 0..606, with y increasing upwards.
    const auto column = [&](double v) { return 55 + (v - xMin) * 745 / (xMax - xMin); };
    const auto row = [&](double v) { return (yMax - v) * 606 / (yMax - yMin); };
    for (size_t i = 0; i < x.size(); ++i) {
      const double cx = column(x[i]), cy = row(y[i]);
      EXPECT_TRUE(cx >= 0 && cx < 800 && cy >= 0 && cy < 640) << "pair " << i << " off the picture: " << where;
      int blue = 0;
      // Sixteen samples are taken on a circle of radius 8 px around each pair; at least 10 must be
      // blue.
      for (int a = 0; a < 16; ++a) {
        const double t = a * 3.14159265358979 / 8;
        blue += Near(c.Point(static_cast<int>(std::lround(cx + 8 * std::cos(t))), static_cast<int>(std::lround(cy + 8 * std::sin(t)))), 0, 0, 255);
      }
      EXPECT_GE(blue, 10) << "no ring at pair " << i << ": " << where;
    }
    int red = 0, inside = 0;
    // The line is sampled at 39 points across the axis range, skipping points whose row falls
    // outside 2..604. A sample counts when it is red, or blue where a ring covers the line. One
    // miss is allowed.
    for (int k = 1; k < 40; ++k) {
      const double v = xMin + (xMax - xMin) * k / 40, py = row(b1 * v + b0);
      if (py < 2 || py > 604) continue;
      ++inside;
      red += Near(c.Point(static_cast<int>(std::lround(column(v))), static_cast<int>(std::lround(py))), 255, 0, 0) ||
             Near(c.Point(static_cast<int>(std::lround(column(v))), static_cast<int>(std::lround(py))), 0, 0, 255);
    }
    EXPECT_GE(red, inside - 1) << where;
    // Rows 620 and 621 must never both be red in the same sampled column.
    for (int col = 56; col < 800; col += 7) {
      EXPECT_FALSE(Near(c.Point(col, 620), 255, 0, 0) && Near(c.Point(col, 621), 255, 0, 0)) << "line below the plot area";
    }
  }
}

}  // namespace
