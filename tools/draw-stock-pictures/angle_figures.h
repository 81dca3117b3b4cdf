// The angle figures of the img folder: three adjacent angles on a straight
// line ("m_ang_abc180") and filling a right angle ("m_ang_abc90"), a right
// triangle ("m_trian_recsl"), a triangle ("m_trian_sl") and a parallelogram
// ("m_pllg_sl"), their angles marked by arcs and italic capital letters.
// No numbers: the statements give them.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

// The names of the angle figures, without extension.
const std::vector<std::string>& AngleFigureNames();

// Draws the named figure on the canvas (black on white).
void DrawAngleFigure(platform::FigureCanvas& canvas, const std::string& name);

}  // namespace stock
