// Powers with a whole base written as products of equal factors.
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "generators/common/exercise_list.h"
#include "generators/roviv/nrp/nrp_generators.h"

void NRP_PowerToProduct() {
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = ListHeading("Potencia_A_Producto");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const double e = WholeInRange(2, 6);
    const double B = WholeInRange(2, 59);
    ListItem item;
    item.Given = NumberMarkup(B) + "^" + NumberMarkup(e);
    item.Key = item.Given;
    for (int k = 1; k < e; ++k) item.Answer += NumberMarkup(B) + "&+B &· &-B";
    item.Answer += NumberMarkup(B);
    return item;
  });
  static const ColumnSet kStatement = ColumnSet({5, 14, 23, 32, 41, 50, 59, 68, 77}).Label("&-I&+B").Separator(" ");
  static const ColumnSet kSolution = ColumnSet({10, 50}).Label("&-I&+B").Separator(" ");
  ctx.ProbStatement += ListEntries(kStatement, Givens(items));
  ctx.ProbSolution += ListEntries(kSolution, Answers(items));
}
