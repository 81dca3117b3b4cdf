// The chart of a frequency table, drawn on the figure canvas: a frequency
// axis with a tick and a label at every whole frequency, a value axis with the
// values (or the class boundaries) under it, and the bars. The geometry is
// exact in millimetres: a bar of frequency k ends level with the tick and the
// centre of the label k, and the frequency 0 lies on the value axis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pes {

// Pixels of the picture per millimetre of the page.
constexpr int kChartPixelsPerMm = 10;
// Height of one unit of frequency, in millimetres.
constexpr double kChartMmPerUnit = 4;

struct ChartBar {
  double LeftMm = 0, RightMm = 0;  // from the frequency axis
  int Frequency = 0;
  std::int32_t Colour = 0;
};

struct ChartLabel {
  double AtMm = 0;  // centre, from the frequency axis
  std::string Text;
};

struct FrequencyChart {
  int MaxFrequency = 0;
  double AxisLengthMm = 0;  // of the value axis
  std::vector<ChartBar> Bars;
  std::vector<ChartLabel> Labels;
};

// Draws the chart, saves it as a figure and returns the markup of the
// picture at its size in millimetres.
std::string DrawFrequencyChart(const FrequencyChart& chart);

}  // namespace pes
