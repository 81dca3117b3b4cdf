// Type 4, a harmonic wave travelling along the X axis: its numbers, its
// equation and phase differences, each quantity in the unit its size calls
// for. Type 8, the Doppler effect for sound.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"

namespace earlier::vos {

namespace {


// Metres, or cm below 1 m, or mm below 1 cm.
std::string Length(double x) {
  if (x < 0.01) return Sig4(x * 1000) + "& mm";
  if (x < 1) return Sig4(x * 100) + "& cm";
  return Sig4(x) + "& m";
}
// Seconds, or ms below 0.1 s, or µs below 1 ms.
std::string Time(double t) {
  if (t < 0.001) return Sig4(t * 1000000) + "& µs";
  if (t < 0.1) return Sig4(t * 1000) + "& ms";
  return Sig4(t) + "& s";
}
std::string Frequency(double f) { return f > 5000 ? Sig4(f / 1000) + "& kHz" : Sig4(f) + "& Hz"; }
std::string Speed(double v) { return v > 5000 ? Sig4(v / 1000) + "& km/s" : Sig4(v) + "& m/s"; }

}  // namespace

void TravellingWaves() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const int k = VariantMod(7) + 1;
  double a = Draw(60, 9000, 5) / 1000;
  if (CoinAbove(0.5)) a = Draw(5, 99, 1) / 1000;
  if (a == 1) a = 2;
  double f = Draw(20, 30000, 10);
  if (CoinAbove(0.5)) f = Draw(10, 1000, 5);
  const double lambda = Draw(5, 1000, 5) / 100;
  const bool negative = CoinAbove(0.8);
  const std::string direction = negative ? "negative" : "positive";
  const double t = 1 / f, w = (pi + pi) * f, kw = (pi + pi) / lambda, v = f * lambda, vmax = w * a;
  std::string W = Sig4(w);
  W = W == "1" ? "" : W + "& ";
  const std::string Y = "&+Iy(x,t)&-I& =& " + Sig4(a) + "& sin(&+I" + W + "t" + (negative ? "& +& " : "& -& ") +
                        Sig4(kw) + "& x)&-I";
  const double d = Draw(20, 80, 1) / 100 * lambda;
  double tau = Draw(20, 80, 1) / 100 * t;
  const double dx = ((pi + pi) / lambda) * d, dt = ((pi + pi) / t) * tau;
  const std::string AT = Length(a), FT = Frequency(f), TT = Time(t), VT = Speed(v), VMT = Speed(vmax), DT = Length(d);
  std::string tauT = Time(tau);
  const std::string along = " direction of the X axis";
  const char* const kEquation = "Equation of the wave as a function of position and time.&LF";
  switch (k) {
    case 1:
      ctx.ProbStatement = "<1> A one-dimensional wave travels in the " + direction + along + " with an amplitude of " +
                          AT + ", a frequency of " + FT + " and a phase (propagation) velocity of " + VT +
                          ". Calculate:&LF    &+Ba)&-B Wavelength.&LF    &+Bb)&-B Pulsatance or angular frequency.&LF"
                          "    &+Bc)&-B " + kEquation;
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(lambda) + " m,    &+Bb)&-B " + Sig4(w) + " rad/s,    &+Bc)&-B " + Y +
                         ".&LF";
      break;
    case 2:
      ctx.ProbStatement = "<2> The equation of a one-dimensional wave is given by the expression " + Y +
                          " in SI units. Determine:&LF    &+Ba)&-B Wavelength.&LF    &+Bb)&-B Frequency.&LF"
                          "    &+Bc)&-B Propagation velocity (phase velocity).&LF"
                          "    &+Bd)&-B Maximum vibration velocity of the particles of the medium.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(lambda) + " m,    &+Bb)&-B " + FT + ",    &+Bc)&-B " + VT +
                         ",    &+Bd)&-B " + VMT + ".&LF";
      break;
    case 3:
      ctx.ProbStatement = "<3> Consider a one-dimensional wave that travels in the " + direction + along +
                          " whose amplitude is " + AT + ", its frequency is " + FT + " and its wavelength is  " +
                          Sig4(lambda) + "& m. Find:&LF    &+Ba)&-B Period.&LF    &+Bb)&-B " + kEquation +
                          "    &+Bc)&-B Propagation velocity or phase velocity.&LF"
                          "    &+Bd)&-B Maximum vibration velocity of the particles of the medium.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + TT + ",    &+Bb)&-B " + Y + ",    &+Bc)&-B " + VT + ",    &+Bd)&-B " +
                         VMT + ".&LF";
      break;
    case 4:
      ctx.ProbStatement = "<4> We have a one-dimensional wave given by the expression " + Y +
                          " in SI units. Calculate:&LF    &+Ba)&-B Wavelength and period.&LF"
                          "    &+Bb)&-B Propagation velocity (phase velocity).&LF"
                          "    &+Bc)&-B Phase difference between two points a distance of " + DT + " apart.&LF" +
                          "    &+Bd)&-B Phase difference between two instants a time of " + tauT + " apart.&LF";
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(lambda) + " m,  " + TT + ",    &+Bb)&-B " + VT + ",    &+Bc)&-B " +
                         Sig4(dx) + " rad,    &+Bd)&-B " + Sig4(dt) + " rad.&LF";
      break;
    case 5: {
      const double l = Draw(60, 9000, 5);
      tau = l / v;
      tauT = Time(tau);
      ctx.ProbStatement = "<5> The front of a one-dimensional wave travels in the " + direction + along +
                          " with an amplitude of " + AT + " and a frequency of " + FT + ". If it covers " + Sig4(l) +
                          "& m in a time of " + tauT + ", determine:&LF    &+Ba)&-B Wavelength.&LF"
                          "    &+Bb)&-B Angular frequency or pulsatance.&LF    &+Bc)&-B " + kEquation;
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(lambda) + " m,    &+Bb)&-B " + Sig4(w) + " rad/s,    &+Bc)&-B " + Y +
                         ".&LF";
      break;
    }
    case 6:
      ctx.ProbStatement = "<6> We have a one-dimensional wave that travels in the " + direction + along +
                          " with an amplitude of " + AT + ". The phase difference between two points a distance of " +
                          DT + " apart is " + Sig4(dx) + "& rad, while for two instants a time of " + tauT +
                          " apart the phase difference is " + Sig4(dt) + "& rad. Find:&LF    &+Ba)&-B Wavelength.&LF"
                          "    &+Bb)&-B Frequency.&LF    &+Bc)&-B Propagation velocity (phase velocity).&LF"
                          "    &+Bd)&-B " + kEquation;
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(lambda) + " m,    &+Bb)&-B " + FT + ",    &+Bc)&-B " + VT +
                         ",    &+Bd)&-B " + Y + ".&LF";
      break;
    default:
      ctx.ProbStatement = "<7> The propagation velocity of a one-dimensional wave moving in the " + direction + along +
                          " is " + VT + ". Its amplitude is " + AT + " and the phase difference between two points a "
                          "distance of " + DT + " apart is " + Sig4(dx) + "& rad. Calculate:&LF"
                          "    &+Ba)&-B Wavelength.&LF    &+Bb)&-B Frequency.&LF"
                          "    &+Bc)&-B Maximum vibration velocity of the particles of the medium.&LF"
                          "    &+Bd)&-B " + kEquation;
      ctx.ProbSolution = "&SP=10: &+Ba)&-B " + Sig4(lambda) + " m,    &+Bb)&-B " + FT + ",    &+Bc)&-B " + VMT +
                         ",    &+Bd)&-B " + Y + ".&LF";
      break;
  }
}

