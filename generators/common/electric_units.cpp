/*
 * Each function builds a kit::UnitPrefixChooser on the base unit, adds ranges with their power of
 * ten and unit text, and lets Choose pick one by the value. Charge and energy are then wrapped as
 * four-figure Printed values.
 */
#include "generators/common/electric_units.h"

namespace common {

using namespace kit;

ScaledValue CurrentInUnit(double amperes) {
  return UnitPrefixChooser("& A").Range(Below(1), -3, "& mA").Choose(amperes);
}

Printed PrintedCharge(double coulombs) {
  return Printed(UnitPrefixChooser("& C")
                     .Range(Below(1e-6), -9, "& nC")
                     .Range(From(1e-6, 0.001), -6, "& µC")
                     .Range(From(0.001, 1), -3, "& mC")
                     .Choose(coulombs),
                 4);
}

Printed PrintedEnergy(double joules) {
  return Printed(UnitPrefixChooser("& J")
                     .Range(From(1e-6, 0.001), -6, "& µJ")
                     .Range(From(0.001, 1), -3, "& mJ")
                     .Range(From(1000, 1e6), 3, "& kJ")
                     .Range(From(1e6, 1e9), 6, "& MJ")
                     .Choose(joules),
                 4);
}

}  // namespace common
