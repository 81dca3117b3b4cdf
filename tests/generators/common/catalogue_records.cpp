/*
 * Reads the built program's shipped text modules and catalogue for module tests. Keys are looked
 * up as "[key]=" at a line start and end at CR LF. WriteShippedTextsWithout copies every shipped
 * module into a test folder and removes one key's line, so a routine can be run against a missing
 * text. ModuleRecords gathers one module's catalogue records and checks their fixed shape.
 */
#include "tests/generators/common/catalogue_records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <sstream>

#include "core/generation/catalogue.h"
#include "core/text/text_util.h"
#include "generators/kit/placeholder_filler.h"
#include "tests/test_support.h"

namespace gen_test {

std::string ShippedTexts(const std::string& fileName) {
  // Binary mode keeps the CR LF line ends that the key lookups search for.
  std::ifstream in(testing_support::BuiltProgramFolder() / "lang" / fileName, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteShippedTextsWithout(const std::filesystem::path& programFolder, const std::string& fileName,
                              const std::string& key) {
  namespace fs = std::filesystem;
  fs::create_directories(programFolder / "lang");
  // Every module is copied, overwriting earlier files, so the folder holds the complete shipped
  // set.
  for (const auto& entry : fs::directory_iterator(testing_support::BuiltProgramFolder() / "lang"))
    fs::copy(entry.path(), programFolder / "lang" / entry.path().filename(), fs::copy_options::overwrite_existing);
  std::string text = ShippedTexts(fileName);
  const size_t at = text.find("[" + key + "]=");
  if (at == std::string::npos) throw std::runtime_error("no key " + key + " in " + fileName);
  // Erases from the key through its CR LF, so the next key's line stays whole.
  text.erase(at, text.find("\r\n", at) + 2 - at);
  // Overwrites the copy just made of this module with the shortened text.
  std::ofstream(programFolder / "lang" / fileName, std::ios::binary) << text;
}

std::string ShippedText(const std::string& fileName, const std::string& key) {
  const std::string all = ShippedTexts(fileName), opening = "\n[" + key + "]=";
  // The leading "\n" lets a key on the first line match; the match index is in the longer string,
  // so start = at + opening.size() - 1 lands just after "=" in `all` (all "[A]=x\r\n": at 0, start
  // 4).
  const size_t at = ("\n" + all).find(opening);
  if (at == std::string::npos) return "";
  const size_t start = at + opening.size() - 1;
  return all.substr(start, all.find("\r\n", start) - start);
}

void ExpectShippedPlaceholders(const std::string& fileName, const std::string& key,
                               const std::set<std::string>& allowed) {
  const std::string text = ShippedText(fileName, key);
  EXPECT_FALSE(text.empty()) << key;
  // Each unfilled placeholder name must be one of `allowed`.
  for (const std::string& name : kit::UnfilledPlaceholders(text)) EXPECT_EQ(allowed.count(name), 1u) << key << " " << name;
}

std::vector<std::string> ModuleRecords(const std::string& module) {
  std::vector<std::string> out;
  // Catalogue entries run from 1 through ProbCatalogCount inclusive.
  for (int i = 1; i <= Catalogue().ProbCatalogCount; ++i) {
    const std::string& e = Catalogue().ProbCatalog[i];
    if (CatalogueModule(e) != module) continue;
    const std::string r = CatalogueRecord(e);
    EXPECT_EQ(txt::Len(r), 400u) << r;
    EXPECT_EQ(txt::Right(r, 2), "\r\n");
    out.push_back(r);
  }
  return out;
}

}  // namespace gen_test
