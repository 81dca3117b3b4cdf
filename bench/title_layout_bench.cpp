// Laying out a mixed collection of 200 problems under titles of 60 and 430
// characters and of 20 MB (as a damaged file may hold one), each layout under
// a title not laid out before, as after the teacher changed it; drawing every
// page of such a layout, as a print does; and drawing a page under a title
// taller than half a page, where the title is cut.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/draw_pages.h"
#include "bench/mixed_collection.h"
#include "bench/sizes.h"
#include "document/collection_layout.h"

namespace {

// The first `length` characters of a title sentence said again and again.
std::string TitleOf(size_t length) {
  const std::string sentence = "A very long title written to break over several lines of the page ";
  std::string title;
  title.reserve(length + sentence.size());
  while (title.size() < length) title += sentence;
  title.resize(length);
  return title;
}

// Lays the collection out under `title`, ended by turns with and without a
// full stop: the title's lines are found anew every time.
void LayOutUnder(const std::string& title) {
  std::string& now = Doc().Header.TITULO;
  now = now == title ? title + "." : title;
  LayOutCollection(1);
}

void BM_LayOutUnderTitle(benchmark::State& state) {
  MakeMixedCollection(Sized(200, 10));
  const std::string title = TitleOf(static_cast<size_t>(state.range(0)));
  LayOutUnder(title);
  for (auto _ : state) {
    LayOutUnder(title);
    benchmark::DoNotOptimize(Doc().PageCount);
  }
  state.counters["pages"] = Doc().PageCount;
}

// Titles of 60 and 430 characters and of 20 MB (200 kB in a smoke run).
void TitleLengths(benchmark::internal::Benchmark* b) {
  b->Arg(60)->Arg(430)->Arg(Sized(20'000'000, 200'000));
}

// Every page of the layout under a title of 60 characters and of 20 MB
// (200 kB in a smoke run), drawn at 100 % on the page canvas.
void BM_DrawEveryPageUnderTitle(benchmark::State& state) {
  MakeMixedCollection(Sized(200, 10));
  LayOutUnder(TitleOf(static_cast<size_t>(state.range(0))));
  DrawPagesEveryIteration(state, 1, Doc().PageCount);
  state.counters["pages"] = Doc().PageCount;
}

// A page under a title of 12,000 characters: half the page shows the title,
// cut with a mark, the other half the problems.
void BM_DrawPageUnderTitleCut(benchmark::State& state) {
  MakeMixedCollection(Sized(200, 10));
  LayOutUnder(TitleOf(12'000));
  DrawPagesEveryIteration(state, 1, 1);
}

}  // namespace

BENCHMARK(BM_LayOutUnderTitle)->Apply(TitleLengths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawEveryPageUnderTitle)->Arg(60)->Arg(Sized(20'000'000, 200'000))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPageUnderTitleCut)->Unit(benchmark::kMillisecond);
