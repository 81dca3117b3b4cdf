#include "generators/roviv/ecu/fraction_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "core/generation/generator_failure.h"
#include "core/services/exact_integers.h"
#include "core/services/quadratic_surds.h"
#include "core/services/random_chances.h"

namespace ecu {

namespace {

// The ranges of the one-by-one draw: a from -4 to 5, b within ±20, c within
// ±40, p2 within ±9, p1 within ±12, p0 within ±20, the denominators from 2
// to 20; none of them drawn as 0.
constexpr I64 kLowA = -4, kHighA = 5, kMostB = 20, kMostC = 40;
constexpr I64 kMostP2 = 9, kMostP1 = 12, kMostP0 = 20, kLowD = 2, kHighD = 20;
// The combined fraction's bounds.
constexpr I64 kMostQ2 = 20, kMostQ1 = 50, kMostQ0 = 100, kMostL = 99;
constexpr double kNegativeLeadKept = 0.2, kOneWholeKept = 0.2;

// The chances of the whole numbers Low, Low + 1, ...
struct Chances {
  I64 Low = 0;
  std::vector<double> Of;
  std::vector<double> Sums;  // running sums, set by Summed()

  I64 High() const { return Low + static_cast<I64>(Of.size()) - 1; }
  double At(I64 v) const { return v < Low || v > High() ? 0 : Of[static_cast<size_t>(v - Low)]; }
  Chances& Summed() {
    Sums.assign(Of.size() + 1, 0.0);
    std::partial_sum(Of.begin(), Of.end(), Sums.begin() + 1);
    return *this;
  }
  // The chance of a value from lo to hi.
  double Between(I64 lo, I64 hi) const {
    lo = std::max(lo, Low), hi = std::min(hi, High());
    return lo > hi ? 0 : Sums[static_cast<size_t>(hi - Low + 1)] - Sums[static_cast<size_t>(lo - Low)];
  }
};

Chances Drawn(I64 low, I64 high) {
  return {low, WholeGridChances(static_cast<int>(low), static_cast<int>(high), true), {}};
}

// a, then made 1 on one draw in two.
Chances LeadingChances() {
  Chances c = Drawn(kLowA, kHighA);
  for (double& x : c.Of) x *= 0.5;
  c.Of[static_cast<size_t>(1 - kLowA)] += 0.5;
  return c;
}

// p2, then made 0 on one draw in two, then made positive on one draw in two.
Chances SecondLeadingChances() {
  const Chances drawn = Drawn(-kMostP2, kMostP2);
  Chances c{-kMostP2, std::vector<double>(drawn.Of.size(), 0.0), {}};
  for (I64 v = -kMostP2; v <= kMostP2; ++v)
    for (const bool zero : {false, true})
      for (const bool positive : {false, true}) {
        const I64 p = zero ? 0 : positive ? std::llabs(v) : v;
        c.Of[static_cast<size_t>(p + kMostP2)] += 0.25 * drawn.At(v);
      }
  return c;
}

// The same without the chance of 0.
Chances WithoutZero(Chances c) {
  c.Of[static_cast<size_t>(-c.Low)] = 0;
  return c;
}

struct Priors {
  Chances A = LeadingChances(), B = Drawn(-kMostB, kMostB), C = Drawn(-kMostC, kMostC);
  Chances P2 = SecondLeadingChances(), P2NotZero = WithoutZero(P2).Summed();
  Chances P1 = Drawn(-kMostP1, kMostP1).Summed(), P0 = Drawn(-kMostP0, kMostP0).Summed();
  Chances D = Drawn(kLowD, kHighD);
};

const Priors& Prior() {
  static const Priors priors;
  return priors;
}

// The chance that a combined leading coefficient is kept, and the bounds of the others.
double LeadKept(I64 q2) {
  if (q2 == 0 || std::llabs(q2) > kMostQ2) return 0;
  return q2 < 0 ? kNegativeLeadKept : 1;
}
double Within(I64 q, I64 most) { return std::llabs(q) <= most ? 1 : 0; }

I64 FloorDiv(I64 n, I64 d) { return n / d - (n % d != 0 && (n < 0) != (d < 0) ? 1 : 0); }

// The chance that p, drawn with `drawn`, gives lo <= p·k + shift <= hi (k > 0).
double ChanceBetween(const Chances& drawn, I64 k, I64 shift, I64 lo, I64 hi) {
  return drawn.Between(-FloorDiv(shift - lo, k), FloorDiv(hi - shift, k));
}

// The combined fraction's bounds depend on the denominators only through
// K1 = L/D1 and K2 = L/D2. For one such pair of multipliers: the chances that
// the second numerator's coefficients, as drawn, keep the combined ones within
// their bounds, by the a, b or c they are added to: p2 = 0 (LeadZero) or not
// (LeadOther); p1 as drawn (Middle) or made 0 (MiddleZero); p0 likewise (Last,
// LastZero).
struct MultiplierFits {
  I64 K1 = 0, K2 = 0;
  double Chance = 0;  // of drawing denominators with these multipliers
  std::array<double, kHighA - kLowA + 1> LeadZero{}, LeadOther{};
  std::array<double, 2 * kMostB + 1> Middle{}, MiddleZero{};
  std::array<double, 2 * kMostC + 1> Last{}, LastZero{};
};

MultiplierFits FitsOf(I64 k1, I64 k2) {
  const Priors& prior = Prior();
  MultiplierFits m;
  m.K1 = k1, m.K2 = k2;
  for (I64 a = kLowA; a <= kHighA; ++a) {
    const auto k = static_cast<size_t>(a - kLowA);
    m.LeadZero[k] = prior.P2.At(0) * LeadKept(a * k1);
    m.LeadOther[k] = ChanceBetween(prior.P2NotZero, k2, a * k1, 1, kMostQ2) +
                     kNegativeLeadKept * ChanceBetween(prior.P2NotZero, k2, a * k1, -kMostQ2, -1);
  }
  for (I64 b = -kMostB; b <= kMostB; ++b) {
    const auto k = static_cast<size_t>(b + kMostB);
    m.MiddleZero[k] = Within(b * k1, kMostQ1);
    m.Middle[k] = ChanceBetween(prior.P1, k2, b * k1, -kMostQ1, kMostQ1);
  }
  for (I64 c = -kMostC; c <= kMostC; ++c) {
    const auto k = static_cast<size_t>(c + kMostC);
    m.LastZero[k] = Within(c * k1, kMostQ0);
    m.Last[k] = ChanceBetween(prior.P0, k2, c * k1, -kMostQ0, kMostQ0);
  }
  return m;
}

// Two denominators that are neither equal nor multiples of one another, with
// a common multiple of at most 99.
struct DenominatorPair {
  I64 D1 = 0, D2 = 0;
  double Chance = 0;  // of drawing D1 and D2
  size_t Multiplier = 0;
};

struct Denominators {
  std::vector<DenominatorPair> Pairs;
  std::vector<MultiplierFits> Multipliers;
};

const Denominators& AllDenominators() {
  static const Denominators all = [] {
    Denominators out;
    for (I64 d1 = kLowD; d1 <= kHighD; ++d1)
      for (I64 d2 = kLowD; d2 <= kHighD; ++d2) {
        const I64 l = d1 / IntegerGcd(d1, d2) * d2;
        if (d1 == d2 || l == d1 || l == d2 || l > kMostL) continue;
        const DenominatorPair pair{d1, d2, Prior().D.At(d1) * Prior().D.At(d2), 0};
        auto m = std::find_if(out.Multipliers.begin(), out.Multipliers.end(),
                              [&](const MultiplierFits& k) { return k.K1 == l / d1 && k.K2 == l / d2; });
        if (m == out.Multipliers.end()) m = out.Multipliers.insert(m, FitsOf(l / d1, l / d2));
        m->Chance += pair.Chance;
        out.Pairs.push_back(pair);
        out.Pairs.back().Multiplier = static_cast<size_t>(m - out.Multipliers.begin());
      }
    return out;
  }();
  return all;
}

struct Root {
  I64 A = 0, B = 0, C = 0;
  double Chance = 0;  // of drawing a, b and c and keeping their roots
};

// A chance that p0 fits, written OfLast·Last(c) + OfLastZero·LastZero(c).
struct LastSplit {
  double OfLast = 0, OfLastZero = 0;
  double For(const MultiplierFits& m, I64 c) const {
    const auto k = static_cast<size_t>(c + kMostC);
    return OfLast * m.Last[k] + OfLastZero * m.LastZero[k];
  }
};

// The chance that p0 fits: it is made 0 on one draw in two when p2 and p1 are not 0.
LastSplit LastFits(bool zeroing) { return zeroing ? LastSplit{0.5, 0.5} : LastSplit{1, 0}; }

// The chance that p1 and p0 fit: p1 is made 0 on one draw in two when p2 is not 0.
LastSplit MiddleAndLastFit(const MultiplierFits& m, I64 b, bool leadZero) {
  const auto k = static_cast<size_t>(b + kMostB);
  if (leadZero) return {m.Middle[k], 0};
  const LastSplit drawn = LastFits(true);
  return {0.5 * m.MiddleZero[k] + 0.5 * m.Middle[k] * drawn.OfLast, 0.5 * m.Middle[k] * drawn.OfLastZero};
}

// The chance that p2, p1 and p0 fit.
LastSplit NumeratorFits(const MultiplierFits& m, I64 a, I64 b) {
  const auto k = static_cast<size_t>(a - kLowA);
  const LastSplit zero = MiddleAndLastFit(m, b, true), other = MiddleAndLastFit(m, b, false);
  return {m.LeadZero[k] * zero.OfLast + m.LeadOther[k] * other.OfLast,
          m.LeadZero[k] * zero.OfLastZero + m.LeadOther[k] * other.OfLastZero};
}

// Σ Chance·NumeratorFits over the multipliers, for every c of one a and b at
// once: the chance that denominators and a second numerator drawn after a, b
// and c fit them.
class RestChances {
 public:
  RestChances() : all_(AllDenominators()), count_(all_.Multipliers.size()) {
    last_.resize(kCs * count_), lastZero_.resize(kCs * count_);
    split_.resize(count_);
    for (size_t m = 0; m < count_; ++m)
      for (size_t c = 0; c < kCs; ++c) {
        last_[c * count_ + m] = all_.Multipliers[m].Last[c];
        lastZero_[c * count_ + m] = all_.Multipliers[m].LastZero[c];
      }
  }

