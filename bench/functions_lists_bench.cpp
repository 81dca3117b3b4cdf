// Generating 500 problems of each of the functions module's exercise lists
// (limits, derivatives with and without trigonometric items, extrema,
// inflection points, domains, inverses, average rates) at their largest size,
// through re-creation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/generation/problem_record.h"
#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

void BM_FiveHundredFunctionsLists(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2025);
  std::vector<ProblemRecord> records(static_cast<size_t>(Sized(500, 5)));
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].ModuleName = "ANEU_MATE_LFD";
    records[i].TypeNumber = static_cast<int>(state.range(0));
    records[i].VariantNumber = static_cast<int>(i);
    records[i].ItemCount = 26;
  }
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredFunctionsLists)
    ->ArgName("type")
    ->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(8)->Arg(9)->Arg(12)->Arg(13)->Arg(14)->Arg(15)->Arg(16)
    ->Arg(17)->Arg(18)->Arg(45)->Arg(46)->Arg(47)->Arg(48)->Arg(49)->Arg(50)->Arg(57)
    ->Unit(benchmark::kMillisecond);

// One piecewise function of lines with its figure drawn and saved as a JPEG,
// through re-creation (the three modes in turn).
void BM_PiecewiseFunctionWithFigure(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2025);
  ProblemRecord record;
  record.ModuleName = "ANEU_MATE_LFD";
  record.ItemCount = 1;
  int i = 0;
  for (auto _ : state) {
    record.TypeNumber = (i % 3 == 0) ? 59 : (i % 3 == 1) ? 62 : 64;
    record.VariantNumber = i++ % 14;
    Regenerate(record);
    benchmark::DoNotOptimize(record.Solution);
  }
}
BENCHMARK(BM_PiecewiseFunctionWithFigure)->Unit(benchmark::kMillisecond);

}  // namespace
