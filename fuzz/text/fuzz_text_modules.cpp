// Text files of the program folder read as outside input: generator and window
// text modules (both line forms, with the order prefixes and the description
// look-up) and education-system files.
#include <cstdint>
#include <string>

#include "core/text/cp1252.h"
#include "core/text/education_system.h"
#include "core/text/text_store.h"
#include "core/text/text_util.h"
#include "core/text/window_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = txt::DecodeTextFile(std::string(reinterpret_cast<const char*>(data), size));
  for (bool rawKeys : {false, true}) {
    const ParsedModule parsed = ParseGeneratorModule(text, rawKeys);
    for (size_t i = 0; i < parsed.Keys.size(); ++i) {
      if (!txt::StartsWith(parsed.Keys[i], "D_")) continue;
      std::string value = parsed.Values[i];
      DescriptionPlace place;
      ResolveDescription(parsed.Keys, parsed.Values, 0, i, value, &place);
    }
  }
  TextStore window;
  ParseWindowModule(text, window);
  EducationSystemState st;
  ReadSubjectBlocks(text, st);
  SystemNameOf(text);
  return 0;
}
