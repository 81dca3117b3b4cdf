// Generating problems of the statistics and trigonometry modules through
// re-creation, as a collection is made: 500 list and table problems of each
// module, and scatter-diagram problems, each of which saves a picture.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

// The list records, spread over groups of one to three problems (the tables take their rows from it).
std::vector<ProblemRecord> Records(const std::string& module, const std::vector<int>& types, int count) {
  std::vector<ProblemRecord> records = ListRecords(module, types, count, 26);
  for (int i = 0; i < count; ++i) {
    ProblemRecord& r = records[static_cast<size_t>(i)];
    r.GroupSize = 1 + i % 3;
    r.GroupIndex = 1 + i % r.GroupSize;
  }
  return records;
}

void BM_FiveHundredStatisticsListsAndTables(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = Records("ANEU_MATE_PES", {1, 2, 25, 26, 27, 28, 29, 30, 31}, Sized(500, 9));
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredStatisticsListsAndTables)->Unit(benchmark::kMillisecond);

void BM_FiftyScatterDiagrams(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = Records("ANEU_MATE_PES", {3}, Sized(50, 2));
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiftyScatterDiagrams)->Unit(benchmark::kMillisecond);

void BM_FiveHundredTrigonometryProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = Records("ANEU_MATE_TRI", {1, 2, 3, 4, 9, 10}, Sized(500, 6));
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredTrigonometryProblems)->Unit(benchmark::kMillisecond);

}  // namespace
