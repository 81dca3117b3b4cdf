// The plane geometry module's type table: the routine each type number runs
// and its catalogue kind. Types 6 to 11 are placeholders that the older module
// answers; 12 matches conics with their graphs; 15 has no routine.
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/plot_on_grid.h"
#include "generators/kit/type_table.h"
#include "generators/roviv/ga2/ga2_routines.h"

namespace ga2 {

namespace studies = common::function_studies;

void RegisterTypes() {
  constexpr kit::TypeKind Problem = kit::TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  kit::RegisterTypeTable("ANEU_MATE_GA2", {
      {1, Problem, kNone, Vectors},
      {2, Problem, kNone, Points},
      {3, Problem, kNone, Lines},
      {4, Problem, kNone, LinePositions},
      {5, Problem, kNone, Circles},
      {12, kit::TypeKind::Exercise, 13, [] { studies::GraphMatching(studies::MatchKind::Conics); }},
      {13, Problem, kNone, [] { common::PlotOnGrid(common::GridMode::PlotPoints); }},
      {14, Problem, kNone, [] { common::PlotOnGrid(common::GridMode::ReadPoints); }},
      {16, Problem, kNone, [] { common::PlotOnGrid(common::GridMode::PlotVectors); }},
      {17, Problem, kNone, [] { common::PlotOnGrid(common::GridMode::ReadVectors); }},
  });
}

}  // namespace ga2
