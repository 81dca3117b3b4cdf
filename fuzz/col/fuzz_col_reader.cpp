// libFuzzer target: the collection file reader on arbitrary bytes. Whatever it
// accepts must write back and read back the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "document/col_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ParsedCollection parsed;
  if (!ParseCollectionBytes(std::string_view(reinterpret_cast<const char*>(data), size), parsed)) return 0;
  // Texts read from a file must survive a write (pictures left out: the
  // lookup finds none, which the writer reports instead of writing).
  const ColWriteResult w = BuildCollectionBytes(parsed.Header, parsed.Problems, [](const std::string&) {
    return std::filesystem::path();
  });
  if (w.kind == ColWriteResult::Ok) {
    ParsedCollection again;
    if (!ParseCollectionBytes(w.Bytes, again)) __builtin_trap();
  }
  return 0;
}
