// The page-number position code of a collection: 0 no page numbers; the low
// three bits the alignment (1 right, 2 left, 3 centre, 4 outside: odd page
// numbers right and even ones left, 5 inside: the reverse), plus 8 when the
// number stands at the foot of the page.
#pragma once

#include <optional>
#include <string>

// The texts of the two lists of the numbering step (the wizard's and the
// settings dialog's), in list order.
struct PagePositionTexts {
  std::string Up, Down;                         // position list: 0 top, 1 bottom
  std::string Left, Centre, Right, Inside, Outside;  // alignment list, indexes 0..4
};

// Which sketches the page preview shows: 5..7 top left/centre/right, 8..10
// bottom left/centre/right; second 0 leaves the facing page as it was.
struct PageCodeChoice {
  int Code = 0;
  int FirstSketch = 0;
  int SecondSketch = 0;
};

// The code of the entries chosen in the two lists, by their indexes:
// position 0 top, 1 bottom; alignment 0 left, 1 centre, 2 right, 3 inside,
// 4 outside (the order of the texts above). The entries' texts play no part,
// so lists with missing or equal texts still give the right code. nullopt
// when an index is out of range (a list with nothing chosen).
std::optional<PageCodeChoice> PageCodeOfLists(int positionIndex, int alignmentIndex);

// The list entries that a stored code names: position index (0 top, 1 bottom)
// and alignment index (0 left, 1 centre, 2 right, 3 inside, 4 outside).
struct PageListIndexes {
  int Position = 1;
  int Alignment = 1;
};
PageListIndexes DecodePageCode(int code);
