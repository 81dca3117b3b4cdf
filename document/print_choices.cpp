#include "document/print_choices.h"

#include <algorithm>

PrintChoices& PrintDialog() {
  static PrintChoices choices;
  return choices;
}

std::vector<bool> AllPages(int pageCount) { return std::vector<bool>(static_cast<size_t>(std::max(pageCount, 0)), true); }
