// The trigonometry module's type table. Types 5 to 8 are placeholders: they
// declare their type and write nothing, so that re-creation takes the older
// module (which generates 5 and 6 only).
#include "generators/kit/type_table.h"
#include "generators/roviv/tri/tri_routines.h"

namespace tri {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_MATE_TRI", KeptFrom{27}, {
                                              {1, Problem, kKept, OtherRatiosFromOneRatio},
                                              {2, Problem, kKept, CompoundAngleRatios},
                                              {3, List, 24, IdentityTemplates},
                                              {4, List, 27, EquationTemplates},
                                              {5, Problem, 27, nullptr},
                                              {6, Problem, 27, nullptr},
                                              {7, Problem, kKept, nullptr},
                                              {8, Problem, kKept, nullptr},
                                              {9, List, 27, NotableAngleValues},
                                              // 10 generates as 4; only their catalogue texts differ.
                                              {10, List, 27, EquationTemplates},
                                          });
}

}  // namespace tri
