// The document's commands call one another one way only: the collection
// states at the bottom, then undo, then the edit commands, then the clipboard
// commands on top. A file includes no command file above its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(CommandLayering, CommandFilesIncludeOnlyTheOnesBelowThem) {
  // Lowest first.
  const std::string layers[] = {"collection_states", "undo", "edit_commands", "clipboard_commands"};
  const std::regex include(R"re(#include "document/([a-z_]+)\.h")re");
  int files = 0;
  for (size_t own = 0; own < std::size(layers); ++own) {
    for (const char* ext : {".h", ".cpp"}) {
      const fs::path path = fs::path(OMBRIX_SOURCE_DIR) / "document" / (layers[own] + ext);
      if (!fs::exists(path)) continue;
      ++files;
      std::ifstream in(path);
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        for (size_t above = own + 1; above < std::size(layers); ++above)
          EXPECT_NE(m[1].str(), layers[above]) << path.filename().string() << ": " << line;
      }
    }
  }
  EXPECT_EQ(files, 8) << "each command layer has its header and its source";
}

}  // namespace
