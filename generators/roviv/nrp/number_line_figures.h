// Number lines drawn on the figure canvas and saved as pictures: an interval
// with its ends, and a line of whole numbers with a fraction marked on it.
#pragma once

#include <string>

namespace nrp {

// A saved figure: its file name (for "#IMG(") and its size in pixels.
struct SavedFigure {
  std::string Name;
  double Width = 0;
  double Height = 0;
};

// The interval between left and right on a 250 x 52 picture: a green bar,
// a circle at each finite end (filled green when the end belongs to the
// interval: "[" on the left, "]" on the right; white for "(" or "]" on the
// left and ")" or "[" on the right) labelled with its number, and an arrowhead
// at an end whose size exceeds 1e98 (infinity).
SavedFigure DrawInterval(const std::string& leftBracket, double left, double right,
                         const std::string& rightBracket);

// A 300 x 90 picture of the whole numbers -1..4 (or -4..1 for a fraction not
// above 0), the units between 0 and the fraction divided into denominator
// parts, and a red arrow at numerator/denominator, labelled with the fraction
// when showLabel is set. The denominator is a positive whole number.
SavedFigure DrawFractionLine(double numerator, double denominator, bool showLabel);

// Where DrawInterval puts the axis and the ends (for checking the figure).
struct IntervalFigureGeometry {
  static constexpr double kAxisY = 0.27 * 52;
  static constexpr double kLeftX = 30;
  static constexpr double kRightX = 220;
};

}  // namespace nrp
