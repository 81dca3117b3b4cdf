// Exact values as markup: reduced fractions, simplified roots over a
// denominator, and rational multiples of pi or quotients of square roots.
#pragma once

#include <string>

// numerator/denominator reduced, the sign on the numerator: "#COC(1#N)(2#COC)"
// for 2, 4; "1/2" inline; "2" for 8, 4; "0" for 0 over anything.
std::string FractionMarkup(double numerator, double denominator, bool inlineForm);

// a times the square root of r, over d, with the square factors of r that
// cancel against d taken out: 3, 8, 6 gives "#SQR(2#SQR)".
std::string RootFractionMarkup(double a, double r, double d);

// a times the square root of the whole number r (not negative) with every
// square factor of r taken out: 1, 12 gives "2#SQR(3#SQR)"; 1, 16 gives "4".
std::string SimplifiedRootMarkup(double a, double r);

// x as a rational multiple of pi, a quotient of square roots or a fraction when
// it is one (a form a millionth away from x is not x); otherwise five
// significant figures.
std::string ExactValueMarkup(double x);
