// Type 4: Ohm's law for a lamp or a resistor, a battery with internal
// resistance, charge, current and time, the resistance and resistivity of
// wires, and the charge, voltage and capacitance of a capacitor.
#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/common/electric_units.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"

namespace earlier::ele {

using kit::AnswerLine;
using kit::LabelForm;
using kit::LineOpening;
using kit::Printed;
using common::PrintedCharge;

namespace {

// Article is the word printed before Name, such as "an" before "aluminium".
struct Material {
  const char* Name;
  const char* Article;
  double Resistivity;  // ohm metre
};
// DrawMaterial indexes this table by a draw from 1 to 11, so its eleven entries and that range
// must change together.
const Material kMaterials[] = {{"nichrome", "a", 1.2e-6},  {"copper", "a", 1.69e-8},  {"aluminium", "an", 2.79e-8},
                               {"tungsten", "a", 5.65e-8}, {"iron", "an", 9.71e-8},   {"platinum", "a", 1.06e-7},
                               {"silver", "a", 1.55e-8},   {"steel", "a", 1.3e-7},    {"gold", "a", 2.22e-8},
                               {"nickel", "a", 6.4e-8},    {"tin", "a", 1.15e-7}};

// The draw is cast to int and shifted down by one to give a zero-based index.
const Material& DrawMaterial() { return kMaterials[static_cast<int>(Draw(1, 11, 1)) - 1]; }

// A current in mA below 1 A.
Printed Current(double i, int figures) { return Printed(common::CurrentInUnit(i), figures); }

}  // namespace

void CurrentResistanceCapacitance() {
  ProblemContext& ctx = Ctx();
  // Fifteen sub-kinds; 13 and 14 share one body, and the default branch is the fifteenth.
  switch (VariantMod(15) + 1) {
    case 1: {
      const double r = Draw(40, 300, 5), v = Draw(100, 250, 10);
      // The current is printed to three figures and the voltage answer IR is worked from it; e.g.
      // r = 100 Ω and v = 120 V give 1.2 A and 120 V.
      const Printed i(v / r, 3);
      ctx.ProbStatement = "A certain light bulb has a resistance of " + kit::Number(r) + "& &Omega. If a current of " +
                          i.Text + "& A is going through it, calculate the voltage applied.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(i.Value * r, 3) + " V");
      break;
    }
    case 2: {
      const double r = Draw(40, 300, 5), v = Draw(100, 250, 10);
      ctx.ProbStatement = "A voltage of " + kit::Number(v) + "& volts is applied to " + ArticleForNumber(r, false) +
                          kit::Number(r) + "& &Omega resistor. Find the current through the resistor.&LF";
      // Resistance and voltage are printed as drawn, so the current is simply v / r.
      ctx.ProbSolution = kAnswers.Single(kit::Figures(v / r, 3) + " A");
      break;
    }
    case 3: {
      const double v = Draw(100, 250, 10), r = Draw(40, 300, 5);
      // R = V/I uses the printed current, so the answer can differ slightly from the drawn r.
      const Printed i(v / r, 3);
      ctx.ProbStatement = "A voltage of " + kit::Number(v) +
                          "& volts is applied to a resistor and the current going through is found to be " + i.Text +
                          "& A. Find the resistance of the resistor.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(v / i.Value, 3) + " &Omega");
      break;
    }
    case 4: {
      // The internal resistance is drawn in tenths of an ohm; the load only sets the current and
      // is not shown.
      const double e = Draw(2, 25, 1), r = Draw(4, 60, 1) / 10, load = Draw(40, 200, 1);
      // Current is the local helper: the value is passed through common::CurrentInUnit and printed
      // to three figures.
      const Printed i = Current(e / (load + r), 3);
      ctx.ProbStatement = "A battery with an emf (electromotive force) of " + kit::Number(e) +
                          "& V has internal resistance of " + kit::Number(r) +
                          " &Omega. Find the voltage at the terminals of the battery when " + i.Text +
                          " is being drawn by an external load.&LF";
      // The load is not printed: the reader takes the drop in the battery off its emf.
      ctx.ProbSolution = kAnswers.Single(kit::Figures(e - i.Value * r, 3) + " V");
      break;
    }
    case 5: {
      const double i = Draw(2, 80, 1) / 10;
      ctx.ProbStatement = "A steady electric current of " + kit::Figures(i, 3) +
                          "& A flows through a wire. How many coulombs of charge pass through the wire per ";
      // The coin picks hours or minutes, and the same flag picks 3600 or 60 seconds in the answer.
      const bool hour = CoinNotBelow(0.6);
      ctx.ProbStatement += hour ? "hour?&LF" : "minute?&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(i * (hour ? 3600 : 60), 3) + " C");
      break;
    }
    case 6: {
      // The time is drawn in whole minutes and kept in seconds, so q / t is in amperes before
      // Current gives it a unit.
      const double q = Draw(2, 250, 10) * 10, t = Draw(2, 20, 1) * 60;
      ctx.ProbStatement = "A charge of " + kit::Number(q) + "& C was passed through a wire in " + kit::Number(t / 60) +
                          "& minutes. Calculate the average electric current during that interval.&LF";
      ctx.ProbSolution = kAnswers.Single(Current(q / t, 3).Text);
      break;
    }
    case 7: {
      const double q = Draw(2, 250, 10) * 10, i = Draw(2, 80, 1) / 10;
      ctx.ProbStatement = "How long does it take for " + kit::Number(q) +
                          "& C to pass a given point in a wire that carries an electric current of " +
                          kit::Figures(i, 3) + "& A?&LF";
      // t = q / I, in seconds.
      ctx.ProbSolution = kAnswers.Single(kit::Figures(q / i, 3) + " s");
      break;
    }
    case 8: {
      const double q = Draw(2, 250, 10) * 10, t = Draw(2, 30, 1) * 60, v = Draw(2, 25, 1);
      ctx.ProbStatement = "Find the resistance of a resistor through which " + kit::Number(q) + "& C flow in " +
                          kit::Number(t / 60) + "& minutes if the potential difference across it is " + kit::Number(v) +
                          "& V.&LF";
      // R = V / (q/t); e.g. 600 C in 300 s is 2 A, and 12 V / 2 A = 6 Ω.
      ctx.ProbSolution = kAnswers.Single(kit::Figures(v / (q / t), 3) + " &Omega");
      break;
    }
    case 9: {
      const double length = Draw(2, 50, 1), area = Draw(2, 25, 1) / 10;
      const Material& m = DrawMaterial();
      // The table resistivity is scaled by a draw from 95 to 105 percent and printed to three
      // figures; the answer uses the printed value.
      const Printed rho(m.Resistivity * Draw(95, 105, 1) / 100, 3);
      // The area, given in mm², is divided by 1e6 to give m²; e.g. 10 m of copper at 1.69e-8 Ω·m
      // over 1 mm² gives 0.169 Ω.
      const double r = length * rho.Value / (area / 1e6);
      ctx.ProbStatement = "Find the electric resistance of " + std::string(m.Article) + " " + m.Name + " rod " +
                          kit::Number(length) + "& m long, if its cross-sectional area is " + kit::Number(area) +
                          "& mm^2 and its resistivity is " + rho.Text + "& &Omega·m.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(r, 3) + " &Omega");
      break;
    }
    case 10: {
      const double length = Draw(2, 50, 1), area = Draw(2, 25, 1) / 10;
      const Material& m = DrawMaterial();
      // Here the scaled resistivity is never printed; the resistance is printed, and the answer ρ
      // = RA/L is worked back from it.
      const double rho = m.Resistivity * Draw(90, 110, 1) / 100;
      const Printed r(length * rho / (area / 1e6), 3);
      ctx.ProbStatement = "Calculate the resistivity of a wire " + kit::Number(length) +
                          "& m long, if its cross-sectional area is " + kit::Number(area) +
                          "& mm^2 and its electric resistance is " + r.Text + "& &Omega.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(r.Value * (area / 1e6) / length, 3) + " &Omega·m");
      break;
    }
    case 11: {
      // The radius is in millimetres, so the area is in mm²; the statement gives the diameter, 2r.
      const double length = Draw(2, 50, 1), radius = Draw(5, 150, 5) / 100, area = radius * radius * ctx.Pi;
      const Material& m = DrawMaterial();
      const Printed rho(m.Resistivity * Draw(95, 105, 1) / 100, 3);
      const double r = length * rho.Value / (area / 1e6);
      ctx.ProbStatement = "Calculate the electric resistance of " + std::string(m.Article) + " " + m.Name + " wire " +
                          kit::Number(2 * radius) + "& mm in diameter and " + kit::Number(length) +
                          "& m long if its resistivity is " + rho.Text + "& &Omega·m.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(r, 3) + " &Omega");
      break;
    }
    case 12: {
      const double e = Draw(2, 25, 1), r = Draw(4, 60, 1) / 10, load = Draw(20, 90, 1);
      // Printed to four figures, one more than in sub-kind 4, since the internal resistance is
      // recovered from this current.
      const Printed i = Current(e / (load + r), 4);
      ctx.ProbStatement = "A battery with an emf (electromotive force) of " + kit::Number(e) + "& V delivers " +
                          i.Text + " to " + ArticleForNumber(load, false) + kit::Number(load) + "& &Omega load." +
                          kit::LetteredQuestions()
                              .Ask("What is the internal resistance of the battery?")
                              .Ask("What is its terminal potential difference when joined to this load?")
                              .Close();
      // ε / I − R from the printed current lies within 0.05 Ω of the drawn
      // tenths, so the internal resistance is printed as drawn.
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",     ", LineOpening::Spaced)
                             .Next(kit::Number(r) + " &Omega")
                             .Next(kit::Figures(load * i.Value, 4) + " V")
                             .Close();
      break;
    }
    case 13:
    case 14: {
      // VariantMod(15) is 12 for case 13, so that case asks for the charge and case 14 asks for
      // the voltage.
      const bool first = VariantMod(15) == 12;
      // The capacitance is in microfarads, hence the division by 1e6 to get the charge in
      // coulombs.
      const double v = Draw(2, 185, 1), c = Draw(2, 99, 1), q = v * c / 1e6;
      const std::string capacitance = kit::Number(c) + "& µF";
      if (first) {
        ctx.ProbStatement = ArticleForNumber(c, true) + capacitance +
                            " capacitor is charged to a potential difference of " + kit::Number(v) +
                            "& V. Find the charge on the capacitor.&LF";
        ctx.ProbSolution = kAnswers.Single(PrintedCharge(q).Text);
      } else {
        ctx.ProbStatement = "The charge on " + ArticleForNumber(c, false) + capacitance + " capacitor must be " +
                            PrintedCharge(q).Text +
                            ". Find the potential difference to which the capacitor must be charged.&LF";
        // The charge is derived from the drawn values, so the drawn voltage is the exact answer.
        ctx.ProbSolution = kAnswers.Single(kit::Number(v) + " V");
      }
      break;
    }
    default: {
      // c is in microfarads, so the drawn number itself is the answer.
      const double v = Draw(2, 200, 1), c = Draw(5, 500, 5), q = v * c / 1e6;
      ctx.ProbStatement = "When a capacitor is connected across " + ArticleForNumber(v, false) + kit::Number(v) +
                          " V supply the charge is " + PrintedCharge(q).Text + ". Determine its capacitance.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Number(c) + "& µF");
      break;
    }
  }
}

}  // namespace earlier::ele
