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
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_MATE_GA2", KeptFrom{27}, {
      {1, Problem, kKept, Vectors},
      {2, Problem, kKept, Points},
      {3, Problem, kKept, Lines},
      {4, Problem, kKept, LinePositions},
      {5, Problem, kKept, Circles},
      {12, List, 13, [] { studies::GraphMatching(studies::MatchKind::Conics); }},
      {13, Problem, kKept, [] { common::PlotOnGrid(common::GridMode::PlotPoints); }},
      {14, Problem, kKept, [] { common::PlotOnGrid(common::GridMode::ReadPoints); }},
      {16, Problem, kKept, [] { common::PlotOnGrid(common::GridMode::PlotVectors); }},
      {17, Problem, kKept, [] { common::PlotOnGrid(common::GridMode::ReadVectors); }},
  });
}

}  // namespace ga2
