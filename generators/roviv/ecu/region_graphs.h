// Regions of linear inequalities in x and y, and two lines solved graphically:
// one problem and one figure each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generators/roviv/ecu/equation_helpers.h"
#include "platform/figure_canvas.h"

namespace ecu {

// A boundary y = a x + c with its region code: +1 above and solid, +2 above
// and dashed, -1 below and solid, -2 below and dashed.
struct Boundary {
  I64 A = 1, C = 0;
  int Code = 1;
  std::int32_t Colour = 0;
};

// The window of a figure: whole-number ends and the vertical grid step.
struct RegionWindow {
  I64 XMin = -2, XMax = 2, YMin = -2, YMax = 2, YStep = 1;
};
// One line crossing the x axis at b, or a system of lines crossing it at b1, b2.
RegionWindow WindowOfOne(I64 b, I64 c);
RegionWindow WindowOfTwo(I64 b1, I64 c1, I64 b2, I64 c2);

// The sign text of a region code (" &>= ", " > ", " &<= ", " < ").
std::string SignOfCode(int code);

// Draws the figure on the figure canvas (the regions filled where every
// boundary's inequality holds when `fill`), saves it and returns its markup
// "&SP=10:#IMG(...)&LF". `inset` is how many pixels the boundaries stop short
// of the plot's sides.
std::string RegionFigure(const std::vector<Boundary>& lines, const RegionWindow& w, bool fill, int inset);

void InequalityRegion();           // type 18
void GraphicalSystems(bool region);  // types 19 (a region) and 33 (two equations)

// The figure's fixed sizes.
inline constexpr double kRegionWidth = 800, kRegionHeight = 640, kRegionLeft = 55, kRegionBottom = 34;
inline constexpr std::int32_t kRegionColour = platform::Rgb(200, 220, 240);

}  // namespace ecu
