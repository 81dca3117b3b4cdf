// The equations module's region figures probed pixel by pixel, in the window
// worked out here again from the lines of the statement: the region's colour
// well inside it and white well outside, a strict sign's boundary in dashes, a
// non-strict one solid, and the crossing point of two lines on both lines and
// equal to the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/figure_canvas.h"
#include "platform/program_env.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/generators/ecu_test_support.h"
#include "tests/test_support.h"

namespace {

using namespace ecu_test;

constexpr std::int32_t kRegion = platform::Rgb(200, 220, 240), kWhite = platform::Rgb(255, 255, 255);

// A statement line: y compared with a x + c, read from the printed inequality.
struct Line {
  double A = 0, C = 0;
  std::string Relation;  // of y against a x + c
  bool Holds(double x, double y) const {
    const double d = y - (A * x + C);
    if (Relation == ">") return d > 0;
    if (Relation == ">=") return d >= 0;
    if (Relation == "<") return d < 0;
    if (Relation == "<=") return d <= 0;
    return std::fabs(d) < 1e-12;
  }
};

Line ReadLine(const std::string& markup) {
  const Equation eq = ParseEquation(markup);
  const auto diff = [&](double x, double y) {
    return static_cast<double>(Eval(eq.Left, {{'x', x}, {'y', y}}) - Eval(eq.Right, {{'x', x}, {'y', y}}));
  };
  // left - right = p x + q y + r, with q not 0.
  const double r = diff(0, 0), p = diff(1, 0) - r, q = diff(0, 1) - r;
  Line l;
  l.A = -p / q;
  l.C = -r / q;
  l.Relation = eq.Relation;
  if (q < 0 && l.Relation != "=") {
    // Dividing by a negative q turns the sign round.
    static const std::map<std::string, std::string> kTurned = {{">", "<"}, {"<", ">"}, {">=", "<="}, {"<=", ">="}};
    l.Relation = kTurned.at(l.Relation);
  }
  return l;
}

struct Window {
  double XMin, XMax, YMin, YMax;
  double Column(double x) const { return 55 + (x - XMin) * 745 / (XMax - XMin); }
  double Row(double y) const { return (YMax - y) * 606 / (YMax - YMin); }
};

Window WindowFor(const std::vector<Line>& lines) {
  double cMax = 0, bMin = 1e9, bMax = -1e9;
  for (const Line& l : lines) {
    cMax = std::max(cMax, std::fabs(l.C));
    const double b = std::round(-l.C / l.A);
    bMin = std::min(bMin, b), bMax = std::max(bMax, b);
  }
  Window w;
  if (lines.size() == 1) {
    w.YMin = -cMax - 2 - (lines[0].C < 0 ? 2 : 0);
    w.YMax = cMax + 2 + (lines[0].C > 0 ? 2 : 0);
  } else {
    w.YMin = -cMax - 5;
    w.YMax = cMax + 5;
  }
  if (w.YMax - w.YMin > 12) {
    if (static_cast<long long>(std::fabs(w.YMin)) % 2 == 1) w.YMin -= 1;
    if (static_cast<long long>(std::fabs(w.YMax)) % 2 == 1) w.YMax += 1;
  }
  w.XMin = std::min(bMin - 3, -2.0);
  w.XMax = std::max(bMax + 3, 2.0);
  return w;
}

class EquationsRegionFiguresTest : public gen_test::GeneratorsTest {
 protected:
  // Generates, checks the picture file and reads the statement's lines.
  std::vector<Line> Figure(int type, int variant, std::uint64_t seed, gen_test::Problem& p) {
    p = gen_test::Generate("ANEU_MATE_ECU", type, variant, 1, seed);
    std::smatch m;
    EXPECT_TRUE(std::regex_search(p.Solution, m, std::regex(R"(#IMG\('([^']+)'DXmm=68\.8:DYmm=55:#IMG\))")))
        << p.Solution;
    EXPECT_EQ(gen_test::JpegSize(platform::QlTempFolder() / m[1].str()), std::make_pair(800, 640)) << m[1].str();
    std::vector<Line> lines;
    const std::string& s = p.Statement;
    if (type == 18) {
      EXPECT_TRUE(std::regex_search(s, m, std::regex(R"(&SP=10:(.*)&LF$)"))) << s;
      lines.push_back(ReadLine(m[1].str()));
    } else {
      static const std::regex kRow(R"(#RW(\d)\((.*?)#RW\1\))");
      for (std::sregex_iterator r(s.begin(), s.end(), kRow), end; r != end; ++r) lines.push_back(ReadLine((*r)[2].str()));
    }
    return lines;
  }
};

std::int32_t Pixel(double column, double row) {
  return platform::PicDIRU().Point(static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row)));
}

// Away from the grid, the axes and their names: a quarter of a unit past each whole number.
void ExpectRegionWhereTheInequalitiesHold(const std::vector<Line>& lines, const Window& w, const std::string& where) {
  int inside = 0, outside = 0;
  for (double x = std::ceil(w.XMin) + 0.37; x < w.XMax - 0.2; x += 1) {
    for (double y = std::ceil(w.YMin) + 0.41; y < w.YMax - 0.2; y += 1) {
      if (std::fabs(x) < 0.5 || std::fabs(y) < 0.8) continue;
      // Well inside or well outside: at least half a unit (vertically) from every line.
      bool clear = true, holds = true;
      for (const Line& l : lines) {
        clear = clear && std::fabs(y - (l.A * x + l.C)) > 0.5 * (1 + std::fabs(l.A));
        holds = holds && l.Holds(x, y);
      }
      if (!clear) continue;
      EXPECT_EQ(Pixel(w.Column(x), w.Row(y)), holds ? kRegion : kWhite) << where << " at " << x << ", " << y;
      ++(holds ? inside : outside);
    }
  }
  EXPECT_GT(outside, 0) << where;
}

