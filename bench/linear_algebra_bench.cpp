// Eigenvalue problems of order 3 (the module's slowest: an ordinary matrix is
// accepted about one draw in two thousand), and a 500-problem collection of
// mixed linear algebra types, generated through re-creation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

std::vector<ProblemRecord> Records(const std::vector<int>& types, int count) {
  std::vector<ProblemRecord> records;
  for (int i = 0; i < count; ++i) {
    ProblemRecord r;
    r.ModuleName = "ANEU_MATE_ALG";
    r.TypeNumber = types[static_cast<size_t>(i) % types.size()];
    r.VariantNumber = i;
    r.ItemCount = 10;
    records.push_back(r);
  }
  return records;
}

void Generate(benchmark::State& state, std::vector<ProblemRecord> records) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  RecreateEveryIteration(state, records);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records.size()));
}

void BM_EigenvaluesOrder3(benchmark::State& state) { Generate(state, Records({10}, Sized(100, 3))); }
void BM_EigenvectorsOrder3(benchmark::State& state) { Generate(state, Records({12}, Sized(100, 3))); }
void BM_FiveHundredMixedLinearAlgebra(benchmark::State& state) {
  Generate(state, Records({1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, Sized(500, 22)));
}

BENCHMARK(BM_EigenvaluesOrder3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenvectorsOrder3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveHundredMixedLinearAlgebra)->Unit(benchmark::kMillisecond);

}  // namespace
