// The include arrows between the program's folders only go down: the windows
// share widgets through ui/common, and the document, the renderer and the
// platform layer know nothing of the windows above them. Inside generators/,
// the kit comes first, the shared problem code (common/) next, and each module
// folder uses only those two and itself: no module includes another, and an
// older module reaches a newer one's code only through common/. Inside core/,
// the text stores come first and the problem generation above them; inside
// document/, no file includes one that includes it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Calls `each` with the file name, the line and the first group of `include`
// for every line of the sources (.h, .cpp) under `folder` (from the top of the
// tree) that `include` matches; returns the number of sources.
template <typename Each>
int ForEachInclude(const std::string& folder, const std::regex& include, Each each) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(OMBRIX_SOURCE_DIR) / folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, include)) each(entry.path().filename().string(), line, m[1].str());
    }
  }
  return files;
}

TEST(Layering, EveryFolderIncludesOnlyTheFoldersBelowIt) {
  const struct {
    const char* folder;
    std::set<std::string> allowed;  // folders its sources may include from
  } cases[] = {
      {"platform", {"platform"}},
      {"core", {"core", "platform"}},
      {"render", {"render", "core", "platform"}},
      {"generators", {"generators", "core", "platform"}},
      {"document", {"document", "render", "core", "platform"}},
      {"ui/common", {"ui/common", "document", "render", "core", "platform"}},
      {"ui/dialogs", {"ui/dialogs", "ui/common", "document", "render", "core", "platform"}},
      {"ui/wizard", {"ui/wizard", "ui/common", "document", "render", "core", "platform"}},
      {"ui/settings", {"ui/settings", "ui/dialogs", "ui/common", "document", "render", "core", "platform"}},
  };
  const std::regex include(R"re(#include "((ui/[a-z]+)|[a-z]+)/)re");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_GT(ForEachInclude(c.folder, include,
                             [&](const std::string& file, const std::string& line, const std::string& from) {
                               EXPECT_TRUE(c.allowed.count(from)) << file << ": " << line;
                             }),
              0);
  }
}

// Inside core/ the arrows go one way too: the text stores know nothing of the
// problem generation (it observes their missed keys), the pictures know only
// the texts, and the number services and the figures sit above the generation.
TEST(Layering, CoreFoldersIncludeOnlyTheCoreFoldersBelowThem) {
  const struct {
    const char* folder;
    std::set<std::string> allowed;  // core folders its sources may include from
  } cases[] = {
      {"text", {"text"}},
      {"pictures", {"pictures", "text"}},
      {"generation", {"generation", "pictures", "text"}},
      {"services", {"services", "generation", "pictures", "text"}},
      {"figures", {"figures", "services", "generation", "pictures", "text"}},
  };
  std::set<std::string> listed, present;
  for (const auto& c : cases) listed.insert(c.folder);
  for (const auto& entry : fs::directory_iterator(fs::path(OMBRIX_SOURCE_DIR) / "core"))
    if (entry.is_directory()) present.insert(entry.path().filename().string());
  EXPECT_EQ(listed, present) << "every folder of core/ has its place in the order";

  const std::regex include(R"re(#include "core/([a-z]+)/)re");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_GT(ForEachInclude(std::string("core/") + c.folder, include,
                             [&](const std::string& file, const std::string& line, const std::string& from) {
                               EXPECT_TRUE(c.allowed.count(from)) << file << ": " << line;
                             }),
              0);
  }
}

// Inside document/ the includes go one way: no file reaches, through its
// header or its source, a file that reaches it back. A file and its header
// count as one: the title's lines sit below the layout items that write the
// title block, the page's size below the layout and the drawing that use it.
TEST(Layering, DocumentFilesIncludeOneAnotherOneWay) {
  std::map<std::string, std::set<std::string>> below;  // a file's stem -> the stems it includes
  const std::regex include(R"re(#include "document/([a-z_]+)\.h")re");
  EXPECT_GT(ForEachInclude("document", include,
                           [&](const std::string& file, const std::string&, const std::string& header) {
                             const std::string stem = fs::path(file).stem().string();
                             below[stem];
                             if (header != stem) below[stem].insert(header);
                           }),
            0);
  // A walk down from every file: meeting a file still on the path is a
  // circle, shown as the path from that file back to it.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::vector<std::string> circles;
  std::function<void(const std::string&)> walk = [&](const std::string& stem) {
    state[stem] = 1;
    path.push_back(stem);
    for (const std::string& next : below[stem]) {
      if (state[next] == 1) {
        std::string circle;
        for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) circle += *at + " -> ";
        circles.push_back(circle + next);
      } else if (state[next] == 0) {
        walk(next);
      }
    }
    path.pop_back();
    state[stem] = 2;
  };
  for (const auto& [stem, headers] : below)
    if (state[stem] == 0) walk(stem);
  EXPECT_TRUE(circles.empty()) << ::testing::PrintToString(circles);
  // The walk saw the files it guards.
  EXPECT_TRUE(below.count("title_lines") && below.count("layout_items") && below.count("collection_layout"));
}

