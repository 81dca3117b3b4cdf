// The short markup writers the function studies are written with.
#pragma once

#include <limits>
#include <string>

#include "core/services/fraction_markup.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"

namespace common::function_studies {

namespace markup = kit::markup;
using kit::Number;

// c4 x^4 + ... + c0 in x.
inline std::string PM(double c4, double c3, double c2, double c1, double c0) {
  return PolynomialMarkup(c4, c3, c2, c1, c0, "");
}
// p/q reduced, stacked.
inline std::string FR(double p, double q) { return FractionMarkup(p, q, false); }
inline const std::string kFx = markup::Italic("f_ (x) = ");
// What a solution writes before a derivative: "f'(x) = " (order 1) or
// "f''(x) = " (order 2), the equals sign in the italics unless uprightEquals.
inline std::string DerivativeHeading(int order, bool uprightEquals = false) {
  const std::string f = "&+If_ " + std::string(order, '\'') + "_ &+I(x)";
  return uprightEquals ? f + "&-I = " : f + " = &-I";
}
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace common::function_studies
