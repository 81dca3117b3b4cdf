// Radicals written as powers with fractional exponents, and the reverse.
#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "core/services/swaps.h"
#include "generators/common/exercise_list.h"
#include "generators/roviv/nrp/nrp_generators.h"
#include "platform/random.h"

namespace {

constexpr int kInnerTries = 10000;

std::optional<ListItem> DrawItem(int direction) {
  double b = 0;
  bool found = false;
  for (int k = 0; k < kInnerTries && !found; ++k) {
    b = WholeInRange(2, 19);
    found = IsPrime(b);
  }
  if (!found) return std::nullopt;
  double m = 0, k = 0;
  found = false;
  for (int t = 0; t < kInnerTries && !found; ++t) {
    m = WholeInRange(1, 17);
    k = WholeInRange(2, 18);
    if (platform::Rnd() > 0.94) m = 1, k = 2;
    if (platform::Rnd() > 0.94) m = 1, k = 3;
    found = RealGcd(m, k) == 1 && m < k && m != b;
  }
  if (!found) return std::nullopt;

  std::string power = "#POT(" + NumberMarkup(b) + "#PB)(" + NumberMarkup(m) + "/" + NumberMarkup(k) + "#POT)";
  const std::string radicand = m == 1 ? NumberMarkup(b) : "#POT(" + NumberMarkup(b) + "#PB)(" + NumberMarkup(m) + "#POT)";
  std::string radical = k == 2 ? "#SQR(" + radicand + "#SQR)" : "#RAD(#RI(" + NumberMarkup(k) + "#RI)" + radicand + "#RAD)";
  ListItem item;
  item.Key = power;
  if (direction != -1) SwapString(radical, power);
  item.Given = radical;
  item.Answer = power;
  return item;
}

}  // namespace

void NRP_RadicalPowerForms(int direction) {
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = ListHeading(direction == -1 ? "Rad_a_Pot" : "Pot_a_Rad");
  const auto items = DrawDistinctItems(ListItemCount(), [direction](int, int) { return DrawItem(direction); });
  static const ColumnSet kStatement = ColumnSet({5, 21, 37, 53, 69, 85}).Separator(" ").LineEnd("&LF&LF");
  static const ColumnSet kSolution = ColumnSet({10, 25, 40, 55, 70, 85}).Label("&-I&+B").Separator(" ").LineEnd("&LF&LF");
  ctx.ProbStatement += ListEntries(kStatement, Givens(items));
  ctx.ProbSolution += ListEntries(kSolution, Answers(items));
}
