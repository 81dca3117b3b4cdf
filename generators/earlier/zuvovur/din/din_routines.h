// The earlier dynamics module. Type 2 (mixed dynamics) is always written here
// (the newer module leaves it empty); the others only when the newer routine
// misses a text.
#pragma once

namespace earlier::din {

void RegisterTypes();

void MixedDynamics();        // type 2
void ConnectedBlocks();      // type 3
void Pressure();             // type 4
void HydrostaticPressure();  // type 5
void HydraulicLift();        // type 6
void Buoyancy();             // type 7

}  // namespace earlier::din
