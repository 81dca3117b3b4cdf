// The work, energy and heat module's type table. Types 8 and 9 stay the
// registry's placeholders (the older module writes them).
#include "generators/common/calorimetry.h"
#include "generators/kit/type_table.h"
#include "generators/zuvovur/tep/tep_routines.h"

namespace tep {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_FISI_TEP", KeptFrom{27}, {
      {4, Problem, kKept, KineticPotentialEnergy},
      {5, Problem, kKept, EnergyConservation},
      {6, Problem, kKept, common::CalorimetryProblem},
      {7, Problem, kKept, Collisions},
      {10, Problem, kKept, Springs},
  });
}

}  // namespace tep
