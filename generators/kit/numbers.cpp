#include "generators/kit/numbers.h"

#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"

namespace kit {

std::string Number(double x) { return NumberMarkup(x); }

std::string Figures(double x, int n) { return SignificantMarkup(x, n); }

std::string Decimals(double x, int n) {
  const double rounded = RoundAtExponent(x, -n - 1);
  // The rounding gives up (and answers 0) where the scale overflows: a value
  // that large has no decimals to round, and one that is not finite fails in
  // NumberMarkup instead of printing as 0.
  if (Ctx().ServiceError != 0) return NumberMarkup(x);
  return NumberMarkup(rounded);
}

std::string BinaryDecimals(double x, int n) {
  const double scale = std::pow(10.0, n);
  return NumberMarkup(Int(x * scale + 0.5) / scale);
}

}  // namespace kit
