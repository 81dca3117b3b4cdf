// The optics module's type table.
#include "generators/kit/type_table.h"
#include "generators/zuvovur/opt/opt_routines.h"

namespace opt {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_FISI_OPT", {
      {1, Problem, kNone, PhotonsAndWaves},
      {2, Problem, kNone, Refraction},
      {3, Problem, kNone, Mirrors},
      {4, Problem, kNone, Lenses},
  });
}

}  // namespace opt
