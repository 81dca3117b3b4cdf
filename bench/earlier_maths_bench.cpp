// The problems the older maths modules write (triangles, conics, plane and
// solid geometry), re-created as a collection is made: 500 of them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

void BM_FiveHundredOlderGeometryProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records;
  const struct {
    const char* Module;
    std::vector<int> Types;
  } kModules[] = {{"ANEU_MATE_TRI", {5, 6}}, {"ANEU_MATE_GA2", {6, 7, 8, 9, 10, 11}},
                  {"ANEU_MATE_GDE", {2, 5, 6, 8, 9, 10, 11, 14}}};
  for (const auto& m : kModules) {
    auto more = ListRecords(m.Module, m.Types, 500 / 3 + 1, 1);
    records.insert(records.end(), more.begin(), more.end());
  }
  records.resize(500);
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredOlderGeometryProblems)->Unit(benchmark::kMillisecond);

}  // namespace
