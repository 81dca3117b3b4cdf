// The square-root constructions of the img folder ("M_RAIZ<n>"): a number
// line with the whole numbers 0..6, a right triangle with legs a (on the line)
// and b (upright at a), a² + b² = n, its hypotenuse from 0, and the arc about
// 0 that carries the hypotenuse down to the line, where √n is marked.
#pragma once

#include <string>
#include <vector>

#include "platform/figure_canvas.h"

namespace stock {

struct RootFigure {
  int N, A, B;
};
const std::vector<RootFigure>& RootFigures();

void DrawRootFigure(platform::FigureCanvas& canvas, const RootFigure& root);

}  // namespace stock
