/*
 * Builds the markup shared by function studies and draws their graphs. The text helpers write the
 * statement and append to the solution through the problem context, and DrawSlopeAndPoint with
 * DefinedSideRange picks the root and logarithm parameters and their x range. StudyGraph draws its
 * grid once, at construction, and every later mark goes through Dot, which drops points below the
 * plot rows or far off the canvas. Each sampling loop counts its steps and caps them at
 * kMostSamples. StartSolution overwrites the solution with the saved figure, so it must run before
 * any Append.
 */
#include "generators/common/function_studies/study_frame.h"

#include <cmath>

#include "core/figures/picture_markup.h"
#include "core/figures/save_figure.h"
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "platform/figure_canvas.h"

namespace common::function_studies {

namespace {

constexpr std::int32_t kRed = platform::Rgb(255, 0, 0);
constexpr std::int32_t kBlue = platform::Rgb(0, 0, 192);
constexpr std::int32_t kGreen = platform::Rgb(0, 160, 0);
constexpr std::int32_t kWhite = platform::Rgb(255, 255, 255);
// Most samples one pass may take, whatever its step.
constexpr double kMostSamples = 2e6;
// Positions further off the canvas than this are never drawn.
constexpr double kFarOff = 10000;

// Flooring before the cast puts negative runs on the right parity: -0.5 floors to -1, which is
// odd, whereas truncation would give 0, even.
bool IsEven(double run) { return static_cast<long long>(std::floor(run)) % 2 == 0; }

}  // namespace

std::string T(const std::string& key) { return kit::ModuleText(key); }

void WriteStudyStatement(const std::string& functionText) {
  // With a start position of 0, rfind only matches "&SP=" as a prefix.
  const bool spaced = functionText.rfind("&SP=", 0) == 0;
  Ctx().ProbStatement = T("DibujarFX") + ":&LF" + (spaced ? "" : "&SP=10:") + functionText + "&LF";
}

void Append(const std::string& text) { Ctx().ProbSolution += text; }

std::string LimitFrom(const std::string& at, bool fromLeft) {
  return kit::markup::Stacked("lim", kit::markup::Italic("x") + " &ars " + at + (fromLeft ? "\xC2\xAF" : "^+")) +
         " &+If_ &+I(x)&-I = ";
}

std::string AsymptoteWithPosition(const std::string& head, bool position, const std::string& towardsMinus,
                                  const std::string& towardsPlus) {
  std::string text = head;
  if (position) text += ".  " + T("PosicionCurvaAsint") + ":";
  text += "&LF";
  if (!position) return text;
  if (!towardsMinus.empty()) text += "&SP=15:" + T(towardsMinus) + ".&LF";
  if (!towardsPlus.empty()) text += "&SP=15:" + T(towardsPlus) + ".&LF";
  return text;
}

// Each later test overrides the earlier ones, so the smallest threshold at or above M wins. M = 3
// passes 50, 25, 10 and 5 but not 2.5, giving 2. Any M above 50 keeps `top`.
double LadderStep(double M, double top, double smallest) {
  double step = top;
  if (M <= 50) step = 20;
  if (M <= 25) step = 10;
  if (M <= 10) step = 5;
  if (M <= 5) step = 2;
  if (M <= 2.5) step = 1;
  if (M <= 1) step = 0.5;
  if (M <= 0.5) step = 0.2;
  if (M <= 0.25) step = 0.1;
  return std::max(step, smallest);
}

bool IsWhole(double x) { return x == std::floor(x); }

double Whole(double min, double max, bool nonZero) { return RandomInRange(min, max, 1, nonZero); }

void DrawSlopeAndPoint(double& a, double& r) {
  a = Whole(1, 4, true);
  if (kit::DrawAbove(0.7)) a = -a;
  r = Whole(-6, 6, false);
}

// With a = 1 and r = 3, the range starts as 1..13, and XMin is then pulled to -2 so the origin
// shows. With a = -1 and r = -6, it is -16..-4, and XMax becomes 2.
void DefinedSideRange(double a, double r, GraphWindow& w) {
  if (a > 0)
    w.XMin = r - 2, w.XMax = r + 10;
  else
    w.XMin = r - 10, w.XMax = r + 2;
  if (w.XMin >= 0) w.XMin = -2;
  if (w.XMax <= 0) w.XMax = 2;
}

bool IsPerfectSquare(double n) {
  if (n < 0 || !IsWhole(n)) return false;
  // Rounding the root absorbs sqrt's floating error. For n = 49, r = 7 and 49 == 49. For n = 50, r
  // is also 7, but 49 != 50.
  const double r = std::round(std::sqrt(n));
  return r * r == n;
}

StudyGraph::StudyGraph(const GraphWindow& window)
    : window_(window),
      mapping_(PlotGraph(window.Width, window.Height, kGraphMarginLeft, kGraphMarginBottom, window.XMin,
                         window.XMax, window.YMin, window.YMax, window.XStep, window.YStep, true, false, "X",
                         "Y")) {}

void StudyGraph::Dot(double px, double py, std::int32_t colour) {
  // The negated comparison also rejects a NaN or infinite column.
  if (!InRows(py) || !(std::fabs(px) < kFarOff)) return;
  platform::PicDIRU().PSet(px, py, colour);
}

void StudyGraph::Curve(const std::function<double(double)>& f, double from, double to, double step) {
  if (!(step > 0) || !(from <= to)) return;
  // Counting steps from `from`, instead of adding `step` repeatedly, avoids drift. The 1e-9 keeps
  // a span that is an exact multiple of the step from losing its last sample, and the loop takes
  // count + 1 samples.
  const double count = std::min(std::floor((to - from) / step + 1e-9), kMostSamples);
  platform::PicDIRU().SetDrawWidth(6);
  for (double i = 0; i <= count; ++i) {
    const double x = from + i * step;
    const double y = f(x);
    if (!std::isfinite(y)) continue;
    const double py = mapping_.Row(y);
    if (!(std::fabs(py) < kFarOff)) continue;
    Dot(mapping_.Column(x), py, kRed);
  }
}

void StudyGraph::Sweep(const std::function<double(double)>& f, double pixels) {
  Pass(f, window_.XMin, window_.XMax, pixels);
}

void StudyGraph::Pass(const std::function<double(double)>& f, double from, double to, double pixels) {
  // Dividing by pixels per x unit turns the spacing into x units: at 40 pixels per unit, 0.5
  // pixels gives a step of 0.0125.
  Curve(f, from, to, pixels / PixelsPerX());
}

void StudyGraph::VerticalAsymptote(double a) {
  if (a == 0) return;
  platform::PicDIRU().SetDrawWidth(3);
  const double px = mapping_.Column(a);
  // A half-pixel step leaves no gaps in the column. Runs are told apart by row, py / 10.
  const double step = 0.5 / PixelsPerY();
  const double count = std::min(std::floor((window_.YMax - window_.YMin) / step + 1e-9), kMostSamples);
  for (double i = 0; i <= count; ++i) {
    const double py = mapping_.Row(window_.YMin + i * step);
    Dot(px, py, IsEven(py / 10) ? kBlue : kWhite);
  }
}

void StudyGraph::SlantedAsymptote(double m, double n) {
  if (m == 0 && n == 0) return;
  platform::PicDIRU().SetDrawWidth(3);
  const double sx = PixelsPerX(), sy = PixelsPerY();
  // 2.51 pixels, converted to x units, are trimmed from each end. Samples are half a pixel apart.
  const double from = window_.XMin + 2.51 / sx, to = window_.XMax - 2.51 / sx, step = 0.5 / sx;
  const double count = std::min(std::floor((to - from) / step + 1e-9), kMostSamples);
  for (double i = 0; i <= count; ++i) {
    const double x = from + i * step, y = m * x + n;
    const double px = mapping_.Column(x), py = mapping_.Row(y);
    // Runs alternate by column. White is only drawn where y is more than 3 pixels from 0, so the
    // gaps never erase the x axis.
    if (IsEven(px / 10))
      Dot(px, py, kGreen);
    else if (std::fabs(y) > std::fabs(3 / sy))
      Dot(px, py, kWhite);
  }
}

void StudyGraph::LogarithmAsymptote(double a) {
  if (a == 0) return;
  platform::FigureCanvas& canvas = platform::PicDIRU();
  canvas.SetDrawWidth(3);
  const double px = mapping_.Column(a);
  // The white line first covers the grid along x = a, so the odd runs read as gaps.
  canvas.Line(px, mapping_.Row(window_.YMin), px, mapping_.Row(window_.YMax), kWhite);
  const double step = 0.5 / PixelsPerY();
  const double count = std::min(std::floor((window_.YMax - window_.YMin) / step + 1e-9), kMostSamples);
  for (double i = 0; i <= count; ++i) {
    const double py = mapping_.Row(window_.YMin + i * step);
    if (IsEven(py / 12)) Dot(px, py, kBlue);
  }
}

// The figure block is sized from the window's width and height.
std::string StudyGraph::Save() { return FigureBlock(SaveFigure(), window_.Width, window_.Height); }

std::string StudyGraph::SaveFigure() { return SaveFigureAsJpeg(); }

std::string FigureBlock(const std::string& name, double width, double height) {
  return "&SP=10:" + T("Grafica") + ":&LF&SP=10:" + FittedPictureMarkup(name, width, height, 120, 60) + "&LF";
}

void StartSolution(const StudyFlags& flags, const GraphWindow& window,
                   const std::function<void(StudyGraph&)>& draw) {
  if (!flags.WithGraph) return;
  // The constructor draws the grid before `draw` runs, so the caller's asymptotes and curve land
  // on top of it.
  StudyGraph graph(window);
  draw(graph);
  Ctx().ProbSolution = graph.Save();
}

}  // namespace common::function_studies
