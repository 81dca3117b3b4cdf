// A fresh start on the hidden figure canvas for a module that draws its own
// figure: cleared, sized, one font and one pen.
#pragma once

#include <string>

#include "platform/figure_canvas.h"

// Clears the figure canvas and sizes it to width x height pixels, with the
// font (not bold, not italic) at the size in points, black ink, solid fill and
// the pen the given number of pixels wide.
platform::FigureCanvas& FreshFigureCanvas(double width, double height, const std::string& fontName,
                                          double fontSize, double penWidth);
