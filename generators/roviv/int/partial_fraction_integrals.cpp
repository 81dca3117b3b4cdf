// Lists of rational integrals over a monic cubic by partial fractions: three
// simple roots, a simple and a double root, a triple root, or a simple root
// times x² + Q². The numerator is a quadratic remainder, mostly raised above
// the cubic's degree by a quotient T x + U.
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "core/services/integral_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_chances.h"
#include "core/services/random_values.h"
#include "generators/kit/calculus_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;
using namespace kit::markup;

namespace {

// The cubic x³ + d2 x² + d1 x + d0 of the item's kind.
struct Cubic {
  double d2 = 0, d1 = 0, d0 = 0;
};

Cubic CubicOf(const CubicNumbers& v) {
  const double P = v.P, Q = v.Q, R = v.R;
  switch (v.Kind) {
    case 1: return {-(P + Q + R), P * Q + P * R + Q * R, -P * Q * R};
    case 2: return {-P - 2 * Q, 2 * P * Q + Q * Q, -P * Q * Q};
    case 3: return {-3 * R, 3 * R * R, -R * R * R};
    default: return {-P, Q * Q, -P * Q * Q};
  }
}

double Remainder(const CubicNumbers& v, double x) { return (v.N2 * x + v.N1) * x + v.N0; }

// The denominator as the statement shows it: expanded for three simple roots, factored otherwise.
std::string DenominatorText(const CubicNumbers& v) {
  const auto factor = [](double r) { return "(" + PolynomialMarkup(0, 0, 0, 1, -r, "") + ")"; };
  switch (v.Kind) {
    case 1: {
      const Cubic c = CubicOf(v);
      return PolynomialMarkup(0, 1, c.d2, c.d1, c.d0, "");
    }
    case 2: return factor(v.P) + factor(v.Q) + "^2";
    case 3: return factor(v.R) + "^3";
    default: return factor(v.P) + "(" + PolynomialMarkup(0, 0, 1, 0, v.Q * v.Q, "") + ")";
  }
}

// c/f reduced, written as its sign and, unless it is ±1, its fraction.
std::string SignedCoefficient(double c, double f) {
  const double g = Gcd(c, f);
  c /= g;
  f /= g;
  return (c < 0 ? " - " : " + ") + (std::fabs(c / f) == 1 ? std::string() : FractionMarkup(std::fabs(c), f, false));
}

// The primitives of the partial fractions; `joined` when a polynomial part stands before them.
std::string PartialFractionTerms(const CubicNumbers& v, bool joined) {
  const double P = v.P, Q = v.Q, R = v.R;
  switch (v.Kind) {
    case 1:
      return PowerPrimitiveMarkup(Remainder(v, P), (P - Q) * (P - R), P, -1, 1, joined, "") +
             PowerPrimitiveMarkup(Remainder(v, Q), (Q - P) * (Q - R), Q, -1, 1, true, "") +
             PowerPrimitiveMarkup(Remainder(v, R), (R - Q) * (R - P), R, -1, 1, true, "");
    case 2: {
      const double c2 = v.N2 * Q * Q - 2 * v.N2 * P * Q - v.N1 * P - v.N0;
      return PowerPrimitiveMarkup(Remainder(v, P), (P - Q) * (P - Q), P, -1, 1, joined, "") +
             PowerPrimitiveMarkup(c2, (P - Q) * (P - Q), Q, -1, 1, true, "") +
             PowerPrimitiveMarkup(Remainder(v, Q), Q - P, Q, -2, 1, true, "");
    }
    case 3: {
      const double c2 = 2 * v.N2 * R + v.N1;
      return PowerPrimitiveMarkup(v.N2, 1, R, -1, 1, joined, "") +
             PowerPrimitiveMarkup(c2, 1, R, -2, 1, v.N2 != 0 || joined, "") +
             PowerPrimitiveMarkup(Remainder(v, R), 1, R, -3, 1, true, "");
    }
    default: {
      // (c1/e)/(x − P) + ((c2/e) x + c3/e)/(x² + Q²)
      const double e = P * P + Q * Q, c2 = v.N2 * Q * Q - v.N1 * P - v.N0, c3 = c2 * P + e * v.N1;
      std::string out = PowerPrimitiveMarkup(Remainder(v, P), e, P, -1, 1, joined, "");
      if (c2 != 0) out += SignedCoefficient(c2, 2 * e) + "_ ln|" + PolynomialMarkup(0, 0, 1, 0, Q * Q, "") + "|";
      if (c3 != 0)
        out += SignedCoefficient(c3, std::fabs(Q) * e) + "_ arctan_ " +
               LinearBinomialMarkup(1, 1, 0, std::fabs(Q), X(), -1, false);
      return out;
    }
  }
}

// The chance that a try of the quotient search passes: the improper numerator
// keeps its coefficients of x², x and 1 within ±100 and has three terms at most.
double QuotientPassChance(const CubicNumbers& v, const Quotient& t) {
  const Cubic c = CubicOf(v);
  const double m4 = t.T, m3 = c.d2 * t.T + t.U, m2 = c.d1 * t.T + c.d2 * t.U + v.N2,
               m1 = c.d0 * t.T + c.d1 * t.U + v.N1, m0 = c.d0 * t.U + v.N0;
  if (std::fabs(m2) > 100 || std::fabs(m1) > 100 || std::fabs(m0) > 100) return 0;
  return (m4 != 0) + (m3 != 0) + (m2 != 0) + (m1 != 0) + (m0 != 0) >= 4 ? 0 : 1;
}

// The roots' own conditions: distinct, a product of at most 40, a cubic without
// its x² or x term (a three-root cubic with a ±1 partial-fraction denominator)
// but for one draw in fifty each. False when they fail outright; otherwise
// `chance` is the chance that the exceptions let them through.
bool RootsAllowed(const CubicNumbers& v, double& chance) {
  const double P = v.P, Q = v.Q, R = v.R;
  chance = 1;
  if (P == Q || P == R || Q == R || std::fabs(P * Q * R) > 40) return false;
  const double d2 = -(P + Q + R), d1 = P * Q + P * R + Q * R;
  if (d2 != 0 && d1 != 0) chance *= 0.02;
  if (v.Kind == 1 && std::fabs((P - Q) * (P - R)) != 1 && std::fabs((Q - P) * (Q - R)) != 1 &&
      std::fabs((R - Q) * (R - P)) != 1)
    chance *= 0.02;
  return true;
}

// The conditions that involve the remainder numerator.
bool RemainderAllowed(const CubicNumbers& v, const std::function<bool(double)>& above) {
  const double P = v.P, Q = v.Q, R = v.R;
  const int terms = (v.N2 != 0) + (v.N1 != 0) + (v.N0 != 0);
  if (terms < 2) return false;
  if (terms == 3 && above(0.1)) return false;
  if (Remainder(v, P) == 0 || Remainder(v, Q) == 0 || Remainder(v, R) == 0) return false;
  switch (v.Kind) {
    case 1: return true;
    case 2: return v.N2 * Q * Q - 2 * v.N2 * P * Q - v.N1 * P - v.N0 != 0;
    case 3:
      if (2 * v.N2 * R + v.N1 == 0) return false;
      return !(v.N2 == 0 && above(0.2));
    default: {
      const double e = P * P + Q * Q, c2 = v.N2 * Q * Q - v.N1 * P - v.N0, c3 = c2 * P + e * v.N1;
      if (c2 != 0 && above(0.1)) return false;
      return !(c3 != 0 && above(0.2));
    }
  }
}

// The chances of every root triple (P, Q, R from -9 to 9, none 0) that a draw
// of the kind keeps, as drawing the three and redrawing would give them. The
// triple (P, Q, R) is entry 361 (P + 9) + 19 (Q + 9) + R + 9.
std::vector<double> RootTripleWeights(int kind) {
  const std::vector<double> c = WholeGridChances(-9, 9, true);
  std::vector<double> weights;
  CubicNumbers v;
  v.Kind = kind;
  for (int p = -9; p <= 9; ++p)
    for (int q = -9; q <= 9; ++q)
      for (int r = -9; r <= 9; ++r) {
        v.P = p, v.Q = q, v.R = r;
        const double drawn =
            c[static_cast<size_t>(p + 9)] * c[static_cast<size_t>(q + 9)] * c[static_cast<size_t>(r + 9)];
        double chance = 0;
        weights.push_back(drawn > 0 && RootsAllowed(v, chance) ? drawn * chance : 0);
      }
  return weights;
}

const ChanceTable& RootTripleChances(int kind) {
  static const std::vector<ChanceTable> tables = [] {
    std::vector<ChanceTable> out;
    for (int k = 1; k <= 4; ++k) out.emplace_back(RootTripleWeights(k));
    return out;
  }();
  return tables[static_cast<size_t>(kind - 1)];
}

}  // namespace