// The part of generators/ a source file belongs to: "kit", "common", a module
// folder ("roviv/nrp", "zuvovur/cin", "earlier/roviv/tri"), "registry" for the
// files at the top that install every module; "" for a file in none of them.
std::string GeneratorPart(const std::string& path) {
  std::vector<std::string> p;
  std::stringstream in(path);
  for (std::string piece; std::getline(in, piece, '/');) p.push_back(piece);
  if (p.size() < 2 || p[0] != "generators") return "";
  if (p.size() == 2) return "registry";
  if (p[1] == "kit" || p[1] == "common") return p[1];
  if ((p[1] == "roviv" || p[1] == "zuvovur") && p.size() == 4) return p[1] + "/" + p[2];
  if (p[1] == "earlier" && (p[2] == "roviv" || p[2] == "zuvovur") && p.size() == 5)
    return "earlier/" + p[2] + "/" + p[3];
  return "";
}

// Whether the generator source `file` may include the generator header
// `header` (both from the top of the tree).
bool MayInclude(const std::string& file, const std::string& header) {
  const std::string from = GeneratorPart(file), to = GeneratorPart(header);
  if (from.empty() || to.empty()) return false;
  if (from == "registry") return true;
  if (to == "kit") return true;
  if (from == "kit") return false;
  if (to == "common") return true;
  return from == to;
}

TEST(Layering, GeneratorRuleRefusesModulesReachingIntoOtherModules) {
  const struct {
    const char* file;
    const char* header;
    bool allowed;
  } cases[] = {
      {"generators/roviv/nrp/nrp_types.cpp", "generators/roviv/nrp/nrp_routines.h", true},
      {"generators/roviv/nrp/nrp_types.cpp", "generators/roviv/ga2/ga2_routines.h", false},
      {"generators/roviv/lfd/lfd_types.cpp", "generators/common/function_studies/function_studies.h", true},
      {"generators/earlier/roviv/pes/normal_distribution.cpp", "generators/roviv/pes/pes_routines.h", false},
      {"generators/earlier/roviv/pes/normal_distribution.cpp", "generators/common/distributions.h", true},
      {"generators/earlier/roviv/ga2/conic_draws.cpp", "generators/earlier/roviv/tri/tri_routines.h", false},
      {"generators/roviv/ga2/ga2_types.cpp", "generators/earlier/roviv/ga2/ga2_routines.h", false},
      {"generators/earlier/zuvovur/mod/mod_types.cpp", "generators/common/photoelectric.h", true},
      {"generators/earlier/zuvovur/tep/tep_types.cpp", "generators/kit/older_table.h", true},
      {"generators/common/true_false.cpp", "generators/kit/exercise_list.h", true},
      {"generators/common/true_false.cpp", "generators/roviv/nrp/nrp_routines.h", false},
      {"generators/kit/type_table.cpp", "generators/common/true_false.h", false},
      {"generators/kit/type_table.cpp", "generators/kit/type_table.h", true},
      {"generators/registry.cpp", "generators/earlier/zuvovur/cin/cin_routines.h", true},
      // Shared code left beside the modules instead of in common/ belongs to no part.
      {"generators/earlier/coin_flip.cpp", "generators/kit/redraw.h", false},
      {"generators/earlier/zuvovur/cin/cin_types.cpp", "generators/earlier/zuvovur/shared.h", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MayInclude(c.file, c.header), c.allowed) << c.file << " -> " << c.header;
}

TEST(Layering, GeneratorModulesIncludeOnlyTheKitCommonAndTheirOwnFolder) {
  const fs::path root(OMBRIX_SOURCE_DIR);
  const std::regex include(R"re(#include "([^"]+)")re");
  std::set<std::string> parts;
  for (const auto& entry : fs::recursive_directory_iterator(root / "generators")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    const std::string part = GeneratorPart(file);
    EXPECT_FALSE(part.empty()) << file << " lies outside the kit, common/ and the module folders";
    parts.insert(part);
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string header = m[1].str();
      if (header.rfind("generators/", 0) == 0)
        EXPECT_TRUE(MayInclude(file, header)) << file << ": " << line;
      else  // a header named from its own folder would slip past the rule
        EXPECT_NE(header.find('/'), std::string::npos) << file << ": " << line << " (name it from the top)";
    }
  }
  // The walk saw the layers it guards: the kit, common/, the registry and
  // the 18 newer and 15 older module folders.
  EXPECT_TRUE(parts.count("kit") && parts.count("common") && parts.count("registry"));
  EXPECT_TRUE(parts.count("roviv/nrp") && parts.count("zuvovur/vos") && parts.count("earlier/roviv/int"));
  EXPECT_EQ(parts.size(), 3u + 18u + 15u);
}

}  // namespace
