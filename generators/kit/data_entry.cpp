/*
 * Splits a data entry at its first separator into a name and a number read by txt::Val; an empty
 * text gives the empty default, and a missing separator throws.
 */
#include "generators/kit/data_entry.h"

#include "core/generation/generator_failure.h"
#include "core/text/text_util.h"

namespace kit {

NamedValue SplitNamedValue(const std::string& key, const std::string& text, char separator) {
  if (text.empty()) return {};
  const size_t mark = text.find(separator);
  if (mark == std::string::npos)
    throw GeneratorFailure(failure::kInternal, "The key " + key + " holds an entry without its '" +
                                                   std::string(1, separator) + "': " + text);
  return {text.substr(0, mark), txt::Val(text.substr(mark + 1))};
}

}  // namespace kit
