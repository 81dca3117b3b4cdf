// The physics pictures of the img folder: a spring hanging from the ceiling
// with a body at its end, a conical pendulum, a block sliding down an incline,
// a block pushed up an incline, a car on a banked curve seen from behind,
// Atwood's machine and blocks on a table or an incline pulled over pulleys by
// hanging blocks; charged spheres hanging on threads and a charged particle
// bent between two plates.
// Each in the proportions of the box its statement gives it.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

// The file names of the physics pictures, with their extension as the
// statements write it.
const std::vector<std::string>& PhysicsFigureNames();

// Draws the named picture on the canvas (black on white).
void DrawPhysicsFigure(platform::FigureCanvas& canvas, const std::string& name);

}  // namespace stock
