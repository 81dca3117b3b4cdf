// The frequency-table problems checked from the printed table alone: the
// measures worked out here with exact fractions (interpolation inside the
// classes for grouped data), the chart read back from its picture (bars 4 mm a
// unit high, level with their frequency's label), and the rows a group of
// problems gets.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "core/services/exact_integers.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "tests/generators/common/generated_problems.h"
#include "tests/generators/common/problem_checks.h"
#include "tests/test_support.h"

namespace {

class StatisticsTablesTest : public gen_test::GeneratorsTest {
};

struct Row {
  int Low, High, Frequency;  // ungrouped: Low = High = the value
};

std::vector<Row> Table(const std::string& statement) {
  static const std::regex kValue(R"(&SP=11: *(-?\d+)&SP=20: *(\d+)&LF)");
  static const std::regex kClass(R"(&SP=11:\[(-?\d+), (-?\d+)\)&SP=23: *(\d+)&LF)");
  std::vector<Row> rows;
  for (std::sregex_iterator it(statement.begin(), statement.end(), kValue), end; it != end; ++it)
    rows.push_back({std::stoi((*it)[1]), std::stoi((*it)[1]), std::stoi((*it)[2])});
  for (std::sregex_iterator it(statement.begin(), statement.end(), kClass), end; it != end; ++it)
    rows.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
  return rows;
}

// The value after "label = " in the measures line (the number as printed, "&." its point).
double Measure(const std::string& solution, const std::string& label) {
  const size_t at = solution.find(label + " = ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << label << " in " << solution;
    return NAN;
  }
  static const std::regex kNumber(R"(^-?\d+(&\.\d+)?)");
  std::smatch m;
  const std::string rest = solution.substr(at + label.size() + 3);
  if (!std::regex_search(rest, m, kNumber)) return NAN;
  return std::stod(txt::ReplaceAll(m.str(), "&.", "."));
}

// x rounded half up to three decimals, as a double.
double ThreeDecimals(const Rational& x) {
  const Rational scaled = x * Rational(1000) + Rational(1, 2);
  return std::floor(scaled.ToDouble()) / 1000;
}

double ThreeDecimals(double x) { return std::floor(x * 1000 + 0.5) / 1000; }

// The chart of a solution read back from its picture: the axes, the bars and
// the frequency labels, in pixel rows and columns of the picture.
struct ChartReading {
  double WidthMm = 0, HeightMm = 0;  // as the markup places the picture
  QImage Image;
  double AxisColumn = 0, ZeroRow = 0;  // the middle lines of the two axes
  int AxisTop = 0, AxisEnd = 0;        // first row and last column + 1 of the axes' ink
  struct Bar {
    int Left = 0, Right = 0, Top = 0;  // columns [Left, Right), first row
  };
  std::vector<Bar> Bars;
  std::vector<double> LabelRows;  // centres of the frequency labels' ink, 1 first
};

bool Close(QRgb p, int r, int g, int b, int tolerance) {
  return std::abs(qRed(p) - r) <= tolerance && std::abs(qGreen(p) - g) <= tolerance &&
         std::abs(qBlue(p) - b) <= tolerance;
}
bool AxisInk(QRgb p) { return Close(p, 96, 96, 128, 24); }
bool TextInk(QRgb p) { return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110; }

// Which of the six bar colours a pixel shows, or -1.
int BarColour(QRgb p) {
  static const int kColours[6][3] = {{128, 128, 255}, {90, 90, 230}, {80, 200, 80},
                                     {60, 160, 60},   {220, 90, 90}, {180, 60, 60}};
  for (int k = 0; k < 6; ++k)
    if (Close(p, kColours[k][0], kColours[k][1], kColours[k][2], 20)) return k;
  return -1;
}

// The middle of the rows (or columns) whose count reaches half the largest:
// the axis, two pixels thick.
double Middle(const std::vector<int>& counts) {
  const int most = *std::max_element(counts.begin(), counts.end());
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(counts.size()); ++i)
    if (counts[static_cast<size_t>(i)] * 2 >= most) {
      if (first < 0) first = i;
      last = i;
    }
  return (first + last + 1) / 2.0;
}

