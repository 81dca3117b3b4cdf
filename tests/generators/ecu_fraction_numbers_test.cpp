// The numbers of an equation between fractions with whole denominators come
// from one draw; the lists print the same equations with the same chances as
// drawing every number one by one and drawing again until they fit. The test
// works out the one-by-one chances in its own arithmetic: each number's chance
// as the range draw gives it, the changes made to it (a made 1, p2 made 0 or
// positive, p1 and p0 made 0) and the conditions that send the draw back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "generators/roviv/ecu/fraction_numbers.h"
#include "platform/random.h"

namespace {

using ecu::FractionNumbers;
using ecu::RootKind;
using I64 = std::int64_t;

// The chance that a draw of a whole number from lo to hi, 0 excluded, gives
// v: the two ends half as likely as each value between them.
double RangeChance(I64 lo, I64 hi, I64 v) {
  if (v < lo || v > hi || v == 0) return 0;
  const double slots = static_cast<double>(hi - lo) - (lo < 0 && hi > 0 ? 1 : 0);
  return (v == lo || v == hi ? 0.5 : 1) / slots;
}

double ChanceOfA(I64 a) { return 0.5 * RangeChance(-4, 5, a) + (a == 1 ? 0.5 : 0); }

double ChanceOfP2(I64 p2) {
  double chance = 0;
  for (I64 drawn = -9; drawn <= 9; ++drawn)
    for (int zero = 0; zero < 2; ++zero)
      for (int positive = 0; positive < 2; ++positive) {
        I64 v = zero ? 0 : drawn;
        if (positive) v = std::llabs(v);
        if (v == p2) chance += 0.25 * RangeChance(-9, 9, drawn);
      }
  return chance;
}

// A value drawn from ±most and, when `zeroing`, made 0 on one draw in two.
double ChanceZeroing(I64 most, I64 v, bool zeroing) {
  return zeroing ? 0.5 * RangeChance(-most, most, v) + (v == 0 ? 0.5 : 0) : RangeChance(-most, most, v);
}

bool DenominatorsFit(I64 d1, I64 d2) {
  const I64 l = std::lcm(d1, d2);
  return d1 != d2 && l != d1 && l != d2 && l <= 99;
}

// The chance that the roots of a x² + b x + c = 0 keep the item.
double RootsKept(RootKind kind, I64 a, I64 b, I64 c) {
  const I64 disc = b * b - 4 * a * c;
  if (a == 0 || disc <= 0) return 0;
  I64 s = static_cast<I64>(std::sqrt(static_cast<double>(disc)));
  while (s * s > disc) --s;
  while ((s + 1) * (s + 1) <= disc) ++s;
  if (kind == RootKind::Irrational) {
    if (s * s == disc) return 0;
    const long double root = std::sqrt(static_cast<long double>(disc));
    const long double lower = (-b - root) / (2 * a), upper = (-b + root) / (2 * a);
    return std::fabs(lower) < 0.1L || std::fabs(upper) < 0.1L ? 0 : 1;
  }
  if (s * s != disc) return 0;
  const int whole = ((-b - s) % (2 * a) == 0) + ((-b + s) % (2 * a) == 0);
  if (kind == RootKind::Whole) return whole == 2 ? 1 : 0;
  return whole == 2 ? 0 : whole == 1 ? 0.2 : 1;
}

// The chance that the combined leading coefficient keeps the item.
double LeadKept(I64 q2) { return q2 == 0 || std::llabs(q2) > 20 ? 0 : q2 < 0 ? 0.2 : 1; }

// The chance that one try of the one-by-one draw gives n and keeps it (before
// the lowest terms are looked at).
double OneByOneChance(RootKind kind, const FractionNumbers& n) {
  const double drawn = ChanceOfA(n.A) * RangeChance(-20, 20, n.B) * RangeChance(-40, 40, n.C) * ChanceOfP2(n.P2) *
                       ChanceZeroing(12, n.P1, n.P2 != 0) * ChanceZeroing(20, n.P0, n.P2 != 0 && n.P1 != 0) *
                       RangeChance(2, 20, n.D1) * RangeChance(2, 20, n.D2);
  if (drawn == 0 || !DenominatorsFit(n.D1, n.D2)) return 0;
  const I64 l = std::lcm(n.D1, n.D2), k1 = l / n.D1, k2 = l / n.D2;
  const I64 q1 = n.P1 * k2 + n.B * k1, q0 = n.P0 * k2 + n.C * k1;
  if (std::llabs(q1) > 50 || std::llabs(q0) > 100) return 0;
  return drawn * LeadKept(n.P2 * k2 + n.A * k1) * RootsKept(kind, n.A, n.B, n.C);
}

std::string Text(const FractionNumbers& n) {
  std::ostringstream out;
  out << "a b c = " << n.A << " " << n.B << " " << n.C << ", p2 p1 p0 = " << n.P2 << " " << n.P1 << " " << n.P0
      << ", denominators " << n.D1 << " " << n.D2;
  return out.str();
}

struct Kind {
  RootKind Roots;
  const char* Name;
};
const Kind kKinds[] = {{RootKind::Whole, "whole"}, {RootKind::Rational, "rational"}, {RootKind::Irrational, "irrational"}};

// The (a, b, c) whose roots a kind keeps.
std::vector<FractionNumbers> KeptRoots(RootKind kind) {
  std::vector<FractionNumbers> out;
  for (I64 a = -4; a <= 5; ++a)
    for (I64 b = -20; b <= 20; ++b)
      for (I64 c = -40; c <= 40; ++c)
        if (ChanceOfA(a) > 0 && b != 0 && c != 0 && RootsKept(kind, a, b, c) > 0) {
          FractionNumbers n;
          n.A = a, n.B = b, n.C = c;
          out.push_back(n);
        }
  return out;
}

// Compares the draw's chance with the one-by-one chance of every number set
// it is given: zero together, and otherwise in one ratio for all.
class ChanceComparison {
 public:
  explicit ChanceComparison(RootKind kind) : kind_(kind) {}

