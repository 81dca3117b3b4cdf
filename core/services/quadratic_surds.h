// Exact comparisons of quadratic surds u + v·√d (u, v, d whole, d >= 0): the
// sign of such a number and its order against a fraction, decided on whole
// numbers, never on a rounded square root.
#pragma once

#include <cstdint>

#include "core/services/exact_integers.h"

// The sign (-1, 0 or 1) of u + v·√d. A negative d is a GeneratorFailure.
int SurdSign(std::int64_t u, std::int64_t v, std::int64_t d);

// (u + v·√d) / w compared with the fraction c: -1 below, 0 equal, 1 above (w not 0).
int CompareSurd(std::int64_t u, std::int64_t v, std::int64_t d, std::int64_t w, const Rational& c);
