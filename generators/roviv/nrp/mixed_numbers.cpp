// Improper fractions written as mixed numbers, and the reverse.
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/swaps.h"
#include "generators/common/exercise_list.h"
#include "generators/roviv/nrp/nrp_generators.h"

namespace {

std::string Stacked(double n, double d) { return "#COC(" + NumberMarkup(n) + "#N)(" + NumberMarkup(d) + "#COC)"; }

std::optional<ListItem> DrawItem(int direction) {
  double W = WholeInRange(1, 6);
  if (DrawAbove(0.7)) W = 1;
  double R = WholeInRange(1, 20), D = WholeInRange(1, 20);
  double N = W * D + R;
  const double g = RealGcd(N, D);
  N /= g;
  R /= g;
  D /= g;
  if (D == 1 || R >= D) return std::nullopt;
  ListItem item;
  item.Given = Stacked(N, D);
  item.Answer = NumberMarkup(W) + Stacked(R, D);
  item.Key = item.Given;
  if (direction == 1) SwapString(item.Given, item.Answer);
  return item;
}

}  // namespace

void NRP_MixedNumbers(int direction) {
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = ListHeading(direction == 1 ? "Num_Mixto>Frac_improp" : "Frac_improp>Num_Mixto");
  const auto items = DrawDistinctItems(ListItemCount(), [direction](int, int) { return DrawItem(direction); });
  static const ColumnSet kColumns = ColumnSet({10, 28, 46, 64, 82}).Label("&-I&+B");
  ctx.ProbStatement += ListEntries(kColumns, Givens(items));
  ctx.ProbSolution += ListEntries(kColumns, Answers(items));
}
