// Type 3, circular orbits: a satellite of the Earth by its height, its period
// or its turns a day, a satellite of a drawn planet, the geostationary orbit
// and Kepler's third law for two planets. Type 4, the same orbits with the
// satellite's mass and its kinetic, potential and mechanical energy.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/gra/gra_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"

namespace earlier::gra {

namespace markup = kit::markup;

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// SI constants: G, the Earth's mass in kg and radius in m, and a day in seconds. The data lines
// below print the same values.
constexpr double G = 6.674E-11, kEarthMass = 5.98E24, kEarthRadius = 6370000, kDay = 86400;

// Three Earth data layouts: two rows with mass, radius and G; mass and G alone (kEarthMassLine);
// and one row with all three (kEarthLine). Each problem appends the layout matching the data it
// needs.
const std::string kEarthRows = "&SP=5:&+IData:  " + markup::Italic("M_T") + " = 5&.98&E24 kg,    " +
                               markup::Italic("R_T") + " = 6370 km&LF&SP=12: " + markup::Italic("G") +
                               " = 6&.674&E-11 N·m^2/kg^2&LF";
const std::string kEarthMassLine = "&+IData:  " + markup::Italic("M_T") + " = 5&.98&E24 kg,    " + markup::Italic("G") +
                                   " = 6&.674&E-11& N·m^2/kg^2&LF";
const std::string kEarthLine = "&+IData:  " + markup::Italic("M_T") + " = 5&.98&E24 kg,    " + markup::Italic("R_T") +
                               " = 6370 km,    " + markup::Italic("G") + " = 6&.674&E-11 N·m^2/kg^2&LF";
// G alone, for the drawn planet or the Sun, whose mass is one of the answers.
const std::string kPlanetGLine = markup::Italic("Data:  G") + " = 6&.674&E-11 N·m^2/kg^2&LF";
const std::string kSunGLine = "&+IData:  " + markup::Italic("G") + " = 6&.674&E-11 N·m^2/kg^2&LF";
const std::string kSatellitePicture = "&SP=60:#IMG('F_tie-sat.gif'DXmm=20:DYmm=-20:#IMG)";

// One row of the planet table. Name begins a sentence, Distance is the mean distance from the Sun,
// and Plural is appended to "year"; it is empty only for the Earth, whose period is 1.
struct Planet {
  const char* Name;
  double Distance;  // km
  double Period;    // years
  const char* Plural;
};

const Planet kPlanets[] = {{"Mercury", 57900000, 0.241, "s"},     {"Venus", 108000000, 0.615, "s"},
                           {"The Earth", 150000000, 1, ""},       {"Mars", 228000000, 1.88, "s"},
                           {"Jupiter", 778000000, 11.86, "s"},    {"Saturn", 1430000000, 29.46, "s"},
                           {"Uranus", 2870000000.0, 84.02, "s"},  {"Neptune", 4490000000.0, 164.8, "s"}};

// The radius of the orbit whose period is t seconds around the Earth.
double EarthOrbitRadius(double t, double pi) { return std::cbrt(G * kEarthMass * t * t / 4 / pi / pi); }

// An orbit: the central mass, the radius and the speed and period there.
struct Orbit {
  // M and r come from the constructor, and v and T follow from them, so mass and radius alone fix
  // an Orbit.
  double M, r, v, T;
  Orbit(double mass, double radius, double pi) : M(mass), r(radius) {
    // Circular speed from G M/r² = v²/r; the period is the circumference divided by that speed.
    v = std::sqrt(M * G / r);
    T = 2 * pi * r / v;
  }
};

// A period of t seconds as the statements print it: in minutes to four figures
// (its value back in seconds).
kit::Printed InMinutes(double t) {
  // Rounding the minutes and multiplying back gives the period the reader sees. Answers computed
  // from Value therefore agree with the printed text.
  const kit::Printed minutes(t / 60, 4);
  return {minutes.Text + "& minutes", minutes.Value * 60};
}

// A drawn planet: its mass, then its radius, then the orbit radius beyond it.
struct DrawnPlanet {
  // Masses are in kg and lengths in metres.
  double M, R, r;
};
DrawnPlanet DrawPlanet() {
  DrawnPlanet p{};
  p.M = Draw(150, 900, 5) * 1E22;
  p.R = Draw(20, 95, 5) * 1E5;
  // r adds the drawn height to the planet's radius, so the orbit always lies above the surface.
  p.r = Draw(100, 900, 10) * 1E5 + p.R;
  return p;
}

// The orbit about a drawn planet as the statements print it, its radius in km
// and its period in minutes, each to four figures; the planet's mass is worked
// from the two as printed (Kepler's third law).
struct PlanetOrbit {
  kit::Printed Radius, Period;
  double Mass;
};
PlanetOrbit PrintedOrbit(const DrawnPlanet& p, double pi) {
  // The radius is printed in km to four figures. Its Value is then used directly as the radius in
  // the SI formula below, alongside the period in seconds.
  const kit::Printed radius(kit::InUnit(p.r, 3, "& km"), 4), period = InMinutes(Orbit(p.M, p.r, pi).T);
  const double r = radius.Value, t = period.Value;
  // Kepler's third law, T² = 4π² r³/(G M), solved for M from the rounded radius and period.
  return {radius, period, 4 * pi * pi * r * r * r / (G * t * t)};
}

}  // namespace

