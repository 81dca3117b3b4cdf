// Lists on the normal distribution: probabilities of a standard normal
// variable z, bounds k of z for a printed probability, and probabilities of a
// variable x with a drawn mean and standard deviation and whole-number bounds.
// The bounds are drawn first and the answers worked from them.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/text_util.h"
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
using common::NormalCumulative;

namespace {

// The opening parenthesis is left open here. Each item writes its relation and bound after it and
// closes it with ")".
const std::string kP = markup::Italic("P") + "(";
const std::string kZ = markup::Italic("z");
const std::string kX = markup::Italic("x");
const std::string kK = markup::Italic("k");
// This fills the "D" placeholder of both z-list headings, so those headings name the standard
// distribution.
const std::string kStandard = markup::Italic("N") + "(0&, 1)";

// 0.1 to 3.0 in tenths; one time in ten two decimals, 0.12 to most/100.
double DrawBound(double most) {
  // The tenths draw always runs first. The two-decimal draw replaces it only when DrawAbove(0.9)
  // comes true, so the whole-number range is divided by 10 or by 100 to give the bound.
  double v = WholeInRange(1, 30) / 10;
  if (DrawAbove(0.9)) v = WholeInRange(12, most) / 100;
  return v;
}

double FourDecimals(double x) { return RoundAtExponent(x, -5); }

// "<" and "<=" make the same item.
std::string RelationFreeKey(const std::string& text) { return txt::ReplaceAll(text, "&<=", "<"); }

// "< " or "<= " (the one relation of an item, both sides of a two-sided one).
std::string DrawLess() { return DrawAbove(0.5) ? " &<= " : " < "; }

// All three lists write through this call, so they share the same given and answer column stops.
void WriteNormalList(const std::string& heading, const std::vector<ListItem>& items) {
  WriteList(heading, items, Columns({5, 38, 71}), Columns({10, 40, 70}).AfterItalics());
}

}  // namespace

// Each draw picks bounds a and b and a form m. Form 9, P(z = a), answers 0. A form-9 item sets
// equalityAsked only from its OnAccept, and every later form-9 draw is then refused, so at most
// one accepted item asks for an equality.
void NormalProbabilities() {
  const std::string heading = PlaceholderFiller().Set("D", kStandard).Apply(ListHeading("HallarProbabilDistrNor"));
  bool equalityAsked = false;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    const double a = DrawBound(299), b = DrawBound(299);
    // This refusal applies to every form, including the one-sided ones that use only a. For
    // example, a = 1.2 and b = 1.5 is refused because 0.3 <= 0.4.
    if (b - a <= 0.4) return std::nullopt;
    int m = static_cast<int>(WholeInRange(1, 9));
    // With the odds of the comment on DrawBound, this check comes true nine times in ten, so form
    // 9 is kept only rarely.
    if (DrawAbove(0.1) && m == 9) m = 1;
    // Forms 6 and 7 are usually redrawn over all nine forms, which makes them less frequent than
    // the others.
    if (DrawAbove(0.4) && (m == 6 || m == 7)) m = static_cast<int>(WholeInRange(1, 9));
    const std::string r = DrawLess();
    const std::string A = Number(a), B = Number(b), minusA = Number(-a), minusB = Number(-b);
    std::string text;
    double answer = 0;
    switch (m) {
      case 1: text = kP + kZ + r + A + ")", answer = NormalCumulative(a); break;
      // By symmetry, P(z > a) equals the cumulative at -a, and in case 3 P(z > -a) equals the
      // cumulative at a.
      case 2: text = kP + kZ + " > " + A + ")", answer = NormalCumulative(-a); break;
      case 3: text = kP + kZ + " > " + minusA + ")", answer = NormalCumulative(a); break;
      case 4: text = kP + kZ + r + minusA + ")", answer = NormalCumulative(-a); break;
      case 5: text = kP + A + r + kZ + r + B + ")", answer = NormalCumulative(b) - NormalCumulative(a); break;
      case 6: text = kP + minusA + r + kZ + r + B + ")", answer = NormalCumulative(b) - NormalCumulative(-a); break;
      // Because b > a, -b lies left of -a, so the range runs from -b to -a and its probability is
      // positive.
      case 7: text = kP + minusB + r + kZ + r + minusA + ")", answer = NormalCumulative(-a) - NormalCumulative(-b); break;
      case 8: text = kP + minusA + r + kZ + r + A + ")", answer = NormalCumulative(a) - NormalCumulative(-a); break;
      default: text = kP + kZ + " = " + A + ")", answer = 0; break;
    }
    answer = FourDecimals(answer);
    // Nonzero answers below 0.05 are refused. For example, form 2 with a = 2.5 gives about 0.0062
    // and is dropped, while form 9's exact 0 passes this test.
    if ((answer > 0 && answer < 0.05) || (m == 9 && equalityAsked)) return std::nullopt;
    ListItem item;
    // The key merges "<" and "<=" items, so they count as the same item when items are kept
    // distinct.
    item.Key = RelationFreeKey(text);
    item.Given = text;
    item.Answer = m == 9 ? "0" : Number(answer);
    if (m == 9) item.OnAccept = [&](ListItem&) { equalityAsked = true; };
    return item;
  });
  WriteNormalList(heading, items);
}

