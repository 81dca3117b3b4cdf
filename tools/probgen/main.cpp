// probgen: the catalogue and single problems from the command line.
//   probgen catalogue [--program-folder DIR] [--sysedu FILE]
//   probgen generate MODULE CODE [--seed N] [--program-folder DIR]
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "core/generation/catalogue.h"
#include "core/generation/problem_context.h"
#include "core/generation/recreate.h"
#include "core/pictures/picture_files.h"
#include "core/text/education_system.h"
#include "core/text/missed_keys.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "platform/random.h"
#include "tools/common/json_text.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: probgen catalogue [--program-folder DIR] [--sysedu FILE]\n"
               "       probgen generate MODULE CODE [--seed N] [--program-folder DIR]\n");
  return 2;
}

int ListCatalogue(const std::string& sysedu) {
  if (!sysedu.empty()) {
    SysEdu().SysEduKey = sysedu;
    LoadSubjectCatalogue();
    if (SysEdu().SysEduSubjectCount != 0) LoadSubjectModules();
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

int Generate(const std::string& module, const std::string& code) {
  ProblemRecord record;
  record.ModuleName = module;
  MissedKeys().Start();
  RecreateProblem(record, code, record.Statement, record.Solution);
  MissedKeys().Enabled = false;
  std::vector<std::string> pictures;
  for (const std::string& markup : {record.Statement, record.Solution})
    for (const std::string& name : MarkupPictureNames(markup)) {
      const auto path = FindPictureFile(name);
      pictures.push_back(path.empty() ? name : path.string());
    }
  // The figures stay on disk for the caller that reads their paths.
  if (!pictures.empty()) platform::KeepTempFolder();
  std::cout << "{\"module\":" << JsonString(module) << ",\"code\":" << JsonString(code)
            << ",\"statement\":" << JsonString(record.Statement) << ",\"solution\":" << JsonString(record.Solution)
            << ",\"routine_found\":" << (Ctx().ProbRoutineFound ? "true" : "false")
            << ",\"missed_keys\":" << JsonStringArray(MissedKeys().Missed)
            << ",\"pictures\":" << JsonStringArray(pictures) << "}\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Figures are drawn on an off-screen canvas: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  platform::InitProgramFolderFromExecutable(argv[0]);
  std::vector<std::string> positional;
  std::string sysedu;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--program-folder") platform::SetProgramFolder(value());
    else if (arg == "--sysedu") sysedu = value();
    else if (arg == "--seed") platform::SeedRandom(std::strtoull(value().c_str(), nullptr, 10));
    else positional.push_back(arg);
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
