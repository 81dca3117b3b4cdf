// The graph pictures of the matching exercises: one curve of each family on
// one common frame (the same grid and scale in every picture, so that widths
// and steepness compare), named by the family's picture code.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

// The 59 picture codes ("M_RP45_0", "M_2PH00", "M_FXPLOG", "M_CNHX", ...).
std::vector<std::string> GraphFigureNames();

// 200 x 200 pixels: white, a light unit grid of -5..5 both ways, black axes
// with small arrowheads, dashed asymptotes and the curve in thick blue.
void DrawGraphFigure(platform::FigureCanvas& c, const std::string& code);

}  // namespace stock
