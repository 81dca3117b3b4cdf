// Printing a collection of numbers-module problems to a PDF file through the
// Print command, as `colcheck pdf` and the program's Print button do: lay the
// collection out, then draw every page onto the sheets of the PDF printer.
// The per-page cost must stay flat from 50 to 400 problems.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_application.h"
#include "bench/recreate_records.h"
#include "core/generation/notation.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/collection_printing.h"
#include "document/document_host.h"
#include "document/print_everything_host.h"
#include "document/print_choices.h"
#include "generators/registry.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "render/markup_tables.h"

namespace {

namespace fs = std::filesystem;

// n problems of the numbers module's exercise lists (fixed seed, so the same
// collection every run), solutions on their own pages at the end.
void MakeCollection(int n) {
  static const std::vector<int> kListTypes = {1,   2,   8,   9,   15,  21,  60,  86,  111, 112, 113, 120,
                                              121, 122, 125, 126, 129, 130, 131, 132, 133, 134, 141};
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records = ListRecords("ANEU_MATE_NRP", kListTypes, n, 4);
  for (ProblemRecord& r : records) Regenerate(r);
  CollectionHeader& h = StartCollection("Numbers", 2);
  for (int i = 1; i <= n; ++i) Problem(i) = records[static_cast<size_t>(i - 1)];
  h.ProblemCount = n;
}

void BM_PrintCollectionToPdf(benchmark::State& state) {
  PrintEverythingHost host;
  ScopedDocumentHost installed(&host);
  MakeCollection(static_cast<int>(state.range(0)));
  const fs::path out = fs::temp_directory_path() / ("ombrix_print_bench_" + std::to_string(state.range(0)) + ".pdf");
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile(out);
  for (auto _ : state) {
    LayOutCollection(1);
    PrintCommand();
  }
  std::error_code ec;
  const double pages = Doc().PageCount;
  state.counters["pages"] = pages;
  state.counters["kB"] = static_cast<double>(fs::file_size(out, ec)) / 1024.0;
  // Time per page (shown in seconds' units: "3.2m" is 3.2 ms).
  state.counters["per_page"] =
      benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetComplexityN(state.range(0));
  fs::remove(out, ec);
}

}  // namespace

BENCHMARK(BM_PrintCollectionToPdf)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();
