// The functions module's problems built on the function studies: 500 problems
// of each type that draws no figure, and one problem of each type that draws
// and saves its graph, through re-creation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_application.h"
#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/problem_record.h"
#include "platform/random.h"

namespace {

std::vector<ProblemRecord> Records(int type, size_t count) {
  std::vector<ProblemRecord> records(count);
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].ModuleName = "ANEU_MATE_LFD";
    records[i].TypeNumber = type;
    records[i].VariantNumber = static_cast<int>(i);
    records[i].ItemCount = 12;
  }
  return records;
}

void Recreate(benchmark::State& state, size_t count) {
  platform::SeedRandom(2025);
  std::vector<ProblemRecord> records = Records(static_cast<int>(state.range(0)), count);
  RecreateEveryIteration(state, records);
}

void BM_FiveHundredStudyExercises(benchmark::State& state) { Recreate(state, static_cast<size_t>(Sized(500, 5))); }
BENCHMARK(BM_FiveHundredStudyExercises)
    ->ArgName("type")
    ->Arg(29)->Arg(30)->Arg(31)->Arg(44)->Arg(53)->Arg(56)->Arg(68)
    ->Unit(benchmark::kMillisecond);

// One problem with its figure (drawn and saved as a JPEG).
void BM_OneStudyWithItsGraph(benchmark::State& state) { Recreate(state, 1); }
BENCHMARK(BM_OneStudyWithItsGraph)
    ->ArgName("type")
    ->Arg(32)->Arg(38)->Arg(39)->Arg(41)->Arg(43)->Arg(58)->Arg(61)
    ->Unit(benchmark::kMillisecond);

}  // namespace
