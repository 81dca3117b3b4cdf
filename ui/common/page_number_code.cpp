#include "ui/common/page_number_code.h"

#include <array>

std::optional<PageCodeChoice> PageCodeOfLists(int positionIndex, int alignmentIndex) {
  // [position][alignment]: code, sketch of the left-hand page, sketch of the
  // right-hand page. Printing puts code 4 at the right of odd pages and the
  // left of even ones (the outer edges of a book whose odd pages are on the
  // right), code 5 the reverse: outside is 4, inside 5.
  static constexpr std::array<std::array<PageCodeChoice, 5>, 2> kChoices = {{
      {{{2, 5, 7}, {3, 6, 0}, {1, 7, 5}, {5, 7, 5}, {4, 5, 7}}},
      {{{10, 8, 10}, {11, 9, 0}, {9, 10, 8}, {13, 10, 8}, {12, 8, 10}}},
  }};
  if (positionIndex < 0 || positionIndex > 1 || alignmentIndex < 0 || alignmentIndex > 4) return std::nullopt;
  return kChoices[static_cast<size_t>(positionIndex)][static_cast<size_t>(alignmentIndex)];
}

PageListIndexes DecodePageCode(int code) {
  PageListIndexes out;
  out.Position = (code & 8) ? 1 : 0;
  switch (code % 8) {
    case 1: out.Alignment = 2; break;
    case 2: out.Alignment = 0; break;
    case 4: out.Alignment = 4; break;
    case 5: out.Alignment = 3; break;
    default: out.Alignment = 1; break;
  }
  return out;
}
