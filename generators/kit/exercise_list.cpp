/*
 * Supplies the pieces of a lettered exercise list: how many items, their letters, heading texts
 * from the running module or a named family, and the loop that keeps items distinct.
 * DrawDistinctItems calls the caller's draw repeatedly, remembers each accepted key in a set, and
 * ends the whole list at the first item that finds no new key within the bound.
 */
#include "generators/kit/exercise_list.h"

#include <algorithm>
#include <set>

#include "core/generation/module_entry.h"
#include "core/generation/problem_context.h"
#include "core/services/number_text.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "platform/random.h"

namespace kit {

int ListItemCount() {
  const ProblemContext& ctx = Ctx();
  const int n = std::clamp<int>(ctx.ProbItemCount, 2, 26);
  // Example: a request of 30 is clamped to 26; a ProbMaxItems of 5 then lowers the count to 5, and
  // a negative ProbMaxItems gives 0.
  return ctx.ProbMaxItems < n ? std::max(ctx.ProbMaxItems, 0) : n;
}

std::string ItemLetter(int i) {
  static const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";
  // An out-of-range i is clamped, so 0 gives "a" and 27 gives "z".
  return kLetters.substr(static_cast<size_t>(std::clamp(i, 1, 26) - 1), 1);
}

std::string ModuleText(const std::string& key) {
  if (const NewerModule* m = RunningNewerModule()) return m->Lookup(key, -1, nullptr);
  return GetTextMAT(key, -1);
}

std::string ListHeading(const std::string& key, const std::string& ending) { return ModuleText(key) + ending; }

std::string FamilyText(TextFamily family, const std::string& key) {
  switch (family) {
    case TextFamily::Maths: return GetTextMAT(key, -1);
    case TextFamily::Physics: return GetTextFIS(key, -1);
    // Chemistry breaks out to the QUI texts below, which also serve any value outside the enum.
    case TextFamily::Chemistry: break;
  }
  return GetTextQUI(key, -1);
}

std::string ListHeading(TextFamily family, const std::string& key, const std::string& ending) {
  return FamilyText(family, key) + ending;
}

std::vector<ListItem> DrawDistinctItems(int n, const std::function<std::optional<ListItem>(int, int)>& draw,
                                        int bound) {
  std::vector<ListItem> items;
  std::set<std::string> keys;
  for (int i = 1; i <= n; ++i) {
    bool accepted = false;
    for (int attempt = 0; attempt < bound && !accepted; ++attempt) {
      std::optional<ListItem> item = draw(i, attempt);
      if (!item) continue;
      // A duplicate key counts as a failed attempt, and an empty key falls back to the shown text.
      if (!keys.insert(item->Key.empty() ? item->Given : item->Key).second) continue;
      if (item->OnAccept) {
        // The callback is moved out and cleared before it runs, so the stored item carries none
        // and it can run only once.
        const auto onAccept = std::move(item->OnAccept);
        item->OnAccept = nullptr;
        onAccept(*item);
      }
      items.push_back(std::move(*item));
      accepted = true;
    }
    // A later item is never tried once one fails, so the list may be shorter than n.
    if (!accepted) break;
  }
  return items;
}

std::vector<std::string> Givens(const std::vector<ListItem>& items) {
  std::vector<std::string> out;
  for (const ListItem& item : items) out.push_back(item.Given);
  return out;
}

std::vector<std::string> Answers(const std::vector<ListItem>& items) {
  std::vector<std::string> out;
  for (const ListItem& item : items) out.push_back(item.Answer);
  return out;
}

std::string ItemKey(std::initializer_list<double> values) {
  std::string key;
  // The "|" after each number keeps, for example, 1 and 23 apart from 12 and 3.
  for (double v : values) key += StandardNumberText(v) + "|";
  return key;
}

bool DrawAbove(double p) { return platform::Rnd() > p; }

double WholeInRange(double minimum, double maximum) { return RandomInRange(minimum, maximum, 1, true); }

}  // namespace kit
