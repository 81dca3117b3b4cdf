// The earlier kinematics module's routines. Types 4, 6 and 7 are always
// written here (the newer module leaves them empty); 1, 2, 3 and 11 only when
// the newer routine misses a text.
#include "core/generation/module_registry.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"

namespace earlier_cin {

void RegisterTypes() {
  ModuleRegistry& r = Registry();
  r.SetOlderRoutine("ATEM_FISI_CIN", 1, HorizontalLaunch);
  r.SetOlderRoutine("ATEM_FISI_CIN", 2, AcceleratedMotion);
  r.SetOlderRoutine("ATEM_FISI_CIN", 3, UniformCircularMotion);
  r.SetOlderRoutine("ATEM_FISI_CIN", 4, VectorKinematics);
  r.SetOlderRoutine("ATEM_FISI_CIN", 6, MotionInStages);
  r.SetOlderRoutine("ATEM_FISI_CIN", 7, AngularAcceleration);
  r.SetOlderRoutine("ATEM_FISI_CIN", 11, EncounterProblems);
}

}  // namespace earlier_cin
