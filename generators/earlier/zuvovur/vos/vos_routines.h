// The earlier oscillations, waves and sound module: harmonic motion, springs
// and pendulums, travelling waves, strings, sound and echoes, the Doppler
// effect. Types 5, 6 and 7 are always written here: the newer module leaves
// them empty.
#pragma once

#include <string>

#include "generators/common/earlier/comma_answers.h"

namespace earlier::vos {

// Installs the module's table.
void RegisterTypes();

void SimpleHarmonicMotion();    // type 1
void SpringAndPendulum();       // type 2
void SpringOscillatorEnergy();  // type 3
void TravellingWaves();         // type 4
void WavesOnStrings();          // type 5
void SoundAndEchoes();          // type 6
void SpeedOfSoundRepeat();      // type 7
void DopplerEffect();           // type 8

// The speed of sound in a rod (k = 1), a solid (2), a gas (3) or a liquid (4);
// any other k draws the frequency and writes nothing. Shared by types 5 and 7.
void SpeedOfSound(int k);

}  // namespace earlier::vos
