// Type 5: power, voltage, current and resistance of lamps, resistors and
// heaters, the energy used and its cost, the limits of a rated resistor, and
// resistors in series and in parallel.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/common/electric_units.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"

namespace earlier::ele {

using kit::AnswerLine;
using kit::LabelForm;
using kit::LineOpening;

namespace {

// A current of 1.1 to 5 A, or of 90 to 990 mA on a coin.
struct DrawnCurrent {
  // The constructor first draws tenths of an ampere; on the coin it redraws hundredths and prints
  // them in mA (×1000), so Text always matches Amperes.
  double Amperes;
  std::string Text;
  DrawnCurrent() : Amperes(Draw(11, 50, 1) / 10), Text(kit::Number(Amperes) + "& A") {
    if (CoinAbove(0.5)) {
      Amperes = Draw(9, 99, 1) / 100;
      Text = kit::Number(Amperes * 1000) + "& mA";
    }
  }
};

// One kilowatt-hour is 1000 W × 3600 s.
constexpr double kJoulesPerKwh = 3.6e6;

}  // namespace

void ElectricPower() {
  ProblemContext& ctx = Ctx();
  // Ten sub-kinds; the default branch is the tenth.
  switch (VariantMod(10) + 1) {
    case 1: {
      const double p = Draw(2, 99, 1);
      const std::string article = ArticleForNumber(p, false);
      const DrawnCurrent i;
      ctx.ProbStatement = "Find the electric potential drop across " + article + kit::Number(p) +
                          "& W resistor that draws a current of " + i.Text + ".&LF";
      // The voltage is P / I, using the current in amperes whichever unit is printed.
      ctx.ProbSolution = kAnswers.Single(kit::Figures(p / i.Amperes, 3) + " V");
      break;
    }
    case 2: {
      const double p = Draw(2, 99, 1);
      const std::string article = ArticleForNumber(p, true);
      const DrawnCurrent i;
      const double v = p / i.Amperes;
      ctx.ProbStatement = article + kit::Number(p) + "& W electric lamp draws a current of " + i.Text +
                          ". Find the voltage applied and the resistance of the lamp.&LF";
      // V = P/I, then R = V/I.
      ctx.ProbSolution = kAnswers.Single(kit::Figures(v, 3) + " V,     " + kit::Figures(v / i.Amperes, 3) + " &Omega");
      break;
    }
    case 3: {
      const double p = Draw(2, 39, 1);
      const std::string article = ArticleForNumber(p, true);
      // The power is in kW, so I = 1000P/V and E = 1000P·t with t in seconds; e.g. 2 kW at 200 V
      // gives 10 A and 20 Ω, and 600 s gives 1.2e6 J, or 0.333 kW·h.
      const double v = Draw(100, 650, 5), i = p * 1000 / v, t = Draw(5, 150, 5) * 60, e = p * 1000 * t;
      ctx.ProbStatement = article + kit::Number(p) + "& kW electric heater operates at " + kit::Figures(v, 3) +
                          "& V. Find the current, resistance, and energy (in joules and kW·h) generated in " +
                          kit::Number(t / 60) + "& minutes.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(i, 3) + " A,      " + kit::Figures(v / i, 3) + " &Omega,     " +
                                kit::Figures(e, 3) + " J = " + kit::Figures(e / kJoulesPerKwh, 3) + " kW·h");
      break;
    }
    case 4: {
      const double p = Draw(2, 99, 1);
      const DrawnCurrent i;
      // The voltage is printed to three figures, and the resistance answer below is worked from
      // this printed value.
      const kit::Printed v(p / i.Amperes, 3);
      ctx.ProbStatement = "The operating potential difference of a light bulb is " + v.Text +
                          "& V and its power rating is " + kit::Number(p) +
                          "& W. Calculate the current in the bulb and its resistance.&LF";
      // P / V from the printed voltage gives the drawn current back to its two
      // figures; the resistance V^2 / P is worked from the printed voltage.
      ctx.ProbSolution = kAnswers.Single(i.Text + " ,      " + kit::Figures(v.Value * v.Value / p, 3) + " &Omega");
      break;
    }
    case 5: {
      double i = 0, v = 0;
      // The lambda's test, a resistance v / i above 3 Ω, is the condition passed to RedrawUntil.
      kit::RedrawUntil([&] {
        i = Draw(20, 99, 1) / 10;
        v = Draw(3, 45, 1);
        return v / i > 3;
      });
      ctx.ProbStatement = "A light bulb has an operating potential difference of " + kit::Figures(v, 3) +
                          "& V and draws a current of " + kit::Number(i) +
                          "& A. Calculate its power rating and its resistance.&LF";
      // The power answer goes through kit::Number rather than kit::Figures.
      ctx.ProbSolution = kAnswers.Single(kit::Number(v * i) + " W,      " + kit::Figures(v / i, 3) + " &Omega");
      break;
    }
    case 6: {
      double p = 0, t = 0, price = 0, cost = 0;
      std::string article, time;
      // Each pass redraws the power, the time in hours or days, and the price per kW·h, then works
      // the cost; the test asks for a cost above 0.2.
      kit::RedrawUntil([&] {
        p = Draw(8, 99, 1);
        article = ArticleForNumber(p, false);
        // The time is kept in seconds; the text divides back by 3600 or 86400 to print it.
        t = Draw(2, 24, 2) * 3600;
        time = kit::Number(t / 3600) + "& hours";
        if (CoinAbove(0.5)) {
          t = Draw(2, 30, 2) * 86400;
          time = kit::Number(t / 86400) + "& days";
        }
        price = Draw(15, 150, 1) / 1000;
        cost = Rounded(p * price * t / kJoulesPerKwh, -3);
        return cost > 0.2;
      });
      ctx.ProbStatement = "How much does it cost to operate " + article + kit::Number(p) + "& W light bulb for " +
                          time + " if electrical energy costs " + kit::Figures(price, 3) + "& &SM per& kW·h?&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(cost, 5) + " &SM");
      break;
    }
    case 7: {
      const double p = Draw(8, 99, 1);
      const std::string article = ArticleForNumber(p, true);
      // h is the seconds per day the lamp is lit, so E = h·P·d joules.
      const double h = Draw(2, 20, 1) * 3600, d = Draw(5, 30, 1), e = h * p * d;
      ctx.ProbStatement = article + kit::Number(p) + "& W lamp is operated for " + kit::Number(h / 3600) +
                          "& hours a day. How much energy does it take to operate the lamp for " + kit::Number(d) +
                          "& days? Express your answer in joules and kilowatt-hours.&LF";
      ctx.ProbSolution = kAnswers.Single(kit::Figures(e, 4) + " J,   " + kit::Figures(e / kJoulesPerKwh, 4) + " kW·h");
      break;
    }
    case 8: {
      // The maximum voltage is √(PR) and the current is P/U; e.g. 100 W and 400 Ω give 200 V and
      // 0.5 A.
      const double p = Draw(5, 1200, 5), r = Draw(50, 2000, 10), u = std::sqrt(r * p), i = p / u;
      const std::string current = kit::Printed(common::CurrentInUnit(i), 4).Text;
      ctx.ProbStatement = "A resistor is rated at " + kit::Number(p) + "& W and its electrical resistance is " +
                          kit::Number(r) + "& &Omega." +
                          kit::LetteredQuestions("&LF     ", " ")
                              .Ask("What is the maximum voltage that can be applied across the resistor?")
                              .Ask("What is the current at this voltage?")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ", LineOpening::Spaced)
                             .Next(kit::Figures(u, 4) + " V")
                             .Next(current)
                             .Close();
      break;
    }
    case 9: {
      // Each resistor adds a drawn step to the last; in series the common current is V divided by
      // the sum, giving voltages I·R and powers I²·R.
      const double r1 = Draw(8, 50, 1), r2 = r1 + Draw(4, 15, 1), r3 = r2 + Draw(4, 15, 1), v = Draw(3, 45, 1);
      const double i = v / (r1 + r2 + r3);
      ctx.ProbStatement = "Three resistors, " + kit::Number(r1) + "& &Omega, " + kit::Number(r2) + "& &Omega, and " +
                          kit::Number(r3) + "& &Omega, are connected in series across a battery that provides " +
                          kit::Number(v) + "& V." +
                          kit::LetteredQuestions("&LF     ", " ")
                              .Ask("Calculate the voltage across each resistor.")
                              .Ask("Calculate the power dissipated in each resistor.")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",     ", LineOpening::Spaced)
                             .Next(kit::Figures(i * r1, 3) + " V,  " + kit::Figures(i * r2, 3) + " V,  " +
                                   kit::Figures(i * r3, 3) + " V")
                             .Next(kit::Figures(i * i * r1, 3) + " W,  " + kit::Figures(i * i * r2, 3) + " W,  " +
                                   kit::Figures(i * i * r3, 3) + " W")
                             .Close();
      break;
    }
    default: {
      // q is the parallel resistance 1/(1/R1 + 1/R2).
      const double r1 = Draw(8, 30, 1), r2 = r1 + Draw(4, 15, 1), q = 1 / (1 / r2 + 1 / r1);
      const double v = Draw(30, 125, 1);
      // The voltage across the pair from the printed current through R1.
      const kit::Printed i1(v / r1, 3);
      // The voltage is I1·R1 from the printed current, then I2 = V/R2 and the total P = V²/q; e.g.
      // 10 Ω and 15 Ω with 3 A give 30 V, 2 A and 150 W.
      const double printedV = i1.Value * r1, p = printedV * printedV / q;
      ctx.ProbStatement = "Two resistors, " + kit::Number(r1) + "& &Omega and " + kit::Number(r2) +
                          "& &Omega, are connected in parallel. If the current through the " + kit::Number(r1) +
                          "& &Omega resistor is " + i1.Text + "& A, find:" +
                          kit::LetteredQuestions("&LF     ", " ")
                              .Ask("The current in the other resistor.")
                              .Ask("The total power consumed by the two resistors.")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",     ", LineOpening::Spaced)
                             .Next(kit::Figures(printedV / r2, 3) + " A")
                             .Next(kit::Figures(p, 3) + " W")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::ele
