// The work, energy and heat module's type table. Types 8 and 9 stay the
// registry's placeholders (the older module writes them).
#include "generators/common/calorimetry.h"
#include "generators/kit/type_table.h"
#include "generators/zuvovur/tep/tep_routines.h"

namespace tep {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_FISI_TEP", {
      {4, Problem, kNone, KineticPotentialEnergy},
      {5, Problem, kNone, EnergyConservation},
      {6, Problem, kNone, common::CalorimetryProblem},
      {7, Problem, kNone, Collisions},
      {10, Problem, kNone, Springs},
  });
}

}  // namespace tep
