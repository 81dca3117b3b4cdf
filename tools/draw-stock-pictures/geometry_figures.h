// The plane figures and solids of the older trigonometry and geometry
// problems: triangles and quadrilaterals with their points lettered, the
// segments of two parallels through an angle, similar triangles, and the
// unlettered polygons, circles and solids with their measured lengths drawn
// (altitudes, diagonals, radii dashed). Each is drawn at the proportions of
// the box the statements give it.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

struct GeometryFigure {
  std::string File;  // the name the statements use, with its extension
  double WidthMm, HeightMm;
};
const std::vector<GeometryFigure>& GeometryFigures();

// Draws the figure at ten pixels to the millimetre.
void DrawGeometryFigure(platform::FigureCanvas& canvas, const GeometryFigure& figure);

}  // namespace stock
