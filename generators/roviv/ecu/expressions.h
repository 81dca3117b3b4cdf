// Expressions to expand and reduce (type 27), and equations to check against
// three given values of x (type 28). The item texts are built from the drawn
// numbers by these functions.
#pragma once

#include <string>

#include "generators/kit/exercise_list.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// The numbers of one expression: form 1 to 8. Forms 1-4 are
// k(p1 x + q1) ± m(p2 x + q2) (k = 1 in forms 3 and 4); forms 5 and 6
// k(p1 x² + q1 x + r1) ± m(p2 x² + q2 x + r2); forms 7 and 8
// (p1 x + q1)² ± m(p2 x² + q2 x + r2). m carries the sign.
struct SimplifyNumbers {
  int Form = 1;
  I64 K = 1, M = 1, P1 = 1, Q1 = 0, R1 = 0, P2 = 1, Q2 = 0, R2 = 0;
};
kit::ListItem SimplifyItem(const SimplifyNumbers& n);

// The numbers of one equation to check: form 1 to 14 (see CheckedEquation),
// the coefficients and the value w1 the equation is built on.
struct CheckNumbers {
  int Form = 1;
  I64 K = 2, M = 2, A = 1, B = 1, C = 1, Dc = 1, W1 = 0;
};
// How many of the given values an equation admits: none, the one it was
// built on, or every value.
enum class Satisfied { None, One, All };
struct CheckedEquation {
  std::string Text;  // left side " = " right side
  Satisfied Answer = Satisfied::One;
};
CheckedEquation CheckEquation(const CheckNumbers& n);

}  // namespace ecu
