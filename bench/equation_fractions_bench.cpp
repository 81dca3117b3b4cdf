// One problem of the equations module's lists of second-degree equations with
// fractions at their most items, as a teacher asks for one: rational roots
// (type 17), whole roots (42) and irrational roots (43). The time of an
// iteration is the time of one problem; the problems take their variants in
// turn so that both arrangements of the items are timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/recreate_records.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

void BM_EquationFractionsProblem(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0)), items = static_cast<int>(state.range(1));
  PrepareGenerators();
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records = ListRecords("ANEU_MATE_ECU", {type}, 16, items);
  size_t next = 0;
  for (auto _ : state) {
    ProblemRecord& r = records[next];
    Regenerate(r);
    benchmark::DoNotOptimize(r.Statement);
    next = (next + 1) % records.size();
  }
  for (const ProblemRecord& r : records)
    if (r.Statement.rfind("<ERROR", 0) == 0) state.SkipWithError("a problem failed");
}
BENCHMARK(BM_EquationFractionsProblem)
    ->ArgNames({"type", "items"})
    ->Args({17, 24})
    ->Args({42, 24})
    ->Args({43, 18})
    ->Unit(benchmark::kMillisecond);

}  // namespace
