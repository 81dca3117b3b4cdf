// Type 4, kinetic, potential and mechanical energy; type 5, conservation of
// mechanical energy, friction losses and the power to raise a load.
#include <algorithm>
#include <cmath>

#include "core/services/wording.h"
#include "core/text/text_util.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"

namespace earlier::tep {

using kit::AnswerLine;

namespace {

// Every energy and power formula below uses this value of g.
constexpr double g = 9.8;

std::string Art(double x) { return ArticleForNumber(x, true); }
std::string art(double x) { return ArticleForNumber(x, false); }

// Watts, or kilowatts above 1000 W.
std::string Power(double p) {
  // The kilowatt form starts strictly above 1000 W, so exactly 1000 W stays in watts. For example,
  // 2450 W prints as 2.45 kW.
  return p > 1000 ? AnswerLine().Unlabelled(kit::Figures(p / 1000, 4) + " kW").Close() : AnswerLine().Unlabelled(kit::Figures(p, 4) + " W").Close();
}

}  // namespace

void MechanicalEnergy() {
  ProblemContext& ctx = Ctx();
  // Sub-kinds 0 to 2 cover kinetic energy, 3 to 5 potential energy and 6 total mechanical energy.
  // In most sub-kinds, a coin picks between two wordings.
  const int k = VariantMod(7);
  // The energies are printed to four figures; a speed, mass or height asked
  // back from one is worked from it as printed, to the whole unit the drawn
  // value has (a heavy car's mass can come out a kilogram off the drawn one).
  const auto whole = [](double x) { return kit::Decimals(x, 0); };
  if (k <= 2) {
    // Sub-kind 1 draws a light mass of 4 to 96 kg; the others draw a vehicle mass of 500 to 2900
    // kg.
    const double m = k == 1 ? Draw(4, 96, 1) : Draw(500, 2900, 5), v = Draw(5, 80, 1);
    const bool second = CoinAbove(0.5);
    const kit::Printed e(m * 0.5 * v * v, 4);
    if (k == 0) {
      ctx.ProbStatement = second ? "Calculate the kinetic energy of an automobile with a mass of " + kit::Number(m) +
                                       "& kg traveling at " + kit::Number(v) + "& m/s.&LF"
                                 : "Find the kinetic energy of a roller coaster car with a mass of " + kit::Number(m) +
                                       "& kg that is moving with a speed of " + kit::Number(v) + "& m/s.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(e.Text + " J").Close();
    } else if (k == 1) {
      ctx.ProbStatement = second ? "An object with a kinetic energy of " + e.Text + "& J has a mass of " +
                                       kit::Number(m) + "& kg. Find its velocity.&LF"
                                 : "A stone has a mass of " + kit::Number(m) + "& kg and a kinetic energy of " +
                                       e.Text + "& J. Calculate its speed.&LF";
      // v = √(2E/m). For example, m = 10 and v = 20 give E = 2000 J and back 20 m/s.
      ctx.ProbSolution = AnswerLine().Unlabelled(whole(std::sqrt(2 * e.Value / m)) + " m/s").Close();
    } else {
      ctx.ProbStatement = second ? "A crate has a kinetic energy of " + e.Text + "& J and its velocity is " +
                                       kit::Number(v) + "& m/s. Find its mass.&LF"
                                 : "Calculate the mass of a car that is travelling at a speed of " + kit::Number(v) +
                                       "& m/s and has a kinetic energy of " + e.Text + "& J.&LF";
      // m = 2E/v², worked from the energy as printed.
      ctx.ProbSolution = AnswerLine().Unlabelled(whole(2 * e.Value / (v * v)) + " kg").Close();
    }
    return;
  }
  if (k <= 5) {
    const double m = Draw(5, 290, 5), h = Draw(5, 80, 1);
    const bool second = CoinAbove(0.5);
    const kit::Printed potential(m * g * h, 4);
    const std::string& u = potential.Text;
    if (k == 3) {
      ctx.ProbStatement = second ? "Calculate the gravitational potential energy of " + art(m) + kit::Number(m) +
                                       "& kg box that is " + kit::Number(h) + "& m above the surface of the earth.&LF"
                                 : "Find the gravitational potential energy of a box with a mass of " + kit::Number(m) +
                                       "& kg and a height of " + kit::Number(h) + "& m above the ground.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(u + " J").Close();
    } else if (k == 4) {
      ctx.ProbStatement = second
                              ? "A crate has a gravitational potential energy of " + u +
                                    "& J. Its height above ground is " + kit::Number(h) + "& m. Calculate its mass.&LF"
                              : "Find the mass of a crate if its gravitational potential energy is " + u +
                                    "& J and it is " + kit::Number(h) + "& m above ground.&LF";
      // m = U/(g·h), taken from the printed potential energy.
      ctx.ProbSolution = AnswerLine().Unlabelled(whole(potential.Value / (g * h)) + " kg").Close();
    } else {
      ctx.ProbStatement = second ? "What distance is an object from the floor if the object contains " + u +
                                       "& J of gravitational potential energy and has a mass of " + kit::Number(m) +
                                       "& kg?&LF"
                                 : "How high would you have to lift " + art(m) + kit::Number(m) +
                                       "& kg object to give it a gravitational potential energy of " + u + "& J?&LF";
      // h = U/(m·g), taken from the printed potential energy.
      ctx.ProbSolution = AnswerLine().Unlabelled(whole(potential.Value / (m * g)) + " m").Close();
    }
    return;
  }
  const double m = Draw(5, 90, 1), h = Draw(5, 80, 1), v = Draw(5, 80, 1);
  ctx.ProbStatement = "A stone has a mass of " + kit::Number(m) + "& kg and it is moving with a speed of " +
                      kit::Number(v) + "& m/s. If its height above ground is " + kit::Number(h) +
                      "& m. Calculate its mechanical energy&LF";
  // The sum of mgh and ½mv², printed to four figures.
  ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(m * g * h + m * 0.5 * v * v, 4) + " J").Close();
}

