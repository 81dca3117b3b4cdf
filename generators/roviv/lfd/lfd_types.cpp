// The functions module's type table: every one of its 68 types with its
// catalogue kind and most items, and the routine of each type that is built.
// A row without a routine stays absent (the module's no-routine statement, no
// catalogue record) until its routine lands; type 7 is the registry's
// placeholder, left to the older module. Types without a maximum of their own
// carry the one the type before them declared.
#include <functional>
#include <vector>

#include "generators/kit/type_table.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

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
      {24, Problem, kNone, kNotBuilt},  // full study of a line
      {25, List, 20, NormalLineList},
      {26, Problem, kNone, kNotBuilt},  // vertical asymptotes, with the curve's position
      {27, Problem, kNone, kNotBuilt},  // horizontal asymptotes, with the curve's position
      {28, Problem, kNone, kNotBuilt},  // oblique asymptotes, with the curve's position
      {29, Problem, kNone, kNotBuilt},  // all asymptotes, with the curve's position
      {30, Problem, kNone, kNotBuilt},  // monotonicity and extrema
      {31, Problem, kNone, kNotBuilt},  // concavity and inflection
      {32, Problem, kNone, kNotBuilt},  // full study of a parabola
      {33, Problem, kNone, kNotBuilt},  // full study of b^(c x)
      {34, Problem, kNone, kNotBuilt},  // full study of e^(k x)
      {35, Problem, kNone, kNotBuilt},  // full study of a logarithm to base b
      {36, Problem, kNone, kNotBuilt},  // full study of a/(x - b)
      {37, Problem, kNone, kNotBuilt},  // full study of a square root
      {38, Problem, kNone, kNotBuilt},  // full study of a cubic with a double root
      {39, Problem, kNone, kNotBuilt},  // full study of a rational function
      {40, Problem, kNone, kNotBuilt},  // full study of (x - a) e^(x - b)
      {41, Problem, kNone, kNotBuilt},  // full study of a natural logarithm
      {42, Problem, kNone, kNotBuilt},  // f read from the graph of f' (a line)
      {43, Problem, kNone, kNotBuilt},  // f read from the graph of f' (a parabola)
      {44, Problem, kNone, kNotBuilt},  // optimisation word problems
      {45, List, 20, IndeterminateLimitList},
      {46, List, 20, [] { TranscendentalDomainList(Trig::Left); }},
      {47, List, 20, [] { ProductDerivativeList(Trig::Left); }},
      {48, List, 20, [] { QuotientDerivativeList(Trig::Left); }},
      {49, List, 20, [] { ElementaryDerivativeList(Trig::Left); }},
      {50, List, 20, [] { PowerDerivativeList(Trig::Left); }},
      {51, List, 20, ImplicitDerivativeList},
      {52, Problem, kNone, ParallelTangentPoint},
      {53, Question, 12, kNotBuilt},    // matching lines to graph pictures
      {54, Question, 12, kNotBuilt},    // matching parabolas to graph pictures
      {55, Question, 12, kNotBuilt},    // matching cubics to graph pictures
      {56, Question, 12, kNotBuilt},    // matching functions to graph pictures
      {57, List, 27, AverageRateList},
      {58, Problem, kNone, kNotBuilt},  // f read from the graph of f' (two parabola arcs)
      {59, Problem, kNone, [] { LinePiecewiseFunction(0); }},
      {60, Problem, kNone, [] { ParabolaPiecewiseFunction(0); }},
      {61, Problem, kNone, kNotBuilt},  // lines read from their graph
      {62, Problem, kNone, [] { LinePiecewiseFunction(1); }},
      {63, Problem, kNone, [] { ParabolaPiecewiseFunction(1); }},
      {64, Problem, kNone, [] { LinePiecewiseFunction(2); }},
      {65, Problem, kNone, kNotBuilt},  // vertical asymptotes
      {66, Problem, kNone, kNotBuilt},  // horizontal asymptotes
      {67, Problem, kNone, kNotBuilt},  // oblique asymptotes
      {68, Problem, kNone, kNotBuilt},  // all asymptotes
  };
  std::vector<kit::TypeEntry> built;
  for (const kit::TypeEntry& row : table)
    if (row.Routine) built.push_back(row);
  kit::RegisterTypeTable("ANEU_MATE_LFD", built);
}

}  // namespace lfd
