// Writing a whole file so that the old one survives any failure: the bytes go
// to a temporary file in the same folder, which then replaces the old file.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct SaveFileResult {
  enum Kind { Ok, AccessDenied, Failed };
  Kind kind = Ok;
  int code = 0;             // the file system's error number, 0 when none
  std::string description;  // readable reason of a failure
  bool ok() const { return kind == Ok; }
};

// A write-protected file or folder gives AccessDenied; every other failure
// Failed (a pipe or a device at the path among them: it is never replaced).
// On failure the old file, if any, is left as it was. The new file keeps the
// old one's permissions, and its group where the user may give it. Temporary
// files that earlier saves of the file left behind (killed midway) go, once
// their process has ended and they have lain unwritten for some minutes.
SaveFileResult SaveFileAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace platform
