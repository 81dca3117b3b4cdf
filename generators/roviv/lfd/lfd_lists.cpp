/*
 * Shared builders for the module's lists: markup for limits and polynomials in the italic x, the
 * text key of a set of numbers, and the column sets of the limit and derivative lists. Number
 * draws are repeated by Redraw until accepted. The derivative lists draw their items through
 * DrawDerivativeItems, which runs a kind's pass and applies the trigonometry filter to what it
 * returns.
 */
#include "generators/roviv/lfd/lfd_lists.h"

#include <utility>

#include "core/services/number_text.h"
#include "core/services/number_theory.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "core/services/wording.h"
#include "generators/kit/markup.h"
#include "generators/roviv/lfd/lfd_routines.h"

namespace lfd {

std::string LimitOf(const std::string& to) { return kit::markup::Stacked("lim", kX + " &ars " + to); }

std::string Linear(double a, double b) { return PolynomialMarkup(0, 0, 0, a, b, ""); }

std::string Quadratic(double a, double b, double c) { return PolynomialMarkup(0, 0, a, b, c, ""); }

std::string NumbersKey(std::initializer_list<double> values) {
  std::string key;
  // The space or minus sign before each number marks where it starts, so {1, 23} gives " 1 23" and
  // {12, 3} gives " 12 3".
  for (double v : values) key += (v < 0 ? "" : " ") + StandardNumberText(v);
  return key;
}

kit::ColumnSet LimitStatementColumns() { return kit::Columns({5, 50}).BlankBetweenRows(); }

kit::ColumnSet LimitAnswerColumns() { return kit::Columns({10, 24, 38, 52, 66, 80}); }

kit::ColumnSet DerivativeStatementColumns(std::vector<double> stops) {
  return kit::Columns(std::move(stops)).Separator("  " + kit::markup::Italic("y =") + " ").ItemClose("&-I");
}

kit::ColumnSet DerivativeAnswerColumns(std::vector<double> stops) {
  return kit::Columns(std::move(stops)).Separator("  " + kit::markup::Italic("y") + "_ '_ = ");
}

bool DrawLinearPair(double& alpha, double& beta, double& gamma, double& delta) {
  return Redraw([&] {
    alpha = kit::WholeInRange(2, 9);
    beta = kit::WholeInRange(-4, 12);
    gamma = kit::WholeInRange(2, 9);
    delta = kit::WholeInRange(-4, 9);
    // Example: 2x + 4 with 3x + 6 is refused because 3 x 4 = 2 x 6; 2x + 4 with 4x + 6 is not
    // proportional but is refused because all four share 2.
    return gamma * beta != alpha * delta && RealGcd(RealGcd(RealGcd(alpha, beta), gamma), delta) == 1;
  });
}

bool DrawRootPower(double& r, double& s) {
  return Redraw([&] {
    r = kit::WholeInRange(3, 18);
    s = kit::WholeInRange(2, 9);
    // Example: r=7, s=3 is accepted; r=6, s=3 share 3 and r=5, s=4 differ by 1, so both are
    // refused.
    return RealGcd(r, s) == 1 && r > s && r - s >= 2 && r - s <= 9;
  });
}

double WholeOrZero(double lo, double hi) { return RandomInRange(lo, hi, 1, false); }

kit::ListItem DerivativeItem(const std::string& y, const std::string& dy) {
  kit::ListItem item;
  item.Given = y;
  item.Answer = dy;
  return item;
}

bool RefusedForTrig(Trig trig, const kit::ListItem& item) {
  // Only Trig::Left can refuse; with Trig::Allowed every item passes.
  return trig == Trig::Left && (ContainsTrigName(item.Given) || ContainsTrigName(item.Answer));
}

std::vector<kit::ListItem> DrawDerivativeItems(kit::ListKinds& kinds, Trig trig,
                                               const std::function<std::optional<kit::ListItem>(int kind)>& pass) {
  return kit::DrawDistinctItems(kit::ListItemCount(), [&](int i, int attempt) -> std::optional<kit::ListItem> {
    std::optional<kit::ListItem> item = pass(kinds.Pick(i, attempt));
    // A nullopt from pass is returned as it is; the trigonometry check looks only at an item that
    // was drawn.
    if (item && RefusedForTrig(trig, *item)) return std::nullopt;
    return item;
  });
}

}  // namespace lfd
