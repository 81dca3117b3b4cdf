// Radicals written as powers with fractional exponents, and the reverse.
#include "core/generation/problem_context.h"
#include "core/services/number_theory.h"
#include "core/services/swaps.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "platform/random.h"

namespace nrp {

using namespace kit;

namespace {

// Each search loop below stops after this many draws, and the item is then dropped.
constexpr int kInnerTries = 10000;

std::optional<ListItem> DrawItem(RadicalGiven given) {
  double b = 0;
  bool found = false;
  for (int k = 0; k < kInnerTries && !found; ++k) {
    // The base is redrawn until it is a prime from 2 to 19.
    b = WholeInRange(2, 19);
    found = IsPrime(b);
  }
  if (!found) return std::nullopt;
  double m = 0, k = 0;
  found = false;
  for (int t = 0; t < kInnerTries && !found; ++t) {
    // The exponent m/k must be in lowest terms with m < k and m different from the base. Now and
    // then it is forced to 1/2 or 1/3. For example, b = 5, m = 2, k = 3 gives the cube root of 5²
    // and 5^(2/3).
    m = WholeInRange(1, 17);
    k = WholeInRange(2, 18);
    if (platform::Rnd() > 0.94) m = 1, k = 2;
    if (platform::Rnd() > 0.94) m = 1, k = 3;
    found = RealGcd(m, k) == 1 && m < k && m != b;
  }
  if (!found) return std::nullopt;

  std::string power = markup::Power(Number(b), Number(m) + "/" + Number(k));
  // With m = 1, the radicand is the bare base, not a power.
  const std::string radicand = m == 1 ? Number(b) : markup::Power(Number(b), Number(m));
  std::string radical = k == 2 ? markup::SquareRoot(radicand) : markup::Root(Number(k), radicand);
  ListItem item;
  // When powers are asked to be given, the texts are swapped, so the power becomes the given and
  // the radical becomes the answer.
  if (given == RadicalGiven::Powers) SwapString(radical, power);
  item.Given = radical;
  item.Answer = power;
  return item;
}

}  // namespace

void RadicalPowerForms(RadicalGiven given) {
  const std::string heading = ListHeading(given == RadicalGiven::Radicals ? "Rad_a_Pot" : "Pot_a_Rad");
  const auto items = DrawDistinctItems(ListItemCount(), [given](int, int) { return DrawItem(given); });
  WriteList(heading, items, Columns({5, 21, 37, 53, 69, 85}).Separator(" ").Tall(),
            PlainColumns({10, 25, 40, 55, 70, 85}).Tall());
}

}  // namespace nrp
