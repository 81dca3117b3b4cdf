// Cold start: the program launched as a new process, offscreen, with a fresh
// settings folder (a first run), until its window is idle: the first time its
// event loop would wait for input with nothing left to do, which on a first
// run is with the splash window shown over the main window. Beside it in every
// iteration, the same for a bare main window of the window toolkit:
// "x_minimal" is the program's time over the bare window's; "process_ms" the
// program's whole process, ended right after that idle moment.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct StartTimes {
  bool ok = false;
  double toIdle = 0;  // seconds from launch to the first idle moment
  double toExit = 0;  // seconds from launch to the end of the process
};

fs::path BesideThisProgram(const char* name) {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path() / name;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Launches `program` with the offscreen platform and the settings in
// `configFolder`; reads the "idle <ns>" line it prints.
StartTimes Launch(const fs::path& program, const fs::path& configFolder) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0)
      env.emplace_back(*e);
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("XDG_CONFIG_HOME=" + configFolder.string());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};

  StartTimes t;
  int out[2];
  if (pipe(out) != 0) return t;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return t;
  const auto end = std::chrono::steady_clock::now();
  long long idleNs = 0;
  if (std::sscanf(text.c_str(), "idle %lld", &idleNs) != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return t;
  t.ok = true;
  t.toIdle = Seconds(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(idleNs)) - start);
  t.toExit = Seconds(end - start);
  return t;
}

void BM_StartupToIdleWindow(benchmark::State& state) {
  const fs::path program = BesideThisProgram("ombrix_startup_probe");
  const fs::path minimal = BesideThisProgram("ombrix_minimal_window");
  const fs::path config = fs::temp_directory_path() / ("ombrix_startup_bench_" + std::to_string(getpid()));
  double toIdle = 0, minimalToIdle = 0, minimalToExit = 0, toExit = 0;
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

BENCHMARK(BM_StartupToIdleWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
