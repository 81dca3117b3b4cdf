// The missing term of a proportion, and a percentage of a quantity.
#include "generators/kit/numbers.h"
#include "generators/roviv/nrp/proportions_percentages.h"

#include <array>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/services/swaps.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

int Draw(int minimum, int maximum) { return static_cast<int>(WholeInRange(minimum, maximum)); }

// "&SM" is the currency sign of the notation settings.
const std::array<const char*, 14> kUnits = {"&SM", "km",   "m",    "cm",   "mm", "L",  "mL",
                                            "cm^3", "m^2", "cm^2", "km^2", "mg", "g",  "kg"};

}  // namespace

// (a·c)/(b·c) reduces to a/b, and x/(b·d) equals a/b when x = a·d. For example, a = 2, b = 3, c =
// 4, d = 5 give x/15 = 8/12 and x = 10.
ListItem ProportionItem(int a, int b, int c, int d, bool upsideDown, bool xOnRight) {
  std::string t1 = markup::Italic("x"), t2 = Number(b * d), t3 = Number(a * c), t4 = Number(b * c);
  // Both fractions are turned over together, which keeps the equality and the answer.
  if (upsideDown) {
    SwapString(t1, t2);
    SwapString(t3, t4);
  }
  std::string f1 = markup::Fraction(t1, t2), f2 = markup::Fraction(t3, t4);
  // Swapping the sides leaves x, the key and the answer unchanged.
  if (xOnRight) SwapString(f1, f2);
  ListItem item;
  item.Key = ItemKey({static_cast<double>(a * d)});
  item.Given = f1 + " = " + f2;
  item.Answer = markup::Italic("x") + " = " + Number(a * d);
  return item;
}

void ProportionMissingTerm() {
  const std::string heading = ListHeading("Hallar_x_proporcion");
  // Items with the same x are drawn again (the key is x).
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    const int a = Draw(2, 15), b = Draw(2, 15), c = Draw(1, 20), d = Draw(1, 20);
    // This keeps every number shown, x included, at most 119.
    if (a == b || c == d || a * c > 119 || b * c > 119 || b * d > 119 || a * d > 119) return std::nullopt;
    const bool upsideDown = DrawAbove(0.5), xOnRight = DrawAbove(0.5);
    return ProportionItem(a, b, c, d, upsideDown, xOnRight);
  });
  WriteList(heading, items, Columns({5, 24, 43, 62, 81}).Tall(), Columns({10, 28, 46, 64, 82}));
}

// The units run in turn from the variant on. Item 1 of variant 0 takes index 1, and index 13 is
// followed by index 0.
std::string PercentageUnit(int item, int variant) { return kUnits[static_cast<size_t>((item + variant) % 14)]; }

ListItem PercentageItem(int P, int Q, const std::string& unit) {
  ListItem item;
  item.Given = Number(P) + "& % " + ModuleText("X%_de") + " " + Number(Q) + " " + unit;
  // This is integer division, exact because PercentageOfQuantity only passes P·Q divisible by 100.
  item.Answer = Number(P * Q / 100) + " " + unit;
  return item;
}

void PercentageOfQuantity() {
  const std::string heading = ListHeading("HallarPorcentaje");
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [variant](int i, int) -> std::optional<ListItem> {
    const int Q = Draw(20, 500);
    int P = static_cast<int>(RandomInRange(5, 95, 5, true));
    // When DrawAbove(0.5) holds, the first percentage is replaced by any whole number 5..120.
    if (DrawAbove(0.5)) P = Draw(5, 120);
    // Answers that are not whole are rejected. P = 15 with Q = 30 gives 450 and is rejected; with
    // Q = 40 it gives 600, answer 6.
    if ((P * Q) % 100 != 0) return std::nullopt;
    // Half and the whole are asked less often.
    if (P == 50 && DrawAbove(0.3)) return std::nullopt;
    if (P == 100 && DrawAbove(0.3)) return std::nullopt;
    return PercentageItem(P, Q, PercentageUnit(i, variant));
  });
  WriteList(heading, items, Columns({5, 50}).Separator(" ").Closing("&LF"),
            Columns({10, 30, 50, 70}).AfterItalics().Separator(" "));
}

}  // namespace nrp
