// The earlier electricity and magnetism module. Its routines run only when
// the newer routine misses a text. Types 1 and 2 have no routine here: a
// damaged text folder gets the module's no-routine statement, never an
// empty problem.
#pragma once

#include <string>

#include "generators/common/earlier/comma_answers.h"

namespace earlier::ele {

void RegisterTypes();

void Electrostatics();                // type 3
void CurrentResistanceCapacitance();  // type 4
void ElectricPower();          // type 5
void MagneticFieldOfCurrents();  // type 10
void ChargeInMagneticField();  // type 11
void Induction();              // type 12
void Capacitors();             // type 15

// The data line of the permeability of vacuum that the field problems end with.
inline constexpr const char* kPermeability = "&+IData&-I:  Permeability of vacuum µ_0 = 4&pi&E-7 T·m/A&LF";

}  // namespace earlier::ele
