// The include arrows between the program's folders only go down: the windows
// share widgets through ui/common, and the document, the renderer and the
// platform layer know nothing of the windows above them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Layering, EveryFolderIncludesOnlyTheFoldersBelowIt) {
  const struct {
    const char* folder;
    std::set<std::string> allowed;  // folders its sources may include from
  } cases[] = {
      {"platform", {"platform"}},
      {"core", {"core", "platform"}},
      {"render", {"render", "core", "platform"}},
      {"document", {"document", "render", "core", "platform"}},
      {"ui/common", {"ui/common", "document", "render", "core", "platform"}},
      {"ui/dialogs", {"ui/dialogs", "ui/common", "document", "render", "core", "platform"}},
      {"ui/wizard", {"ui/wizard", "ui/common", "document", "render", "core", "platform"}},
      {"ui/settings", {"ui/settings", "ui/dialogs", "ui/common", "document", "render", "core", "platform"}},
  };
  const std::regex include(R"re(#include "((ui/[a-z]+)|[a-z]+)/)re");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(OMBRIX_SOURCE_DIR) / c.folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        EXPECT_TRUE(c.allowed.count(m[1].str())) << entry.path().filename().string() << ": " << line;
      }
    }
    EXPECT_GT(files, 0);
  }
}

}  // namespace
