// What every module's catalogue test starts from: the shipped text module to
// put in a test's program folder, and the module's records in the catalogue.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace gen_test {

// The bytes of a text module as the build ships it ("ENG_MGE_MAT.lmo").
std::string ShippedTexts(const std::string& fileName);
// The text of one key of a shipped text module as written ("" when the key is absent).
std::string ShippedText(const std::string& fileName, const std::string& key);
// Puts every shipped text module into programFolder/lang, the one named
// without the line of `key` (a missing key: std::runtime_error), so that a
// routine misses exactly that key.
void WriteShippedTextsWithout(const std::filesystem::path& programFolder, const std::string& fileName,
                              const std::string& key);
// The shipped text of the key exists and names no placeholder outside `allowed`.
void ExpectShippedPlaceholders(const std::string& fileName, const std::string& key,
                               const std::set<std::string>& allowed);

// The records of one module in the built catalogue (headers included), in
// order, each checked for its 400 characters and its closing CR LF.
std::vector<std::string> ModuleRecords(const std::string& module);

}  // namespace gen_test
