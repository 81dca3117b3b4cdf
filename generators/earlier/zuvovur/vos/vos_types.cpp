#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"

namespace earlier_vos {

void RegisterTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_VOS", 5, WavesOnStrings);
  r.SetOlderRoutine("ATEM_FISI_VOS", 6, SoundAndEchoes);
  r.SetOlderRoutine("ATEM_FISI_VOS", 7, SpeedOfSoundRepeat);
}

}  // namespace earlier_vos
