// Type 3, a wheel turning at a constant rate, and type 7, wheels speeding up
// or braking at a constant angular acceleration. Rates f in rpm, radii r in cm.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"

namespace earlier::cin {

using kit::AnswerLine;
using kit::Printed;

namespace {

const char* const kCircularWords[] = {"A pulley", "A tire", "A wheel"};
const char* const kAcceleratedWords[] = {"A pulley", "A wheel", "A flywheel"};

// The speed at the edge of a wheel of r cm turning at f rpm, in m/s.
double EdgeSpeed(double f, double r) { return Ctx().Pi * f / 30 * r / 100; }

// A speed at the edge as the statement prints it: in m/s to hundredths, or on
// a coin in km/h to hundredths; Value is the printed speed in m/s.
Printed InMetresPerSecond(double f, double r) {
  const double v = Rounded(EdgeSpeed(f, r), -3);
  return {kit::Number(v) + "& m/s", v};
}
Printed InKilometresPerHour(double f, double r) {
  const double kmh = Rounded(EdgeSpeed(f, r) * 3.6, -3);
  return {kit::Number(kmh) + "& km/h", kmh / 3.6};
}

// Fewer decimals for larger values: x rounded once at exponent e, or at e + 1,
// e + 2 ... while the value so rounded passes the next bound.
double RoundedBySize(double x, double e, std::initializer_list<double> bounds) {
  double rounded = Rounded(x, e);
  for (const double bound : bounds) {
    if (!(rounded > bound)) break;
    rounded = Rounded(x, ++e);
  }
  return rounded;
}

}  // namespace

// Every answer is worked from the statement's numbers as printed: the speed in
// km/h or to hundredths of m/s, the centripetal acceleration and the turns to
// hundredths. The rpm answered is the drawn whole rate, which the worked
// angular speed gives to the whole rpm.
void UniformCircularMotion() {
  const double pi = Ctx().Pi;
  double f = 0, r = 0, t = 0, v = 0, ac = 0, n = 0;
  kit::RedrawUntil([&] {
    f = Draw(60, 900, 1);
    r = Draw(20, 600, 5);
    t = Draw(3, 65, 1);
    v = Rounded(EdgeSpeed(f, r), -3);
    ac = Rounded(v * v / r * 100, -3);
    n = Rounded(f / 60 * t, -3);
    return ac < 1000;
  });
  std::string size = kit::Number(r) + "& cm in radius";
  if (CoinAbove(0.5)) size = kit::Number(2 * r) + "& cm in diameter";
  Printed speed = InMetresPerSecond(f, r);
  if (CoinAbove(0.7)) speed = InKilometresPerHour(f, r);
  const std::string word = kCircularWords[VariantMod(3)];
  const std::string noun = word.substr(2);
  std::string lower = word;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const double metres = r / 100;
  const auto radPerSecond = [](double w) { return kit::Decimals(w, 2) + "& rad/s"; };
  const std::string rpm = " = " + kit::Number(f) + "& rpm";
  ProblemContext& ctx = Ctx();
  switch (VariantMod(4)) {
    case 0:
      // The centripetal acceleration from the speed as answer a) prints it.
      ctx.ProbStatement = word + " " + size + " rotates at a constant rate of " + kit::Number(f) +
                          "& rpm.  Calculate:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("The angular velocity (in rad/s) and the speed at the edge.")
                              .Ask("The centripetal acceleration at the edge.")
                              .Ask("The number of revolutions made by the " + noun +
                                   " for the time interval from 0 to " + kit::Number(t) + "& s.")
                              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(radPerSecond(pi * f / 30))
                             .Also(kit::Number(v) + "& m/s")
                             .Next(kit::Number(ac) + "& m/s^2")
                             .Next(kit::Number(n) + "& revolutions")
                             .Close();
      break;
    case 1: {  // v and r: w = v / r, ac = v² / r
      const double shown = speed.Value;
      ctx.ProbStatement = "We have " + lower + " with " + size + ". It rotates at a constant speed of " + speed.Text +
                          ".  Find:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("Its& angular velocity in rad/s and rpm.")
                              .Ask("The centripetal acceleration at the edge.")
                              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(radPerSecond(shown / metres) + rpm)
                             .Next(kit::Decimals(shown * shown / metres, 2) + "& m/s^2")
                             .Close();
      break;
    }
    case 2: {  // ac and r: v = √(ac r), w = v / r, turns = w t / 2π
      const double edge = std::sqrt(ac * metres), w = edge / metres;
      ctx.ProbStatement = "At the edge of " + lower + " with " + size + " the centripetal acceleration is " +
                          kit::Number(ac) + "& m/s^2.  Determine:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("Speed at the edge (in m/s).")
                              .Ask("The angular velocity in rad/s and rpm.")
                              .Ask("Number of revolutions made by the " + noun + " for the time interval from 0 to " +
                                   kit::Number(t) + "& s.")
                              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Decimals(edge, 2) + "& m/s")
                             .Next(radPerSecond(w) + rpm)
                             .Next(kit::Decimals(w * t / (2 * pi), 2) + "& revolutions")
                             .Close();
      break;
    }
    default: {  // n turns in t and v: w = 2πn / t, r = v / w (whole centimetres), ac = v w
      const double shown = speed.Value, w = 2 * pi * n / t;
      ctx.ProbStatement = word + " has a speed of " + speed.Text + ". The number of revolutions made by the " + noun +
                          " in " + kit::Number(t) + " seconds was " + kit::Number(n) + ", calculate:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("Its& angular velocity in rad/s and rpm.")
                              .Ask("The& radius.")
                              .Ask("Centripetal acceleration at the edge.")
                              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(radPerSecond(w) + rpm)
                             .Next(kit::Decimals(shown / w * 100, 0) + "& cm")
                             .Next(kit::Decimals(shown * w, 2) + "& m/s^2")
                             .Close();
      break;
    }
  }
}

