// The statistics and probability module's generators. The probability lists
// write one lettered exercise list into ProbStatement and ProbSolution; the
// type table (pes_types.cpp) has declared the type and its maximum item count
// before.
#pragma once

namespace pes {

void NormalProbabilities();         // type 25
void NormalMuSigmaProbabilities();  // type 26
void BinomialProbabilities();       // type 27
void NormalQuantiles();             // type 28

// Registers the statistics module's type table.
void RegisterTypes();

}  // namespace pes
