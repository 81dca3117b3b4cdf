// One block of markup that goes on one page as a whole.
#pragma once

#include <string>

struct LayoutItem {
  // Begins with a "#MARK=" line (three digits of the item's number) and ends
  // with "&LF".
  std::string Markup;
  int Page = 0;  // 0 while unplaced
  // i: problem i's own item; -i: an item holding only problem i's solution.
  int ProblemIndex = 0;
};
