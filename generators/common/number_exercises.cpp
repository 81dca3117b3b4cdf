#include "generators/common/number_exercises.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/services/random_values.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "platform/random.h"

namespace common {

using namespace kit;

namespace {

// The decimal text of digits D placed so that the number is D × 10^-(offset + n - 1):
// offset > 0 writes "0." and offset - 1 zeros before the digits, otherwise the
// first 1 - offset digits stand before the point.
std::string PlacedDigits(const std::string& digits, int offset) {
  if (offset > 0) return "0." + std::string(static_cast<size_t>(offset - 1), '0') + digits;
  const size_t whole = static_cast<size_t>(1 - offset);
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string Digits(double whole) { return WholeNumberText(static_cast<std::int64_t>(whole)); }

bool SameSign(int a, int b) { return (a > 0) == (b > 0); }

}  // namespace

void SciNotationExercise(NotationGiven given) {
  const std::string heading = ListHeading(
      TextFamily::Maths, given == NotationGiven::Ordinary ? "Normal_a_NotacionCientif" : "NotacionCientif_a_Normal");
  // The offsets of the two items before (none yet: values no draw gives, the
  // first of them positive so the list opens with a number of at least 10).
  int previous = 100, beforePrevious = 102;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    int n = static_cast<int>(WholeInRange(3, 6));
    if (DrawAbove(0.6)) n = 6;
    double m = WholeInRange(std::floor(1.1 * std::pow(10.0, n - 1)), std::floor(9.8 * std::pow(10.0, n - 1)));
    if (std::fmod(m, 10) == 0) m += 5;
    const int e = static_cast<int>(WholeInRange(2 - n, 12));
    if (DrawAbove(0.01) && SameSign(e, previous)) return std::nullopt;
    if (e > 0 && DrawAbove(0.01)) return std::nullopt;
    if (e == previous || e == beforePrevious) return std::nullopt;
    if (std::abs(e) == 1 && DrawAbove(0.1)) return std::nullopt;
    if (n == 6 && e > 0) return std::nullopt;
    if (e < 0 && DrawAbove(0.05)) return std::nullopt;
    const std::string d = Digits(m);
    const std::string sign = DrawAbove(0.9) ? "-" : "  ";
    const std::string ordinary = sign + GroupedNumberMarkup(0, PlacedDigits(d, e));
    const std::string scientific =
        sign + GroupedNumberMarkup(0, d.substr(0, 1) + "." + d.substr(1)) + "&E" + std::to_string(-e);
    ListItem item;
    item.Given = given == NotationGiven::Ordinary ? ordinary : scientific;
    item.Answer = given == NotationGiven::Ordinary ? scientific : ordinary;
    item.OnAccept = [&, e](ListItem&) {
      beforePrevious = previous;
      previous = e;
    };
    return item;
  });
  WriteList(heading, items, PlainColumns({5, 55}).Closing("&LF"), PlainColumns({10, 55}));
}

void RoundWholeNumbers() {
  const std::string heading = ListHeading(TextFamily::Maths, "Redondear");
  std::string places[7];
  for (int p = 1; p <= 6; ++p) places[p] = FamilyText(TextFamily::Maths, "RoundE" + std::to_string(p));
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    int p = static_cast<int>(WholeInRange(1, 6));
    if (platform::Rnd() < 0.17) p = 1;
    const int k = static_cast<int>(WholeInRange(1, 3));
    // k + p + 1 digits whose leading ones stay below 995, so rounding adds none.
    const double x = std::floor(std::pow(10.0, k + p) * (8.95 * platform::Rnd() + 1));
    const double y = RoundAtExponent(x, p - 1);
    ListItem item;
    item.Given = GroupedNumberMarkup(x, "") + " " + places[p] + ".";
    item.Answer = GroupedNumberMarkup(y, "");
    return item;
  });
  WriteList(heading, items, PlainColumns({5}).Closing("&LF"), PlainColumns({10, 30, 50, 70}));
}

void RoundDecimals() {
  const std::string heading = ListHeading(TextFamily::Maths, "Redondear");
  std::string places[9];
  for (int p = 1; p <= 8; ++p) places[p] = FamilyText(TextFamily::Maths, "RoundE-" + std::to_string(p));
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    const int n = static_cast<int>(WholeInRange(3, 6));
    // The bounds keep the rounded digits at n digits.
    double m = WholeInRange(std::floor(1.2 * std::pow(10.0, n - 1)), std::floor(9.3 * std::pow(10.0, n - 1)));
    if (std::fmod(m, 10) == 0) m += 5;
    const int q = static_cast<int>(WholeInRange(1, n - 1));  // digits rounded away
    const int s = static_cast<int>(WholeInRange(0, 9));      // the number has s + 2 decimals
    const int u = q - s - 2;                                 // rounded to a multiple of 10^u
    if (u < -8 || u > -1) return std::nullopt;
    // The place cycles with the item and the variant, in 90 % of items.
    if (platform::Rnd() > 0.1 && -u != (i + variant) % 8 + 1) return std::nullopt;
    const double y = RoundAtExponent(m, q - 1);
    const int offset = 3 - n + s;
    const std::string number = PlacedDigits(Digits(m), offset);
    std::string rounded = PlacedDigits(Digits(y), offset);
    rounded.resize(rounded.size() - static_cast<size_t>(q));
    ListItem item;
    item.Given = GroupedNumberMarkup(0, number) + " " + places[-u] + ".";
    item.Answer = GroupedNumberMarkup(0, rounded);
    return item;
  });
  WriteList(heading, items, PlainColumns({5}).Closing("&LF"), PlainColumns({10, 30, 50, 70}));
}

}  // namespace common
