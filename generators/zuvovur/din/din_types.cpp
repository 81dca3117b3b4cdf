// The dynamics and fluids module's type table. The problems declare no
// maximum items.
#include "generators/kit/type_table.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_FISI_DIN", {
      {1, Problem, kNone, HorizontalForces},
      {3, Problem, kNone, ConnectedMasses},
      {4, Problem, kNone, PressureOfSolids},
      {5, Problem, kNone, HydrostaticPressure},
      {6, Problem, kNone, PascalPrinciple},
      {7, Problem, kNone, ArchimedesPrinciple},
      {8, Problem, kNone, HookesLaw},
      {9, Problem, kNone, CircularDynamics},
  });
}

}  // namespace din
