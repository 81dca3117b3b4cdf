// The statistics and probability module's generators. The frequency tables
// write a statement and a solution with a chart; the probability lists
// write one lettered exercise list into ProbStatement and ProbSolution; the
// type table (pes_types.cpp) has declared the type and its maximum item count
// before.
#pragma once

namespace pes {

// The measures a frequency-table problem asks for: the centre ("M"), the
// centre and the dispersion ("MD"), and for grouped data also the median, the
// mode and a position measure or a share below a value ("MDQ").
enum class MeasureSet { M, MD, MDQ };

// How many rows a table has: the problems of a group run 4, 5, 6 rows in
// turn; a problem alone (or a damaged group size of 0) draws 4 to 6.
int RowCount();

void UngroupedStatistics(MeasureSet measures);  // types 1 and 29
void GroupedStatistics(MeasureSet measures);    // types 2, 30 and 31
void TwoVariableStatistics();       // type 3
void NormalProbabilities();         // type 25
void NormalMuSigmaProbabilities();  // type 26
void BinomialProbabilities();       // type 27
void NormalQuantiles();             // type 28

// Registers the statistics module's type table.
void RegisterTypes();

}  // namespace pes
