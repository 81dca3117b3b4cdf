// A collection of the numbers module's exercise lists, as a teacher printing
// practice sheets makes it: the same collection on every run (fixed seed).
#pragma once

#include <vector>

#include "bench/bench_application.h"
#include "bench/recreate_records.h"
#include "document/collection.h"
#include "platform/random.h"

// n problems of the numbers module's exercise lists, four items each,
// solutions on their own pages at the end.
inline void MakeNumbersCollection(int n) {
  static const std::vector<int> kListTypes = {1,   2,   8,   9,   15,  21,  60,  86,  111, 112, 113, 120,
                                              121, 122, 125, 126, 129, 130, 131, 132, 133, 134, 141};
  platform::SeedRandom(2024);
  std::vector<ProblemRecord> records = ListRecords("ANEU_MATE_NRP", kListTypes, n, 4);
  for (ProblemRecord& r : records) Regenerate(r);
  CollectionHeader& h = StartCollection("Numbers", 2);
  for (int i = 1; i <= n; ++i) Problem(i) = records[static_cast<size_t>(i - 1)];
  h.ProblemCount = n;
}
