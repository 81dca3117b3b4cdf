#include "generators/roviv/pes/frequency_chart.h"

#include <algorithm>
#include <cmath>

#include "core/figures/fresh_canvas.h"
#include "core/figures/picture_markup.h"
#include "core/figures/save_figure.h"
#include "core/generation/notation.h"
#include "platform/figure_canvas.h"

namespace pes {

namespace {

constexpr std::int32_t kAxisColour = platform::Rgb(96, 96, 128);
constexpr double kTextPoints = 9;  // the chart's texts on the page
constexpr double kSubscriptShare = 0.7;  // size of a subscript to its letter
constexpr double kSubscriptRaise = 0.8;  // of the subscript's height above the letter's bottom

int Px(double mm) { return static_cast<int>(std::lround(mm * kChartPixelsPerMm)); }

// Canvas points that print kTextPoints-point text on the page once the
// picture stands at its size in millimetres.
double CanvasPoints(const platform::FigureCanvas& c, double pagePoints) {
  return pagePoints * 25.4 / 72 * kChartPixelsPerMm * c.TwipsPerPixelX() / 20;
}

// Fills the pixels left <= x < right, top <= y < bottom.
void Fill(platform::FigureCanvas& c, int left, int top, int right, int bottom, std::int32_t colour) {
  if (right <= left || bottom <= top) return;
  c.SetFillColor(colour);
  c.Box(left, top, right - 1, bottom - 1, colour);
}

void PrintAt(platform::FigureCanvas& c, double x, double y, const std::string& text) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

// An axis name: an italic letter with the subscript i.
class AxisName {
 public:
  AxisName(platform::FigureCanvas& c, std::string letter) : c_(c), letter_(std::move(letter)) {}

  // Width of the letter and its subscript, and height from the top of the
  // letter to the bottom of the subscript.
  struct Extent {
    double Width = 0, Height = 0;
  };
  Extent Size() {
    Italic(1);
    const double w = c_.TextWidth(letter_), h = c_.TextHeight(letter_);
    Italic(kSubscriptShare);
    const Extent e{w + c_.TextWidth("i"), h + (1 - kSubscriptRaise) * c_.TextHeight("i")};
    Upright();
    return e;
  }
  // Top-left corner of the letter at (x, y).
  void Print(double x, double y) {
    Italic(1);
    const double w = c_.TextWidth(letter_), h = c_.TextHeight(letter_);
    PrintAt(c_, x, y, letter_);
    Italic(kSubscriptShare);
    PrintAt(c_, x + w, y + h - kSubscriptRaise * c_.TextHeight("i"), "i");
    Upright();
  }

 private:
  void Italic(double share) {
    c_.SetFontItalic(true);
    c_.SetFontSize(CanvasPoints(c_, kTextPoints * share));
  }
  void Upright() {
    c_.SetFontItalic(false);
    c_.SetFontSize(CanvasPoints(c_, kTextPoints));
  }

  platform::FigureCanvas& c_;
  std::string letter_;
};

}  // namespace

std::string DrawFrequencyChart(const FrequencyChart& chart) {
  platform::FigureCanvas& c = platform::PicDIRU();
  FreshFigureCanvas(1, 1, "Times New Roman", CanvasPoints(c, kTextPoints), 1);
  AxisName frequencyName(c, Notation().AbsFreqSymbol), valueName(c, "x");
  const double textHeight = c.TextHeight("0");

  // Left of the frequency axis: its labels and ticks; above it: its name.
  double widest = 0;
  for (int v = 1; v <= chart.MaxFrequency; ++v) widest = std::max(widest, c.TextWidth(std::to_string(v)));
  const int tick = Px(1), labelGap = Px(0.7);
  const AxisName::Extent name = frequencyName.Size();
  const int axisX = static_cast<int>(std::ceil(std::max(Px(1) + widest + labelGap + tick, name.Width / 2 + Px(1))));
  const int top = static_cast<int>(std::ceil(Px(1) + name.Height + Px(2.5)));
  const int zeroRow = top + Px(kChartMmPerUnit * chart.MaxFrequency);
  const int axisEnd = axisX + Px(chart.AxisLengthMm);
  const int labelTop = zeroRow + Px(1.5);

  double rightmost = axisEnd;
  for (const ChartLabel& l : chart.Labels)
    rightmost = std::max(rightmost, axisX + l.AtMm * kChartPixelsPerMm + c.TextWidth(l.Text) / 2);
  const double valueNameX = rightmost + Px(1.5);
  const double width = std::ceil(valueNameX + valueName.Size().Width + Px(1));
  const double height = std::ceil(labelTop + textHeight + Px(1));
  c.SetSize(width, height);

  for (const ChartBar& b : chart.Bars)
    Fill(c, axisX + Px(b.LeftMm), zeroRow - Px(kChartMmPerUnit * b.Frequency), axisX + Px(b.RightMm), zeroRow,
         b.Colour);

  // Level v lies on the boundary above pixel row zeroRow - v units: the top
  // edge of a bar of frequency v. Its tick straddles that boundary and its
  // label is centred on it.
  for (int v = 1; v <= chart.MaxFrequency; ++v) {
    const int row = zeroRow - Px(kChartMmPerUnit * v);
    Fill(c, axisX - tick, row - 1, axisX, row + 1, kAxisColour);
    const std::string text = std::to_string(v);
    PrintAt(c, axisX - tick - labelGap - c.TextWidth(text), row - textHeight / 2, text);
  }
  Fill(c, axisX - 1, top - 1, axisX + 1, zeroRow + 1, kAxisColour);
  Fill(c, axisX - 1, zeroRow - 1, axisEnd, zeroRow + 1, kAxisColour);

  for (const ChartLabel& l : chart.Labels)
    PrintAt(c, axisX + l.AtMm * kChartPixelsPerMm - c.TextWidth(l.Text) / 2, labelTop, l.Text);
  frequencyName.Print(std::max(static_cast<double>(Px(1)), axisX - name.Width / 2), Px(1));
  valueName.Print(valueNameX, labelTop);

  return PictureMarkup(SaveFigureAsJpeg(), width / kChartPixelsPerMm, height / kChartPixelsPerMm);
}

}  // namespace pes
