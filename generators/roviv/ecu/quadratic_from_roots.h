// Second-degree equations built from their roots: the pieces the generator
// and the worked examples share.
#pragma once

#include <string>

#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

struct Coefficients {
  I64 A = 0, B = 0, C = 0;
};

// (d1 x - r1)(d2 x - r2) = 0. Opposite roots, which would leave no x term in a
// complete equation, become the double root r1 (r2 is changed).
Coefficients FromRoots(I64 r1, I64 d1, I64& r2, I64 d2);

// The statement of a x² + b x + c = 0 in form 1 to 13, the first five possibly
// rewritten (rewrite 1: x(ax + b) = -c; 2: c - x(-ax - b) = 0).
std::string QuadraticStatement(int form, int rewrite, const Coefficients& k, const std::string& v);

// The answer of rational roots: v = r1/d1;    v = r2/d2.
std::string RationalRootsAnswer(const std::string& v, I64 r1, I64 d1, I64 r2, I64 d2);

}  // namespace ecu
