// Printing problems longer than a page to a PDF file as `colcheck pdf` and the
// Print button do (lay the collection out, then draw every page): the time
// grows with the length of the text, as for the same text spread over
// ordinary problems.
// - BM_PrintLongProblem/N: problem 2 holds N lines "line K";
//   BM_PrintLinesSpread/N: the same N lines spread over 250 problems;
// - BM_PrintLongWord/N: problem 2 is one word of N characters;
//   BM_PrintWordsSpread/N: as many characters in words of 9, a line each;
// - BM_PrintWordsOnOneLine/N: problem 2 is N short words on one source line.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_application.h"
#include "bench/sizes.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/collection_printing.h"
#include "document/document_host.h"
#include "document/print_everything_host.h"
#include "platform/printer.h"

namespace {

namespace fs = std::filesystem;

const int kSpreadProblems = Sized(250, 10);

// A collection of problems with these statements, solutions after each.
void MakeCollection(const std::vector<std::string>& statements) {
  CollectionHeader& h = StartCollection("Long problems", 2);
  int i = 0;
  for (const std::string& s : statements) {
    ProblemRecord& r = Problem(++i);
    r.ModuleName = "ANEU_MATE_NRP";
    r.Statement = s;
    r.Solution = "1&LF";
  }
  h.ProblemCount = i;
}

void PrintEachIteration(benchmark::State& state, const std::vector<std::string>& statements) {
  PrintEverythingHost host;
  ScopedDocumentHost installed(&host);
  MakeCollection(statements);
  const fs::path out = fs::temp_directory_path() / ("ombrix_long_bench_" + std::to_string(getpid()) + ".pdf");
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile(out);
  for (auto _ : state) {
    LayOutCollection(1);
    PrintCommand();
  }
  state.counters["pages"] = Doc().PageCount;
  state.SetComplexityN(state.range(0));
  std::error_code ec;
  fs::remove(out, ec);
}

std::string Lines(int from, int to) {
  std::string s;
  for (int k = from; k < to; ++k) s += "line " + std::to_string(k) + "&LF";
  return s;
}

void BM_PrintLongProblem(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PrintEachIteration(state, {"First&LF", Lines(0, n), "Third&LF"});
}

void BM_PrintLinesSpread(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> statements;
  for (int p = 0; p < kSpreadProblems; ++p)
    statements.push_back(Lines(p * n / kSpreadProblems, (p + 1) * n / kSpreadProblems));
  PrintEachIteration(state, statements);
}

void BM_PrintLongWord(benchmark::State& state) {
  PrintEachIteration(state, {"First&LF", std::string(static_cast<size_t>(state.range(0)), 'w') + "&LF", "Third&LF"});
}

void BM_PrintWordsSpread(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::string> statements(kSpreadProblems);
  for (int k = 0; k < n / 10; ++k) statements[static_cast<size_t>(k % kSpreadProblems)] += "wwwwwwwww&LF";
  PrintEachIteration(state, statements);
}

void BM_PrintWordsOnOneLine(benchmark::State& state) {
  std::string line;
  for (int k = 0; k < state.range(0); ++k) line += "ab ";
  PrintEachIteration(state, {"First&LF", line + "&LF", "Third&LF"});
}

// N, 2N and 4N; a hundredth of that in a smoke run.
template <int N>
void Sizes(benchmark::internal::Benchmark* b) {
  for (int k : {1, 2, 4}) b->Arg(k * Sized(N, N / 100));
}

}  // namespace

BENCHMARK(BM_PrintLongProblem)->Apply(Sizes<5000>)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PrintLinesSpread)->Apply(Sizes<5000>)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PrintLongWord)->Apply(Sizes<50000>)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PrintWordsSpread)->Apply(Sizes<50000>)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PrintWordsOnOneLine)->Apply(Sizes<20000>)->Unit(benchmark::kMillisecond)->Complexity();
