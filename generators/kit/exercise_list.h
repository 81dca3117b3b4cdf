// The lettered exercise list that most generators write: how many items, the
// heading, and drawing items until the list has as many different ones as it
// asks for. Setting the list out on the page is the list writer's
// (list_writer.h).
//
//   const std::string heading = kit::ListHeading("OperarSimplificar");
//   const auto items = kit::DrawDistinctItems(kit::ListItemCount(), [&](int i, int attempt)
//                                              -> std::optional<kit::ListItem> {...});
//   kit::WriteList(heading, items, kit::Columns({5, 35, 65}), kit::Columns({10, 27, 44, 61, 78}));
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// How many items a list writes: the requested count clamped to 2..26, then
// lowered to the most items the type declared (ProbMaxItems) when that is smaller.
int ListItemCount();

// The letter of item i (1..26): "a" to "z".
std::string ItemLetter(int i);

// The running module's text of a key (a random variant); the maths texts when
// no module entry is running.
std::string ModuleText(const std::string& key);

// The heading of a list: ModuleText(key) followed by the ending.
std::string ListHeading(const std::string& key, const std::string& ending = ":&LF");

// The generator text families. The shared lists word themselves in one named
// family whichever module runs them (the conversions in the maths texts, also
// under the kinematics module).
enum class TextFamily { Maths, Physics, Chemistry };

// A key's text (a random variant) from the named family.
std::string FamilyText(TextFamily family, const std::string& key);

// The heading of a list from the named family.
std::string ListHeading(TextFamily family, const std::string& key, const std::string& ending = ":&LF");

// One item: the text the statement shows, the answer, and the key that no
// other item of the list may share. An empty key stands for the shown text.
// A block (a figure) may follow the given or the answer; the column set says
// where it goes. OnAccept, when set, runs once when the list takes the item,
// before the next item is drawn: the place to draw and save an item's figure,
// so that a draw the list turns down saves none.
struct ListItem {
  std::string Key;
  std::string Given;
  std::string Answer;
  std::string GivenBlock;
  std::string AnswerBlock;
  std::function<void(ListItem&)> OnAccept;
};

// Attempts per item before a list gives up on it.
constexpr int kItemDrawBound = 20000;

// Draws up to n items. draw(i, attempt) is asked for item i (attempt counts the
// tries of this item from 0) and returns nothing when the draw fails its
// conditions; an item whose key (or, without a key, whose shown text) an
// earlier item has is drawn again. An accepted item's OnAccept runs (and is
// then cleared). When an item cannot be drawn within the bound, the list ends
// with the items it has.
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

}  // namespace kit
