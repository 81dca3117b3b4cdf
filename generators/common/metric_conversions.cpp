#include "generators/common/metric_conversions.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/numbers.h"

namespace common {

using namespace kit;

namespace {

using Ladder = std::array<const char*, 8>;  // places 1..7; [0] unused

const Ladder kMass = {"", "kg", "hg", "dag", "g", "dg", "cg", "mg"};
const Ladder kCapacity = {"", "kL", "hL", "daL", "L", "dL", "cL", "mL"};
const Ladder kLength = {"", "km", "hm", "dam", "m", "dm", "cm", "mm"};
const Ladder kArea = {"", "km^2", "hm^2", "dam^2", "m^2", "dm^2", "cm^2", "mm^2"};
const Ladder kVolume = {"", "km^3", "hm^3", "dam^3", "m^3", "dm^3", "cm^3", "mm^3"};
const Ladder kLand = {"", "", "ha", "a", "ca", "", "", ""};
const Ladder kLitres = {"", "", "", "", "kL", "L", "mL", ""};

// How one list draws and accepts its items.
struct Conversion {
  const Ladder* Sources;
  const Ladder* Targets;
  int Digits;  // the base is 10^Digits
  // The target place of item i, drawn in each attempt.
  int (*Target)(int variant, int i);
  int SourceMin, SourceMax;
  bool SourceMayBeTarget;
  int Distance;      // a source at most this many places from the target; 0: any
  int Spread;        // the drawn places at most this far apart; 0: no rule
  int MarkupLength;  // the sum's markup at most this long; 0: no rule
  double Low, High;  // the answer's range
  bool ThreeColumns;
};

// The value drawn for a source place: 11 to 99, scaled (each rule with its own
// draw) so that large units get small values and small units large ones.
// Returns the digits and the power of ten they are scaled by.
std::pair<double, int> SourceValue(int k, bool tenStep) {
  const double w = WholeInRange(11, 99);
  int scale = 0;
  if (tenStep) {
    if (DrawAbove(0.5) && k == 1) scale = -2;
    if (DrawAbove(0.5) && (k == 2 || k == 3)) scale = -1;
    if (DrawAbove(0.5) && (k == 5 || k == 6)) scale = 2;
    if (DrawAbove(0.5) && k == 7) scale = 2;
  } else {
    static const int kScales[] = {0, -3, -2, -1, 0, 1, 2, 3};
    if (k != 4 && DrawAbove(0.5)) scale = kScales[k];
  }
  return {w, scale};
}

std::optional<ListItem> DrawConversion(const Conversion& c, int variant, int i) {
  const int t = c.Target(variant, i);
  const bool tenStep = c.Digits == 1;
  // One source unit in most items.
  int count = static_cast<int>(WholeInRange(1, 3));
  if (DrawAbove(0.1)) count = 1;
  std::array<bool, 8> used{};
  int taken = 0, largest = -99, smallest = 99;
  for (int draws = 0; taken < count; ++draws) {
    if (draws > 1000) return std::nullopt;
    const int k = static_cast<int>(WholeInRange(c.SourceMin, c.SourceMax));
    largest = std::max(largest, k);
    smallest = std::min(smallest, k);
    if (used[k]) continue;
    if (!c.SourceMayBeTarget && k == t) continue;
    if (c.Distance > 0 && std::abs(k - t) > c.Distance) continue;
    used[k] = true;
    ++taken;
  }
  if (c.Spread > 0 && largest - smallest > c.Spread) return std::nullopt;
  std::string quantity;
  double sum = 0;          // in the smallest unit, as the markup-length rule reads it
  long double answer = 0;  // in the target unit, each term from its exact decimal
  int written = 0;
  for (int k = 1; k <= 7; ++k) {
    if (!used[k]) continue;
    const auto [w, scale] = SourceValue(k, tenStep);
    const double v = FromDecimal(static_cast<std::int64_t>(w), scale);
    quantity += Number(v) + " " + (*c.Sources)[k];
    if (++written < count) quantity += "  +  ";
    sum += v * std::pow(10.0, c.Digits * (7 - k));
    answer += FromDecimal(static_cast<std::int64_t>(w), scale + c.Digits * (t - k));
  }
  const double x = static_cast<double>(answer);
  if (x < c.Low || x > c.High) return std::nullopt;
  if (c.MarkupLength > 0 && static_cast<int>(Number(sum).size()) > c.MarkupLength) return std::nullopt;
  const std::string unit = (*c.Targets)[t];
  ListItem item;
  item.Key = unit + "|" + quantity;
  item.Given = FamilyText(TextFamily::Maths, "Pasar_a") + " " + unit + ":&SP=25:" + quantity + ".";
  item.Answer = GroupedNumberMarkup(x, "") + " " + unit;
  return item;
}

void WriteConversions(const Conversion& single, const Conversion* second = nullptr) {
  const std::string heading = ListHeading(TextFamily::Maths, "RealizarConversiones");
  const int variant = Ctx().ProbVariant;
  const auto items = DrawDistinctItems(ListItemCount(), [&](int i, int) -> std::optional<ListItem> {
    // The mixed lists convert one way or the other by the item's place.
    const Conversion& c = second && (variant + i) % 2 == 1 ? *second : single;
    return DrawConversion(c, variant, i);
  });
  if (single.ThreeColumns)
    WriteList(heading, items, PlainColumns({5}).Closing("&LF"), PlainColumns({10, 40, 70}));
  else
    WriteList(heading, items, PlainColumns({5}), PlainColumns({10, 30, 50, 70}));
}

// The target places: the item's place in the ladder, sometimes replaced.
int MassTarget(int variant, int i) {
  int t = (variant + i) % 7 + 1;
  if (DrawAbove(0.9)) t = 4;
  if (DrawAbove(0.95)) t = 1;
  return t;
}
int CapacityTarget(int variant, int i) {
  int t = (variant + i) % 7 + 1;
  if (DrawAbove(0.9)) t = 4;
  if (DrawAbove(0.95)) t = 7;
  return t;
}
int LengthTarget(int variant, int i) {
  int t = (variant + i) % 7 + 1;
  if (DrawAbove(0.9)) t = 4;
  if (DrawAbove(0.95)) t = 1;
  if (DrawAbove(0.95)) t = 6;
  return t;
}
int AreaTarget(int variant, int i) {
  int t = (variant + i) % 7 + 1;
  if (DrawAbove(0.9)) t = 4;
  if (DrawAbove(0.95)) t = 6;
  if (DrawAbove(0.95)) t = 1;
  return t;
}
int VolumeTarget(int variant, int i) {
  int t = (variant + i) % 7 + 1;
  if (DrawAbove(0.9)) t = 4;
  if (DrawAbove(0.95)) t = 6;
  return t;
}
int InLandUnits(int variant, int i) {
  int t = (variant + i) % 3 + 2;
  if (DrawAbove(0.9)) t = static_cast<int>(WholeInRange(2, 4));
  return t;
}
int InSquareUnits(int variant, int i) {
  int t = (variant + i) % 7 + 1;
  if (DrawAbove(0.9)) t = static_cast<int>(WholeInRange(1, 7));
  return t;
}
int InLitreUnits(int variant, int i) {
  int t = (variant + i) % 3 + 4;
  if (DrawAbove(0.9)) t = static_cast<int>(WholeInRange(4, 6));
  return t;
}
int InCubicUnits(int variant, int i) {
  int t = (variant + i) % 5 + 3;
  if (DrawAbove(0.9)) t = static_cast<int>(WholeInRange(3, 7));
  return t;
}

Conversion TenStep(const Ladder& ladder, int (*target)(int, int)) {
  return {&ladder, &ladder, 1, target, 1, 7, false, 5, 0, 0, 0.01, 1e8, false};
}

}  // namespace

void ConvMass() { WriteConversions(TenStep(kMass, MassTarget)); }
void ConvCapacity() { WriteConversions(TenStep(kCapacity, CapacityTarget)); }
void ConvLength() { WriteConversions(TenStep(kLength, LengthTarget)); }

void ConvArea() { WriteConversions({&kArea, &kArea, 2, AreaTarget, 1, 7, false, 4, 4, 9, 0.009, 1e8, true}); }

void ConvVolume() { WriteConversions({&kVolume, &kVolume, 3, VolumeTarget, 1, 7, false, 4, 3, 9, 0.002, 9.9e8, true}); }

// Mode 0 (even variant + i): square metres into land units; mode 1 the reverse.
// The target place is drawn in each attempt: some targets are reached only
// through its random replacement.
void ConvLandArea() {
  static const Conversion kLandToSquare{&kLand, &kArea, 2, InSquareUnits, 2, 4, true, 0, 0, 8, 0.002, 9.9e8, true};
  WriteConversions({&kArea, &kLand, 2, InLandUnits, 1, 7, true, 0, 0, 8, 0.002, 9.9e8, true}, &kLandToSquare);
}

void ConvVolumeCapacity() {
  static const Conversion kLitresToCubic{&kLitres, &kVolume, 3, InCubicUnits, 4, 6, true, 0, 0, 8, 0.002, 9.9e8, true};
  WriteConversions({&kVolume, &kLitres, 3, InLitreUnits, 3, 7, true, 0, 0, 8, 0.002, 9.9e8, true}, &kLitresToCubic);
}

}  // namespace common