// The answers are worked from the printed givens: the rates in rpm, the speeds
// at the edge as printed, and (from rest) the turns to tenths, since the time
// of that kind is not printed.
void AngularAcceleration() {
  const double pi = Ctx().Pi;
  const int k = VariantMod(4) + 1;
  double f1 = 0, f2 = 0, t = 0, r = 0, n = 0;
  if (k <= 3) {
    f1 = Draw(30, 120, 5);
    if (k == 3) f1 = 0;
    f2 = f1 + Draw(20, 900, 5);
    t = Draw(3, 65, 1);
    r = Draw(20, 600, 5);
    // The turns from rest, which kind 3 prints to tenths instead of the time.
    n = Rounded((f2 - f1) * pi / 30 / t * 0.5 * t * t / 2 / pi, -2);
  } else {
    f1 = Draw(60, 920, 5);
    t = Draw(3, 65, 1);
    r = Draw(20, 600, 5);
  }
  Printed speed1 = InMetresPerSecond(f1, r), speed2 = InMetresPerSecond(f2, r);
  if (CoinAbove(0.7)) {
    speed1 = InKilometresPerHour(f1, r);
    speed2 = InKilometresPerHour(f2, r);
  }
  const bool diameter = CoinAbove(0.5);
  const double size = diameter ? 2 * r : r;
  const std::string sized = kit::Number(size) + (diameter ? "& cm diameter" : "& cm radius");
  const std::string word = kAcceleratedWords[VariantMod(3)];
  const double metres = r / 100;
  // Angular acceleration, tangential and centripetal accelerations, each to the decimals its size allows.
  const auto alphaText = [](double alpha) { return kit::Number(RoundedBySize(alpha, -4, {1, 10})) + "& rad/s^2"; };
  const auto tangential = [&](double alpha) { return kit::Number(RoundedBySize(alpha * metres, -3, {100})) + "& m/s^2"; };
  const auto centripetal = [&](double w) { return kit::Number(RoundedBySize(w * w * metres, -3, {100, 1000})) + "& m/s^2"; };
  const auto turns = [&](double angle) { return kit::Number(Rounded(angle / 2 / pi, -2)) + "& turns"; };
  ProblemContext& ctx = Ctx();
  switch (k) {
    case 1: {  // r, f1, t, f2
      const double w1 = pi * f1 / 30, w2 = pi * f2 / 30, alpha = (w2 - w1) / t;
      ctx.ProbStatement =
          "<1>" + word + " with " + ArticleForNumber(size, false) + sized + " turning at " + kit::Number(f1) +
          "& rpm speeds up for " + kit::Number(t) + "& s to reach " + kit::Number(f2) + "& rpm.  Calculate:" +
          kit::LetteredQuestions("  ", "& ")
              .Ask("The& angular acceleration.")
              .Ask("The tangential acceleration at the rim and the final centripetal acceleration at the rim.")
              .Ask("The number of turns it has made.")
              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(alphaText(alpha))
                             .Next(tangential(alpha))
                             .Also(centripetal(w2))
                             .Next(turns((w1 + w2) / 2 * t))
                             .Close();
      break;
    }
    case 2: {  // r, the two speeds at the edge, t
      const double w1 = speed1.Value / metres, w2 = speed2.Value / metres;
      ctx.ProbStatement = "<2> A vehicle with wheels of " + sized + " is moving at " + speed1.Text +
                          ".  If it speeds up for " + kit::Number(t) + " seconds to reach " + speed2.Text + ",  find:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("The& final angular velocity of the wheels in rad/s.")
                              .Ask("The& angular acceleration.")
                              .Ask("The& number of turns the wheels have made.")
                              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(Rounded(w2, -2)) + "& rad/s")
                             .Next(alphaText((w2 - w1) / t))
                             .Next(turns((w1 + w2) / 2 * t))
                             .Close();
      break;
    }
    case 3: {  // r, n turns from rest, f2: w2² = 2 alpha (2πn)
      const double w2 = pi * f2 / 30, alpha = w2 * w2 / (2 * 2 * pi * n);
      ctx.ProbStatement =
          "<3>" + word + " with " + ArticleForNumber(size, false) + sized +
          " speeds up uniformly from rest.  When it has made " + kit::Number(n) + " turns its speed is " +
          kit::Number(f2) + "& rpm.  Determine:" +
          kit::LetteredQuestions("  ", "& ")
              .Ask("The& angular acceleration.")
              .Ask("The& tangential acceleration at the rim and the final centripetal acceleration at the rim.")
              .Ask("The final linear speed at the rim.")
              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(alphaText(alpha))
                             .Next(tangential(alpha))
                             .Also(centripetal(w2))
                             .Next(kit::Number(Rounded(w2 * metres, -3)) + "& m/s")
                             .Close();
      break;
    }
    default: {  // r, the speed at the edge, t to a stop
      const double w1 = speed1.Value / metres, angle = w1 / 2 * t;
      ctx.ProbStatement = "<4> A vehicle has wheels of " + sized + " and is moving at " + speed1.Text +
                          ".  A brake is applied that stops it in " + kit::Number(t) + " seconds. Calculate:" +
                          kit::LetteredQuestions("  ", "& ")
                              .Ask("The initial angular velocity of the wheels in rad/s.")
                              .Ask("The& braking angular acceleration.")
                              .Ask("The number of turns the wheels make while braking and the distance covered.")
                              .Close();
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(Rounded(w1, -2)) + "& rad/s")
                             .Next(alphaText(-w1 / t))
                             .Next(turns(angle))
                             .Also(kit::Number(RoundedBySize(angle * metres, -2, {1000})) + "& m")
                             .Close("&LF");
      break;
    }
  }
}

}  // namespace earlier::cin
