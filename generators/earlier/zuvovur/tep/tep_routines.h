// The earlier work-and-energy module: energy, momentum, springs and work.
// Types 8 and 9 (work) are always written here: the newer module leaves them
// empty. Type 6 is the shared calorimetry problem's English twin.
#pragma once

#include <string>

namespace earlier::tep {

// Installs the module's table.
void RegisterTypes();

void MechanicalEnergy();            // type 4
void EnergyConservationAndPower();  // type 5
void Collisions();                  // type 7
void WorkOfVectorForce();           // type 8
void WorkAndForce();                // type 9
void SpringEnergy();                // type 10

// A work in joules with 5 figures, in kJ from 1000 J up to a million.
std::string WorkMarkup(double joules);

}  // namespace earlier::tep
