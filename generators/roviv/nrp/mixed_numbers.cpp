// Improper fractions written as mixed numbers, and the reverse.
#include "core/generation/problem_context.h"
#include "core/services/number_theory.h"
#include "core/services/swaps.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

std::string Stacked(double n, double d) { return markup::Fraction(Number(n), Number(d)); }

// N = W · D + R, and dividing N, R and D by gcd(N, D) keeps W, since that divisor also divides R =
// N - W · D. For example W = 2, R = 4, D = 6 give N = 16, g = 2, and 8/3 = 2 2/3. Draws where D
// reduces to 1 or R is not below D are rejected.
std::optional<ListItem> DrawItem(MixedGiven given) {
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
  item.Answer = Number(W) + Stacked(R, D);
  // For mixed numbers given, the mixed number becomes the question and the improper fraction the
  // answer.
  if (given == MixedGiven::Mixed) SwapString(item.Given, item.Answer);
  return item;
}

}  // namespace

void MixedNumbers(MixedGiven given) {
  const std::string heading =
      ListHeading(given == MixedGiven::Mixed ? "Num_Mixto>Frac_improp" : "Frac_improp>Num_Mixto");
  const auto items = DrawDistinctItems(ListItemCount(), [given](int, int) { return DrawItem(given); });
  const ColumnSet columns = Columns({10, 28, 46, 64, 82}).AfterItalics();
  WriteList(heading, items, columns, columns);
}

}  // namespace nrp