ChartReading ReadChart(const std::string& solution) {
  ChartReading c;
  static const std::regex kPicture(R"(&SP=10:#IMG\('([^']+)'DXmm=([\d.]+):DYmm=([\d.]+):#IMG\)&LF$)");
  std::smatch m;
  if (!std::regex_search(solution, m, kPicture)) {
    ADD_FAILURE() << "no chart at the end of " << solution;
    return c;
  }
  c.WidthMm = std::stod(m[2]), c.HeightMm = std::stod(m[3]);
  c.Image = QImage(QString::fromStdString((platform::QlTempFolder() / m[1].str()).string()));
  const QImage& im = c.Image;
  if (im.isNull()) {
    ADD_FAILURE() << "cannot read " << m[1];
    return c;
  }
  std::vector<int> rows(static_cast<size_t>(im.height())), columns(static_cast<size_t>(im.width()));
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x)
      if (AxisInk(im.pixel(x, y))) ++rows[static_cast<size_t>(y)], ++columns[static_cast<size_t>(x)];
  c.ZeroRow = Middle(rows), c.AxisColumn = Middle(columns);
  const int axisX = static_cast<int>(c.AxisColumn), zero = static_cast<int>(c.ZeroRow);
  c.AxisTop = zero;
  while (c.AxisTop > 0 && AxisInk(im.pixel(axisX, c.AxisTop - 1))) --c.AxisTop;
  for (int x = axisX; x < im.width(); ++x)
    if (AxisInk(im.pixel(x, zero))) c.AxisEnd = x + 1;

  // Bars: runs of one colour along a row just above the value axis.
  int run = -1;
  for (int x = axisX + 2; x < im.width(); ++x) {
    const int colour = BarColour(im.pixel(x, zero - 4));
    if (colour != run && run >= 0) c.Bars.back().Right = x;
    if (colour != run && colour >= 0) c.Bars.push_back({x, x, 0});
    run = colour;
  }
  // A bar's top: the first row nearer its colour than the white above it.
  for (ChartReading::Bar& b : c.Bars) {
    const int middle = (b.Left + b.Right) / 2;
    const QRgb colour = im.pixel(middle, zero - 4);
    const auto distance = [](QRgb p, QRgb q) {
      return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    };
    const QRgb white = qRgb(255, 255, 255);
    for (; b.Top < zero; ++b.Top) {
      const QRgb p = im.pixel(middle, b.Top);
      if (distance(p, colour) <= distance(p, white)) break;
    }
  }

  // Labels: the runs of rows with text ink left of the ticks, from the top
  // label's reach down to the value axis.
  int inkFrom = -1;
  for (int y = std::max(0, c.AxisTop - 20); y <= zero + 5; ++y) {
    bool ink = false;
    for (int x = 0; x < axisX - 14 && !ink; ++x) ink = TextInk(im.pixel(x, y));
    if (ink && inkFrom < 0) inkFrom = y;
    if (!ink && inkFrom >= 0) c.LabelRows.insert(c.LabelRows.begin(), (inkFrom + y) / 2.0), inkFrom = -1;
  }
  return c;
}

// The chart against the table: a bar 4 mm high a unit of frequency on the
// page, ending level with the centre of its frequency's label; every label k
// centred 4k mm above the value axis; the axes as long as the scale and the
// table need.
void ExpectChart(const std::string& solution, const std::vector<Row>& rows, bool grouped) {
  const ChartReading c = ReadChart(solution);
  if (c.Image.isNull()) return;
  constexpr double kPxPerMm = 10, kUnit = 4 * kPxPerMm, kClose = 1;  // a tenth of a millimetre
  EXPECT_NEAR(c.Image.width(), c.WidthMm * kPxPerMm, 0.5);
  EXPECT_NEAR(c.Image.height(), c.HeightMm * kPxPerMm, 0.5);
  int maxf = 0;
  for (const Row& r : rows) maxf = std::max(maxf, r.Frequency);
  EXPECT_NEAR(c.ZeroRow - c.AxisTop, kUnit * maxf, 2) << solution;
  EXPECT_NEAR(c.AxisEnd - c.AxisColumn, kPxPerMm * (6.5 * static_cast<double>(rows.size()) + (grouped ? 2.3 : 0)), 2)
      << solution;
  ASSERT_EQ(c.LabelRows.size(), static_cast<size_t>(maxf)) << solution;
  for (int k = 1; k <= maxf; ++k)
    EXPECT_NEAR(c.ZeroRow - c.LabelRows[static_cast<size_t>(k - 1)], kUnit * k, kClose) << "label " << k;
  ASSERT_EQ(c.Bars.size(), rows.size()) << solution;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ChartReading::Bar& b = c.Bars[i];
    const int f = rows[i].Frequency;
    EXPECT_NEAR(b.Right - b.Left, (grouped ? 6.3 : 3) * kPxPerMm, 2) << "bar " << i;
    EXPECT_NEAR(c.ZeroRow - b.Top, kUnit * f, kClose) << "bar " << i;
    EXPECT_NEAR(b.Top, c.LabelRows[static_cast<size_t>(f - 1)], kClose) << "bar " << i << " of frequency " << f;
    // Histogram bars touch; bars of single values stand apart.
    if (i > 0) {
      EXPECT_NEAR(b.Left - c.Bars[i - 1].Right, grouped ? 0 : 3.5 * kPxPerMm, 2) << "bar " << i;
    }
  }
}

