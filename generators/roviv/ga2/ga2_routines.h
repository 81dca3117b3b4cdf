// The plane analytic geometry module: points, vectors, lines, their relative
// positions, circles, and points, vectors and complex numbers on a grid.
#pragma once

#include <string>

namespace ga2 {

// One problem of each type; the kind comes from the problem's variant.
void Vectors();
void Points();
void Lines();
void LinePositions();
void Circles();

// What a grid problem shows and asks.
enum class GridMode { PlotPoints, ReadPoints, PlotVectors, ReadVectors, PlotComplex, ReadComplex };

// Eight labelled items on a coordinate grid: in a plot problem the statement
// lists them and the solution is the grid with them drawn; in a reading
// problem the statement shows the grid and the solution lists them. The
// numbers module's complex plane types call it too.
void PlotOnGrid(GridMode mode);

// Installs the module's type table.
void RegisterTypes();

}  // namespace ga2
