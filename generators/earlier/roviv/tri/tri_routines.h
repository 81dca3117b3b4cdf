// The older trigonometry module: oblique triangles solved by the laws of sines
// and cosines (type 5), and heights and distances in plane figures shown as
// stock pictures (type 6).
#pragma once

#include <array>
#include <string>

#include "generators/common/earlier/figure_items.h"

namespace earlier::tri {

// Installs the module's table.
void RegisterTypes();

void SolveTriangle();        // type 5
void HeightsAndDistances();  // type 6

// A vertex and the side opposite it: they always move together.
struct TriangleSlot {
  std::string Vertex;
  std::string Side;
};
using TriangleSlots = std::array<TriangleSlot, 3>;
// A, B, C with their sides a, b, c, before any shuffle.
TriangleSlots UnshuffledSlots();

// A triangle of type 5: x, y, z are the sides of the three slots, A1..A3 the
// angles (degrees) at their vertices.
struct ObliqueTriangle {
  int SubKind = 0;  // 0 two sides and the angle between, 1 three sides, 2 two angles and a side, 3 ambiguous
  TriangleSlots Slots;
  double X = 0, Y = 0, Z = 0;
  double A1 = 0, A2 = 0, A3 = 0;
};
// Completes a triangle from its drawn values: the sides x, y, z and the drawn
// angles (sub-kind 0: angle1 = the angle at the third vertex; 2: angle1, angle2
// at the first two; 3: angle1 at the first; 1 draws none).
ObliqueTriangle CompleteTriangle(int subKind, const TriangleSlots& slots, double x, double y, double z,
                                 double angle1 = 0, double angle2 = 0);
ProblemTexts ObliqueTriangleTexts(const ObliqueTriangle& t);

// A figure of type 6 by its sub-kind (1 to 11) and the three values the
// sub-kind draws, lengths already scaled:
//   1, 6: altitude AD, angle C, base BC     2: CD, angle C, angle D
//   3: AD, angle D, AB                      4: AB, angle D
//   5: AB, angle D, altitude BC             7: diagonals AC, BD, angle between them
//   8, 11: diagonals AC, BD                 9: AB, altitude BC, base CD
//   10: altitude AB, angle C, angle D
struct MeasuredFigure {
  int SubKind = 1;
  double P = 0, Q = 0, R = 0;
};
ProblemTexts MeasuredFigureTexts(const MeasuredFigure& f);
// A rhomboid of sub-kind 7 whose side, rounded down, leaves no triangle of
// the half-diagonals: it would come out flat (angles 0° and 180°, area 0).
bool IsFlatRhomboid(double ac, double bd, double theta);

}  // namespace earlier::tri
