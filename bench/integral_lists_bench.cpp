// Generating 500 problems of each of the integral module's exercise lists
// through re-creation, as a collection of that size is made; and 50 of each
// single problem, the area figures drawn and saved as JPEG files.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

void BM_FiveHundredIntegralLists(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records = ListRecords("ANEU_MATE_INT", {static_cast<int>(state.range(0))}, Sized(500, 5), 12);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredIntegralLists)
    ->ArgName("type")
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int type : {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 31}) b->Arg(type);
    })
    ->Unit(benchmark::kMillisecond);

void BM_FiftyAreaAndVolumeProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records = ListRecords("ANEU_MATE_INT", {static_cast<int>(state.range(0))}, Sized(50, 2), 1);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiftyAreaAndVolumeProblems)
    ->ArgName("type")
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int type : {8, 9, 13, 17, 18, 19, 20}) b->Arg(type);
    })
    ->Unit(benchmark::kMillisecond);

}  // namespace
