// Laying out a collection mixed over the catalogue (pictures, graphs,
// figures) of 50, 200 and 500 problems, and one edit on the 200: the command,
// the new layout and drawing the page shown, as a teacher waits for it from
// the key to the page.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/mixed_collection.h"
#include "bench/sizes.h"
#include "core/pictures/picture_cache.h"
#include "document/collection_layout.h"
#include "document/document_host.h"
#include "document/edit_commands.h"
#include "document/page_drawing.h"
#include "document/page_size.h"
#include "document/undo.h"
#include "platform/qt_canvas.h"
#include "render/page_frame.h"

namespace {

// Lays the collection out with nothing of the layout before to go on from,
// as after the collection's settings changed: the title changes at every
// layout.
void LayOutAfresh() {
  std::string& title = Doc().Header.TITULO;
  title = title == "Mixed revision" ? "Mixed revision." : "Mixed revision";
  LayOutCollection(1);
}

// The pictures already read (the collection was laid out before).
void BM_LayOutMixedCollection(benchmark::State& state) {
  MakeMixedCollection(static_cast<int>(state.range(0)));
  LayOutAfresh();
  for (auto _ : state) {
    LayOutAfresh();
    benchmark::DoNotOptimize(Doc().PageCount);
  }
  state.counters["pages"] = Doc().PageCount;
  state.counters["pictures"] = PicturesNamed(static_cast<int>(state.range(0)));
  state.SetComplexityN(state.range(0));
}

// The first layout of a collection just opened: every picture read anew.
void BM_FirstLayOutMixedCollection(benchmark::State& state) {
  MakeMixedCollection(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ForgetPictures();
    LayOutAfresh();
    benchmark::DoNotOptimize(Doc().PageCount);
  }
  state.counters["pages"] = Doc().PageCount;
  state.SetComplexityN(state.range(0));
}

// A window that shows the page of every new layout at 100 %, with problem p selected.
class ShowingHost : public DocumentHost {
 public:
  ShowingHost() : canvas(platform::ImageCanvas::Create(kPageWidthPixels, kPageHeightPixels)) {}
  void CollectionLaidOut(int page) override {
    canvas->Clear(platform::Rgb(255, 255, 255));
    PageFrame frame;
    DrawPage(RenderTarget::Screen(*canvas, 1.0), page, frame);
    ++shown;
  }
  std::vector<int> SelectedProblems() override { return {selected}; }
  std::unique_ptr<platform::ImageCanvas> canvas;
  int selected = 1;
  int shown = 0;
};

// Regenerating one problem, then undoing it: each a command that lays the
// collection out again and shows the page.
void BM_EditOneProblemOfMixed200(benchmark::State& state) {
  ShowingHost host;
  ScopedDocumentHost installed(&host);
  const int n = Sized(200, 10);
  MakeMixedCollection(n);
  LayOutCollection(1);
  host.selected = n / 2 + 1;
  for (auto _ : state) {
    RegenerateProblemCommand();
    UndoCommand();
  }
  // Two commands an iteration: time per command.
  state.counters["per_command"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pages"] = Doc().PageCount;
}

// 50, 200 and 500 problems (5, 10 and 20 in a smoke run).
void Sizes(benchmark::internal::Benchmark* b) {
  for (const auto& [full, smoke] : {std::pair{50, 5}, std::pair{200, 10}, std::pair{500, 20}}) b->Arg(Sized(full, smoke));
}

}  // namespace

BENCHMARK(BM_LayOutMixedCollection)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FirstLayOutMixedCollection)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_EditOneProblemOfMixed200)->Unit(benchmark::kMillisecond);
