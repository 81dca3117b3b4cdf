#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"

namespace earlier_ele {

void RegisterTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_ELE", 5, ElectricPower);
  r.SetOlderRoutine("ATEM_FISI_ELE", 11, ChargeInMagneticField);
  r.SetOlderRoutine("ATEM_FISI_ELE", 15, Capacitors);
}

}  // namespace earlier_ele
