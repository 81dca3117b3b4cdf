#include "platform/files.h"

#include <fstream>
#include <sstream>


namespace platform {

namespace fs = std::filesystem;

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  bytes.clear();
  if (!FileExists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  bytes = buffer.str();
  return true;
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool CreateFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return FolderExists(path);
}

fs::path StoredPath(const std::string& stored) {
  std::string p = stored;
  for (char& c : p)
    if (c == '\\') c = '/';
  return fs::path(p);
}

}  // namespace platform