// Forms 2 and 4 negate k, so their answers are negative. Form 5, P(-k < z < k), keeps k positive
// and uses 2(Φ(k) − 0.5).
void NormalQuantiles() {
  const std::string heading = PlaceholderFiller().Set("D", kStandard).Apply(ListHeading("Hallar_k_DistrNor"));
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    double k = DrawBound(280);
    const int m = static_cast<int>(WholeInRange(1, 5));
    const std::string less = DrawLess();
    const std::string more = DrawAbove(0.5) ? " &>= " : " > ";
    if (m == 2 || m == 4) k = -k;
    std::string text;
    double q = 0;
    switch (m) {
      case 1:
      case 2: text = kP + kZ + less + kK + ")", q = NormalCumulative(k); break;
      case 3:
      case 4: text = kP + kZ + more + kK + ")", q = 1 - NormalCumulative(k); break;
      default:
        text = markup::Italic("P") + "(-" + kK + less + kZ + less + kK + ")", q = 2 * (NormalCumulative(k) - 0.5);
        break;
    }
    q = FourDecimals(q);
    // Probabilities too near 0 or 1 are refused. With k = 2.8, form 1 gives about 0.9974 and is
    // dropped, while form 5 gives about 0.9949 and is kept.
    if (q < 0.004 || q > 0.996) return std::nullopt;
    ListItem item;
    item.Given = text + " = " + Number(q);
    // The item is inverted: the given prints the probability, and the answer is the bound k.
    item.Answer = kK + " = " + Number(k);
    return item;
  });
  WriteNormalList(heading, items);
}

// The mean is a multiple of 5 from 5 to 300, and sigma is a whole number from 2 to 40. Both are
// redrawn until three deviations below the mean stay positive. For example, mu = 50 with sigma =
// 20 is redrawn, while sigma = 16 passes.
void NormalMuSigmaProbabilities() {
  const std::string key = ModuleText("HallarProbabilDistrNor") + ":&LF";
  double mu = 0, sigma = 0;
  RedrawUntil([&] {
    mu = 5 * WholeInRange(1, 60);
    sigma = WholeInRange(2, 40);
    return mu - 3 * sigma > 0;
  });
  const std::string distribution =
      markup::Italic("N") + "(&mu=" + Number(mu) + "&, &sigma=" + Number(sigma) + ")";
  const std::string heading = PlaceholderFiller().Set("D", distribution).Apply(key);
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    const double a = DrawBound(299), b = DrawBound(299);
    if (b - a <= 0.4) return std::nullopt;
    int m = static_cast<int>(WholeInRange(1, 8));
    if (DrawAbove(0.4) && (m == 6 || m == 7)) m = static_cast<int>(WholeInRange(1, 8));
    const std::string r = DrawLess();
    // This rounds half up to a whole number, so every printed bound of x is an integer.
    const auto R = [](double v) { return std::floor(v + 0.5); };
    double x1 = 0, x2 = 0;
    std::string text;
    switch (m) {
      // The end a one-sided form leaves open is set five deviations from the mean, and it is never
      // printed. For example, mu = 100, sigma = 15 and a = 1.3 give x2 = R(119.5) = 120, and the
      // answer is Φ(4/3) − Φ(−5).
      case 1: x1 = mu - 5 * sigma, x2 = R(mu + sigma * a); break;
      case 2: x1 = R(mu + sigma * a), x2 = mu + 5 * sigma; break;
      case 3: x1 = R(mu - sigma * a), x2 = mu + 5 * sigma; break;
      case 4: x1 = mu - 5 * sigma, x2 = R(mu - sigma * b); break;
      case 5: x1 = R(mu + sigma * a), x2 = R(mu + sigma * b); break;
      case 6: x1 = R(mu - sigma * a), x2 = R(mu + sigma * b); break;
      case 7: x1 = R(mu - sigma * b), x2 = R(mu - sigma * a); break;
      default: x1 = R(mu - sigma * a), x2 = R(mu + sigma * a); break;
    }
    if (m == 1 || m == 4) text = kP + kX + r + Number(x2) + ")";
    else if (m == 2 || m == 3) text = kP + kX + " > " + Number(x1) + ")";
    else text = kP + Number(x1) + r + kX + r + Number(x2) + ")";
    // The answer comes from the rounded whole-number bounds, not from a and b, so it matches the
    // printed item.
    const double answer =
        FourDecimals(NormalCumulative((x2 - mu) / sigma) - NormalCumulative((x1 - mu) / sigma));
    if (answer > 0 && answer < 0.05) return std::nullopt;
    ListItem item;
    item.Key = RelationFreeKey(text);
    item.Given = text;
    item.Answer = Number(answer);
    return item;
  });
  WriteNormalList(heading, items);
}

}  // namespace pes
