/*
 * Proposes a title in two passes over the tree, and both count only items that are selected and of
 * kind 4 or lower. The first pass folds their kinds into one word. The second pass finds the
 * nearest earlier kind-5 item of each and stops once two such titles differ.
 */
#include "ui/wizard/default_title.h"

namespace {

bool Chosen(const ArbolItem& e) { return e.Kind <= 4 && e.Selected; }

std::string NextKindWord(const std::string& w, int kind, const KindWords& words) {
  switch (kind) {
    // Kinds 1 then 1 give Questions; kinds 1 then 2 give Problems.
    case 1: return w.empty() ? words.Questions : (w == words.Questions ? w : words.Problems);
    case 2: return w.empty() ? words.Exercises : (w == words.Exercises ? w : words.Problems);
    case 3: return words.Problems;
    case 4: return "Theory";
    default: return w;
  }
}

}  // namespace

std::string DefaultTitle(const std::vector<ArbolItem>& tree, const KindWords& words) {
  std::string w;
  for (const ArbolItem& e : tree)
    if (Chosen(e)) w = NextKindWord(w, e.Kind, words);

  std::string topic;
  bool differ = false;
  for (size_t i = 0; i < tree.size() && !differ; ++i) {
    if (!Chosen(tree[i])) continue;
    for (size_t k = i; k-- > 0;) {
      if (tree[k].Kind != 5) continue;
      if (topic.empty() || topic == tree[k].Title) topic = tree[k].Title;
      else differ = true;
      break;
    }
  }
  // When the topics differ, the first item's title takes their place.
  const std::string name = differ ? (tree.empty() ? std::string() : tree.front().Title) : topic;
  return w + " of " + name;
}
