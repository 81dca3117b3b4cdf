// Type 4, a harmonic wave travelling along the X axis: its numbers, its
// equation and phase differences, each quantity in the unit its size calls
// for. Type 8, the Doppler effect for sound.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/vos/vos_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"

namespace earlier::vos {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;
using kit::LineOpening;
using kit::Printed;
using kit::UnitPrefixChooser;

namespace {

// Each to four figures. Metres, or cm below 1 m, or mm below 1 cm.
Printed Length(double x) {
  return Printed(
      UnitPrefixChooser("& m").Range(kit::Below(0.01), -3, "& mm").Range(kit::Below(1), -2, "& cm").Choose(x), 4);
}
// Seconds, or ms below 0.1 s, or µs below 1 ms.
Printed Time(double t) {
  // Example: a period of 0.002 s is below 0.1 s and so prints in ms.
  return Printed(
      UnitPrefixChooser("& s").Range(kit::Below(0.001), -6, "& µs").Range(kit::Below(0.1), -3, "& ms").Choose(t), 4);
}
// Hertz, or kHz above 5000 Hz, to four figures.
Printed Frequency(double f) {
  return Printed(UnitPrefixChooser("& Hz").Range(kit::Over(5000), 3, "& kHz").Choose(f), 4);
}
// Metres per second, or km/s above 5000 m/s, to four figures.
Printed Speed(double v) { return Printed(UnitPrefixChooser("& m/s").Range(kit::Over(5000), 3, "& km/s").Choose(v), 4); }

// y(x,t) = a sin(ω t ∓ k x), ω left out where it prints 1.
std::string WaveEquation(double a, double w, double k, bool negative) {
  // ω to four figures; a printed "1" is dropped so the term reads t alone, and any other value is
  // followed by the spacing text before t.
  std::string W = kit::Figures(w, 4);
  W = W == "1" ? "" : W + "& ";
  // The sign before k x follows the direction: a wave moving towards negative x gets +k x and one
  // moving towards positive x gets −k x.
  return markup::Italic("y(x,t)") + "& =& " + kit::Figures(a, 4) + "& sin(&+I" + W + "t" +
         (negative ? "& +& " : "& -& ") + kit::Figures(k, 4) + "& x)&-I";
}

}  // namespace

// Draws one wave, works out its quantities, then writes one of seven statement and answer pairs;
// answers that rest on shown data are worked from the printed numbers so they agree with what a
// reader computes from them.
void TravellingWaves() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  // Variants 1 to 6 have their own case and variant 7 falls to the default.
  const int k = VariantMod(7) + 1;
  double a = Draw(60, 9000, 5) / 1000;
  // When CoinAbove(0.5) holds the amplitude is redrawn from the smaller draw, scaled the same way;
  // the frequency below is redrawn likewise.
  if (CoinAbove(0.5)) a = Draw(5, 99, 1) / 1000;
  if (a == 1) a = 2;
  double f = Draw(20, 30000, 10);
  if (CoinAbove(0.5)) f = Draw(10, 1000, 5);
  const double lambda = Draw(5, 1000, 5) / 100;
  // CoinAbove(0.8) picks the negative direction, which both names it in the statement and flips
  // the sign in WaveEquation.
  const bool negative = CoinAbove(0.8);
  const std::string direction = negative ? "negative" : "positive";
  // Period, angular frequency, wave number, phase speed and peak particle speed; example: f = 500
  // Hz and λ = 2 m give t = 0.002 s, ω ≈ 3142 rad/s, k ≈ 3.142 rad/m, v = 1000 m/s, and with a =
  // 0.01 m a peak speed of about 31.42 m/s.
  const double t = 1 / f, w = (pi + pi) * f, kw = (pi + pi) / lambda, v = f * lambda, vmax = w * a;
  const std::string Y = WaveEquation(a, w, kw, negative);
  const double d = Draw(20, 80, 1) / 100 * lambda;
  double tau = Draw(20, 80, 1) / 100 * t;
  // d and tau are drawn as fractions of a wavelength and a period, so both phase differences are
  // that fraction of 2π; example: 0.25 of λ = 2 m gives d = 0.5 m and k d ≈ 1.571 rad.
  const double dx = ((pi + pi) / lambda) * d, dt = ((pi + pi) / t) * tau;
  // The whole Printed values are kept, not only their text, because later answers multiply and
  // divide by their Value.
  const Printed printedV = Speed(v), printedD = Length(d);
  // Not const, with tauT below, because variant 5 replaces tau with its own time and reprints it.
  Printed printedTau = Time(tau);
  const std::string AT = Length(a).Text, FT = Frequency(f).Text, TT = Time(t).Text, &VT = printedV.Text,
                    VMT = Speed(vmax).Text, &DT = printedD.Text;
  std::string tauT = printedTau.Text;
  // What a reader takes from the printed equation (its ω and k), the printed
  // phase differences and the printed distance and time.
  const double printedW = Printed(w, 4).Value, printedK = Printed(kw, 4).Value;
  // Variants 6 and 7 show these phase differences and work k and ω back from their printed values.
  const Printed phaseInSpace(dx, 4), phaseInTime(dt, 4);
  const std::string along = " direction of the X axis";
  const char* const kEquation = "Equation of the wave as a function of position and time.&LF";
  switch (k) {
    case 1:
      ctx.ProbStatement =
          "<1> A one-dimensional wave travels in the " + direction + along + " with an amplitude of " + AT +
          ", a frequency of " + FT + " and a phase (propagation) velocity of " + VT + ". Calculate:" +
          kit::LetteredQuestions().Ask("Wavelength.").Ask("Pulsatance or angular frequency.").Ask(kEquation).Close("");
      // Variant 1 shows the speed rather than λ, so the wavelength is the printed speed over f and
      // the equation's k is 2πf over that same speed, which equals 2π/λ.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(printedV.Value / f, 4) + " m")
                             .Next(kit::Figures(w, 4) + " rad/s")
                             .Next(WaveEquation(a, w, (pi + pi) * f / printedV.Value, negative))
                             .Close();
      break;
    case 2:
      // Variant 2 shows only the equation Y, so every answer starts from ω and k as they are
      // printed in it.
      ctx.ProbStatement = "<2> The equation of a one-dimensional wave is given by the expression " + Y +
                          " in SI units. Determine:" +
                          kit::LetteredQuestions()
                              .Ask("Wavelength.")
                              .Ask("Frequency.")
                              .Ask("Propagation velocity (phase velocity).")
                              .Ask("Maximum vibration velocity of the particles of the medium.")
                              .Close();
      // Example: a printed ω of 3142 and k of 3.142 give λ ≈ 2 m, f ≈ 500 Hz, v ≈ 1000 m/s, and
      // with a = 0.01 m a peak speed near 31.42 m/s.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures((pi + pi) / printedK, 4) + " m")
                             .Next(Frequency(printedW / (pi + pi)).Text)
                             .Next(Speed(printedW / printedK).Text)
                             .Next(Speed(printedW * a).Text)
                             .Close();
      break;
    case 3:
      // Variant 3 shows λ itself, so its answers are the texts already printed from the drawn
      // values.
      ctx.ProbStatement = "<3> Consider a one-dimensional wave that travels in the " + direction + along +
                          " whose amplitude is " + AT + ", its frequency is " + FT + " and its wavelength is  " +
                          kit::Figures(lambda, 4) + "& m. Find:" +
                          kit::LetteredQuestions()
                              .Ask("Period.")
                              .Ask(kEquation)
                              .Ask("Propagation velocity or phase velocity.", "    ")
                              .Ask("Maximum vibration velocity of the particles of the medium.")
                              .Close();
      ctx.ProbSolution = kAnswers.Start().Next(TT).Next(Y).Next(VT).Next(VMT).Close();
      break;
    case 4:
      ctx.ProbStatement = "<4> We have a one-dimensional wave given by the expression " + Y +
                          " in SI units. Calculate:" +
                          kit::LetteredQuestions()
                              .Ask("Wavelength and period.")
                              .Ask("Propagation velocity (phase velocity).")
                              .Ask("Phase difference between two points a distance of " + DT + " apart.")
                              .Ask("Phase difference between two instants a time of " + tauT + " apart.")
                              .Close();
      // The first answer holds λ and the period under one label, joined by a comma and blanks; the
      // phase differences are printed k times printed d and printed ω times printed tau.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures((pi + pi) / printedK, 4) + " m,  " + Time((pi + pi) / printedW).Text)
                             .Next(Speed(printedW / printedK).Text)
                             .Next(kit::Figures(printedK * printedD.Value, 4) + " rad")
                             .Next(kit::Figures(printedW * printedTau.Value, 4) + " rad")
                             .Close();
      break;
    case 5: {
      // Variant 5 draws a distance l in metres and makes tau the time the wave front takes to
      // cover it at v, overwriting the shared tau and its text.
      const double l = Draw(60, 9000, 5);
      tau = l / v;
      printedTau = Time(tau);
      tauT = printedTau.Text;
      // The wavelength from the distance covered in the printed time.
      const double worked = l / (printedTau.Value * f);
      ctx.ProbStatement =
          "<5> The front of a one-dimensional wave travels in the " + direction + along + " with an amplitude of " +
          AT + " and a frequency of " + FT + ". If it covers " + kit::Figures(l, 4) + "& m in a time of " + tauT +
          ", determine:" +
          kit::LetteredQuestions().Ask("Wavelength.").Ask("Angular frequency or pulsatance.").Ask(kEquation).Close("");
      // Example: l = 500 m at v = 1000 m/s gives tau = 0.5 s; with f = 500 Hz the wavelength is
      // 500 / (0.5 · 500) = 2 m and the equation's k is 2π/2 ≈ 3.142.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures(worked, 4) + " m")
                             .Next(kit::Figures(w, 4) + " rad/s")
                             .Next(WaveEquation(a, w, (pi + pi) / worked, negative))
                             .Close();
      break;
    }
    case 6: {
      // Variant 6 gives the amplitude and both phase differences; the braces scope the k6 and w6
      // it declares.
      ctx.ProbStatement = "<6> We have a one-dimensional wave that travels in the " + direction + along +
                          " with an amplitude of " + AT + ". The phase difference between two points a distance of " +
                          DT + " apart is " + phaseInSpace.Text + "& rad, while for two instants a time of " + tauT +
                          " apart the phase difference is " + phaseInTime.Text + "& rad. Find:" +
                          kit::LetteredQuestions()
                              .Ask("Wavelength.")
                              .Ask("Frequency.")
                              .Ask("Propagation velocity (phase velocity).")
                              .Ask(kEquation)
                              .Close("");
      // k = Δφ / d and ω = Δφ / τ from the printed phase differences.
      const double k6 = phaseInSpace.Value / printedD.Value, w6 = phaseInTime.Value / printedTau.Value;
      // Example: 1.571 rad over a printed 0.5 m gives k ≈ 3.142 rad/m and λ ≈ 2 m; 1.571 rad over
      // 0.5 ms gives ω ≈ 3142 rad/s and f ≈ 500 Hz.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures((pi + pi) / k6, 4) + " m")
                             .Next(Frequency(w6 / (pi + pi)).Text)
                             .Next(Speed(w6 / k6).Text)
                             .Next(WaveEquation(a, w6, k6, negative))
                             .Close();
      break;
    }
    default: {
      // Variant 7 shows speed, amplitude and one phase difference, so ω has to come from k times
      // the printed speed.
      ctx.ProbStatement = "<7> The propagation velocity of a one-dimensional wave moving in the " + direction + along +
                          " is " + VT + ". Its amplitude is " + AT +
                          " and the phase difference between two points a distance of " + DT + " apart is " +
                          phaseInSpace.Text + "& rad. Calculate:" +
                          kit::LetteredQuestions()
                              .Ask("Wavelength.")
                              .Ask("Frequency.")
                              .Ask("Maximum vibration velocity of the particles of the medium.")
                              .Ask(kEquation)
                              .Close("");
      // k = Δφ / d from the printed phase difference, ω = k v from the printed speed.
      const double k7 = phaseInSpace.Value / printedD.Value, w7 = k7 * printedV.Value;
      // Example: k ≈ 6.283 rad/m with a printed 1000 m/s gives λ ≈ 1 m, ω ≈ 6283 rad/s and f ≈
      // 1000 Hz.
      ctx.ProbSolution = kAnswers.Start()
                             .Next(kit::Figures((pi + pi) / k7, 4) + " m")
                             .Next(Frequency(w7 / (pi + pi)).Text)
                             .Next(Speed(w7 * a).Text)
                             .Next(WaveEquation(a, w7, k7, negative))
                             .Close();
      break;
    }
  }
}

