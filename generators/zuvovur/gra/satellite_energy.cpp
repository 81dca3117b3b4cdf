// Type 4: a satellite's speed, period or orbit, its kinetic, potential and
// mechanical energies, the mass of the planet it orbits, and the escape
// velocity from a surface. The routine writes its whole statement: it reads
// no text in generate mode.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/gra/gra_routines.h"

namespace gra {

using namespace kit;

namespace {

// Shorthand for RandomInRange with its last argument fixed at true; every random value in this
// routine comes through it.
double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }


// Earth mass in kg and radius in metres, so h + kEarthRadius is in metres and sqrt(G·M/r) is in
// m/s; the Earth data line prints these same values as 5.98E24 kg and 6370 km.
constexpr double kEarthMass = 5.98e24, kEarthRadius = 6.37e6;

// Appended unchanged after the questions of sub-kinds 0 and 1, and used as the data line of the
// Earth entry in kEscapeBodies.
const char* const kEarthData =
    "&+IData:  &+IM_T&-I = 5&.98&E24 kg,    &+IR_T&-I = 6370 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF";

// The bodies of the escape velocity: the statement's ending and its data line.
struct EscapeBody {
  const char* Name;
  // Mass in kg and radius in metres, used directly in ve = sqrt(2·G·Mass/Radius).
  double Mass, Radius;
  const char* Data;
};
// Indexed by ctx.ProbVariant % 6 only when that remainder is 0 to 3; remainders 4 and 5 draw an
// unnamed planet instead.
const EscapeBody kEscapeBodies[] = {
    {"the Earth", 5.98e24, 6.37e6, kEarthData},
    {"the Moon", 7.35e22, 1.738e6,
     "&+IData:  &+IM_L&-I = 7&.35&E22 kg,    &+IR_L&-I = 1738 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"Mars", 6.42e23, 3.396e6,
     "&+IData:  &+IM_M&-I = 6&.42&E23 kg,    &+IR_M&-I = 3396 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF"},
    {"Venus", 4.87e24, 6.052e6,
     "&+IData:  &+IM_V&-I = 4&.87&E24 kg,    &+IR_V&-I = 6052 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF"},
};

}  // namespace

