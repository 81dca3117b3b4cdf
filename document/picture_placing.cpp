/*
 * Puts embedded pictures where markup will look for them. Every picture's own name is reserved
 * first. Each distinct name, compared without regard to case, then keeps its name, reuses a file
 * that already holds the same bytes, or moves to the next numbered name. A file is written to
 * qltemp only when no existing file serves, and renames and failures are gathered for the caller.
 */
#include "document/picture_placing.h"

#include <unordered_set>

#include "core/text/text_util.h"
#include "document/col_tags.h"
#include "platform/files.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

namespace {

// The size is compared first, so a file of another size is never read; a size that cannot be read
// counts as different.
bool SameBytes(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  if (fs::file_size(file, ec) != bytes.size() || ec) return false;
  std::string held;
  return platform::ReadWholeFile(file, held) && held == bytes;
}

}  // namespace

FreshPictureNames PictureNamesForCollections() { return FreshPictureNames(col::kPictureNameWidth); }

void TakeCollectionPictureNames(FreshPictureNames& names, const CollectionHeader& header,
                                std::span<const ProblemRecord> problems) {
  const auto take = [&names](const std::string& markup) {
    for (const std::string& name : MarkupPictureNames(markup)) names.Take(name);
  };
  ForEachCollectionText(header, problems, take);
}

PlacedPictures PlacePictures(const std::vector<EmbeddedPicture>& pictures, FreshPictureNames names) {
  PlacedPictures placed;
  if (pictures.empty()) return placed;
  PictureFolderListing folders;
  // All own names are taken before any renaming, so a numbered name given to one picture cannot be
  // another picture's own name.
  for (const EmbeddedPicture& p : pictures) names.Take(p.Name);
  std::unordered_set<std::string> done;
  // Looked up only when the first file has to be written.
  fs::path qltemp;
  for (const EmbeddedPicture& p : pictures) {
    const std::string upper = txt::Upper(p.Name);
    if (!done.insert(upper).second) continue;  // a second picture of one name: markup finds the first
    // A name serves when it fits and no file has it, or the file has these bytes.
    const auto serves = [&](const std::string& name, fs::path& found) {
      found = folders.Find(name);
      return found.empty() || SameBytes(found, p.Bytes);
    };
    std::string name = p.Name;
    fs::path found;
    if (!names.Fits(name) || !serves(name, found)) {
      // Next yields an empty name once every numbered name is used, which ends the loop.
      do name = names.Next(p.Name);
      while (!name.empty() && !serves(name, found));
    }
    if (name.empty()) {  // every numbered name is taken
      placed.Unwritten.push_back(p.Name);
      continue;
    }
    if (name != p.Name) placed.Renames[upper] = name;
    // A found file already holds these bytes, so nothing is written.
    if (!found.empty()) continue;
    if (qltemp.empty()) qltemp = platform::QlTempFolder();
    std::string why;
    // Noting the file lets later pictures find it through folders.Find.
    if (platform::WriteNewFile(qltemp / name, p.Bytes, &why)) folders.NoteWritten(name);
    else placed.Unwritten.push_back(name + " (" + why + ")");
  }
  return placed;
}

std::string PictureListMessage(const std::string& heading, const std::vector<std::string>& pictures) {
  constexpr size_t kNamesShown = 10;
  std::string text = heading;
  for (size_t i = 0; i < pictures.size() && i < kNamesShown; ++i) text += "\r\n" + pictures[i];
  if (pictures.size() > kNamesShown) text += "\r\n...";
  return text;
}
