// The space geometry module's type table: the routine each type number runs
// and its catalogue kind. Types 5 and 6 are the shared plane and line
// problems in their geometric wording.
#include "generators/common/plane_line_problems.h"
#include "generators/kit/type_table.h"
#include "generators/roviv/ga3/ga3_routines.h"

namespace ga3 {

void RegisterTypes() {
  using common::PlaneLineWording;
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_MATE_GA3", KeptFrom{13}, {
      {1, Problem, kKept, Vectors},
      {2, Problem, kKept, Planes},
      {3, Problem, kKept, FindLine},
      {4, Problem, kKept, PointsWithParameter},
      {5, Problem, kKept, [] { common::PlaneLineProblem(PlaneLineWording::PlaneAndLine); }},
      {6, Problem, kKept, [] { common::PlaneLineParamProblem(PlaneLineWording::PlaneAndLine); }},
      {7, Problem, kKept, TwoLinesPosition},
      {8, Problem, kKept, TwoLinesParameter},
  });
}

}  // namespace ga3
