// Building the wizard's selection tree from the catalogue of problem types:
// the chosen subject's catalogue lines in sorted order, then the subject root,
// its topics and the types of the ticked document kinds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/selection_tree.h"

// Ticked document kinds, indexed 1 (questions) to 4 (theory); index 0 unused.
using DocumentKinds = std::array<bool, 5>;

// The document-kind code: questions + 10 × exercises + 100 × problems + 1000 × theory.
int DocumentKindCode(const DocumentKinds& kinds);

// The catalogue lines of a subject: each 400-character record followed by the
// name of the module that listed it, sorted without regard to case. The
// subject is matched without regard to case and the record's padding.
std::vector<std::string> SubjectCatalogueLines(const std::string& subject);

// Rebuilds the tree for the subject and kinds (builds the catalogue first when
// it is empty). `lines` receives the subject's catalogue lines; a type's
// CatalogRow is its index there. The tree's first element is the root.
void LoadSelectionTree(const std::string& subject, const DocumentKinds& kinds, std::vector<std::string>& lines,
                       std::vector<ArbolItem>& tree);
