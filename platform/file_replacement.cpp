#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <string_view>

#include "platform/digits.h"
#include "platform/files.h"

// The path is used as the bytes it is made of, never turned into text: a
// file or folder whose name is not UTF-8 (an old archive, a mounted medium)
// is written under the very name it was read from.

namespace platform {

namespace fs = std::filesystem;

namespace {

SaveFileResult Failure(SaveFileResult::Kind kind, int code, const std::string& description) {
  SaveFileResult r;
  r.kind = kind;
  r.code = code;
  r.description = description;
  return r;
}

SaveFileResult SystemFailure(int error) {
  const bool denied = error == EACCES || error == EPERM || error == EROFS;
  return Failure(denied ? SaveFileResult::AccessDenied : SaveFileResult::Failed, error, std::strerror(error));
}

// The most symbolic links the system follows in resolving one name; one more
// and it refuses the name as a loop.
constexpr int kMostLinksFollowed = 40;

// Puts in `path` the name a symbolic link at it leads to, link after link, so
// that the links stay links; anything else stays as it is. The error number
// when the links loop or go on past the system's limit (ELOOP), or a link
// cannot be read; 0 otherwise.
int FollowLinks(fs::path& path) {
  std::error_code ec;
  for (int followed = 0; fs::is_symlink(fs::symlink_status(path, ec)); ++followed) {
    if (followed == kMostLinksFollowed) return ELOOP;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return ec.value();
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return 0;
}

SaveFileResult LinksRefused(int error) {
  if (error != ELOOP) return SystemFailure(error);
  return Failure(SaveFileResult::Failed, ELOOP,
                 "The links at the name loop, or chain more than the " + std::to_string(kMostLinksFollowed) +
                     " links the system follows");
}

// A save's temporary file is named for the file it replaces and the process
// writing it: ".saving-<name key>-<pid>-<random>.tmp". The name key is a hash
// of the file's name, as a name made from the name itself could pass the
// longest name the file system takes.
constexpr std::string_view kTemporaryPrefix = ".saving-";
constexpr std::string_view kTemporarySuffix = ".tmp";
// A temporary file that its process left behind (killed midway) is removed by
// a later save of the same file once it has not been written for this long:
// a save still running elsewhere (another computer on a shared folder, whose
// process this one cannot see) keeps writing to its own.
constexpr time_t kStaleAfterSeconds = 10 * 60;

std::string NameKey(const fs::path& target) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  const std::string name = target.filename().native();
  for (const unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  char key[17];
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
  return key;
}

// The process that wrote a temporary file of this program's naming for the
// file of the given key; 0 when the name is anything else.
pid_t OwnerOfTemporary(std::string_view name, const std::string& key) {
  const std::string head = std::string(kTemporaryPrefix) + key + "-";
  if (name.size() <= head.size() + kTemporarySuffix.size() || name.substr(0, head.size()) != head ||
      name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix)
    return 0;
  const std::string_view middle = name.substr(head.size(), name.size() - head.size() - kTemporarySuffix.size());
  const size_t dash = middle.find('-');
  if (dash == std::string_view::npos || dash > 9 || !AllDigits(middle.substr(0, dash)) ||
      !AllDigits(middle.substr(dash + 1)))
    return 0;
  return static_cast<pid_t>(std::stol(std::string(middle.substr(0, dash))));
}

// Removes the temporary files that saves of this file left behind: their
// process has ended and they have not been written for a while.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& key) {
  const time_t now = ::time(nullptr);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    const pid_t owner = OwnerOfTemporary(entry.path().filename().native(), key);
    struct stat status {};
    if (owner <= 0 || ::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        now - status.st_mtime < kStaleAfterSeconds)
      continue;
    if (::kill(owner, 0) != 0 && errno == ESRCH) ::unlink(entry.path().c_str());
  }
}

int OpenTemporaryIn(const fs::path& folder, const std::string& key, fs::path& temporary) {
  std::random_device seed;
  std::mt19937 random(seed());
  const std::string head = std::string(kTemporaryPrefix) + key + "-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / (head + std::to_string(random() % 1000000000u) + std::string(kTemporarySuffix));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename itself lasting, as the file's bytes are: after a power loss
// the folder names the new file, not the old one. A folder that cannot be
// synced leaves the rename to the system's own time; the save is done.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool SaveFileResult::FolderAtName() const { return kind == AccessDenied && code == EISDIR; }

FileReplacement::FileReplacement(const fs::path& path) : status_(Open(path)) {}

SaveFileResult FileReplacement::Open(const fs::path& path) {
  if (path.empty() || HoldsNul(path)) return Failure(SaveFileResult::Failed, EINVAL, "The name is not a file name");
  target_ = path;
  if (const int error = FollowLinks(target_)) return LinksRefused(error);
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  // A loop among the folders' links: the name is no new one.
  if (!exists && errno == ELOOP) return LinksRefused(ELOOP);
  // A folder is no file, but another name may be: refused as a name that
  // cannot be written.
  if (exists && S_ISDIR(old.st_mode)) return Failure(SaveFileResult::AccessDenied, EISDIR, "The path names a folder");
  // A pipe or a device at the name is never replaced by a file (nor opened:
  // a pipe would wait for its other end).
  if (exists && !S_ISREG(old.st_mode))
    return Failure(SaveFileResult::Failed, EINVAL, "The path names a pipe or a device, not a file");
  if (exists && ::access(target_.c_str(), W_OK) != 0)
    return Failure(SaveFileResult::AccessDenied, EACCES, "The file is write-protected");
  folder_ = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  struct stat folderStatus {};
  if (::stat(folder_.c_str(), &folderStatus) != 0 || !S_ISDIR(folderStatus.st_mode))
    return Failure(SaveFileResult::Failed, ENOENT, "The folder does not exist");
  if (::access(folder_.c_str(), W_OK) != 0)
    return Failure(SaveFileResult::AccessDenied, EACCES, "The folder is write-protected");

  const std::string key = NameKey(target_);
  RemoveStaleTemporaries(folder_, key);
  fd_ = OpenTemporaryIn(folder_, key, temporary_);
  if (fd_ < 0) return SystemFailure(errno);
  // A file written anew keeps the group of the old one where the user may give
  // it (a group the user belongs to; elsewhere it takes the user's own, as any
  // new file does: the write goes on), then its permissions, which a change of
  // group may have cut.
  if (exists) {
    [[maybe_unused]] const int groupKept = ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
    if (::fchmod(fd_, old.st_mode & 07777) != 0) {
      const int error = errno;
      Discard();
      return SystemFailure(error);
    }
  }
  return {};
}

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Write(std::string_view bytes) {
  if (!status_.ok() || fd_ < 0) return false;
  if (WriteAll(fd_, bytes)) return true;
  const int error = errno;
  Discard();
  status_ = SystemFailure(error);
  return false;
}

SaveFileResult FileReplacement::Commit() {
  if (!status_.ok() || fd_ < 0) {
    Discard();
    return status_.ok() ? Failure(SaveFileResult::Failed, EBADF, "The file is not open for writing") : status_;
  }
  const bool synced = ::fsync(fd_) == 0;
  const int syncError = errno;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || !synced) {
    const int error = synced ? errno : syncError;
    ::unlink(temporary_.c_str());
    return status_ = SystemFailure(error);
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    return status_ = SystemFailure(error);
  }
  SyncFolder(folder_);
  return status_;
}

void FileReplacement::Discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(temporary_.c_str());
}

SaveFileResult SaveFileAtomically(const fs::path& path, const std::string& bytes) {
  FileReplacement file(path);
  file.Write(bytes);
  return file.Commit();
}

}  // namespace platform
