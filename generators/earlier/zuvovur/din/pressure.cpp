// Type 4, pressure as force over area (feet, a stool, shoes, a car window,
// tyres, a kilogram of metal, a box, a chair, a wall, a hand); type 5, the
// pressure at a depth of fresh water, sea water and mercury, a diver and the
// deepest ocean trenches.
#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/din/din_routines.h"

namespace earlier::din {

namespace {

constexpr double kAtmosphere = 101325;

std::string S3(double x) { return SignificantMarkup(x, 3); }

const char* const kTimes[] = {"", "", "", "three", "four", "five", "six", "seven", "eight"};

struct Trench {
  const char* Name;
  double Depth;  // m
};
const Trench kTrenches[] = {{"Mariana", 11033},   {"Tonga", 10882},    {"Kuril-Kamchatka", 10542},
                            {"Philippine", 10540}, {"Kermadec", 10047}, {"Izu-Bonin", 9780},
                            {"Japan", 9000},       {"Puerto Rico", 8800}, {"Atacama", 8065}};

std::string PascalAnswer(double p) { return "&SP=10:" + S3(p) + " Pa.&LF"; }

}  // namespace

void Pressure() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  switch (VariantMod(10)) {
    case 0: {
      const double m = Draw(45, 99, 1), area = Draw(150, 600, 5), p = m * 9.8 / (area / 10000);
      ctx.ProbStatement = "If your mass is " + N(m) + "& kg and the total area of the soles of your feet is " +
                          S3(area) + "& cm^2, what pressure would you exert on the ground?&LF";
      ctx.ProbSolution = "&SP=10:" + S3(p) + " N/m^2 = " + S3(p) + " Pa.&LF";
      break;
    }
    case 1: {
      const double milker = Draw(45, 99, 1), stool = Draw(3, 10, 1), d = Draw(1, 5, 1);
      const double legs = pi * d * d / 4 / 10000 * 3, p = (milker + stool) * 9.8 / legs;
      ctx.ProbStatement = "Find the pressure exerted on the ground by a three legged milking stool if the stool has "
                          "a mass of " + N(stool) + "& kg, the mass of the milker is " + N(milker) +
                          "& kg and the legs are circular each with a diameter of " + N(d) + "& cm.&LF";
      ctx.ProbSolution = "&SP=10:" + S3(p) + " N/m^2 = " + S3(p) + " Pa.&LF";
      break;
    }
    case 2: {
      const double m = Draw(45, 99, 1), a = Draw(14, 28, 1), b = Draw(6, 12, 1);
      const double p = m * 9.8 / (b * 2 * a / 10000);
      ctx.ProbStatement = ArticleForNumber(m, true) + N(m) +
                          "& kg man stands on the ground. If the man wears, peculiar, box shaped shoes which "
                          "measure " + N(b) + "& cm& ×& " + N(a) +
                          "& cm each, &+Ba)&-B& what pressure (in Pa) is exerted on the ground by the man? "
                          "&+Bb)&-B& If he stands on one foot what is the pressure?&LF";
      ctx.ProbSolution = "&SP=10:&+Ba) &-B" + S3(p) + " Pa,      &+Bb)&-B " + S3(2 * p) + " Pa.&LF";
      break;
    }
    case 3: {
      const double a = Draw(35, 70, 1), b = Draw(35, 70, 1), f = (a * b / 10000) * kAtmosphere;
      ctx.ProbStatement = "Find the force exerted on the window of your car by the atmosphere, if the window has an "
                          "area of " + N(a) + "& cm& ×& " + N(b) + "& cm. Atmospheric pressure& =& 101325& Pa.&LF";
      ctx.ProbSolution = "&SP=10:" + S3(f) + " N.&LF";
      break;
    }
    case 4: {
      const double m = Draw(800, 2500, 10), p = Draw(100, 300, 10);
      const double load = m * 9.8 / 4, area = load * 10000 / (p * 1000);
      ctx.ProbStatement = ArticleForNumber(m, true) + N(m) + "& kg car rests on 4 tires each inflated to " + N(p) +
                          "& kPa. What surface area (in cm^2) does each tire have in contact with the ground? "
                          "(assume the weight is evenly distributed on each wheel).&LF";
      ctx.ProbSolution = "&SP=10:" + S3(area) + " cm^2.&LF";
      break;
    }
    case 5: {
      std::string metal = "lead";
      if (CoinAbove(0.6)) metal = "gold";
      if (CoinAbove(0.6)) metal = "iron";
      const double area = Draw(100, 400, 10), p = 9.8 / (area / 10000);
      ctx.ProbStatement = "Find the pressure (in Pascals) produced by a kilogram of " + metal +
                          " on a horizontal surface if the area it rests on is " + N(area) + "& cm^2.&LF";
      ctx.ProbSolution = PascalAnswer(p);
      break;
    }
    case 6: {
      const double a = Draw(20, 90, 1), b = Draw(20, 90, 1), w = Draw(20, 600, 10), p = w / (a * b / 10000);
      ctx.ProbStatement = "Find the pressure (in Pascals) exerted on the floor by " + ArticleForNumber(w, false) +
                          N(w) + "& N box whose bottom area is " + N(a) + "& cm& ×& " + N(b) + "& cm.&LF";
      ctx.ProbSolution = PascalAnswer(p);
      break;
    }
    case 7: {
      const double a = Draw(1, 5, 1), b = Draw(1, 5, 1), m = Draw(45, 99, 10), p = m * 9.8 / (a * 4 * b / 10000);
      ctx.ProbStatement = "Find the pressure exerted on the ground (in Pascals) by " + ArticleForNumber(m, false) +
                          N(m) + "& kg person who is sitting on a chair whose 4 legs touch the ground with an area "
                          "of " + N(a) + "& cm& ×& " + N(b) + "& cm each.&LF";
      ctx.ProbSolution = PascalAnswer(p);
      break;
    }
    case 8: {
      const double a = Draw(4, 70, 1), b = Draw(2, 9, 1), f = a * b * kAtmosphere;
      ctx.ProbStatement = "Find the force exerted on " + ArticleForNumber(b, false) + N(b) + "& m& ×& " + N(a) +
                          "& m wall by the atmosphere, if atmospheric pressure is 101325& Pa.&LF";
      ctx.ProbSolution = "&SP=10:" + S3(f) + " N.&LF";
      break;
    }
    default: {
      const double area = Draw(1, 30, 1) + 90, f = kAtmosphere * area / 10000;
      ctx.ProbStatement = "A human hand has an area of " + N(area) +
                          "& cm^2. Determine the amount of force it experiences at one atmosphere of pressure "
                          "(101&.325 kPa).&LF";
      ctx.ProbSolution = "&SP=10:" + SignificantMarkup(f, 4) + " N.&LF";
      break;
    }
  }
}

