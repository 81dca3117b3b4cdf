// The wizard's selection tree as the collection is built from it: the subject
// root, its topics and their problem types in display order. The tree is a
// growable list, so a whole subject fits however many types it lists.
#pragma once

#include <string>
#include <vector>

struct ArbolItem {
  bool Selected = false;
  int Count = 0;       // problems of this type, 1-99 (the wizard's amount)
  int TypeNumber = 0;  // problem type within the module
  std::string ModuleName;
  int ItemCount = 0;  // questions per problem

  // What the wizard shows of the element.
  int Level = 0;          // 0 subject root, 1 topic, 2 problem type
  bool IsTopic = false;   // the root and the topics
  bool Expanded = false;  // its children are shown
  std::string Title{};
  std::string Description{};  // may begin with a difficulty code ("&D1" ...)
  int MaxItems = 0;         // most lettered questions the type allows
  int CatalogRow = 0;       // zero-based row of the type's catalogue line
  int Kind = 0;  // 1 question, 2 exercise, 3 problem, 4 theory, 5 topic, 6 subject root
};

// The number of problems the tree's ticked types add up to.
inline int ChosenProblemCount(const std::vector<ArbolItem>& tree) {
  int total = 0;
  for (const ArbolItem& item : tree)
    if (item.Selected) total += item.Count;
  return total;
}
