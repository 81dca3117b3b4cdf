// Generating 500 problems of the numbers module's exercise lists (no figures)
// through re-creation, as a collection of that size is made.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

const std::vector<int> kListTypes = {1,   2,   8,   9,   15,  21,  60,  86,  111, 112, 113, 120,
                                     121, 122, 125, 126, 129, 130, 131, 132, 133, 134, 141};

void BM_FiveHundredNumbersLists(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records = ListRecords("ANEU_MATE_NRP", kListTypes, Sized(500, 23), 12);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredNumbersLists)->Unit(benchmark::kMillisecond);

}  // namespace
