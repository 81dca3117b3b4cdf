// Saving then opening the largest collection: 500 problems naming 20 pictures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/sizes.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "platform/messages.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

namespace {

// Resets the document and fills it as one large collection. It writes 20 picture files of 30000
// bytes each into the pictures' temporary folder, then n problems. Each problem's statement names
// figure i % 20, so every picture is named once n reaches 20, and carries twelve lines with
// non-ASCII characters.
void FillCollection() {
  DocumentState& d = Doc();
  d = DocumentState{};
  d.Header.PROINI = d.Header.PAGINI = d.Header.POSSOL = 1;
  d.Header.TITULO = "Fractions × and ÷";
  d.Header.PROSUF = ")";
  d.Header.COLRESPRO = 16777215;
  const fs::path qltemp = platform::QlTempFolder();
  for (int k = 0; k < 20; ++k) {
    std::ofstream out(qltemp / ("figure" + std::to_string(k) + ".jpg"), std::ios::binary);
    out << std::string(30000, static_cast<char>('a' + k));
  }
  const int n = Sized(kMaxProblems, 20);
  for (int i = 1; i <= n; ++i) {
    ProblemRecord& r = Problem(i);
    r.ModuleName = "ANEU_MATE_NRP";
    // Cycles the type through 1..142.
    r.TypeNumber = 1 + i % 142;
    r.VariantNumber = i;
    r.SerialNumber = i % 900;
    r.ItemCount = 6;
    std::string statement = "#IMG('figure" + std::to_string(i % 20) + ".jpg'#IMG)&LF";
    for (int q = 0; q < 12; ++q) statement += "Compute 3 × 4 ÷ (2,5 + 7/8) at 20 °C, señor &LF";
    r.Statement = statement;
    r.Solution = std::string(400, 'x') + "&LF";
  }
  d.Header.ProblemCount = n;
}

void BM_SaveThenOpen500Problems20Pictures(benchmark::State& state) {
  // While the benchmark runs, messages raised by saving or opening go to this sink.
  platform::RecordingMessageSink quiet;
  platform::ScopedMessageSink sink(&quiet);
  // Filled once, outside the timed loop; each iteration saves the same state over the same path
  // and opens it again.
  FillCollection();
  const std::string path = (platform::TempFolder() / "bench.col").string();
  for (auto _ : state) {
    if (!SaveCollection(path) || !OpenCollection(path)) state.SkipWithError("save or open failed");
  }
  // The size of the file left by the last save.
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_SaveThenOpen500Problems20Pictures)->Unit(benchmark::kMillisecond);

}  // namespace
