// Generating problems of the statistics and trigonometry modules through
// re-creation, as a collection is made: 500 list and table problems of each
// module, and scatter-diagram problems, each of which saves a picture.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

std::vector<ProblemRecord> Records(const std::string& module, const std::vector<int>& types, int count) {
  std::vector<ProblemRecord> records;
  for (int i = 0; i < count; ++i) {
    ProblemRecord r;
    r.ModuleName = module;
    r.TypeNumber = types[static_cast<size_t>(i) % types.size()];
    r.VariantNumber = i;
    r.ItemCount = 26;
    r.GroupSize = 1 + i % 3;
    r.GroupIndex = 1 + i % r.GroupSize;
    records.push_back(r);
  }
  return records;
}

void BM_FiveHundredStatisticsListsAndTables(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = Records("ANEU_MATE_PES", {1, 2, 25, 26, 27, 28, 29, 30, 31}, 500);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredStatisticsListsAndTables)->Unit(benchmark::kMillisecond);

void BM_FiftyScatterDiagrams(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = Records("ANEU_MATE_PES", {3}, 50);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiftyScatterDiagrams)->Unit(benchmark::kMillisecond);

void BM_FiveHundredTrigonometryProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = Records("ANEU_MATE_TRI", {1, 2, 3, 4, 9, 10}, 500);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredTrigonometryProblems)->Unit(benchmark::kMillisecond);

}  // namespace
