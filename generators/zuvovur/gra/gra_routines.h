// The gravitation module: the field and weight of planets and people, forces
// and fields of point masses (with stock figures), orbits, satellite energies
// and Kepler's third law. Most routines take their statement from one physics
// text and fill its placeholders; the satellite energies write their own.
// The astronomical data come from the physics texts (astronomy_data.h).
#pragma once

namespace gra {

void RegisterTypes();

// The gravitational constant every routine of the module works with (N·m²/kg²).
inline constexpr double G = 6.674e-11;

void FieldAndWeight();    // type 1
void PointMassForces();   // type 2
void OrbitalMotion();     // type 3
void SatelliteEnergy();   // type 4
void KeplerThirdLaw();    // type 6

}  // namespace gra
