// Generating geometry problems through re-creation, as a collection is made:
// 500 problems of each module's types without figure, and single grid
// problems, each of which draws and saves its picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

void BM_FiveHundredPlaneGeometryProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = ListRecords("ANEU_MATE_GA2", {1, 2, 3, 4, 5}, Sized(500, 10), 1);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredPlaneGeometryProblems)->Unit(benchmark::kMillisecond);

void BM_FiveHundredSpaceGeometryProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = ListRecords("ANEU_MATE_GA3", {1, 2, 3, 4, 5, 6, 7, 8}, Sized(500, 10), 1);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredSpaceGeometryProblems)->Unit(benchmark::kMillisecond);

void BM_FiveHundredPlaneFigureProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = ListRecords("ANEU_MATE_GDE", {1, 3, 4, 7}, Sized(500, 10), 1);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredPlaneFigureProblems)->Unit(benchmark::kMillisecond);

void BM_OneGridProblem(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = ListRecords("ANEU_MATE_GA2", {14}, 1, 1);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_OneGridProblem)->Unit(benchmark::kMillisecond);

}  // namespace
