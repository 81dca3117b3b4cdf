// Lettered lists of vector calculus at points: the gradient of scalar fields,
// and the divergence and curl of vector fields, each field a sum of up to
// three monomials c x^a y^b z^c, worked out at a point with whole coordinates.
// The wording is the maths texts' whichever module calls them.
#pragma once

#include <string>

namespace common {

void GradientProblem();
void DivergenceProblem();
void CurlProblem();

// A monomial c x^ex y^ey z^ez and its derivative with respect to "x", "y" or
// "z" (another variable text: the monomial itself), at the point. A factor
// whose exponent is 0 is left out, so 0^0 never arises.
struct MonomialValues {
  double Value = 0;
  double Derivative = 0;
};
MonomialValues MonomialValue(double c, int ex, int ey, int ez, const std::string& variable, double x0, double y0,
                             double z0);

// The markup of the monomial, or with "x", "y" or "z" of its derivative,
// whose coefficient and exponents come back in the out fields.
struct Monomial {
  double Coefficient = 0;
  int Ex = 0, Ey = 0, Ez = 0;
};
std::string MonomialMarkup(double c, int ex, int ey, int ez, const std::string& variable, Monomial* derived = nullptr);

}  // namespace common
