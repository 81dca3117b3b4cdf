#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"

namespace earlier_tep {

void RegisterTypes() {
  Registry().SetOlderRoutine("ATEM_FISI_TEP", 8, WorkOfVectorForce);
  Registry().SetOlderRoutine("ATEM_FISI_TEP", 9, WorkAndForce);
}

}  // namespace earlier_tep