// Builds one Earth orbit from a drawn height, then maps the variant through kVariantOf to one of
// six problems.
void OrbitalMotion() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  // Height above the surface in metres; the orbit radius adds the Earth's radius to it.
  const double h = Draw(2, 20, 1) * 1E6;
  const Orbit earth(kEarthMass, kEarthRadius + h, pi);
  // Weights the six problems. Problems 1 to 4 appear five times each, problem 6 twice and problem
  // 5, the geostationary orbit, once, for 23 entries in all.
  static const int kVariantOf[23] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 1, 2, 3, 4, 6, 1, 2, 3, 4, 1, 2, 3, 4};
  switch (kVariantOf[VariantMod(23)]) {
    case 1:
      ctx.ProbStatement = "<1> A satellite orbits the Earth at a height of " + kit::Number(h / 1000) +
                          "& km. Calculate:" +
                          kit::LetteredQuestions("&SP=5:", "& ")
                              .Ask("Linear velocity.&LF" + kSatellitePicture, "&LF&SP=5:")
                              .Ask("Period of revolution.")
                              .Close() +
                          kEarthRows;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(kit::Figures(earth.v, 4) + " m/s")
                             .Next(kit::Figures(earth.T / 60, 4) + " min")
                             .Close();
      break;
    case 2: {
      // The orbit of the period as printed.
      const kit::Printed period = InMinutes(earth.T);
      // The radius is recomputed from the printed period, so the velocity and height match the
      // period the reader sees rather than the drawn height.
      const Orbit o(kEarthMass, EarthOrbitRadius(period.Value, pi), pi);
      ctx.ProbStatement = "<2> We have a satellite that goes once around the Earth every " + period.Text +
                          ". Determine:" +
                          kit::LetteredQuestions("&SP=5:", "& ")
                              .Ask("Orbital velocity.&LF" + kSatellitePicture, "&LF&SP=5:")
                              .Ask("Height of the orbit.")
                              .Close() +
                          kEarthRows;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(kit::Figures(o.v, 4) + " m/s")
                             .Next(kit::Figures((o.r - kEarthRadius) / 1000, 4) + " km")
                             .Close();
      break;
    }
    case 3: {
      const double n = Draw(2, 12, 1);
      // A day divided by the number of turns gives the period. For example, n = 2 gives 43200 s
      // and a radius of about 26,620 km.
      const Orbit o(kEarthMass, EarthOrbitRadius(kDay / n, pi), pi);
      // Short enough to leave room for the picture hanging beside it.
      ctx.ProbStatement = "<3> An Earth satellite makes " + kit::Number(n) + " turns a day. Find:" +
                          kit::LetteredQuestions("&LF&SP=5:", "& ")
                              .Ask("Radius of the orbit." + kSatellitePicture)
                              .Ask("Orbital velocity.")
                              .Close() +
                          kEarthMassLine;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(kit::Figures(o.r / 1000, 4) + " km")
                             .Next(kit::Figures(o.v, 4) + " m/s")
                             .Close();
      break;
    }
    case 4: {
      const DrawnPlanet p = DrawPlanet();
      const PlanetOrbit o = PrintedOrbit(p, pi);
      ctx.ProbStatement = "<4> A satellite revolves around a planet in an orbit of " + o.Radius.Text +
                          " radius with a period of " + o.Period.Text + ". Calculate:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Mass of the planet.")
                              .Ask("Velocity of the satellite.")
                              .Ask("Gravitational acceleration at the surface of the planet if its radius is " +
                                   kit::Number(p.R / 1000) + "& km.")
                              .Close() +
                          kPlanetGLine;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(kit::Figures(o.Mass, 3) + " kg")
                             .Next(kit::Figures(2 * pi * o.Radius.Value / o.Period.Value, 4) + " m/s")
                             .Next(kit::Figures(G * o.Mass / p.R / p.R, 3) + " m/s^2")
                             .Close();
      break;
    }
    case 5: {
      // The geostationary radius takes one day of 86400 s as the period.
      const double r = EarthOrbitRadius(kDay, pi);
      ctx.ProbStatement = std::string(
                              "<5> Geostationary satellites orbit in the equatorial plane with a period equal to "
                              "that of the Earth's rotation. ") +
                          "Determine:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Radius of the orbit.")
                              .Ask("Gravitational field strength at that point.")
                              .Close() +
                          kEarthMassLine;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(kit::Figures(r / 1000, 4) + " km")
                             .Next(kit::Figures(G * kEarthMass / r / r, 3) + " N/kg")
                             .Close();
      break;
    }
    default: {
      // a picks the first planet from the variant; b is a random second index.
      const int a = VariantMod(8);
      int b = static_cast<int>(RandomInRange(0, 8, 1, false));
      // These steps move b off a, and they turn an index of 8 into 2 (the Earth), or 3 (Mars) when
      // a is 2. Whenever b starts between 0 and 8, it ends on one of the eight planets other than
      // a.
      if (b == a) ++b;
      if (b == 8) {
        b = 2;
        if (b == a) b = 3;
      }
      const Planet &first = kPlanets[a], &second = kPlanets[b];
      // The period is converted to seconds using years of 365 days, and the distance from km to
      // metres.
      const double year = first.Period * kDay * 365, da = first.Distance * 1000;
      // The Sun's mass, by Kepler's third law applied to the first planet.
      const double sun = 4 * pi * pi * da * da * da / G / (year * year);
      // Kepler's third law as a ratio, r_b = r_a (T_b/T_a)^(2/3), stays in km and needs no G. For
      // example, from the Earth to Mars, 1.88^(2/3) ≈ 1.523, which gives about 228,500,000 km.
      const double rb = std::pow(second.Period / first.Period, 2.0 / 3.0) * first.Distance;
      ctx.ProbStatement = std::string("<6> ") + first.Name + " goes around the Sun in " +
                          kit::Figures(first.Period, 4) + "& year" + first.Plural + " at a mean distance of " +
                          kit::Figures(first.Distance, 4) + "& km.&LFFind:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Mass of the Sun.")
                              .Ask("Radius of the orbit of " + std::string(second.Name) +
                                   " if its period of revolution around the Sun is " + kit::Figures(second.Period, 4) +
                                   "& year" + second.Plural + ".")
                              .Close() +
                          kSunGLine;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(kit::Figures(sun, 3) + " kg")
                             .Next(kit::Figures(rb, 4) + " km")
                             .Close();
      break;
    }
  }
}

