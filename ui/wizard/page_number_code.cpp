/*
 * Maps the page-number position and alignment texts chosen in the two lists to a PageCodeChoice,
 * and maps a stored code back to the two lists' indexes.
 */
#include "ui/wizard/page_number_code.h"

#include <array>

std::optional<PageCodeChoice> EncodePagePosition(const std::string& position, const std::string& alignment,
                                                 const PagePositionTexts& t) {
  struct Row {
    const std::string* Position;
    const std::string* Alignment;
    PageCodeChoice Choice;
  };
  const std::array<Row, 10> rows = {{
      {&t.Up, &t.Left, {2, 5, 7}},
      {&t.Up, &t.Outside, {5, 5, 7}},
      {&t.Up, &t.Centre, {3, 6, 0}},
      {&t.Up, &t.Right, {1, 7, 5}},
      {&t.Up, &t.Inside, {4, 7, 5}},
      {&t.Down, &t.Outside, {13, 8, 10}},
      {&t.Down, &t.Left, {10, 8, 10}},
      {&t.Down, &t.Centre, {11, 9, 0}},
      {&t.Down, &t.Inside, {12, 10, 8}},
      {&t.Down, &t.Right, {9, 10, 8}},
  }};
  // Position and alignment are compared as one joined text; the first row whose joined texts are
  // equal wins, and nullopt comes back when none match.
  const std::string joined = position + " " + alignment;
  for (const Row& r : rows)
    if (joined == *r.Position + " " + *r.Alignment) return r.Choice;
  return std::nullopt;
}

PageListIndexes DecodePageCode(int code) {
  PageListIndexes out;
  // Bit 8 picks the second position and the remainder by 8 picks the alignment: 13 gives Position
  // 1 and, from 5, Alignment 4, while 3 falls to the default 1.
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
