// Eight points, vectors or complex numbers on a coordinate grid, one on each
// half-axis and one in each quadrant, spread over the grid: plotted from a
// list, or read from the picture. The plane geometry module's grid types and
// the numbers module's complex plane types.
#pragma once

namespace common {

// What a grid problem shows and asks.
enum class GridMode { PlotPoints, ReadPoints, PlotVectors, ReadVectors, PlotComplex, ReadComplex };

// Eight labelled items on a coordinate grid: in a plot problem the statement
// lists them and the solution is the grid with them drawn; in a reading
// problem the statement shows the grid and the solution lists them.
void PlotOnGrid(GridMode mode);

}  // namespace common
