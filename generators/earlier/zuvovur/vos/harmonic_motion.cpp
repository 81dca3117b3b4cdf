// Types 1 to 3: a particle in simple harmonic motion, a mass on a spring or a
// simple pendulum, and the energy of a spring oscillator. The three build
// their amplitude, period, equation and starting position the same way.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::vos {

namespace {

constexpr double g = 9.8;

std::string Sig3(double x) { return SignificantMarkup(x, 3); }

// 0.15 to 4.95 m, never exactly 1.
double DrawAmplitude() {
  const double a = Draw(15, 495, 1) / 100;
  return a == 1 ? 2 : a;
}

// 0.05 to 9 s, or on a coin 0.05 to 0.9 s.
double DrawPeriod() {
  double t = Draw(50, 9000, 10) / 1000;
  if (CoinAbove(0.5)) t = Draw(50, 900, 10) / 1000;
  return t;
}

// The motion's numbers and texts.
struct Oscillation {
  double A = 0, T = 0, f = 0, w = 0;
  std::string W;                  // ω before t, left out when it prints 1
  std::string Phase, X0 = "0";    // the starting phase and the matching position
  double x1 = 0, u = 0;           // a position and the speed there

  Oscillation(double amplitude, double period, double pi) : A(amplitude), T(period) {
    f = 1 / T;
    w = (pi + pi) * f;
    W = Sig4(w);
    W = W == "1" ? "" : W + "& ";
  }
  // None, π/6 or, on a second coin, π/2, with the position it starts from.
  void ChoosePhase() {
    if (CoinAbove(0.5)) {
      Phase = "& +& &pi/6";
      X0 = Sig4(A / 2);
    }
    if (CoinAbove(0.5)) {
      Phase = "& +& &pi/2";
      X0 = Sig4(A);
    }
  }
  void DrawPosition() {
    x1 = Draw(20, 80, 1) / 100 * A;
    u = std::sqrt(A * A - x1 * x1) * w;
  }
  double VMax() const { return w * A; }
  double AMax() const { return w * A * w; }
  std::string Equation() const { return "&+Ix(t)&-I& =& " + Sig4(A) + "& sin(" + W + "&+It&-I" + Phase + ")"; }
  std::string Equation(double phi) const {
    return "&+Ix(t)&-I& =& " + Sig4(A) + "& sin(" + W + "&+It&-I& +& " + Sig4(phi) + ")";
  }
  std::string StartsAt() const { return "At &+It&-I& =& 0 its position is " + X0 + "& m, "; }
};

double DrawPhase() { return Draw(10, 50, 1) / 10; }

// A mass in grams with its spring, drawn in the order amplitude, mass, period.
struct SpringMass {
  double A, m, T;
};
SpringMass DrawSpringMass() {
  SpringMass s{};
  s.A = DrawAmplitude();
  s.m = Draw(20, 4000, 10) / 10;
  s.T = DrawPeriod();
  return s;
}

}  // namespace

