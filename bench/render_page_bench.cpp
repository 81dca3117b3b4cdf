// One typical page: 40 lines mixing text, fractions, powers, roots and
// brackets, rendered at 100 % on the screen canvas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "bench/bench_application.h"
#include "platform/qt_canvas.h"
#include "render/render_markup.h"

namespace {

std::string TypicalPage() {
  const std::string lines[] = {
      "#MARK=001&+B1.&-B Simplify #COC(#POT(&+Ix&-I#PB)(2#POT) - 1#N)(&+Ix&-I + 1#COC) and evaluate it at &+Ix&-I = 3&.5.",
      "Solve #NES(()2&+Ix&-I - 3#NES) + #SQR(#POT(&+Ix&-I#PB)(2#POT) + 9#SQR) = #COC(5#N)(2#COC) for the real number &+Ix&-I.",
      "The speed is &+Iv&-I = #COC(&+Id&-I#N)(&+It&-I#COC) = #COC(120 m#N)(8 s#COC) = 15 m/s, so the distance doubles.",
      "Compute #CUR(27#CUR) + #POT(2#PB)(10#POT) - #RAD(#RI(4#RI)81#RAD) and write the result in words.",
  };
  std::string page;
  for (int i = 0; i < 40; ++i) page += lines[i % 4] + "&LF";
  return page;
}

void BM_RenderTypicalPage(benchmark::State& state) {
  const std::string page = TypicalPage();
  RenderEnv env;
  SetNotationDefaults(env.Notation);
  env.SineNameText = "sin";
  env.AndWordText = "and";
  // Tall enough that all 40 lines are drawn (an A4 page would stop early).
  auto canvas = platform::ImageCanvas::Create(794, 4000);
  const RenderTarget target = RenderTarget::Screen(*canvas, 1.0);
  PageFrame frame;
  for (auto _ : state) {
    canvas->Clear(platform::Rgb(255, 255, 255));
    double size = 12;
    RenderMarkup(page, size, target, frame, env);
    benchmark::DoNotOptimize(frame.CurrentMark);
  }
  state.counters["overflow"] = frame.Overflowed ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_RenderTypicalPage)->Unit(benchmark::kMillisecond);
