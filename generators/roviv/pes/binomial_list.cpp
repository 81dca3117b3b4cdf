// A list on one binomial variable x with drawn n and p: probabilities of
// exactly, at least, at most and between given numbers of successes.
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/common/distributions.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/pes/pes_routines.h"

namespace pes {

using namespace kit;

void BinomialProbabilities() {
  const std::string key = ModuleText("HallarProbabilDistrBin") + ":&LF";
  // n is a whole number from 5 to 10, and p a whole number of hundredths from 0.15 to 0.90.
  const double n = WholeInRange(5, 10), p = WholeInRange(15, 90) / 100;
  const std::string heading = PlaceholderFiller()
                                  .Set("D", markup::Italic("B") + "(" + Number(n) + "&, " + Number(p) + ")")
                                  .Apply(key);
  const std::string P = markup::Italic("P") + "(", x = markup::Italic("x");
  const auto B = [&](double k) { return common::BinomialProbability(n, p, k); };
  const auto C = [&](double k) { return common::BinomialCumulative(n, p, k); };
  const auto U = [&](double k) { return common::BinomialUpperTail(n, p, k); };
  // A number of successes from 0 to n.
  const auto AnyK = [&] { return RandomInRange(0, n, 1, false); };
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    const int m = static_cast<int>(WholeInRange(1, 8));
    std::string text;
    double answer = 0;
    switch (m) {
      case 1: {
        const double k = AnyK();
        text = P + x + " = " + Number(k) + ")", answer = B(k);
        break;
      }
      case 2: {
        const double k = AnyK();
        // The complement of exactly k.
        text = P + x + " &!= " + Number(k) + ")", answer = 1 - B(k);
        break;
      }
      case 3: {
        const double k = DrawAbove(0.5) ? n - 2 : n - 1;
        // x > k is the same as x >= k + 1, so the upper tail starts at k + 1; k is n - 2 or n - 1.
        text = P + x + " > " + Number(k) + ")", answer = U(k + 1);
        break;
      }
      case 4: text = P + x + " &>= " + Number(n - 1) + ")", answer = U(n - 1); break;
      case 5: {
        const double k = DrawAbove(0.5) ? 2 : 1;
        // x < k is the same as x <= k - 1; with k of 1 or 2 this is C(0) or C(1).
        text = P + x + " < " + Number(k) + ")", answer = C(k - 1);
        break;
      }
      case 6: text = P + x + " &<= " + Number(1) + ")", answer = C(1); break;
      case 7: {
        double k1 = 0, k2 = 0;
        RedrawUntil([&] {
          k1 = AnyK(), k2 = AnyK();
          return k2 - k1 == 2 || k2 - k1 == 3;
        });
        // Both ends are excluded: for k1 = 2 and k2 = 5 the counts 3 and 4 remain, which is C(4) -
        // C(2).
        text = P + Number(k1) + " < " + x + " < " + Number(k2) + ")", answer = C(k2 - 1) - C(k1);
        break;
      }
      default: {
        double k1 = 0, k2 = 0;
        RedrawUntil([&] {
          k1 = AnyK(), k2 = AnyK();
          return k2 - k1 == 1;
        });
        text = P + Number(k1) + " &<= " + x + " &<= " + Number(k2) + ")";
        // Both ends are included, so C(k1 - 1) is taken off; for k1 = 0 C(k2) stands alone, since
        // nothing lies below 0.
        answer = k1 == 0 ? C(k2) : C(k2) - C(k1 - 1);
        break;
      }
    }
    // Items whose probability exceeds 0.992 are dropped.
    if (answer > 0.992) return std::nullopt;
    ListItem item;
    item.Given = text;
    item.Answer = Figures(answer, 4);
    return item;
  });
  WriteList(heading, items, Columns({5, 38, 71}), Columns({10, 40, 70}).AfterItalics());
}

}  // namespace pes
