// Logarithmic equations of eight forms, each built from its solutions. The
// forms whose worked examples the tests rebuild take their numbers here; a
// form's numbers that break its conditions give nothing.
#pragma once

#include <optional>

#include "generators/kit/exercise_list.h"
#include "generators/roviv/ecu/equation_helpers.h"

namespace ecu {

// x = e such that x to the power e is N = b^e: log to base x of N = e.
kit::ListItem LogarithmicForm3(I64 b, I64 e);
// log(K - x²) / log(p·x + q) = 2 with K = (4q² + c²)/(4p² + 4) whole; a root
// that makes a logarithm undefined or the lower one 0 is dropped.
std::optional<kit::ListItem> LogarithmicForm4(I64 p, I64 q, I64 c);
// 2·log x = log((r1 + r2)·x - r1·r2).
kit::ListItem LogarithmicForm6(I64 r1, I64 r2);
// (a + 2)·log x = a·log x + log M² + 2c.
kit::ListItem LogarithmicForm7(I64 a, I64 M, I64 c);

}  // namespace ecu
