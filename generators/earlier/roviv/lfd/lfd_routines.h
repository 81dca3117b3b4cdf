// The older functions module: the coefficients a, b, c of a quadratic
// ax^2 + bx + c or a cubic ax^3 + bx^2 + cx from three stated conditions
// (type 7). The coefficients are drawn first; the conditions follow.
#pragma once

#include "generators/common/earlier/figure_items.h"

namespace earlier::lfd {

// Installs the module's table.
void RegisterTypes();

void PolynomialFromConditions();  // type 7

// The mode 1 to 10 from the place in the group and the variant: quadratics in
// the first half of a group, cubics after. A group size of 0 is a
// GeneratorFailure; an index above the size counts as the last member.
int PolynomialMode(int variant, double groupSize, double groupIndex);

// A drawn polynomial and the values its conditions state. Quadratics: XV, YV
// the extremum; cubics: R1 (extremum at (R1, YR)) and R2 the other extremum.
struct PolynomialDraw {
  int Mode = 2;
  double A = 1, B = -4, C = 3;
  double XV = 2, YV = -1, R1 = 0, R2 = 0, YR = 0;
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0, M = 0, N1 = 0, N2 = 0;
};
// Draws until the values meet the mode's limits and its conditions fix a, b, c.
PolynomialDraw DrawPolynomial(int mode);
ProblemTexts PolynomialTexts(const PolynomialDraw& d);

}  // namespace earlier::lfd
