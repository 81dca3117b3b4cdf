/*
 * Draws an analogue clock on the shared figure canvas and says a time in English words.
 * ClockFigure paints in a fixed order: rim, hour dots, numerals, hands, then the centre cap, so
 * the cap covers the hands' joined ends. It returns the name of the saved JPEG. WriteTimeInEnglish
 * rounds its inputs and looks up words in two tables through Word, which turns an out-of-range
 * index into a GeneratorFailure.
 */
#include "generators/common/clock_face.h"

#include <array>
#include <cmath>

#include "core/figures/fresh_canvas.h"
#include "core/figures/save_figure.h"
#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "platform/figure_canvas.h"

namespace common {

namespace {

// Canvas geometry in pixels: a square of side kSide, the rim's radius kRim.
constexpr double kSide = 250;
// Centre 125 and rim 118.75 pixels; the dots, hands and numeral offsets are placed as fractions of
// kRim from the centre.
constexpr double kCentre = kSide / 2;
constexpr double kRim = 0.95 * kSide / 2;
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = platform::Rgb(255, 255, 255);
constexpr std::int32_t kHandColour = platform::Rgb(255, 0, 64);

double Radians(double degrees) { return degrees * Ctx().Pi / 180; }

void PrintAt(platform::FigureCanvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text);
}

// A hand from the centre, `fraction` of the rim long, at `degrees` (90 points
// to twelve, growing clockwise).
void Hand(platform::FigureCanvas& canvas, double degrees, double fraction) {
  // Canvas y grows downwards, so subtracting the sine sends 90° up; 180° gives x = kCentre +
  // fraction * kRim, which is three o'clock.
  const double a = Radians(degrees);
  canvas.Line(kCentre, kCentre, kCentre - fraction * kRim * std::cos(a), kCentre - fraction * kRim * std::sin(a),
              kHandColour);
}

// Thirteen entries, with twelve at both ends, so hour 11 past the half hour (h + 1 = 12) still
// finds "twelve".
const std::array<const char*, 13> kHourWords = {"twelve", "one", "two",   "three",  "four",   "five",  "six",
                                                "seven",  "eight", "nine", "ten", "eleven", "twelve"};
// Indexed by minute / 5 rounded: 15 minutes gives 3, "a quarter past".
const std::array<const char*, 12> kMinutePhrases = {
    "o'clock",          "five past", "ten past",  "a quarter past", "twenty past", "twenty five past",
    "half past",        "twenty five to", "twenty to", "a quarter to", "ten to",  "five to"};

template <size_t N>
const char* Word(const std::array<const char*, N>& table, std::int64_t index, const char* what) {
  // Checked before indexing, so a bad time throws instead of reading past the array; what names
  // the table in the message.
  if (index < 0 || index >= static_cast<std::int64_t>(N))
    throw GeneratorFailure(failure::kIndexOutOfRange, std::string("Subscript out of range: no ") + what);
  return table[static_cast<size_t>(index)];
}

}  // namespace

std::string ClockFigure(double hour, double minute) {
  platform::FigureCanvas& canvas = platform::PicDIRU();
  FreshFigureCanvas(kSide, kSide, "Arial", 24 * canvas.TwipsPerPixelX() / 15, 6);
  canvas.SetFontBold(true);

  canvas.SetFillStyle(platform::FillStyle::Transparent);
  canvas.Circle(kCentre, kCentre, kRim, kBlack);

  // Dots at the eight hours that carry no numeral.
  canvas.SetDrawWidth(10);
  // b runs over 1..11 and skips 3, 6 and 9, giving eight dots. The + signs place each dot opposite
  // Hand's direction, but the eight places are point-symmetric, so the same hours are marked.
  for (int b = 1; b <= 11; ++b) {
    if (b % 3 == 0) continue;
    const double a = Radians(30.0 * b + 90);
    canvas.PSet(kCentre + 0.9 * kRim * std::cos(a), kCentre + 0.9 * kRim * std::sin(a), kBlack);
  }

  PrintAt(canvas, kCentre - canvas.TextWidth("12") / 2, kCentre - 0.97 * kRim, "12");
  PrintAt(canvas, kCentre + 0.76 * kRim, kCentre - canvas.TextHeight("3") / 2, "3");
  PrintAt(canvas, kCentre - canvas.TextWidth("6") / 2, kCentre + 0.68 * kRim, "6");
  PrintAt(canvas, kCentre - 0.9 * kRim, kCentre - canvas.TextHeight("9") / 2, "9");

  canvas.SetDrawWidth(8);
  // Hour hand: 3:30 gives (3 + 0.5) * 30 + 90 = 195°, halfway to four. Minute hand: 30 gives 6 *
  // 30 + 90 = 270°, pointing to six.
  if (hour >= 0) {
    Hand(canvas, (hour + minute / 60) * 30 + 90, 0.5);
    Hand(canvas, (minute / 5) * 30 + 90, 0.7);
  }

  // The cap over the hands' common end: a black ring, white inside.
  canvas.SetFillStyle(platform::FillStyle::Solid);
  canvas.SetFillColor(kWhite);
  canvas.Circle(kCentre, kCentre, 0.06 * kRim, kBlack);

  return SaveFigureAsJpeg();
}

std::string WriteTimeInEnglish(double hour, double minute) {
  const std::int64_t p = RoundToWhole(minute / 5);
  const std::int64_t h = RoundToWhole(hour);
  const std::string opening = "It's ";
  // Exactly on the hour, the hour word comes first: (3, 0) gives "It's three o'clock".
  if (minute == 0)
    return opening + Word(kHourWords, h, "hour word") + " " + Word(kMinutePhrases, 0, "minute phrase");
  if (minute > 0 && minute <= 30)
    return opening + Word(kMinutePhrases, p, "minute phrase") + " " + Word(kHourWords, h, "hour word");
  // Past the half hour the next hour is named: (0, 40) gives p = 8 and "It's twenty to one".
  if (minute > 30)
    return opening + Word(kMinutePhrases, p, "minute phrase") + " " + Word(kHourWords, h + 1, "hour word");
  return opening;
}

}  // namespace common
