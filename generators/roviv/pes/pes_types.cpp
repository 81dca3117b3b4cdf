// The statistics module's type table. Types 4 to 24 keep the registry's
// placeholders: they declare a problem and write nothing, so that re-creation
// takes the older module (which generates 4 and 15 to 18).
#include "generators/kit/type_table.h"
#include "generators/roviv/pes/pes_routines.h"

namespace pes {

void RegisterTypes() {
  using namespace kit::table;
  kit::RegisterTypeTable("ANEU_MATE_PES", KeptFrom{17}, {
                                              {1, Problem, kKept, [] { UngroupedStatistics(MeasureSet::MD); }},
                                              {2, Problem, kKept, [] { GroupedStatistics(MeasureSet::MDQ); }},
                                              {3, Problem, kKept, TwoVariableStatistics},
                                              {25, List, 27, NormalProbabilities},
                                              {26, List, 27, NormalMuSigmaProbabilities},
                                              {27, List, 16, BinomialProbabilities},
                                              {28, List, 27, NormalQuantiles},
                                              {29, Problem, kKept, [] { UngroupedStatistics(MeasureSet::M); }},
                                              {30, Problem, kKept, [] { GroupedStatistics(MeasureSet::M); }},
                                              {31, Problem, kKept, [] { GroupedStatistics(MeasureSet::MD); }},
                                          });
}

}  // namespace pes
