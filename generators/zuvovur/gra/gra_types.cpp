// The gravitation module's type table. Type 5 stays the registry's
// placeholder (the older module writes it).
#include "generators/kit/type_table.h"
#include "generators/zuvovur/gra/gra_routines.h"

namespace gra {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_FISI_GRA", {
      {1, Problem, kNone, FieldAndWeight},
      {2, Problem, kNone, PointMassForces},
      {3, Problem, kNone, OrbitalMotion},
      {4, Problem, kNone, SatelliteEnergy},
      {6, Problem, kNone, KeplerThirdLaw},
  });
}

}  // namespace gra
