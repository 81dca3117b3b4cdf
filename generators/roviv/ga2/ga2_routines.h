// The plane analytic geometry module: points, vectors, lines, their relative
// positions and circles; its grid problems are common::PlotOnGrid.
#pragma once

#include <string>

namespace ga2 {

// One problem of each type; the kind comes from the problem's variant.
void Vectors();
void Points();
void Lines();
void LinePositions();
void Circles();

// Installs the module's type table.
void RegisterTypes();

}  // namespace ga2
