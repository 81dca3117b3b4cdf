// Clipboard text offered to Paste: a problem is taken only when the text is
// complete and well formed, and what is taken writes back the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/clipboard_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ProblemRecord record;
  if (ParseClipboardText(text, record)) {
    ProblemRecord again;
    if (!ParseClipboardText(BuildClipboardText(record), again) || again.ModuleName != record.ModuleName ||
        again.Statement != record.Statement || again.Solution != record.Solution)
      std::abort();
  }
  return 0;
}
