// The modern-physics module: binding energy, radioactive decay, the
// photoelectric effect, the Bohr model of hydrogen and nuclear reactions come
// from the shared generators; special relativity is the module's own.
#pragma once

#include <string>

namespace mod {

void RegisterTypes();

void Relativity();  // type 4

// Speeds near the speed of light: the dilated half-life of a moving particle
// and the distance it covers, the speed from a contracted length or a moving
// mass, the moving mass and the contracted length.
enum class RelativityKind { HalfLife, SpeedFromLength, MovingMass, ContractedLength, SpeedFromMass };

// The Lorentz root k = sqrt(1 - β²).
double LorentzRoot(double beta);

}  // namespace mod