void HydrostaticPressure() {
  const double sea = Draw(22, 44, 1) + 1000;
  const int n = static_cast<int>(Draw(3, 8, 1));
  const std::string times = kTimes[n];
  ProblemContext& ctx = Ctx();
  switch (VariantMod(8)) {
    case 0: {
      const double h = Draw(2, 200, 1);
      ctx.ProbStatement = "Find the gauge pressure, in Pascals, at a depth of " + N(h) + "& m in fresh water.&LF";
      ctx.ProbSolution = PascalAnswer(h * 9800);
      break;
    }
    case 1: {
      const double h = Draw(2, 200, 1);
      ctx.ProbStatement = "If the density of sea water is " + N(sea) +
                          "& kg/m^3, what is the gauge pressure, in Pascals, at " + N(h) + "& m below sea level?&LF";
      ctx.ProbSolution = PascalAnswer(sea * 9.8 * h);
      break;
    }
    case 2: {
      const double h = Draw(2, 200, 1);
      ctx.ProbStatement = "The density of sea water is " + N(sea) +
                          "& kg/m^3. Find the absolute pressure, in Pascals, at " + N(h) +
                          "& m below the surface of the sea. Atmospheric pressure is 101325& Pa.&LF";
      ctx.ProbSolution = PascalAnswer(sea * 9.8 * h + kAtmosphere);
      break;
    }
    case 3: {
      const double d = (n - 1) * kAtmosphere / 9.8 / sea;
      ctx.ProbStatement = "At what depth below the surface of the sea is absolute pressure " + times +
                          " times atmospheric pressure? Atmospheric pressure is 101325& Pa. Density of sea water is " +
                          N(sea) + "& kg/m^3.&LF";
      ctx.ProbSolution = "&SP=10:" + S3(d) + " m.&LF";
      break;
    }
    case 4: {
      const double h = Draw(2, 80, 1), mercury = Draw(40, 120, 10) + 13500;
      ctx.ProbStatement = "The density of mercury is " + N(mercury) +
                          "& kg/m^3, what is the gauge pressure, in Pascals, under " + N(h) + "& m of mercury?&LF";
      ctx.ProbSolution = PascalAnswer(mercury * 9.8 * h);
      break;
    }
    case 5: {
      const double mercury = Draw(40, 120, 10) + 13500, d = (n - 1) * kAtmosphere / 9.8 / mercury;
      ctx.ProbStatement = "At what depth of mercury would the absolute pressure be " + times +
                          " times atmospheric pressure? Density of mercury is " + N(mercury) +
                          "& kg/m^3. Atmospheric pressure is 101325& Pa.&LF";
      ctx.ProbSolution = "&SP=10:" + S3(d) + " m.&LF";
      break;
    }
    case 6: {
      const double h = Draw(2, 20, 1);
      double rho = sea;
      if (CoinAbove(0.6)) rho = 1000;
      const bool he = CoinAbove(0.5);
      ctx.ProbStatement = std::string("My friend goes swimming at Bigwhale's deep diving pool. ") +
                          (he ? "He" : "She") + " goes down to a depth of " + N(h) +
                          "& m. Determine the gauge pressure, in Pascals, " + (he ? "he" : "she") +
                          " is experiencing. Density of water is " + N(rho) + "& kg/m^3.&LF";
      ctx.ProbSolution = PascalAnswer(rho * 9.8 * h);
      break;
    }
    default: {
      const Trench& t = kTrenches[VariantMod(9)];
      const double h = t.Depth + 10 - Draw(1, 20, 1), p = sea * 9.8 * h + kAtmosphere;
      std::string depth = SignificantMarkup(h, 4) + "& m";
      if (CoinAbove(0.6)) depth = SignificantMarkup(h / 1000, 4) + "& km";
      ctx.ProbStatement = "The " + std::string(t.Name) + " Trench reaches a depth of " + depth +
                          ". Determine the absolute pressure at this depth in atmospheres and Pascals. Atmospheric "
                          "pressure is 101325& Pa. Density of sea water is " + N(sea) + "& kg/m^3.&LF";
      ctx.ProbSolution = "&SP=10:" + SignificantMarkup(p / kAtmosphere, 4) + " atm = " + S3(p) + " Pa.&LF";
      break;
    }
  }
}

}  // namespace earlier::din
