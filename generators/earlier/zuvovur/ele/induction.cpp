// Type 12: induced emf of a coil in a changing field, self-inductance of an
// iron-cored solenoid, flux from the inductance or the stored energy,
// inductance from the emf, a moving wire, a transformer, a solenoid's current
// cut off, the turns for a given inductance and a coil carrying a cosine
// current.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"

namespace earlier::ele {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::InUnit;
using kit::Printed;

namespace {

// An inductance in mH between 1 mH and 1 H (both ends excluded), otherwise in H.
Printed Inductance(double l, const std::string& millihenries) {
  // For example, l = 0.0345 H lies inside the open range and goes through InUnit with exponent -3
  // and the caller's suffix. l = 0.001 H or 2.5 H stays in henries.
  return Printed(l > 0.001 && l < 1 ? InUnit(l, -3, millihenries) : InUnit(l, 0, " H"), 3);
}

}  // namespace

// The shared values are drawn before the switch. The solenoid lambda reads n and area by
// reference, so every case works on the same coil.
void Induction() {
  const double mu0 = Ctx().Pi * 4 * 1e-7;
  // x2 is twice x1 plus a positive extra. It always exceeds x1, so the field in case 1 really
  // falls.
  const double x1 = Draw(3, 90, 1) / 10, x2 = x1 + x1 + Draw(3, 90, 1) / 10;
  // The time is in seconds, and the coin may divide it by ten.
  double y = Draw(2, 50, 1) / 10;
  if (CoinAbove(0.5)) y /= 10;
  const double n = Draw(10, 200, 5), area = Draw(2, 100, 2);
  // L = µ0 µr n² A/length, with the area converted from cm² to m² and the length in metres.
  const auto solenoid = [&](double mur, double length) { return mu0 * mur * n * n * area / 10000 / length; };
  const std::string coil = kit::Number(n) + " turns of " + kit::Number(area) + "& cm^2 cross-section";
  ProblemContext& ctx = Ctx();
  switch (VariantMod(11) + 1) {
    case 1:
      ctx.ProbStatement = "<1> A coil of " + coil +
                          " lies in a magnetic field placed so that the flux through it is "
                          "greatest. The field falls from " +
                          kit::Figures(x2, 3) + "& T to " + kit::Figures(x1, 3) + "& T in a time of " +
                          kit::Figures(y, 3) + "& seconds. Calculate the emf induced in the coil.&LF";
      // emf = n A ΔB/Δt with ΔB = x2 - x1; the magnitude is printed.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures((x2 - x1) * area / 10000 * n / y, 3) + " V").Close();
      break;
    case 2: {
      const double rate = Draw(1, 350, 1) / 100;
      ctx.ProbStatement = "<2> We have a coil of " + kit::Number(n) + " turns with a cross-section of " +
                          kit::Number(area) +
                          "& cm^2 inside a magnetic field placed so that the flux through it is greatest. The field "
                          "varies in time as  &+IB& =& " +
                          kit::Figures(x2, 3) + "& -& " + kit::Figures(rate, 3) +
                          "·t&-I& where the time is in seconds and the field in teslas. Determine the emf induced in "
                          "the coil.&LF";
      // dB/dt is the constant -rate, so the emf magnitude is n A rate. x2, the starting field,
      // does not enter.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(area * rate / 10000 * n, 3) + " V").Close();
      break;
    }
    case 3: {
      const double mur = Draw(200, 800, 5), length = Draw(30, 150, 1) / 100;
      ctx.ProbStatement = "<3> A solenoid has " + coil + " wound on an iron core " + kit::Number(length * 100) +
                          "& cm long. If the relative permeability is " + kit::Number(mur) +
                          ", find the self-inductance of the solenoid.&LF" + kPermeability;
      ctx.ProbSolution = AnswerLine().Unlabelled(Inductance(solenoid(mur, length), " mH").Text).Close();
      break;
    }
    case 4: {
      const double drawnI = Draw(25, 3500, 5) / 100, l = Draw(2, 980, 2) / 1000;
      const Printed i(drawnI, 3);
      ctx.ProbStatement = "<4> A coil has " + kit::Number(n) + " turns and its self-inductance is " +
                          kit::Number(l * 1000) + "& mH. Calculate the magnetic flux through it when a current of " +
                          i.Text + "& A flows in it.&LF";
      // Flux through each turn, Φ = L I/n, using the current as printed.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(l * i.Value / n, 3) + " Wb").Close();
      break;
    }
    case 5: {
      const double drawnI = Draw(25, 3500, 5) / 100, e = Draw(2, 98, 1) / 10;
      const Printed i(drawnI, 3);
      // From E = ½ L I² and L I = n Φ: Φ = 2E/(n I), then L = n Φ/I = 2E/I². Both use the printed
      // current. For example, E = 2 J, I = 4 A and n = 100 give Φ = 0.01 Wb and L = 0.25 H.
      const double flux = (e + e) / n / i.Value, l = flux * n / i.Value;
      ctx.ProbStatement = "<5> A coil of " + kit::Number(n) + " turns stores an energy of " + kit::Number(e) +
                          "& J when a current of " + i.Text +
                          "& A flows in it. Determine the magnetic flux through it and its self-inductance.&LF";
      ctx.ProbSolution =
          AnswerLine().Unlabelled(kit::Figures(flux, 3) + " Wb,    " + Inductance(l, " mH").Text).Close();
      break;
    }
    case 6: {
      const double rate = Draw(5, 350, 5), e = Draw(2, 90, 1);
      ctx.ProbStatement =
          "<6> Find the self-inductance of a coil given that when the current in it increases at a "
          "rate of " +
          kit::Number(rate) + "& A/s the induced emf is " + kit::Number(-e) + "& V.&LF";
      // The emf is printed negative, as it opposes a rising current. Its magnitude over the rate
      // gives L = e/rate in henries.
      ctx.ProbSolution = AnswerLine().Unlabelled(Inductance(e / rate, " mH").Text).Close();
      break;
    }
    case 7: {
      const double length = Draw(30, 150, 1) / 100, u = Draw(5, 850, 5) / 10, b = Draw(1, 85, 1) / 10;
      ctx.ProbStatement = "<7> A conducting wire " + kit::Number(length * 100) + "& cm long moves with a velocity of " +
                          kit::Number(u) + "& m/s inside a uniform magnetic field of " + kit::Number(b) +
                          "& T. The velocity is perpendicular to the field and to the wire. Calculate the induced "
                          "emf.&LF";
      // Motional emf B L u, with the wire length converted to metres.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(length * b * u, 3) + " V").Close();
      break;
    }
    case 8: {
      double i1 = Draw(5, 450, 5) / 10, i2 = i1 + i1 + Draw(5, 450, 5) / 10;
      // i2 exceeds twice i1 before the optional swap, so the transformer either steps the voltage
      // down or, after a swap, steps it up.
      if (CoinAbove(0.5)) std::swap(i1, i2);
      const double v1 = Draw(50, 4800, 10);
      ctx.ProbStatement = "<8> An alternating current generator supplies a current of " + kit::Number(i1) + "& A at " +
                          kit::Number(v1) +
                          "& V to the primary winding of a transformer. Determine the output voltage if the output "
                          "current is " +
                          kit::Number(i2) + "& A.&LF";
      // Ideal transformer, with power in equal to power out: V2 = V1 I1/I2.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(v1 * i1 / i2, 3) + " V").Close();
      break;
    }
    case 9: {
      const double mur = Draw(200, 900, 5), length = Draw(30, 150, 1) / 100, i0 = Draw(5, 450, 5) / 10;
      const double l = solenoid(mur, length);
      ctx.ProbStatement = "<9> We have a solenoid of " + coil + " wound on an iron core " + kit::Number(length * 100) +
                          "& cm long. The relative permeability is " + kit::Number(mur) +
                          ". If the current in the solenoid is at first " + kit::Number(i0) +
                          "& A and it is cut off in " + kit::Figures(y, 3) +
                          "& s, find the self-inductance of the coil and the induced emf.&LF" + kPermeability;
      ctx.ProbSolution =
          AnswerLine().Unlabelled(kit::Figures(l, 3) + " H,    " + kit::Figures(l * i0 / y, 3) + " V").Close();
      break;
    }
    case 10: {
      const double mur = Draw(200, 800, 5), length = Draw(30, 150, 1) / 100;
      // Built from the drawn n, so the number of turns worked back below comes out close to n.
      const Printed l = Inductance(solenoid(mur, length), "& mH");
      ctx.ProbStatement = "<10> Calculate the number of turns of a solenoid that we must wind on an iron core " +
                          kit::Number(length * 100) + "& cm long and " + kit::Number(area) +
                          "& cm^2 in cross-section for its self-inductance to be " + l.Text +
                          " if the relative permeability is " + kit::Number(mur) + ".&LF" + kPermeability;
      // Whole turns from the printed inductance: n^2 = L l / (µ0 µr A).
      const double turns = std::sqrt(l.Value * length / (mu0 * mur * area / 10000));
      // The number of turns is printed with no decimal places.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Decimals(turns, 0) + " turns").Close();
      break;
    }
    default: {
      // ω is in rad/s and i0 in amperes; l is in henries, from millihenries drawn in steps of 25.
      const double omega = Draw(2, 250, 2), i0 = Draw(2, 90, 1), l = Draw(25, 950, 25) / 1000;
      ctx.ProbStatement = "<11> The self-inductance of a coil is " + kit::Figures(l * 1000, 3) +
                          "& mH. The current in it varies as the function  " + markup::Italic("I") + "& =& " +
                          kit::Number(i0) + "·cos(" + kit::Number(omega) + "·" + markup::Italic("t") +
                          ")& where the time is in seconds and the current in amperes. Determine the function "
                          "of the induced emf.&LF";
      // emf = -L dI/dt = L i0 ω sin(ωt), so the amplitude is l·i0·omega and the cosine becomes a
      // positive sine.
      ctx.ProbSolution = AnswerLine()
                             .Unlabelled(markup::Italic("emf") + "& =& " + kit::Number(l * i0 * omega) + "·sin(" +
                                         kit::Number(omega) + "·" + markup::Italic("t") + ") V")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::ele
