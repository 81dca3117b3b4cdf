// The electricity and magnetism module's type table. The problems declare no
// maximum items.
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/type_table.h"
#include "generators/zuvovur/ele/ele_routines.h"

namespace ele {

// Each entry ties a type number to the routine that writes that problem, all as kept problems;
// type numbers 9, 16 and 17 have no entry.
void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_FISI_ELE", KeptFrom{16}, {
      {1, Problem, kKept, CoulombLaw},
      {2, Problem, kKept, ChargeArrangements},
      {3, Problem, kKept, PotentialDifference},
      {4, Problem, kKept, CurrentAndResistance},
      {5, Problem, kKept, EnergyPowerResistors},
      {6, Problem, kKept, ResistorNetwork},
      {7, Problem, kKept, CapacitorNetwork},
      {8, Problem, kKept, KirchhoffOneLoop},
      {10, Problem, kKept, StraightWireMagnetism},
      {11, Problem, kKept, ChargedParticleInField},
      {12, Problem, kKept, ElectromagneticInduction},
      {13, Problem, kKept, KirchhoffTwoLoops},
      {14, Problem, kKept, KirchhoffThreeLoops},
      {15, Problem, kKept, CapacitorEnergy},
      {18, Problem, kKept, Transformers},
  });
}

double Draw(double minimum, double maximum, double step) { return RandomInRange(minimum, maximum, step, true); }

// The default is µC; each later draw replaces it independently.
ChargeUnit DrawChargeUnit() {
  ChargeUnit unit{1e-6, "& µC"};
  if (kit::DrawAbove(0.7)) unit = {0.001, "& mC"};
  // Since this draw wins whenever it succeeds, the shares are C in 20 of 100 problems, mC in 0.3 ×
  // 0.8 = 24 and µC in 0.7 × 0.8 = 56.
  if (kit::DrawAbove(0.8)) unit = {1, "& C"};
  return unit;
}

}  // namespace ele
