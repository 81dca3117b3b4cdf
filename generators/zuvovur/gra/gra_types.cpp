// The gravitation module's type table. Type 5 stays the registry's
// placeholder (the older module writes it).
#include "generators/kit/type_table.h"
#include "generators/zuvovur/gra/gra_routines.h"

namespace gra {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_FISI_GRA", KeptFrom{16}, {
      {1, Problem, kKept, FieldAndWeight},
      {2, Problem, kKept, PointMassForces},
      {3, Problem, kKept, OrbitalMotion},
      {4, Problem, kKept, SatelliteEnergy},
      {6, Problem, kKept, KeplerThirdLaw},
  });
}

}  // namespace gra
