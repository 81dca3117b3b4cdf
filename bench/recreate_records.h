// Re-creating a collection's problems, as the benchmarks of the generator
// modules time it: the codes are built once, then every problem is re-created
// on each iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/generation/problem_record.h"
#include "core/generation/recreate.h"

// `count` problems of a module, their types taken in turn from `types`, each
// asking for `items` items, problem i with variant i.
inline std::vector<ProblemRecord> ListRecords(const std::string& module, const std::vector<int>& types, int count,
                                              int items) {
  std::vector<ProblemRecord> records;
  for (int i = 0; i < count; ++i) {
    ProblemRecord r;
    r.ModuleName = module;
    r.TypeNumber = types[static_cast<size_t>(i) % types.size()];
    r.VariantNumber = i;
    r.ItemCount = items;
    records.push_back(r);
  }
  return records;
}

inline void RecreateEveryIteration(benchmark::State& state, std::vector<ProblemRecord>& records) {
  std::vector<std::string> codes;
  for (const ProblemRecord& r : records) codes.push_back(BuildProblemCode(r));
  for (auto _ : state) {
    for (size_t i = 0; i < records.size(); ++i)
      RecreateProblem(records[i], codes[i], records[i].Statement, records[i].Solution);
    benchmark::DoNotOptimize(records.back().Statement);
  }
}