TEST_F(StatisticsTablesTest, UngroupedMeasuresFromThePrintedTable) {
  for (int type : {1, 29}) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", type, 0, 5, seed);
      const auto rows = Table(p.Statement);
      ASSERT_TRUE(rows.size() >= 4 && rows.size() <= 6) << p.Statement;
      long long N = 0, sumFx = 0, sumFx2 = 0;
      std::set<int> frequencies;
      const Row* modal = &rows[0];
      for (const Row& r : rows) {
        N += r.Frequency, sumFx += static_cast<long long>(r.Frequency) * r.Low,
            sumFx2 += static_cast<long long>(r.Frequency) * r.Low * r.Low;
        EXPECT_TRUE(frequencies.insert(r.Frequency).second) << p.Statement;
        if (r.Frequency > modal->Frequency) modal = &r;
        EXPECT_EQ(r.Low - rows[0].Low, (rows[1].Low - rows[0].Low) * static_cast<int>(&r - &rows[0]));
      }
      EXPECT_GE(rows[0].Low, 0);
      const Rational mean(sumFx, N);
      EXPECT_DOUBLE_EQ(Measure(p.Solution, "#SED(&+Ix&-I#SED)"), ThreeDecimals(mean)) << p.Solution;
      EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+IMo&-I"), modal->Low);
      // The median: halfway between two values when the cumulative frequency is exactly N/2.
      long long F = 0;
      double median = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        F += rows[i].Frequency;
        if (2 * F == N) { median = (rows[i].Low + rows[i + 1].Low) / 2.0; break; }
        if (2 * F > N) { median = rows[i].Low; break; }
      }
      EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+IMe&-I"), median) << p.Statement;
      if (type == 1) {
        const Rational variance = Rational(sumFx2, N) - mean * mean;
        const double deviation = std::sqrt(variance.ToDouble());
        EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+I&DT&-I"), ThreeDecimals(deviation));
        Rational spread(0);
        for (const Row& r : rows) {
          const Rational d = Rational(r.Low) - mean;
          spread = spread + (d.Sign() < 0 ? -d : d) * Rational(r.Frequency);
        }
        EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+IDM&-I"), ThreeDecimals(spread / Rational(N)));
        EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+ICV&-I"), ThreeDecimals(deviation / mean.ToDouble()));
      } else {
        EXPECT_EQ(p.Solution.find("&DT"), std::string::npos);
      }
      ExpectChart(p.Solution, rows, false);
    }
  }
}

