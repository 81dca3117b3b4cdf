// The sign a polynomial with whole coefficients takes on the real line,
// decided exactly on fractions (square-free factors and Sturm sequences),
// never on rounded values: a polynomial that only touches 0 from below, such
// as -(x^2 - 2)^2, is never taken for one that rises above it.
#pragma once

#include <vector>

// True when p(x) > 0 for some real x, where p has the whole coefficients
// given from the constant term up (c[0] + c[1] x + c[2] x^2 + ...). A
// coefficient that is not whole is a GeneratorFailure.
bool PositiveSomewhere(const std::vector<double>& coefficients);
