// The dynamics and fluids module. Each routine draws its values and writes
// the statement and the solution.
#pragma once

#include <string>

namespace din {

// The acceleration of gravity the module's problems take, m/s^2.
inline constexpr double kG = 9.8;
// The gap between the answers of a solution line.
inline const std::string kGap = ",      ";
// A value to two decimals (masses, forces, accelerations), as markup.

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