void SimpleHarmonicMotion() {
  ProblemContext& ctx = Ctx();
  const int k = VariantMod(5) + 1;
  const double a = DrawAmplitude(), t = DrawPeriod();
  Oscillation o(a, t, ctx.Pi);
  switch (k) {
    case 1:
      ctx.ProbStatement = "A particle vibrates in simple harmonic motion with an amplitude of " + Sig4(o.A) +
                          "& m and a period of " + Sig4(o.T) + "& s. At &+It&-I& =& 0 its position is 0& m, "
                          "determine:&LF    &+Ba)&-B Position of the particle as a function of time.&LF"
                          "    &+Bb)&-B The frequency of the motion.&LF"
                          "    &+Bc)&-B The maximum velocity of the particle.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + o.Equation() + ",    &+Bb)&-B " + Sig4(o.f) + " Hz,    &+Bc)&-B " +
                         Sig4(o.VMax()) + " m/s.&LF";
      break;
    case 2: {
      const double phi = DrawPhase();
      o.DrawPosition();
      ctx.ProbStatement = "The position of a block is given by the expression  " + o.Equation(phi) +
                          "  where &+Ix&-I is in meters and &+It&-I is in seconds. Find:&LF"
                          "    &+Ba)&-B The frequency and period of the motion.&LF"
                          "    &+Bb)&-B The maximum velocity and maximum acceleration.&LF"
                          "    &+Bc)&-B The velocity of the block when its position is " + Sig4(o.x1) + " m.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.f) + " Hz,    " + Sig4(o.T) + " s,    &+Bb)&-B " +
                         Sig4(o.VMax()) + " m/s,    " + Sig4(o.AMax()) + " m/s^2,    &+Bc)&-B " + Sig4(o.u) +
                         " m/s.&LF";
      break;
    }
    case 3:
      o.ChoosePhase();
      ctx.ProbStatement = "An object executes simple harmonic motion with an amplitude of " + Sig4(o.A) +
                          "& m and a maximum speed of " + Sig4(o.VMax()) + "& m/s. " + o.StartsAt() +
                          "determine:&LF    &+Ba)&-B Frequency of the motion.&LF"
                          "    &+Bb)&-B Position of the object as a function of time.&LF"
                          "    &+Bc)&-B The maximum acceleration.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.f) + " Hz,    &+Bb)&-B " + o.Equation() + ",    &+Bc)&-B " +
                         Sig4(o.AMax()) + " m/s^2.&LF";
      break;
    case 4:
      o.ChoosePhase();
      o.DrawPosition();
      ctx.ProbStatement = "A particle vibrates in simple harmonic motion with a maximum velocity of " + Sig4(o.VMax()) +
                          "& m/s and a maximum acceleration of " + Sig4(o.AMax()) + "& m/s^2. " +
                          "At &+It&-I& =& 0 its position is " + o.X0 + "& m, find out:&LF" +
                          "    &+Ba)&-B Frequency and angular frequency.&LF"
                          "    &+Bb)&-B Amplitude of the motion.&LF"
                          "    &+Bc)&-B Position of the particle as a function of time.&LF"
                          "    &+Bd)&-B The velocity of the particle when its position is " + Sig4(o.x1) + " m.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.f) + " Hz,    " + Sig4(o.w) + " rad/s,    &+Bb)&-B " +
                         Sig4(o.A) + " m&LF&SP=10: &+Bc)&-B " + o.Equation() + ",    &+Bd)&-B " + Sig4(o.u) +
                         " m/s.&LF";
      break;
    default: {
      const double phi = DrawPhase();
      const std::string velocity =
          "&+Iv(t)&-I& =& " + Sig3(o.VMax()) + "& cos(" + o.W + "&+It&-I& +& " + Sig4(phi) + ")";
      ctx.ProbStatement = "The velocity of a block is given by the expression " + velocity +
                          " where &+Iv&-I is in meters/seconds and &+It&-I is in seconds. Determine:&LF"
                          "    &+Ba)&-B The frequency and the amplitude of the motion.&LF"
                          "    &+Bb)&-B Position of the block as a function of time.&LF"
                          "    &+Bc)&-B The maximum acceleration of the block.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.f) + " Hz,    " + Sig4(o.A) + " m,    &+Bb)&-B " +
                         o.Equation(phi) + ",    &+Bc)&-B " + Sig4(o.AMax()) + " m/s^2.&LF";
      break;
    }
  }
}

