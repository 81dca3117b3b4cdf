// Intervals of the real line, given as interval notation, as an inequality or
// as a drawing on a number line, and asked in the other two ways.
#include <cmath>

#include "core/figures/picture_markup.h"
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "generators/roviv/nrp/number_line_figures.h"

namespace nrp {

using namespace kit;

namespace {

// The end given to the unbounded side of forms 5-8; it reaches DrawInterval as an end, while
// FormTexts writes -&oo or +&oo in its place.
constexpr double kInfinity = 1e99;
const std::string kX = markup::Italic("x");

struct IntervalTexts {
  std::string Inequality;  // H
  std::string Interval;    // I, with plain round brackets
};

// The texts of form 1..8 with ends L and M (an infinite end is not read).
IntervalTexts FormTexts(int form, double L, double M) {
  // FormTexts picks one of eight inequality/interval pairs by form, with any form above 7 falling
  // to form 8; m stays empty for forms 7 and 8 because M is kInfinity there, and l is formatted
  // for forms 5 and 6 but no text of theirs uses it.
  const std::string l = Number(L), m = form >= 7 ? "" : Number(M);
  switch (form) {
    case 1: return {l + " < " + kX + " < " + m, "(_ " + l + ", " + m + "_ )"};
    case 2: return {l + " &<= " + kX + " < " + m, "[_ " + l + ", " + m + "_ )"};
    case 3: return {l + " < " + kX + " &<= " + m, "(_ " + l + ", " + m + "_ ]"};
    case 4: return {l + " &<= " + kX + " &<= " + m, "[_ " + l + ", " + m + "_ ]"};
    case 5: return {kX + " < " + m, "(_ -&oo, " + m + "_ )"};
    case 6: return {kX + " &<= " + m, "(_ -&oo, " + m + "_ ]"};
    case 7: return {kX + " > " + l, "(_ " + l + ", +&oo_ )"};
    default: return {kX + " &>= " + l, "[_ " + l + ", +&oo_ )"};
  }
}

// Sizes a DrawInterval figure through FittedPictureMarkup from the figure's own name, width and
// height.
std::string PictureOf(const SavedFigure& figure) {
  return FittedPictureMarkup(figure.Name, figure.Width, figure.Height, 36, 18);
}

}  // namespace

// Each item's form rotates with its index and ProbVariant unless a draw replaces it with a random
// 1-8. In the Mixed list the given kind also rotates over the three kinds, shifted now and then by
// a random 1-5.
void Intervals(IntervalGiven given) {
  ProblemContext& ctx = Ctx();
  static const char* const kHeadings[] = {"Intervalos_dado_INT", "Intervalos_dado_DES", "Intervalos_dado_GRA",
                                          "Intervalos_dado_MIX"};
  const std::string heading = ListHeading(kHeadings[static_cast<int>(given)]);
  int form = 1;
  IntervalGiven itemGiven = given;
  // form and itemGiven are captured by reference and only set on attempt 0, so every retry of one
  // item keeps its form and kind and redraws only the ends.
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {
      // For example, i = 2 and ProbVariant = 3 give form 1 + 5 % 8 = 6, the interval (-&oo, M].
      form = 1 + (i + ctx.ProbVariant) % 8;
      if (DrawAbove(0.7)) form = static_cast<int>(RandomInRange(1, 8, 1, false));
      if (given == IntervalGiven::Mixed) {
        const int a = DrawAbove(0.9) ? static_cast<int>(RandomInRange(1, 5, 1, false)) : 0;
        static const IntervalGiven kGivens[] = {IntervalGiven::Interval, IntervalGiven::Inequality,
                                                IntervalGiven::Graph};
        itemGiven = kGivens[(i + ctx.ProbVariant + a) % 3];
      }
    }
    // New ends while the interval repeats an earlier one (form and kind stay).
    double L = WholeInRange(-9, 12);
    // M is 1 to 12 above L, so a bounded interval is never empty or a single point; L = -3 and a
    // draw of 5 give M = 2.
    double M = L + WholeInRange(1, 12);
    if (form == 5 || form == 6) L = -kInfinity;
    if (form == 7 || form == 8) M = kInfinity;
    const IntervalTexts texts = FormTexts(form, L, M);
    ListItem item;
    // The interval notation changes with both the form's brackets and the two ends, so one string
    // tells items apart.
    item.Key = texts.Interval;
    // The lambda copies form, ends, texts and kind by value because the shared form and itemGiven
    // are overwritten while later items are drawn; the figure is only built for an accepted item.
    item.OnAccept = [form = form, L, M, texts, shown = itemGiven](ListItem& accepted) {
      // Row form - 1 holds the drawing's left and right bracket, matching FormTexts; an infinite
      // end always takes a round bracket.
      static const char* const kBrackets[][2] = {{"(", ")"}, {"[", ")"}, {"(", "]"}, {"[", "]"},
                                                 {"(", ")"}, {"(", "]"}, {"(", ")"}, {"[", ")"}};
      const std::string picture = PictureOf(DrawInterval(kBrackets[form - 1][0], L, M, kBrackets[form - 1][1]));
      // Only the shown interval gets the &( and &) forms of its brackets; Key keeps the plain
      // text.
      const std::string interval = txt::ReplaceAll(txt::ReplaceAll(texts.Interval, "(", "&("), ")", "&)");
      const std::string set = "{_ " + kX + " &perte &real / " + texts.Inequality + "_ }";
      // One of the three forms is given and the other two make the answer, joined by &SP=40:.
      if (shown == IntervalGiven::Interval) {
        accepted.Given = interval;
        accepted.Answer = set + " &SP=40:" + picture;
      } else if (shown == IntervalGiven::Inequality) {
        accepted.Given = set;
        accepted.Answer = interval + " &SP=40:" + picture;
      } else {
        accepted.Given = picture;
        accepted.Answer = set + " &SP=40:" + interval;
      }
    };
    return item;
  });
  WriteList(heading, items, PlainColumns({10, 45}), PlainColumns({10}));
}

}  // namespace nrp
