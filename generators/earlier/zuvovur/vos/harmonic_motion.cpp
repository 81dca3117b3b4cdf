// Types 1 to 3: a particle in simple harmonic motion, a mass on a spring or a
// simple pendulum, and the energy of a spring oscillator. The three build
// their amplitude, period, equation and starting position the same way.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"

namespace earlier::vos {

namespace markup = kit::markup;
using kit::LabelForm;
using kit::Printed;
using kit::QuestionLabel;

namespace {

// Gravitational acceleration in m/s^2; the pendulum statements print the same 9.8, so the answers
// worked with it match what the reader is told.
constexpr double g = 9.8;

// 0.15 to 4.95 m, never exactly 1.
double DrawAmplitude() {
  // Scales the drawn whole number to metres in hundredths; for example a draw of 237 gives 2.37 m.
  const double a = Draw(15, 495, 1) / 100;
  // A draw of exactly 1 m is replaced by 2 m rather than drawn again, so no extra draw is made.
  return a == 1 ? 2 : a;
}

// 0.05 to 9 s, or on a coin 0.05 to 0.9 s.
double DrawPeriod() {
  // This first draw, in thousandths of a second, is always made, even when the coin below replaces
  // it; 1250 gives 1.25 s.
  double t = Draw(50, 9000, 10) / 1000;
  // On the coin the period is drawn again from the shorter range and overwrites the first, so that
  // path makes both draws.
  if (CoinAbove(0.5)) t = Draw(50, 900, 10) / 1000;
  return t;
}

// The motion's numbers and texts.
struct Oscillation {
  // π as the problem context supplies it; every 2π in the struct is Pi + Pi, so the answers follow
  // that value.
  double Pi = 0;
  // Amplitude in m, period in s, frequency in Hz and angular frequency in rad/s; the constructor
  // and Worked keep them consistent, f = 1 / T and w = 2π f.
  double A = 0, T = 0, f = 0, w = 0;
  std::string W;                  // ω before t, left out when it prints 1
  std::string Phase;              // the starting phase
  double Sine = 0;                // its sine: the start as a part of the amplitude
  double x1 = 0;                  // a position asked about