void DopplerEffect() {
  ProblemContext& ctx = Ctx();
  const int k = VariantMod(8) + 1;
  const double c = Draw(310, 342, 1), f = Draw(320, 4000, 5), s = Draw(5, 60, 1), o = Draw(5, 60, 1);
  const double observerMoves = (c + o) * f / c, approaching = c * f / (c - s), receding = c * f / (c + s);
  const auto one = [](double heard) { return "&SP=10: " + Sig4(heard) + " Hz.&LF"; };
  const std::string both =
      "&SP=10: &+Ba)&-B " + Sig4(approaching) + " Hz,     &+Bb)&-B " + Sig4(receding) + " Hz.&LF";
  switch (k) {
    case 1:
      ctx.ProbStatement = "What is the frequency heard by a person driving at " + N(o) +
                          "& m/s toward a blowing factory whistle that is blowing at a frequency of " + N(f) +
                          "& Hz if the speed of sound is " + N(c) + "& m/s?&LF";
      ctx.ProbSolution = one(observerMoves);
      break;
    case 2:
      ctx.ProbStatement = "The siren of an ambulance has a frequency of " + N(f) + "& Hz. If the speed of sound is " +
                          N(c) + "& m/s find the frequency you will hear:&LF    &+Ba)&-B If the ambulance approaches "
                          "you at " + N(s) + " m/s.&LF    &+Bb)&-B If the ambulance is moving away from you at " +
                          N(s) + " m/s.&LF";
      ctx.ProbSolution = both;
      break;
    case 3:
      ctx.ProbStatement = "What is the apparent frequency of a siren emitting " + ArticleForNumber(f, false) + N(f) +
                          "& Hz sinusoidal signal that you are approaching at " + N(o) +
                          "& m/s if the speed of sound is " + N(c) + "& m/s?&LF";
      ctx.ProbSolution = one(observerMoves);
      break;
    case 4:
      ctx.ProbStatement = "A railroad train traveling at " + N(s) + "& m/s emits a note at " + N(f) +
                          "& Hz. What frequency is heard by an observer on another train approaching at " + N(o) +
                          "& m/s if the speed of sound is " + N(c) + "& m/s?&LF";
      ctx.ProbSolution = one((c + o) * f / (c - s));
      break;
    case 5:
      ctx.ProbStatement = "A cop car's siren has a frequency of " + N(f) +
                          "& Hz. If you are standing on the sidewalk as the cop car approaches you at a speed of " +
                          N(s) + "& m/s, what frequency would you hear? The speed of sound is " + N(c) + "& m/s.&LF";
      ctx.ProbSolution = one(approaching);
      break;
    case 6:
      ctx.ProbStatement = "A car approaching a stationary observer emits " + N(f) +
                          "& Hz from its horn. If the observer detects a frequency of " + Sig4(approaching) +
                          "& Hz, and the speed of sound is " + N(c) + "& m/s, how fast is the car moving?&LF";
      ctx.ProbSolution = "&SP=10: " + N(s) + " m/s.&LF";
      break;
    case 7:
      ctx.ProbStatement = "A friend of yours is loudly singing a single note at " + N(f) + "& Hz while racing toward you at " +
                          N(s) + "& m/s. What frequency do you hear if the speed of sound is " + N(c) + "& m/s?&LF";
      ctx.ProbSolution = one(approaching);
      break;
    default:
      ctx.ProbStatement = "The engine on a helicopter is making a sound with a frequency of " + N(f) +
                          "& Hz. The speed of sound is " + N(c) + "& m/s. Calculate the frequency you will hear:&LF"
                          "    &+Ba)&-B If the helicopter is flying towards you at " + N(s) + " m/s.&LF"
                          "    &+Bb)&-B If the helicopter flies away from you at " + N(s) + " m/s.&LF";
      ctx.ProbSolution = both;
      break;
  }
}

}  // namespace earlier::vos
