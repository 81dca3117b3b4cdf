// Equations of conics with axes parallel to the coordinate axes.
#pragma once

#include <string>

// The conic follows from the arguments: A = B != 0 with both signs positive is
// a circle of squared radius A; exactly one of A, B zero a parabola (the other
// the factor of its linear side); both zero nothing (""); otherwise an ellipse
// or hyperbola with squared semi-axes A, B and the signs of its x and y parts.
// (h, k) is the centre or vertex. expanded writes the general form = 0.
std::string ConicReducedMarkup(double A, double B, double h, double k, int signX, int signY, bool expanded);
