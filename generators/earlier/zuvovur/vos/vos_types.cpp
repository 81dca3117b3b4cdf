/*
 * Registers the module's eight problem routines under the table name ATEM_FISI_VOS, each keyed by
 * its type number from 1 to 8.
 */
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::vos {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_VOS", {
      {1, SimpleHarmonicMotion},
      {2, SpringAndPendulum},
      {3, SpringOscillatorEnergy},
      {4, TravellingWaves},
      {5, WavesOnStrings},
      {6, SoundAndEchoes},
      {7, SpeedOfSoundRepeat},
      {8, DopplerEffect},
  });
}

}  // namespace earlier::vos
