// Exponential equations of five forms, each built from its solutions; a form's
// numbers that break its conditions give nothing.
#pragma once

#include <optional>

#include "generators/kit/exercise_list.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// L·(a²)^x - M·a^x + K = 0 with the solutions p and q (written with all terms
// on the left when minusForm, else with M·a^x on the right).
std::optional<kit::ListItem> ExponentialForm1(I64 a, I64 p, I64 q, bool minusForm);
// (a or a², by s)^(c1·x + c0) = a^k · d-th root of a^num (num/d reduced, d not 1).
std::optional<kit::ListItem> ExponentialForm2(I64 a, I64 s, I64 c1, I64 c0, I64 k, I64 num, I64 d);
// a^(x² - (r1 + r2)x + r1·r2 + m) = a^m.
std::optional<kit::ListItem> ExponentialForm3(I64 a, I64 m, I64 r1, I64 r2);
// a^(x - c) + k1·a^(x + 1 - c) + k2·a^(x + 2 - c) = R with the solution x0 + c.
std::optional<kit::ListItem> ExponentialForm4(I64 a, I64 x0, I64 k1, I64 k2, I64 c);
// a^x + a^(p + q - x) = a^p + a^q.
std::optional<kit::ListItem> ExponentialForm5(I64 a, I64 p, I64 q);

}  // namespace ecu
