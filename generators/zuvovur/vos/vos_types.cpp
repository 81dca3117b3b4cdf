// The oscillations, waves and sound module's type table. Types 5, 6 and 7 stay
// the registry's placeholders (the older module writes them).
#include "generators/kit/type_table.h"
#include "generators/zuvovur/vos/vos_routines.h"

namespace vos {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_FISI_VOS", KeptFrom{27}, {
      {1, Problem, kKept, HarmonicKinematics},
      {2, Problem, kKept, HarmonicDynamics},
      {3, Problem, kKept, HarmonicEnergy},
      {4, Problem, kKept, WaveEquation},
      {8, Problem, kKept, Doppler},
      {9, Problem, kKept, SoundLevel},
  });
}

}  // namespace vos
