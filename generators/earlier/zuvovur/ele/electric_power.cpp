// Type 5: power, voltage, current and resistance of lamps, resistors and
// heaters, the energy used and its cost, the limits of a rated resistor, and
// resistors in series and in parallel.
#include <cmath>

#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/ele/ele_routines.h"
#include "generators/kit/redraw.h"

namespace earlier::ele {

namespace {

std::string S3(double x) { return SignificantMarkup(x, 3); }

// A current of 1.1 to 5 A, or of 90 to 990 mA on a coin.
struct DrawnCurrent {
  double Amperes;
  std::string Text;
  DrawnCurrent() : Amperes(Draw(11, 50, 1) / 10), Text(N(Amperes) + "& A") {
    if (CoinAbove(0.5)) {
      Amperes = Draw(9, 99, 1) / 100;
      Text = N(Amperes * 1000) + "& mA";
    }
  }
};

constexpr double kJoulesPerKwh = 3.6e6;

}  // namespace

void ElectricPower() {
  ProblemContext& ctx = Ctx();
  const std::string open = "&SP=10: ";
  switch (VariantMod(10) + 1) {
    case 1: {
      const double p = Draw(2, 99, 1);
      const std::string article = ArticleForNumber(p, false);
      const DrawnCurrent i;
      ctx.ProbStatement = "Find the electric potential drop across " + article + N(p) +
                          "& W resistor that draws a current of " + i.Text + ".&LF";
      ctx.ProbSolution = open + S3(p / i.Amperes) + " V.&LF";
      break;
    }
    case 2: {
      const double p = Draw(2, 99, 1);
      const std::string article = ArticleForNumber(p, true);
      const DrawnCurrent i;
      const double v = p / i.Amperes;
      ctx.ProbStatement = article + N(p) + "& W electric lamp draws a current of " + i.Text +
                          ". Find the voltage applied and the resistance of the lamp.&LF";
      ctx.ProbSolution = open + S3(v) + " V,     " + S3(v / i.Amperes) + " &Omega.&LF";
      break;
    }
    case 3: {
      const double p = Draw(2, 39, 1);
      const std::string article = ArticleForNumber(p, true);
      const double v = Draw(100, 650, 5), i = p * 1000 / v, t = Draw(5, 150, 5) * 60, e = p * 1000 * t;
      ctx.ProbStatement = article + N(p) + "& kW electric heater operates at " + S3(v) +
                          "& V. Find the current, resistance, and energy (in joules and kW·h) generated in " +
                          N(t / 60) + "& minutes.&LF";
      ctx.ProbSolution = open + S3(i) + " A,      " + S3(v / i) + " &Omega,     " + S3(e) + " J = " +
                         S3(e / kJoulesPerKwh) + " kW·h.&LF";
      break;
    }
    case 4: {
      const double p = Draw(2, 99, 1);
      const DrawnCurrent i;
      const double v = p / i.Amperes;
      ctx.ProbStatement = "The operating potential difference of a light bulb is " + S3(v) +
                          "& V and its power rating is " + N(p) +
                          "& W. Calculate the current in the bulb and its resistance.&LF";
      ctx.ProbSolution = open + i.Text + " ,      " + S3(v / i.Amperes) + " &Omega.&LF";
      break;
    }
    case 5: {
      double i = 0, v = 0;
      kit::RedrawUntil([&] {
        i = Draw(20, 99, 1) / 10;
        v = Draw(3, 45, 1);
        return v / i > 3;
      });
      ctx.ProbStatement = "A light bulb has an operating potential difference of " + S3(v) +
                          "& V and draws a current of " + N(i) +
                          "& A. Calculate its power rating and its resistance.&LF";
      ctx.ProbSolution = open + N(v * i) + " W,      " + S3(v / i) + " &Omega.&LF";
      break;
    }
    case 6: {
      double p = 0, t = 0, price = 0, cost = 0;
      std::string article, time;
      kit::RedrawUntil([&] {
        p = Draw(8, 99, 1);
        article = ArticleForNumber(p, false);
        t = Draw(2, 24, 2) * 3600;
        time = N(t / 3600) + "& hours";
        if (CoinAbove(0.5)) {
          t = Draw(2, 30, 2) * 86400;
          time = N(t / 86400) + "& days";
        }
        price = Draw(15, 150, 1) / 1000;
        cost = Rounded(p * price * t / kJoulesPerKwh, -3);
        return cost > 0.2;
      });
      ctx.ProbStatement = "How much does it cost to operate " + article + N(p) + "& W light bulb for " + time +
                          " if electrical energy costs " + S3(price) + "& &SM per& kW·h?&LF";
      ctx.ProbSolution = open + SignificantMarkup(cost, 5) + " &SM.&LF";
      break;
    }
    case 7: {
      const double p = Draw(8, 99, 1);
      const std::string article = ArticleForNumber(p, true);
      const double h = Draw(2, 20, 1) * 3600, d = Draw(5, 30, 1), e = h * p * d;
      ctx.ProbStatement = article + N(p) + "& W lamp is operated for " + N(h / 3600) +
                          "& hours a day. How much energy does it take to operate the lamp for " + N(d) +
                          "& days? Express your answer in joules and kilowatt-hours.&LF";
      ctx.ProbSolution = open + Sig4(e) + " J,   " + Sig4(e / kJoulesPerKwh) + " kW·h.&LF";
      break;
    }
    case 8: {
      const double p = Draw(5, 1200, 5), r = Draw(50, 2000, 10), u = std::sqrt(r * p), i = p / u;
      const std::string current = i < 1 ? Sig4(i * 1000) + "& mA" : Sig4(i) + "& A";
      ctx.ProbStatement = "A resistor is rated at " + N(p) + "& W and its electrical resistance is " + N(r) +
                          "& &Omega.&LF     &+Ba)&-B What is the maximum voltage that can be applied across the "
                          "resistor?&LF     &+Bb)&-B What is the current at this voltage?&LF";
      ctx.ProbSolution = open + "&+Ba)&-B " + Sig4(u) + " V,    &+Bb)&-B " + current + ".&LF";
      break;
    }
    case 9: {
      const double r1 = Draw(8, 50, 1), r2 = r1 + Draw(4, 15, 1), r3 = r2 + Draw(4, 15, 1), v = Draw(3, 45, 1);
      const double i = v / (r1 + r2 + r3);
      ctx.ProbStatement = "Three resistors, " + N(r1) + "& &Omega, " + N(r2) + "& &Omega, and " + N(r3) +
                          "& &Omega, are connected in series across a battery that provides " + N(v) +
                          "& V.&LF     &+Ba)&-B Calculate the voltage across each resistor.&LF"
                          "     &+Bb)&-B Calculate the power dissipated in each resistor.&LF";
      ctx.ProbSolution = open + "&+Ba)&-B " + S3(i * r1) + " V,  " + S3(i * r2) + " V,  " + S3(i * r3) +
                         " V,     &+Bb)&-B " + S3(i * i * r1) + " W,  " + S3(i * i * r2) + " W,  " +
                         S3(i * i * r3) + " W.&LF";
      break;
    }
    default: {
      const double r1 = Draw(8, 30, 1), r2 = r1 + Draw(4, 15, 1), q = 1 / (1 / r2 + 1 / r1);
      const double v = Draw(30, 125, 1), p = v * v / q;
      ctx.ProbStatement = "Two resistors, " + N(r1) + "& &Omega and " + N(r2) +
                          "& &Omega, are connected in parallel. If the current through the " + N(r1) +
                          "& &Omega resistor is " + S3(v / r1) +
                          "& A, find:&LF     &+Ba)&-B The current in the other resistor.&LF"
                          "     &+Bb)&-B The total power consumed by the two resistors.&LF";
      ctx.ProbSolution = open + "&+Ba)&-B " + S3(v / r2) + " A,     &+Bb)&-B " + S3(p) + " W.&LF";
      break;
    }
  }
}

}  // namespace earlier::ele
