/*
 * Writes unit-conversion lists. Length, mass and temperature items come from fixed case tables,
 * each case a pair of units with its own draw of the given value and its own conversion.
 * WriteCaseList turns a case choice per item into a given line and an answer line, three items to
 * a row. Time items are built instead from a table of unit sizes in seconds. Both paths pass their
 * items through DrawDistinctItems.
 */
#include "generators/common/unit_conversions.h"

#include <functional>
#include <optional>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/services/swaps.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/numbers.h"

namespace common {

using namespace kit;

namespace {

// One case of a family: the given unit, the answer unit, the given value's
// draw and the answer from the given value.
struct UnitCase {
  const char* Given;
  const char* Answer;
  std::function<double()> Draw;
  std::function<double(double)> Convert;
};

// Tenths(10, 90) gives 1.0 to 9.0 in steps of 0.1.
double Tenths(double minimum, double maximum) { return WholeInRange(minimum, maximum) / 10; }
double Steps(double minimum, double maximum, double step) { return RandomInRange(minimum, maximum, step, true); }
// The drawn value, or `instead` when a fresh draw is above p.
double Sometimes(double value, double p, double instead) { return DrawAbove(p) ? instead : value; }

// Cases are numbered 1 to 22 through cases[k - 1]. The factors use the exact metre values of the
// inch, foot, yard and mile, such as 1 mi = 1609.344 m.
const UnitCase kLengthCases[] = {
    {"mi", "yd", [] { return Tenths(10, 90); }, [](double g) { return g * 1760; }},
    {"mi", "m", [] { return Tenths(10, 90); }, [](double g) { return g * 1609.344; }},
    {"mi", "km", [] { return Tenths(10, 90); }, [](double g) { return g * 1.609344; }},
    {"km", "mi", [] { return Tenths(10, 90); }, [](double g) { return g / 1.609344; }},
    {"km", "yd", [] { return Tenths(10, 90); }, [](double g) { return g * 1000 / 0.9144; }},
    {"cm", "in", [] { return WholeInRange(2, 300); }, [](double g) { return g / 2.54; }},
    {"cm", "ft", [] { return WholeInRange(2, 300); }, [](double g) { return g / 30.48; }},
    {"mm", "in", [] { return Steps(20, 900, 5); }, [](double g) { return g / 25.4; }},
    {"mm", "ft", [] { return Steps(20, 1200, 5); }, [](double g) { return g / 304.8; }},
    {"m", "yd", [] { return WholeInRange(2, 900); }, [](double g) { return g / 0.9144; }},
    {"m", "ft", [] { return WholeInRange(2, 90); }, [](double g) { return g / 0.3048; }},
    {"m", "in", [] { return Tenths(11, 900); }, [](double g) { return g / 0.0254; }},
    {"yd", "m", [] { return WholeInRange(2, 900); }, [](double g) { return g * 0.9144; }},
    {"yd", "ft", [] { return WholeInRange(2, 900); }, [](double g) { return g * 3; }},
    {"yd", "in", [] { return Tenths(12, 900); }, [](double g) { return g * 36; }},
    {"in", "cm", [] { return Tenths(20, 900); }, [](double g) { return g * 2.54; }},
    {"in", "ft", [] { return Tenths(20, 900); }, [](double g) { return g / 12; }},
    {"ft", "m", [] { return WholeInRange(2, 900); }, [](double g) { return g * 0.3048; }},
    {"ft", "cm", [] { return WholeInRange(2, 900); }, [](double g) { return g * 30.48; }},
    {"ft", "in", [] { return Tenths(20, 900); }, [](double g) { return g * 12; }},
    {"ft", "yd", [] { return Tenths(20, 900); }, [](double g) { return g / 3; }},
    {"in", "mm", [] { return Tenths(20, 900); }, [](double g) { return g * 25.4; }},
};

// The avoirdupois pound, and an ounce is a sixteenth of it.
constexpr double kPound = 0.45359237;  // kg

// With p = 0.8, Sometimes puts in its round value, such as 1 kg or 100 g, in about one item in
// five. The value is drawn first either way, since it is an argument. For oz to lb, the nested
// calls give 16 oz about 20 % of the time and 1 oz about 16 %.
const UnitCase kMassCases[] = {
    {"kg", "lb", [] { return Sometimes(Tenths(10, 900), 0.8, 1); }, [](double g) { return g / kPound; }},
    {"lb", "kg", [] { return Sometimes(Tenths(10, 500), 0.8, 1); }, [](double g) { return g * kPound; }},
    {"kg", "oz", [] { return Sometimes(Tenths(10, 90), 0.8, 1); }, [](double g) { return g / kPound * 16; }},
    {"oz", "kg", [] { return Sometimes(WholeInRange(20, 500), 0.8, 10); }, [](double g) { return g * kPound / 16; }},
    {"lb", "g", [] { return Sometimes(Tenths(10, 500), 0.8, 1); }, [](double g) { return g * 453.59237; }},
    {"oz", "g", [] { return Sometimes(WholeInRange(10, 300), 0.8, 1); }, [](double g) { return g * 453.59237 / 16; }},
    {"g", "lb", [] { return Sometimes(Steps(80, 8000, 5), 0.8, 100); }, [](double g) { return g / 453.59237; }},
    {"g", "oz", [] { return Sometimes(WholeInRange(5, 600), 0.8, 100); }, [](double g) { return g / 453.59237 * 16; }},
    {"lb", "oz", [] { return Sometimes(Tenths(10, 500), 0.8, 1); }, [](double g) { return g * 16; }},
    {"oz", "lb", [] { return Sometimes(Sometimes(WholeInRange(10, 300), 0.8, 1), 0.8, 16); },
     [](double g) { return g / 16; }},
};

// A whole temperature from -199 to 200, sometimes one of the two landmarks.
double Temperature(double first, double second) {
  // The inner call gives the first landmark in about 20 % of draws, and the outer call overrides
  // with the second in 20 %. The first landmark therefore ends near 16 %: 0 °C against 100 °C, or
  // 32 °F against 212 °F.
  return Sometimes(Sometimes(WholeInRange(1, 400) - 200, 0.8, first), 0.8, second);
}
// A whole kelvin value from 0 to 399, with 0 about one time in five.
double Kelvins() { return Sometimes(WholeInRange(1, 400) - 1, 0.8, 0); }

// The first two cases are the Celsius-Fahrenheit pair, which is all ConvTemperature uses when
// count is 2.
const UnitCase kTemperatureCases[] = {
    {"°C", "°F", [] { return Temperature(0, 100); }, [](double g) { return 1.8 * g + 32; }},
    {"°F", "°C", [] { return Temperature(32, 212); }, [](double g) { return (g - 32) / 1.8; }},
    {"°C", "K", [] { return Temperature(0, 100); }, [](double g) { return g + 273.15; }},
    {"K", "°C", Kelvins, [](double g) { return g - 273.15; }},
    {"°F", "K", [] { return Temperature(32, 212); }, [](double g) { return (g - 32) / 1.8 + 273.15; }},
    {"K", "°F", Kelvins, [](double g) { return (g - 273.15) * 1.8 + 32; }},
};

// A family list: each item's case by its place (caseOf), a given value drawn
// afresh while the item repeats an earlier one, three items to a row.
void WriteCaseList(const UnitCase* cases, const std::function<int(int)>& caseOf, bool wholeGiven, double answerExponent) {
  const std::string heading = ListHeading(TextFamily::Maths, "RealizarConversiones");
  int k = 0;
  // k is set from caseOf only on an item's first attempt and is kept across retries. A retried
  // item therefore keeps its case and draws only a new value.
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int attempt) -> std::optional<ListItem> {
    if (attempt == 0) k = caseOf(i);
    const UnitCase& u = cases[k - 1];
    const double given = u.Draw();
    // Givens are rounded at exponent -4 unless wholeGiven, which the temperature lists set.
    // Answers are rounded at answerExponent. The statement line stops after "=" with room for the
    // answer before the answer unit.
    const std::string shown = Number(wholeGiven ? given : RoundAtExponent(given, -4)) + " " + u.Given + " = ";
    ListItem item;
    item.Given = shown + "&+U            &-U " + u.Answer;
    item.Answer = shown + Number(RoundAtExponent(u.Convert(given), answerExponent)) + " " + u.Answer;
    return item;
  });
  WriteList(heading, items, Columns({10, 40, 70}).Separator(" ").Closing("&LF"), PlainColumns({10, 40, 70}));
}

