// Entry of the benchmarks: the offscreen application object that fonts,
// pictures and pages need, the program folder, a settings file and a message
// sink of the run's own, the notation and the renderer's tables; then the
// benchmarks asked for. A benchmark that reports an error fails the run, unless
// it was skipped (bench/skipped.h).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "bench/skipped.h"
#include "core/generation/notation.h"
#include "generators/registry.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "render/markup_tables.h"

namespace {

class FailureCountingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.error_occurred && !IsSkipped(run.error_message)) ++failures;
    ConsoleReporter::ReportRuns(runs);
  }
  int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  platform::InitProgramFolderFromExecutable(argv[0]);
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
  platform::RecordingMessageSink quiet;
  platform::SetMessageSink(&quiet);
  SetNotationDefaults(Notation());
  InitMarkupTables();
  PrepareGenerators();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FailureCountingReporter reporter;
  const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  platform::SetMessageSink(nullptr);
  platform::CleanupTempFolder();
  return ran == 0 || reporter.failures != 0 ? 1 : 0;
}
