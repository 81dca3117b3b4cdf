// The plane geometry module's type table. Types 2, 5, 6 and 8 to 14 are
// placeholders: the older module answers those it has.
#include "generators/kit/type_table.h"
#include "generators/roviv/gde/gde_routines.h"

namespace gde {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_MATE_GDE", KeptFrom{13}, {
      {1, Problem, kKept, Pythagoras},
      {3, Problem, kKept, PolygonAreas},
      {4, Problem, kKept, CircleAreas},
      {7, Problem, kKept, PythagorasApplications},
  });
}

}  // namespace gde
