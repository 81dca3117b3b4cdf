// Systems of a line with a square-root equation (type 24) or with a conic or
// a hyperbola k xy = m (type 9); the solution is drawn first.
#pragma once

#include <optional>
#include <string>

#include "core/services/exact_integers.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// The second root of a quadratic q2 t² + q1 t + q0 that has the root t0.
Rational OtherRoot(I64 q2, I64 q1, const Rational& t0);

// The answer of a line and a conic: one point without subscripts when the
// two meet once (the line touches), else both points with subscripts 1 and 2.
std::string ConicAnswer(const Rational& x1, const Rational& y1, const Rational& x2, const Rational& y2);

// The root row of a system √(x + k) = y + h in the form "y = √(x + k) - h".
std::string RootRowSolvedForY(I64 k, I64 h);

}  // namespace ecu
