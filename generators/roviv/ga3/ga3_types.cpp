// The space geometry module's type table: the routine each type number runs
// and its catalogue kind. Types 5 and 6 are the shared plane and line
// problems in their geometric wording.
#include "generators/common/plane_line_problems.h"
#include "generators/kit/type_table.h"
#include "generators/roviv/ga3/ga3_routines.h"

namespace ga3 {

void RegisterTypes() {
  using common::PlaneLineWording;
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_MATE_GA3", {
      {1, Problem, kNone, Vectors},
      {2, Problem, kNone, Planes},
      {3, Problem, kNone, FindLine},
      {4, Problem, kNone, PointsWithParameter},
      {5, Problem, kNone, [] { common::PlaneLineProblem(PlaneLineWording::PlaneAndLine); }},
      {6, Problem, kNone, [] { common::PlaneLineParamProblem(PlaneLineWording::PlaneAndLine); }},
      {7, Problem, kNone, TwoLinesPosition},
      {8, Problem, kNone, TwoLinesParameter},
  });
}

}  // namespace ga3
