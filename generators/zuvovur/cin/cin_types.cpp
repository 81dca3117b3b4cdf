// The kinematics module's type table. The types here declare no maximum items:
// their catalogue records carry what the type before them declared.
#include "generators/kit/type_table.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_FISI_CIN", {
      {1, Problem, kNone, HorizontalLaunch},
      {2, Problem, kNone, AcceleratedMotion},
      {3, Problem, kNone, CircularMotion},
      {5, Problem, kNone, IntrinsicAcceleration},
      {8, Problem, kNone, SpeedUnits},
      {10, Problem, kNone, ObliqueLaunch},
      {11, Problem, kNone, Encounter},
      {12, Problem, kNone, UniformMotion},
  });
}

}  // namespace cin