// Starts from a circular Earth orbit drawn at random. Each sub-kind then recomputes r, v and the
// energies from the values its statement prints. The escape-velocity case writes its own text and
// returns early; every other case ends with the shared part c line of energies.
void SatelliteEnergy() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const double m = Draw(100, 1500, 10);
  // Heights from 2 to 20 thousand km, kept in metres: a draw of 5 gives 5e6 m, printed as 5000 km.
  const double h = Draw(2, 20, 1) * 1e6;
  double r = h + kEarthRadius;
  // Circular-orbit speed from gravity supplying the centripetal force: v = sqrt(G·M/r).
  double v = std::sqrt(G * kEarthMass / r);
  // On a circular orbit em = -G·M·m/(2r) = -ec, so the mechanical energy is always the kinetic
  // energy with its sign changed.
  double ec = 0.5 * m * v * v, ep = -G * kEarthMass * m / r, em = ep + ec;
  double T = 2 * pi * r / v;
  // Must be called after r or v changes, so that part c agrees with the orbit the answers
  // describe; central is the mass that produces the potential energy.
  const auto energies = [&](double central) {
    ec = 0.5 * m * v * v;
    ep = -G * central * m / r;
    em = ep + ec;
  };

  // Cases 0 to 3 are orbit problems; any other value falls to the escape velocity.
  const int s = VariantSubKind(5);
  std::string statement, solution;
  switch (s) {
    case 0:
      statement = "A satellite of " + Number(m) + " kg orbits the Earth at a height of " + Figures(h / 1000, 4) +
                  "& km. " + "Calculate: " + QuestionLabel('a', LabelForm::FixedSpace) + "Its linear speed. " +
                  QuestionLabel('b', LabelForm::FixedSpace) + "Its period of revolution. " +
                  QuestionLabel('c', LabelForm::FixedSpace) +
                  "Its "
                  "kinetic, potential and mechanical (total) energies.&LF" +
                  kEarthData;
      // Holds only parts a and b; part c is appended at the end from ec, ep and em.
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::FixedSpace) + Figures(v, 4) + "& m/s,    " +
                 QuestionLabel('b', LabelForm::FixedSpace) + Figures(T / 60, 4) + "& min,    ";
      break;
    case 1: {
      // The period is printed in minutes to four figures: the orbit, the
      // speed and the energies are worked from it.
      const double period = Printed(T / 60, 4).Value * 60;
      // Kepler's third law, r³ = T²·G·M/(4π²). For example, if the period prints as 150.3 minutes,
      // period is 9018 s.
      r = std::cbrt(period * period * G * kEarthMass / 4 / pi / pi);
      v = std::sqrt(G * kEarthMass / r);
      energies(kEarthMass);
      statement = "We have a satellite of " + Number(m) + " kg that goes round the Earth once every " +
                  Figures(T / 60, 4) + "& minutes. " + "Determine: " + QuestionLabel('a', LabelForm::FixedSpace) +
                  "Its orbital speed. " + QuestionLabel('b', LabelForm::FixedSpace) + "The height of its orbit. " +
                  QuestionLabel('c', LabelForm::FixedSpace) +
                  "Its "
                  "kinetic, potential and mechanical (total) energies.&LF" +
                  kEarthData;
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::FixedSpace) + Figures(v, 4) + "& m/s,    " +
                 QuestionLabel('b', LabelForm::FixedSpace) + Figures((r - kEarthRadius) / 1000, 4) + "& km,    ";
      break;
    }
    case 2: {
      const double n = Draw(2, 12, 1);
      // 86400/n is the period in seconds; n = 4 gives 21600 s. The data line lists only M_T and G,
      // because the orbit radius is asked for, not a height.
      r = std::cbrt((86400 / n) * (86400 / n) * G * kEarthMass / 4 / pi / pi);
      v = std::sqrt(G * kEarthMass / r);
      energies(kEarthMass);
      statement = "A satellite with a mass of " + Number(m) + "& kg goes round the Earth " + Number(n) +
                  " times a day. " + "Find: " + QuestionLabel('a', LabelForm::FixedSpace) + "The radius of its orbit. " +
                  QuestionLabel('b', LabelForm::FixedSpace) + "Its orbital speed. " +
                  QuestionLabel('c', LabelForm::FixedSpace) +
                  "Its kinetic, "
                  "potential and mechanical (total) energies.&LF" +
                  "&+IData:  &+IM_T&-I = 5&.98&E24 kg,    &+IG&-I = 6&.674&E-11& N·m^2/kg^2&LF";
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::FixedSpace) + Figures(r / 1000, 4) + "& km,    " +
                 QuestionLabel('b', LabelForm::FixedSpace) + Figures(v, 4) + "& m/s,    ";
      break;
    }
    case 3: {
      // Planet masses run from 1.5e24 to 9e24 kg. Orbit radii run from (100 + 20)·1e5 = 1.2e7 m to
      // (900 + 95)·1e5 = 9.95e7 m.
      const double mp = Draw(150, 900, 5) * 1e22;
      const double inner = Draw(100, 900, 10);
      r = (inner + Draw(20, 95, 5)) * 1e5;
      v = std::sqrt(G * mp / r);
      T = 2 * pi * r / v;
      // The period is printed in minutes to four figures: the planet's mass,
      // the speed and the energies are worked from it.
      const double period = Printed(T / 60, 4).Value * 60;
      // The answer is the mass worked back from the printed period, not the drawn mp; the two
      // differ only by rounding. The speed is also taken from 2πr/period so that it matches the
      // printed data.
      const double planet = 4 * pi * pi * r * r * r / (G * period * period);
      v = 2 * pi * r / period;
      energies(planet);
      statement = "A satellite of " + Number(m) + " kg orbits a planet in an orbit of radius " + Figures(r / 1000, 4) +
                  "& km with a period of " + Figures(T / 60, 4) + "& minutes. " +
                  "Calculate: " + QuestionLabel('a', LabelForm::FixedSpace) + "The mass of the planet. " +
                  QuestionLabel('b', LabelForm::FixedSpace) + "The speed of the satellite. " +
                  QuestionLabel('c', LabelForm::FixedSpace) +
                  "The kinetic, potential and mechanical (total) energies of the satellite.&LF" +
                  markup::Italic("Data:  G") + " = 6&.674&E-11 N·m^2/kg^2&LF";
      solution = "&SP=10:" + QuestionLabel('a', LabelForm::FixedSpace) + Figures(planet, 3) + "& kg,    " +
                 QuestionLabel('b', LabelForm::FixedSpace) + Figures(v, 4) + "& m/s,    ";
      break;
    }
    default: {
      // The escape velocity, ve = √(2GM/R), from a body chosen by the variant.
      const int e = ctx.ProbVariant % 6;
      double M = 0, R = 0;
      if (e < 4) {
        const EscapeBody& body = kEscapeBodies[e];
        M = body.Mass, R = body.Radius;
        statement = std::string("Calculate the escape velocity from the surface of ") + body.Name + ".&LF" + body.Data;
      } else {
        // Masses from 2.3e23 to 1.987e25 kg, and radii from 3000 to 15000 km in steps of 10 km,
        // stored in metres.
        M = Draw(23, 1987, 1) * 1e22;
        R = Draw(3000, 15000, 10) * 1000;
        statement = "Calculate the escape velocity from the surface of a planet of radius " + Figures(R / 1000, 4) +
                    "& km whose mass is " + Figures(M, 4) + "& kg.&LF";
      }
      // The escape velocity has no energies part, so this case writes both texts and returns
      // before the shared tail.
      ctx.ProbStatement = statement;
      ctx.ProbSolution = "&SP=10:" + Figures(std::sqrt(2 * G * M / R), 4) + " m/s.&LF";
      return;
    }
  }
  ctx.ProbStatement = statement;
  // Part c lists the kinetic, potential and mechanical energies, in that order, in joules.
  ctx.ProbSolution = solution + QuestionLabel('c', LabelForm::FixedSpace) + Figures(ec, 4) + " J,    " + Figures(ep, 4) +
                     " J,    " + Figures(em, 4) + " J.&LF";
}

}  // namespace gra
