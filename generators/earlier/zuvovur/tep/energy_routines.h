// The earlier work-and-energy module's energy, momentum and spring problems,
// installed beside its work problems.
#pragma once

namespace earlier_tep {

void RegisterEnergyTypes();

void MechanicalEnergy();            // type 4
void EnergyConservationAndPower();  // type 5
void Collisions();                  // type 7
void SpringEnergy();                // type 10

}  // namespace earlier_tep
