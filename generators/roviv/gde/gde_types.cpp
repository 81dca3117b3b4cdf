// The plane geometry module's type table. Types 2, 5, 6 and 8 to 14 are
// placeholders: the older module answers those it has.
#include "generators/kit/type_table.h"
#include "generators/roviv/gde/gde_routines.h"

namespace gde {

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_MATE_GDE", {
      {1, Problem, kNone, Pythagoras},
      {3, Problem, kNone, PolygonAreas},
      {4, Problem, kNone, CircleAreas},
      {7, Problem, kNone, PythagorasApplications},
  });
}

}  // namespace gde
