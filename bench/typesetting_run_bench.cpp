// Printing beside a typesetting run of the same problems: in every iteration
// `colcheck pdf` prints the collection from its file and pdflatex sets the same
// collection written as LaTeX (bench/markup_to_latex.h), each as a whole
// process. The time shown is colcheck's; "pdflatex_ms" is pdflatex's and
// "share" colcheck's time over pdflatex's (0.2: a fifth of it); "cpu_ms",
// "pdflatex_cpu_ms" and "cpu_share" the same for the processor time each took
// (user and system), which waiting for a core on a busy machine leaves out.
// - 200 lists of the numbers module, solutions at the end;
// - 200 problems mixed over the whole catalogue, with figures and pictures.
// Skipped, without failing the run, where pdflatex is not installed or cannot
// set the collection (it writes no PDF or lacks a font; its first error is the
// reason).
//
// Instruction counts of the two processes: run these benchmarks under
// callgrind, following the children, and read the total of each child's file:
//   valgrind --tool=callgrind --trace-children=yes --callgrind-out-file=/tmp/cg.%p
//     build/ombrix_bench --benchmark_filter=TypesettingRun --benchmark_min_time=0
//   (one command)
//   grep -H '^cmd:\|^summary:' /tmp/cg.*
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/child_process.h"
#include "bench/mixed_collection.h"
#include "bench/markup_to_latex.h"
#include "bench/numbers_collection.h"
#include "bench/sizes.h"
#include "bench/skipped.h"
#include "document/collection_file.h"
#include "document/document_host.h"
#include "document/print_everything_host.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// The program of that name on the PATH; empty when there is none.
fs::path OnPath(const char* name) {
  const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
  return found.isEmpty() ? fs::path() : fs::path(QFile::encodeName(found).toStdString());
}

// The file's bytes; empty when it cannot be read.
std::string FileText(const fs::path& file) {
  std::string bytes;
  platform::ReadWholeFile(file, bytes);
  return bytes;
}

// The pages of the PDF file Qt wrote: its page tree's count.
int PdfPages(const fs::path& pdf) {
  const std::string text = FileText(pdf);
  int pages = 0;
  for (size_t at = text.find("/Type /Pages"); at != std::string::npos; at = text.find("/Type /Pages", at + 1)) {
    const size_t count = text.find("/Count ", at);
    if (count != std::string::npos) pages = std::max(pages, std::atoi(text.c_str() + count + 7));
  }
  return pages;
}

// The pages pdflatex wrote, from its log ("Output written on FILE (N pages").
int LatexPages(const fs::path& log) {
  const std::string text = FileText(log);
  const size_t written = text.find("Output written on");
  const size_t open = written == std::string::npos ? written : text.find(" (", written);
  return open == std::string::npos ? 0 : std::atoi(text.c_str() + open + 2);
}

// The errors pdflatex wrote to its log: the lines that start with "!", the
// first line of each.
std::vector<std::string> LatexErrors(const fs::path& log) {
  const std::string text = FileText(log);
  std::vector<std::string> errors;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (text[at] == '!') errors.push_back(text.substr(at, end - at - (end > at && text[end - 1] == '\r')));
    at = end + 1;
  }
  return errors;
}

void TypesettingRun(benchmark::State& state, void (*make)(int)) {
  const fs::path pdflatex = OnPath("pdflatex");
  if (pdflatex.empty()) {
    SkipBenchmark(state, "pdflatex is not installed");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / ("ombrix_typesetting_bench_" + std::to_string(getpid()));
  std::error_code ec;
  fs::create_directories(folder, ec);
  const int n = static_cast<int>(state.range(0));
  bool written = false;
  LatexPictures pictures{folder, {}, 0};
  {
    PrintEverythingHost host;
    ScopedDocumentHost installed(&host);
    make(n);
    written = SaveCollection((folder / "collection.col").string()) &&
              WriteCollectionAsLatex(folder / "collection.tex", pictures);
  }
  const std::vector<std::string> latexArguments = {"-interaction=batchmode", "-output-directory=" + folder.string(),
                                                   (folder / "collection.tex").string()};
  const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
  // A font that TeX lacks is not made on the spot: making it fails after
  // minutes where the fonts are not installed, and would be timed where they
  // are made.
  const std::vector<std::string> latexEnv = {"MKTEXTFM=0", "MKTEXPK=0", "MKTEXMF=0"};
  double latexSeconds = 0, printSeconds = 0, latexCpu = 0, printCpu = 0;
  for (auto _ : state) {
    if (!written) {
      state.SkipWithError("the collection could not be written");
      break;
    }
    const ChildRun print = RunChild(BesideThisProgram("colcheck"),
                                    {"pdf", (folder / "collection.col").string(), (folder / "ours.pdf").string()}, env);
    if (!print.ok) {
      state.SkipWithError("colcheck pdf failed");
      break;
    }
    fs::remove(folder / "collection.pdf", ec);
    const ChildRun latex = RunChild(pdflatex, latexArguments, latexEnv);
    // pdflatex ends with 1 after an error it set past; the page it wrote
    // counts. One that wrote none, or could not load a font (its pages then
    // lack their text), cannot set the collection on this machine (a TeX
    // installation without the fonts, say): the comparison is skipped, with
    // pdflatex's first error as the reason.
    const std::vector<std::string> errors = LatexErrors(folder / "collection.log");
    const bool fontMissing = std::any_of(errors.begin(), errors.end(),
                                         [](const std::string& e) { return e.rfind("! Font ", 0) == 0; });
    if (latex.end == std::chrono::steady_clock::time_point{} || !fs::exists(folder / "collection.pdf") ||
        fontMissing) {
      SkipBenchmark(state, errors.empty() ? "pdflatex wrote no PDF"
                                          : "pdflatex cannot set the collection here: " + errors.front());
      break;
    }
    state.SetIterationTime(print.Seconds());
    printSeconds += print.Seconds();
    latexSeconds += latex.Seconds();
    printCpu += print.cpuSeconds;
    latexCpu += latex.cpuSeconds;
  }
  if (state.iterations() > 0 && latexSeconds > 0) {
    state.counters["pdflatex_ms"] = 1000 * latexSeconds / static_cast<double>(state.iterations());
    state.counters["share"] = printSeconds / latexSeconds;
    state.counters["cpu_ms"] = 1000 * printCpu / static_cast<double>(state.iterations());
    state.counters["pdflatex_cpu_ms"] = 1000 * latexCpu / static_cast<double>(state.iterations());
    state.counters["cpu_share"] = latexCpu > 0 ? printCpu / latexCpu : 0;
    state.counters["pages"] = PdfPages(folder / "ours.pdf");
    state.counters["pdflatex_pages"] = LatexPages(folder / "collection.log");
    state.counters["pictures"] = static_cast<double>(pictures.files.size()) - pictures.failed;
    state.counters["tex_errors"] = static_cast<double>(LatexErrors(folder / "collection.log").size());
  }
  fs::remove_all(folder, ec);
}

void BM_TypesettingRunNumbersLists(benchmark::State& state) { TypesettingRun(state, MakeNumbersCollection); }
void BM_TypesettingRunMixedProblems(benchmark::State& state) { TypesettingRun(state, MakeMixedCollection); }

}  // namespace

BENCHMARK(BM_TypesettingRunNumbersLists)->Arg(Sized(200, 5))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypesettingRunMixedProblems)->Arg(Sized(200, 10))->UseManualTime()->Unit(benchmark::kMillisecond);
