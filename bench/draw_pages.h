// Drawing pages of the layout in memory at 100 % on the page canvas, as the
// page view shows them.
#pragma once

#include <benchmark/benchmark.h>

#include "document/collection.h"
#include "document/page_drawing.h"
#include "document/page_size.h"
#include "platform/qt_canvas.h"
#include "render/page_frame.h"

// Draws pages first..last, each on a cleared canvas, in every iteration.
inline void DrawPagesEveryIteration(benchmark::State& state, int first, int last) {
  auto canvas = platform::ImageCanvas::Create(kPageWidthPixels, kPageHeightPixels);
  const RenderTarget target = RenderTarget::Screen(*canvas, 1.0);
  PageFrame frame;
  for (auto _ : state) {
    for (int page = first; page <= last; ++page) {
      canvas->Clear(platform::Rgb(255, 255, 255));
      DrawPage(target, page, frame);
    }
    benchmark::DoNotOptimize(frame.MarkCount());
  }
}