  // Derives f and ω from the drawn period: with T = 0.5 s, f = 2 Hz and, if Pi is 3.1416, ω ≈
  // 12.57 rad/s; SetOmega also builds the ω text W.
  Oscillation(double amplitude, double period, double pi) : Pi(pi), A(amplitude), T(period) {
    f = 1 / T;
    SetOmega((pi + pi) * f);
  }
  // The motion a reader works out from printed numbers: its amplitude and
  // angular frequency; the starting phase and position stay.
  Oscillation Worked(double amplitude, double omega) const {
    // Starts from a full copy, so the phase, its sine and x1 carry over into the worked motion
    // unchanged.
    Oscillation o = *this;
    o.A = amplitude;
    o.SetOmega(omega);
    // ω is set first and f and T are derived from it, so both follow the worked ω, not the drawn
    // period; with ω = 12.57 and Pi 3.1416, f ≈ 2.0 Hz and T ≈ 0.5 s.
    o.f = omega / (Pi + Pi);
    o.T = 1 / o.f;
    return o;
  }
  // The same with the printed amplitude, ω from the printed law, from the
  // maximum speed (ω = vmax / A), the frequency (ω = 2π f) or a spring's
  // constant k in N/m with the mass in grams (ω = √(k / m)).
  Oscillation FromLaw() const { return Worked(A, Printed(w, 4).Value); }
  // Divides the printed maximum speed by the amplitude as held; with vmax printed 6.283 m/s and A
  // = 0.5 m, ω ≈ 12.57 rad/s.
  Oscillation FromMaxSpeed() const { return Worked(A, Printed(VMax(), 4).Value / A); }
  // The printed frequency, not the drawn one, feeds ω; the amplitude stays as drawn.
  Oscillation FromFrequency() const { return Worked(A, (Pi + Pi) * Printed(f, 4).Value); }
  Oscillation FromSpring(double k, double grams) const {
    // Multiplying by 1000 and dividing by the mass in grams is dividing k by the mass in kg: k
    // printed 20 N/m with 500 g gives √40 ≈ 6.325 rad/s.
    return Worked(A, std::sqrt(Printed(k, 4).Value * 1000 / grams));
  }
  // The force constant in N/m that gives the motion to a mass in grams: k = ω^2 m.
  double SpringConstant(double grams) const { return w * w * grams / 1000; }
  // The constructor and Worked both set ω through here, so W always matches w.
  void SetOmega(double omega) {
    w = omega;
    W = kit::Figures(w, 4);
    // A text of exactly "1" becomes empty so the law reads sin(t …); any other text gets the "& "
    // joiner appended, the same joiner the other parts of the law use.
    W = W == "1" ? "" : W + "& ";
  }
  // None, π/6 or, on a second coin, π/2.
  void ChoosePhase() {
    // The two coins are independent; when neither comes up, Phase stays empty and Sine 0, which is
    // the start at 0 m that X0 prints.
    if (CoinAbove(0.5)) {
      Phase = "& +& &pi/6";
      Sine = 0.5;
    }
    // This second coin overrides the first, so when both come up the phase is π/2 and the start is
    // the full printed amplitude.
    if (CoinAbove(0.5)) {
      Phase = "& +& &pi/2";
      Sine = 1;
    }
  }
  // The amplitude as the law prints it.
  Printed Amplitude() const { return Printed(A, 4); }
  // The position at t = 0 that the phase gives on that printed amplitude, so
  // that a reader who works the phase from the start and the amplitude gets it.
  std::string X0() const { return Sine == 0 ? "0" : kit::Figures(Amplitude().Value * Sine, 4); }
  // Draws the asked position as 20% to 80% of the amplitude, so it lies inside the drawn motion
  // and SpeedAt's root stays real for that A; for A = 2.5 m and a draw of 40, x1 = 1 m.
  void DrawPosition() { x1 = Draw(20, 80, 1) / 100 * A; }
  // Speed at position x from v = ω√(A² − x²): A = 0.5 m, x = 0.3 m and ω = 4 rad/s give 4 × 0.4 =
  // 1.6 m/s.
  double SpeedAt(double x) const { return std::sqrt(A * A - x * x) * w; }
  // Speed at the centre, ωA; with ω = 4 rad/s and A = 0.5 m, 2 m/s.
  double VMax() const { return w * A; }
  // Acceleration at the turning points, ω²A; the same numbers give 8 m/s^2.
  double AMax() const { return w * A * w; }
  // The position law with the printed amplitude, W (empty when ω prints as 1) and the phase text
  // from ChoosePhase, which is empty when no phase was chosen.
  std::string Equation() const {
    return markup::Italic("x(t)") + "& =& " + Amplitude().Text + "& sin(" + W + markup::Italic("t") + Phase + ")";
  }
  // Overload for a numeric phase in radians from DrawPhase; it ignores Phase and prints phi to
  // four figures after its own plus sign.
  std::string Equation(double phi) const {
    return markup::Italic("x(t)") + "& =& " + Amplitude().Text + "& sin(" + W + markup::Italic("t") + "& +& " +
           kit::Figures(phi, 4) + ")";
  }
  // A clause for the statement that ends in a comma and a space, so the caller appends its own
  // verb such as "determine:"; X0 uses the printed amplitude.
  std::string StartsAt() const { return "At " + markup::Italic("t") + "& =& 0 its position is " + X0() + "& m, "; }
};

// A phase in radians from 1.0 to 5.0 in tenths, printed in a law; only the equation answers repeat
// it and no number is worked from it.
double DrawPhase() { return Draw(10, 50, 1) / 10; }

// A mass in grams with its spring, drawn in the order amplitude, mass, period.
struct SpringMass {
  // Amplitude in m, mass in grams and period in s; the mass stays in grams and the code divides by
  // 1000 wherever kg is needed.
  double A, m, T;
};
SpringMass DrawSpringMass() {
  SpringMass s{};
  s.A = DrawAmplitude();
  // Scaled down by ten: a draw of 1250 gives 125 g.
  s.m = Draw(20, 4000, 10) / 10;
  s.T = DrawPeriod();
  return s;
}

}  // namespace

// Fills the context's statement and solution for one of five variants; variant 1 answers from the
// drawn motion, and the others answer from a worked copy built from the numbers the statement
// prints.
void SimpleHarmonicMotion() {
  ProblemContext& ctx = Ctx();
  // k selects the variant; cases 1 to 4 are listed and every other value takes the velocity-law
  // problem in the default.
  const int k = VariantMod(5) + 1;
  // Drawn before the switch, so every variant makes the amplitude and period draws first, in this
  // order.
  const double a = DrawAmplitude(), t = DrawPeriod();
  Oscillation o(a, t, ctx.Pi);
  switch (k) {
    case 1:
      // No phase is chosen here, so the printed start of 0 m matches the law answered in (a),
      // which has no phase term.
      ctx.ProbStatement = "A particle vibrates in simple harmonic motion with an amplitude of " + kit::Figures(o.A, 4) +
                          "& m and a period of " + kit::Figures(o.T, 4) + "& s. At " + markup::Italic("t") +
                          "& =& 0 its position is 0& m, determine:" +
                          kit::LetteredQuestions()
                              .Ask("Position of the particle as a function of time.")
                              .Ask("The frequency of the motion.")
                              .Ask("The maximum velocity of the particle.")
                              .Close();
      // Answers come from o itself, since the statement prints the drawn amplitude and period
      // directly.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(o.Equation())
                             .Next(kit::Figures(o.f, 4) + " Hz")
                             .Next(kit::Figures(o.VMax(), 4) + " m/s")
                             .Close();
      break;
    case 2: {
      // The phase only appears in the law; no answer is worked from it.
      const double phi = DrawPhase();
      // x1 is drawn against the drawn amplitude, which FromLaw keeps, so the asked position lies
      // inside the motion.
      o.DrawPosition();
      ctx.ProbStatement = "The position of a block is given by the expression  " + o.Equation(phi) + "  where " +
                          markup::Italic("x") + " is in meters and " + markup::Italic("t") + " is in seconds. Find:" +
                          kit::LetteredQuestions()
                              .Ask("The frequency and period of the motion.")
                              .Ask("The maximum velocity and maximum acceleration.")
                              .Ask("The velocity of the block when its position is " + kit::Figures(o.x1, 4) + " m.")
                              .Close();
      // Answers follow ω as printed in the law: a law showing ω = 12.57 gives f = 12.57 / 2π, not
      // the drawn 1 / T.
      const Oscillation p = o.FromLaw();
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.f, 4) + " Hz")
                             .Also(kit::Figures(p.T, 4) + " s")
                             .Next(kit::Figures(p.VMax(), 4) + " m/s")
                             .Also(kit::Figures(p.AMax(), 4) + " m/s^2")
                             .Next(kit::Figures(p.SpeedAt(Printed(o.x1, 4).Value), 4) + " m/s")
                             .Close();
      break;
    }
    case 3: {
      // The phase is picked before StartsAt, so the printed start and the law in (b) share it.
      o.ChoosePhase();
      ctx.ProbStatement = "An object executes simple harmonic motion with an amplitude of " + kit::Figures(o.A, 4) +
                          "& m and a maximum speed of " + kit::Figures(o.VMax(), 4) + "& m/s. " + o.StartsAt() +
                          "determine:" +
                          kit::LetteredQuestions()
                              .Ask("Frequency of the motion.")
                              .Ask("Position of the object as a function of time.")
                              .Ask("The maximum acceleration.")
                              .Close();
      // ω comes from the printed maximum speed over the amplitude, the only route the statement
      // leaves the reader.
      const Oscillation p = o.FromMaxSpeed();
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.f, 4) + " Hz")
                             .Next(p.Equation())
                             .Next(kit::Figures(p.AMax(), 4) + " m/s^2")
                             .Close();
      break;
    }
    case 4: {
      // The phase is picked before Worked, so the worked copy p inherits it and p.X0 prints the
      // start on the worked amplitude.
      o.ChoosePhase();
      o.DrawPosition();
      // ω = amax / vmax and A = vmax / ω from the two printed maxima; the start
      // is on that amplitude.
      const Printed vmax(o.VMax(), 4), amax(o.AMax(), 4);
      // Example: vmax printed 2 m/s and amax 8 m/s^2 give ω = 4 rad/s and A = 2 / 4 = 0.5 m.
      const double omega = amax.Value / vmax.Value;
      const Oscillation p = o.Worked(vmax.Value / omega, omega);
      // The start is printed from p, not o, because the reader's amplitude is the one worked from
      // the two maxima.
      ctx.ProbStatement = "A particle vibrates in simple harmonic motion with a maximum velocity of " + vmax.Text +
                          "& m/s and a maximum acceleration of " + amax.Text + "& m/s^2. At " + markup::Italic("t") +
                          "& =& 0 its position is " + p.X0() + "& m, find out:" +
                          kit::LetteredQuestions()
                              .Ask("Frequency and angular frequency.")
                              .Ask("Amplitude of the motion.")
                              .Ask("Position of the particle as a function of time.")
                              .Ask("The velocity of the particle when its position is " + kit::Figures(o.x1, 4) + " m.")
                              .Close();
      // Laid out with QuestionLabel instead of kAnswers: (a) holds two values, and (a) with (b)
      // share the first group, (c) with (d) the second.
      ctx.ProbSolution = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + kit::Figures(p.f, 4) + " Hz,    " +
                         kit::Figures(p.w, 4) + " rad/s,    " + QuestionLabel('b', LabelForm::Space) +
                         kit::Figures(p.A, 4) + " m&LF&SP=10: " + QuestionLabel('c', LabelForm::Space) + p.Equation() +
                         ",    " + QuestionLabel('d', LabelForm::Space) +
                         kit::Figures(p.SpeedAt(Printed(o.x1, 4).Value), 4) + " m/s.&LF";
      break;
    }
    // The velocity law cos(ωt + φ) is the derivative form of the position law sin(ωt + φ) with the
    // same φ, so (b) reuses phi.
    default: {
      const double phi = DrawPhase();
      // The peak velocity is printed to three figures, not four, and the amplitude in (a) is
      // worked from that three-figure value.
      const Printed vmax(o.VMax(), 3);
      // Reuses W, so ω prints the same way as in the position law and is dropped when it prints as
      // 1.
      const std::string velocity = markup::Italic("v(t)") + "& =& " + vmax.Text + "& cos(" + o.W + markup::Italic("t") +
                                   "& +& " + kit::Figures(phi, 4) + ")";
      ctx.ProbStatement = "The velocity of a block is given by the expression " + velocity + " where " +
                          markup::Italic("v") + " is in meters/seconds and " + markup::Italic("t") +
                          " is in seconds. Determine:" +
                          kit::LetteredQuestions()
                              .Ask("The frequency and the amplitude of the motion.")
                              .Ask("Position of the block as a function of time.")
                              .Ask("The maximum acceleration of the block.")
                              .Close();
      // ω from the printed law, A = vmax / ω with its three-figure maximum.
      const double omega = Printed(o.w, 4).Value;
      // Example: vmax printed 2.51 m/s and ω 5.02 rad/s give A = 0.5 m, and f and T follow from ω.
      const Oscillation p = o.Worked(vmax.Value / omega, omega);
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.f, 4) + " Hz")
                             .Also(kit::Figures(p.A, 4) + " m")
                             .Next(p.Equation(phi))
                             .Next(kit::Figures(p.AMax(), 4) + " m/s^2")
                             .Close();
      break;
    }
  }
}

