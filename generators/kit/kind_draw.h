// Drawing the kinds (forms) of a problem's items: no kind twice, kinds in
// turn, and items whose form is chosen once while their numbers are redrawn.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "generators/kit/exercise_list.h"

namespace kit {

// `count` different kinds out of 1..kinds, in the order drawn: each a uniform
// draw among the kinds not drawn yet (what redrawing a used kind until a new
// one comes gives, without the open-ended loop). count is cut to kinds.
std::vector<int> DrawDistinctKinds(int count, int kinds);

// Forms 1..forms in turn from a drawn start: each call gives the next form,
// or (with probability `redraw`) a form drawn afresh.
std::function<int(int)> FormsInTurn(int forms, double redraw);

// Forms 1 and 2 in turn from a drawn start; after each step a 1 becomes 2 on
// a draw above 1 - change, and then a 2 becomes 1 on a further draw so.
std::function<int(int)> TwoFormsInTurn(double change);

// A list whose item i has the form formOf(i), chosen once; draw(form) draws
// the item's numbers (nothing when they fail its conditions) until they pass
// and the item differs from the earlier ones (DrawDistinctItems).
std::vector<ListItem> DrawItemsOfForms(int n, const std::function<int(int)>& formOf,
                                       const std::function<std::optional<ListItem>(int)>& draw);

}  // namespace kit
