/*
 * Builds a printed given from a plain number, from a value already in its unit, or from ready
 * text, keeping Text and Value in step.
 */
#include "generators/kit/printed.h"

#include <utility>

#include "core/services/number_markup.h"
#include "generators/kit/numbers.h"

namespace kit {

Printed::Printed(double x, int figures) : Text(Figures(x, figures)), Value(SignificantValue(x, figures)) {}

// The unit follows the figures, and Value is the rounded number turned back into the base unit:
// 12.3 at power -3 gives 0.0123.
Printed::Printed(const ScaledValue& scaled, int figures)
    : Text(Figures(scaled.Value, figures) + scaled.Unit),
      Value(scaled.InBaseUnit(SignificantValue(scaled.Value, figures))) {}

Printed::Printed(std::string text, double value) : Text(std::move(text)), Value(value) {}

}  // namespace kit
