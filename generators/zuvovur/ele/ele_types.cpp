// The electricity and magnetism module's type table. The problems declare no
// maximum items.
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/type_table.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_FISI_ELE", {
      {1, Problem, kNone, CoulombLaw},
      {2, Problem, kNone, ChargeArrangements},
      {3, Problem, kNone, PotentialDifference},
      {4, Problem, kNone, CurrentAndResistance},
      {5, Problem, kNone, EnergyPowerResistors},
      {6, Problem, kNone, ResistorNetwork},
      {7, Problem, kNone, CapacitorNetwork},
      {8, Problem, kNone, KirchhoffOneLoop},
      {10, Problem, kNone, StraightWireMagnetism},
      {11, Problem, kNone, ChargedParticleInField},
      {12, Problem, kNone, ElectromagneticInduction},
      {13, Problem, kNone, KirchhoffTwoLoops},
      {14, Problem, kNone, KirchhoffThreeLoops},
      {15, Problem, kNone, CapacitorEnergy},
      {18, Problem, kNone, Transformers},
  });
}

double Draw(double minimum, double maximum, double step) { return RandomInRange(minimum, maximum, step, true); }

ChargeUnit DrawChargeUnit() {
  ChargeUnit unit{1e-6, "& µC"};
  if (kit::DrawAbove(0.7)) unit = {0.001, "& mC"};
  if (kit::DrawAbove(0.8)) unit = {1, "& C"};
  return unit;
}

}  // namespace ele
