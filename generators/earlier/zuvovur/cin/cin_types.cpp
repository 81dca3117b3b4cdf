// The earlier kinematics module's table. Types 4, 6 and 7 are always written
// here (the newer module leaves them empty); 1, 2, 3 and 11 only when the
// newer routine misses a text.
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/older_table.h"

namespace earlier::cin {

void RegisterTypes() {
  kit::RegisterOlderTable("ATEM_FISI_CIN", {
      {1, HorizontalLaunch},
      {2, AcceleratedMotion},
      {3, UniformCircularMotion},
      {4, VectorKinematics},
      {6, MotionInStages},
      {7, AngularAcceleration},
      {11, EncounterProblems},
  });
}

}  // namespace earlier::cin
