// Lists of rational integrals over a monic quadratic with whole roots, two
// distinct ones (x − P)(x − Q) or a double one (x − P)², whose numerator is
// mostly raised above the denominator's degree by a quotient T x + U:
// the answer is the quotient's primitive followed by the partial fractions'.
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

#include "core/generation/problem_context.h"
#include "core/services/integral_markup.h"
#include "core/services/polynomial_markup.h"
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

// The chance that a try of the quotient search passes: the improper numerator
// keeps its coefficients of x², x and 1 within ±100 and has at most two terms,
// but for a one-term quotient kept one time in ten and three terms kept one
// time in a thousand.
double QuotientPassChance(double b1, double b0, double R, double S, const Quotient& t) {
  const double n3 = t.T, n2 = b1 * t.T + t.U, n1 = b0 * t.T + b1 * t.U + R, n0 = b0 * t.U + S;
  if (std::fabs(n2) > 100 || std::fabs(n1) > 100 || std::fabs(n0) > 100) return 0;
  const int terms = (n3 != 0) + (n2 != 0) + (n1 != 0) + (n0 != 0);
  if (terms == 4) return 0;
  double chance = terms == 3 ? 0.001 : 1;
  if (t.T == 0 || t.U == 0) chance *= 0.1;
  return chance;
}

}  // namespace

IntegralItem RealRootItem(int kind, double P, double Q, double R, double S, const Quotient& quotient) {
  const double b1 = kind == 1 ? -P - Q : -2 * P, b0 = kind == 1 ? P * Q : P * P;
  const bool improper = quotient.T != 0 || quotient.U != 0;
  const double T = quotient.T, U = quotient.U;
  const std::string numerator = improper ? PolynomialMarkup(0, T, b1 * T + U, b0 * T + b1 * U + R, b0 * U + S, "")
                                         : PolynomialMarkup(0, 0, 0, R, S, "");
  const std::string denominator = PolynomialMarkup(0, 0, 1, b1, b0, "");
  std::string answer = QuotientPrimitive(quotient);
  if (kind == 1) {
    answer += PowerPrimitiveMarkup(R * P + S, P - Q, P, -1, 1, improper, "");
    answer += PowerPrimitiveMarkup(R * Q + S, Q - P, Q, -1, 1, true, "");
  } else {
    answer += PowerPrimitiveMarkup(R, 1, P, -1, 1, improper, "");
    answer += PowerPrimitiveMarkup(P * R + S, 1, P, -2, 1, true, "");
  }
  return {"&+I" + Integral(Fraction(numerator, denominator) + " dx"), answer + Italic(" + C")};
}

void RealRootRationalIntegrals() {
  int kind = Ctx().ProbVariant % 2 + 1;
  std::set<std::tuple<double, double, double, double>> drawn;  // (R, S, P, Q) of the items taken
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) {  // the kind changes once per item, before its draws
      if (kind == 1 && DrawAbove(0.4))
        kind = 2;
      else if (kind == 2 && DrawAbove(0.2))
        kind = 1;
    }
    double P = RandomInRange(-9, 9, 1, false);
    const double Q = RandomInRange(-9, 9, 1, true);
    const double R = RandomInRange(0, 9, 1, false);
    const double S = RandomInRange(-10, 10, 1, false);
    if (DrawAbove(0.6)) P = -Q;
    if ((R == 0 && S == 0) || P == Q) return std::nullopt;
    const double c1 = kind == 1 ? R * P + S : R;
    if (c1 == 0) return std::nullopt;
    const auto tuple = std::make_tuple(R, S, P, Q);
    if (drawn.count(tuple)) return std::nullopt;
    Quotient quotient;
    if (DrawAbove(0.2)) {
      const double b1 = kind == 1 ? -P - Q : -2 * P, b0 = kind == 1 ? P * Q : P * P;
      const auto pass = [&](const Quotient& t) { return QuotientPassChance(b1, b0, R, S, t); };
      quotient = DrawQuotient(pass, 2001).value_or(Quotient{});
    }
    ListItem item = AsListItem(RealRootItem(kind, P, Q, R, S, quotient));
    item.OnAccept = [&drawn, tuple](ListItem&) { drawn.insert(tuple); };
    return item;
  });
  WriteList("&-I" + ListHeading(kSolveHeading), items, ItalicColumns({5, 35, 65}), Columns({10}).Separator(" "));
}

}  // namespace intg
