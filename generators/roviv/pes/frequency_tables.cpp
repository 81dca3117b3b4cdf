// One-variable statistics of a frequency table: equally spaced values
// (ungrouped data) or classes of equal, even width (grouped data), each with a
// different frequency. The solution gives the measures and the table's bar
// chart or histogram as a figure.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/roviv/pes/frequency_chart.h"
#include "generators/roviv/pes/pes_routines.h"
#include "platform/figure_canvas.h"

namespace pes {

using namespace kit;

namespace {

// A run of count spaces, or none when count is negative, so padding for a long text adds nothing.
std::string Spaces(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// Rounded to three decimals and written as a number.

}  // namespace

// With a group size above 1, the group position picks the row count: 0–33 gives 4, 34–67 gives 5
// and 68–100 gives 6. A single problem, or a position outside 0–100, draws 4 to 6.
int RowCount() {
  const int groupSize = static_cast<int>(Ctx().ProbGroupSize);
  const int k = GroupPosition();
  if (groupSize > 1) {
    if (k >= 0 && k <= 33) return 4;
    if (k >= 34 && k <= 67) return 5;
    if (k > 67 && k <= 100) return 6;
  }
  return static_cast<int>(WholeInRange(4, 6));
}

namespace {

// Frequencies 1 to 9, all different (n <= 6 of nine values).
int DrawNewFrequency(const std::vector<int>& taken) {
  // Redraws from 1 to 9 until the value is not yet taken; RowCount gives at most six rows, so at
  // least three values stay free and the loop ends.
  int f = 0;
  RedrawUntil([&] {
    f = static_cast<int>(WholeInRange(1, 9));
    for (int t : taken)
      if (t == f) return false;
    return true;
  });
  return f;
}

// The bars' colours, as red, green, blue.
constexpr std::int32_t kBarColours[][2] = {{platform::Rgb(128, 128, 255), platform::Rgb(90, 90, 230)},
                                           {platform::Rgb(80, 200, 80), platform::Rgb(60, 160, 60)},
                                           {platform::Rgb(220, 90, 90), platform::Rgb(180, 60, 60)}};

}  // namespace

void UngroupedStatistics(MeasureSet measures) {
  ProblemContext& ctx = Ctx();
  const int n = RowCount();
  ctx.ProbStatement = ModuleText(measures == MeasureSet::MD ? "Estad_1var_NoagrupMD" : "Estad_1var_NoagrupM") + ":&LF";
  ctx.ProbStatement +=
      "&SP=10:" + markup::Ruled("     " + markup::Italic("x") + "_i             " + markup::Italic("&FA") + "_i    ") +
      "&LF";
  // c is the step between consecutive values, from 1 to 10.
  const int c = static_cast<int>(WholeInRange(1, 10));
  int start = static_cast<int>(RandomInRange(0, 30, 1, false));
  if (DrawAbove(0.7)) start = -c;  // the first value is 0

  // Index 0 holds the value before the first and a cumulative frequency of 0, so x[i - 1] and F[i
  // - 1] also work for i = 1.
  std::vector<int> x(static_cast<size_t>(n) + 1), f(static_cast<size_t>(n) + 1), F(static_cast<size_t>(n) + 1);
  std::vector<int> taken;
  x[0] = start;
  int maxf = 0, mode = 0, N = 0;
  double sumFx = 0, sumFx2 = 0;
  for (int i = 1; i <= n; ++i) {
    x[i] = x[i - 1] + c;
    f[i] = DrawNewFrequency(taken);
    taken.push_back(f[i]);
    // All frequencies differ, so the strict comparison finds a single mode.
    if (f[i] > maxf) maxf = f[i], mode = x[i];
    sumFx += f[i] * x[i];
    // The cast to double comes before squaring, so f·x² is not computed in int.
    sumFx2 += static_cast<double>(f[i]) * x[i] * x[i];
    N += f[i];
    F[i] = F[i - 1] + f[i];
    const std::string xs = std::to_string(x[i]), fs = std::to_string(f[i]);
    // Two spaces are added for each digit short of three, which right-aligns the value and the
    // frequency in their columns.
    ctx.ProbStatement += "&SP=11:" + Spaces(6 - 2 * Length(xs)) + xs + "&SP=20:" + Spaces(6 - 2 * Length(fs)) + fs + "&LF";
  }
  ctx.ProbStatement += "&SP=10:" +
                       markup::Segment("&FC=Blanco:     " + markup::Italic("x") + "_i             " +
                                       markup::Italic("&FA") + "_i    &FC=Negro:") +
                       "&LF";

  const double mean = sumFx / N;
  // fabs keeps a tiny negative variance caused by rounding out of sqrt.
  const double deviation = std::sqrt(std::fabs(sumFx2 / N - mean * mean));
  double meanDeviation = 0;
  for (int i = 1; i <= n; ++i) meanDeviation += std::fabs(x[i] - mean) * f[i];
  meanDeviation /= N;
  // The middle of the data: between two values when a cumulative frequency is exactly half.
  double median = 0;
  for (int i = 1; i <= n; ++i) {
    // F[n] equals N, so equality can never happen at i = n and x[i + 1] stays in range. For
    // example, N = 20 with F[2] = 10 gives the mean of x[2] and x[3].
    if (2 * F[i] == N) {
      median = (x[i] + x[i + 1]) / 2.0;
      break;
    }
    if (2 * F[i] > N) {
      median = x[i];
      break;
    }
  }

  std::string line = "&SP=10: " + markup::Bar(markup::Italic("x")) + " = " + Decimals(mean, 3) + "    " +
                     markup::Italic("Me") + " = " + Number(median) + "    " + markup::Italic("Mo") + " = " +
                     Number(mode);
  // The MD set adds the standard deviation, the mean deviation and the coefficient of variation,
  // deviation / mean.
  if (measures == MeasureSet::MD)
    line += "    " + markup::Italic("&DT") + " = " + Decimals(deviation, 3) + "    " + markup::Italic("DM") + " = " +
            Decimals(meanDeviation, 3) + "    " + markup::Italic("CV") + " = " + Decimals(deviation / mean, 3);

  // A bar 3 mm wide in the middle of each value's 6.5 mm, all in one colour.
  FrequencyChart chart{maxf, 6.5 * n, {}, {}};
  // One colour pair is drawn, and its first colour is used for every bar.
  const std::int32_t colour = kBarColours[static_cast<int>(WholeInRange(1, 3)) - 1][0];
  for (int i = 1; i <= n; ++i) {
    // Value i sits at the centre of its 6.5 mm slot: i = 1 lies at 3.25 mm, with its bar from 1.75
    // to 4.75 mm.
    const double middle = 6.5 * (i - 0.5);
    chart.Bars.push_back({middle - 1.5, middle + 1.5, f[i], colour});
    chart.Labels.push_back({middle, std::to_string(x[i])});
  }
  const std::string picture = "&SP=10:" + DrawFrequencyChart(chart);
  ctx.ProbSolution = line + "&LF" + picture + "&LF";
}

void GroupedStatistics(MeasureSet measures) {
  ProblemContext& ctx = Ctx();
  // s chooses what the MDQ set asks: s == 1 names a percentile or quartile to find, and any other
  // s gives that value and asks for the percentage below it.
  const int s = VariantSubKind(2, 1);
  ctx.ProbStatement.clear();
  const int n = RowCount();

  // The position measure: a percentile (never the 50th) or a quartile.
  int divisor = 100;
  int p = static_cast<int>(WholeInRange(5, 95));
  // A second draw may replace p; 50 becomes 40, so the percentile never coincides with the median.
  if (DrawAbove(0.5)) p = static_cast<int>(RandomInRange(5, 95, 5, true));
  if (p == 50) p = 40;
  // Quartiles occur only when s == 1, so the percentage question always works with a percentile
  // and divisor 100.
  if (DrawAbove(0.5) && s == 1) divisor = 4, p = static_cast<int>(RandomInRange(1, 3, 2, true));
  const std::string label = ModuleText(divisor == 100 ? "Percentil" : "Cuartil") + " " + std::to_string(p);

  const std::string interval = ModuleText("Intervalo");
  std::string table =
      "&SP=10:" + markup::Ruled("  " + interval + "          " + markup::Italic("&FA") + "_i   ") + "&LF";
  int w = static_cast<int>(WholeInRange(5, 20));
  // An even width keeps every class mark (L + R) / 2 a whole number.
  if (w % 2 == 1) ++w;
  int start = static_cast<int>(RandomInRange(0, 90, 5, false));
  if (DrawAbove(0.7)) start = -w;  // the first class starts at 0

  // f has n + 2 slots, so f[0] and f[n + 1] stay 0 and the mode formula can read the neighbours of
  // the first and last class.
  std::vector<int> L(static_cast<size_t>(n) + 1), R(static_cast<size_t>(n) + 1), f(static_cast<size_t>(n) + 2),
      F(static_cast<size_t>(n) + 1);
  std::vector<int> taken;
  L[0] = start;
  int maxf = 0, m = 0, N = 0;
  double sumFM = 0, sumFM2 = 0;
  for (int i = 1; i <= n; ++i) {
    L[i] = L[i - 1] + w;
    R[i] = L[i] + w;
    const double mark = (L[i] + R[i]) / 2.0;
    f[i] = DrawNewFrequency(taken);
    taken.push_back(f[i]);
    if (f[i] > maxf) maxf = f[i], m = i;
    sumFM += f[i] * mark;
    sumFM2 += f[i] * mark * mark;
    N += f[i];
    F[i] = F[i - 1] + f[i];
    const std::string fs = std::to_string(f[i]);
    table += "&SP=11:[" + std::to_string(L[i]) + ", " + std::to_string(R[i]) + ")&SP=23:" + Spaces(6 - 2 * Length(fs)) +
             fs + "&LF";
  }
  table += "&SP=10:" +
           markup::Segment("&FC=Blanco:  " + interval + "          " + markup::Italic("&FA") + "_i   &FC=Negro:") +
           "&LF";

  const double mean = sumFM / N;
  const double deviation = std::sqrt(std::fabs(sumFM2 / N - mean * mean));
  // The value below which a share of the data lies, by interpolation inside its class.
  const auto Below = [&](double count) {
    // Finds the first class whose cumulative frequency reaches count and interpolates linearly
    // inside it. For N = 20, F[1] = 4, F[2] = 11 and count 10, it gives L[2] + 6w/7. Since F[n] =
    // N, the search stops by class n.
    int i = 1;
    while (i < n && F[i] < count) ++i;
    return L[i] + (count - F[i - 1]) * w / f[i];
  };
  const double median = Below(N / 2.0);
  const double position = Below(static_cast<double>(p) * N / divisor);
  // The mode lies inside the modal class m: with f[m - 1] = 3, f[m] = 7 and f[m + 1] = 2, it lies
  // 4/9 of w above L[m]. Because f[m] is the strict maximum, the divisor stays positive.
  const double mode = L[m] + w * static_cast<double>(f[m] - f[m - 1]) / (2 * f[m] - f[m - 1] - f[m + 1]);

  std::string statement;
  if (measures == MeasureSet::MDQ && s == 1) {
    statement = txt::ReplaceAll(ModuleText("Estad_1var_Agrup") + ":&LF", "%Q%", label);
  } else if (measures == MeasureSet::MDQ) {
    // The statement shows the value of percentile p, and the solution gives back p as a
    // percentage.
    statement = txt::ReplaceAll(ModuleText("Estad_1var_Agrup_PctgDebajo") + ":&LF", "%V%", Decimals(position, 3));
  } else {
    statement = ModuleText(measures == MeasureSet::MD ? "Estad_1var_AgrupMD" : "Estad_1var_AgrupM") + ":&LF";
  }
  ctx.ProbStatement = statement + table;

  std::string line = "&SP=10: " + markup::Bar(markup::Italic("x")) + " = " + Decimals(mean, 3);
  if (measures == MeasureSet::MDQ) {
    line += "      " + markup::Italic("Me") + " = " + Decimals(median, 3) + "      " + markup::Italic("Mo") + " = " +
            Decimals(mode, 3) + "      " + markup::Italic("&DT") + " = " + Decimals(deviation, 3) + "      ";
    if (s == 1) {
      const std::string t = std::to_string(p);
      std::string subscript;
      // Each digit gets its own subscript mark, so 25 becomes _2_5.
      for (char digit : t) subscript += std::string("_") + digit;
      line += (divisor == 100 ? markup::Italic("P") : markup::Italic("Q")) + subscript + " = " + Decimals(position, 3);
    } else {
      line += Number(p) + "& %";
    }
  } else if (measures == MeasureSet::MD) {
    line += "      " + markup::Italic("&DT") + " = " + Decimals(deviation, 3);
  }
  line += "&LF";

  // Adjacent bars 6.3 mm wide from 2 mm right of the frequency axis, in two
  // colours by turns; every class boundary under the edge it marks.
  constexpr double kFirstEdge = 2, kBarWidth = 6.3;
  // The value axis is 6.5n + 2.3 mm long, and the first label, the lower boundary of class 1,
  // stands at the first bar's left edge.
  FrequencyChart histogram{maxf, 6.5 * n + 2.3, {}, {{kFirstEdge, std::to_string(L[1])}}};
  const int pair = static_cast<int>(WholeInRange(1, 3)) - 1;
  for (int i = 1; i <= n; ++i) {
    const double left = kFirstEdge + kBarWidth * (i - 1);
    // Odd classes take the pair's first colour and even classes its second. Each right edge
    // carries the upper boundary R[i], which is also the lower boundary of the next class.
    histogram.Bars.push_back({left, left + kBarWidth, f[i], kBarColours[pair][i % 2 == 1 ? 0 : 1]});
    histogram.Labels.push_back({left + kBarWidth, std::to_string(R[i])});
  }
  const std::string picture = "&SP=10:" + DrawFrequencyChart(histogram);
  ctx.ProbSolution = line + picture + "&LF";
}

}  // namespace pes
