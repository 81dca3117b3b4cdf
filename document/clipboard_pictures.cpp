#include "document/clipboard_pictures.h"

#include <algorithm>
#include <unordered_set>

#include "core/pictures/picture_files.h"
#include "core/text/text_util.h"
#include "document/clipboard_text.h"
#include "document/col_tags.h"
#include "platform/digits.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kMagic = "OMBRIX PICTURES 1\n";
constexpr size_t kMaxSizeDigits = 10;

// A collection file holds the pictures of one copy after the problem's text
// and the directory, within its eight-digit positions, with a million bytes to
// spare for the collection's header and titles.
static_assert(kMaxClipboardPictureBytes + kMaxClipboardProblemBytes + kMaxClipboardPictures * col::kDirEntry <
              static_cast<size_t>(col::kMaxPosition) - 1'000'000);

enum class Line { Read, Ended, TooLong };

// The text from `at` to the next "\n" (of at most `limit` bytes); `at` moves
// past the "\n". Ended when the data ends first, within the limit: `line` is
// then the rest of the data.
Line ReadLine(std::string_view data, size_t& at, size_t limit, std::string_view& line) {
  const size_t end = std::min(data.find('\n', at), data.size());
  if (end - at > limit) return Line::TooLong;
  line = data.substr(at, end - at);
  if (end == data.size()) return Line::Ended;
  at = end + 1;
  return Line::Read;
}

}  // namespace

std::vector<EmbeddedPicture> PicturesOfProblem(const ProblemRecord& record) {
  std::vector<EmbeddedPicture> pictures;
  std::unordered_set<std::string> seen;
  for (const std::string* markup : {&record.Statement, &record.Solution}) {
    for (std::string& name : MarkupPictureNames(*markup)) {
      if (!seen.insert(txt::Upper(name)).second) continue;
      const std::filesystem::path file = FindPictureFile(name);
      std::string bytes;
      if (!file.empty() && platform::ReadWholeFile(file, bytes)) pictures.push_back({std::move(name), std::move(bytes)});
    }
  }
  return pictures;
}

ClipboardPictures EncodeClipboardPictures(const std::vector<EmbeddedPicture>& pictures, std::string& data) {
  data.clear();
  if (pictures.size() > kMaxClipboardPictures) return ClipboardPictures::Refused;
  size_t total = 0;
  for (const EmbeddedPicture& p : pictures) {
    if (p.Name.size() > kMaxClipboardPictureName) return ClipboardPictures::Refused;
    total += p.Bytes.size();
  }
  if (total > kMaxClipboardPictureBytes) return ClipboardPictures::TooLarge;
  data.reserve(total + pictures.size() * 64);
  data += kMagic;
  for (const EmbeddedPicture& p : pictures) {
    data += p.Name;
    data += '\n';
    data += std::to_string(p.Bytes.size());
    data += '\n';
    data += p.Bytes;
  }
  return ClipboardPictures::Whole;
}

ClipboardPictures DecodeClipboardPictures(std::string_view data, std::vector<EmbeddedPicture>& pictures) {
  pictures.clear();
  if (data.size() < kMagic.size() && kMagic.starts_with(data)) return ClipboardPictures::CutShort;
  if (!data.starts_with(kMagic)) return ClipboardPictures::Refused;
  size_t at = kMagic.size(), total = 0;
  std::unordered_set<std::string> seen;
  std::vector<EmbeddedPicture> read;
  while (at < data.size()) {
    std::string_view spelled, size;
    if (read.size() == kMaxClipboardPictures) return ClipboardPictures::Refused;
    switch (ReadLine(data, at, kMaxClipboardPictureName, spelled)) {
      case Line::Read: break;
      case Line::Ended: return ClipboardPictures::CutShort;
      case Line::TooLong: return ClipboardPictures::Refused;
    }
    std::string name = PictureName(spelled);
    if (!txt::IsValidUtf8(name) || !IsBarePictureName(name) || !seen.insert(txt::Upper(name)).second)
      return ClipboardPictures::Refused;
    // Where the data ends in the size line, the line may be empty or hold the
    // size's first digits only.
    const Line sizeLine = ReadLine(data, at, kMaxSizeDigits, size);
    const bool digits = platform::AllDigits(size) || (sizeLine == Line::Ended && size.empty());
    if (sizeLine == Line::TooLong || !digits) return ClipboardPictures::Refused;
    const size_t bytes = size.empty() ? 0 : std::stoull(std::string(size));
    total += bytes;
    if (total > kMaxClipboardPictureBytes) return ClipboardPictures::TooLarge;
    if (sizeLine == Line::Ended || bytes > data.size() - at) return ClipboardPictures::CutShort;
    read.push_back({std::move(name), std::string(data.substr(at, bytes))});
    at += bytes;
  }
  pictures = std::move(read);
  return ClipboardPictures::Whole;
}
