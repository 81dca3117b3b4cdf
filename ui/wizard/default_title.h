// The title the wizard proposes for a new collection from the ticked types:
// a kind word ("Questions", "Exercises", "Problems") and the common topic, or
// the subject when the types come from several topics.
#pragma once

#include <string>
#include <vector>

#include "document/selection_tree.h"

struct KindWords {
  std::string Questions;
  std::string Exercises;
  std::string Problems;
};

// The proposed title, untrimmed: kind word, " of ", topic or subject.
std::string DefaultTitle(const std::vector<ArbolItem>& tree, const KindWords& words);
