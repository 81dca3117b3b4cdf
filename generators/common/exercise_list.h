// The lettered exercise list that most generators write: a heading line, items
// a) to z) set out in columns, and a solution that repeats the letters with the
// answers in columns of their own.
//
//   const int n = ListItemCount();
//   const auto items = DrawDistinctItems(n, [&](int i, int attempt) -> std::optional<ListItem> {...});
//   Ctx().ProbStatement = ListHeading("OperarSimplificar") + ListEntries(statementColumns, Givens(items));
//   Ctx().ProbSolution += ListEntries(solutionColumns, Answers(items));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How many items a list writes: the requested count clamped to 2..26, then
// lowered to the type's declared maximum (ProbMaxItems) when that is smaller.
int ListItemCount();

// The letter of item i (1..26): "a" to "z".
std::string ItemLetter(int i);

// The running module's text of a key (a random variant); the maths texts when
// no module entry is running.
std::string ModuleText(const std::string& key);

// The heading of a list: ModuleText(key) followed by the ending.
std::string ListHeading(const std::string& key, const std::string& ending = ":&LF");

// One column set of a list. Item i stands in column i mod m (m = Stops.size(),
// 0 is the last column); its entry is the column stop "&SP=p:", the label
// opening ("&+B", or "&-I&+B" to close italics first), the letter, ")&-B", the
// separator (two spaces, one, or " &+I" before an italic item), the text and the
// item's closing ("&-I" after an italic item). The row end ("&LF", or "&LF&LF"
// for tall items) follows the entry in the last column of a row and the last
// entry (once when both); the list's closing follows the whole list.
struct ColumnSet {
  explicit ColumnSet(std::vector<int> stops) : Stops(std::move(stops)) {}
  ColumnSet& Label(std::string open) { LabelOpen = std::move(open); return *this; }
  ColumnSet& Separator(std::string text) { ItemSeparator = std::move(text); return *this; }
  ColumnSet& ItemClose(std::string text) { ItemEnd = std::move(text); return *this; }
  ColumnSet& LineEnd(std::string text) { RowEnd = std::move(text); return *this; }
  ColumnSet& Closing(std::string text) { ListEnd = std::move(text); return *this; }

  std::vector<int> Stops;
  std::string LabelOpen = "&+B";
  std::string ItemSeparator = "  ";
  std::string ItemEnd;
  std::string RowEnd = "&LF";
  std::string ListEnd;
};

// The entries of the texts (item 1 first) laid out by the column set.
std::string ListEntries(const ColumnSet& columns, const std::vector<std::string>& texts);

// One accepted item: the text the statement shows, the answer, and the key that
// no other item of the list may share.
struct ListItem {
  std::string Key;
  std::string Given;
  std::string Answer;
};

// Attempts per item before a list gives up on it.
constexpr int kItemDrawBound = 20000;

// Draws up to n items. draw(i, attempt) is asked for item i (attempt counts the
// tries of this item from 0) and returns nothing when the draw fails its
// conditions; an item whose key an earlier item has is drawn again. When an
// item cannot be drawn within the bound, the list ends with the items it has.
std::vector<ListItem> DrawDistinctItems(int n, const std::function<std::optional<ListItem>(int, int)>& draw,
                                        int bound = kItemDrawBound);

std::vector<std::string> Givens(const std::vector<ListItem>& items);
std::vector<std::string> Answers(const std::vector<ListItem>& items);

// The key of an item from its numbers (and form), each as its standard
// number text, joined so that different numbers never give the same key.
std::string ItemKey(std::initializer_list<double> values);

// A uniform draw above p (a fresh random number in [0, 1) that exceeds p).
bool DrawAbove(double p);

// RandomInRange on the whole-number grid, zero excluded.
double WholeInRange(double minimum, double maximum);