void EnergyConservationAndPower() {
  ProblemContext& ctx = Ctx();
  // Selects one of six sub-kinds.
  switch (VariantMod(6)) {
    case 0: {
      const double v = Draw(4, 27, 1);
      ctx.ProbStatement =
          "A man and sled slide down a frictionless hill. The sled starts from rest and has a speed of " +
          kit::Number(v) + "& m/s at the bottom. Find the height of the hill.&LF";
      // From ½mv² = mgh the mass cancels, so none is drawn. For example, v = 14 gives 196/19.6 =
      // 10 m.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(v * v / 2 / g, 3) + " m").Close();
      break;
    }
    case 1: {
      const double m = Draw(100, 3000, 10), h1 = Draw(3, 15, 1), h2 = h1 + Draw(10, 70, 1), t = Draw(40, 120, 1);
      ctx.ProbStatement = "A stone is raised from " + kit::Number(h1) + "& m above ground to a height of " +
                          kit::Number(h2) + "& m in " + kit::Number(t) + "& s. Assume that the stone has a mass of " +
                          kit::Number(m) +
                          "& kg, and ignoring frictional losses, find the power to accomplish this task.&LF";
      // The power is the gain in potential energy over the time. For example, 1000 kg raised 20 m
      // in 50 s needs 3920 W, printed as 3.92 kW.
      ctx.ProbSolution = Power((h2 - h1) * (m * g) / t);
      break;
    }
    case 2: {
      const double m = Draw(8, 90, 1), d = Draw(10, 150, 1), t = Draw(40, 120, 1);
      ctx.ProbStatement = "A box with a mass of " + kit::Number(m) + "& kg is lifted by a rope a distance of " +
                          kit::Number(d) +
                          "& m straight up at constant speed. How much power is required to complete this task in " +
                          kit::Number(t) + "& s?&LF";
      ctx.ProbSolution = Power(m * g * d / t);
      break;
    }
    case 3: {
      const double m = Draw(5, 90, 1), v = Draw(2, 19, 1), p = Draw(20, 70, 1);
      const double kinetic = m * 0.5 * v * v;
      // The height is chosen so that mgh exceeds the kinetic energy by about p percent, rounded to
      // a whole metre, plus 2 m, which keeps the friction loss positive. For example, m = 10, v =
      // 10 and p = 50 give KE = 500, h = 8 + 2 = 10 and a loss of 480 J.
      const double h = std::floor((p / 100 + 1) * kinetic / m / g + 0.5) + 2;
      ctx.ProbStatement = Art(m) + kit::Number(m) + "& kg crate descends from a height of " + kit::Number(h) +
                          "& m and reaches the ground with a speed of " + kit::Figures(v, 4) +
                          "& m/s. Calculate the energy dissipated due to friction in the process.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(m * g * h - kinetic, 3) + " J").Close();
      break;
    }
    case 4: {
      const double m = Draw(5, 90, 1), u = Draw(2, 19, 1), h = Draw(5, 49, 1);
      const double e = m * g * h + m * 0.5 * u * u;
      ctx.ProbStatement = Art(m) + kit::Number(m) + "& kg stone is thrown at " + kit::Figures(u, 4) +
                          "& m/s from a height of " + kit::Number(h) +
                          "& m. Calculate its speed when it contacts the ground.&LF";
      // All the energy at launch becomes kinetic at the ground, so the direction of the throw does
      // not matter.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(std::sqrt(2 * e / m), 3) + " m/s").Close();
      break;
    }
    default: {
      // The launch speed is printed with three figures, so the speed at the
      // top is worked out from the printed value, as a student would.
      const double m = Draw(5, 90, 1), v = Draw(2, 19, 1), h = Draw(5, 49, 1);
      const double e = m * g * h + m * 0.5 * v * v;
      const std::string launch = kit::Figures(std::sqrt(2 * e / m), 3);
      // Each "&." in the printed speed becomes "." so Val can read back the launch speed as the
      // student sees it.
      const double u = txt::Val(txt::ReplaceAll(launch, "&.", "."));
      ctx.ProbStatement = Art(m) + kit::Number(m) + "& kg roller coaster is launched from ground level at " + launch +
                          "& m/s. Find its speed when it reaches the top of a loop, which is " + kit::Number(h) +
                          "& m above the ground.&LF";
      // max keeps the square root's argument from going negative when rounding the launch speed
      // down leaves u² just under 2gh. For example, v = 5 and h = 10 give a printed launch of 14.9
      // and an answer of 5.10.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(std::sqrt(std::max(0.0, u * u - 2 * g * h)), 3) + " m/s").Close();
      break;
    }
  }
}

}  // namespace earlier::tep
