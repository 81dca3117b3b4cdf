// The astronomical data texts of the physics module and the draws made from
// them. A body text ("Lista_planetas", "Datos_Luna") is
// "name:mass kg:radius m$orbital period s:orbit radius m"; a satellite text
// ("Sat_" + planet code) is "name:orbit radius m:period s:number". A variant
// without its "$" or one of its ":" is a broken data text: a GeneratorFailure
// naming the key. A missing key reads as an empty text, and re-creation falls
// back to the older module.
#pragma once

#include <string>

namespace gra {

struct Body {
  std::string Name;
  double Mass = 0;         // kg
  double Radius = 0;       // m
  double Period = 0;       // s, round the Sun
  double OrbitRadius = 0;  // m, from the Sun
};

struct Satellite {
  std::string Name;
  double OrbitRadius = 0;  // m
  double Period = 0;       // s
};

// One variant of the body text `key`, cut into its fields.
Body ReadBody(const std::string& key);
// One variant of "Sat_" + code.
Satellite ReadSatellite(const std::string& code);

// A body for the field problems: the Moon one time in ten, else any planet.
Body DrawFieldBody();

// Two different bodies of "Lista_planetas" with a period and an orbit, those
// whose orbit lies between 1.4e11 and 1.6e11 m favoured.
struct PlanetPair {
  Body First;
  Body Second;
};
PlanetPair PickPlanetPair();

// A planet's display name and two different satellites of it.
struct SatellitePair {
  std::string Planet;
  Satellite First;
  Satellite Second;
};
SatellitePair PickSatellitePair();

}  // namespace gra
