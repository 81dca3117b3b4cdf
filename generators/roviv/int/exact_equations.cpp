// Lists of exact equations M dx + N dy = 0, each built backwards from a
// potential Φ = c0 f1(x) f2(y) + c3 f3(x) + c4 f4(y) whose factors come from
// templates with known derivatives, so M = Φx and N = Φy are written without
// differentiating anything.
#include <cmath>
#include <optional>
#include <string>

#include "core/services/polynomial_markup.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/int/integral_notation.h"

namespace intg {

using namespace kit;

namespace {

struct SlotText {
  std::string F, D;  // the function and its derivative without the factor K
  double K = 0;
};

// The slot's texts in the variable `v` ("" for an emptied slot).
SlotText SlotTexts(const ExactSlot& s, const std::string& v) {
  SlotText t;
  const std::string a = PolynomialMarkup(0, 0, 0, s.K, 0, "$");
  switch (s.Kind) {
    case ExactSlot::Empty:
      return t;
    case ExactSlot::Power:
      t = {"$^" + Number(s.P), s.P == 2 ? "$" : "$^" + Number(s.P - 1), s.P};
      break;
    case ExactSlot::Exponential:
      t = {markup::Exp("_ A$"), markup::Exp("_ A$"), s.K};
      break;
    case ExactSlot::Sine:
      t = {"&sen_ A$", "cos_ A$", s.K};
      break;
    case ExactSlot::Cosine:
      t = {"cos_ A$", "&sen_ A$", -s.K};
      break;
    case ExactSlot::Tangent:
      t = {"tan_ A$", "sec^2_ A$", s.K};
      break;
  }
  for (std::string* text : {&t.F, &t.D}) {
    *text = txt::ReplaceAll(*text, "A$", a);
    *text = txt::ReplaceAll(*text, "$", v);
  }
  return t;
}

// "w_ " before a product, left out for w = 1.
std::string Factor(double w) { return w == 1 ? "" : Number(w) + "_ "; }

// " + |c|_ text" or " - |c|_ text", the factor left out for |c| = 1.
std::string SignedPart(double c, const std::string& text) {
  return (c > 0 ? " + " : " - ") + Factor(std::fabs(c)) + text;
}

ExactSlot DrawSlot() {
  ExactSlot s;
  s.K = WholeInRange(1, 5);
  if (DrawAbove(0.3)) s.K = 1;
  const double t = WholeInRange(1, 10);
  if (t <= 6) {
    s.Kind = ExactSlot::Power;
    s.P = WholeInRange(2, 9);
  } else {
    s.Kind = t == 7 ? ExactSlot::Exponential : t == 8 ? ExactSlot::Sine : t == 9 ? ExactSlot::Cosine : ExactSlot::Tangent;
  }
  return s;
}

}  // namespace

IntegralItem ExactItem(const ExactNumbers& v) {
  const std::string x = X(), y = markup::Italic("y");
  const SlotText s1 = SlotTexts(v.Slot[0], x), s2 = SlotTexts(v.Slot[1], y), s3 = SlotTexts(v.Slot[2], x),
                 s4 = SlotTexts(v.Slot[3], y);
  const double c3 = s3.F.empty() ? 0 : v.C3, c4 = s4.F.empty() ? 0 : v.C4;

  std::string solution = Factor(v.C0) + s1.F + "·" + s2.F;
  if (c3 != 0) solution += SignedPart(c3, s3.F);
  if (c4 != 0) solution += SignedPart(c4, s4.F);
  solution += " = " + markup::Italic("C");

  std::string M = Factor(v.C0 * s1.K) + s1.D + "·" + s2.F;
  if (c3 * s3.K != 0) M = "(" + M + SignedPart(c3 * s3.K, s3.D) + ")";
  std::string N = Factor(v.C0 * s2.K) + s1.F + "·" + s2.D;
  if (c4 * s4.K != 0) N = "(" + N + SignedPart(c4 * s4.K, s4.D) + ")";
  const std::string joined = N.front() == '-' ? " - " + N.substr(1) : " + " + N;
  return {M + "_ " + markup::Italic("dx") + joined + "_ " + markup::Italic("dy") + " = 0", solution};
}

void ExactEquations() {
  const std::string heading = ListHeading("ResolverEEDD");
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    ExactNumbers v;
    for (ExactSlot& s : v.Slot) s = DrawSlot();
    v.C0 = WholeInRange(1, 9);
    v.C3 = WholeInRange(1, 9);
    if (DrawAbove(0.7)) v.C3 = -v.C3;
    v.C4 = WholeInRange(1, 9);
    if (DrawAbove(0.7)) v.C4 = -v.C4;
    if (DrawAbove(0.3)) v.Slot[3].Kind = ExactSlot::Empty;
    if (v.Slot[3].Kind != ExactSlot::Empty && DrawAbove(0.3)) v.Slot[2].Kind = ExactSlot::Empty;
    return AsListItem(ExactItem(v));
  });
  WriteList(heading, items, Columns({5}), Columns({10, 55}).AfterItalics());
}

}  // namespace intg
