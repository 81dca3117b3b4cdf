// Type 3: speed, period, radius, planet mass and height of a circular orbit,
// with the geostationary orbit and the Moon; type 6: Kepler's third law for
// two planets, two satellites of a planet, or the Moon and an artificial
// satellite.
#include <cmath>
#include <string>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/gra/astronomy_data.h"
#include "generators/zuvovur/gra/gra_routines.h"

namespace gra {

using namespace kit;

namespace {

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// The Moon's orbit round the Earth.
constexpr double kMoonPeriod = 2358720, kMoonOrbit = 3.844e8;

// A body for an orbit: the Moon one time in ten, else a planet; bodies whose
// mass lies outside the Earth-like band 5e24-6e24 kg are taken one time in five.
Body DrawOrbitBody() {
  constexpr int kBound = 5000;
  for (int attempt = 0; attempt < kBound; ++attempt) {
    const Body body = DrawFieldBody();
    if (body.Mass > 1e30) continue;
    if (DrawAbove(0.2) && (body.Mass < 5e24 || body.Mass > 6e24)) continue;
    return body;
  }
  throw GeneratorFailure(failure::kInvalidArgument, "The physics text Lista_planetas holds no body to orbit");
}

}  // namespace

void OrbitalMotion() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  const Body body = DrawOrbitBody();
  double M = body.Mass, R = body.Radius;
  double H = Draw(200, 3000, 50) * 1000;
  if (R > 9e6) H = Draw(200, 3000, 50) * 1e4;
  double r = R + H, v = std::sqrt(G * M / r), T = 2 * pi * r / v;

  int s = VariantSubKind(5, 1);
  if (ctx.ProbGroupIndex > 5 && s >= 4) RedrawUntil([&] {
      s = static_cast<int>(Draw(1, 5, 1));
      return s < 4;
    });

  AnswerLine line(LabelForm::Space, ",    ");
  std::string key;
  switch (s) {
    case 1:
      key = "Gra_MP_RP_H_G>V_T";
      line.Unlabelled(Figures(v, 4) + " m/s").Unlabelled(Figures(T, 4) + " s");
      break;
    case 2: {
      key = "Gra_MP_T_GH>R_V";
      // The period is printed in minutes to four figures: the orbit is worked from it.
      const double period = Printed(T / 60, 4).Value * 60;
      const double radius = std::cbrt(G * M * period * period / (4 * pi * pi));
      line.Next(Figures(radius / 1000, 4) + " km")
          .Next(Figures(2 * pi * radius / period, 4) + " m/s");
      break;
    }
    case 3: {
      key = "Gra_R_T_G>MP_V";
      // The radius and the period are printed to four figures: the mass and
      // the speed are worked from them.
      const double radius = Printed(r / 1000, 4).Value * 1000, period = Printed(T, 4).Value;
      line.Next(Figures(4 * pi * pi * radius * radius * radius / (G * period * period), 4) + " kg")
          .Next(Figures(2 * pi * radius / period, 4) + " m/s");
      break;
    }
    case 4:
      // The geostationary orbit: one turn a day round the Earth.
      key = "Gra_MP_RP_G_T24H>H_V";
      T = 86400, M = 5.98e24, R = 6378000;
      r = std::cbrt(G * 5.98e24 * 86400.0 * 86400.0 / 4 / pi / pi);
      H = r - 6.378e6;
      v = r * 2 * pi / T;
      line.Next(Figures(H / 1000, 4) + " km").Next(Figures(v, 3) + " m/s");
      break;
    default: {
      // The Moon's orbit gives the Earth's mass; the other placeholders keep
      // describing the drawn body.
      key = "Gra_Luna_R_T_G>MTIE_VLUN";
      T = kMoonPeriod, r = kMoonOrbit;
      v = 2 * pi * kMoonOrbit / kMoonPeriod;
      const double earth = 4 * pi * pi * kMoonOrbit * kMoonOrbit * kMoonOrbit / G / (T * T);
      line.Next(Figures(earth, 4) + " kg").Next(Figures(v, 4) + " m/s");
    }
  }
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("PLA", body.Name)
                          .Set("MP", Figures(M, 4) + "& kg")
                          .Set("RP", Figures(R / 1000, 4) + "& km")
                          .Set("H", Figures(H / 1000, 4) + "& km")
                          .Set("T", Figures(T, 4) + "& s")
                          .Set("TMIN", Figures(T / 60, 4))
                          .Set("R", Figures(r / 1000, 4) + "& km")
                          .Apply(GetTextFIS(key));
  ctx.ProbSolution = line.Close(".&LF");
}

