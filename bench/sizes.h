// The sizes the benchmarks take. ctest's bench_smoke runs every benchmark once
// to see that it still works, not how fast: it sets OMBRIX_BENCH_SMOKE, and
// each benchmark then does the same kind of work on a small size (a name that
// says "five hundred" then does fewer). Without it (make bench,
// build/ombrix_bench) every benchmark takes its full size.
#pragma once

#include <cstdlib>

// True when OMBRIX_BENCH_SMOKE is set to a text that is not empty.
inline bool SmokeRun() {
  static const bool smoke = [] {
    const char* value = std::getenv("OMBRIX_BENCH_SMOKE");
    return value && *value;
  }();
  return smoke;
}

// `full` in a measuring run, `smoke` in a smoke run.
inline int Sized(int full, int smoke) { return SmokeRun() ? smoke : full; }
