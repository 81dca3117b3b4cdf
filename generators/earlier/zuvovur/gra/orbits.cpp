// Type 3, circular orbits: a satellite of the Earth by its height, its period
// or its turns a day, a satellite of a drawn planet, the geostationary orbit
// and Kepler's third law for two planets. Type 4, the same orbits with the
// satellite's mass and its kinetic, potential and mechanical energy.
#include <cmath>

#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/gra/gra_routines.h"

namespace earlier::gra {

namespace {

constexpr double G = 6.674E-11, kEarthMass = 5.98E24, kEarthRadius = 6370000, kDay = 86400;

const char* const kEarthRows =
    "&SP=5:&+IData:  &+IM_T&-I = 5&.98&E24 kg,    &+IR_T&-I = 6370 km&LF&SP=12: &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF";
const char* const kEarthMassLine = "&+IData:  &+IM_T&-I = 5&.98&E24 kg,    &+IG&-I = 6&.674&E-11& N·m^2/kg^2&LF";
const char* const kEarthLine =
    "&+IData:  &+IM_T&-I = 5&.98&E24 kg,    &+IR_T&-I = 6370 km,    &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF";
const char* const kPlanetGLine = "&+IData:  G&-I = 6&.674&E-11 N·m^2/kg^2&LF";
const char* const kSunGLine = "&+IData:  &+IG&-I = 6&.674&E-11 N·m^2/kg^2&LF";
const char* const kSatellitePicture = "&SP=60:#IMG('F_tie-sat.gif'DXmm=20:DYmm=-20:#IMG)";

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

std::string Sig3(double x) { return SignificantMarkup(x, 3); }

// The radius of the orbit whose period is t seconds around the Earth.
double EarthOrbitRadius(double t, double pi) { return std::cbrt(G * kEarthMass * t * t / 4 / pi / pi); }

// An orbit: the central mass, the radius and the speed and period there.
struct Orbit {
  double M, r, v, T;
  Orbit(double mass, double radius, double pi) : M(mass), r(radius) {
    v = std::sqrt(M * G / r);
    T = 2 * pi * r / v;
  }
};

// A drawn planet: its mass, then its radius, then the orbit radius beyond it.
struct DrawnPlanet {
  double M, R, r;
};
DrawnPlanet DrawPlanet() {
  DrawnPlanet p{};
  p.M = Draw(150, 900, 5) * 1E22;
  p.R = Draw(20, 95, 5) * 1E5;
  p.r = Draw(100, 900, 10) * 1E5 + p.R;
  return p;
}

}  // namespace

void OrbitalMotion() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const double h = Draw(2, 20, 1) * 1E6;
  const Orbit earth(kEarthMass, kEarthRadius + h, pi);
  static const int kVariantOf[23] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 1, 2, 3, 4, 6, 1, 2, 3, 4, 1, 2, 3, 4};
  switch (kVariantOf[VariantMod(23)]) {
    case 1:
      ctx.ProbStatement = "<1> A satellite orbits the Earth at a height of " + N(h / 1000) +
                          "& km. Calculate:&LF&SP=5:&+Ba)&-B& Linear velocity.&LF" + kSatellitePicture +
                          "&SP=5:&+Bb)&-B& Period of revolution.&LF" + kEarthRows;
      ctx.ProbSolution =
          "&SP=10:&+Ba)&-B " + Sig4(earth.v) + " m/s,    &+Bb)&-B " + Sig4(earth.T / 60) + " min.&LF";
      break;
    case 2:
      ctx.ProbStatement = "<2> We have a satellite that goes once around the Earth every " + Sig4(earth.T / 60) +
                          "& minutes. Determine:&LF&SP=5:&+Ba)&-B& Orbital velocity.&LF" + kSatellitePicture +
                          "&SP=5:&+Bb)&-B& Height of the orbit.&LF" + kEarthRows;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B " + Sig4(earth.v) + " m/s,    &+Bb)&-B " + Sig4(h / 1000) + " km.&LF";
      break;
    case 3: {
      const double n = Draw(2, 12, 1);
      const Orbit o(kEarthMass, EarthOrbitRadius(kDay / n, pi), pi);
      // Short enough to leave room for the picture hanging beside it.
      ctx.ProbStatement = "<3> An Earth satellite makes " + N(n) +
                          " turns a day. Find:&LF&SP=5:&+Ba)&-B& Radius of the orbit." +
                          kSatellitePicture + "&LF&SP=5:&+Bb)&-B& Orbital velocity.&LF" + kEarthMassLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B " + Sig4(o.r / 1000) + " km,    &+Bb)&-B " + Sig4(o.v) + " m/s.&LF";
      break;
    }
    case 4: {
      const DrawnPlanet p = DrawPlanet();
      const Orbit o(p.M, p.r, pi);
      ctx.ProbStatement = "<4> A satellite revolves around a planet in an orbit of " + Sig4(p.r / 1000) +
                          "& km radius with a period of " + Sig4(o.T / 60) + "& minutes. " +
                          "Calculate: &+Ba)&-B& Mass of the planet. &+Bb)&-B& Velocity of the satellite. " +
                          "&+Bc)&-B& Gravitational acceleration at the surface of the planet if its radius is " +
                          N(p.R / 1000) + "& km.&LF" + kPlanetGLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B " + Sig3(p.M) + " kg,    &+Bb)&-B " + Sig4(o.v) + " m/s,    &+Bc)&-B " +
                         Sig3(G * p.M / p.R / p.R) + " m/s^2.&LF";
      break;
    }
    case 5: {
      const double r = EarthOrbitRadius(kDay, pi);
      ctx.ProbStatement = std::string("<5> Geostationary satellites orbit in the equatorial plane with a period equal to "
                                      "that of the Earth's rotation. ") +
                          "Determine: &+Ba)&-B& Radius of the orbit. &+Bb)&-B& Gravitational field strength at that "
                          "point.&LF" + kEarthMassLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B " + Sig4(r / 1000) + " km,    &+Bb)&-B " +
                         Sig3(G * kEarthMass / r / r) + " N/kg.&LF";
      break;
    }
    default: {
      const int a = VariantMod(8);
      int b = static_cast<int>(RandomInRange(0, 8, 1, false));
      if (b == a) ++b;
      if (b == 8) {
        b = 2;
        if (b == a) b = 3;
      }
      const Planet &first = kPlanets[a], &second = kPlanets[b];
      const double year = first.Period * kDay * 365, da = first.Distance * 1000;
      const double sun = 4 * pi * pi * da * da * da / G / (year * year);
      const double rb = std::pow(second.Period / first.Period, 2.0 / 3.0) * first.Distance;
      ctx.ProbStatement = std::string("<6> ") + first.Name + " goes around the Sun in " + Sig4(first.Period) +
                          "& year" + first.Plural + " at a mean distance of " + Sig4(first.Distance) + "& km.&LF" +
                          "Find: &+Ba)&-B& Mass of the Sun. &+Bb)&-B& Radius of the orbit of " + second.Name +
                          " if its period of revolution around the Sun is " + Sig4(second.Period) + "& year" +
                          second.Plural + ".&LF" + kSunGLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B " + Sig3(sun) + " kg,    &+Bb)&-B " + Sig4(rb) + " km.&LF";
      break;
    }
  }
}