void SpringAndPendulum() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const int k = VariantMod(8) + 1;
  const auto length = [&](double t) { return (t * t * g / 4) / std::pow(pi, 2); };
  SpringMass d = DrawSpringMass();
  if (k >= 7)
    kit::RedrawUntil([&] {
      if (0.2 * length(d.T) >= d.A) return true;
      d = DrawSpringMass();
      return false;
    });
  Oscillation o(d.A, d.T, pi);
  const double m = d.m, ks = o.w * o.w * m / 1000, L = length(o.T), fmax = o.A * ks;
  o.ChoosePhase();
  const std::string X = o.Equation();
  switch (k) {
    case 1:
      ctx.ProbStatement = ArticleForNumber(m, true) + Sig4(m) +
                          "-g block attached to a spring vibrates in simple harmonic motion with an amplitude of " +
                          Sig4(o.A) + "& m and a period of " + Sig4(o.T) + "& s. " + o.StartsAt() +
                          "determine:&LF    &+Ba)&-B Force constant of the spring.&LF"
                          "    &+Bb)&-B Position of the block as a function of time.&LF"
                          "    &+Bc)&-B Maximum force of the spring.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(ks) + " N/m,    &+Bb)&-B " + X + ",    &+Bc)&-B " + Sig4(fmax) +
                         " N.&LF";
      break;
    case 2:
      ctx.ProbStatement = "The force constant of a spring is " + Sig4(ks) +
                          "& N/m. A particle is attached to the spring and vibrates in simple harmonic motion with an "
                          "amplitude of " + Sig4(o.A) + "& m and a frequency of " + Sig4(o.f) + "& Hz. " +
                          o.StartsAt() + "find:&LF    &+Ba)&-B The mass of the particle.&LF"
                          "    &+Bb)&-B Position of the particle as a function of time.&LF"
                          "    &+Bc)&-B Maximum force of the spring.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(m) + " g,    &+Bb)&-B " + X + ",    &+Bc)&-B " + Sig4(fmax) +
                         " N.&LF";
      break;
    case 3:
      ctx.ProbStatement = "An object of " + Sig4(m) + "& g is attached to a spring with a force constant of " +
                          Sig4(ks) + "& N/m and vibrates in simple harmonic motion with an amplitude of " + Sig4(o.A) +
                          "& m. " + o.StartsAt() + "determine:&LF    &+Ba)&-B Frequency of the motion.&LF"
                          "    &+Bb)&-B Position of the object as a function of time.&LF"
                          "    &+Bc)&-B Maximum velocity of the object.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.f) + " Hz,    &+Bb)&-B " + X + ",    &+Bc)&-B " +
                         Sig4(o.VMax()) + " m/s.&LF";
      break;
    case 4:
      ctx.ProbStatement = "A block of " + Sig4(m) +
                          "& g is attached to a spring and vibrates in simple harmonic motion with an amplitude of " +
                          Sig4(o.A) + "& m. Its velocity at equilibrium position is " + Sig4(o.VMax()) +
                          "& m/s and at &+It&-I& =& 0 its position is " + o.X0 + "& m, find:&LF" +
                          "    &+Ba)&-B Period of the motion.&LF    &+Bb)&-B Force constant of the spring.&LF"
                          "    &+Bc)&-B Position of the block as a function of time.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.T) + " s,    &+Bb)&-B " + Sig4(ks) + " N/m,    &+Bc)&-B " + X +
                         ".&LF";
      break;
    case 5:
      ctx.ProbStatement = "A particle of " + Sig4(m) +
                          "& g is attached to a spring and vibrates in simple harmonic motion with a frequency of " +
                          Sig4(o.f) + "& Hz. Its maximum velocity is " + Sig4(o.VMax()) +
                          "& m/s and at &+It&-I& =& 0 its position is " + o.X0 + "& m, determine:&LF" +
                          "    &+Ba)&-B Amplitude of the motion.&LF    &+Bb)&-B Force constant of the spring.&LF"
                          "    &+Bc)&-B Position of the particle as a function of time.&LF"
                          "    &+Bd)&-B Maximum force of the spring.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.A) + " m,    &+Bb)&-B " + Sig4(ks) + " N/m,    &+Bc)&-B " + X +
                         ",    &+Bd)&-B " + Sig4(fmax) + " N.&LF";
      break;
    case 6:
      ctx.ProbStatement = "We have an object of mass " + Sig4(m) +
                          "& g attached to a spring. The object vibrates in simple harmonic motion. "
                          "Its position is given by the expression  " + X +
                          "  where &+Ix&-I is in meters and &+It&-I is in seconds. Find:&LF"
                          "    &+Ba)&-B Force constant of the spring.&LF    &+Bb)&-B Maximum velocity of the object.&LF"
                          "    &+Bc)&-B Maximum force of the spring.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(ks) + " N/m,    &+Bb)&-B " + Sig4(o.VMax()) +
                         " m/s,    &+Bc)&-B " + Sig4(fmax) + " N.&LF";
      break;
    case 7:
      o.DrawPosition();
      ctx.ProbStatement = "The position of the &+Ibob&-I of a simple pendulum is given by the expression  " + X +
                          "  where &+Ix&-I is in meters and &+It&-I is in seconds. If &+Ig&-I& =& 9&.8& m/s^2, "
                          "determine:&LF    &+Ba)&-B Frequency of the motion.&LF    &+Bb)&-B Length of the pendulum.&LF"
                          "    &+Bc)&-B Velocity of the &+Ibob&-I when its position is " + Sig4(o.x1) + " m.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.f) + " Hz,    &+Bb)&-B " + Sig4(L) + " m,    &+Bc)&-B " +
                         Sig4(o.u) + " m/s.&LF";
      break;
    default:
      ctx.ProbStatement = "A simple pendulum has a length of " + Sig4(L) +
                          "& m. The pendulum moves in simple harmonic motion with an amplitude of " + Sig4(o.A) +
                          "& m. At &+It&-I& =& 0 its position is " + o.X0 +
                          "& m and &+Ig&-I& =& 9&.8& m/s^2, find:&LF    &+Ba)&-B Period of the motion.&LF"
                          "    &+Bb)&-B Position of the &+Ibob&-I as a function of time.&LF"
                          "    &+Bc)&-B Maximum velocity of the &+Ibob&-I.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.T) + " s,    &+Bb)&-B " + X + ",    &+Bc)&-B " +
                         Sig4(o.VMax()) + " m/s.&LF";
      break;
  }
}

