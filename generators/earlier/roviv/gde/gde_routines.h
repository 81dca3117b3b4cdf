// The older plane and solid geometry module: proportional segments and
// similar triangles, polygons, circles, polyhedra and round bodies, each
// figure a stock picture named in the statement.
#pragma once

#include "generators/common/earlier/figure_items.h"

namespace earlier::gde {

// Installs the module's table.
void RegisterTypes();

void ThalesSegments();          // type 2
void PolygonAreas();            // type 3
void CubeAndPrism();            // type 5
void RoundBodies();             // type 6
void PlaneFigures();            // type 8
void CirclesAndSectors();       // type 9
void PrismsAndPyramids();       // type 10
void RoundBodiesInverse();      // type 11
void SimilarTriangleAreas();    // type 14

// The base triangle a, b, c of the segment problems and the scales of its
// small (K1) and large (K2) copies.
struct ThalesFigure {
  double A = 0, B = 0, C = 0, K1 = 3, K2 = 5;
};
// Draws it: a, b, c pairwise different, without common divisor, a strict
// triangle; never the scales 3 and 6; with the area check, a * K2 < 100.
ThalesFigure ThalesDraw(bool withTriangleCheck);
// Type 2 (cases 0-6) or 14 (cases 0-1).
ProblemTexts ThalesTexts(int type, int caseNumber, const ThalesFigure& f);

// The right triangle X^2 + Y^2 = H^2 the polygons, polyhedra and round bodies
// stand on; D the shorter base of a trapezoid. A box uses X, Y, Z with the
// space diagonal E.
struct Measures {
  double X = 0, Y = 0, H = 0, D = 0, Z = 0, E = 0;
};
ProblemTexts PolygonTexts(int type, int caseNumber, const Measures& m);      // types 3 and 8
ProblemTexts PolyhedronTexts(int type, int caseNumber, const Measures& m);   // types 5 and 10
ProblemTexts RoundBodyTexts(int type, int caseNumber, const Measures& m);    // types 6 and 11
// Type 9: the minor radius r, the major radius R and the angle in degrees.
ProblemTexts CircleTexts(int caseNumber, double r, double R, double angle);

}  // namespace earlier::gde