  void Start(I64 a, I64 b) {
    for (size_t m = 0; m < count_; ++m) {
      const MultiplierFits& f = all_.Multipliers[m];
      const LastSplit fits = NumeratorFits(f, a, b);
      split_[m] = {f.Chance * fits.OfLast, f.Chance * fits.OfLastZero};
    }
  }

  double At(I64 c) const {
    const size_t at = static_cast<size_t>(c + kMostC) * count_;
    double sum = 0;
    for (size_t m = 0; m < count_; ++m) sum += split_[m].OfLast * last_[at + m] + split_[m].OfLastZero * lastZero_[at + m];
    return sum;
  }

 private:
  static constexpr size_t kCs = 2 * kMostC + 1;
  const Denominators& all_;
  size_t count_;
  std::vector<double> last_, lastZero_;  // by c, then multipliers
  std::vector<LastSplit> split_;
};

// The roots' numbers a list of the kind keeps, each weighed with the chance
// that the rest of the draw fits them.
struct KindTable {
  std::vector<Root> Roots;
  std::vector<double> Weights;
  std::vector<int> IndexOf;  // by a, b and c; -1 when not kept
  ChanceTable Table{{}};

  int Find(I64 a, I64 b, I64 c) const {
    if (a < kLowA || a > kHighA || std::llabs(b) > kMostB || std::llabs(c) > kMostC) return -1;
    return IndexOf[static_cast<size_t>(((a - kLowA) * (2 * kMostB + 1) + b + kMostB) * (2 * kMostC + 1) + c + kMostC)];
  }
};

KindTable BuildTable(RootKind kind) {
  const Priors& prior = Prior();
  KindTable t;
  t.IndexOf.assign(static_cast<size_t>((kHighA - kLowA + 1) * (2 * kMostB + 1) * (2 * kMostC + 1)), -1);
  RestChances rest;
  size_t at = 0;
  for (I64 a = kLowA; a <= kHighA; ++a)
    for (I64 b = -kMostB; b <= kMostB; ++b) {
      bool started = false;
      for (I64 c = -kMostC; c <= kMostC; ++c, ++at) {
        const double drawn = prior.A.At(a) * prior.B.At(b) * prior.C.At(c);
        if (drawn == 0) continue;
        const Root r{a, b, c, drawn * RootsChance(kind, a, b, c, kOneWholeKept)};
        if (r.Chance == 0) continue;
        if (!started) rest.Start(a, b), started = true;
        const double fits = rest.At(c);
        if (fits == 0) continue;
        t.IndexOf[at] = static_cast<int>(t.Roots.size());
        t.Roots.push_back(r);
        t.Weights.push_back(r.Chance * fits);
      }
    }
  t.Table = ChanceTable(t.Weights);
  return t;
}

const KindTable& TableOf(RootKind kind) {
  static std::array<std::unique_ptr<KindTable>, 3> tables;
  std::unique_ptr<KindTable>& t = tables[static_cast<size_t>(kind) - 1];
  if (!t) t = std::make_unique<KindTable>(BuildTable(kind));
  return *t;
}

// The weights of each step of the draw, given the steps before.
std::vector<double> PairWeights(const Root& r) {
  const Denominators& all = AllDenominators();
  std::vector<double> fits;
  for (const MultiplierFits& m : all.Multipliers) fits.push_back(NumeratorFits(m, r.A, r.B).For(m, r.C));
  std::vector<double> w;
  for (const DenominatorPair& d : all.Pairs) w.push_back(d.Chance * fits[d.Multiplier]);
  return w;
}

std::vector<double> LeadWeights(const MultiplierFits& m, const Root& r) {
  std::vector<double> w;
  for (I64 p = -kMostP2; p <= kMostP2; ++p)
    w.push_back(Prior().P2.At(p) * LeadKept(p * m.K2 + r.A * m.K1) * MiddleAndLastFit(m, r.B, p == 0).For(m, r.C));
  return w;
}

// The chance that p1 or p0 is v after the draw that may make it 0.
double ZeroingChance(const Chances& drawn, I64 v, bool zeroing) {
  return zeroing ? 0.5 * drawn.At(v) + (v == 0 ? 0.5 : 0) : drawn.At(v);
}

std::vector<double> MiddleWeights(const MultiplierFits& m, const Root& r, I64 p2) {
  std::vector<double> w;
  for (I64 p = -kMostP1; p <= kMostP1; ++p)
    w.push_back(ZeroingChance(Prior().P1, p, p2 != 0) * Within(p * m.K2 + r.B * m.K1, kMostQ1) *
                LastFits(p2 != 0 && p != 0).For(m, r.C));
  return w;
}

std::vector<double> LastWeights(const MultiplierFits& m, const Root& r, I64 p2, I64 p1) {
  std::vector<double> w;
  for (I64 p = -kMostP0; p <= kMostP0; ++p)
    w.push_back(ZeroingChance(Prior().P0, p, p2 != 0 && p1 != 0) * Within(p * m.K2 + r.C * m.K1, kMostQ0));
  return w;
}

int Picked(const ChanceTable& table) {
  const int k = table.Draw();
  if (k < 0) throw GeneratorFailure(failure::kInternal, "No numbers fit the equation");
  return k;
}

// The chance of entry k of weights (0 outside them).
double ShareOf(const std::vector<double>& weights, I64 k) {
  if (k < 0 || k >= static_cast<I64>(weights.size())) return 0;
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  return total > 0 ? weights[static_cast<size_t>(k)] / total : 0;
}

// A root (u + v·√disc)/w of size below 0.1: told from its value, and exactly
// when that is too near 0.1.
bool Tiny(I64 u, I64 v, I64 disc, I64 w) {
  const double size = std::fabs((D(u) + D(v) * std::sqrt(D(disc))) / D(w));
  if (std::fabs(size - 0.1) > 1e-9) return size < 0.1;
  return CompareSurd(u, v, disc, w, Rational(-1, 10)) > 0 && CompareSurd(u, v, disc, w, Rational(1, 10)) < 0;
}

}  // namespace

CombinedFraction Combined(const FractionNumbers& n) {
  CombinedFraction f;
  f.L = n.D1 / IntegerGcd(n.D1, n.D2) * n.D2;
  f.K1 = f.L / n.D1, f.K2 = f.L / n.D2;
  f.Q2 = n.P2 * f.K2 + n.A * f.K1, f.Q1 = n.P1 * f.K2 + n.B * f.K1, f.Q0 = n.P0 * f.K2 + n.C * f.K1;
  return f;
}

double RootsChance(RootKind kind, I64 a, I64 b, I64 c, double oneWholeKept) {
  const I64 disc = b * b - 4 * a * c;
  if (disc <= 0) return 0;
  const bool square = IsPerfectSquare(disc);
  if (kind == RootKind::Irrational) return !square && !Tiny(-b, -1, disc, 2 * a) && !Tiny(-b, 1, disc, 2 * a) ? 1 : 0;
  if (!square) return 0;
  const I64 s = IntegerSqrt(disc);
  const bool firstWhole = (-b - s) % (2 * a) == 0, secondWhole = (-b + s) % (2 * a) == 0;
  if (kind == RootKind::Whole) return firstWhole && secondWhole ? 1 : 0;
  if (firstWhole && secondWhole) return 0;
  return firstWhole || secondWhole ? oneWholeKept : 1;
}

FractionNumbers DrawFractionNumbers(RootKind kind) {
  const KindTable& t = TableOf(kind);
  const Denominators& all = AllDenominators();
  const Root& r = t.Roots[static_cast<size_t>(Picked(t.Table))];
  const DenominatorPair& d = all.Pairs[static_cast<size_t>(Picked(ChanceTable(PairWeights(r))))];
  const MultiplierFits& m = all.Multipliers[d.Multiplier];
  const I64 p2 = Picked(ChanceTable(LeadWeights(m, r))) - kMostP2;
  const I64 p1 = Picked(ChanceTable(MiddleWeights(m, r, p2))) - kMostP1;
  const I64 p0 = Picked(ChanceTable(LastWeights(m, r, p2, p1))) - kMostP0;
  return {r.A, r.B, r.C, p2, p1, p0, d.D1, d.D2};
}

double FractionNumbersChance(RootKind kind, const FractionNumbers& n) {
  const KindTable& t = TableOf(kind);
  const int k = t.Find(n.A, n.B, n.C);
  if (k < 0) return 0;
  const Root& r = t.Roots[static_cast<size_t>(k)];
  const Denominators& all = AllDenominators();
  const auto pair = std::find_if(all.Pairs.begin(), all.Pairs.end(),
                                 [&n](const DenominatorPair& d) { return d.D1 == n.D1 && d.D2 == n.D2; });
  if (pair == all.Pairs.end()) return 0;
  const MultiplierFits& m = all.Multipliers[pair->Multiplier];
  double chance = t.Weights[static_cast<size_t>(k)] / t.Table.Total();
  chance *= ShareOf(PairWeights(r), pair - all.Pairs.begin());
  chance *= ShareOf(LeadWeights(m, r), n.P2 + kMostP2);
  chance *= ShareOf(MiddleWeights(m, r, n.P2), n.P1 + kMostP1);
  return chance * ShareOf(LastWeights(m, r, n.P2, n.P1), n.P0 + kMostP0);
}

bool InLowestTerms(const FractionNumbers& n) {
  const CombinedFraction f = Combined(n);
  return IntegerGcd(IntegerGcd(IntegerGcd(f.Q2, f.L), f.Q1), f.Q0) == 1 &&
         IntegerGcd(IntegerGcd(IntegerGcd(n.P2, n.D2), n.P1), n.P0) == 1;
}

}  // namespace ecu