void SpringOscillatorEnergy() {
  ProblemContext& ctx = Ctx();
  const int k = VariantMod(5) + 1;
  const SpringMass d = DrawSpringMass();
  Oscillation o(d.A, d.T, ctx.Pi);
  const double m = d.m, ks = o.w * o.w * m / 1000, e = ks * 0.5 * o.A * o.A;
  o.ChoosePhase();
  const std::string X = o.Equation();
  if (k == 2 || k == 3 || k == 5) o.x1 = Draw(20, 80, 1) / 100 * o.A;
  const double kinetic = (o.A * o.A - o.x1 * o.x1) * (ks * 0.5), potential = ks * 0.5 * o.x1 * o.x1;
  const std::string energies = Sig4(kinetic) + " J,  " + Sig4(potential) + " J,  " + Sig4(e) + " J";
  switch (k) {
    case 1:
      ctx.ProbStatement = "A particle of " + Sig4(m) + "& g is attached to a spring with a force constant of " +
                          Sig4(ks) + "& N/m and vibrates in simple harmonic motion with an amplitude of " + Sig4(o.A) +
                          "& m. " + o.StartsAt() + "determine:&LF    &+Ba)&-B Frequency of the motion.&LF"
                          "    &+Bb)&-B Position of the particle as a function of time.&LF"
                          "    &+Bc)&-B The mechanical energy of the system.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(o.f) + " Hz,    &+Bb)&-B " + X + ",    &+Bc)&-B " + Sig4(e) +
                         " J.&LF";
      break;
    case 2:
      ctx.ProbStatement = "A hanging spring stretches by " + Sig4(m * g / 1000 / ks * 100) + "& cm when a block of mass " +
                          Sig4(m) + "& g is hung on it at rest. In this situation, we define its position as "
                          "&+Ix&-I& =& 0. The block is pulled down an additional " + Sig4(o.A * 100) +
                          "& cm and released from rest to oscillate. Find:&LF"
                          "    &+Ba)&-B Force constant of the spring.&LF"
                          "    &+Bb)&-B Kinetic energy, potential energy, and mechanical energy when the position is " +
                          Sig4(o.x1) + " m.&LF    &+Bc)&-B Maximum velocity of the block.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(ks) + " N/m,    &+Bb)&-B " + energies + ",       &+Bc)&-B " +
                         Sig4(o.VMax()) + " m/s.&LF";
      break;
    case 3:
      ctx.ProbStatement = "An object of " + Sig4(m) +
                          "& g is attached to a spring and vibrates in simple harmonic motion with an amplitude of " +
                          Sig4(o.A) + "& m and a frequency of " + Sig4(o.f) + "& Hz. " + o.StartsAt() +
                          "determine:&LF    &+Ba)&-B Force constant of the spring.&LF"
                          "    &+Bb)&-B Position of the object as a function of time.&LF"
                          "    &+Bc)&-B Kinetic energy, potential energy, and mechanical energy when the position is " +
                          Sig4(o.x1) + " m.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(ks) + " N/m,    &+Bb)&-B " + X + ",    &+Bc)&-B " + energies +
                         ".&LF";
      break;
    case 4:
      ctx.ProbStatement = ArticleForNumber(m, true) + Sig4(m) +
                          "-g particle attached to a spring vibrates in simple harmonic motion. The position of the "
                          "particle is given by the expression  " + X +
                          "  where &+Ix&-I is in meters and &+It&-I is in seconds. Find:&LF"
                          "    &+Ba)&-B Force constant of the spring.&LF    &+Bb)&-B Frequency of the motion.&LF"
                          "    &+Bc)&-B Velocity at the equilibrium position.&LF"
                          "    &+Bd)&-B Mechanical energy of the system.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(ks) + " N/m,    &+Bb)&-B " + Sig4(o.f) + " Hz,    &+Bc)&-B " +
                         Sig4(o.VMax()) + " m/s,    &+Bd)&-B " + Sig4(e) + " J.&LF";
      break;
    default:
      ctx.ProbStatement = "We have a block of " + Sig4(m) +
                          "& g attached to a spring. The block vibrates in simple harmonic motion with an amplitude "
                          "of " + Sig4(o.A) + "& m and a maximum velocity of " + Sig4(o.VMax()) + "& m/s. " +
                          o.StartsAt() + "determine:&LF    &+Ba)&-B Force constant of the spring.&LF"
                          "    &+Bb)&-B Position of the block as a function of time.&LF"
                          "    &+Bc)&-B Kinetic energy when the position of the block is " + Sig4(o.x1) + " m.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(ks) + " N/m,    &+Bb)&-B " + X + ",    &+Bc)&-B " +
                         Sig4(kinetic) + " J.&LF";
      break;
  }
}

}  // namespace earlier::vos
