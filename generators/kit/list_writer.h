// Setting a lettered list out on the page: the items of a list in columns,
// each with its letter, the statement's givens and the solution's answers.
// A module picks a column set for each side and writes the whole list with
// one call; it never writes letters, column stops or row ends itself.
//
//   kit::WriteList(heading, items, kit::Columns({5, 35, 65}).Tall(), kit::Columns({10, 27, 44, 61, 78}));
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "generators/kit/exercise_list.h"

namespace kit {

// What comes before an item's label (kit::QuestionLabel): nothing, or the
// close of the italics an italic item left open.
inline constexpr const char* kNothingBeforeLabel = "";
inline constexpr const char* kItalicsClosedBeforeLabel = "&-I";

// Where the block an item carries (a figure, a second answer) goes: straight
// after the item's entry, in its row; or below the row, the blocks of a row
// making a row of their own (ended like the others, and only when there is a
// block), each block as it stands (AfterRow) or at its item's column stop
// (UnderItem).
enum class BlockPlace { InRow, AfterRow, UnderItem };

// One column set of a list. Item i stands in column i mod m (m = Stops.size(),
// 0 is the last column); its entry is the column stop "&SP=p:", then (wrapped
// whole when a wrapper is set) what comes before the label (nothing, "&-I" to
// close italics first, or a blank), the item's bold label "a)" as
// kit::QuestionLabel writes it, the separator (two spaces, one, or " &+I" before
// an italic item), the text and the item's closing ("&-I" after an italic
// item). The row end ("&LF", or "&LF&LF" for tall items) follows the entry in
// the last column of a row and the last entry (once when both); the row gap
// (an extra "&LF" for an empty line between rows) follows a full row that is
// not the list's last. The list's opening comes before everything (even an
// empty list), its closing after the last entry.
struct ColumnSet {
  explicit ColumnSet(std::vector<double> stops) : Stops(std::move(stops)) {}
  ColumnSet& BeforeLabel(std::string text) { LabelPrefix = std::move(text); return *this; }
  ColumnSet& Separator(std::string text) { ItemSeparator = std::move(text); return *this; }
  ColumnSet& ItemClose(std::string text) { ItemEnd = std::move(text); return *this; }
  ColumnSet& LineEnd(std::string text) { RowEnd = std::move(text); return *this; }
  ColumnSet& BetweenRows(std::string text) { RowGap = std::move(text); return *this; }
  ColumnSet& Opening(std::string text) { ListOpen = std::move(text); return *this; }
  ColumnSet& Closing(std::string text) { ListEnd = std::move(text); return *this; }
  ColumnSet& Wrap(std::function<std::string(const std::string&)> wrapper) { EntryWrap = std::move(wrapper); return *this; }
  ColumnSet& Blocks(BlockPlace place) { BlockAt = place; return *this; }
  // The label that closes italics first.
  ColumnSet& AfterItalics() { return BeforeLabel(kItalicsClosedBeforeLabel); }
  // Rows ended by `lines` line ends (2 for tall items such as fractions).
  ColumnSet& RowLines(int lines);
  ColumnSet& Tall() { return RowLines(2); }
  // One line a row and an empty line between full rows (none after the last).
  ColumnSet& BlankBetweenRows() { return RowLines(1).BetweenRows("&LF"); }

  std::vector<double> Stops;  // a stop may fall between two whole ones (37.5)
  std::string LabelPrefix = kNothingBeforeLabel;
  std::string ItemSeparator = "  ";
  std::string ItemEnd;
  std::string RowEnd = "&LF";
  std::string RowGap;
  std::string ListOpen;
  std::string ListEnd;
  std::function<std::string(const std::string&)> EntryWrap;
  BlockPlace BlockAt = BlockPlace::InRow;
};

// The presets. Columns: bold letter, two spaces, one line a row.
ColumnSet Columns(std::vector<double> stops);
// Items in italics: the text opened by " &+I" after the label and closed by "&-I".
ColumnSet ItalicColumns(std::vector<double> stops);
// Plain items with a label that closes italics first and one space: the
// answers beside italic items, and items that carry their own styles.
ColumnSet PlainColumns(std::vector<double> stops);

// The entries of the texts (item 1 first) laid out by the column set, each
// followed by its block (blocks[k] of text k) where the set places blocks.
std::string ListEntries(const ColumnSet& columns, const std::vector<std::string>& texts,
                        const std::vector<std::string>& blocks = {});

// The whole list: ProbStatement becomes the heading and the givens laid out
// by `givens`; the answers laid out by `answers` are added to ProbSolution.
// Blocks the items carry go with their given and their answer.
void WriteList(const std::string& heading, const std::vector<ListItem>& items, const ColumnSet& givens,
               const ColumnSet& answers);

}  // namespace kit
