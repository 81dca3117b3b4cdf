// The problems the older maths modules write, re-created as a collection is
// made: 500 of them per benchmark.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

struct ModuleTypes {
  const char* Module;
  std::vector<int> Types;
};

// 500 records spread evenly over the modules' types.
std::vector<ProblemRecord> FiveHundred(const std::vector<ModuleTypes>& modules) {
  std::vector<ProblemRecord> records;
  const int count = Sized(500, 10);
  const int each = count / static_cast<int>(modules.size()) + 1;
  for (const auto& m : modules) {
    auto more = ListRecords(m.Module, m.Types, each, 1);
    records.insert(records.end(), more.begin(), more.end());
  }
  records.resize(static_cast<size_t>(count));
  return records;
}

// Triangles, conics, plane and solid geometry.
void BM_FiveHundredOlderGeometryProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  auto records = FiveHundred({{"ANEU_MATE_TRI", {5, 6}},
                              {"ANEU_MATE_GA2", {6, 7, 8, 9, 10, 11}},
                                             {"ANEU_MATE_GDE", {2, 5, 6, 8, 9, 10, 11, 14}}});
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredOlderGeometryProblems)->Unit(benchmark::kMillisecond);

// Word problems, probability and the normal distribution, integrals and the
// polynomial from conditions.
void BM_FiveHundredOlderWordAndProbabilityProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2025);
  auto records = FiveHundred({{"ANEU_MATE_ECU", {15, 23, 59}},
                                             {"ANEU_MATE_PES", {4, 15, 16, 17, 18}},
                                             {"ANEU_MATE_INT", {10, 11, 12}},
                                             {"ANEU_MATE_LFD", {7}}});
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredOlderWordAndProbabilityProblems)->Unit(benchmark::kMillisecond);

}  // namespace