// Eight variants on one drawn spring and mass: 1 to 6 are spring problems and 7 and the default
// are pendulum problems, all sharing the drawn motion, its spring constant, pendulum length and
// law X.
void SpringAndPendulum() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  // k selects the variant; cases 1 to 7 are listed and every other value takes the printed-length
  // pendulum in the default.
  const int k = VariantMod(8) + 1;
  // Pendulum length from T = 2π√(ℓ / g), so ℓ = g T² / (4π²); T = 2 s gives 4 × 9.8 / 4 / π² ≈
  // 0.993 m.
  const auto length = [&](double t) { return (t * t * g / 4) / std::pow(pi, 2); };
  SpringMass d = DrawSpringMass();
  // Only the pendulum variants redraw: the lambda returns true to accept, or draws all three
  // fields again and returns false, until the amplitude is at most a fifth of the length.
  if (k >= 7)
    kit::RedrawUntil([&] {
      // Example: T = 2 s gives ℓ ≈ 0.993 m, so A must be at most 0.199 m; with amplitudes of at
      // least 0.15 m, periods below about 1.74 s cannot pass.
      if (0.2 * length(d.T) >= d.A) return true;
      d = DrawSpringMass();
      return false;
    });
  // Built only after the redraw, so the motion uses the accepted draw.
  Oscillation o(d.A, d.T, pi);
  // ks = ω² m with m in kg, L from the period and fmax = A ks, the spring force at the turning
  // points; ω = 10 rad/s, m = 200 g and A = 0.5 m give ks = 20 N/m and fmax = 10 N.
  const double m = d.m, ks = o.SpringConstant(m), L = length(o.T), fmax = o.A * ks;
  // The phase is chosen once, before X is built, so every variant's law and printed start share
  // it.
  o.ChoosePhase();
  const std::string X = o.Equation();
  switch (k) {
    // Mass, amplitude and period are printed as drawn, so the answers use ks, X and fmax directly.
    case 1:
      ctx.ProbStatement = ArticleForNumber(m, true) + kit::Figures(m, 4) +
                          "-g block attached to a spring vibrates in simple harmonic motion with an amplitude of " +
                          kit::Figures(o.A, 4) + "& m and a period of " + kit::Figures(o.T, 4) + "& s. " +
                          o.StartsAt() + "determine:" +
                          kit::LetteredQuestions()
                              .Ask("Force constant of the spring.")
                              .Ask("Position of the block as a function of time.")
                              .Ask("Maximum force of the spring.")
                              .Close();
      ctx.ProbSolution =
          kAnswers.Start().Next(kit::Figures(ks, 4) + " N/m").Next(X).Next(kit::Figures(fmax, 4) + " N").Close();
      break;
    case 2: {
      ctx.ProbStatement =
          "The force constant of a spring is " + kit::Figures(ks, 4) +
          "& N/m. A particle is attached to the spring and vibrates in simple harmonic motion with an amplitude of " +
          kit::Figures(o.A, 4) + "& m and a frequency of " + kit::Figures(o.f, 4) + "& Hz. " + o.StartsAt() + "find:" +
          kit::LetteredQuestions()
              .Ask("The mass of the particle.")
              .Ask("Position of the particle as a function of time.")
              .Ask("Maximum force of the spring.")
              .Close();
      // m = k / ω^2 with ω = 2π f, both printed.
      const Oscillation p = o.FromFrequency();
      // (a) is m = k / ω² in kg times 1000 for grams, with the printed k and the worked ω: 20 N/m
      // and 10 rad/s give 200 g; (c) is the drawn amplitude times the printed k.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(Printed(ks, 4).Value / (p.w * p.w) * 1000, 4) + " g")
                             .Next(p.Equation())
                             .Next(kit::Figures(o.A * Printed(ks, 4).Value, 4) + " N")
                             .Close();
      break;
    }
    case 3: {
      ctx.ProbStatement = "An object of " + kit::Figures(m, 4) +
                          "& g is attached to a spring with a force constant of " + kit::Figures(ks, 4) +
                          "& N/m and vibrates in simple harmonic motion with an amplitude of " + kit::Figures(o.A, 4) +
                          "& m. " + o.StartsAt() + "determine:" +
                          kit::LetteredQuestions()
                              .Ask("Frequency of the motion.")
                              .Ask("Position of the object as a function of time.")
                              .Ask("Maximum velocity of the object.")
                              .Close();
      // ω from the printed spring constant and the mass as drawn.
      const Oscillation p = o.FromSpring(ks, m);
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.f, 4) + " Hz")
                             .Next(p.Equation())
                             .Next(kit::Figures(p.VMax(), 4) + " m/s")
                             .Close();
      break;
    }
    case 4: {
      ctx.ProbStatement = "A block of " + kit::Figures(m, 4) +
                          "& g is attached to a spring and vibrates in simple harmonic motion with an amplitude of " +
                          kit::Figures(o.A, 4) + "& m. Its velocity at equilibrium position is " +
                          kit::Figures(o.VMax(), 4) + "& m/s and at " + markup::Italic("t") +
                          "& =& 0 its position is " + o.X0() + "& m, find:" +
                          kit::LetteredQuestions()
                              .Ask("Period of the motion.")
                              .Ask("Force constant of the spring.")
                              .Ask("Position of the block as a function of time.")
                              .Close();
      // ω from the printed maximum speed; the period in (a) and k = ω² m in (b) both follow that
      // worked ω.
      const Oscillation p = o.FromMaxSpeed();
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.T, 4) + " s")
                             .Next(kit::Figures(p.SpringConstant(m), 4) + " N/m")
                             .Next(p.Equation())
                             .Close();
      break;
    }
    case 5: {
      // ω = 2π f, A = vmax / ω; the start is on that amplitude.
      const double omega = (pi + pi) * Printed(o.f, 4).Value;
      // The start is printed from p, whose amplitude is the one the reader works out; f printed 2
      // Hz and vmax 2.513 m/s give ω ≈ 12.57 rad/s and A ≈ 0.2 m.
      const Oscillation p = o.Worked(Printed(o.VMax(), 4).Value / omega, omega);
      ctx.ProbStatement = "A particle of " + kit::Figures(m, 4) +
                          "& g is attached to a spring and vibrates in simple harmonic motion with a frequency of " +
                          kit::Figures(o.f, 4) + "& Hz. Its maximum velocity is " + kit::Figures(o.VMax(), 4) +
                          "& m/s and at " + markup::Italic("t") + "& =& 0 its position is " + p.X0() + "& m, determine:" +
                          kit::LetteredQuestions()
                              .Ask("Amplitude of the motion.")
                              .Ask("Force constant of the spring.")
                              .Ask("Position of the particle as a function of time.")
                              .Ask("Maximum force of the spring.")
                              .Close();
      // All four answers use the worked copy, so (d) is the worked amplitude times the worked
      // spring constant.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.A, 4) + " m")
                             .Next(kit::Figures(p.SpringConstant(m), 4) + " N/m")
                             .Next(p.Equation())
                             .Next(kit::Figures(p.A * p.SpringConstant(m), 4) + " N")
                             .Close();
      break;
    }
    case 6: {
      ctx.ProbStatement = "We have an object of mass " + kit::Figures(m, 4) +
                          "& g attached to a spring. The object vibrates in simple harmonic motion. Its position is "
                          "given by the expression  " +
                          X + "  where " + markup::Italic("x") + " is in meters and " + markup::Italic("t") +
                          " is in seconds. Find:" +
                          kit::LetteredQuestions()
                              .Ask("Force constant of the spring.")
                              .Ask("Maximum velocity of the object.")
                              .Ask("Maximum force of the spring.")
                              .Close();
      // ω read from the printed law; (c) multiplies the drawn amplitude, which FromLaw keeps, by
      // the worked spring constant.
      const Oscillation p = o.FromLaw();
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.SpringConstant(m), 4) + " N/m")
                             .Next(kit::Figures(p.VMax(), 4) + " m/s")
                             .Next(kit::Figures(o.A * p.SpringConstant(m), 4) + " N")
                             .Close();
      break;
    }
    case 7: {
      // The asked position is drawn only in this variant, within the amplitude that passed the
      // redraw.
      o.DrawPosition();
      ctx.ProbStatement = "The position of the " + markup::Italic("bob") +
                          " of a simple pendulum is given by the expression  " + X + "  where " + markup::Italic("x") +
                          " is in meters and " + markup::Italic("t") + " is in seconds. If " + markup::Italic("g") +
                          "& =& 9&.8& m/s^2, determine:" +
                          kit::LetteredQuestions()
                              .Ask("Frequency of the motion.")
                              .Ask("Length of the pendulum.")
                              .Ask("Velocity of the " + markup::Italic("bob") + " when its position is " +
                                   kit::Figures(o.x1, 4) + " m.")
                              .Close();
      const Oscillation p = o.FromLaw();  // ℓ = g / ω^2
      // Example: ω printed 3.130 rad/s gives ℓ = 9.8 / 9.797 ≈ 1.000 m; (c) uses the position as
      // printed.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.f, 4) + " Hz")
                             .Next(kit::Figures(g / (p.w * p.w), 4) + " m")
                             .Next(kit::Figures(p.SpeedAt(Printed(o.x1, 4).Value), 4) + " m/s")
                             .Close();
      break;
    }
    default: {
      // The length is printed to four figures, and the answers work ω from that printed value, not
      // from the drawn period.
      const Printed pendulum(L, 4);
      ctx.ProbStatement = "A simple pendulum has a length of " + pendulum.Text +
                          "& m. The pendulum moves in simple harmonic motion with an amplitude of " +
                          kit::Figures(o.A, 4) + "& m. At " + markup::Italic("t") + "& =& 0 its position is " + o.X0() +
                          "& m and " + markup::Italic("g") + "& =& 9&.8& m/s^2, find:" +
                          kit::LetteredQuestions()
                              .Ask("Period of the motion.")
                              .Ask("Position of the " + markup::Italic("bob") + " as a function of time.")
                              .Ask("Maximum velocity of the " + markup::Italic("bob") + ".")
                              .Close();
      const Oscillation p = o.Worked(o.A, std::sqrt(g / pendulum.Value));  // ω = √(g / ℓ)
      // Example: ℓ = 0.993 m gives ω ≈ 3.141 rad/s and T ≈ 2.000 s.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.T, 4) + " s")
                             .Next(p.Equation())
                             .Next(kit::Figures(p.VMax(), 4) + " m/s")
                             .Close();
      break;
    }
  }
}