// The same orbits as OrbitalMotion, with a satellite mass m added and the energies asked as a
// third question.
void SatelliteOrbit() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const double m = Draw(100, 1500, 10), h = Draw(2, 20, 1) * 1E6;
  // The answers a) and b), then the kinetic, potential and mechanical energies as c).
  const auto withEnergies = [&](const std::string& a, const std::string& b, const Orbit& o) {
    // Kinetic energy ½ m v² and potential energy -G M m/r. For a circular orbit their sum equals
    // -ek, so the total is negative.
    const double ek = m * 0.5 * o.v * o.v, ep = -G * o.M * m / o.r;
    return AnswerLine(LabelForm::FixedSpace, ",    ")
        .Next(a)
        .Next(b)
        .Next(kit::Figures(ek, 4) + " J")
        .Also(kit::Figures(ep, 4) + " J")
        .Also(kit::Figures(ep + ek, 4) + " J")
        .Close();
  };
  const std::string energies = "Kinetic, potential and mechanical (total) energies";
  // Cases 0 to 2 are Earth orbits; any other value uses a drawn planet.
  switch (VariantMod(4)) {
    case 0: {
      const Orbit o(kEarthMass, kEarthRadius + h, pi);
      ctx.ProbStatement = "<1> A satellite of " + kit::Number(m) + " kg of mass orbits the Earth at a height of " +
                          kit::Figures(h / 1000, 4) + "& km. Calculate:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Linear velocity.")
                              .Ask("Period of revolution.")
                              .Ask(energies + ".")
                              .Close() +
                          kEarthLine;
      ctx.ProbSolution = withEnergies(kit::Figures(o.v, 4) + "& m/s", kit::Figures(o.T / 60, 4) + "& min", o);
      break;
    }
    case 1: {
      // The orbit of the period as printed.
      const kit::Printed period = InMinutes(Orbit(kEarthMass, kEarthRadius + h, pi).T);
      const Orbit o(kEarthMass, EarthOrbitRadius(period.Value, pi), pi);
      ctx.ProbStatement = "<2> We have a satellite of " + kit::Number(m) +
                          " kg of mass that goes around the Earth once every " + period.Text + ". Determine:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Orbital velocity.")
                              .Ask("Height of the orbit.")
                              .Ask(energies + ".")
                              .Close() +
                          kEarthLine;
      ctx.ProbSolution =
          withEnergies(kit::Figures(o.v, 4) + "& m/s", kit::Figures((o.r - kEarthRadius) / 1000, 4) + "& km", o);
      break;
    }
    case 2: {
      const double n = Draw(2, 12, 1);
      // The period is a day divided by n, as in OrbitalMotion.
      const Orbit o(kEarthMass, EarthOrbitRadius(kDay / n, pi), pi);
      ctx.ProbStatement = "<3> A satellite with a mass of " + kit::Number(m) + "& kg goes " + kit::Number(n) +
                          " times around the Earth every day. Find:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Radius of the orbit.")
                              .Ask("Orbital velocity.")
                              .Ask(energies + ".")
                              .Close() +
                          kEarthMassLine;
      ctx.ProbSolution = withEnergies(kit::Figures(o.r / 1000, 4) + "& km", kit::Figures(o.v, 4) + "& m/s", o);
      break;
    }
    default: {
      const PlanetOrbit printed = PrintedOrbit(DrawPlanet(), pi);
      // The orbit uses the mass worked from the printed radius and period, so v and the energies
      // agree with the printed data rather than with the drawn planet.
      const Orbit o(printed.Mass, printed.Radius.Value, pi);
      ctx.ProbStatement = "<4> A satellite with a mass of " + kit::Number(m) +
                          " kg revolves around a planet in an orbit of " + printed.Radius.Text +
                          " radius with a period of " + printed.Period.Text + ". Calculate:" +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("Mass of the planet.")
                              .Ask("Velocity of the satellite.")
                              .Ask(energies + " of the satellite.")
                              .Close() +
                          kPlanetGLine;
      ctx.ProbSolution = withEnergies(kit::Figures(o.M, 3) + "& kg", kit::Figures(o.v, 4) + "& m/s", o);
      break;
    }
  }
}

}  // namespace earlier::gra
