// Cold start: the program launched as a new process, offscreen, with a fresh
// settings folder (a first run), until its window is idle: the first time its
// event loop would wait for input with nothing left to do, which on a first
// run is with the splash window shown over the main window. Beside it in every
// iteration, the same for a bare main window of the window toolkit:
// "x_minimal" is the program's time over the bare window's; "process_ms" the
// program's whole process, ended right after that idle moment.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/child_process.h"

namespace {

namespace fs = std::filesystem;

struct StartTimes {
  bool ok = false;
  double toIdle = 0;  // seconds from launch to the first idle moment
  double toExit = 0;  // seconds from launch to the end of the process
};

// Launches a probe with the offscreen platform and the settings in
// `configFolder`; reads the "idle <ns>" line it prints.
StartTimes Launch(const fs::path& probe, const fs::path& configFolder) {
  const ChildRun run =
      RunChild(probe, {}, {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + configFolder.string()});
  StartTimes t;
  long long idleNs = 0;
  if (!run.ok || std::sscanf(run.output.c_str(), "idle %lld", &idleNs) != 1) return t;
  const std::chrono::steady_clock::time_point idle{std::chrono::nanoseconds(idleNs)};
  t.ok = true;
  t.toIdle = std::chrono::duration<double>(idle - run.start).count();
  t.toExit = run.Seconds();
  return t;
}

void BM_StartupToIdleWindow(benchmark::State& state) {
  const fs::path program = BesideThisProgram("ombrix_startup_probe");
  const fs::path minimal = BesideThisProgram("ombrix_minimal_window");
  const fs::path config = fs::temp_directory_path() / ("ombrix_startup_bench_" + std::to_string(getpid()));
  double toIdle = 0, toExit = 0, minimalToIdle = 0, minimalToExit = 0;
  for (auto _ : state) {
    std::error_code ec;
    fs::remove_all(config, ec);
    fs::create_directories(config, ec);
    const StartTimes bare = Launch(minimal, config);
    const StartTimes t = Launch(program, config);
    if (!t.ok || !bare.ok) {
      state.SkipWithError("a probe did not reach its idle moment");
      break;
    }
    state.SetIterationTime(t.toIdle);
    toIdle += t.toIdle;
    toExit += t.toExit;
    minimalToIdle += bare.toIdle;
    minimalToExit += bare.toExit;
  }
  std::error_code ec;
  fs::remove_all(config, ec);
  if (state.iterations() == 0 || minimalToIdle <= 0) return;
  const double n = static_cast<double>(state.iterations());
  state.counters["process_ms"] = 1000 * toExit / n;
  state.counters["minimal_ms"] = 1000 * minimalToIdle / n;
  state.counters["minimal_process_ms"] = 1000 * minimalToExit / n;
  state.counters["x_minimal"] = toIdle / minimalToIdle;
}

}  // namespace

BENCHMARK(BM_StartupToIdleWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
