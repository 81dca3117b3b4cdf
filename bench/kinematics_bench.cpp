// Generating 500 problems of the kinematics module through re-creation, as a
// collection of that size is made.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

const int kKinematicsTypes[] = {1, 2, 3, 5, 8, 10, 11, 12};

void BM_FiveHundredKinematicsProblems(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records;
  for (int i = 0; i < Sized(500, 10); ++i) {
    ProblemRecord r;
    r.ModuleName = "ANEU_FISI_CIN";
    // The types are taken in turn, so each type recurs every eight problems.
    r.TypeNumber = kKinematicsTypes[i % std::size(kKinematicsTypes)];
    r.VariantNumber = i;
    // Group sizes cycle from 1 to 4, and the index always stays within 1..GroupSize. For i = 5
    // that gives size 2 and index 2; for i = 7, size 4 and index 4.
    r.GroupSize = 1 + i % 4;
    r.GroupIndex = 1 + i % r.GroupSize;
    records.push_back(r);
  }
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredKinematicsProblems)->Unit(benchmark::kMillisecond);

}  // namespace
