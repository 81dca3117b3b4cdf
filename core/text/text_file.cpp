/*
 * Reads a file's bytes through the platform layer and decodes them to text, and splits text into
 * lines at CR LF pairs only.
 */
#include "core/text/text_file.h"

#include "core/text/cp1252.h"
#include "core/text/text_util.h"
#include "platform/files.h"

namespace txt {

bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) {
    text.clear();
    return false;
  }
  text = DecodeTextFile(bytes);
  return true;
}

std::vector<std::string> SplitCrLf(const std::string& text) { return Split(text, "\r\n"); }

}  // namespace txt
