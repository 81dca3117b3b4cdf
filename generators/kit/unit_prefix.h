// The unit-prefix chooser: the unit a physics value is written in, chosen by
// the size of the value. Each problem type gives its own ranges, with their
// bounds open or closed as it says; a value in no range stays in the base unit.
//
//   // a current below 1 A in mA
//   const auto current = kit::UnitPrefixChooser("& A").Range(kit::Below(1), -3, "& mA").Choose(i);
//   text = kit::Figures(current.Value, 3) + current.Unit;
//
// A unit that the problem type fixes is kit::InUnit(x, power, unit).
#pragma once

#include <string>
#include <vector>

namespace kit {

// One end of a range: its value and whether the value itself belongs to the range.
struct RangeEnd {
  double Value;
  bool Closed;
};
RangeEnd ClosedAt(double v);
RangeEnd OpenAt(double v);

// A range of values: from `Low` to `High`; the ends are -inf and +inf where
// a side is unbounded.
struct ValueRange {
  RangeEnd Low;
  RangeEnd High;
  bool Holds(double x) const;
};
// [low, high): the usual form ("from 0.001 to below 1").
ValueRange From(double low, double high);
// (low, high]: the value at the low bound still belongs below.
ValueRange Above(double low, double high);
// Everything below v (v excluded), everything from v up (v included), everything above v.
ValueRange Below(double v);
ValueRange AtLeast(double v);
ValueRange Over(double v);

// A value in its chosen unit, the unit being 10^Power times the base unit.
struct ScaledValue {
  double Value;
  std::string Unit;
  int Power = 0;
  // v, a number in this unit, in the base unit.
  double InBaseUnit(double v) const;
};

// x (in the base unit) in the unit 10^power times the base unit, named `unit`:
// a negative power multiplies x by 10^-power (mA: power -3, x times 1000), a
// positive one divides it by 10^power (kJ: x / 1000).
ScaledValue InUnit(double x, int power, std::string unit);

class UnitPrefixChooser {
 public:
  explicit UnitPrefixChooser(std::string baseUnit);
  // Values in the range are written in the unit 10^power times the base unit,
  // scaled as InUnit does.
  UnitPrefixChooser& Range(const ValueRange& range, int power, std::string unit);
  // The first range that holds x (the value as given, sign included), else the base unit.
  ScaledValue Choose(double x) const;

 private:
  struct Step {
    ValueRange Where;
    int Power;
    std::string Unit;
  };
  std::string base_;
  std::vector<Step> steps_;
};

}  // namespace kit
