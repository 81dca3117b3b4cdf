// The work, energy and heat module. Every routine takes its whole statement
// from one physics text, fills the text's placeholders from the drawn values
// and answers on one line. Calorimetry comes from the shared generator.
#pragma once

namespace tep {

void RegisterTypes();

void KineticPotentialEnergy();  // type 4
void EnergyConservation();      // type 5
void Collisions();              // type 7
void Springs();                 // type 10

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

// Type 5's sub-kinds.
enum class ConservationKind {
  HeightFromSpeed,
  PowerRaisingStone,
  PowerRaisingBox,
  EnergyLostOnSlope,
  SpeedAtGround,
  SpeedAtTop
};

// Type 7's sub-kinds.
enum class CollisionKind {
  HitBodyMovesOn,
  HittingBodyStops,
  ProjectileThroughBlock,
  ManJumpsOnCart,
  AstronautPushesSatellite,
  KickedBall,
  RockExplodes,
  CannonRecoil,
  CarsLockTogether
};

// Type 10's sub-kinds.
enum class SpringKind {
  LaunchesStoneUp,
  ForceAndEnergyOfStretch,
  SpeedBetweenCompressions,
  StoneLaidOnSpring,
  SpeedLeavingSpring,
  SpringStopsBox,
  BoxHungOnSpring,
  GreatestSpeed,
  CompressionFromEnergy,
  SpeedBeforeStopping
};

}  // namespace tep
