#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/mod/mod_routines.h"

namespace earlier_mod {

void RegisterTypes() { Registry().SetOlderRoutine("ATEM_FISI_MOD", 4, SpecialRelativity); }

}  // namespace earlier_mod
