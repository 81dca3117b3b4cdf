// Type 3, a wheel turning at a constant rate, and type 7, wheels speeding up
// or braking at a constant angular acceleration. Rates f in rpm, radii r in cm.
#include <algorithm>
#include <cctype>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::cin {

namespace markup = kit::markup;

using kit::AnswerLine;

namespace {

const char* const kCircularWords[] = {"A pulley", "A tire", "A wheel"};
const char* const kAcceleratedWords[] = {"A pulley", "A wheel", "A flywheel"};

// The speed at the edge of a wheel of r cm turning at f rpm, in m/s.
double EdgeSpeed(double f, double r) { return Ctx().Pi * f / 30 * r / 100; }

}  // namespace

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
  std::string speed = kit::Number(v) + "& m/s";
  if (CoinAbove(0.7)) speed = kit::Number(Rounded(EdgeSpeed(f, r) * 3.6, -3)) + "& km/h";
  const std::string word = kCircularWords[VariantMod(3)];
  const std::string noun = word.substr(2);
  std::string lower = word;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const double w = Rounded(pi * f / 30, -3);
  ProblemContext& ctx = Ctx();
  switch (VariantMod(4)) {
    case 0:
      ctx.ProbStatement = word + " " + size + " rotates at a constant rate of " + kit::Number(f) +
                          "& rpm.  Calculate:  " + markup::Bold("a)") +
                          "& The angular velocity (in rad/s) and the speed at the edge.  " + markup::Bold("b)") +
                          "& The centripetal acceleration at the edge.  " + markup::Bold("c)") +
                          "& The number of revolutions made by the " + noun + " for the time interval from 0 to " +
                          kit::Number(t) + "& s.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(w) + "& rad/s")
                             .Also(kit::Number(v) + "& m/s")
                             .Next(kit::Number(ac) + "& m/s^2")
                             .Next(kit::Number(n) + "& revolutions")
                             .Close();
      break;
    case 1:
      ctx.ProbStatement = "We have " + lower + " with " + size + ". It rotates at a constant speed of " + speed +
                          ".  Find:  " + markup::Bold("a)") + "& Its& angular velocity in rad/s and rpm.  " +
                          markup::Bold("b)") + "& The centripetal acceleration at the edge.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(w) + "& rad/s = " + kit::Number(f) + "& rpm")
                             .Next(kit::Number(ac) + "& m/s^2")
                             .Close();
      break;
    case 2:
      ctx.ProbStatement =
          "At the edge of " + lower + " with " + size + " the centripetal acceleration is " + kit::Number(ac) +
          "& m/s^2.  Determine:  " + markup::Bold("a)") + "& Speed at the edge (in m/s).  " + markup::Bold("b)") +
          "& The angular velocity in rad/s and rpm.  " + markup::Bold("c)") + "& Number of revolutions made by the " +
          noun + " for the time interval from 0 to " + kit::Number(t) + "& s.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(v) + "& m/s")
                             .Next(kit::Number(w) + "& rad/s = " + kit::Number(f) + "& rpm")
                             .Next(kit::Number(n) + "& revolutions")
                             .Close();
      break;
    default:
      ctx.ProbStatement = word + " has a speed of " + speed + ". The number of revolutions made by the " + noun +
                          " in " + kit::Number(t) + " seconds was " + kit::Number(n) +
                          ", calculate:  " + markup::Bold("a)") + "& Its& angular velocity in rad/s and rpm.  " +
                          markup::Bold("b)") + "& The& radius.  " + markup::Bold("c)") +
                          "& Centripetal acceleration at the edge.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(w) + "& rad/s = " + kit::Number(f) + "& rpm")
                             .Next(kit::Number(r) + "& cm")
                             .Next(kit::Number(ac) + "& m/s^2")
                             .Close();
      break;
  }
}