// Draws one sound source and observer and writes one of eight Doppler problems; most answers reuse
// the three shifted frequencies worked once here.
void DopplerEffect() {
  ProblemContext& ctx = Ctx();
  // Variants 1 to 7 have their own case and variant 8 falls to the default.
  const int k = VariantMod(8) + 1;
  // c is the speed of sound, f the emitted frequency, s the source's speed and o the observer's
  // speed.
  const double c = Draw(310, 342, 1), f = Draw(320, 4000, 5), s = Draw(5, 60, 1), o = Draw(5, 60, 1);
  // Moving observer f(c + o)/c, source approaching cf/(c − s), source receding cf/(c + s);
  // example: c = 340, f = 1000, o = 34, s = 20 give 1100 Hz, 1062.5 Hz and about 944.4 Hz.
  const double observerMoves = (c + o) * f / c, approaching = c * f / (c - s), receding = c * f / (c + s);
  // One unlabelled answer in the kAnswers style, the heard frequency to four figures.
  const auto one = [](double heard) { return kAnswers.Single(kit::Figures(heard, 4) + " Hz"); };
  // The two-part answer, approaching then receding, uses its own line: the Space label form, a
  // comma and five blanks between answers, and the spaced opening.
  const std::string both = AnswerLine(LabelForm::Space, ",     ", LineOpening::Spaced)
                               .Next(kit::Figures(approaching, 4) + " Hz")
                               .Next(kit::Figures(receding, 4) + " Hz")
                               .Close();
  switch (k) {
    // Variants 1 and 3 both have the observer moving toward a still source.
    case 1:
      ctx.ProbStatement = "What is the frequency heard by a person driving at " + kit::Number(o) +
                          "& m/s toward a blowing factory whistle that is blowing at a frequency of " + kit::Number(f) +
                          "& Hz if the speed of sound is " + kit::Number(c) + "& m/s?&LF";
      ctx.ProbSolution = one(observerMoves);
      break;
    case 2:
      ctx.ProbStatement = "The siren of an ambulance has a frequency of " + kit::Number(f) +
                          "& Hz. If the speed of sound is " + kit::Number(c) +
                          "& m/s find the frequency you will hear:" +
                          kit::LetteredQuestions()
                              .Ask("If the ambulance approaches you at " + kit::Number(s) + " m/s.")
                              .Ask("If the ambulance is moving away from you at " + kit::Number(s) + " m/s.")
                              .Close();
      ctx.ProbSolution = both;
      break;
    case 3:
      ctx.ProbStatement = "What is the apparent frequency of a siren emitting " + ArticleForNumber(f, false) +
                          kit::Number(f) + "& Hz sinusoidal signal that you are approaching at " + kit::Number(o) +
                          "& m/s if the speed of sound is " + kit::Number(c) + "& m/s?&LF";
      ctx.ProbSolution = one(observerMoves);
      break;
    case 4:
      ctx.ProbStatement = "A railroad train traveling at " + kit::Number(s) + "& m/s emits a note at " +
                          kit::Number(f) +
                          "& Hz. What frequency is heard by an observer on another train approaching at " +
                          kit::Number(o) + "& m/s if the speed of sound is " + kit::Number(c) + "& m/s?&LF";
      // Both move toward each other, so the observer's c + o and the source's c − s combine;
      // example: c = 340, o = 34, s = 20, f = 1000 gives 374000/320 = 1168.75 Hz.
      ctx.ProbSolution = one((c + o) * f / (c - s));
      break;
    case 5:
      ctx.ProbStatement = "A cop car's siren has a frequency of " + kit::Number(f) +
                          "& Hz. If you are standing on the sidewalk as the cop car approaches you at a speed of " +
                          kit::Number(s) + "& m/s, what frequency would you hear? The speed of sound is " +
                          kit::Number(c) + "& m/s.&LF";
      ctx.ProbSolution = one(approaching);
      break;
    case 6:
      // Variant 6 runs the approaching formula backwards: the heard frequency is shown to four
      // figures and the answer is the drawn source speed s.
      ctx.ProbStatement = "A car approaching a stationary observer emits " + kit::Number(f) +
                          "& Hz from its horn. If the observer detects a frequency of " + kit::Figures(approaching, 4) +
                          "& Hz, and the speed of sound is " + kit::Number(c) + "& m/s, how fast is the car moving?&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Number(s) + " m/s");
      break;
    case 7:
      ctx.ProbStatement = "A friend of yours is loudly singing a single note at " + kit::Number(f) +
                          "& Hz while racing toward you at " + kit::Number(s) +
                          "& m/s. What frequency do you hear if the speed of sound is " + kit::Number(c) + "& m/s?&LF";
      ctx.ProbSolution = one(approaching);
      break;
    default:
      ctx.ProbStatement = "The engine on a helicopter is making a sound with a frequency of " + kit::Number(f) +
                          "& Hz. The speed of sound is " + kit::Number(c) +
                          "& m/s. Calculate the frequency you will hear:" +
                          kit::LetteredQuestions()
                              .Ask("If the helicopter is flying towards you at " + kit::Number(s) + " m/s.")
                              .Ask("If the helicopter flies away from you at " + kit::Number(s) + " m/s.")
                              .Close();
      // Like variant 2, the default asks for the approaching and the receding frequency.
      ctx.ProbSolution = both;
      break;
  }
}

}  // namespace earlier::vos
