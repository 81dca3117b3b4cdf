/*
 * Writes angles as markup and computes the arc cosine; ArcCos reads pi from the problem context,
 * and the degree writers build their text with the program's number-to-text helpers.
 */
#include "core/services/angles.h"

#include <cmath>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/exact_integers.h"
#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/text/text_util.h"

double ArcCos(double x) {
  if (std::isnan(x)) throw GeneratorFailure(failure::kInvalidArgument, "Invalid procedure call: arc cosine");
  const double pi = Ctx().Pi;
  // At x = 1 this gives 0 and at x = -1 it gives pi, where the atan formula below would divide by
  // zero.
  if (std::fabs(x) == 1) return (pi / 2) * (1 - x);
  if (std::fabs(x) > 1) return 0;
  return pi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

std::string DegreesToDms(double a) {
  const double abs = std::fabs(a);
  if (IsWhole(abs)) return NumberMarkup(a) + "°";
  if (abs > 1e14) return NumberMarkup(a);  // also throws for a value that is not finite
  double degrees = Int(abs);
  const double m = (abs - degrees) * 60;
  double minutes = Int(m);
  // Hundredths of a second, rounded half up: for 10.1234 the minutes are 7 and the seconds
  // Int(0.404 * 6000 + 0.5) / 100 = 24.24.
  double seconds = Int((m - minutes) * 100 * 60 + 0.5) / 100;
  // Rounding can reach 60.00, which carries into the minutes and then the degrees, so the seconds
  // never show as 60.
  if (seconds >= 60) {
    seconds -= 60;
    minutes += 1;
    if (minutes >= 60) {
      minutes -= 60;
      degrees += 1;
    }
  }
  std::string secondsText = StandardNumberText(seconds);
  if (secondsText[0] == '.') secondsText.insert(0, "0");
  const std::string text = std::string(a < 0 ? "-" : "") + StandardNumberText(degrees) + "° " +
                           StandardNumberText(minutes) + "' " + secondsText + "\"";
  return txt::ReplaceAll(text, ".", "&.");
}

std::string WriteAngleDms(double s) {
  const double total = std::fabs(s);
  // For 3661 seconds: d = 1, r = 61, m = 1, sec = 1; degrees are always written, even when 0.
  const double d = std::floor(total / 3600);
  const double r = total - 3600 * d;
  const double m = std::floor(r / 60);
  const double sec = r - 60 * m;
  std::string text = NumberMarkup(d) + "°& ";
  if (m != 0) text += NumberMarkup(m) + "'& ";
  if (sec != 0) text += NumberMarkup(sec) + "\"";
  return s < 0 ? "-" + text : text;
}
