// File helpers of the program: plain, whole-file operations.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A path holding a NUL byte names no file: the system would take it cut at the
// NUL (another file), so the tests below answer false for it and it is not read.
bool HoldsNul(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);
// Reads the whole file as bytes; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
// Writes all the bytes to an open file descriptor, going on after an
// interruption; false, with errno telling why, when the file takes no more
// (past the file-size limit too: EFBIG, the process is not ended).
bool WriteAll(int fd, std::string_view bytes);
// For the whole process: a write past the file-size limit fails with EFBIG
// (a PDF being printed, the settings) instead of ending the program and the
// teacher's unsaved work with it. Call it first in main().
void IgnoreFileSizeSignal();
// Writes the bytes to a file that does not exist yet (an existing one is never
// touched). False, with the system's reason in `why`, when the file cannot be
// made or written whole (no permission, disk full): nothing is left behind.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes, std::string* why = nullptr);
bool DeleteFile(const std::filesystem::path& path);
bool CreateFolder(const std::filesystem::path& path);
// A path stored in the settings or a data file. One that holds a "/" is the
// platform's own path, where "\" is an ordinary character of a name; one
// without it uses "\" as its separator (older settings, the data files).
std::filesystem::path StoredPath(const std::string& stored);

}  // namespace platform
