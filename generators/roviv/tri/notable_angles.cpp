// Sines, cosines and tangents of angles in the second, third and fourth
// quadrants (whole turns added or taken away), reduced to the same ratio of
// 30°, 45° or 60° and given exactly.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/fraction_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/roviv/tri/tri_routines.h"

namespace tri {

using namespace kit;

namespace {

enum class Ratio { Sine, Cosine, Tangent };

// Tangent leaves the switch by `break`, so its name comes from the return after it and every path
// returns a string.
std::string RatioName(Ratio f) {
  switch (f) {
    case Ratio::Sine: return "&sen";
    case Ratio::Cosine: return "cos";
    case Ratio::Tangent: break;
  }
  return "tan";
}

// Used only for the sign of the ratio at the unreduced angle, which becomes the minus sign of the
// reduced form and of the value.
double RatioOf(Ratio f, double radians) {
  switch (f) {
    case Ratio::Sine: return std::sin(radians);
    case Ratio::Cosine: return std::cos(radians);
    case Ratio::Tangent: break;
  }
  return std::tan(radians);
}

// The exact value of the ratio of 30°, 45° or 60° (positive).
std::string NotableValue(Ratio f, int acute) {
  // For 30° and 60° the value swaps between sine and cosine, so the sine flag and the angle
  // together pick 1/2 or √3/2.
  const bool sine = f == Ratio::Sine;
  if (f == Ratio::Tangent) {
    if (acute == 45) return "1";
    // tan 30° is written √3/3 and tan 60° is written √3.
    return acute == 30 ? RootFractionMarkup(1, 3, 3) : markup::SquareRoot("3");
  }
  // sin 45° = cos 45° = √2/2.
  if (acute == 45) return RootFractionMarkup(1, 2, 2);
  // sin 30° = cos 60° = 1/2, sin 60° = cos 30° = √3/2.
  return (acute == 30) == sine ? FractionMarkup(1, 2, false) : RootFractionMarkup(1, 3, 2);
}

std::string Degrees(double angle) { return Number(angle) + "°"; }

}  // namespace

void NotableAngleValues() {
  const std::string heading = ListHeading("HallarValorTrig_Agudo1Cuad");
  // Shared by all items. It is redrawn on each item's first attempt (attempt 0) and kept across
  // that item's retries. Only 2 and 4 (add 2 to 9 turns) and 6 (take away 1 or 2 turns) change the
  // shown angle.
  int turnMode = 1;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) turnMode = static_cast<int>(WholeInRange(1, 6));
    const int d = static_cast<int>(WholeInRange(1, 8));
    // d from 1 to 3 gives 30°, 4 and 5 give 45°, and higher values give 60°.
    const int acute = d <= 3 ? 30 : d <= 5 ? 45 : 60;
    const int q = static_cast<int>(WholeInRange(1, 9));
    // This picks the second, third or fourth quadrant. For example, acute 60 with q = 5 gives 180
    // + 60 = 240.
    const int angle = q <= 3 ? 180 - acute : q <= 6 ? 180 + acute : 360 - acute;
    const int r = static_cast<int>(WholeInRange(1, 10));
    const Ratio f = r <= 4 ? Ratio::Sine : r <= 8 ? Ratio::Cosine : Ratio::Tangent;
    const bool negative = RatioOf(f, angle * Ctx().Pi / 180) < 0;

    int shown = angle;
    if (turnMode == 2 || turnMode == 4) shown = angle + 360 * static_cast<int>(WholeInRange(2, 9));
    if (turnMode == 6) shown = angle - 360 * static_cast<int>(WholeInRange(1, 2));

    const std::string name = RatioName(f);
    const std::string sign = negative ? "-" : "";
    ListItem item;
    // Positive shown angles are written without parentheses. Negative ones, which only turn mode 6
    // gives, go in parentheses.
    item.Given = shown > 0 ? name + "_ " + Degrees(shown) : name + "(" + Degrees(shown) + ")";
    const std::string reduced = sign + name + "_ " + Degrees(acute);
    const std::string firstTurn = name + "_ " + Degrees(angle);
    // The middle step appears only when turns were added or removed. For example, 240° shown as
    // 960° gives cos 960° = cos 240° = -cos 60° = -1/2.
    item.Answer = item.Given + "_ =_ " + (shown == angle ? "" : firstTurn + "_ =_ ") + reduced + "_ =_ " + sign +
                  NotableValue(f, acute);
    return item;
  });
  WriteList(heading, items, Columns({5, 23, 41, 59, 77}).Separator(" "), Columns({10, 55}).Separator(" "));
}

}  // namespace tri
