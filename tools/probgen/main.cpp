// probgen: the catalogue and single problems from the command line.
//   probgen catalogue [--program-folder DIR] [--sysedu FILE]
//   probgen generate MODULE CODE [--seed N] [--program-folder DIR]
#include <QGuiApplication>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/generation/catalogue.h"
#include "core/generation/generate_problem.h"
#include "core/generation/module_registry.h"
#include "core/text/education_system.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "platform/random.h"
#include "platform/files.h"
#include "tools/common/json_text.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
  std::fprintf(stderr,
               "usage: probgen catalogue [--program-folder DIR] [--sysedu FILE]\n"
               "       probgen generate MODULE CODE [--seed N] [--program-folder DIR]\n");
  return 2;
}

// Bad input: one line on stderr and a failing exit code.
int Refuse(const std::string& message) {
  std::fprintf(stderr, "probgen: %s\n", message.c_str());
  return 1;
}

// A seed is a whole number from 0 to the largest 64-bit value, digits only.
std::optional<std::uint64_t> ReadSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, seed);
  if (text.empty() || r.ec != std::errc() || r.ptr != end || text[0] < '0' || text[0] > '9') return std::nullopt;
  return seed;
}

int ListCatalogue(const std::string& sysedu) {
  if (!sysedu.empty()) {
    if (UsableSystemKey(sysedu).empty()) return Refuse("no education-system file " + sysedu);
    SysEdu().SysEduKey = sysedu;
    LoadSubjectCatalogue();
    if (SysEdu().SysEduSubjectCount == 0) return Refuse("the education-system file " + sysedu + " holds no subject");
    LoadSubjectModules();
  }
  BuildProbCatalog();
  const CatalogueState& cat = Catalogue();
  for (int i = 1; i <= cat.ProbCatalogCount; ++i) {
    std::string element = cat.ProbCatalog[i];
    if (element.size() >= 2 && element.compare(element.size() - 2, 2, "\r\n") == 0) element.resize(element.size() - 2);
    std::cout << element << '\n';
  }
  return 0;
}

// A problem code: sixteen decimal digits, as a collection file stores it.
bool IsProblemCode(const std::string& code) {
  return code.size() == 16 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Generate(const std::string& module, const std::string& code) {
  if (!Registry().FindNewer(MapModuleAlias(module))) return Refuse("unknown module " + module);
  if (!IsProblemCode(code)) return Refuse("the problem code must be 16 digits: \"" + code + "\"");
  const GeneratedProblem made = GenerateProblem(module, ReadProblemCode(code));
  std::vector<std::string> pictures;
  for (const ProblemPicture& p : made.Pictures) pictures.push_back(p.File.empty() ? p.Name : p.File.string());
  // Figures made for this problem stay on disk for the caller that reads their
  // paths; stock pictures live in the program folder and need nothing kept.
  const fs::path temp = platform::TempFolder();
  for (const ProblemPicture& p : made.Pictures)
    if (!p.File.empty() && p.File.parent_path().parent_path() == temp) platform::KeepTempFolder();
  std::cout << "{\"module\":" << JsonString(module) << ",\"code\":" << JsonString(code)
            << ",\"statement\":" << JsonString(made.Statement) << ",\"solution\":" << JsonString(made.Solution)
            << ",\"routine_found\":" << (made.RoutineFound ? "true" : "false")
            << ",\"missed_keys\":" << JsonStringArray(made.MissedKeys)
            << ",\"pictures\":" << JsonStringArray(pictures) << "}\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::PrepareProcess();
  // Figures are drawn on an off-screen canvas: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  platform::InitProgramFolderFromExecutable(argv[0]);
  std::vector<std::string> positional;
  std::string sysedu;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool option = arg == "--program-folder" || arg == "--sysedu" || arg == "--seed";
    if (!option) {
      positional.push_back(arg);
      continue;
    }
    if (i + 1 >= argc) return Refuse(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--program-folder") {
      std::error_code ec;
      if (!fs::is_directory(value, ec)) return Refuse("no program folder " + value);
      platform::SetProgramFolder(value);
    } else if (arg == "--sysedu") {
      sysedu = value;
    } else {
      const std::optional<std::uint64_t> seed = ReadSeed(value);
      if (!seed) return Refuse("the seed must be a whole number from 0 up: " + value);
      platform::SeedRandom(*seed);
    }
  }
  if (positional.empty()) return Usage();
  PrepareGenerators();
  int result;
  if (positional[0] == "catalogue" && positional.size() == 1) result = ListCatalogue(sysedu);
  else if (positional[0] == "generate" && positional.size() == 3) result = Generate(positional[1], positional[2]);
  else result = Usage();
  platform::CleanupTempFolder();
  return result;
}
