/*
 * Keeps decoded pictures in one process-wide cache, by upper-cased name, and checks each file's
 * modification time and size at every lookup. CachedPicture finds, loads and refreshes entries.
 * Lookups, PicturePainted and cap changes update use stamps and call KeepWithinCap, which releases
 * pixels in order of oldest use but keeps the entries. A change counter moves whenever a name may
 * find a different file.
 */
#include "core/pictures/picture_cache.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "core/pictures/picture_files.h"
#include "core/text/text_util.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

namespace {

// 256 shifted left by 20 bits is 268,435,456 bytes.
constexpr std::size_t kDefaultMemoryCap = 256u << 20;

// What identifies the contents of a file without reading it.
struct FileStamp {
  fs::file_time_type modified;
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

// Returns false when either query fails, for example for a file deleted since it was found; the
// caller then treats the entry as stale.
bool Stamp(const fs::path& path, FileStamp& stamp) {
  std::error_code ec;
  stamp.modified = fs::last_write_time(path, ec);
  if (ec) return false;
  stamp.size = fs::file_size(path, ec);
  return !ec;
}

struct Entry {
  fs::path path;
  FileStamp stamp;
  std::shared_ptr<platform::Picture> picture;  // nullptr: the file is no picture
  // The value of Cache::uses at the last lookup or paint; a larger value means more recent use.
  std::uint64_t lastUse = 0;
};

struct Cache {
  // Names are found in the program folder first: another program folder
  // (tools and tests set one) finds them anew.
  fs::path programFolder;
  std::unordered_map<std::string, Entry> byName;  // by upper-case name
  // Used only to count changes: a name in this set is still searched for on every lookup.
  std::unordered_set<std::string> missed;         // names found nowhere
  std::uint64_t changes = 0;
  std::uint64_t uses = 0;
  std::size_t cap = kDefaultMemoryCap;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Lets the pixels of the pictures used longest ago go until the rest fit the cap.
void KeepWithinCap(Cache& cache) {
  std::vector<Entry*> holding;
  std::size_t total = 0;
  for (auto& [name, entry] : cache.byName) {
    if (!entry.picture || entry.picture->PixelBytes() == 0) continue;
    total += entry.picture->PixelBytes();
    holding.push_back(&entry);
  }
  if (total <= cache.cap) return;
  // Releases the oldest use first. With a cap of 100 and A of 60 bytes (use 1), C of 30 (use 2)
  // and B of 50 (use 3), the total is 140, so only A is released, leaving 80.
  std::sort(holding.begin(), holding.end(), [](const Entry* a, const Entry* b) { return a->lastUse < b->lastUse; });
  for (Entry* entry : holding) {
    if (total <= cache.cap) break;
    total -= entry->picture->PixelBytes();
    entry->picture->ReleasePixels();
  }
}

}  // namespace

std::shared_ptr<platform::Picture> CachedPicture(const std::string& name) {
  Cache& cache = TheCache();
  const fs::path programFolder = platform::ProgramFolder();
  if (programFolder != cache.programFolder) {
    // Switching folders while nothing is cached does not count as a change.
    if (!cache.byName.empty() || !cache.missed.empty()) ++cache.changes;
    cache.byName.clear();
    cache.missed.clear();
    cache.programFolder = programFolder;
  }
  const std::string key = txt::Upper(name);
  auto it = cache.byName.find(key);
  if (it != cache.byName.end()) {
    FileStamp now;
    // An unchanged stamp returns the cached entry without reading the file, even a nullptr entry
    // for a file that is no picture.
    if (Stamp(it->second.path, now) && now == it->second.stamp) {
      it->second.lastUse = ++cache.uses;
      std::shared_ptr<platform::Picture> picture = it->second.picture;
      // Painting may have read pixels again or scaled a copy since.
      KeepWithinCap(cache);
      return picture;
    }
    cache.byName.erase(it);
    ++cache.changes;
  }
  Entry entry;
  entry.path = FindPictureFile(name);
  // A name found nowhere, or whose file cannot be stamped, returns nullptr and is searched for
  // again on the next lookup.
  if (entry.path.empty() || !Stamp(entry.path, entry.stamp)) {
    cache.missed.insert(key);
    return nullptr;
  }
  // A name that was missed before and now finds a file counts as a change; a name new to the cache
  // does not.
  if (cache.missed.erase(key)) ++cache.changes;
  entry.picture = platform::LoadPicture(entry.path);
  entry.lastUse = ++cache.uses;
  std::shared_ptr<platform::Picture> picture = entry.picture;
  cache.byName.emplace(key, std::move(entry));
  KeepWithinCap(cache);
  return picture;
}

void PicturePainted(const platform::Picture& picture) {
  Cache& cache = TheCache();
  for (auto& [name, entry] : cache.byName)
    if (entry.picture.get() == &picture) entry.lastUse = ++cache.uses;
  KeepWithinCap(cache);
}

void KeepOnlyPictures(const std::vector<std::string>& names) {
  Cache& cache = TheCache();
  std::unordered_set<std::string> kept;
  for (const std::string& name : names) kept.insert(txt::Upper(name));
  // Dropping entries here does not move the change counter.
  for (auto it = cache.byName.begin(); it != cache.byName.end();) {
    if (kept.count(it->first)) ++it;
    else it = cache.byName.erase(it);
  }
  for (auto it = cache.missed.begin(); it != cache.missed.end();) {
    if (kept.count(*it)) ++it;
    else it = cache.missed.erase(it);
  }
  KeepWithinCap(cache);
}

void ForgetPictures() {
  Cache& cache = TheCache();
  cache.byName.clear();
  cache.missed.clear();
  ++cache.changes;
}

std::uint64_t PictureChanges() { return TheCache().changes; }

void SetPictureMemoryCap(std::size_t bytes) {
  Cache& cache = TheCache();
  cache.cap = bytes;
  KeepWithinCap(cache);
}

std::size_t PictureMemoryInUse() {
  std::size_t total = 0;
  for (const auto& [name, entry] : TheCache().byName)
    if (entry.picture) total += entry.picture->PixelBytes();
  return total;
}