bool PartialFractionNumbersAllowed(const CubicNumbers& v, const std::function<bool(double)>& above) {
  double chance = 1;
  if (!RootsAllowed(v, chance) || (chance < 1 && above(chance))) return false;
  return RemainderAllowed(v, above);
}

IntegralItem PartialFractionItem(const CubicNumbers& v, const Quotient& quotient) {
  const bool improper = quotient.T != 0 || quotient.U != 0;
  std::string numerator = PolynomialMarkup(0, 0, v.N2, v.N1, v.N0, "");
  if (improper) {
    const Cubic c = CubicOf(v);
    const double T = quotient.T, U = quotient.U;
    numerator =
        PolynomialMarkup(T, c.d2 * T + U, c.d1 * T + c.d2 * U + v.N2, c.d0 * T + c.d1 * U + v.N1, c.d0 * U + v.N0, "");
  }
  const std::string given = "&+I" + Integral(Fraction(numerator, DenominatorText(v)) + " dx");
  return {given, PlusConstant(QuotientPrimitive(quotient) + PartialFractionTerms(v, improper))};
}

void PartialFractionIntegrals() {
  int kind = Ctx().ProbVariant % 4 + 1;
  std::set<std::tuple<double, double, double, int>> drawn;  // (N2, N1, N0, kind) of the items taken
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {  // the kinds follow one another, one per item
      kind = kind % 4 + 1;
      if (DrawAbove(0.9)) kind = static_cast<int>(WholeInRange(1, 4));
    }
    // The roots come from their chances at once, rather than from the draws
    // and redraws that keep one kind-1 triple in thousands: the same triples with
    // the same chances. A remainder that fails its conditions starts the draw again.
    const int triple = RootTripleChances(kind).Draw();
    if (triple < 0) return std::nullopt;
    CubicNumbers v;
    v.Kind = kind;
    v.P = triple / 361 - 9;
    v.Q = triple / 19 % 19 - 9;
    v.R = triple % 19 - 9;
    v.N2 = WholeInRange(1, 5);
    if (DrawAbove(0.5)) v.N2 = 1;
    if (DrawAbove(0.7)) v.N2 = 0;
    v.N1 = RandomInRange(-8, 8, 1, false);
    v.N0 = RandomInRange(-9, 9, 1, false);
    if (!RemainderAllowed(v, DrawAbove)) return std::nullopt;
    const auto tuple = std::make_tuple(v.N2, v.N1, v.N0, kind);
    if (drawn.count(tuple)) return std::nullopt;
    Quotient quotient;
    if (DrawAbove(0.3)) {
      const auto pass = [&v](const Quotient& t) { return QuotientPassChance(v, t); };
      quotient = DrawQuotient(pass, 2001).value_or(Quotient{});
    }
    ListItem item = AsListItem(PartialFractionItem(v, quotient));
    item.OnAccept = [&drawn, tuple](ListItem&) { drawn.insert(tuple); };
    return item;
  });
  WriteList("&-I" + ListHeading(kSolveHeading), items, ItalicColumns({5, 35, 65}), Columns({10}).Separator(" "));
}

}  // namespace intg
