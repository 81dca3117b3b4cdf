// The point-mass figures of the gravitation problems: two equal masses and a
// point above the middle of their segment ("F_2M_MMA"), three masses at the
// corners of an equilateral triangle ("F_3M_TEQ") and four at the corners of
// a square ("F_4M_CUA"), each in the proportions of the box its statement
// gives it. The statements give the numbers; the figures only name the masses.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

// The names of the gravitation figures, without extension.
const std::vector<std::string>& GravitationFigureNames();

// Draws the named figure on the canvas (black on white).
void DrawGravitationFigure(platform::FigureCanvas& canvas, const std::string& name);

}  // namespace stock
