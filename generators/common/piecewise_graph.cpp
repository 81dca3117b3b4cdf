#include "generators/common/piecewise_graph.h"

#include <cmath>
#include <optional>

#include "core/figures/picture_markup.h"
#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "core/generation/generator_failure.h"
#include "core/services/random_values.h"
#include "platform/figure_canvas.h"

namespace common {

namespace {

constexpr double kWidth = 800, kHeight = 640, kMarginLeft = 45, kMarginBottom = 34;
constexpr double kPlotBottom = kHeight - kMarginBottom;
constexpr double kFigureHeightMm = 55;
constexpr std::int32_t kCurveColour = platform::Rgb(255, 0, 64);
constexpr std::int32_t kDashColour = platform::Rgb(0, 0, 192);
constexpr std::int32_t kWhite = platform::Rgb(255, 255, 255);
// The stretch of a piece next to an asymptote that is sampled finely, in graph units.
constexpr double kAsymptoteStretch = 0.5;
// Samples of that stretch per pixel: a fiftieth of a pixel apart.
constexpr double kFineSamplesPerPixel = 50;
// At most this many fine samples per asymptote, whatever the scale.
constexpr double kMostFineSamples = 1e6;
// Positions further than this many pixels off the canvas are not drawn: they
// would show nothing and overflow the painter's coordinates.
constexpr double kFarOff = 10000;

std::optional<double> Evaluate(const GraphPieceRecord& p, double x) {
  const double den = (p.DenX2 * x + p.DenX1) * x + p.Den0;
  if (den == 0) return std::nullopt;
  const double y = ((p.NumX2 * x + p.NumX1) * x + p.Num0) / den;
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

bool FarOff(double px, double py) {
  return !(px > -kFarOff && px < kWidth + kFarOff && py > -kFarOff && py < kHeight + kFarOff);
}

bool InPlotRows(double py) { return py >= 0 && py <= kPlotBottom; }

// One sample of the curve: drawn when it can be evaluated and falls within
// the plot area's rows.
void Sample(platform::FigureCanvas& canvas, const PlotMapping& m, const GraphPieceRecord& piece, double x) {
  const std::optional<double> y = Evaluate(piece, x);
  if (!y) return;
  const double px = m.Column(x), py = m.Row(*y);
  if (!InPlotRows(py) || FarOff(px, py)) return;
  canvas.PSet(px, py, kCurveColour);
}

// Samples from `from` to `to` (both included), `count` + 1 of them evenly spaced.
void SampleStretch(platform::FigureCanvas& canvas, const PlotMapping& m, const GraphPieceRecord& piece,
                   double from, double step, double to) {
  if (!(from <= to) || !(step > 0)) return;
  const double count = std::floor((to - from) / step + 1e-9);
  for (double i = 0; i <= count; ++i) Sample(canvas, m, piece, from + i * step);
}

// The fine samples next to an asymptote at `end`, on the side of the piece.
void FineSamples(platform::FigureCanvas& canvas, const PlotMapping& m, const GraphPieceRecord& piece, double from) {
  const double count = std::min(std::floor(kAsymptoteStretch * kFineSamplesPerPixel * m.E), kMostFineSamples);
  if (!(count >= 1)) return;
  const double step = kAsymptoteStretch / count;
  for (double i = 0; i <= count; ++i) Sample(canvas, m, piece, from + i * step);
}

// A vertical line at x of 10-pixel blue dashes with white gaps between them,
// from the bottom to the top of the plot area.
void DashedVertical(platform::FigureCanvas& canvas, const PlotMapping& m, double x, double yMin, double yMax) {
  const double px = m.Column(x);
  if (FarOff(px, 0)) return;
  const double step = std::fabs(0.5 / m.F);
  const double count = std::floor((yMax - yMin) / step + 1e-9);
  for (double i = 0; i <= count; ++i) {
    const double py = m.Row(yMin + i * step);
    if (!InPlotRows(py)) continue;
    const bool dash = static_cast<long>(std::floor(py / 10)) % 2 == 0;
    canvas.PSet(px, py, dash ? kDashColour : kWhite);
  }
}

void EndDot(platform::FigureCanvas& canvas, const PlotMapping& m, const GraphPieceRecord& piece, double x,
            std::int32_t kind) {
  if (kind != EndClosed && kind != EndOpen) return;
  const std::optional<double> y = Evaluate(piece, x);
  if (!y) return;
  const double px = m.Column(x), py = m.Row(*y);
  if (!InPlotRows(py) || FarOff(px, py)) return;
  canvas.SetFillColor(kind == EndOpen ? kWhite : kCurveColour);
  canvas.Circle(px, py, 10, kCurveColour);
}

}  // namespace

std::string PiecewiseGraphFigure(int pieceCount, const std::vector<GraphPieceRecord>& pieces, double xMin,
                                 double xMax, double yMin, double yMax, double xGridStep, double yGridStep,
                                 bool complexLabels, const std::string& xAxisName, const std::string& yAxisName) {
  if (pieceCount > static_cast<int>(pieces.size()))
    throw GeneratorFailure(failure::kIndexOutOfRange, "Subscript out of range: graph pieces");
  const PlotMapping m = PlotGraph(kWidth, kHeight, kMarginLeft, kMarginBottom, xMin, xMax, yMin, yMax, xGridStep,
                                  yGridStep, true, complexLabels, xAxisName, yAxisName);
  platform::FigureCanvas& canvas = platform::PicDIRU();

  for (int i = 0; i < pieceCount; ++i) {
    const GraphPieceRecord& piece = pieces[static_cast<size_t>(i)];
    canvas.SetDrawWidth(6);
    double start = piece.XLeft, end = piece.XRight;
    if (piece.LeftEnd == EndAsymptote) start = piece.XLeft + kAsymptoteStretch;
    if (piece.RightEnd == EndAsymptote) end = piece.XRight - kAsymptoteStretch;
    start = std::max(start, xMin);
    end = std::min(end, xMax);
    SampleStretch(canvas, m, piece, start, 0.5 / m.E, end);
    if (piece.LeftEnd == EndAsymptote) FineSamples(canvas, m, piece, piece.XLeft);
    if (piece.RightEnd == EndAsymptote) FineSamples(canvas, m, piece, piece.XRight - kAsymptoteStretch);

    canvas.SetDrawWidth(3);
    if (piece.LeftEnd == EndAsymptote) DashedVertical(canvas, m, piece.XLeft, yMin, yMax);
    if (piece.RightEnd == EndAsymptote) DashedVertical(canvas, m, piece.XRight, yMin, yMax);
  }

  // The end dots last, on top of every curve.
  canvas.SetFillStyle(platform::FillStyle::Solid);
  canvas.SetDrawWidth(6);
  for (int i = 0; i < pieceCount; ++i) {
    const GraphPieceRecord& piece = pieces[static_cast<size_t>(i)];
    EndDot(canvas, m, piece, piece.XLeft, piece.LeftEnd);
    EndDot(canvas, m, piece, piece.XRight, piece.RightEnd);
  }
  canvas.SetFillStyle(platform::FillStyle::Transparent);

  const std::string name = SaveFigureAsJpeg();
  const double widthMm = RoundAtExponent(kFigureHeightMm * kWidth / kHeight, -2);
  return PictureMarkup(name, widthMm, kFigureHeightMm);
}

}  // namespace common
