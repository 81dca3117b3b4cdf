// One block of markup that goes on one page as a whole, unless it is longer
// than a page.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct RegionResume;

struct LayoutItem {
  // Begins with the mark line of the item's number (MarkLine) and ends with
  // "&LF".
  std::string Markup;
  int Page = 0;  // the page it starts on; 0 while unplaced
  // i: problem i's own item; -i: an item holding only problem i's solution.
  int ProblemIndex = 0;
  // An item longer than a page goes on over the pages after Page: element j
  // is where page Page + j + 1 takes it up (the render's state after the
  // lines the pages before showed), so that it goes straight on from there.
  // Empty for an item that ends on Page.
  std::vector<std::shared_ptr<const RegionResume>> ResumeAt{};

  int LastPage() const { return Page + static_cast<int>(ResumeAt.size()); }
  bool OnPage(int page) const { return Page > 0 && page >= Page && page <= LastPage(); }
};
