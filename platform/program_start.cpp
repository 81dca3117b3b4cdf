#include "platform/program_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/files.h"

// The arguments go to the system as they are. Qt's process start would encode
// them from text, turning the bytes of a Latin-1 file name into replacement
// characters, so the new instance would look for a file that is not there.

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path& ThisProgramSlot() {
  static fs::path program;
  return program;
}

}  // namespace

fs::path ThisProgram() {
  if (!ThisProgramSlot().empty()) return ThisProgramSlot();
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe;
  return fs::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

void SetThisProgram(const fs::path& program) { ThisProgramSlot() = program; }

std::string StartResult::Reason() const { return error ? std::strerror(error) : std::string(); }

StartResult StartDetached(const fs::path& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return {ENOENT};
  if (HoldsNul(program)) return {EINVAL};
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) {
    if (a.find('\0') != std::string::npos) return {EINVAL};
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);

  // The pipe closes unwritten when the program starts; otherwise it carries
  // the reason it did not.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return {errno};
  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return {error};
  }
  if (child == 0) {
    // Only calls that are safe after a fork: the middle process leaves at
    // once, so the program is nobody's child here and leaves no zombie.
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild > 0) ::_exit(0);
    if (grandchild == 0) {
      struct sigaction fallback {};
      fallback.sa_handler = SIG_DFL;
      ::sigaction(SIGPIPE, &fallback, nullptr);
      sigset_t none;
      ::sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::execv(argv[0], argv.data());
    }
    const int error = errno;  // the fork or the start failed
    [[maybe_unused]] const ssize_t told = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t n;
  do n = ::read(report[0], &error, sizeof error);
  while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == sizeof error && error != 0) return {error};
  // Ended some other way before it could tell why.
  if (n != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {EIO};
  return {};
}

}  // namespace platform
