// The older conics module: ellipses, hyperbolas and parabolas with axes
// parallel to the coordinate axes, centred at the origin (types 6, 7, 8) or at
// a drawn point (types 9, 10, 11). Some elements are given, the others asked
// in a lettered list.
#pragma once

#include <string>

#include "generators/common/earlier/figure_items.h"

namespace earlier::ga2 {

// Installs the module's table.
void RegisterTypes();

void EllipseOrigin();     // type 6
void HyperbolaOrigin();   // type 7
void ParabolaOrigin();    // type 8
void EllipseShifted();    // type 9
void HyperbolaShifted();  // type 10
void ParabolaShifted();   // type 11

// What a conic problem draws. An ellipse or hyperbola stands on the
// Pythagorean triple X^2 + Y^2 = L^2; a parabola on its signed focal distance
// P. Turned: an ellipse's major or a hyperbola's transverse axis vertical; a
// parabola's axis horizontal.
struct ConicDraw {
  int Type = 6;
  int SubKind = 0;
  std::string Verb = "Calculate";
  double X = 3, Y = 4, L = 5;
  double P = 1;
  double H = 0, K = 0;
  bool Turned = false;
};
ProblemTexts ConicTexts(const ConicDraw& d);

// "(x&,& & y)": a point in plain digits.
std::string PointText(double x, double y);

}  // namespace earlier::ga2