TEST_F(StatisticsTablesTest, GroupedMeasuresByInterpolationInsideTheClasses) {
  for (int type : {2, 30, 31}) {
    for (int variant = 0; variant < 60; ++variant) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", type, variant, 5, 700 + static_cast<std::uint64_t>(variant));
      const auto rows = Table(p.Statement);
      ASSERT_TRUE(rows.size() >= 4 && rows.size() <= 6) << p.Statement;
      const int w = rows[0].High - rows[0].Low;
      EXPECT_TRUE(w % 2 == 0 && w >= 6 && w <= 20) << p.Statement;
      long long N = 0;
      Rational sumFM(0), sumFM2(0);
      size_t m = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        const Rational mark(rows[i].Low + rows[i].High, 2);
        N += rows[i].Frequency;
        sumFM = sumFM + mark * Rational(rows[i].Frequency);
        sumFM2 = sumFM2 + mark * mark * Rational(rows[i].Frequency);
        if (rows[i].Frequency > rows[m].Frequency) m = i;
        if (i > 0) { EXPECT_EQ(rows[i].Low, rows[i - 1].High); }
      }
      const Rational mean = sumFM / Rational(N);
      const std::string where = p.Statement + " | " + p.Solution;
      EXPECT_DOUBLE_EQ(Measure(p.Solution, "#SED(&+Ix&-I#SED)"), ThreeDecimals(mean)) << where;
      const double deviation = std::sqrt((sumFM2 / Rational(N) - mean * mean).ToDouble());
      if (type != 30) { EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+I&DT&-I"), ThreeDecimals(deviation)) << where; }
      ExpectChart(p.Solution, rows, true);
      if (type != 2) continue;
      // The value below which `count` of the data lie.
      const auto below = [&](const Rational& count) {
        long long F = 0;
        size_t i = 0;
        while (i + 1 < rows.size() && Rational(F + rows[i].Frequency) < count) F += rows[i++].Frequency;
        return Rational(rows[i].Low) + (count - Rational(F)) * Rational(w, rows[i].Frequency);
      };
      EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+IMe&-I"), ThreeDecimals(below(Rational(N, 2)))) << where;
      const int before = m == 0 ? 0 : rows[m - 1].Frequency, after = m + 1 == rows.size() ? 0 : rows[m + 1].Frequency;
      const Rational mode = Rational(rows[m].Low) + Rational(w * (rows[m].Frequency - before),
                                                             2 * rows[m].Frequency - before - after);
      EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+IMo&-I"), ThreeDecimals(mode)) << where;
      std::smatch q;
      static const std::regex kPosition(R"(&\+I(P|Q)&-I((?:_\d)+) = )");
      if (std::regex_search(p.Solution, q, kPosition)) {
        EXPECT_EQ(variant % 2, 0) << where;
        const int order = std::stoi(txt::ReplaceAll(q[2].str(), "_", ""));
        const int divisor = q[1] == "P" ? 100 : 4;
        EXPECT_TRUE(divisor == 4 ? order == 1 || order == 3 : order >= 5 && order <= 95 && order != 50) << where;
        EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+I" + q[1].str() + "&-I" + q[2].str()),
                         ThreeDecimals(below(Rational(order * N, divisor))))
            << where;
      } else {
        // The share below a printed value: the answer p % puts that value at the p-th percentile.
        EXPECT_EQ(variant % 2, 1) << where;
        static const std::regex kShare(R"((\d+)& %&LF)");
        static const std::regex kValue(R"(below (-?\d+(?:&\.\d+)?))");
        std::smatch share, value;
        ASSERT_TRUE(std::regex_search(p.Solution, share, kShare)) << where;
        ASSERT_TRUE(std::regex_search(p.Statement, value, kValue)) << where;
        const int percent = std::stoi(share[1]);
        EXPECT_TRUE(percent >= 5 && percent <= 95 && percent != 50) << where;
        EXPECT_DOUBLE_EQ(std::stod(txt::ReplaceAll(value[1].str(), "&.", ".")),
                         ThreeDecimals(below(Rational(percent * N, 100))))
            << where;
      }
    }
  }
}

TEST_F(StatisticsTablesTest, AGroupOfThreeGetsFourFiveAndSixRows) {
  for (int type : {1, 2, 29, 30, 31}) {
    for (int index = 1; index <= 3; ++index) {
      const auto p = gen_test::Generate("ANEU_MATE_PES", type, 0, 5, 40 + static_cast<std::uint64_t>(index), 3, index);
      EXPECT_EQ(Table(p.Statement).size(), static_cast<size_t>(3 + index)) << type;
    }
    // A pair gets five and six; a damaged group size of 00 is a problem alone.
    EXPECT_EQ(Table(gen_test::Generate("ANEU_MATE_PES", type, 0, 5, 1, 2, 1).Statement).size(), 5u);
    EXPECT_EQ(Table(gen_test::Generate("ANEU_MATE_PES", type, 0, 5, 1, 2, 2).Statement).size(), 6u);
    const auto alone = gen_test::Generate("ANEU_MATE_PES", type, 0, 5, 1, 0, 0);
    gen_test::ExpectCleanProblem(alone, "group size 00");
    EXPECT_GE(Table(alone.Statement).size(), 4u);
  }
}

}  // namespace
