/*
 * Installs the energy, momentum and spring routines in the registry as older routines of module
 * ATEM_FISI_TEP, types 4, 5, 7 and 10.
 */
#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/tep/energy_routines.h"

namespace earlier_tep {

void RegisterEnergyTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_TEP", 4, MechanicalEnergy);
  r.SetOlderRoutine("ATEM_FISI_TEP", 5, EnergyConservationAndPower);
  r.SetOlderRoutine("ATEM_FISI_TEP", 7, Collisions);
  r.SetOlderRoutine("ATEM_FISI_TEP", 10, SpringEnergy);
}

}  // namespace earlier_tep
