// The earlier oscillations, waves and sound module. Types 5, 6 and 7 are
// always written here: the newer module leaves them empty.
#pragma once

namespace earlier_vos {

void RegisterTypes();

// The speed of sound in a rod (k = 1), a solid (2), a gas (3) or a liquid (4);
// any other k draws the frequency and writes nothing. Shared by types 5 and 7.
void SpeedOfSound(int k);

void WavesOnStrings();      // type 5
void SoundAndEchoes();      // type 6
void SpeedOfSoundRepeat();  // type 7

}  // namespace earlier_vos
