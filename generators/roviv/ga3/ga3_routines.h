// The space analytic geometry module: vectors, planes and lines in space,
// their relative positions and problems with parameters.
#pragma once

namespace ga3 {

// One problem of each type; the kind comes from the problem's variant.
void Vectors();
void Planes();
void FindLine();
void PointsWithParameter();
void TwoLinesPosition();
void TwoLinesParameter();

// Installs the module's type table.
void RegisterTypes();

}  // namespace ga3
