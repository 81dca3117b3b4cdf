// Groups of two (sometimes three) whole numbers built from small primes,
// whose least common multiple or greatest common divisor is asked for.
#include <array>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/number_theory.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

// Four rounds each multiply every number by 2, 3, 5 and 7 on separate draws while it is still
// below that prime's bound; a number still 1 becomes 24, 36 or 40 and one below 10 becomes 16, 45
// or 54. Since 499 · 2 and 139 · 7 stay under 1000, the caller's 900 limit trims the rest.
std::array<double, 3> BuildNumbers() {
  std::array<double, 3> x{1, 1, 1};
  struct Step {
    double above, below, factor;
  };
  static const Step kSteps[] = {{0.5, 500, 2}, {0.6, 300, 3}, {0.7, 200, 5}, {0.8, 140, 7}};
  static const double kWhenOne[] = {24, 36, 40};
  static const double kWhenSmall[] = {16, 45, 54};
  for (int round = 0; round < 4; ++round) {
    for (const Step& s : kSteps)
      for (double& v : x)
        if (DrawAbove(s.above) && v < s.below) v *= s.factor;
    for (int k = 0; k < 3; ++k)
      if (x[k] == 1) x[k] = kWhenOne[k];
    for (int k = 0; k < 3; ++k)
      if (x[k] < 10) x[k] = kWhenSmall[k];
  }
  double &A = x[0], &B = x[1], &C = x[2];
  if (A == B) A = 2 * B;
  if (A == C) A = 2 * C;
  if (B == C) B = 2 * C;
  return x;
}

}  // namespace

void LcmGcd(Multiple kind) {
  const bool lcm = kind == Multiple::Lcm;
  int count = 2;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int attempt) -> std::optional<ListItem> {
    // Drawn only on the first attempt, so retries of an item keep its count; three numbers need
    // the first draw to pass and the second to fail.
    if (attempt == 0) count = DrawAbove(0.9) && !DrawAbove(0.5) ? 3 : 2;
    const std::array<double, 3> x = BuildNumbers();
    const double A = x[0], B = x[1], C = x[2];
    // The steps that make the numbers differ can still leave two equal.
    if (A == B || (count == 3 && (A == C || B == C))) return std::nullopt;
    // For three numbers the results fold pairwise: 12 and 18 give L = 36 and G = 6, and then C =
    // 40 gives L = 360 and G = 2.
    double L = RealLcm(A, B), G = RealGcd(A, B);
    if (count == 3) {
      L = RealLcm(L, C);
      G = RealGcd(G, C);
    }
    // An item is dropped when any number it shows is above 900 or its least common multiple is
    // above 1200.
    if (A > 900 || B > 900 || (count == 3 && C > 900) || L > 1200) return std::nullopt;
    ListItem item;
    item.Given = Number(A) + ",  " + Number(B) + (count == 3 ? ",  " + Number(C) : "");
    item.Answer = GroupedNumberMarkup(lcm ? L : G, "");
    return item;
  });
  WriteList(ListHeading(lcm ? "Hallar_MCM" : "Hallar_MCD"), items, ItalicColumns({5, 29, 53, 76}).Closing("&LF"),
            PlainColumns({10, 25, 40, 55, 70, 85}));
}

}  // namespace nrp
