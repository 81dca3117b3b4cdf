// Fractions with radicals in the denominator, and sums of like radicals: each
// item built from its drawn numbers.
#pragma once

#include <array>
#include <optional>

#include "generators/kit/exercise_list.h"

namespace nrp {

// k/√r, (g·k)/√(g·r) or √k/√r (forms 1-3) and their rationalised forms.
kit::ListItem RationaliseSquareRootItem(int form, int k, int r, int g);

// (g·k) over the q-th root of (g·r)^m, and k times the q-th root of
// (g·r)^(q-m) over r.
kit::ListItem RationaliseNthRootItem(int k, int r, int q, int m, int g);

// k/(√r + t) (form 1), k/(√r - t) (form 2) or √r/(√r - t) (form 3, k unused)
// rationalised and in lowest terms; nothing when r - t² is 0.
std::optional<kit::ListItem> RationaliseBinomialItem(int form, int k, int r, int t);

// c0·root(a0^n·p) + c1·root(a1^n·p) + ... (terms with coefficient 0 left
// out), n = 2 (square roots) or 3 (cube roots), and its one term S·root(p).
kit::ListItem RootSumItem(bool cube, int p, const std::array<int, 4>& c, const std::array<int, 4>& a);

}  // namespace nrp
