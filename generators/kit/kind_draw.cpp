/*
 * Draws the kinds or forms of a problem's items: distinct kinds from a shrinking pool, forms
 * cycling from a drawn start with random redraws, and lists whose item form is fixed across
 * retries. The cycling makers return lambdas that share a heap-held current form, so each call
 * moves on from the last.
 */
#include "generators/kit/kind_draw.h"

#include <algorithm>
#include <memory>

namespace kit {

std::vector<int> DrawDistinctKinds(int count, int kinds) {
  std::vector<int> left;
  for (int k = 1; k <= kinds; ++k) left.push_back(k);
  std::vector<int> drawn;
  // Cutting count to kinds keeps every draw among a non-empty pool: count 5 with kinds 3 gives all
  // three kinds in drawn order.
  count = std::min(count, kinds);
  for (int j = 0; j < count; ++j) {
    // A whole from 1 to the pool size, less one, indexes the pool; erasing that entry keeps it
    // from being drawn again.
    const auto at = static_cast<size_t>(WholeInRange(1, static_cast<double>(left.size())) - 1);
    drawn.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return drawn;
}

std::function<int(int)> FormsInTurn(int forms, double redraw) {
  // The shared_ptr lets every copy of the lambda advance one counter.
  auto form = std::make_shared<int>(static_cast<int>(WholeInRange(1, forms)));
  return [form, forms, redraw](int) {
    *form = *form % forms + 1;
    if (DrawAbove(1 - redraw)) *form = static_cast<int>(WholeInRange(1, forms));
    return *form;
  };
}

std::function<int(int)> TwoFormsInTurn(double change) {
  auto form = std::make_shared<int>(static_cast<int>(WholeInRange(1, 2)));
  return [form, change](int) {
    *form = *form % 2 + 1;
    if (DrawAbove(1 - change) && *form == 1) *form = 2;
    if (DrawAbove(1 - change) && *form == 2) *form = 1;
    return *form;
  };
}

std::vector<ListItem> DrawItemsOfForms(int n, const std::function<int(int)>& formOf,
                                       const std::function<std::optional<ListItem>(int)>& draw) {
  int form = 0;
  return DrawDistinctItems(n, [&](int i, int attempt) {
    // The form is taken only on attempt 0, so retries of the same item reuse it through the
    // captured variable.
    if (attempt == 0) form = formOf(i);
    return draw(form);
  });
}

}  // namespace kit
