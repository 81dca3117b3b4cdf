// Type 1, a body thrown horizontally from a height, and type 10, a body
// launched at an angle from the ground or from a height. g = 9.8 m/s^2.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

using namespace kit;

namespace {

// The two helpers differ only in the exponent handed to RoundAtExponent; below, ToTenths rounds
// distances and heights and ToHundredths rounds times and speeds.
double ToTenths(double x) { return RoundAtExponent(x, -2); }
double ToHundredths(double x) { return RoundAtExponent(x, -3); }

}  // namespace

// Turns y0 = 9.8·t²/2 into the fall time t = sqrt(2·y0/9.8), then gets x = v0·t and the landing
// speed from v0 and vy = 9.8·t. For y0 = 44.1 m and v0 = 20 m/s: t = 3 s, x = 60 m, vy = 29.4 m/s,
// v ≈ 35.56 m/s.
std::string HorizontalLaunchSolution(double v0, double y0) {
  double t = CheckedSqrt(2 * y0 / 9.8);
  const double x = ToTenths(v0 * t);
  // x was already worked from the unrounded time; t is rounded only now, so vy and v come from the
  // time as printed.
  t = ToHundredths(t);
  const double vy = 9.8 * t;
  const double v = ToHundredths(CheckedSqrt(v0 * v0 + vy * vy));
  return AnswerLine(LabelForm::FixedSpace, "      ")
      .Next(Number(t) + " s")
      .Next(Number(x) + " m")
      .Next(Number(v) + " m/s")
      .Close();
}

void HorizontalLaunch() {
  const double v0 = RandomInRange(10, 400, 10, true);
  const double y0 = RandomInRange(20, 350, 5, true);
  const std::string object = GetTextFIS("Lista_Obj_tiroH");
  const std::string place = GetTextFIS("Lista_Ori_tiroH");
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetCapitalized("UOBJ", object)
                          .Set("OBJ", object)
                          .Set("ORI", place)
                          .SetNumber("V0X", v0, "& m/s")
                          .SetNumber("Y0", y0, "& m")
                          .Apply(GetTextFIS("Tiro_horizontal"));
  ctx.ProbSolution = HorizontalLaunchSolution(v0, y0);
}

// Converts the angle to radians with Ctx().Pi and splits v0 into vx and vy. t1 = vy/9.8 is the
// time to the top, and the rise above the start is t1·vy/2 = vy²/(2·9.8). For 20 m/s at 30°: vy =
// 10, t1 ≈ 1.02 s, top ≈ 5.1 m, flight ≈ 2.04 s, range ≈ 35.3 m.
std::string ObliqueLaunchSolution(LaunchFrom from, double v0, double y0, double alphaDegrees) {
  const double alpha = alphaDegrees * Ctx().Pi / 180;
  const double vx = v0 * std::cos(alpha);
  const double vy = v0 * std::sin(alpha);
  const double t1 = vy / 9.8;
  AnswerLine line(LabelForm::FixedSpace, "     ");
  if (from == LaunchFrom::Ground) {
    const double t2 = 2 * t1;
    const double range = ToTenths(t2 * vx);
    const double top = ToTenths(t1 * vy / 2);
    line.Next(Decimals(t1, 2) + "& s")
        .Next(Number(top) + "& m")
        .Next(Decimals(t2, 2) + "& s")
        .Next(Number(range) + "& m");
  } else {
    const double top = ToTenths(t1 * vy / 2) + y0;
    // This is the positive root of y0 + vy·t − 4.9·t² = 0, and 19.6 is 2·9.8. vyLanding comes out
    // negative, which the squaring below absorbs.
    const double t2 = (CheckedSqrt(vy * vy + 19.6 * y0) + vy) / 9.8;
    const double vyLanding = vy - 9.8 * t2;
    const double v = ToHundredths(CheckedSqrt(vyLanding * vyLanding + vx * vx));
    const double range = ToTenths(t2 * vx);
    // From a height the line skips the flight time and gives the time to the top, the top height,
    // the range and the landing speed.
    line.Next(Decimals(t1, 2) + "& s")
        .Next(Number(top) + "& m")
        .Next(Number(range) + "& m")
        .Next(Number(v) + "& m/s");
  }
  return line.Close();
}

void ObliqueLaunch() {
  const LaunchFrom from = VariantSubKind(2) == 0 ? LaunchFrom::Ground : LaunchFrom::Height;
  const double v0 = RandomInRange(10, 400, 10, true);
  double y0 = 0;
  // From the ground y0 stays 0, and the solution's ground branch never reads it.
  if (from == LaunchFrom::Height) y0 = RandomInRange(20, 350, 5, true);
  const double alpha = RandomInRange(20, 70, 5, true);
  const std::string object = GetTextFIS("Lista_Obj_tiroOB");
  const std::string text = GetTextFIS(from == LaunchFrom::Ground ? "Tiro_obli_desde_suelo" : "Tiro_obli_desde_y0");
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("OBJ", object)
                          .SetCapitalized("UOBJ", object)
                          .SetNumber("V0", v0, "& m/s")
                          .SetNumber("Y0", y0, "& m")
                          .SetNumber("ALFA", alpha, "°")
                          .Apply(text);
  ctx.ProbSolution = ObliqueLaunchSolution(from, v0, y0, alpha);
}

}  // namespace cin