// How many probe columns along a line show its colour at its row, out of how many.
std::pair<int, int> OnTheLine(const Line& l, const Window& w, std::int32_t colour) {
  int on = 0, probes = 0;
  for (double column = 80; column < 780; column += 1) {
    const double x = w.XMin + (column - 55) * (w.XMax - w.XMin) / 745;
    const double row = w.Row(l.A * x + l.C);
    if (row < 10 || row > 596) continue;
    ++probes;
    on += Pixel(column, row) == colour;
  }
  return {on, probes};
}

TEST_F(EquationsRegionFiguresTest, OneInequalityFillsItsHalfPlaneWithItsBoundary) {
  for (int variant = 0; variant < 8; ++variant) {
    gen_test::Problem p;
    const auto lines = Figure(18, variant, 40 + static_cast<std::uint64_t>(variant), p);
    ASSERT_EQ(lines.size(), 1u) << p.Statement;
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement;
    // Variants 1 and 2: ">" dashed, above; "<=" solid, below.
    static const char* const kRelations[4] = {">=", ">", "<=", "<"};
    EXPECT_EQ(lines[0].Relation, kRelations[variant % 4]) << where;
    const Window w = WindowFor(lines);
    ExpectRegionWhereTheInequalitiesHold(lines, w, where);
    const auto [on, probes] = OnTheLine(lines[0], w, platform::Rgb(255, 0, 0));
    ASSERT_GT(probes, 50) << where;
    if (variant % 2 == 1) {
      EXPECT_GT(on, probes / 4) << where;
      EXPECT_LT(on, probes * 3 / 4) << where;  // the gaps of the dashes
    } else {
      EXPECT_GT(on, probes * 9 / 10) << where;
    }
    EXPECT_NE(p.Solution.find("&BC=200;220;240:&FF=REC,10,4:"), std::string::npos) << where;
  }
}

TEST_F(EquationsRegionFiguresTest, TwoInequalitiesFillOnlyTheirCommonRegion) {
  for (int variant = 0; variant < 8; ++variant) {
    gen_test::Problem p;
    const auto lines = Figure(19, variant, 70 + static_cast<std::uint64_t>(variant), p);
    ASSERT_EQ(lines.size(), 2u) << p.Statement;
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement;
    ExpectRegionWhereTheInequalitiesHold(lines, WindowFor(lines), where);
    EXPECT_EQ(p.Solution.find("PuntoCorte") == std::string::npos, true);
    EXPECT_EQ(lines[0].A == lines[1].A, p.Solution.find("#NES(()") == std::string::npos) << where;
  }
}

TEST_F(EquationsRegionFiguresTest, TwoLinesCrossAtTheAnsweredPoint) {
  for (int variant = 0; variant < 6; ++variant) {
    gen_test::Problem p;
    const auto lines = Figure(33, variant, 90 + static_cast<std::uint64_t>(variant), p);
    ASSERT_EQ(lines.size(), 2u) << p.Statement;
    const std::string where = "variant " + std::to_string(variant) + ": " + p.Statement + " -> " + p.Solution;
    ASSERT_NE(lines[0].A, lines[1].A) << where;
    const double x = (lines[1].C - lines[0].C) / (lines[0].A - lines[1].A), y = lines[0].A * x + lines[0].C;
    EXPECT_EQ(x, std::round(x)) << where;
    EXPECT_EQ(y, std::round(y)) << where;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(p.Solution, m, std::regex(R"(#NES\(\(\)(.*) ,  (.*)#NES\)\.)"))) << where;
    EXPECT_EQ(static_cast<double>(Eval(Parse(Plain(m[1].str())), {})), x) << where;
    EXPECT_EQ(static_cast<double>(Eval(Parse(Plain(m[2].str())), {})), y) << where;
    EXPECT_EQ(p.Solution.find("&BC="), std::string::npos) << where;
    const Window w = WindowFor(lines);
    // Both solid, in their colours, and meeting where the answer says.
    const auto [on1, probes1] = OnTheLine(lines[0], w, platform::Rgb(255, 0, 64));
    const auto [on2, probes2] = OnTheLine(lines[1], w, platform::Rgb(64, 0, 255));
    EXPECT_GT(on1, probes1 * 8 / 10) << where;
    EXPECT_GT(on2, probes2 * 8 / 10) << where;
    // Both lines pass within ten pixels of the answered point (the second covers the first where they meet).
    bool first = false, second = false;
    for (int dx = -10; dx <= 10; ++dx)
      for (int dy = -10; dy <= 10; ++dy) {
        const std::int32_t c = Pixel(w.Column(x) + dx, w.Row(y) + dy);
        first = first || c == platform::Rgb(255, 0, 64);
        second = second || c == platform::Rgb(64, 0, 255);
      }
    EXPECT_TRUE(first && second) << where;
    // No region: white beside the lines.
    EXPECT_EQ(Pixel(w.Column(w.XMin + 0.37 + (x - w.XMin > 2 ? 0 : 3)), w.Row(w.YMax - 0.41)) == kRegion, false) << where;
  }
}

}  // namespace