  void Check(const FractionNumbers& n) {
    const double drawn = ecu::FractionNumbersChance(kind_, n), expected = OneByOneChance(kind_, n);
    ++checked_;
    if (expected > 0) ++possible_;
    if (expected > 0 && ratio_ == 0 && drawn > 0) ratio_ = drawn / expected;
    const bool same = expected == 0 ? drawn == 0 : std::fabs(drawn / expected / ratio_ - 1) < 1e-9;
    if (!same && ++wrong_ <= 5)
      ADD_FAILURE() << Text(n) << ": the draw's chance " << drawn << ", one by one " << expected << " (ratio "
                    << ratio_ << ")";
  }
  int Checked() const { return checked_; }
  int Possible() const { return possible_; }

 private:
  RootKind kind_;
  double ratio_ = 0;
  int checked_ = 0, possible_ = 0, wrong_ = 0;
};

// p that brings a combined coefficient p·k2 + v·k1 near `target`, within ±most.
I64 Near(I64 target, I64 v, I64 k1, I64 k2, I64 most) {
  const I64 p = static_cast<I64>(std::lround(static_cast<double>(target - v * k1) / static_cast<double>(k2)));
  return std::clamp<I64>(p, -most, most);
}

// n with denominators d1 and d2 (from 1) and a second numerator that mostly fits.
FractionNumbers WithFittingNumerator(FractionNumbers n, I64 d1, I64 d2, int turn) {
  n.D1 = d1, n.D2 = d2;
  const I64 l = std::lcm(d1, d2), k1 = l / d1, k2 = l / d2;
  static const I64 kLeads[] = {3, -1, 1, 7, -4};
  n.P2 = Near(kLeads[turn % 5], n.A, k1, k2, 9);
  n.P1 = Near(turn % 3 - 1, n.B, k1, k2, 12);
  n.P0 = Near(turn % 7 - 3, n.C, k1, k2, 20);
  if (turn % 4 == 0) n.P2 = 0;
  if (turn % 6 == 1) n.P1 = 0;
  if (turn % 5 == 2) n.P0 = 0;
  return n;
}

TEST(EquationFractionNumbersTest, EveryNumberSetHasItsOneByOneChance) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.Name);
    ChanceComparison compare(kind.Roots);
    const std::vector<FractionNumbers> kept = KeptRoots(kind.Roots);
    ASSERT_FALSE(kept.empty());
    // Every a, b and c, one past each end of their ranges too, with
    // denominators taken in turn and a second numerator that mostly fits.
    int turn = 0;
    for (I64 a = -5; a <= 6; ++a)
      for (I64 b = -21; b <= 21; ++b)
        for (I64 c = -41; c <= 41; ++c, ++turn) {
          FractionNumbers n;
          n.A = a, n.B = b, n.C = c;
          compare.Check(WithFittingNumerator(n, turn % 21 + 1, turn / 21 % 21 + 1, turn));
        }
    // Every pair of denominators from 1 to 21 with roots the kind keeps.
    for (I64 d1 = 1; d1 <= 21; ++d1)
      for (I64 d2 = 1; d2 <= 21; ++d2)
        for (int k = 0; k < 6; ++k, ++turn)
          compare.Check(WithFittingNumerator(kept[static_cast<size_t>(turn * 7919) % kept.size()], d1, d2, turn));
    // Every second numerator, one past each end too, for a few roots and denominators.
    const I64 pairs[][2] = {{2, 3}, {5, 2}, {9, 12}, {4, 10}};
    for (size_t k = 0; k < 4; ++k) {
      FractionNumbers n = kept[k * kept.size() / 4];
      n.D1 = pairs[k][0], n.D2 = pairs[k][1];
      for (n.P2 = -10; n.P2 <= 10; ++n.P2)
        for (n.P1 = -13; n.P1 <= 13; ++n.P1)
          for (n.P0 = -21; n.P0 <= 21; ++n.P0) compare.Check(n);
    }
    // Number sets anywhere in and around the ranges.
    platform::SeedRandom(17);
    const auto any = [](I64 lo, I64 hi) { return lo + static_cast<I64>(platform::Rnd() * static_cast<double>(hi - lo + 1)); };
    for (int k = 0; k < 20000; ++k)
      compare.Check({any(-5, 6), any(-21, 21), any(-41, 41), any(-10, 10), any(-13, 13), any(-21, 21), any(1, 21),
                     any(1, 21)});
    EXPECT_GT(compare.Possible(), compare.Checked() / 20) << "too few number sets that a list can print";
  }
}

