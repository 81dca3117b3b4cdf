#include "core/pictures/picture_files.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/text/markup_codes.h"
#include "core/text/text_util.h"
#include "platform/files.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPictureOpen = "#IMG(", kPictureClose = "#IMG)", kLineEnd = "&LF";

// Walks one source line of markup as the line layout reads it and calls
// visit(start, length) with the place of the name in every picture it draws:
// the text between the first two apostrophes of the construct, blanks
// included. An "#IMG(" whose "#" a code takes for its own ("##", "&#", "^#",
// "_#", the argument of "&FS=" and the like) is drawn as text and names no
// picture; after a code whose ":" is missing nothing more of the line is
// drawn. The inner texts of other constructs are read in the same run.
template <typename Visit>
void ForEachPictureInLine(std::string_view line, size_t offset, Visit& visit) {
  for (size_t i = 0; i < line.size(); ++i) {
    const MarkupElement e = ReadMarkupElement(line, i);
    if (e.kind == MarkupElement::LineEnd) return;
    if (e.kind != MarkupElement::Hash || line.compare(i, kPictureOpen.size(), kPictureOpen) != 0) {
      i = e.last;
      continue;
    }
    const size_t bodyAt = i + kPictureOpen.size();
    const size_t end = line.find(kPictureClose, bodyAt);
    if (end == std::string_view::npos) continue;  // left open: an error marking, no picture
    i = end + kPictureClose.size() - 1;
    const size_t a = line.find('\'', bodyAt);
    if (a == std::string_view::npos || a >= end) continue;
    const size_t b = line.find('\'', a + 1);
    if (b == std::string_view::npos || b >= end) continue;
    visit(offset + a + 1, b - a - 1);
  }
}

// The same for every source line (the markup is drawn line by line, "&LF"
// ending each) that holds an "#IMG(".
template <typename Visit>
void ForEachPictureNamePlace(const std::string& markup, Visit&& visit) {
  const std::string_view text = markup;
  size_t lineStart = 0;
  for (size_t hit = text.find(kPictureOpen); hit != std::string_view::npos;) {
    size_t lineEnd = text.find(kLineEnd, lineStart);
    while (lineEnd != std::string_view::npos && lineEnd < hit) {
      lineStart = lineEnd + kLineEnd.size();
      lineEnd = text.find(kLineEnd, lineStart);
    }
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    ForEachPictureInLine(text.substr(lineStart, lineEnd - lineStart), lineStart, visit);
    lineStart = std::min(lineEnd + kLineEnd.size(), text.size());
    hit = text.find(kPictureOpen, lineStart);
  }
}

}  // namespace

std::string PictureName(std::string_view spelled) { return txt::Trim(spelled); }

std::vector<std::string> MarkupPictureNames(const std::string& markup) {
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  ForEachPictureNamePlace(markup, [&](size_t start, size_t length) {
    std::string name = PictureName(std::string_view(markup).substr(start, length));
    if (!name.empty() && seen.insert(txt::Upper(name)).second) names.push_back(std::move(name));
  });
  return names;
}

bool RenameMarkupPictures(std::string& markup, const std::unordered_map<std::string, std::string>& renames) {
  if (renames.empty() || markup.find("#IMG(") == std::string::npos) return false;
  std::string renamed;
  size_t copied = 0;
  ForEachPictureNamePlace(markup, [&](size_t start, size_t length) {
    const auto to = renames.find(txt::Upper(PictureName(std::string_view(markup).substr(start, length))));
    if (to == renames.end()) return;
    renamed.append(markup, copied, start - copied);
    renamed += to->second;
    copied = start + length;
  });
  if (copied == 0) return false;
  renamed.append(markup, copied, std::string::npos);
  markup = std::move(renamed);
  return true;
}

namespace {

// The numbered names whose number has the same count of characters share
// their stem and extension: the k-th is stem + "_k" + extension.
struct NumberedForm {
  std::string stem, extension;
  std::string Name(long long k) const { return stem + "_" + std::to_string(k) + extension; }
};

NumberedForm NumberedFormOf(const std::string& name, size_t numberChars, size_t maxChars) {
  const size_t dot = name.rfind('.');
  std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
  if (txt::Len(extension) + numberChars >= maxChars) extension.clear();
  const std::string stem = name.substr(0, name.size() - extension.size());
  const size_t used = txt::Len(extension) + numberChars;
  return {txt::Left(stem, maxChars > used ? maxChars - used : 0), extension};
}

}  // namespace

