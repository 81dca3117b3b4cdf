// A collection mixed over the whole catalogue, as a teacher picking types from
// every subject would make it: lists, single problems with figures and graphs,
// stock pictures. The same collection on every run (fixed seed).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "bench/bench_application.h"
#include "bench/recreate_records.h"
#include "bench/sizes.h"
#include "core/generation/catalogue.h"
#include "core/generation/problem_record.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "platform/random.h"

struct CatalogueType {
  std::string module;
  int type = 0;
  int kind = 0;
  int maxItems = 0;
};

// Every question, exercise list and problem type the catalogue offers, in
// catalogue order.
inline std::vector<CatalogueType> CatalogueTypes() {
  if (Catalogue().ProbCatalogCount == 0) BuildProbCatalog();
  std::vector<CatalogueType> types;
  const CatalogueState& cat = Catalogue();
  for (int i = 1; i <= cat.ProbCatalogCount; ++i) {
    const std::string& element = cat.ProbCatalog[static_cast<size_t>(i)];
    const std::string record = CatalogueRecord(element);
    const int kind = static_cast<int>(txt::Val(txt::Mid(record, 232, 1)));
    if (kind < 1 || kind > 3) continue;
    types.push_back({CatalogueModule(element), static_cast<int>(txt::Val(txt::Mid(record, 233, 3))), kind,
                     static_cast<int>(txt::Val(txt::Mid(record, 236, 3)))});
  }
  return types;
}

// The most problems a mixed collection has: kMaxProblems, 20 in a smoke run.
inline int MostMixedProblems() { return Sized(kMaxProblems, 20); }

// n problems (at most MostMixedProblems()), each of a type drawn from the
// whole catalogue, so that any run of problems mixes every module alike; lists
// ask for up to six items, as the wizard does. Solutions after each problem.
// The problems are generated once a run: a smaller collection is the start of
// a larger one.
inline void MakeMixedCollection(int n) {
  static const std::vector<ProblemRecord> problems = [] {
    const std::vector<CatalogueType> types = CatalogueTypes();
    platform::SeedRandom(60);
    std::vector<ProblemRecord> records(static_cast<size_t>(MostMixedProblems()));
    for (ProblemRecord& r : records) {
      const CatalogueType& t = types[static_cast<size_t>(platform::Rnd() * static_cast<double>(types.size()))];
      r.ModuleName = t.module;
      r.TypeNumber = t.type;
      r.SerialNumber = static_cast<int>(platform::Rnd() * 900);
      r.VariantNumber = static_cast<int>(platform::Rnd() * 9000);
      r.ItemCount = t.kind == 3 ? 0 : (t.maxItems >= 1 ? std::min(6, t.maxItems) : 6);
      Regenerate(r);
    }
    return records;
  }();
  CollectionHeader& h = StartCollection("Mixed revision", 1);
  n = std::clamp(n, 0, MostMixedProblems());
  std::copy(problems.begin(), problems.begin() + n, Doc().CollectionProblems.begin());
  h.ProblemCount = n;
}

// How many pictures the first n problems name (a figure or graph counts each time).
inline int PicturesNamed(int n) {
  int count = 0;
  for (int i = 1; i <= n; ++i)
    for (const std::string* text : {&Problem(i).Statement, &Problem(i).Solution})
      for (size_t at = text->find("#IMG("); at != std::string::npos; at = text->find("#IMG(", at + 5)) ++count;
  return count;
}