void KeplerThirdLaw() {
  ProblemContext& ctx = Ctx();
  std::string name1, name2, planet;
  double T1 = 0, T2 = 0, R1 = 0, R2 = 0;
  const auto periodFromRadius = [&] { return std::sqrt(T1 * T1 * R2 * R2 * R2 / (R1 * R1 * R1)); };
  const auto radiusFromPeriod = [&] { return std::cbrt(R1 * R1 * R1 * T2 * T2 / (T1 * T1)); };
  // The givens as printed: periods in days to five figures, radii to four.
  // The satellites' data carry more figures than that, so their answers are
  // worked from these.
  const auto days = [](double seconds) { return Printed(seconds / 86400, 5).Value * 86400; };
  const auto shown = [](double metres) { return Printed(metres, 4).Value; };
  const auto planets = [&] {
    const PlanetPair pair = PickPlanetPair();
    name1 = pair.First.Name, T1 = pair.First.Period, R1 = pair.First.OrbitRadius;
    name2 = pair.Second.Name, T2 = pair.Second.Period, R2 = pair.Second.OrbitRadius;
  };
  const auto satellites = [&] {
    const SatellitePair pair = PickSatellitePair();
    planet = pair.Planet;
    name1 = pair.First.Name, T1 = pair.First.Period, R1 = pair.First.OrbitRadius;
    name2 = pair.Second.Name, T2 = pair.Second.Period, R2 = pair.Second.OrbitRadius;
  };
  std::string key, answer;
  switch (VariantSubKind(6)) {
    case 0:
      key = "Gra_Kepl_T1_R1_T2>R2";
      planets();
      R2 = radiusFromPeriod();
      answer = Figures(R2, 4) + "& m.&LF";
      break;
    case 1:
      key = "Gra_Kep_TLun_RLun_R2>T2";
      T1 = kMoonPeriod, R1 = kMoonOrbit;
      R2 = (Draw(300, 3000, 1) + 6378) * 1000;
      T2 = periodFromRadius();
      answer = Figures(T2, 4) + "& s.&LF";
      break;
    case 2:
      key = "Gra_Kep_TS1_RS1_TS2>RS2";
      satellites();
      R2 = radiusFromPeriod();
      answer = Figures(std::cbrt(std::pow(shown(R1), 3) * std::pow(days(T2) / days(T1), 2)), 4) + "& m.&LF";
      break;
    case 3:
      key = "Gra_Kepl_T1_R1_R2>T2";
      planets();
      T2 = periodFromRadius();
      answer = Figures(T2, 4) + " s.&LF";
      break;
    case 4:
      key = "Gra_Kep_TLun_RLun_T2>R2";
      T1 = kMoonPeriod, R1 = kMoonOrbit;
      T2 = (Draw(1, 300, 1) + 92) * 60;
      R2 = radiusFromPeriod();
      answer = Figures(R2 / 1000, 4) + "& km.&LF";
      break;
    default:
      key = "Gra_Kep_TS1_RS1_RS2>TS2";
      satellites();
      T2 = periodFromRadius();
      answer = Figures(days(T1) * std::pow(shown(R2) / shown(R1), 1.5), 4) + " s.&LF";
  }
  ctx.ProbSolution = "&SP=10:" + answer;
  PlaceholderFiller fill;
  fill.Set("PLA1", name1)
      .Set("PLA2", name2)
      .Set("PLAC", planet)
      .SetCapitalized("UPLA1", name1)
      .Set("T1DIAS", Figures(T1 / 86400, 5))
      .Set("T2DIAS", Figures(T2 / 86400, 5))
      .Set("T2MIN", Figures(T2 / 60, 4));
  const std::string statement = fill.Apply(GetTextFIS(key));
  const bool metres = DrawAbove(0.5);
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("ROR1", metres ? Figures(R1, 4) + "& m" : Figures(R1 / 1000, 4) + "& km")
                          .Set("ROR2", metres ? Figures(R2, 4) + "& m" : Figures(R2 / 1000, 4) + "& km")
                          .Apply(statement);
}

}  // namespace gra
