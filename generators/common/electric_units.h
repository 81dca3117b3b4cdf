// The units the electricity problems, newer and older, print a current, a
// charge and an energy in, each chosen by the quantity's size.
#pragma once

#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"

namespace common {

// A current in mA below 1 A, else in A.
kit::ScaledValue CurrentInUnit(double amperes);
// A charge to four figures: nC below 1 µC, µC below 1 mC, mC below 1 C, else C.
kit::Printed PrintedCharge(double coulombs);
// An energy to four figures: µJ from 1 µJ, mJ from 1 mJ, kJ from 1 kJ, MJ from
// 1 MJ to below 1 GJ, else J.
kit::Printed PrintedEnergy(double joules);

}  // namespace common
