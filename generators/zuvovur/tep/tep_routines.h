// The work, energy and heat module. Every routine takes its whole statement
// from one physics text, fills the text's placeholders from the drawn values
// and answers on one line. Calorimetry comes from the shared generator.
#pragma once

namespace tep {

void RegisterTypes();

void KineticPotentialEnergy();  // type 4

// Type 4's sub-kinds, by the variant: what is given and what is asked.
enum class EnergyKind {
  KineticFromMassSpeed,
  SpeedFromKinetic,
  MassFromKinetic,
  PotentialFromMassHeight,
  MassFromPotential,
  HeightFromPotential,
  MechanicalEnergy
};

}  // namespace tep
