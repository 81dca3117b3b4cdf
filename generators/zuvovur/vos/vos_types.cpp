// The oscillations, waves and sound module's type table. Types 5, 6 and 7 stay
// the registry's placeholders (the older module writes them).
#include "generators/kit/type_table.h"
#include "generators/zuvovur/vos/vos_routines.h"

namespace vos {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_FISI_VOS", {
      {1, Problem, kNone, HarmonicKinematics},
      {2, Problem, kNone, HarmonicDynamics},
      {3, Problem, kNone, HarmonicEnergy},
      {4, Problem, kNone, WaveEquation},
      {8, Problem, kNone, Doppler},
      {9, Problem, kNone, SoundLevel},
  });
}

}  // namespace vos
