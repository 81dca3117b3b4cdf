// The earlier oscillations-and-waves module's harmonic motion, spring,
// pendulum, travelling wave and Doppler problems, installed beside its sound
// problems.
#pragma once

namespace earlier_vos {

void RegisterOscillationTypes();

void SimpleHarmonicMotion();    // type 1
void SpringAndPendulum();       // type 2
void SpringOscillatorEnergy();  // type 3
void TravellingWaves();         // type 4
void DopplerEffect();           // type 8

}  // namespace earlier_vos
