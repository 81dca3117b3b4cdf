// The wizard's selection tree as the collection is built from it.
#pragma once

#include <string>

struct ArbolItem {
  bool Selected = false;
  int Count = 0;       // problems of this type, 1-99
  int TypeNumber = 0;  // problem type within the module
  std::string ModuleName;
  int ItemCount = 0;  // questions per problem
};
