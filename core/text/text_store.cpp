/*
 * Parses a generator text module into parallel key and value lists, numbering "T_" and "D_"
 * entries by a prefix on their texts. ResolveDescription later strips that prefix and finds a
 * description's topic by scanning back.
 */
#include "core/text/text_store.h"

#include "core/text/text_file.h"
#include "core/text/text_util.h"

namespace {

// Three digits of 1000 plus the counter, then "#": 1 gives "001#" and 12 gives "012#"; ZeroPad
// keeps only the last three digits.
std::string OrderPrefix(long counter) { return txt::ZeroPad(counter + 1000, 3) + "#"; }

}  // namespace

ParsedModule ParseGeneratorModule(const std::string& content, bool prefixTestOnRawKey) {
  ParsedModule out;
  long topics = 0;
  long descriptions = 0;
  for (const std::string& raw : txt::SplitCrLf(content)) {
    const std::string line = txt::Trim(raw);
    if (!txt::StartsWith(line, "[")) continue;
    const size_t close = line.find("]=");
    if (close == std::string::npos) {
      out.Result = ModuleParse::SyntaxError;
      out.BadLine = line;
      out.Keys.clear();
      out.Values.clear();
      return out;
    }
    const std::string rawKey = line.substr(1, close - 1);
    const std::string key = txt::Trim(rawKey);
    std::string text = txt::Trim(line.substr(close + 2));
    const std::string& tested = prefixTestOnRawKey ? rawKey : key;
    // A "D_" entry counts within the current topic, and a "T_" entry starts a new topic and resets
    // that count: T_a, D_x, D_y, T_b, D_z get 001, 001, 002, 002, 001.
    if (txt::StartsWith(tested, "D_")) {
      ++descriptions;
      text = OrderPrefix(descriptions) + text;
    }
    if (txt::StartsWith(tested, "T_")) {
      ++topics;
      descriptions = 0;
      text = OrderPrefix(topics) + text;
    }
    if (prefixTestOnRawKey) text = txt::Trim(text);
    out.Keys.push_back(txt::Upper(key));
    out.Values.push_back(std::move(text));
  }
  out.Result = out.Keys.empty() ? ModuleParse::NoEntries : ModuleParse::Ok;
  return out;
}

void ResolveDescription(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                        size_t first, size_t index, std::string& text, DescriptionPlace* place) {
  // Mid counts from 1: in "003#Text" the fourth character is "#", so characters 1 to 3 are the
  // number and the text starts at the fifth.
  if (txt::Mid(text, 4, 1) == "#") {
    if (place) place->EntryNumber = txt::Left(text, 3);
    text = txt::Mid(text, 5);
  }
  if (!place) return;
  for (size_t k = index; k > first; --k) {
    const size_t j = k - 1;
    if (!txt::StartsWith(keys[j], "T_")) continue;
    const std::string& topic = values[j];
    if (txt::Mid(topic, 4, 1) == "#") {
      place->TopicNumber = txt::Left(topic, 3);
      place->TopicTitle = txt::Mid(topic, 5);
    }
    return;
  }
}
