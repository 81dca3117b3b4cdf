/*
 * Describes ranges by their open or closed ends and rescales a value by a power of ten.
 * UnitPrefixChooser tests its ranges in the order Range added them and scales by the first one
 * that holds the value.
 */
#include "generators/kit/unit_prefix.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kit {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();

// The sign of the power is dropped here, and each caller decides whether to multiply or divide by
// the result.
double PowerOfTen(int power) { return std::pow(10.0, std::abs(power)); }
}  // namespace

RangeEnd ClosedAt(double v) { return {v, true}; }
RangeEnd OpenAt(double v) { return {v, false}; }

bool ValueRange::Holds(double x) const {
  // A NaN fails both comparisons, so no range holds it.
  const bool aboveLow = Low.Closed ? x >= Low.Value : x > Low.Value;
  const bool belowHigh = High.Closed ? x <= High.Value : x < High.Value;
  return aboveLow && belowHigh;
}

ValueRange From(double low, double high) { return {ClosedAt(low), OpenAt(high)}; }
ValueRange Above(double low, double high) { return {OpenAt(low), ClosedAt(high)}; }
// The infinite ends are open, so Below never holds -inf, and AtLeast and Over never hold +inf.
ValueRange Below(double v) { return {OpenAt(-kInf), OpenAt(v)}; }
ValueRange AtLeast(double v) { return {ClosedAt(v), OpenAt(kInf)}; }
ValueRange Over(double v) { return {OpenAt(v), OpenAt(kInf)}; }

// Undoes InUnit: 12.3 at power -3 is 12.3 / 1000 = 0.0123, and at power 0 the value passes
// unchanged.
double ScaledValue::InBaseUnit(double v) const { return Power < 0 ? v / PowerOfTen(Power) : v * PowerOfTen(Power); }

ScaledValue InUnit(double x, int power, std::string unit) {
  // At power 3, 4500 J becomes 4500 / 1000 = 4.5 kJ.
  return {power < 0 ? x * PowerOfTen(power) : x / PowerOfTen(power), std::move(unit), power};
}

UnitPrefixChooser::UnitPrefixChooser(std::string baseUnit) : base_(std::move(baseUnit)) {}

UnitPrefixChooser& UnitPrefixChooser::Range(const ValueRange& range, int power, std::string unit) {
  steps_.push_back({range, power, std::move(unit)});
  return *this;
}

ScaledValue UnitPrefixChooser::Choose(double x) const {
  // When ranges overlap, the one added first wins.
  for (const Step& s : steps_)
    if (s.Where.Holds(x)) return InUnit(x, s.Power, s.Unit);
  // The fallback keeps Power at 0, so InBaseUnit returns its argument unchanged.
  return {x, base_};
}

}  // namespace kit
