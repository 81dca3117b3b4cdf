/*
 * Hooks the harmonic motion, spring and pendulum, spring energy, travelling wave and Doppler
 * routines into the registry as older routines of the ATEM_FISI_VOS module, keyed by type number.
 */
#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/vos/oscillation_routines.h"

namespace earlier_vos {

void RegisterOscillationTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_VOS", 1, SimpleHarmonicMotion);
  r.SetOlderRoutine("ATEM_FISI_VOS", 2, SpringAndPendulum);
  r.SetOlderRoutine("ATEM_FISI_VOS", 3, SpringOscillatorEnergy);
  r.SetOlderRoutine("ATEM_FISI_VOS", 4, TravellingWaves);
  r.SetOlderRoutine("ATEM_FISI_VOS", 8, DopplerEffect);
}

}  // namespace earlier_vos
