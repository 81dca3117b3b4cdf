/*
 * Scales x by 10^|power|, built by repeated multiplication. The text takes kit::Figures of the
 * scaled number; the value takes its SignificantValue, scaled back to the base unit.
 */
#include "generators/common/earlier/printed_given.h"

#include <cstdlib>

#include "core/services/number_markup.h"
#include "generators/kit/numbers.h"

namespace earlier {

PrintedGiven InUnit(double x, int power, int figures, const std::string& unit) {
  double scale = 1;
  for (int k = std::abs(power); k > 0; --k) scale *= 10;
  const double scaled = power < 0 ? x * scale : x / scale;
  const double shown = SignificantValue(scaled, figures);
  return {kit::Figures(scaled, figures) + unit, power < 0 ? shown / scale : shown * scale};
}

}  // namespace earlier
