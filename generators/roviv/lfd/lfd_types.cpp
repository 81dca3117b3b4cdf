// The functions module's type table: every one of its 68 types with its
// catalogue kind and most items, and the routine of each type that is built.
// A row without a routine stays absent (the module's no-routine statement, no
// catalogue record) until its routine lands; type 7 is the registry's
// placeholder, left to the older module. Types without a maximum of their own
// carry the one the type before them declared.
#include <functional>
#include <vector>

#include "generators/common/function_studies/function_studies.h"
#include "generators/kit/type_table.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

namespace studies = common::function_studies;

// Builds the full table first, keeps only the rows whose routine is set, and hands that list to
// RegisterTypeTable under the module's key. The registered order is the order the rows are written
// in here.
void RegisterTypes() {
  using namespace kit::table;
  // A default-constructed std::function holds no target, so it tests false, and the filter below
  // drops every row given it. Among the rows written here, only type 7 uses it.
  const std::function<void()> kNotBuilt;
  // Each row gives the type number, the catalogue kind, the most items and the routine; every
  // Problem row carries kKept and the Question rows carry 12. Routines that take an argument are
  // wrapped in non-capturing lambdas so that each row fits std::function<void()>. The
  // Trig::Allowed and Trig::Left rows pair 1/47, 2/48, 14/49, 15/50 and 18/46, and rows 53 to 56
  // differ only by MatchKind. The piecewise rows pass the mode LinePiecewiseTexts reads: 0 gives
  // the formula, 1 asks for the study of a graph, 2 asks for the formula of a graph.
  const std::vector<kit::TypeEntry> table = {
      {1, List, 20, [] { ProductDerivativeList(Trig::Allowed); }},
      {2, List, 20, [] { QuotientDerivativeList(Trig::Allowed); }},
      {3, List, 20, PowerLimitList},
      {4, List, 20, RootLimitList},
      {5, List, 20, RationalLimitList},
      {6, List, 20, TangentLineList},
      {7, Problem, kKept, kNotBuilt},  // placeholder: the older module's problem
      {8, List, 21, ExtremaList},
      {9, List, 20, DomainList},
      {10, Problem, kKept, ContinuityAtPoint},
      {11, Problem, kKept, ContinuityDifferentiability},
      {12, List, 20, InfinityRootLimitList},
      {13, List, 18, InflectionPointList},
      {14, List, 20, [] { ElementaryDerivativeList(Trig::Allowed); }},
      {15, List, 20, [] { PowerDerivativeList(Trig::Allowed); }},
      {16, List, 20, LogDifferentiationList},
      {17, List, 10, InverseFunctionList},
      {18, List, 20, [] { TranscendentalDomainList(Trig::Allowed); }},
      {19, Problem, kKept, CompositeFunctionsGF},
      {20, Problem, kKept, CompositeFunctionsFG},
      {21, Problem, kKept, ContinuityParameter},
      {22, Problem, kKept, ContinuityTwoParameters},
      {23, Problem, kKept, DifferentiabilityParameters},
      {24, Problem, kKept, studies::LinearFullStudy},
      {25, List, 20, NormalLineList},
      {26, Problem, kKept, studies::VerticalAsymptotesWithPosition},
      {27, Problem, kKept, studies::HorizontalAsymptotesWithPosition},
      {28, Problem, kKept, studies::ObliqueAsymptotesWithPosition},
      {29, Problem, kKept, studies::AllAsymptotesWithPosition},
      {30, Problem, kKept, studies::MonotonicityExtrema},
      {31, Problem, kKept, studies::ConcavityInflection},
      {32, Problem, kKept, studies::QuadraticFullStudy},
      {33, Problem, kKept, studies::ExponentialBaseFullStudy},
      {34, Problem, kKept, studies::NaturalExponentialFullStudy},
      {35, Problem, kKept, studies::LogarithmBaseFullStudy},
      {36, Problem, kKept, studies::ReciprocalFullStudy},
      {37, Problem, kKept, studies::SquareRootFullStudy},
      {38, Problem, kKept, studies::FactoredCubicFullStudy},
      {39, Problem, kKept, studies::RationalFullStudy},
      {40, Problem, kKept, studies::LinearTimesExpFullStudy},
      {41, Problem, kKept, studies::NaturalLogarithmFullStudy},
      {42, Problem, kKept, studies::DerivativeGraphLinear},
      {43, Problem, kKept, studies::DerivativeGraphQuadratic},
      {44, Problem, kKept, studies::OptimisationProblem},
      {45, List, 20, IndeterminateLimitList},
      {46, List, 20, [] { TranscendentalDomainList(Trig::Left); }},
      {47, List, 20, [] { ProductDerivativeList(Trig::Left); }},
      {48, List, 20, [] { QuotientDerivativeList(Trig::Left); }},
      {49, List, 20, [] { ElementaryDerivativeList(Trig::Left); }},
      {50, List, 20, [] { PowerDerivativeList(Trig::Left); }},
      {51, List, 20, ImplicitDerivativeList},
      {52, Problem, kKept, ParallelTangentPoint},
      {53, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Lines); }},
      {54, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Parabolas); }},
      {55, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Cubics); }},
      {56, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Functions); }},
      {57, List, 27, AverageRateList},
      {58, Problem, kKept, studies::DerivativeGraphTwoArcs},
      {59, Problem, kKept, [] { LinePiecewiseFunction(0); }},
      {60, Problem, kKept, [] { ParabolaPiecewiseFunction(0); }},
      {61, Problem, kKept, studies::LinesFromGraph},
      {62, Problem, kKept, [] { LinePiecewiseFunction(1); }},
      {63, Problem, kKept, [] { ParabolaPiecewiseFunction(1); }},
      {64, Problem, kKept, [] { LinePiecewiseFunction(2); }},
      {65, Problem, kKept, studies::VerticalAsymptotes},
      {66, Problem, kKept, studies::HorizontalAsymptotes},
      {67, Problem, kKept, studies::ObliqueAsymptotes},
      {68, Problem, kKept, studies::AllAsymptotes},
  };
  // Only the routine is tested, so a kept row's kind and count pass through unchanged; with the
  // table as written, 67 of the 68 rows survive.
  std::vector<kit::TypeEntry> built;
  // The test is std::function's conversion to bool, which is false for an empty function such as
  // kNotBuilt; the named functions and lambdas in the other rows all give a set function.
  for (const kit::TypeEntry& row : table)
    if (row.Routine) built.push_back(row);
  // Only the filtered copy is registered, so an absent type is missing from the module's table
  // rather than present with an empty routine.
  kit::RegisterTypeTable("ANEU_MATE_LFD", built);
}

}  // namespace lfd
