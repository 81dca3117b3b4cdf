// The fraction figures of the img folder: a circle cut into sectors ("CIR"), a
// flower of petals ("PET"), a regular polygon cut into triangles from its
// centre ("POL") and a star of points ("STA"), each with 4, 6 or 12 equal
// parts of which the first few, clockwise from the top, are coloured.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

constexpr int kFigureSize = 160;

// The shape codes in the order the statements number them.
const std::vector<std::string>& FractionShapes();

// The part (0..parts-1, clockwise from the top) that the pixel centre (x, y)
// of a figure lies in, or -1 outside the shape.
int PartAt(const std::string& shape, int parts, double x, double y);

// Draws the figure on the canvas: coloured parts filled, the others white,
// every border black.
void DrawFractionFigure(platform::FigureCanvas& canvas, const std::string& shape, int parts, int coloured);

// "M_FRA_" + shape + "_" + coloured + "_" + parts, without extension.
std::string FractionFigureName(const std::string& shape, int coloured, int parts);

// The colour of coloured parts.
constexpr std::int32_t kPartColour = platform::Rgb(60, 120, 230);

}  // namespace stock
