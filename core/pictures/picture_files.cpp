#include "core/pictures/picture_files.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <unordered_map>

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

namespace {

// A folder's file names by their upper-case form, in listing order, kept
// while the folder's own time stands: opening a collection looks up every
// picture it holds, and without this each name not spelled as on disk (every
// generated figure, looked for in img first) reads the whole folder again.
struct FolderListing {
  fs::file_time_type folderTime;
  fs::file_time_type listedAt;
  std::unordered_map<std::string, std::vector<fs::path>> byName;
};

// A listing taken within this of the folder's time may have missed a change
// that a coarse file-system clock did not show in the folder's time.
constexpr auto kCoarseClock = std::chrono::seconds(2);

std::mutex listingsLock;
std::map<fs::path, FolderListing> listings;

const FolderListing& ListingOf(const fs::path& folder) {
  std::error_code ec;
  const fs::file_time_type folderTime = fs::last_write_time(folder, ec);
  FolderListing& listing = listings[folder];
  const bool current = !ec && !listing.byName.empty() && listing.folderTime == folderTime &&
                       listing.listedAt - folderTime > kCoarseClock;
  if (current) return listing;
  listing = FolderListing{folderTime, fs::file_time_type::clock::now(), {}};
  for (const auto& entry : fs::directory_iterator(folder, ec))
    listing.byName[txt::Upper(entry.path().filename().string())].push_back(entry.path());
  return listing;
}

}  // namespace

fs::path FindPictureIn(const fs::path& folder, const std::string& name) {
  if (!IsBarePictureName(name)) return {};
  const fs::path exact = folder / name;
  if (platform::FileExists(exact)) return exact;
  std::lock_guard<std::mutex> hold(listingsLock);
  const FolderListing& listing = ListingOf(folder);
  const auto found = listing.byName.find(txt::Upper(name));
  if (found == listing.byName.end()) return {};
  for (const fs::path& path : found->second)
    if (platform::FileExists(path)) return path;
  return {};
}

fs::path FindPictureFile(const std::string& name) {
  fs::path found = FindPictureIn(platform::ProgramFolder() / "img", name);
  if (found.empty()) found = FindPictureIn(platform::TempFolder() / "qltemp", name);
  return found;
}
