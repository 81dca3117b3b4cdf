// Writing a whole file so that the old one survives any failure: the bytes go
// to a temporary file in the same folder, which then replaces the old file.
// FileReplacement does it for a writer that hands over its bytes piece by
// piece; SaveFileAtomically for bytes that are all at hand.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct SaveFileResult {
  // AccessDenied: the name cannot take a file, another name may.
  enum Kind { Ok, AccessDenied, Failed };
  Kind kind = Ok;
  int code = 0;             // the file system's error number, 0 when none
  std::string description;  // readable reason of a failure
  bool ok() const { return kind == Ok; }
  // AccessDenied because a folder stands at the name (or where its links lead).
  bool FolderAtName() const;
};

// A file written anew under a temporary name beside the one it replaces, and
// put in its place only once it is whole.
//
// Only a regular file or a new name is replaced; a symbolic link is followed,
// so that it stays a link to the file it names (a link to a name that does not
// exist yet makes that file). A folder at the name, or a write-protected file
// or folder, gives AccessDenied with its reason; every other failure Failed,
// among them a pipe or a device at the name (never opened nor replaced) and
// links that loop or go on past the most the system follows in one name (none
// of them replaced). On failure the old file, if any, is left as it was and
// the temporary file goes. The new file keeps the old one's permissions, and
// its group where the user may give it. Temporary files that earlier writes of
// the file left behind (killed midway) go, once their process has ended and
// they have lain unwritten for some minutes.
class FileReplacement {
 public:
  // Checks the name and opens the temporary file; Status() says why not.
  explicit FileReplacement(const std::filesystem::path& path);
  // A replacement not committed is given up: the temporary file goes.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Ok while the temporary file is open and every write so far went whole;
  // the refusal or the first failure otherwise.
  const SaveFileResult& Status() const { return status_; }
  // Appends bytes to the temporary file; false once a write has failed.
  bool Write(std::string_view bytes);
  // Makes the written bytes lasting and puts them in place of the old file:
  // the outcome of the whole replacement.
  SaveFileResult Commit();
  // Gives up: the temporary file goes, the old file stays as it was.
  void Discard();

 private:
  // Checks the name and opens the temporary file beside the target.
  SaveFileResult Open(const std::filesystem::path& path);

  std::filesystem::path target_;
  std::filesystem::path folder_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  SaveFileResult status_;
};

// Writes the bytes in place of the file at `path` with a FileReplacement.
SaveFileResult SaveFileAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace platform
