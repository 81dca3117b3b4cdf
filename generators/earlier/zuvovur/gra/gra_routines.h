// The earlier gravitation module: Newton's law, point masses, circular orbits
// and the energy of satellites, each written in one paragraph with its data.
#pragma once

namespace earlier::gra {

void RegisterTypes();

void NewtonGravitation();  // type 1
void FieldOfMasses();      // type 2
void OrbitalMotion();      // type 3
void SatelliteOrbit();     // type 4

}  // namespace earlier::gra
