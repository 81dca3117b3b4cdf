// Generating 500 problems of each of the integral module's exercise lists
// through re-creation, as a collection of that size is made.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/list_records.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

void BM_FiveHundredIntegralLists(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records =
      bench_support::ListRecords("ANEU_MATE_INT", {static_cast<int>(state.range(0))}, 500, 12);
  bench_support::RecreateEach(state, records);
}
BENCHMARK(BM_FiveHundredIntegralLists)
    ->ArgName("type")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(14)
    ->Arg(15)
    ->Arg(16)
    ->Arg(21)
    ->Arg(31)
    ->Unit(benchmark::kMillisecond);

}  // namespace
