#include "ui/common/page_number_code.h"

#include <array>

std::optional<PageCodeChoice> PageCodeOfLists(int positionIndex, int alignmentIndex) {
  // [position][alignment]: code, sketch of this page, sketch of the facing page.
  static constexpr std::array<std::array<PageCodeChoice, 5>, 2> kChoices = {{
      {{{2, 5, 7}, {3, 6, 0}, {1, 7, 5}, {4, 7, 5}, {5, 5, 7}}},
      {{{10, 8, 10}, {11, 9, 0}, {9, 10, 8}, {12, 10, 8}, {13, 8, 10}}},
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
    case 4: out.Alignment = 3; break;
    case 5: out.Alignment = 4; break;
    default: out.Alignment = 1; break;
  }
  return out;
}