void AngularAcceleration() {
  const double pi = Ctx().Pi;
  const int k = VariantMod(4) + 1;
  double f1 = 0, f2 = 0, t = 0, alpha = 0, r = 0, w1 = 0, w2 = 0, ac = 0, at = 0, n = 0, s = 0;
  if (k <= 3) {
    f1 = Draw(30, 120, 5);
    if (k == 3) f1 = 0;
    f2 = f1 + Draw(20, 900, 5);
    t = Draw(3, 65, 1);
    alpha = (f2 - f1) * pi / 30 / t;
    r = Draw(20, 600, 5);
    w1 = Rounded(EdgeSpeed(f1, r), -3);
    w2 = Rounded(EdgeSpeed(f2, r), -3);
    ac = Rounded(w2 * w2 / r * 100, -3);
    at = Rounded(alpha * r / 100, -3);
    n = Rounded((alpha * 0.5 * t * t + pi * f1 / 30 * t) / 2 / pi, -2);
  } else {
    f1 = Draw(60, 920, 5);
    f2 = 0;
    t = Draw(3, 65, 1);
    alpha = (f2 - f1) * pi / 30 / t;
    r = Draw(20, 600, 5);
    w1 = Rounded(EdgeSpeed(f1, r), -3);
    n = Rounded((alpha * 0.5 * t * t + pi * f1 / 30 * t) / 2 / pi, -2);
    s = Rounded((alpha * 0.5 * t * t + pi * f1 / 30 * t) * r / 100, -2);
  }
  // Fewer decimals for larger values.
  alpha = Rounded(alpha, -4);
  if (alpha > 1) alpha = Rounded(alpha, -3);
  if (alpha > 10) alpha = Rounded(alpha, -2);
  if (s > 1000) s = Rounded(s, -1);
  if (at > 100) at = Rounded(at, -2);
  if (ac > 100) ac = Rounded(ac, -2);
  if (ac > 1000) ac = Rounded(ac, -1);

  std::string speed1 = kit::Number(w1) + "& m/s", speed2 = kit::Number(w2) + "& m/s";
  if (CoinAbove(0.7)) {
    speed1 = kit::Number(Rounded(EdgeSpeed(f1, r) * 3.6, -3)) + "& km/h";
    speed2 = kit::Number(Rounded(EdgeSpeed(f2, r) * 3.6, -3)) + "& km/h";
  }
  std::string size = kit::Number(r) + "& cm radius";
  if (CoinAbove(0.5)) size = kit::Number(2 * r) + "& cm diameter";
  const std::string word = kAcceleratedWords[VariantMod(3)];
  ProblemContext& ctx = Ctx();
  switch (k) {
    case 1:
      ctx.ProbStatement = "<1>" + word + " with a " + size + " turning at " + kit::Number(f1) + "& rpm speeds up for " +
                          kit::Number(t) + "& s to reach " + kit::Number(f2) +
                          "& rpm.  Calculate:  " + markup::Bold("a)") + "& The& angular acceleration.  " +
                          markup::Bold("b)") +
                          "& The tangential acceleration at the rim and the final centripetal acceleration "
                          "at the rim.  " +
                          markup::Bold("c)") + "& The number of turns it has made.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(alpha) + "& rad/s^2")
                             .Next(kit::Number(at) + "& m/s^2")
                             .Also(kit::Number(ac) + "& m/s^2")
                             .Next(kit::Number(n) + "& turns")
                             .Close();
      break;
    case 2:
      ctx.ProbStatement =
          "<2> A vehicle with wheels of " + size + " is moving at " + speed1 + ".  If it speeds up for " +
          kit::Number(t) + " seconds to reach " + speed2 + ",  find:  " + markup::Bold("a)") +
          "& The& final angular velocity of the wheels in rad/s.  " + markup::Bold("b)") +
          "& The& angular acceleration.  " + markup::Bold("c)") + "& The& number of turns the wheels have made.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(Rounded(pi * f2 / 30, -2)) + "& rad/s")
                             .Next(kit::Number(alpha) + "& rad/s^2")
                             .Next(kit::Number(n) + "& turns")
                             .Close();
      break;
    case 3:
      ctx.ProbStatement = "<3>" + word + " with a " + size + " speeds up uniformly from rest.  When it has made " +
                          kit::Number(n) + " turns its speed is " + kit::Number(f2) +
                          "& rpm.  Determine:  " + markup::Bold("a)") + "& The& angular acceleration.  " +
                          markup::Bold("b)") +
                          "& The& tangential acceleration at the rim and the final centripetal acceleration "
                          "at the rim.  " +
                          markup::Bold("c)") + "& The final linear speed at the rim.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(alpha) + "& rad/s^2")
                             .Next(kit::Number(at) + "& m/s^2")
                             .Also(kit::Number(ac) + "& m/s^2")
                             .Next(kit::Number(w2) + "& m/s")
                             .Close();
      break;
    default:
      ctx.ProbStatement = "<4> A vehicle has wheels of " + size + " and is moving at " + speed1 +
                          ".  A brake is applied that stops it in " + kit::Number(t) +
                          " seconds. Calculate:  " + markup::Bold("a)") +
                          "& The initial angular velocity of the wheels in rad/s.  " + markup::Bold("b)") +
                          "& The& braking angular acceleration.  " + markup::Bold("c)") +
                          "& The number of turns the wheels make while braking and the distance "
                          "covered.&LF";
      ctx.ProbSolution = AnswerLine()
                             .Next(kit::Number(Rounded(pi * f1 / 30, -2)) + "& rad/s")
                             .Next(kit::Number(alpha) + "& rad/s^2")
                             .Next(kit::Number(n) + "& turns")
                             .Also(kit::Number(s) + "& m")
                             .Close("&LF");
      break;
  }
}

}  // namespace earlier::cin
