// Generating 500 problems of the shared lists (conversions, notation and
// rounding, vector calculus, true or false) through re-creation, from both
// the numbers and the kinematics modules.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/problem_record.h"
#include "generators/registry.h"
#include "platform/random.h"

namespace {

// Each record takes the pair at i modulo 20, so 500 records give every one of these 20 pairs 25
// times.
const std::pair<const char*, int> kListTypes[] = {
    {"ANEU_MATE_NRP", 42},  {"ANEU_MATE_NRP", 72},  {"ANEU_MATE_NRP", 73}, {"ANEU_MATE_NRP", 74},
    {"ANEU_MATE_NRP", 142}, {"ANEU_MATE_NRP", 117}, {"ANEU_FISI_CIN", 13}, {"ANEU_FISI_CIN", 14},
    {"ANEU_FISI_CIN", 15},  {"ANEU_FISI_CIN", 16},  {"ANEU_FISI_CIN", 17}, {"ANEU_FISI_CIN", 18},
    {"ANEU_FISI_CIN", 19},  {"ANEU_FISI_CIN", 20},  {"ANEU_FISI_CIN", 21}, {"ANEU_FISI_CIN", 22},
    {"ANEU_FISI_CIN", 23},  {"ANEU_FISI_CIN", 25},  {"ANEU_FISI_CIN", 26}, {"ANEU_FISI_CIN", 27}};

void BM_FiveHundredSharedLists(benchmark::State& state) {
  PrepareGenerators();
  // A fixed seed gives every run the same random sequence, so runs time the same problems.
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records;
  // 500 problems in a measuring run; the smoke run's 20 still reach each pair once.
  for (int i = 0; i < Sized(500, 20); ++i) {
    ProblemRecord r;
    r.ModuleName = kListTypes[i % std::size(kListTypes)].first;
    r.TypeNumber = kListTypes[i % std::size(kListTypes)].second;
    r.VariantNumber = i;
    r.ItemCount = 12;
    records.push_back(r);
  }
  // The records are built once, before timing; only their re-creation is timed, each iteration
  // overwriting every statement and solution.
  RecreateEveryIteration(state, records);
}
BENCHMARK(BM_FiveHundredSharedLists)->Unit(benchmark::kMillisecond);

}  // namespace
