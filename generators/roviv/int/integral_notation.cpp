/*
 * Holds the pieces shared by the integral lists: the italic variable and differential, signed
 * numbers and reduced fractions, and the conversion of a built item into a list item. It also
 * draws a rational integrand's quotient, takes a whole-number gcd, filters out trigonometry and
 * draws the coprime numbers of the elementary and composite lists.
 */
#include "generators/kit/numbers.h"
#include "generators/roviv/int/integral_notation.h"

#include <cmath>
#include <vector>

#include "core/services/exact_integers.h"
#include "core/services/fraction_markup.h"
#include "core/services/integral_markup.h"
#include "core/services/random_chances.h"
#include "core/services/wording.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/redraw.h"
#include "platform/random.h"

namespace intg {

std::string X() { return kit::markup::Italic("x"); }
std::string DX() { return "_ " + kit::markup::Italic("dx"); }

std::string Fr(double p, double q) { return FractionMarkup(p, q, false); }

std::string SignedTerm(double v) { return (v >= 0 ? " + " : " - ") + kit::Number(std::fabs(v)); }

std::string PlusConstant(const std::string& antiderivative) {
  return antiderivative + " + " + kit::markup::Italic("C");
}

kit::ListItem AsListItem(const IntegralItem& item) {
  kit::ListItem out;
  out.Given = item.Given;
  out.Answer = item.Answer;
  return out;
}

std::optional<Quotient> DrawQuotient(const std::function<double(const Quotient&)>& passChance, int attempts) {
  // These are the per-value chances: T is indexed by T + 5, U by U + 7, and the redrawn U by U −
  // 1.
  const std::vector<double> tChances = WholeGridChances(-5, 9, false), uChances = WholeGridChances(-7, 9, false),
                            uAgain = WholeGridChances(1, 9, true);
  std::vector<Quotient> pairs;
  std::vector<double> weights;
  double pass = 0;  // the chance that one try passes
  for (int T = -5; T <= 9; ++T) {
    for (int U = -7; U <= 9; ++U) {
      if (T == 0 && U == 0) continue;  // drawn again as U from 1 to 9
      double chance = tChances[static_cast<size_t>(T + 5)] * uChances[static_cast<size_t>(U + 7)];
      // A try that lands on (0, 0) draws U again, so (0, U) gets an extra share. For U = 3 its
      // chance is tChances[5]·uChances[10] + tChances[5]·uChances[7]·uAgain[2].
      if (T == 0 && U > 0) chance += tChances[5] * uChances[7] * uAgain[static_cast<size_t>(U - 1)];
      const Quotient q{static_cast<double>(T), static_cast<double>(U)};
      pairs.push_back(q);
      // Each pair's chance is weighted by its pass chance, so the weights add up to the chance
      // that one try passes.
      weights.push_back(chance * passChance(q));
      pass += weights.back();
    }
  }
  // All the attempts fail together with probability (1 − pass)^attempts, so one uniform draw
  // decides that without replaying any try.
  if (platform::Rnd() < std::pow(1 - pass, attempts)) return std::nullopt;
  const int k = ChanceTable(weights).Draw();
  if (k < 0) return std::nullopt;
  return pairs[static_cast<size_t>(k)];
}

std::string QuotientPrimitive(const Quotient& quotient) {
  std::string out;
  if (quotient.T != 0) out += PowerPrimitiveMarkup(quotient.T, 1, 0, 1, 1, false, "");
  // The U x term is told whether a T term comes before it.
  if (quotient.U != 0) out += PowerPrimitiveMarkup(quotient.U, 1, 0, 0, 1, quotient.T != 0, "");
  return out;
}

// Both values are rounded to the nearest whole number first, so 2.9999999 counts as 3.
double Gcd(double a, double b) { return static_cast<double>(IntegerGcd(std::llround(a), std::llround(b))); }

bool TrigAllows(Trig trig, const IntegralItem& item) {
  return trig == Trig::Allowed || !(ContainsTrigName(item.Given) || ContainsTrigName(item.Answer));
}

std::vector<bool> TrigFamilies(int count, IntegralItem (*build)(int, const ItemNumbers&)) {
  std::vector<bool> names(static_cast<size_t>(count) + 1, false);
  const ItemNumbers sample{2, 3, -1, 4, 3, 2};
  for (int family = 1; family <= count; ++family) {
    const IntegralItem item = build(family, sample);
    names[static_cast<size_t>(family)] = ContainsTrigName(item.Given) || ContainsTrigName(item.Answer);
  }
  return names;
}

ItemNumbers DrawCoprimeNumbers(bool withD) {
  ItemNumbers v;
  // RedrawUntil repeats the whole draw until the test passes, so A = 4, B = 6 or E = F = 5 are
  // drawn again. D stays 0 unless withD is set.
  kit::RedrawUntil([&v, withD] {
    v.A = kit::WholeInRange(2, 9);
    v.B = kit::WholeInRange(2, 18);
    v.C = kit::WholeInRange(-9, 9);
    if (withD) v.D = kit::WholeInRange(3, 8);
    v.E = kit::WholeInRange(3, 8);
    v.F = kit::WholeInRange(2, 8);
    return Gcd(v.A, v.B) == 1 && v.F != v.E && Gcd(v.E, v.F) == 1;
  });
  return v;
}

}  // namespace intg
