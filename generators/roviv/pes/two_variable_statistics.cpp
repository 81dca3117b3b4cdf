// Two-variable statistics: a table of four to six pairs with a roughly linear
// trend in one of four settings; means, deviations, covariance, correlation,
// the regression line of y on x, an estimate, and the scatter diagram drawn
// on the figure canvas.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/figures/picture_markup.h"
#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/roviv/pes/pes_routines.h"
#include "platform/figure_canvas.h"

namespace pes {

using namespace kit;

namespace {

// A negative count gives an empty string instead of an invalid length.
std::string Spaces(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

// The cell adds two spaces for each missing character up to three. For example, "7" gets 4 spaces,
// while "150" and "-120" get none.
std::string Cell(int v) {
  const std::string text = std::to_string(v);
  return Spaces(6 - 2 * static_cast<int>(text.size())) + text;
}


// The grid step of an axis from the spread of its values.
double GridStep(double spread) {
  // For example, a spread of 42 gives a step of 5, and a spread of 100 or more gives 20.
  if (spread < 10) return 1;
  if (spread < 50) return 5;
  if (spread < 100) return 10;
  return 20;
}

// Key names the statement's module text, which carries the %XE% placeholder. Unit is appended to
// the estimate in answer c.
struct Setting {
  const char* Key;
  const char* Unit;
};
// The order follows the setting number, because the array is read at index setting − 1.
constexpr Setting kSettings[] = {{"Estad_2var_Generica", ""},
                                 {"Estad_2var_Peso_Estat", " kg"},
                                 {"Estad_2var_Altura_EdadArbol", " cm"},
                                 {"Estad_2var_Masa_EdadAves", " g"}};

// The scatter diagram with the regression line; returns the picture's markup.
std::string ScatterFigure(const std::vector<int>& x, const std::vector<int>& y, double slope, double intercept) {
  // Taking front and back as the x range relies on x increasing strictly, since each pair adds a
  // >= 1.
  double xMin = x.front(), xMax = x.back();
  // The y range covers every pair, so no point of the table falls off the picture.
  double yMin = *std::min_element(y.begin(), y.end()), yMax = *std::max_element(y.begin(), y.end());
  const double gx = GridStep(xMax - xMin), gy = GridStep(yMax - yMin);
  // The low end moves down one step and then rounds to a multiple of the step. For example, xMin =
  // 23 with gx = 5 gives floor(4.1)·5 = 20.
  xMin = std::floor((xMin - gx) / gx + 0.5) * gx;
  yMin = std::floor((yMin - gy) / gy + 0.5) * gy;
  xMax += gx;
  yMax += gy;
  constexpr double kWidth = 800, kHeight = 640, kLeft = 55, kBottom = 34;
  const PlotMapping map =
      PlotGraph(kWidth, kHeight, kLeft, kBottom, xMin, xMax, yMin, yMax, gx, gy, true, false, "X", "Y");
  platform::FigureCanvas& c = platform::PicDIRU();
  c.SetDrawWidth(6);
  const double step = 0.5 / map.E;  // half a pixel
  const auto steps = static_cast<long>(std::ceil((xMax - xMin) / step));
  // The regression line is set pixel by pixel across the x range. Only points whose row lies
  // between 0 and kHeight − kBottom are drawn, which keeps the line out of the bottom margin.
  for (long k = 0; k <= steps; ++k) {
    const double v = xMin + k * step;
    const double row = map.Row(slope * v + intercept);
    if (row >= 0 && row <= kHeight - kBottom) c.PSet(map.Column(v), row, platform::Rgb(255, 0, 0));
  }
  c.SetDrawWidth(4);
  // Each pair gets a circle of radius 8, drawn after the line so the circles show on top of it.
  for (size_t i = 0; i < x.size(); ++i) c.Circle(map.Column(x[i]), map.Row(y[i]), 8, platform::Rgb(0, 0, 255));
  return PictureMarkup(SaveFigureAsJpeg(), 75, 60);
}

}  // namespace

// The flow is: draw the trend parameters, the estimate point and the pairs; then write the table
// into the statement, work the sums into the measures, and write answers a to d into the solution.
void TwoVariableStatistics() {
  ProblemContext& ctx = Ctx();
  const int n = RowCount();
  const int setting = VariantSubKind(4, 1);
  int a = 0, x0 = 0, b = 0, y0 = 0;
  switch (setting) {
    case 1:
      // In setting 1 the start values are sometimes replaced by −a and −b, which makes the first x
      // exactly 0 and the first y start from a base of 0. A negative b gives a falling trend.
      a = static_cast<int>(WholeInRange(1, 10));
      x0 = static_cast<int>(RandomInRange(0, 50, 1, false));
      if (DrawAbove(0.7)) x0 = -a;
      b = static_cast<int>(WholeInRange(4, 10));
      if (DrawAbove(0.6)) b = -b;
      y0 = static_cast<int>(RandomInRange(0, 60, 1, false));
      if (DrawAbove(0.6)) y0 = -b;
      break;
    case 2:
      a = static_cast<int>(WholeInRange(5, 8)), x0 = static_cast<int>(WholeInRange(120, 160));
      b = static_cast<int>(WholeInRange(4, 10)), y0 = static_cast<int>(WholeInRange(40, 60));
      break;
    case 3:
      a = static_cast<int>(WholeInRange(2, 8)), x0 = static_cast<int>(WholeInRange(1, 6));
      b = static_cast<int>(RandomInRange(30, 100, 5, true)), y0 = static_cast<int>(WholeInRange(20, 90));
      break;
    default:
      a = static_cast<int>(WholeInRange(2, 8)), x0 = static_cast<int>(WholeInRange(2, 15));
      b = static_cast<int>(WholeInRange(4, 40)), y0 = static_cast<int>(WholeInRange(20, 90));
      break;
  }
  // The estimate point lies strictly between two values of x (beyond the last for j >= n).
  const double j = WholeInRange(1, 6);
  // When a is 1, the offset is 0.5, because the range 1 to a − 1 would be empty. For example, a =
  // 5, x0 = 120, j = 2 and d = 3 give xE = 133, which lies between x = 130 and 135.
  const double d = a == 1 ? 0.5 : WholeInRange(1, a - 1);
  const double xE = a * j + x0 + d;

  const Setting& s = kSettings[setting - 1];
  // The estimate point is printed into the statement through the %XE% placeholder.
  ctx.ProbStatement = txt::ReplaceAll(ModuleText(s.Key) + "&LF", "%XE%", Number(xE));
  ctx.ProbStatement +=
      "&SP=10:" + markup::Ruled("     " + markup::Italic("x") + "_i             " + markup::Italic("y") + "_i    ") +
      "&LF";

  // The pairs; drawn again in the rare case where every y is the same (no
  // spread, no correlation to find).
  std::vector<int> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
  // x rises by exactly a each time. y rises by b plus a drawn amount between −3 and 9, so the
  // trend is roughly linear with scatter.
  RedrawUntil([&] {
    int px = x0, py = y0;
    for (int i = 0; i < n; ++i) {
      px += a;
      py += b + static_cast<int>(RandomInRange(-3, 9, 1, false));
      x[static_cast<size_t>(i)] = px, y[static_cast<size_t>(i)] = py;
    }
    return *std::min_element(y.begin(), y.end()) != *std::max_element(y.begin(), y.end());
  });
  double sx = 0, sx2 = 0, sy = 0, sy2 = 0, sxy = 0;
  // The sums are gathered in the same loop that prints each row.
  for (int i = 0; i < n; ++i) {
    const double xi = x[static_cast<size_t>(i)], yi = y[static_cast<size_t>(i)];
    sx += xi, sx2 += xi * xi, sy += yi, sy2 += yi * yi, sxy += xi * yi;
    ctx.ProbStatement += "&SP=11:" + Cell(x[static_cast<size_t>(i)]) + "&SP=20:" + Cell(y[static_cast<size_t>(i)]) + "&LF";
  }
  // The closing segment repeats the heading text in the Blanco colour and then sets Negro again,
  // so it spans the same width as the ruled heading.
  ctx.ProbStatement += "&SP=10:" +
                       markup::Segment("&FC=Blanco:     " + markup::Italic("x") + "_i             " +
                                       markup::Italic("y") + "_i    &FC=Negro:") +
                       "&LF";

  const double N = n;
  const double meanX = sx / N, meanY = sy / N;
  // These are population measures, divided by n. fabs keeps a rounding residue slightly below zero
  // out of sqrt. devX is positive because x always spreads, and devY is positive because of the
  // redraw.
  const double devX = std::sqrt(std::fabs(sx2 / N - meanX * meanX)), devY = std::sqrt(std::fabs(sy2 / N - meanY * meanY));
  const double covariance = sxy / N - meanY * meanX;
  const double r = covariance / devX / devY;
  double slope = covariance / devX / devX;
  double intercept = meanY - slope * meanX;
  // The estimate uses the unrounded line. Only the printed line and the figure use the rounded
  // slope and intercept.
  const double estimate = slope * xE + intercept;
  slope = RoundAtExponent(slope, -5);
  intercept = RoundAtExponent(intercept, -5);

  // A slope of ±1 prints without its coefficient, for example "y = - x", and a zero intercept is
  // left off.
  std::string line = markup::Italic("y") + " = " + std::string(slope < 0 ? "-" : "") +
                     (std::fabs(slope) == 1 ? "" : Number(std::fabs(slope))) + " " + markup::Italic("x");
  if (intercept != 0) line += (intercept > 0 ? "  +  " : "  -  ") + Number(std::fabs(intercept));

  const std::string figure = ScatterFigure(x, y, slope, intercept);
  ctx.ProbSolution = "&SP=10:" + QuestionLabel('a', LabelForm::Space) + " " + markup::Bar(markup::Italic("x")) + " = " +
                     Decimals(meanX, 3) + "      " + markup::Bar(markup::Italic("y")) + " = " + Decimals(meanY, 3) +
                     "      " + markup::Italic("&DT_x") + " = " + Decimals(devX, 3) + "      " +
                     markup::Italic("&DT_y") + " = " + Decimals(devY, 3) + "      " + markup::Italic("&DT_x_y") +
                     " = " + Decimals(covariance, 3) + "&LF";
  // Answer b prints r to four decimals and then the line. Answer c prints the estimate with the
  // setting's unit.
  ctx.ProbSolution += "&SP=10:" + QuestionLabel('b', LabelForm::Space) + " " + markup::Italic("r") + " = " +
                      Decimals(r, 4) + "      " + line + ";      " + QuestionLabel('c', LabelForm::Space) + " " +
                      markup::Hat(markup::Italic("y")) + " = " + Decimals(estimate, 3) + s.Unit + "&LF";
  ctx.ProbSolution += "&SP=10:" + QuestionLabel('d', LabelForm::Space) + " " + figure + "&LF";
}

}  // namespace pes
