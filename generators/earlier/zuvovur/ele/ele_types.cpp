#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"

namespace earlier_ele {

void RegisterTypes() { Registry().SetOlderRoutine("ATEM_FISI_ELE", 5, ElectricPower); }

}  // namespace earlier_ele
