// Sums and differences of decimals and of repeating decimals.
#pragma once

#include <string>

#include "core/services/exact_integers.h"
#include "generators/kit/exercise_list.h"

namespace nrp {

// A repeating decimal: its whole part, the digits before the period and the period.
struct RepeatingDecimal {
  std::string Whole, Before, Period;
};

// Its markup: the period under an arc.
std::string RepeatingDecimalMarkup(const RepeatingDecimal& r);

// Its value as a fraction in lowest terms.
Rational RepeatingDecimalValue(const RepeatingDecimal& r);

// X and Y in a sum (Y + X) or a difference (shown as (X + Y) - X); the answer
// rounded at the fifth decimal.
kit::ListItem DecimalSumItem(bool difference, double X, double Y);

}  // namespace nrp
