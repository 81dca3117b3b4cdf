// The print dialog's page choice turned into one flag per page, the page-range
// grammar ("1, 3, 6-9") and the number of copies written in the copies box.
#pragma once

#include <string>
#include <vector>

// Pages that a typed range or the current page may name: 1 to kMaxNamedPage,
// or to the collection's last page when it has more.
constexpr int kMaxNamedPage = 199;
// Pages that all, odd and even pages cover: at least kMaxPrintablePages, and
// every page of a longer collection.
constexpr int kMaxPrintablePages = 500;
// Pieces a typed page text may hold.
constexpr int kMaxPagePieces = 100;

enum class PageChoice { All, Odd, Even, Current, Typed };

struct PageFlags {
  // The message key of the failure; "" on success.
  std::string ErrorKey;
  // Page n at index n - 1.
  std::vector<bool> Pages;
};

// The flags of a choice for a collection of `pageCount` pages. `typed` is read
// only for PageChoice::Typed and `currentPage` only for PageChoice::Current.
PageFlags ChoosePages(PageChoice choice, const std::string& typed, int currentPage, int pageCount);

// The pages a typed page text names, each 1 to `lastNamed` ("MissingPagesIntervals",
// "BadCHARPageInterval" or "BadPageInterval" as ErrorKey when it is refused).
PageFlags ReadPageRanges(const std::string& typed, int lastNamed = kMaxNamedPage);

// The whole number written in the copies box, spaces ignored; 0 when it holds
// no digit. Numbers too long to matter come back as 99999.
int CopiesInBox(const std::string& text);
