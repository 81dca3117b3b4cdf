// make-examples OUTDIR [--seed N]: makes the start window's three example
// collections with the program's own generators, as the wizard's Finish would
// (the chosen types in order, new numbers for every problem), and saves them
// under the names the start window's texts give.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text/window_texts.h"
#include "document/collection.h"
#include "document/collection_creation.h"
#include "document/collection_file.h"
#include "generators/registry.h"
#include "platform/program_env.h"
#include "platform/random.h"
#include "render/markup_tables.h"

namespace {

struct Choice {
  int type;
  int count;  // problems of the type
  int items;  // lettered questions per problem
};

struct Example {
  const char* fileKey;  // the start window's text naming the file
  const char* title;
  const char* pretitle;
  std::vector<Choice> choices;
};

const Example kExamples[] = {
    {"FileExample0", "Whole numbers", "Worked example",
     {{1, 1, 4}, {21, 1, 4}, {120, 1, 4}, {131, 1, 4}, {60, 1, 4}}},
    {"FileExample1", "Fractions", "Worked example",
     {{113, 1, 4}, {8, 1, 4}, {129, 1, 4}, {9, 1, 3}, {111, 1, 4}, {141, 1, 3}}},
    {"FileExample2", "Powers, roots and polynomials", "Worked example",
     {{134, 1, 4}, {126, 1, 4}, {125, 1, 4}, {130, 1, 4}, {86, 1, 4}}},
};

bool MakeExample(const Example& example, const std::filesystem::path& folder, const std::string& fileName) {
  Doc() = DocumentState{};
  CollectionHeader& h = Doc().Header;
  h.PAGINI = 1;
  h.POSNUMPAG = 11;  // centred at the foot
  h.COLRESPRO = 0xC0E0FF;
  h.PROSUF = ".";
  h.PROINI = 1;
  h.POSSOL = 3;  // solutions on a separate page
  h.PRETIT = example.pretitle;
  h.TITULO = example.title;
  h.POSTI1 = "Name: ..............................";
  h.ORDENA = true;
  std::vector<ArbolItem> tree;
  int total = 0;
  for (const Choice& c : example.choices) {
    ArbolItem item;
    item.Selected = true;
    item.Level = 2;
    item.Kind = 2;
    item.ModuleName = "ANEU_MATE_NRP";
    item.TypeNumber = c.type;
    item.Count = c.count;
    item.ItemCount = c.items;
    tree.push_back(item);
    total += c.count;
  }
  h.ProblemCount = total;
  Arbol_to_Var(tree);
  CrearColeccion(1);
  for (int i = 1; i <= ProblemCount(); ++i) {
    if (Problem(i).Statement.empty()) {
      std::fprintf(stderr, "type %d made no statement\n", Problem(i).TypeNumber);
      return false;
    }
  }
  const std::string path = (folder / fileName).string();
  if (!SaveCollection(path)) return false;
  std::printf("%s: %d problems\n", path.c_str(), ProblemCount());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make-examples OUTDIR [--seed N]\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  platform::InitProgramFolderFromExecutable(argv[0]);
  const unsigned long long seed = argc >= 4 && std::string(argv[2]) == "--seed" ? std::strtoull(argv[3], nullptr, 10) : 2024;
  platform::SeedRandom(seed);
  PrepareGenerators();
  InitMarkupTables();
  WindowTextStore ino("INO");
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  int result = 0;
  for (const Example& example : kExamples) {
    const std::string name = ino.GetL_win(example.fileKey);
    if (name.empty() || !MakeExample(example, folder, name)) result = 1;
  }
  platform::CleanupTempFolder();
  return result;
}
