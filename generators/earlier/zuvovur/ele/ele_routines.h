// The earlier electricity and magnetism module. Its routines run only when
// the newer routine misses a text. Types 1 and 2 have no routine here: a
// damaged text folder gets the module's no-routine statement, never an
// empty problem.
#pragma once

namespace earlier_ele {

void RegisterTypes();

void ElectricPower();          // type 5
void ChargeInMagneticField();  // type 11
void Capacitors();             // type 15

}  // namespace earlier_ele
