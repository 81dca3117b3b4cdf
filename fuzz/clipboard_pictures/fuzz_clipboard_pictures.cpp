// The pictures offered to Paste beside a problem's text: only whole,
// well-formed data is taken, every name taken is a bare file name, and what
// is taken writes back the same data.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/pictures/picture_files.h"
#include "document/clipboard_pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<EmbeddedPicture> pictures;
  if (DecodeClipboardPictures(bytes, pictures)) {
    for (const EmbeddedPicture& p : pictures)
      if (!IsBarePictureName(p.Name)) std::abort();
    std::string again;
    if (!EncodeClipboardPictures(pictures, again) || again != bytes) std::abort();
  }
  return 0;
}
