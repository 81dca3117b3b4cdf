#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/gra/gra_routines.h"

namespace earlier_gra {

void RegisterTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_GRA", 1, NewtonGravitation);
  r.SetOlderRoutine("ATEM_FISI_GRA", 2, FieldOfMasses);
  r.SetOlderRoutine("ATEM_FISI_GRA", 3, OrbitalMotion);
  r.SetOlderRoutine("ATEM_FISI_GRA", 4, SatelliteOrbit);
}

}  // namespace earlier_gra
