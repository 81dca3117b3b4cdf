// Replays the fuzzing corpus of the collection reader: samples named good_*
// read and write back unchanged, open_* read (files other tools touched, which
// the program writes back in its own form), bad_* are refused, none crashes.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/col_format.h"
#include "platform/files.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(ColCorpus, EverySampleReadsAsItsNameSays) {
  const fs::path corpus = fs::path(OMBRIX_SOURCE_DIR) / "fuzz" / "corpus" / "col";
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(entry.path(), bytes)) << name;
    ParsedCollection parsed;
    const bool read = ParseCollectionBytes(bytes, parsed);
    ++seen;
    if (name.rfind("good_", 0) == 0) {
      ASSERT_TRUE(read) << name;
      // The sample's own pictures, where the writer can read them.
      const fs::path folder = testing_support::FreshFolder("corpus_" + name);
      for (const EmbeddedPicture& p : parsed.Pictures) testing_support::WriteFile(folder / p.Name, p.Bytes);
      const ColWriteResult w = BuildCollectionBytes(parsed.Header, parsed.Problems, [&](const std::string& n) {
        return fs::exists(folder / n) ? folder / n : fs::path();
      });
      ASSERT_EQ(w.kind, ColWriteResult::Ok) << name;
      EXPECT_EQ(w.Bytes, bytes) << name;
    } else if (name.rfind("open_", 0) == 0) {
      EXPECT_TRUE(read) << name;
    } else if (name.rfind("bad_", 0) == 0) {
      EXPECT_FALSE(read) << name;
    }
  }
  EXPECT_GE(seen, 29);
}

}  // namespace
