// Sums, differences, products and quotients of amounts in degrees, minutes
// and seconds, or in hours, minutes and seconds.
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/text/text_util.h"
#include "generators/common/exercise_list.h"
#include "generators/roviv/nrp/nrp_generators.h"
#include "generators/roviv/nrp/nrp_helpers.h"

namespace {

std::string AsTime(const std::string& angle) {
  return txt::ReplaceAll(txt::ReplaceAll(txt::ReplaceAll(angle, "°", "& h"), "'", "& min"), "\"", "& s");
}

}  // namespace

void NRP_SexagesimalArithmetic(int operation) {
  ProblemContext& ctx = Ctx();
  // A repeated item is drawn again with new numbers.
  const auto items = DrawDistinctItems(ListItemCount(), [operation](int, int) -> std::optional<ListItem> {
    const double X = WholeInRange(2000, 300000), Y = WholeInRange(2000, 300000), k = WholeInRange(2, 5);
    const std::string TX = WriteAngleDms(X), TY = WriteAngleDms(Y), TS = WriteAngleDms(X + Y),
                      TP = WriteAngleDms(X * k);
    ListItem item;
    switch (operation) {
      case 0: item.Given = TX + "  +  " + TY; item.Answer = TS; break;
      case 1: item.Given = TS + "  -  (" + TY + ")"; item.Answer = TX; break;
      case 2: item.Given = " " + NumberMarkup(k) + " &· (" + TX + ")"; item.Answer = TP; break;
      default: item.Given = "(" + TP + ") &+B &: &-B " + NumberMarkup(k); item.Answer = TX; break;
    }
    if (DrawAbove(0.5)) {
      item.Given = AsTime(item.Given);
      item.Answer = AsTime(item.Answer);
    }
    item.Key = item.Given;
    return item;
  });
  ctx.ProbSolution += ListEntries(ColumnSet({10, 35, 67}).Label("&-I&+B").Separator(" "), Answers(items));
  ctx.ProbStatement = ListHeading("HallarSiguienteOperaciones") +
                      ListEntries(ColumnSet({3, 53}).Label("&-I&+B").Separator(" ").Closing("&LF"), Givens(items));
}
