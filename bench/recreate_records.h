// Re-creating a collection's problems, as the benchmarks of the generator
// modules time it: the codes are built once, then every problem is re-created
// on each iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/generation/problem_record.h"
#include "core/generation/recreate.h"

inline void RecreateEveryIteration(benchmark::State& state, std::vector<ProblemRecord>& records) {
  std::vector<std::string> codes;
  for (const ProblemRecord& r : records) codes.push_back(BuildProblemCode(r));
  for (auto _ : state) {
    for (size_t i = 0; i < records.size(); ++i)
      RecreateProblem(records[i], codes[i], records[i].Statement, records[i].Solution);
    benchmark::DoNotOptimize(records.back().Statement);
  }
}