// Five energy variants on one drawn spring and mass, with no redraw; the lambdas below turn a
// spring constant, the drawn amplitude and the printed position into kinetic, potential and
// mechanical energies.
void SpringOscillatorEnergy() {
  ProblemContext& ctx = Ctx();
  // k selects the variant; cases 1 to 4 are listed and every other value takes the default, which
  // asks for a kinetic energy at x1.
  const int k = VariantMod(5) + 1;
  const SpringMass d = DrawSpringMass();
  Oscillation o(d.A, d.T, ctx.Pi);
  // ks is the spring constant for the drawn ω and mass; the cases print it or work their own from
  // the printed numbers.
  const double m = d.m, ks = o.SpringConstant(m);
  // The phase is picked before X is built, so the law and the printed start agree.
  o.ChoosePhase();
  const std::string X = o.Equation();
  // Only variants 2, 3 and 5 ask about a position, so only they draw x1, as 20% to 80% of A; the
  // other variants never use it.
  if (k == 2 || k == 3 || k == 5) o.x1 = Draw(20, 80, 1) / 100 * o.A;
  // The energies at the printed position for a spring constant worked from the printed numbers.
  const double x1 = Printed(o.x1, 4).Value, A = o.A;
  // Kinetic energy ½k(A² − x²): k = 20 N/m, A = 0.5 m and x = 0.3 m give 10 × 0.16 = 1.6 J.
  const auto kinetic = [&](double spring) { return (A * A - x1 * x1) * (spring * 0.5); };
  // Total energy ½kA²; the same example gives 2.5 J.
  const auto mechanical = [&](double spring) { return spring * 0.5 * A * A; };
  // Kinetic, potential ½kx² and mechanical energy in that order; with the example, 1.6 J + 0.9 J =
  // 2.5 J, so the three add up for any spring constant passed in.
  const auto energies = [&](double spring) {
    return kit::Figures(kinetic(spring), 4) + " J,  " + kit::Figures(spring * 0.5 * x1 * x1, 4) + " J,  " +
           kit::Figures(mechanical(spring), 4) + " J";
  };
  switch (k) {
    case 1: {
      ctx.ProbStatement = "A particle of " + kit::Figures(m, 4) +
                          "& g is attached to a spring with a force constant of " + kit::Figures(ks, 4) +
                          "& N/m and vibrates in simple harmonic motion with an amplitude of " + kit::Figures(o.A, 4) +
                          "& m. " + o.StartsAt() + "determine:" +
                          kit::LetteredQuestions()
                              .Ask("Frequency of the motion.")
                              .Ask("Position of the particle as a function of time.")
                              .Ask("The mechanical energy of the system.")
                              .Close();
      // ω from the printed k and the drawn mass; the energy in (c) uses the printed k itself.
      const Oscillation p = o.FromSpring(ks, m);
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(p.f, 4) + " Hz")
                             .Next(p.Equation())
                             .Next(kit::Figures(mechanical(Printed(ks, 4).Value), 4) + " J")
                             .Close();
      break;
    }
    case 2: {
      // The static stretch mg / k in m, times 100 for cm: m = 200 g and k = 20 N/m give 0.196 N /
      // 20 = 0.0098 m, printed 0.98 cm.
      const Printed stretch(m * g / 1000 / ks * 100, 4);  // cm
      ctx.ProbStatement = "A hanging spring stretches by " + stretch.Text + "& cm when a block of mass " +
                          kit::Figures(m, 4) +
                          "& g is hung on it at rest. In this situation, we define its position as " +
                          markup::Italic("x") + "& =& 0. The block is pulled down an additional " +
                          kit::Figures(o.A * 100, 4) + "& cm and released from rest to oscillate. Find:" +
                          kit::LetteredQuestions()
                              .Ask("Force constant of the spring.")
                              .Ask("Kinetic energy, potential energy, and mechanical energy when the position is " +
                                   kit::Figures(o.x1, 4) + " m.")
                              .Ask("Maximum velocity of the block.")
                              .Close();
      // k = m g / stretch from the printed stretch in cm; vmax = A √(k / m).
      const double spring = m * g / 1000 / (stretch.Value / 100);
      // (a) reverses the stretch, 0.196 N / 0.0098 m = 20 N/m; (c) is vmax = A√(k / m) with m in
      // kg, so 20 N/m, 200 g and A = 0.5 m give 0.5 × 10 = 5 m/s.
      ctx.ProbSolution = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + kit::Figures(spring, 4) + " N/m,    " + QuestionLabel('b', LabelForm::Space) +
                         energies(spring) + ",       " + QuestionLabel('c', LabelForm::Space) + kit::Figures(A * std::sqrt(spring * 1000 / m), 4) +
                         " m/s.&LF";
      break;
    }
    case 3: {
      ctx.ProbStatement = "An object of " + kit::Figures(m, 4) +
                          "& g is attached to a spring and vibrates in simple harmonic motion with an amplitude of " +
                          kit::Figures(o.A, 4) + "& m and a frequency of " + kit::Figures(o.f, 4) + "& Hz. " +
                          o.StartsAt() + "determine:" +
                          kit::LetteredQuestions()
                              .Ask("Force constant of the spring.")
                              .Ask("Position of the object as a function of time.")
                              .Ask("Kinetic energy, potential energy, and mechanical energy when the position is " +
                                   kit::Figures(o.x1, 4) + " m.")
                              .Close();
      const Oscillation p = o.FromFrequency();
      // k = ω² m with ω from the printed frequency; the energies in (c) use this worked k, not ks.
      const double spring = p.SpringConstant(m);
      ctx.ProbSolution =
          kAnswers.Start().Next(kit::Figures(spring, 4) + " N/m").Next(p.Equation()).Next(energies(spring)).Close();
      break;
    }
    case 4: {
      ctx.ProbStatement = ArticleForNumber(m, true) + kit::Figures(m, 4) +
                          "-g particle attached to a spring vibrates in simple harmonic motion. The position of the "
                          "particle is given by the expression  " +
                          X + "  where " + markup::Italic("x") + " is in meters and " + markup::Italic("t") +
                          " is in seconds. Find:" +
                          kit::LetteredQuestions()
                              .Ask("Force constant of the spring.")
                              .Ask("Frequency of the motion.")
                              .Ask("Velocity at the equilibrium position.")
                              .Ask("Mechanical energy of the system.")
                              .Close();
      const Oscillation p = o.FromLaw();
      // k from the ω in the printed law; the mechanical energy uses it with the drawn amplitude.
      const double spring = p.SpringConstant(m);
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(spring, 4) + " N/m")
                             .Next(kit::Figures(p.f, 4) + " Hz")
                             .Next(kit::Figures(p.VMax(), 4) + " m/s")
                             .Next(kit::Figures(mechanical(spring), 4) + " J")
                             .Close();
      break;
    }
    default: {
      ctx.ProbStatement =
          "We have a block of " + kit::Figures(m, 4) +
          "& g attached to a spring. The block vibrates in simple harmonic motion with an amplitude of " +
          kit::Figures(o.A, 4) + "& m and a maximum velocity of " + kit::Figures(o.VMax(), 4) + "& m/s. " +
          o.StartsAt() + "determine:" +
          kit::LetteredQuestions()
              .Ask("Force constant of the spring.")
              .Ask("Position of the block as a function of time.")
              .Ask("Kinetic energy when the position of the block is " + kit::Figures(o.x1, 4) + " m.")
              .Close();
      // ω from the printed maximum speed; (c) is the kinetic energy at the printed x1 for the
      // worked k.
      const Oscillation p = o.FromMaxSpeed();
      const double spring = p.SpringConstant(m);
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(spring, 4) + " N/m")
                             .Next(p.Equation())
                             .Next(kit::Figures(kinetic(spring), 4) + " J")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::vos
