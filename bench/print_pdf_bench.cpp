// Printing a collection to a PDF file through the Print command, as `colcheck
// pdf` and the program's Print button do: lay the collection out, then draw
// every page onto the sheets of the PDF printer.
// - numbers-module lists from 1 to 400 problems: the per-page cost stays flat;
// - 200 problems spread over the whole catalogue, with figures and pictures;
// - the whole process of `colcheck pdf` for those 200 and for one problem (the
//   fixed cost: start, fonts, printer), as a teacher's print from a file costs.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_application.h"
#include "bench/child_process.h"
#include "bench/mixed_collection.h"
#include "bench/numbers_collection.h"
#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/notation.h"
#include "document/collection.h"
#include "document/collection_file.h"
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

void PrintEveryIteration(benchmark::State& state, const std::string& name) {
  const fs::path out = fs::temp_directory_path() / ("ombrix_print_bench_" + name + ".pdf");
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
  fs::remove(out, ec);
}

void BM_PrintCollectionToPdf(benchmark::State& state) {
  PrintEverythingHost host;
  ScopedDocumentHost installed(&host);
  MakeNumbersCollection(static_cast<int>(state.range(0)));
  PrintEveryIteration(state, std::to_string(state.range(0)));
  state.SetComplexityN(state.range(0));
}

void BM_PrintMixedCollectionToPdf(benchmark::State& state) {
  PrintEverythingHost host;
  ScopedDocumentHost installed(&host);
  MakeMixedCollection(static_cast<int>(state.range(0)));
  PrintEveryIteration(state, "mixed" + std::to_string(state.range(0)));
}

// Saves the mixed collection of n problems as a collection file.
fs::path SavedMixedCollection(int n, const fs::path& folder) {
  PrintEverythingHost host;
  ScopedDocumentHost installed(&host);
  MakeMixedCollection(n);
  const fs::path file = folder / ("mixed" + std::to_string(n) + ".col");
  return SaveCollection(file.string()) ? file : fs::path();
}

void BM_ColcheckPdfWholeProcess(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("ombrix_print_process_bench_" + std::to_string(getpid()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  const int n = static_cast<int>(state.range(0));
  const fs::path many = SavedMixedCollection(n, folder), one = SavedMixedCollection(1, folder);
  const fs::path colcheck = BesideThisProgram("colcheck");
  const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  double oneProblem = 0;
  for (auto _ : state) {
    const ChildRun single = RunChild(colcheck, {"pdf", one.string(), (folder / "one.pdf").string()}, env);
    const ChildRun run = RunChild(colcheck, {"pdf", many.string(), (folder / "many.pdf").string()}, env);
    if (many.empty() || one.empty() || !run.ok || !single.ok) {
      state.SkipWithError("colcheck pdf failed");
      break;
    }
    state.SetIterationTime(run.Seconds());
    oneProblem += single.Seconds();
  }
  if (state.iterations() > 0) {
    state.counters["one_problem_ms"] = 1000 * oneProblem / static_cast<double>(state.iterations());
    state.counters["kB"] = static_cast<double>(fs::file_size(folder / "many.pdf", ec)) / 1024.0;
  }
  fs::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(BM_PrintCollectionToPdf)
    ->Arg(1)
    ->Arg(Sized(50, 2))
    ->Arg(Sized(100, 3))
    ->Arg(Sized(200, 4))
    ->Arg(Sized(400, 5))
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_PrintMixedCollectionToPdf)->Arg(Sized(200, 10))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColcheckPdfWholeProcess)->Arg(Sized(200, 10))->UseManualTime()->Unit(benchmark::kMillisecond);
