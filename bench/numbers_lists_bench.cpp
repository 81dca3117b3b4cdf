// Generating 500 problems of the numbers module's exercise lists (no figures)
// through re-creation, as a collection of that size is made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

const int kListTypes[] = {1,   2,   8,   9,   15,  21,  60,  86,  111, 112, 113, 120,
                          121, 122, 125, 126, 129, 130, 131, 132, 133, 134, 141};

void BM_FiveHundredNumbersLists(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records;
  for (int i = 0; i < 500; ++i) {
    ProblemRecord r;
    r.ModuleName = "ANEU_MATE_NRP";
    r.TypeNumber = kListTypes[i % std::size(kListTypes)];
    r.VariantNumber = i;
    r.ItemCount = 12;
    records.push_back(r);
  }
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredNumbersLists)->Unit(benchmark::kMillisecond);

}  // namespace
