// Type 12: induced emf of a coil in a changing field, self-inductance of an
// iron-cored solenoid, flux from the inductance or the stored energy,
// inductance from the emf, a moving wire, a transformer, a solenoid's current
// cut off, the turns for a given inductance and a coil carrying a cosine
// current.
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"

namespace earlier::ele {

namespace {



// An inductance in mH between 1 mH and 1 H (both ends excluded), otherwise in H.
std::string InductanceText(double l, const std::string& millihenries) {
  return l > 0.001 && l < 1 ? Sig3(l * 1000) + millihenries : Sig3(l) + " H";
}

}  // namespace

void Induction() {
  const double mu0 = Ctx().Pi * 4 * 1e-7;
  const double x1 = Draw(3, 90, 1) / 10, x2 = x1 + x1 + Draw(3, 90, 1) / 10;
  double y = Draw(2, 50, 1) / 10;
  if (CoinAbove(0.5)) y /= 10;
  const double n = Draw(10, 200, 5), area = Draw(2, 100, 2);
  const auto solenoid = [&](double mur, double length) { return mu0 * mur * n * n * area / 10000 / length; };
  const std::string coil = N(n) + " turns of " + N(area) + "& cm^2 cross-section";
  ProblemContext& ctx = Ctx();
  switch (VariantMod(11) + 1) {
    case 1:
      ctx.ProbStatement = "<1> A coil of " + coil + " lies in a magnetic field placed so that the flux through it is "
                          "greatest. The field falls from " + Sig3(x2) + "& T to " + Sig3(x1) + "& T in a time of " + Sig3(y) +
                          "& seconds. Calculate the emf induced in the coil.&LF";
      ctx.ProbSolution = "&SP=10:" + Sig3((x2 - x1) * area / 10000 * n / y) + " V.&LF";
      break;
    case 2: {
      const double rate = Draw(1, 350, 1) / 100;
      ctx.ProbStatement = "<2> We have a coil of " + N(n) + " turns with a cross-section of " + N(area) +
                          "& cm^2 inside a magnetic field placed so that the flux through it is greatest. The field "
                          "varies in time as  &+IB& =& " + Sig3(x2) + "& -& " + Sig3(rate) +
                          "·t&-I& where the time is in seconds and the field in teslas. Determine the emf induced in "
                          "the coil.&LF";
      ctx.ProbSolution = "&SP=10:" + Sig3(area * rate / 10000 * n) + " V.&LF";
      break;
    }
    case 3: {
      const double mur = Draw(200, 800, 5), length = Draw(30, 150, 1) / 100;
      ctx.ProbStatement = "<3> A solenoid has " + coil + " wound on an iron core " + N(length * 100) +
                          "& cm long. If the relative permeability is " + N(mur) +
                          ", find the self-inductance of the solenoid.&LF" + kPermeability;
      ctx.ProbSolution = "&SP=10:" + InductanceText(solenoid(mur, length), " mH") + ".&LF";
      break;
    }
    case 4: {
      const double i = Draw(25, 3500, 5) / 100, l = Draw(2, 980, 2) / 1000;
      ctx.ProbStatement = "<4> A coil has " + N(n) + " turns and its self-inductance is " + N(l * 1000) +
                          "& mH. Calculate the magnetic flux through it when a current of " + Sig3(i) +
                          "& A flows in it.&LF";
      ctx.ProbSolution = "&SP=10:" + Sig3(l * i / n) + " Wb.&LF";
      break;
    }
    case 5: {
      const double i = Draw(25, 3500, 5) / 100, e = Draw(2, 98, 1) / 10;
      const double flux = (e + e) / n / i, l = flux * n / i;
      ctx.ProbStatement = "<5> A coil of " + N(n) + " turns stores an energy of " + N(e) +
                          "& J when a current of " + Sig3(i) +
                          "& A flows in it. Determine the magnetic flux through it and its self-inductance.&LF";
      ctx.ProbSolution = "&SP=10:" + Sig3(flux) + " Wb,    " + InductanceText(l, " mH") + ".&LF";
      break;
    }
    case 6: {
      const double rate = Draw(5, 350, 5), e = Draw(2, 90, 1);
      ctx.ProbStatement = "<6> Find the self-inductance of a coil given that when the current in it increases at a "
                          "rate of " + N(rate) + "& A/s the induced emf is " + N(-e) + "& V.&LF";
      ctx.ProbSolution = "&SP=10:" + InductanceText(e / rate, " mH") + ".&LF";
      break;
    }
    case 7: {
      const double length = Draw(30, 150, 1) / 100, u = Draw(5, 850, 5) / 10, b = Draw(1, 85, 1) / 10;
      ctx.ProbStatement = "<7> A conducting wire " + N(length * 100) + "& cm long moves with a velocity of " + N(u) +
                          "& m/s inside a uniform magnetic field of " + N(b) +
                          "& T. The velocity is perpendicular to the field and to the wire. Calculate the induced "
                          "emf.&LF";
      ctx.ProbSolution = "&SP=10:" + Sig3(length * b * u) + " V.&LF";
      break;
    }
    case 8: {
      double i1 = Draw(5, 450, 5) / 10, i2 = i1 + i1 + Draw(5, 450, 5) / 10;
      if (CoinAbove(0.5)) std::swap(i1, i2);
      const double v1 = Draw(50, 4800, 10);
      ctx.ProbStatement = "<8> An alternating current generator supplies a current of " + N(i1) + "& A at " + N(v1) +
                          "& V to the primary winding of a transformer. Determine the output voltage if the output "
                          "current is " + N(i2) + "& A.&LF";
      ctx.ProbSolution = "&SP=10:" + Sig3(v1 * i1 / i2) + " V.&LF";
      break;
    }
    case 9: {
      const double mur = Draw(200, 900, 5), length = Draw(30, 150, 1) / 100, i0 = Draw(5, 450, 5) / 10;
      const double l = solenoid(mur, length);
      ctx.ProbStatement = "<9> We have a solenoid of " + coil + " wound on an iron core " + N(length * 100) +
                          "& cm long. The relative permeability is " + N(mur) +
                          ". If the current in the solenoid is at first " + N(i0) + "& A and it is cut off in " +
                          Sig3(y) + "& s, find the self-inductance of the coil and the induced emf.&LF" + kPermeability;
      ctx.ProbSolution = "&SP=10:" + Sig3(l) + " H,    " + Sig3(l * i0 / y) + " V.&LF";
      break;
    }
    case 10: {
      const double mur = Draw(200, 800, 5), length = Draw(30, 150, 1) / 100;
      ctx.ProbStatement = "<10> Calculate the number of turns of a solenoid that we must wind on an iron core " +
                          N(length * 100) + "& cm long and " + N(area) +
                          "& cm^2 in cross-section for its self-inductance to be " +
                          InductanceText(solenoid(mur, length), "& mH") + " if the relative permeability is " +
                          N(mur) + ".&LF" + kPermeability;
      ctx.ProbSolution = "&SP=10:" + N(n) + " turns.&LF";
      break;
    }
    default: {
      const double omega = Draw(2, 250, 2), i0 = Draw(2, 90, 1), l = Draw(25, 950, 25) / 1000;
      ctx.ProbStatement = "<11> The self-inductance of a coil is " + Sig3(l * 1000) +
                          "& mH. The current in it varies as the function  &+II&-I& =& " + N(i0) + "·cos(" + N(omega) +
                          "·&+It&-I)& where the time is in seconds and the current in amperes. Determine the function "
                          "of the induced emf.&LF";
      ctx.ProbSolution = "&SP=10:&+Iemf&-I& =& " + N(l * i0 * omega) + "·sin(" + N(omega) + "·&+It&-I) V.&LF";
      break;
    }
  }
}

}  // namespace earlier::ele