bool FreshPictureNames::Fits(const std::string& name) const { return txt::Len(name) <= maxChars_; }

bool FreshPictureNames::Take(const std::string& name) { return taken_.insert(txt::Upper(name)).second; }

std::string FreshPictureNames::Next(const std::string& name) {
  long long first = 2;
  for (size_t digits = 1; digits <= 10; ++digits) {
    long long last = 9;
    for (size_t d = 1; d < digits; ++d) last = last * 10 + 9;
    last = std::min<long long>(last, std::numeric_limits<int>::max());
    const NumberedForm form = NumberedFormOf(name, digits + 1, maxChars_);
    const std::string stem = txt::Upper(form.stem);
    // The stem's length first, so that no two forms give one key.
    long long& tried = triedUpTo_[std::to_string(digits) + ":" + std::to_string(stem.size()) + ":" + stem +
                                  txt::Upper(form.extension)];
    for (long long k = std::max(first - 1, tried) + 1; k <= last; ++k) {
      tried = k;
      std::string numbered = form.Name(k);
      if (Take(numbered)) return numbered;
    }
    first = last + 1;
  }
  return {};
}

bool IsBarePictureName(const std::string& name) {
  if (name.empty() || name[0] == '.' || txt::Contains(name, "..")) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

namespace {

// A folder's files by the upper-case form of their names, those of one form
// in byte order of the names.
using FilesByUpperName = std::unordered_map<std::string, std::vector<fs::path>>;

FilesByUpperName ListFolder(const fs::path& folder) {
  FilesByUpperName files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::error_code ignored;
    if (entry.is_regular_file(ignored)) files[txt::Upper(entry.path().filename().string())].push_back(entry.path());
  }
  for (auto& [upper, paths] : files) std::sort(paths.begin(), paths.end());
  return files;
}

// The one file a name finds among those whose names differ from it only in
// case: the one spelled exactly as asked, else the first in byte order, so
// that every lookup (one by one, or from a listing taken once) finds the same
// file whatever order the folder lists them in. `present` leaves out a file
// gone since the listing.
template <typename Present>
fs::path ChooseFile(const FilesByUpperName& files, const std::string& name, Present&& present) {
  const auto found = files.find(txt::Upper(name));
  if (found == files.end()) return {};
  for (const fs::path& path : found->second)
    if (path.filename() == name && present(path)) return path;
  for (const fs::path& path : found->second)
    if (present(path)) return path;
  return {};
}

// A folder's listing kept while the folder's own time stands: opening a
// collection looks up every picture it holds, and without this each name not
// spelled as on disk (every generated figure, looked for in img first) reads
// the whole folder again.
struct FolderListing {
  fs::file_time_type folderTime;
  fs::file_time_type listedAt;
  FilesByUpperName byName;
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
  listing = FolderListing{folderTime, fs::file_time_type::clock::now(), ListFolder(folder)};
  return listing;
}

}  // namespace

fs::path FindPictureIn(const fs::path& folder, const std::string& name) {
  if (!IsBarePictureName(name)) return {};
  const fs::path exact = folder / name;
  if (platform::FileExists(exact)) return exact;
  std::lock_guard<std::mutex> hold(listingsLock);
  return ChooseFile(ListingOf(folder).byName, name, [](const fs::path& path) { return platform::FileExists(path); });
}

fs::path FindPictureFile(const std::string& name) {
  fs::path found = FindPictureIn(platform::ProgramFolder() / "img", name);
  if (found.empty()) found = FindPictureIn(platform::QlTempPath(), name);
  return found;
}

PictureFolderListing::PictureFolderListing()
    : img_(platform::ProgramFolder() / "img"),
      qltemp_(platform::QlTempPath()),
      inImg_(ListFolder(img_)),
      inQltemp_(ListFolder(qltemp_)) {}

fs::path PictureFolderListing::Find(const std::string& name) const {
  if (!IsBarePictureName(name)) return {};
  for (const auto* byName : {&inImg_, &inQltemp_})
    if (fs::path found = ChooseFile(*byName, name, [](const fs::path&) { return true; }); !found.empty()) return found;
  return {};
}

void PictureFolderListing::NoteWritten(const std::string& name) {
  std::vector<fs::path>& paths = inQltemp_[txt::Upper(name)];
  const fs::path written = qltemp_ / name;
  const auto at = std::lower_bound(paths.begin(), paths.end(), written);
  if (at == paths.end() || *at != written) paths.insert(at, written);
}
