// The pictures offered to Paste beside a problem's text: only whole,
// well-formed data is taken, every name taken is a bare file name, what is
// taken writes data that reads back as the same pictures, and that data cut
// short anywhere is not whole rather than damaged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/pictures/picture_files.h"
#include "document/clipboard_pictures.h"

namespace {

bool SamePictures(const std::vector<EmbeddedPicture>& a, const std::vector<EmbeddedPicture>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Name != b[i].Name || a[i].Bytes != b[i].Bytes) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<EmbeddedPicture> pictures;
  if (DecodeClipboardPictures(bytes, pictures) == ClipboardPictures::Whole) {
    for (const EmbeddedPicture& p : pictures)
      if (!IsBarePictureName(p.Name) || p.Name != PictureName(p.Name)) std::abort();
    // A size may be spelled with leading zeros and a name with blanks around
    // it: the data written again may differ, the pictures it holds may not.
    std::string again;
    std::vector<EmbeddedPicture> back;
    if (EncodeClipboardPictures(pictures, again) != ClipboardPictures::Whole ||
        DecodeClipboardPictures(again, back) != ClipboardPictures::Whole || !SamePictures(back, pictures))
      std::abort();
    // Data that stops short is never taken for damaged (checked on small data:
    // every beginning is read).
    if (again.size() <= 512)
      for (size_t n = 0; n < again.size(); ++n) {
        const ClipboardPictures read = DecodeClipboardPictures(std::string_view(again).substr(0, n), back);
        if (read != ClipboardPictures::CutShort && read != ClipboardPictures::Whole) std::abort();
      }
  }
  return 0;
}
