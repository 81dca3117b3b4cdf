#include "core/pictures/picture_files.h"

#include <algorithm>

#include "core/text/text_util.h"
#include "platform/files.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

std::vector<std::string> MarkupPictureNames(const std::string& markup) {
  std::vector<std::string> names;
  size_t pos = 0;
  while ((pos = markup.find("#IMG(", pos)) != std::string::npos) {
    const size_t end = markup.find("#IMG)", pos + 5);
    const std::string body = markup.substr(pos + 5, end == std::string::npos ? std::string::npos : end - pos - 5);
    pos = end == std::string::npos ? markup.size() : end + 5;
    const size_t a = body.find('\'');
    if (a == std::string::npos) continue;
    const size_t b = body.find('\'', a + 1);
    if (b == std::string::npos) continue;
    std::string name = txt::Trim(body.substr(a + 1, b - a - 1));
    if (name.empty()) continue;
    if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return txt::EqualsNoCase(n, name); }))
      names.push_back(name);
  }
  return names;
}

bool IsBarePictureName(const std::string& name) {
  if (name.empty() || name[0] == '.' || txt::Contains(name, "..")) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

fs::path FindPictureIn(const fs::path& folder, const std::string& name) {
  if (!IsBarePictureName(name)) return {};
  const fs::path exact = folder / name;
  if (platform::FileExists(exact)) return exact;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (txt::EqualsNoCase(entry.path().filename().string(), name) && platform::FileExists(entry.path()))
      return entry.path();
  }
  return {};
}

fs::path FindPictureFile(const std::string& name) {
  fs::path found = FindPictureIn(platform::ProgramFolder() / "img", name);
  if (found.empty()) found = FindPictureIn(platform::TempFolder() / "qltemp", name);
  return found;
}
