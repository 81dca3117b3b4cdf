#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/opt/opt_routines.h"

namespace earlier_opt {

void RegisterTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_OPT", 3, SphericalMirrors);
  r.SetOlderRoutine("ATEM_FISI_OPT", 4, ThinLenses);
}

}  // namespace earlier_opt
