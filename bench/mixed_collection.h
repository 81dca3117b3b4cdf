// A collection spread over the whole catalogue, as a teacher's wizard choice
// of many types makes it: problems of every module in catalogue order, with
// their figures, graphs and pictures.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_application.h"
#include "core/generation/catalogue.h"
#include "document/collection_creation.h"
#include "document/selection_tree.h"
#include "platform/random.h"

// n problems, one of each of n types taken at even steps through the
// catalogue, each with up to four questions; the same collection every run.
inline void MakeMixedCollection(int n) {
  if (Catalogue().ProbCatalogCount == 0) BuildProbCatalog();
  std::vector<ArbolItem> types;
  const CatalogueState& cat = Catalogue();
  for (int i = 1; i <= cat.ProbCatalogCount; ++i) {
    const std::string& element = cat.ProbCatalog[static_cast<size_t>(i)];
    ArbolItem item;
    item.Kind = std::atoi(CatalogueField(element, 232, 1).c_str());
    if (item.Kind < 1 || item.Kind > 4) continue;
    item.ModuleName = CatalogueModule(element);
    item.TypeNumber = std::atoi(CatalogueField(element, 233, 3).c_str());
    item.MaxItems = std::atoi(CatalogueField(element, 236, 3).c_str());
    item.ItemCount = std::min(std::max(item.MaxItems, 1), 4);
    item.Selected = true;
    item.Count = 1;
    item.Level = 2;
    types.push_back(item);
  }
  std::vector<ArbolItem> chosen;
  for (int k = 0; k < n && !types.empty(); ++k)
    chosen.push_back(types[static_cast<size_t>(k) * types.size() / static_cast<size_t>(n) % types.size()]);
  StartCollection("Mixed problems", 2);
  platform::SeedRandom(2024);
  Arbol_to_Var(chosen);
  CrearColeccion(1);
}
