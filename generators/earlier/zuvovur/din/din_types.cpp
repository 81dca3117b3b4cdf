#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/din/din_routines.h"

namespace earlier_din {

void RegisterTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_DIN", 2, MixedDynamics);
  r.SetOlderRoutine("ATEM_FISI_DIN", 3, ConnectedBlocks);
  r.SetOlderRoutine("ATEM_FISI_DIN", 4, Pressure);
  r.SetOlderRoutine("ATEM_FISI_DIN", 5, HydrostaticPressure);
  r.SetOlderRoutine("ATEM_FISI_DIN", 6, HydraulicLift);
  r.SetOlderRoutine("ATEM_FISI_DIN", 7, Buoyancy);
}

}  // namespace earlier_din