void SatelliteOrbit() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const double m = Draw(100, 1500, 10), h = Draw(2, 20, 1) * 1E6;
  const auto energies = [&](const Orbit& o) {
    const double ek = m * 0.5 * o.v * o.v, ep = -G * o.M * m / o.r;
    return "&+Bc)&-B& " + Sig4(ek) + " J,    " + Sig4(ep) + " J,    " + Sig4(ep + ek) + " J.&LF";
  };
  const std::string asked = "&+Bc)&-B& Kinetic, potential and mechanical (total) energies";
  switch (VariantMod(4)) {
    case 0: {
      const Orbit o(kEarthMass, kEarthRadius + h, pi);
      ctx.ProbStatement = "<1> A satellite of " + N(m) + " kg of mass orbits the Earth at a height of " +
                          Sig4(h / 1000) + "& km. Calculate: &+Ba)&-B& Linear velocity. &+Bb)&-B& Period of "
                          "revolution. " + asked + ".&LF" + kEarthLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + Sig4(o.v) + "& m/s,    &+Bb)&-B& " + Sig4(o.T / 60) + "& min,    " +
                         energies(o);
      break;
    }
    case 1: {
      const Orbit o(kEarthMass, kEarthRadius + h, pi);
      ctx.ProbStatement = "<2> We have a satellite of " + N(m) + " kg of mass that goes around the Earth once every " +
                          Sig4(o.T / 60) + "& minutes. Determine: &+Ba)&-B& Orbital velocity. &+Bb)&-B& Height of "
                          "the orbit. " + asked + ".&LF" + kEarthLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + Sig4(o.v) + "& m/s,    &+Bb)&-B& " + Sig4(h / 1000) + "& km,    " +
                         energies(o);
      break;
    }
    case 2: {
      const double n = Draw(2, 12, 1);
      const Orbit o(kEarthMass, EarthOrbitRadius(kDay / n, pi), pi);
      ctx.ProbStatement = "<3> A satellite with a mass of " + N(m) + "& kg goes " + N(n) +
                          " times around the Earth every day. Find: &+Ba)&-B& Radius of the orbit. &+Bb)&-B& Orbital "
                          "velocity. " + asked + ".&LF" + kEarthMassLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + Sig4(o.r / 1000) + "& km,    &+Bb)&-B& " + Sig4(o.v) + "& m/s,    " +
                         energies(o);
      break;
    }
    default: {
      const DrawnPlanet p = DrawPlanet();
      const Orbit o(p.M, p.r, pi);
      ctx.ProbStatement = "<4> A satellite with a mass of " + N(m) + " kg revolves around a planet in an orbit of " +
                          Sig4(p.r / 1000) + "& km radius with a period of " + Sig4(o.T / 60) + "& minutes. " +
                          "Calculate: &+Ba)&-B& Mass of the planet. &+Bb)&-B& Velocity of the satellite. " + asked +
                          " of the satellite.&LF" + kPlanetGLine;
      ctx.ProbSolution = "&SP=10:&+Ba)&-B& " + SignificantMarkup(p.M, 3) + "& kg,    &+Bb)&-B& " + Sig4(o.v) +
                         "& m/s,    " + energies(o);
      break;
    }
  }
}

}  // namespace earlier::gra
