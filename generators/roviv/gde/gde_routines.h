// The plane geometry module: right triangles, areas and perimeters of
// polygons, circle measures.
#pragma once

namespace gde {

// One problem of each type; the kind comes from the problem's variant.
void Pythagoras();
void PolygonAreas();
void CircleAreas();
void PythagorasApplications();

// Installs the module's type table.
void RegisterTypes();

}  // namespace gde
