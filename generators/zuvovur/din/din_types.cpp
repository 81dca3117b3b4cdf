// The dynamics and fluids module's type table. The problems declare no
// maximum items.
#include "generators/kit/type_table.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_FISI_DIN", KeptFrom{16}, {
      {1, Problem, kKept, HorizontalForces},
      {3, Problem, kKept, ConnectedMasses},
      {4, Problem, kKept, PressureOfSolids},
      {5, Problem, kKept, HydrostaticPressure},
      {6, Problem, kKept, PascalPrinciple},
      {7, Problem, kKept, ArchimedesPrinciple},
      {8, Problem, kKept, HookesLaw},
      {9, Problem, kKept, CircularDynamics},
  });
}

}  // namespace din
