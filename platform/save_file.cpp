#include "platform/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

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

// The file a symbolic link leads to, so that the link stays a link; the path
// itself for anything else.
fs::path FollowLinks(fs::path path) {
  std::error_code ec;
  for (int depth = 0; depth < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++depth) {
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// A new file in the folder, under a short name of its own: one made from the
// target's name could pass the longest name the file system takes.
int OpenTemporaryIn(const fs::path& folder, fs::path& temporary) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / (".saving-" + std::to_string(random() % 1000000000u) + ".tmp");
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

SaveFileResult SaveFileAtomically(const fs::path& path, const std::string& bytes) {
  const fs::path target = FollowLinks(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Failure(SaveFileResult::AccessDenied, EISDIR, "The path names a folder");
  // A pipe or a device at the name is never replaced by a file (nor opened:
  // a pipe would wait for its other end).
  if (exists && !S_ISREG(old.st_mode))
    return Failure(SaveFileResult::Failed, EINVAL, "The path names a pipe or a device, not a file");
  if (exists && ::access(target.c_str(), W_OK) != 0)
    return Failure(SaveFileResult::AccessDenied, EACCES, "The file is write-protected");
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  struct stat folderStatus {};
  if (::stat(folder.c_str(), &folderStatus) != 0 || !S_ISDIR(folderStatus.st_mode))
    return Failure(SaveFileResult::Failed, ENOENT, "The folder does not exist");
  if (::access(folder.c_str(), W_OK) != 0)
    return Failure(SaveFileResult::AccessDenied, EACCES, "The folder is write-protected");

  fs::path temporary;
  const int fd = OpenTemporaryIn(folder, temporary);
  if (fd < 0) return SystemFailure(errno);
  // A file written anew keeps the group of the old one where the user may give
  // it (a group the user belongs to; elsewhere it takes the user's own, as any
  // new file does: the save goes on), then its permissions, which a change of
  // group may have cut.
  if (exists) {
    [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  const bool written = (!exists || ::fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    const int error = written ? errno : writeError;
    ::unlink(temporary.c_str());
    return SystemFailure(error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return SystemFailure(error);
  }
  SyncFolder(folder);
  return {};
}

}  // namespace platform
