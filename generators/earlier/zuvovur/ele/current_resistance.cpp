// Type 4: Ohm's law for a lamp or a resistor, a battery with internal
// resistance, charge, current and time, the resistance and resistivity of
// wires, and the charge, voltage and capacitance of a capacitor.
#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"

namespace earlier::ele {

namespace {

std::string S3(double x) { return SignificantMarkup(x, 3); }

struct Material {
  const char* Name;
  const char* Article;
  double Resistivity;  // ohm metre
};
const Material kMaterials[] = {{"nichrome", "a", 1.2e-6},  {"copper", "a", 1.69e-8},  {"aluminium", "an", 2.79e-8},
                               {"tungsten", "a", 5.65e-8}, {"iron", "an", 9.71e-8},   {"platinum", "a", 1.06e-7},
                               {"silver", "a", 1.55e-8},   {"steel", "a", 1.3e-7},    {"gold", "a", 2.22e-8},
                               {"nickel", "a", 6.4e-8},    {"tin", "a", 1.15e-7}};

const Material& DrawMaterial() { return kMaterials[static_cast<int>(Draw(1, 11, 1)) - 1]; }

std::string CurrentText(double i, double figures) {
  return i < 1 ? SignificantMarkup(i * 1000, figures) + "& mA" : SignificantMarkup(i, figures) + "& A";
}

}  // namespace

std::string ChargeMarkup(double q) {
  if (q < 1e-6) return Sig4(q * 1e9) + "& nC";
  if (q < 0.001) return Sig4(q * 1e6) + "& µC";
  if (q < 1) return Sig4(q * 1000) + "& mC";
  return Sig4(q) + "& C";
}

void CurrentResistanceCapacitance() {
  ProblemContext& ctx = Ctx();
  const std::string open = "&SP=10: ";
  switch (VariantMod(15) + 1) {
    case 1: {
      const double r = Draw(40, 300, 5), v = Draw(100, 250, 10);
      ctx.ProbStatement = "A certain light bulb has a resistance of " + N(r) + "& &Omega. If a current of " +
                          S3(v / r) + "& A is going through it, calculate the voltage applied.&LF";
      ctx.ProbSolution = open + N(v) + " V.&LF";
      break;
    }
    case 2: {
      const double r = Draw(40, 300, 5), v = Draw(100, 250, 10);
      ctx.ProbStatement = "A voltage of " + N(v) + "& volts is applied to " + ArticleForNumber(r, false) + N(r) +
                          "& &Omega resistor. Find the current through the resistor.&LF";
      ctx.ProbSolution = open + S3(v / r) + " A.&LF";
      break;
    }
    case 3: {
      const double v = Draw(100, 250, 10), r = Draw(40, 300, 5);
      ctx.ProbStatement = "A voltage of " + N(v) +
                          "& volts is applied to a resistor and the current going through is found to be " +
                          S3(v / r) + "& A. Find the resistance of the resistor.&LF";
      ctx.ProbSolution = open + N(r) + " &Omega.&LF";
      break;
    }
    case 4: {
      const double e = Draw(2, 25, 1), r = Draw(4, 60, 1) / 10, load = Draw(40, 200, 1), i = e / (load + r);
      ctx.ProbStatement = "A battery with an emf (electromotive force) of " + N(e) + "& V has internal resistance of " +
                          N(r) + " &Omega. Find the voltage at the terminals of the battery when " +
                          CurrentText(i, 3) + " is being drawn by an external load.&LF";
      ctx.ProbSolution = open + S3(load * i) + " V.&LF";
      break;
    }
    case 5: {
      const double i = Draw(2, 80, 1) / 10;
      ctx.ProbStatement = "A steady electric current of " + S3(i) +
                          "& A flows through a wire. How many coulombs of charge pass through the wire per ";
      const bool hour = CoinNotBelow(0.6);
      ctx.ProbStatement += hour ? "hour?&LF" : "minute?&LF";
      ctx.ProbSolution = open + S3(i * (hour ? 3600 : 60)) + " C.&LF";
      break;
    }
    case 6: {
      const double q = Draw(2, 250, 10) * 10, t = Draw(2, 20, 1) * 60;
      ctx.ProbStatement = "A charge of " + N(q) + "& C was passed through a wire in " + N(t / 60) +
                          "& minutes. Calculate the average electric current during that interval.&LF";
      ctx.ProbSolution = open + CurrentText(q / t, 3) + ".&LF";
      break;
    }
    case 7: {
      const double q = Draw(2, 250, 10) * 10, i = Draw(2, 80, 1) / 10;
      ctx.ProbStatement = "How long does it take for " + N(q) +
                          "& C to pass a given point in a wire that carries an electric current of " + S3(i) +
                          "& A?&LF";
      ctx.ProbSolution = open + S3(q / i) + " s.&LF";
      break;
    }
    case 8: {
      const double q = Draw(2, 250, 10) * 10, t = Draw(2, 30, 1) * 60, v = Draw(2, 25, 1);
      ctx.ProbStatement = "Find the resistance of a resistor through which " + N(q) + "& C flow in " + N(t / 60) +
                          "& minutes if the potential difference across it is " + N(v) + "& V.&LF";
      ctx.ProbSolution = open + S3(v / (q / t)) + " &Omega.&LF";
      break;
    }
    case 9: {
      const double length = Draw(2, 50, 1), area = Draw(2, 25, 1) / 10;
      const Material& m = DrawMaterial();
      const double rho = m.Resistivity * Draw(95, 105, 1) / 100, r = length * rho / (area / 1e6);
      ctx.ProbStatement = "Find the electric resistance of " + std::string(m.Article) + " " + m.Name + " rod " +
                          N(length) + "& m long, if its cross-sectional area is " + N(area) +
                          "& mm^2 and its resistivity is " + S3(rho) + "& &Omega·m.&LF";
      ctx.ProbSolution = open + S3(r) + " &Omega.&LF";
      break;
    }
    case 10: {
      const double length = Draw(2, 50, 1), area = Draw(2, 25, 1) / 10;
      const Material& m = DrawMaterial();
      const double rho = m.Resistivity * Draw(90, 110, 1) / 100, r = length * rho / (area / 1e6);
      ctx.ProbStatement = "Calculate the resistivity of a wire " + N(length) +
                          "& m long, if its cross-sectional area is " + N(area) +
                          "& mm^2 and its electric resistance is " + S3(r) + "& &Omega.&LF";
      ctx.ProbSolution = open + S3(rho) + " &Omega·m.&LF";
      break;
    }
    case 11: {
      const double length = Draw(2, 50, 1), radius = Draw(5, 150, 5) / 100, area = radius * radius * ctx.Pi;
      const Material& m = DrawMaterial();
      const double rho = m.Resistivity * Draw(95, 105, 1) / 100, r = length * rho / (area / 1e6);
      ctx.ProbStatement = "Calculate the electric resistance of " + std::string(m.Article) + " " + m.Name + " wire " +
                          N(2 * radius) + "& mm in diameter and " + N(length) + "& m long if its resistivity is " +
                          S3(rho) + "& &Omega·m.&LF";
      ctx.ProbSolution = open + S3(r) + " &Omega.&LF";
      break;
    }
    case 12: {
      const double e = Draw(2, 25, 1), r = Draw(4, 60, 1) / 10, load = Draw(20, 90, 1), i = e / (load + r);
      ctx.ProbStatement = "A battery with an emf (electromotive force) of " + N(e) + "& V delivers " +
                          CurrentText(i, 4) + " to " + ArticleForNumber(load, false) + N(load) +
                          "& &Omega load.&LF    &+Ba)&-B What is the internal resistance of the battery?&LF"
                          "    &+Bb)&-B What is its terminal potential difference when joined to this load?&LF";
      ctx.ProbSolution = open + "&+Ba)&-B " + N(r) + " &Omega,     &+Bb)&-B " + Sig4(load * i) + " V.&LF";
      break;
    }
    case 13:
    case 14: {
      const bool first = VariantMod(15) == 12;
      const double v = Draw(2, 185, 1), c = Draw(2, 99, 1), q = v * c / 1e6;
      const std::string capacitance = N(c) + "& µF";
      if (first) {
        ctx.ProbStatement = ArticleForNumber(c, true) + capacitance +
                            " capacitor is charged to a potential difference of " + N(v) +
                            "& V. Find the charge on the capacitor.&LF";
        ctx.ProbSolution = open + ChargeMarkup(q) + ".&LF";
      } else {
        ctx.ProbStatement = "The charge on " + ArticleForNumber(c, false) + capacitance + " capacitor must be " +
                            ChargeMarkup(q) +
                            ". Find the potential difference to which the capacitor must be charged.&LF";
        ctx.ProbSolution = open + N(v) + " V.&LF";
      }
      break;
    }
    default: {
      const double v = Draw(2, 200, 1), c = Draw(5, 500, 5), q = v * c / 1e6;
      ctx.ProbStatement = "When a capacitor is connected across " + ArticleForNumber(v, false) + N(v) +
                          " V supply the charge is " + ChargeMarkup(q) + ". Determine its capacitance.&LF";
      ctx.ProbSolution = open + N(c) + "& µF.&LF";
      break;
    }
  }
}

}  // namespace earlier::ele
