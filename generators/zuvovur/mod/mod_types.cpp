// The modern-physics module's type table. Types 1, 2, 3 and 5 hand the problem
// to a shared generator; type 6 is a list of at most 27 reactions.
#include "generators/common/modern_physics_problems.h"
#include "generators/common/photoelectric.h"
#include "generators/common/radioactive_decay.h"
#include "generators/kit/type_table.h"
#include "generators/zuvovur/mod/mod_routines.h"

namespace mod {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_FISI_MOD", KeptFrom{16}, {
      {1, Problem, kKept, common::BindingEnergyProblem},
      {2, Problem, kKept, common::RadioactiveDecayProblem},
      {3, Problem, kKept, common::PhotoelectricProblem},
      {4, Problem, kKept, Relativity},
      {5, Problem, kKept, common::BohrHydrogenProblem},
      {6, List, 27, common::NuclearReactionsProblem},
  });
}

}  // namespace mod
