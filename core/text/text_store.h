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

// Where a "D_" text places its problem type in the catalogue.
struct DescriptionPlace {
  std::string EntryNumber;
  std::string TopicNumber;
  std::string TopicTitle;
};

// Strips the "NNN#" prefix of the "D_" entry at `index` from its text and, when
// `place` is given, finds its entry number and, scanning back (not below
// `first`) to the nearest "T_" key, its topic's number and title. A field is
// written only when found, as the lookups do.
void ResolveDescription(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                        size_t first, size_t index, std::string& text, DescriptionPlace* place);
