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

void RegisterTypes() {
  using kit::TypeKind;
  constexpr TypeKind Question = TypeKind::Question, List = TypeKind::Exercise, Problem = TypeKind::Problem;
  constexpr int kNone = kit::kNoMaximum;
  const std::function<void()> kNotBuilt;
  const std::vector<kit::TypeEntry> table = {
      {1, List, 20, [] { ProductDerivativeList(Trig::Allowed); }},
      {2, List, 20, [] { QuotientDerivativeList(Trig::Allowed); }},
      {3, List, 20, PowerLimitList},
      {4, List, 20, RootLimitList},
      {5, List, 20, RationalLimitList},
      {6, List, 20, TangentLineList},
      {7, Problem, kNone, kNotBuilt},  // placeholder: the older module's problem
      {8, List, 21, ExtremaList},
      {9, List, 20, DomainList},
      {10, Problem, kNone, ContinuityAtPoint},
      {11, Problem, kNone, ContinuityDifferentiability},
      {12, List, 20, InfinityRootLimitList},
      {13, List, 18, InflectionPointList},
      {14, List, 20, [] { ElementaryDerivativeList(Trig::Allowed); }},
      {15, List, 20, [] { PowerDerivativeList(Trig::Allowed); }},
      {16, List, 20, LogDifferentiationList},
      {17, List, 10, InverseFunctionList},
      {18, List, 20, [] { TranscendentalDomainList(Trig::Allowed); }},
      {19, Problem, kNone, CompositeFunctionsGF},
      {20, Problem, kNone, CompositeFunctionsFG},
      {21, Problem, kNone, ContinuityParameter},
      {22, Problem, kNone, ContinuityTwoParameters},
      {23, Problem, kNone, DifferentiabilityParameters},
      {24, Problem, kNone, studies::LinearFullStudy},
      {25, List, 20, NormalLineList},
      {26, Problem, kNone, studies::VerticalAsymptotesWithPosition},
      {27, Problem, kNone, studies::HorizontalAsymptotesWithPosition},
      {28, Problem, kNone, studies::ObliqueAsymptotesWithPosition},
      {29, Problem, kNone, studies::AllAsymptotesWithPosition},
      {30, Problem, kNone, studies::MonotonicityExtrema},
      {31, Problem, kNone, studies::ConcavityInflection},
      {32, Problem, kNone, studies::QuadraticFullStudy},
      {33, Problem, kNone, studies::ExponentialBaseFullStudy},
      {34, Problem, kNone, studies::NaturalExponentialFullStudy},
      {35, Problem, kNone, studies::LogarithmBaseFullStudy},
      {36, Problem, kNone, studies::ReciprocalFullStudy},
      {37, Problem, kNone, studies::SquareRootFullStudy},
      {38, Problem, kNone, studies::FactoredCubicFullStudy},
      {39, Problem, kNone, studies::RationalFullStudy},
      {40, Problem, kNone, studies::LinearTimesExpFullStudy},
      {41, Problem, kNone, studies::NaturalLogarithmFullStudy},
      {42, Problem, kNone, studies::DerivativeGraphLinear},
      {43, Problem, kNone, studies::DerivativeGraphQuadratic},
      {44, Problem, kNone, studies::OptimisationProblem},
      {45, List, 20, IndeterminateLimitList},
      {46, List, 20, [] { TranscendentalDomainList(Trig::Left); }},
      {47, List, 20, [] { ProductDerivativeList(Trig::Left); }},
      {48, List, 20, [] { QuotientDerivativeList(Trig::Left); }},
      {49, List, 20, [] { ElementaryDerivativeList(Trig::Left); }},
      {50, List, 20, [] { PowerDerivativeList(Trig::Left); }},
      {51, List, 20, ImplicitDerivativeList},
      {52, Problem, kNone, ParallelTangentPoint},
      {53, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Lines); }},
      {54, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Parabolas); }},
      {55, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Cubics); }},
      {56, Question, 12, [] { studies::GraphMatching(studies::MatchKind::Functions); }},
      {57, List, 27, AverageRateList},
      {58, Problem, kNone, studies::DerivativeGraphTwoArcs},
      {59, Problem, kNone, [] { LinePiecewiseFunction(0); }},
      {60, Problem, kNone, [] { ParabolaPiecewiseFunction(0); }},
      {61, Problem, kNone, studies::LinesFromGraph},
      {62, Problem, kNone, [] { LinePiecewiseFunction(1); }},
      {63, Problem, kNone, [] { ParabolaPiecewiseFunction(1); }},
      {64, Problem, kNone, [] { LinePiecewiseFunction(2); }},
      {65, Problem, kNone, studies::VerticalAsymptotes},
      {66, Problem, kNone, studies::HorizontalAsymptotes},
      {67, Problem, kNone, studies::ObliqueAsymptotes},
      {68, Problem, kNone, studies::AllAsymptotes},
  };
  std::vector<kit::TypeEntry> built;
  for (const kit::TypeEntry& row : table)
    if (row.Routine) built.push_back(row);
  kit::RegisterTypeTable("ANEU_MATE_LFD", built);
}

}  // namespace lfd
