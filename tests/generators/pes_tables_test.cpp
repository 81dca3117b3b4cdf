// The frequency-table problems checked from the printed table alone: the
// measures worked out here with exact fractions (interpolation inside the
// classes for grouped data), the chart's bars 4 mm a unit high and its axes,
// and the rows a group of problems gets.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

#include "core/services/exact_integers.h"
#include "core/text/text_util.h"
#include "generators/registry.h"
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

void ExpectChart(const std::string& solution, const std::vector<Row>& rows, bool grouped) {
  int maxf = 0;
  for (const Row& r : rows) maxf = std::max(maxf, r.Frequency);
  EXPECT_NE(solution.find("&FF=REC,0.2,-" + std::to_string(4 * maxf) + ":"), std::string::npos) << solution;
  static const char* const kAxis[] = {"26", "32.5", "39", "28.3", "34.8", "41.3"};
  EXPECT_NE(solution.find(std::string("&FF=REC,") + kAxis[rows.size() - 4 + (grouped ? 3 : 0)] + ",0.2:"),
            std::string::npos)
      << solution;
  static const std::regex kBar(R"(&FF=REC,-(3|6\.3),-(\d+):)");
  std::vector<int> heights;
  for (std::sregex_iterator it(solution.begin(), solution.end(), kBar), end; it != end; ++it) {
    EXPECT_EQ((*it)[1], grouped ? "6.3" : "3");
    heights.push_back(std::stoi((*it)[2]));
  }
  ASSERT_EQ(heights.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(heights[i], 4 * rows[i].Frequency);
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
        if (i > 0) EXPECT_EQ(rows[i].Low, rows[i - 1].High);
      }
      const Rational mean = sumFM / Rational(N);
      const std::string where = p.Statement + " | " + p.Solution;
      EXPECT_DOUBLE_EQ(Measure(p.Solution, "#SED(&+Ix&-I#SED)"), ThreeDecimals(mean)) << where;
      const double deviation = std::sqrt((sumFM2 / Rational(N) - mean * mean).ToDouble());
      if (type != 30) EXPECT_DOUBLE_EQ(Measure(p.Solution, "&+I&DT&-I"), ThreeDecimals(deviation)) << where;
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
