// The pictures of the earlier gravitation and spring problems: the Earth and
// the Moon (or a planet and its satellite) with the point between them, two
// masses on the axes or on one line with the point C, a satellite on its
// orbit, and three springs (launching a stone, holding a mass against a wall,
// stopping a crate). Each in the proportions of the box its statement gives it.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

// The file names, extension included as the statements write them.
const std::vector<std::string>& EarlierPhysicsFigureNames();

// Draws the named picture on the canvas (black on white).
void DrawEarlierPhysicsFigure(platform::FigureCanvas& canvas, const std::string& name);

}  // namespace stock
