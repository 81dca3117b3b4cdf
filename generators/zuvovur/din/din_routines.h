// The dynamics and fluids module. Each routine draws its values and writes
// the statement and the solution.
#pragma once

namespace din {

void RegisterTypes();

void HorizontalForces();     // type 1
void ConnectedMasses();      // type 3
void PressureOfSolids();     // type 4
void HydrostaticPressure();  // type 5
void PascalPrinciple();      // type 6
void ArchimedesPrinciple();  // type 7
void HookesLaw();            // type 8
void CircularDynamics();     // type 9

}  // namespace din
