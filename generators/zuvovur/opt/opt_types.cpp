// The optics module's type table.
#include "generators/kit/type_table.h"
#include "generators/zuvovur/opt/opt_routines.h"

namespace opt {

void RegisterTypes() {
  using namespace kit::table;
  // Each row pairs a type number, 1 to 4, with the optics routine that builds that problem.
  kit::RegisterTypeTable("ANEU_FISI_OPT", KeptFrom{27}, {
      {1, Problem, kKept, PhotonsAndWaves},
      {2, Problem, kKept, Refraction},
      {3, Problem, kKept, Mirrors},
      {4, Problem, kKept, Lenses},
  });
}

}  // namespace opt
