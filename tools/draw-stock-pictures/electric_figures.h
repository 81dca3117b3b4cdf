// The electricity problems' stock pictures: point charges at the corners of a
// figure (each charge a red disc with "+" or a blue disc with "-", labelled
// q1 ...) and networks of resistors or capacitors between the terminals a and b.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

// The file names (".gif" included) of every charge picture: F_2Q_ + two signs + "A",
// F_3QT + three signs, F_4Q + four signs (P or N, q1 first).
std::vector<std::string> ChargeFigureNames();
void DrawChargeFigure(platform::FigureCanvas& canvas, const std::string& name);

// The file names of every network picture: F_res_ and F_CON_ twins of the eight networks.
std::vector<std::string> NetworkFigureNames();
void DrawNetworkFigure(platform::FigureCanvas& canvas, const std::string& name);

// The Kirchhoff circuits F_KIR_1 to F_KIR_9: batteries, resistors and the
// branch currents' arrows placed so that each mode's equations solve the drawing.
std::vector<std::string> KirchhoffFigureNames();
void DrawKirchhoffFigure(platform::FigureCanvas& canvas, const std::string& name);

}  // namespace stock