// The case of item i: its place in the cycle, or in 30 % of items any case.
std::function<int(int)> CycleOrAny(int count) {
  // For example, with 22 cases and variant 5, item 0 takes case 6, item 16 case 22 and item 17
  // case 1, unless the 30 % draw replaces the case.
  const int variant = Ctx().ProbVariant;
  return [variant, count](int i) {
    int k = (i + variant) % count + 1;
    if (DrawAbove(0.7)) k = static_cast<int>(WholeInRange(1, count));
    return k;
  };
}

struct TimeUnit {
  std::string Name, Symbol;
  double Seconds;
};

}  // namespace

void ConvImperialLength() { WriteCaseList(kLengthCases, CycleOrAny(22), false, -4); }

void ConvImperialMass() { WriteCaseList(kMassCases, CycleOrAny(10), false, -4); }

void ConvTemperature(TemperatureScales scales) {
  const int variant = Ctx().ProbVariant;
  const int count = scales == TemperatureScales::CelsiusFahrenheit ? 2 : 6;
  // A strict cycle with no random case, so with count 2 the items alternate between °C to °F and
  // °F to °C.
  WriteCaseList(kTemperatureCases, [variant, count](int i) { return (variant + i) % count + 1; }, true, -3);
}

// Two different items never convert between the same two units in the same
// direction; weeks and days are never paired.
void ConvTime() {
  const std::string heading = ListHeading(TextFamily::Maths, "RealizarConversiones");
  const std::string weeks = FamilyText(TextFamily::Maths, "Semanas");
  const std::string days = FamilyText(TextFamily::Maths, "Dias");
  // Entry 0 is unused, so units 1 to 5 run from weeks to seconds. Weeks and days show their names
  // where the others show symbols.
  const TimeUnit units[] = {{"", "", 0},
                            {weeks, weeks, 604800},
                            {days, days, 86400},
                            {FamilyText(TextFamily::Maths, "Horas"), "h", 3600},
                            {FamilyText(TextFamily::Maths, "Minutos"), "min", 60},
                            {FamilyText(TextFamily::Maths, "Segundos"), "s", 1}};
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    // Since a < b, a is the larger unit. v runs 2..16 for weeks or days, 2..120 for hours and
    // 2..500 for minutes. A weeks-to-days pair returns no item.
    int a = static_cast<int>(WholeInRange(1, 4));
    int b = static_cast<int>(WholeInRange(a + 1, 5));
    double v = a <= 2 ? WholeInRange(2, 16) : a == 3 ? WholeInRange(2, 120) : WholeInRange(2, 500);
    if (a == 1 && b == 2) return std::nullopt;
    // w is v in unit b, so 3 h into minutes gives 3 · 3600 / 60 = 180 min.
    double w = v * units[a].Seconds / units[b].Seconds;
    std::string s1 = GroupedNumberMarkup(v, "") + " " + units[a].Symbol;
    std::string s2 = GroupedNumberMarkup(w, "") + " " + units[b].Symbol;
    // 40 % of the items convert into the larger unit.
    if (DrawAbove(0.6)) {
      // After the swap, a and b name the given and the answer unit, so the key and the target unit
      // follow the new direction.
      std::swap(a, b);
      SwapString(s1, s2);
      SwapDouble(v, w);
    }
    ListItem item;
    // Two items differ by their units, whatever the unit names read.
    item.Key = std::to_string(a) + "-" + std::to_string(b);
    item.Given = FamilyText(TextFamily::Maths, "Pasar_a") + " " + units[b].Name + ":  " + s1;
    item.Answer = s2;
    return item;
  });
  WriteList(heading, items, Columns({4, 50}).Separator(" "), PlainColumns({10, 30, 50, 70}));
}

}  // namespace common