// Pearson's statistic of counts against expected counts, cells expected
// below 5 pooled into one; `cells` gets the number of cells compared.
double ChiSquare(const std::vector<double>& expected, const std::vector<int>& counts, int& cells) {
  double statistic = 0, pooledExpected = 0, pooledCount = 0;
  cells = 0;
  for (size_t k = 0; k < expected.size(); ++k) {
    if (expected[k] == 0 && counts[k] > 0) ADD_FAILURE() << "drawn but never possible: cell " << k;
    if (expected[k] < 5) {
      pooledExpected += expected[k], pooledCount += counts[k];
      continue;
    }
    statistic += (counts[k] - expected[k]) * (counts[k] - expected[k]) / expected[k], ++cells;
  }
  if (pooledExpected > 0)
    statistic += (pooledCount - pooledExpected) * (pooledCount - pooledExpected) / pooledExpected, ++cells;
  return statistic;
}

// The cells the draws are counted in: the roots' numbers (their place among
// the kept ones), the denominators, and the second numerator's form: the sign
// of the combined leading coefficient, p2, and whether p1 and p0 are 0.
struct Cells {
  std::vector<double> Roots, Denominators, Numerators;
};
size_t DenominatorsCell(const FractionNumbers& n) { return static_cast<size_t>(n.D1 * 21 + n.D2); }
size_t NumeratorCell(I64 q2, I64 p2, bool middleZero, bool lastZero) {
  return static_cast<size_t>(((q2 < 0 ? 19 : 0) + p2 + 9) * 4 + middleZero * 2 + lastZero);
}

