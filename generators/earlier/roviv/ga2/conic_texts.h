// The texts of the conic problems, one writer per curve, and the pieces they
// share: labelled points, the equation and the eccentricity.
#pragma once

#include <string>

#include "generators/earlier/roviv/ga2/ga2_routines.h"

namespace earlier::ga2 {

ProblemTexts EllipseTexts(const ConicDraw& d);
ProblemTexts HyperbolaTexts(const ConicDraw& d);
ProblemTexts ParabolaTexts(const ConicDraw& d);

// The focus F, the other focus F' and the vertex V of a parabola.
std::string Focus(double x, double y);
std::string OtherFocus(double x, double y);
std::string Vertex(double x, double y);
// A quotient of whole numbers, reduced, stacked.
std::string Stacked(double numerator, double denominator);

}  // namespace earlier::ga2
