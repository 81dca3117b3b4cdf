#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/din/din_routines.h"

namespace earlier_din {

void RegisterTypes() { Registry().SetOlderRoutine("ATEM_FISI_DIN", 2, MixedDynamics); }

}  // namespace earlier_din
