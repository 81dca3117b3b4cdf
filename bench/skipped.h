// A benchmark that cannot run on this machine, as one that compares with a
// program that is not installed: it reports an error whose message starts with
// kSkipped, which the benchmarks' main does not count as a failure.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

inline constexpr std::string_view kSkipped = "skipped: ";

inline void SkipBenchmark(benchmark::State& state, std::string_view why) {
  state.SkipWithError((std::string(kSkipped) + std::string(why)).c_str());
}

inline bool IsSkipped(const std::string& errorMessage) { return errorMessage.rfind(kSkipped, 0) == 0; }
