// Generating 500 problems of each of the functions module's exercise lists
// (limits, derivatives with and without trigonometric items, extrema,
// inflection points, domains, inverses, average rates) at their largest size,
// through re-creation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/generation/problem_record.h"
#include "core/generation/recreate.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

void BM_FiveHundredFunctionsLists(benchmark::State& state) {
  PrepareGenerators();
  platform::SeedRandom(2025);
  std::vector<ProblemRecord> records(500);
  std::vector<std::string> codes;
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].ModuleName = "ANEU_MATE_LFD";
    records[i].TypeNumber = static_cast<int>(state.range(0));
    records[i].VariantNumber = static_cast<int>(i);
    records[i].ItemCount = 26;
    codes.push_back(BuildProblemCode(records[i]));
  }
  for (auto _ : state) {
    for (size_t i = 0; i < records.size(); ++i)
      RecreateProblem(records[i], codes[i], records[i].Statement, records[i].Solution);
    benchmark::DoNotOptimize(records.back().Statement);
  }
}
BENCHMARK(BM_FiveHundredFunctionsLists)
    ->ArgName("type")
    ->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(8)->Arg(9)->Arg(12)->Arg(13)->Arg(14)->Arg(15)->Arg(16)
    ->Arg(17)->Arg(18)->Arg(45)->Arg(46)->Arg(47)->Arg(48)->Arg(49)->Arg(50)->Arg(57)
    ->Unit(benchmark::kMillisecond);

}  // namespace
