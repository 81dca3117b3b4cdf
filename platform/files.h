// File helpers of the program: plain, whole-file operations.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);
// Reads the whole file as bytes; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
bool DeleteFile(const std::filesystem::path& path);
bool CreateFolder(const std::filesystem::path& path);
// A stored relative path may use "\" as its separator.
std::filesystem::path StoredPath(const std::string& stored);

}  // namespace platform
