/*
 * Whole-file helpers over std::filesystem and POSIX calls. The path tests refuse empty or
 * NUL-holding paths and pass error codes, so failures answer false rather than throw. WriteNewFile
 * creates the file exclusively and writes through WriteAll, which keeps SIGXFSZ ignored so that an
 * over-limit write returns EFBIG; on any failure WriteNewFile removes the file.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

bool HoldsNul(const fs::path& path) { return path.native().find('\0') != fs::path::string_type::npos; }

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && !HoldsNul(path) && fs::is_regular_file(path, ec);
}

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && !HoldsNul(path) && fs::is_directory(path, ec);
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  // Cleared first, so every false return leaves it empty.
  bytes.clear();
  if (!FileExists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // After the copy only a stream error fails, so an empty file gives true with empty bytes.
  if (in.bad()) return false;
  bytes = buffer.str();
  return true;
}

namespace {

// While it lives, a write past the file-size limit (ulimit -f) fails with EFBIG
// instead of the signal ending the process, and with it the unsaved work; the
// process's own disposition comes back afterwards.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // Remembered so that the destructor restores only a disposition it actually replaced.
    installed_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeSignalIgnored() {
    const int error = errno;  // the write's reason, for the caller
    if (installed_) ::sigaction(SIGXFSZ, &previous_, nullptr);
    errno = error;
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool installed_ = false;
};

}  // namespace

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool WriteAll(int fd, std::string_view bytes) {
  const FileSizeSignalIgnored noSignal;
  for (size_t done = 0; done < bytes.size();) {
    // A write may be partial: with 10 bytes and 4 taken, done becomes 4 and the next call offers
    // the other 6.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing still leaves a reason in errno. Empty bytes skip the loop and
      // succeed.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool WriteNewFile(const fs::path& path, std::string_view bytes, std::string* why) {
  auto fail = [&](int error) {
    if (why) *why = std::strerror(error);
    return false;
  };
  // O_EXCL makes the open fail with EEXIST when the name exists, so the later unlinks only remove
  // a file made here.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return fail(errno);
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    ::unlink(path.c_str());
    return fail(error);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(path.c_str());
    return fail(error);
  }
  return true;
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool CreateFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // Judged by the result, so a folder that already existed counts as made.
  return FolderExists(path);
}

fs::path StoredPath(const std::string& stored) {
  // For example, "a\b.txt" becomes "a/b.txt", while "x/a\b" is kept as it is.
  if (stored.find('/') != std::string::npos) return fs::path(stored);
  std::string p = stored;
  for (char& c : p)
    if (c == '\\') c = '/';
  return fs::path(p);
}

}  // namespace platform
