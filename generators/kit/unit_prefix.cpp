#include "generators/kit/unit_prefix.h"

#include <cmath>
#include <limits>
#include <utility>

namespace kit {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

RangeEnd ClosedAt(double v) { return {v, true}; }
RangeEnd OpenAt(double v) { return {v, false}; }

bool ValueRange::Holds(double x) const {
  const bool aboveLow = Low.Closed ? x >= Low.Value : x > Low.Value;
  const bool belowHigh = High.Closed ? x <= High.Value : x < High.Value;
  return aboveLow && belowHigh;
}

ValueRange From(double low, double high) { return {ClosedAt(low), OpenAt(high)}; }
ValueRange Above(double low, double high) { return {OpenAt(low), ClosedAt(high)}; }
ValueRange Below(double v) { return {OpenAt(-kInf), OpenAt(v)}; }
ValueRange AtLeast(double v) { return {ClosedAt(v), OpenAt(kInf)}; }
ValueRange Over(double v) { return {OpenAt(v), OpenAt(kInf)}; }

UnitPrefixChooser::UnitPrefixChooser(std::string baseUnit) : base_(std::move(baseUnit)) {}

UnitPrefixChooser& UnitPrefixChooser::Range(const ValueRange& range, int power, std::string unit) {
  steps_.push_back({range, power, std::move(unit)});
  return *this;
}

ScaledValue UnitPrefixChooser::Choose(double x) const {
  for (const Step& s : steps_) {
    if (!s.Where.Holds(x)) continue;
    const double factor = std::pow(10.0, std::abs(s.Power));
    return {s.Power < 0 ? x * factor : x / factor, s.Unit};
  }
  return {x, base_};
}

}  // namespace kit
