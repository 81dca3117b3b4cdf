// Type 3, a wheel turning at a constant rate, and type 7, wheels speeding up
// or braking at a constant angular acceleration. Rates f in rpm, radii r in cm.
#include <algorithm>
#include <cctype>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/cin/cin_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::cin {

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
  std::string size = N(r) + "& cm in radius";
  if (CoinAbove(0.5)) size = N(2 * r) + "& cm in diameter";
  std::string speed = N(v) + "& m/s";
  if (CoinAbove(0.7)) speed = N(Rounded(EdgeSpeed(f, r) * 3.6, -3)) + "& km/h";
  const std::string word = kCircularWords[VariantMod(3)];
  const std::string noun = word.substr(2);
  std::string lower = word;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const double w = Rounded(pi * f / 30, -3);
  ProblemContext& ctx = Ctx();
  switch (VariantMod(4)) {
    case 0:
      ctx.ProbStatement = word + " " + size + " rotates at a constant rate of " + N(f) + "& rpm.  Calculate:  " +
                          "&+Ba)&-B& The angular velocity (in rad/s) and the speed at the edge.  " +
                          "&+Bb)&-B& The centripetal acceleration at the edge.  " +
                          "&+Bc)&-B& The number of revolutions made by the " + noun +
                          " for the time interval from 0 to " + N(t) + "& s.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(w) + "& rad/s      " + N(v) + "& m/s      &+Bb)&-B& " + N(ac) +
                         "& m/s^2      &+Bc)&-B& " + N(n) + "& revolutions.&LF";
      break;
    case 1:
      ctx.ProbStatement = "We have " + lower + " with " + size + ". It rotates at a constant speed of " + speed +
                          ".  Find:  &+Ba)&-B& Its& angular velocity in rad/s and rpm.  " +
                          "&+Bb)&-B& The centripetal acceleration at the edge.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(w) + "& rad/s = " + N(f) + "& rpm      &+Bb)&-B& " + N(ac) +
                         "& m/s^2.&LF";
      break;
    case 2:
      ctx.ProbStatement = "At the edge of " + lower + " with " + size + " the centripetal acceleration is " +
                          N(ac) + "& m/s^2.  Determine:  &+Ba)&-B& Speed at the edge (in m/s).  " +
                          "&+Bb)&-B& The angular velocity in rad/s and rpm.  " +
                          "&+Bc)&-B& Number of revolutions made by the " + noun +
                          " for the time interval from 0 to " + N(t) + "& s.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(v) + "& m/s      &+Bb)&-B& " + N(w) + "& rad/s = " + N(f) +
                         "& rpm      &+Bc)&-B& " + N(n) + "& revolutions.&LF";
      break;
    default:
      ctx.ProbStatement = word + " has a speed of " + speed + ". The number of revolutions made by the " + noun +
                          " in " + N(t) + " seconds was " + N(n) + ", calculate:  " +
                          "&+Ba)&-B& Its& angular velocity in rad/s and rpm.  &+Bb)&-B& The& radius.  " +
                          "&+Bc)&-B& Centripetal acceleration at the edge.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(w) + "& rad/s = " + N(f) + "& rpm      &+Bb)&-B& " + N(r) +
                         "& cm      &+Bc)&-B& " + N(ac) + "& m/s^2.&LF";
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

  std::string speed1 = N(w1) + "& m/s", speed2 = N(w2) + "& m/s";
  if (CoinAbove(0.7)) {
    speed1 = N(Rounded(EdgeSpeed(f1, r) * 3.6, -3)) + "& km/h";
    speed2 = N(Rounded(EdgeSpeed(f2, r) * 3.6, -3)) + "& km/h";
  }
  std::string size = N(r) + "& cm radius";
  if (CoinAbove(0.5)) size = N(2 * r) + "& cm diameter";
  const std::string word = kAcceleratedWords[VariantMod(3)];
  ProblemContext& ctx = Ctx();
  switch (k) {
    case 1:
      ctx.ProbStatement = "<1>" + word + " with a " + size + " turning at " + N(f1) + "& rpm speeds up for " +
                          N(t) + "& s to reach " + N(f2) + "& rpm.  Calculate:  " +
                          "&+Ba)&-B& The& angular acceleration.  " +
                          "&+Bb)&-B& The tangential acceleration at the rim and the final centripetal acceleration "
                          "at the rim.  &+Bc)&-B& The number of turns it has made.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(alpha) + "& rad/s^2      &+Bb)&-B& " + N(at) + "& m/s^2      " +
                         N(ac) + "& m/s^2      &+Bc)&-B& " + N(n) + "& turns.&LF";
      break;
    case 2:
      ctx.ProbStatement = "<2> A vehicle with wheels of " + size + " is moving at " + speed1 +
                          ".  If it speeds up for " + N(t) + " seconds to reach " + speed2 + ",  find:  " +
                          "&+Ba)&-B& The& final angular velocity of the wheels in rad/s.  " +
                          "&+Bb)&-B& The& angular acceleration.  " +
                          "&+Bc)&-B& The& number of turns the wheels have made.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(Rounded(pi * f2 / 30, -2)) + "& rad/s      &+Bb)&-B& " +
                         N(alpha) + "& rad/s^2      &+Bc)&-B& " + N(n) + "& turns.&LF";
      break;
    case 3:
      ctx.ProbStatement = "<3>" + word + " with a " + size + " speeds up uniformly from rest.  When it has made " +
                          N(n) + " turns its speed is " + N(f2) + "& rpm.  Determine:  " +
                          "&+Ba)&-B& The& angular acceleration.  " +
                          "&+Bb)&-B& The& tangential acceleration at the rim and the final centripetal acceleration "
                          "at the rim.  &+Bc)&-B& The final linear speed at the rim.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(alpha) + "& rad/s^2      &+Bb)&-B& " + N(at) + "& m/s^2      " +
                         N(ac) + "& m/s^2      &+Bc)&-B& " + N(w2) + "& m/s.&LF";
      break;
    default:
      ctx.ProbStatement = "<4> A vehicle has wheels of " + size + " and is moving at " + speed1 +
                          ".  A brake is applied that stops it in " + N(t) + " seconds. Calculate:  " +
                          "&+Ba)&-B& The initial angular velocity of the wheels in rad/s.  " +
                          "&+Bb)&-B& The& braking angular acceleration.  " +
                          "&+Bc)&-B& The number of turns the wheels make while braking and the distance "
                          "covered.&LF";
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + N(Rounded(pi * f1 / 30, -2)) + "& rad/s      &+Bb)&-B& " +
                         N(alpha) + "& rad/s^2      &+Bc)&-B& " + N(n) + "& turns      " + N(s) + "& m&LF";
      break;
  }
}

}  // namespace earlier::cin
