// A loaded text module: keys (upper-cased, in file order) and their texts.
#pragma once

#include <string>
#include <vector>

struct TextStore {
  std::vector<std::string> Keys;
  std::vector<std::string> Values;
  bool Loaded = false;
};

enum class ModuleParse { Ok, NoEntries, SyntaxError };

struct ParsedModule {
  ModuleParse Result = ModuleParse::NoEntries;
  std::vector<std::string> Keys;
  std::vector<std::string> Values;
  std::string BadLine;  // the offending line (trimmed) of a syntax error
};

// Generator text module lines: "[" key "]=" text, with the order prefixes of
// "T_" and "D_" entries. When `prefixTestOnRawKey` is set, the prefix tests look
// at the key as written, before trimming (the education-system modules do so).
ParsedModule ParseGeneratorModule(const std::string& content, bool prefixTestOnRawKey = false);

// The entry number, topic number and topic title of a "D_" text: strips the
// "NNN#" prefix of the entry at `index` and scans back (not below `first`) to the
// nearest "T_" key. Out values are written only when found, as the lookups do.
void ResolveDescription(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                        size_t first, size_t index, std::string& text, std::string& entryNumber,
                        std::string& topicNumber, std::string& topicTitle);
