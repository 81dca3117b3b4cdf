// Coordinate grid, axes, tick numbers and frame of a graph on the figure
// canvas. Curves and points are the caller's, drawn afterwards with the same
// mapping from plane coordinates to pixels.
#pragma once

#include <string>

// The plot area spans columns marginLeft..width and rows 0..height - marginBottom:
// xMin lies at column marginLeft, xMax at column width, yMax at row 0 and
// yMin at row height - marginBottom.
struct PlotMapping {
  double E = 0, F = 0;    // pixels per unit along x, and (negative) along y
  double x0 = 0, y0 = 0;  // column of x = 0 and row of y = 0
  double Column(double x) const { return x0 + E * x; }
  double Row(double y) const { return y0 + F * y; }
  static PlotMapping For(double width, double height, double marginLeft, double marginBottom, double xMin,
                         double xMax, double yMin, double yMax);
};

// Sizes the canvas to width x height pixels (clearing it first when asked),
// draws grey grid lines every xStep and yStep, the axes where they fall inside
// the plot area with their names (or "Re" and "Im" for the complex plane), the
// tick numbers with the user's decimal mark, and a frame. Leaves the font Arial
// at 18 points (on a canvas of 15 twips per pixel), not bold, and the pen 4
// wide. The caller passes xMin < xMax, yMin < yMax and positive steps; other
// values, and grids of more than 2000 lines, are a GeneratorFailure.
PlotMapping PlotGraph(double width, double height, double marginLeft, double marginBottom, double xMin,
                      double xMax, double yMin, double yMax, double xStep, double yStep, bool clear,
                      bool complexPlane, const std::string& xName, const std::string& yName);
