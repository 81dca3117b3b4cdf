// Laying out collections of 100 to 500 problems (items and pagination with
// the program's fonts) and drawing one page at 100 % on the page canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "bench/bench_application.h"
#include "bench/draw_pages.h"
#include "core/generation/notation.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "render/markup_tables.h"

namespace {

// A collection of n problems like the numbers module writes, solutions after
// each problem, titled, page number at the foot.
void MakeCollection(int n) {
  CollectionHeader& h = StartCollection("Fractions and powers", 1);
  for (int i = 1; i <= n; ++i) {
    const std::string a = std::to_string(i % 9 + 2), b = std::to_string(i % 7 + 3);
    ProblemRecord& r = Problem(i);
    r.ModuleName = "ANEU_MATE_NRP";
    r.Statement = "Add the fractions and simplify: #COC(" + a + "#N)(" + b + "#COC) + #COC(1#N)(" + a + b + "#COC).&LF";
    if (i % 3 == 0) r.Statement += "Then compute #POT(" + a + "#PB)(3#POT) - #SQR(" + b + "#SQR) exactly.&LF";
    r.Solution = "#COC(" + a + b + "#N)(" + b + a + "#COC)&LF";
  }
  h.ProblemCount = n;
}

void BM_LayOutCollection(benchmark::State& state) {
  MakeCollection(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LayOutCollection(1);
    benchmark::DoNotOptimize(Doc().PageCount);
  }
  state.counters["pages"] = Doc().PageCount;
  state.SetComplexityN(state.range(0));
}

void BM_DrawOnePage(benchmark::State& state) {
  MakeCollection(100);
  LayOutCollection(1);
  DrawPagesEveryIteration(state, 2, 2);
}

}  // namespace

BENCHMARK(BM_LayOutCollection)->Arg(100)->Arg(200)->Arg(400)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_DrawOnePage)->Unit(benchmark::kMillisecond);