TEST(EquationFractionNumbersTest, DrawsFollowTheOneByOneChances) {
  // The draw is the same for every kind; the whole and rational kinds keep
  // few enough roots to sum every cell's chance here, one by one: for each
  // kept root and denominators, over p2, p1 and p0.
  for (const Kind& kind : {kKinds[0], kKinds[1]}) {
    SCOPED_TRACE(kind.Name);
    const std::vector<FractionNumbers> kept = KeptRoots(kind.Roots);
    std::map<std::tuple<I64, I64, I64>, size_t> rootCell;
    Cells expected{std::vector<double>(kept.size()), std::vector<double>(21 * 21), std::vector<double>(38 * 4)};
    double total = 0;
    for (size_t r = 0; r < kept.size(); ++r) {
      FractionNumbers n = kept[r];
      rootCell[{n.A, n.B, n.C}] = r;
      for (n.D1 = 2; n.D1 <= 20; ++n.D1)
        for (n.D2 = 2; n.D2 <= 20; ++n.D2) {
          if (!DenominatorsFit(n.D1, n.D2)) continue;
          const I64 l = std::lcm(n.D1, n.D2), k1 = l / n.D1, k2 = l / n.D2;
          const double base = ChanceOfA(n.A) * RangeChance(-20, 20, n.B) * RangeChance(-40, 40, n.C) *
                              RangeChance(2, 20, n.D1) * RangeChance(2, 20, n.D2) * RootsKept(kind.Roots, n.A, n.B, n.C);
          // The chance of p0 fitting, as drawn or possibly made 0, by whether it is 0.
          double lastFits[2][2] = {{0, 0}, {0, 0}};
          for (int zeroing = 0; zeroing < 2; ++zeroing)
            for (I64 p0 = -20; p0 <= 20; ++p0)
              if (std::llabs(p0 * k2 + n.C * k1) <= 100) lastFits[zeroing][p0 == 0] += ChanceZeroing(20, p0, zeroing);
          double sum = 0;
          for (I64 p2 = -9; p2 <= 9; ++p2) {
            const I64 q2 = p2 * k2 + n.A * k1;
            const double lead = base * ChanceOfP2(p2) * LeadKept(q2);
            if (lead == 0) continue;
            for (I64 p1 = -12; p1 <= 12; ++p1) {
              if (std::llabs(p1 * k2 + n.B * k1) > 50) continue;
              const double middle = lead * ChanceZeroing(12, p1, p2 != 0);
              for (int lastZero = 0; lastZero < 2; ++lastZero) {
                const double chance = middle * lastFits[p2 != 0 && p1 != 0][lastZero];
                sum += chance;
                expected.Numerators[NumeratorCell(q2, p2, p1 == 0, lastZero)] += chance;
              }
            }
          }
          total += sum;
          expected.Roots[r] += sum;
          expected.Denominators[DenominatorsCell(n)] += sum;
        }
    }
    const int draws = 60000;
    for (std::vector<double>* cells : {&expected.Roots, &expected.Denominators, &expected.Numerators})
      for (double& cell : *cells) cell *= draws / total;

    platform::SeedRandom(2024);
    std::vector<int> roots(expected.Roots.size()), denominators(expected.Denominators.size()),
        numerators(expected.Numerators.size());
    for (int k = 0; k < draws; ++k) {
      const FractionNumbers n = ecu::DrawFractionNumbers(kind.Roots);
      const auto found = rootCell.find({n.A, n.B, n.C});
      if (found == rootCell.end()) {
        ADD_FAILURE() << "roots the kind never keeps: " << Text(n);
        continue;
      }
      const I64 l = std::lcm(n.D1, n.D2);
      ++roots[found->second];
      ++denominators[DenominatorsCell(n)];
      ++numerators[NumeratorCell(n.P2 * (l / n.D2) + n.A * (l / n.D1), n.P2, n.P1 == 0, n.P0 == 0)];
    }
    // Far beyond chance: more than six standard deviations above the cells' count.
    const auto expectFits = [](const char* what, const std::vector<double>& want, const std::vector<int>& got) {
      int cells = 0;
      const double statistic = ChiSquare(want, got, cells), df = cells - 1;
      EXPECT_LT(statistic, df + 6 * std::sqrt(2 * df) + 10) << what << " over " << cells << " cells";
    };
    expectFits("roots", expected.Roots, roots);
    expectFits("denominators", expected.Denominators, denominators);
    expectFits("second numerators", expected.Numerators, numerators);
  }
}

}  // namespace
