// Re-creating a collection's problems, as the benchmarks of the generator
// modules time it: every problem is re-created on each iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "core/generation/problem_record.h"
#include "core/generation/generate_problem.h"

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

// Generates the record's problem into its statement and solution.
inline void Regenerate(ProblemRecord& record) {
  GeneratedProblem made = GenerateProblem(record);
  record.Statement = std::move(made.Statement);
  record.Solution = std::move(made.Solution);
}

inline void RecreateEveryIteration(benchmark::State& state, std::vector<ProblemRecord>& records) {
  for (auto _ : state) {
    for (ProblemRecord& r : records) Regenerate(r);
    benchmark::DoNotOptimize(records.back().Statement);
  }
}
