// The collection turned into numbered items of markup, and the title block
// that heads every page.
#pragma once

#include <string>
#include <vector>

#include "core/generation/problem_record.h"
#include "document/collection.h"
#include "document/layout_item.h"

// The words the layout writes: "Answer" before a solution, "Answers" over the
// solutions collected at the end.
struct LayoutTexts {
  std::string Answer;
  std::string Answers;
};
// From the main window's texts, without accelerator marks.
LayoutTexts CurrentLayoutTexts();

// A problem head and a solution both up to this many characters share one item
// (solutions after each problem).
constexpr size_t kMaxSharedItemChars = 512;

// The solution placement in use: POSSOL kept to 0..3.
int SolutionPlacement(const CollectionHeader& h);

// Where the page number goes, from POSNUMPAG: 0 (or less) none; otherwise the
// value 8 set puts it at the foot, and the rest is the alignment: 1 right,
// 2 left, 3 centred, 4 left on even printed numbers and right on odd ones,
// 5 the other way round. Codes above 13 count as 13 and alignments outside
// 1..5 as the nearest of them.
struct PageNumberCode {
  bool Shown = false;
  bool AtFoot = false;
  int Alignment = 0;
};
PageNumberCode PageNumberPlacement(const CollectionHeader& h);

// A problem's text (or a text of the header) never opens a mark region of its
// own: pagination counts the regions to know which item the page ran out in.
std::string WithoutMarks(const std::string& text);

// The mark line that starts item n (1-based): "#MARK=" and n modulo 1000 in
// three digits with leading zeros. The renderer opens a problem's region at it.
std::string MarkLine(int n);

// One item per problem (and per solution, by the placement), in collection
// order, all unplaced. `problems` holds at least h.ProblemCount records.
std::vector<LayoutItem> BuildLayoutItems(const CollectionHeader& h, const std::vector<ProblemRecord>& problems,
                                         const LayoutTexts& texts);

// The block of titles that starts every page; "" when the collection has none.
std::string TitleBlockMarkup(const CollectionHeader& h);
