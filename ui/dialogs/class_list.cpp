/*
 * Reads a class list file into trimmed, non-empty names after checking its size, and formats a
 * time-stamped folder name.
 */
#include "ui/dialogs/class_list.h"

#include <cstdio>
#include <filesystem>

#include "core/text/text_file.h"
#include "core/text/text_util.h"

namespace {

std::string TrimBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

}  // namespace

ClassList ReadClassList(const std::string& path) {
  ClassList list;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // When the size can't be read, as for a missing file, the limit check is skipped. The file is
  // then not read, and the empty name list gives the invalid-file key.
  if (!ec && size > kMaxClassListBytes) {
    list.ErrorKey = "StudentFileTooLarge";
    return list;
  }
  std::string text;
  if (!ec && std::filesystem::is_regular_file(path, ec)) txt::ReadTextFile(path, text);
  std::string separator = "\r\n";
  // Example: in "Ann\nBob\r\nCid" a CR LF is present, so only CR LF splits the text and "Ann\nBob"
  // stays one name, since trimming removes only spaces and tabs.
  if (text.find("\r\n") == std::string::npos) {
    if (text.find('\n') != std::string::npos) separator = "\n";
    else if (text.find('\r') != std::string::npos) separator = "\r";
  }
  for (const std::string& line : txt::Split(text, separator)) {
    std::string name = TrimBlanks(line);
    if (!name.empty()) list.Names.push_back(std::move(name));
  }
  if (list.Names.empty()) list.ErrorKey = "Error_InvalidStudentsFile";
  return list;
}

std::string TimeStampFolderName(int year, int month, int day, int hour, int minute, int second) {
  char text[32];
  // Every field is zero-padded, four digits for the year and two for each of the others, so names
  // within years 0 to 9999 sort in time order.
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", year, month, day, hour, minute, second);
  return text;
}
