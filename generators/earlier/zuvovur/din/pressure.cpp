// Type 4, pressure as force over area (feet, a stool, shoes, a car window,
// tyres, a kilogram of metal, a box, a chair, a wall, a hand); type 5, the
// pressure at a depth of fresh water, sea water and mercury, a diver and the
// deepest ocean trenches.
#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"
#include "generators/kit/unit_prefix.h"

namespace earlier::din {

using kit::AnswerLine;
using kit::LabelForm;

namespace {

// Standard atmospheric pressure in Pa, the same 101325 printed in the statements, so the answers
// match the given data.
constexpr double kAtmosphere = 101325;

// The word for n in "n times atmospheric pressure". HydrostaticPressure draws n between 3 and 8,
// and those are the named entries.
const char* const kTimes[] = {"", "", "", "three", "four", "five", "six", "seven", "eight"};

struct Trench {
  const char* Name;
  double Depth;  // m
};
// Nine entries, picked in the last hydrostatic case by VariantMod(9).
const Trench kTrenches[] = {{"Mariana", 11033},   {"Tonga", 10882},    {"Kuril-Kamchatka", 10542},
                            {"Philippine", 10540}, {"Kermadec", 10047}, {"Izu-Bonin", 9780},
                            {"Japan", 9000},       {"Puerto Rico", 8800}, {"Atacama", 8065}};

// Gives the single unlabelled answer, in pascals, used by several pressure cases.
std::string PascalAnswer(double p) { return AnswerLine().Unlabelled(kit::Figures(p, 3) + " Pa").Close(); }

}  // namespace

// Picks one of ten force-over-area problems. Areas given in cm² are divided by 10000 to get m²,
// and masses become weights with g = 9.8.
void Pressure() {
  ProblemContext& ctx = Ctx();
  const double pi = ctx.Pi;
  switch (VariantMod(10)) {
    case 0: {
      // Example: 70 kg on 350 cm² gives 686 N over 0.035 m², which is 19600 Pa.
      const double m = Draw(45, 99, 1), area = Draw(150, 600, 5), p = m * 9.8 / (area / 10000);
      ctx.ProbStatement = "If your mass is " + kit::Number(m) +
                          "& kg and the total area of the soles of your feet is " + kit::Figures(area, 3) +
                          "& cm^2, what pressure would you exert on the ground?&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(p, 3) + " N/m^2 = " + kit::Figures(p, 3) + " Pa").Close();
      break;
    }
    case 1: {
      const double milker = Draw(45, 99, 1), stool = Draw(3, 10, 1), d = Draw(1, 5, 1);
      // Each leg is a circle of area π·d²/4 cm², times three legs. The milker's and stool's masses
      // share that area. Example: d = 2 cm gives ≈ 9.425 cm² in all; 75 kg then gives ≈ 7.80×10^5
      // Pa.
      const double legs = pi * d * d / 4 / 10000 * 3, p = (milker + stool) * 9.8 / legs;
      ctx.ProbStatement =
          "Find the pressure exerted on the ground by a three legged milking stool if the stool has "
          "a mass of " +
          kit::Number(stool) + "& kg, the mass of the milker is " + kit::Number(milker) +
          "& kg and the legs are circular each with a diameter of " + kit::Number(d) + "& cm.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(p, 3) + " N/m^2 = " + kit::Figures(p, 3) + " Pa").Close();
      break;
    }
    case 2: {
      const double m = Draw(45, 99, 1), a = Draw(14, 28, 1), b = Draw(6, 12, 1);
      // Two shoes of a×b cm carry the weight. Standing on one foot halves the area, so part b
      // doubles the pressure.
      const double p = m * 9.8 / (b * 2 * a / 10000);
      ctx.ProbStatement = ArticleForNumber(m, true) + kit::Number(m) +
                          "& kg man stands on the ground. If the man wears, peculiar, box shaped shoes which measure " +
                          kit::Number(b) + "& cm& ×& " + kit::Number(a) + "& cm each," +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("what pressure (in Pa) is exerted on the ground by the man?")
                              .Ask("If he stands on one foot what is the pressure?")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::BlankInside, ",      ")
                             .Next(kit::Figures(p, 3) + " Pa")
                             .Next(kit::Figures(2 * p, 3) + " Pa", LabelForm::Space)
                             .Close();
      break;
    }
    case 3: {
      const double a = Draw(35, 70, 1), b = Draw(35, 70, 1), f = (a * b / 10000) * kAtmosphere;
      ctx.ProbStatement =
          "Find the force exerted on the window of your car by the atmosphere, if the window has an "
          "area of " +
          kit::Number(a) + "& cm& ×& " + kit::Number(b) + "& cm. Atmospheric pressure& =& 101325& Pa.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(f, 3) + " N").Close();
      break;
    }
    case 4: {
      const double m = Draw(800, 2500, 10), p = Draw(100, 300, 10);
      // Each tyre carries a quarter of the weight. The area in m² is load over pressure (kPa ×
      // 1000), then × 10000 for cm². Example: 1000 kg at 200 kPa gives 2450 N and 122.5 cm².
      const double load = m * 9.8 / 4, area = load * 10000 / (p * 1000);
      ctx.ProbStatement = ArticleForNumber(m, true) + kit::Number(m) + "& kg car rests on 4 tires each inflated to " +
                          kit::Number(p) +
                          "& kPa. What surface area (in cm^2) does each tire have in contact with the ground? "
                          "(assume the weight is evenly distributed on each wheel).&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(area, 3) + " cm^2").Close();
      break;
    }
    case 5: {
      std::string metal = "lead";
      // The metal only changes the wording. A kilogram always weighs 9.8 N, and each coin that
      // lands replaces the earlier choice.
      if (CoinAbove(0.6)) metal = "gold";
      if (CoinAbove(0.6)) metal = "iron";
      const double area = Draw(100, 400, 10), p = 9.8 / (area / 10000);
      ctx.ProbStatement = "Find the pressure (in Pascals) produced by a kilogram of " + metal +
                          " on a horizontal surface if the area it rests on is " + kit::Number(area) + "& cm^2.&LF";
      ctx.ProbSolution = PascalAnswer(p);
      break;
    }
    case 6: {
      // The box's weight is given in newtons, so no g is applied.
      const double a = Draw(20, 90, 1), b = Draw(20, 90, 1), w = Draw(20, 600, 10), p = w / (a * b / 10000);
      ctx.ProbStatement = "Find the pressure (in Pascals) exerted on the floor by " + ArticleForNumber(w, false) +
                          kit::Number(w) + "& N box whose bottom area is " + kit::Number(a) + "& cm& ×& " +
                          kit::Number(b) + "& cm.&LF";
      ctx.ProbSolution = PascalAnswer(p);
      break;
    }
    case 7: {
      // The four legs each touch a×b cm, so the area is 4·a·b cm².
      const double a = Draw(1, 5, 1), b = Draw(1, 5, 1), m = Draw(45, 99, 10), p = m * 9.8 / (a * 4 * b / 10000);
      ctx.ProbStatement = "Find the pressure exerted on the ground (in Pascals) by " + ArticleForNumber(m, false) +
                          kit::Number(m) +
                          "& kg person who is sitting on a chair whose 4 legs touch the ground with an area "
                          "of " +
                          kit::Number(a) + "& cm& ×& " + kit::Number(b) + "& cm each.&LF";
      ctx.ProbSolution = PascalAnswer(p);
      break;
    }
    case 8: {
      // The wall is measured in metres, so area times pressure needs no conversion.
      const double a = Draw(4, 70, 1), b = Draw(2, 9, 1), f = a * b * kAtmosphere;
      ctx.ProbStatement = "Find the force exerted on " + ArticleForNumber(b, false) + kit::Number(b) + "& m& ×& " +
                          kit::Number(a) + "& m wall by the atmosphere, if atmospheric pressure is 101325& Pa.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(f, 3) + " N").Close();
      break;
    }
    default: {
      // The area lies 90 cm² above the drawn value, and the force is printed to four figures.
      const double area = Draw(1, 30, 1) + 90, f = kAtmosphere * area / 10000;
      ctx.ProbStatement = "A human hand has an area of " + kit::Number(area) +
                          "& cm^2. Determine the amount of force it experiences at one atmosphere of pressure "
                          "(101&.325 kPa).&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(f, 4) + " N").Close();
      break;
    }
  }
}

// Picks one of eight depth problems. The sea-water density and the multiple n are drawn once
// before the switch, whether or not the chosen case uses them. Gauge pressure is ρ·g·h, and
// absolute pressure adds kAtmosphere.
void HydrostaticPressure() {
  const double sea = Draw(22, 44, 1) + 1000;
  const int n = static_cast<int>(Draw(3, 8, 1));
  const std::string times = kTimes[n];
  ProblemContext& ctx = Ctx();
  switch (VariantMod(8)) {
    case 0: {
      const double h = Draw(2, 200, 1);
      ctx.ProbStatement =
          "Find the gauge pressure, in Pascals, at a depth of " + kit::Number(h) + "& m in fresh water.&LF";
      // Fresh water is taken as 1000 kg/m^3, so ρ·g = 9800 Pa per metre.
      ctx.ProbSolution = PascalAnswer(h * 9800);
      break;
    }
    case 1: {
      const double h = Draw(2, 200, 1);
      ctx.ProbStatement = "If the density of sea water is " + kit::Number(sea) +
                          "& kg/m^3, what is the gauge pressure, in Pascals, at " + kit::Number(h) +
                          "& m below sea level?&LF";
      ctx.ProbSolution = PascalAnswer(sea * 9.8 * h);
      break;
    }
    case 2: {
      const double h = Draw(2, 200, 1);
      ctx.ProbStatement = "The density of sea water is " + kit::Number(sea) +
                          "& kg/m^3. Find the absolute pressure, in Pascals, at " + kit::Number(h) +
                          "& m below the surface of the sea. Atmospheric pressure is 101325& Pa.&LF";
      ctx.ProbSolution = PascalAnswer(sea * 9.8 * h + kAtmosphere);
      break;
    }
    case 3: {
      // Absolute pressure n atmospheres means the water itself supplies n − 1 of them. Example: n
      // = 3 and sea = 1025 give d ≈ 20.17 m.
      const double d = (n - 1) * kAtmosphere / 9.8 / sea;
      ctx.ProbStatement = "At what depth below the surface of the sea is absolute pressure " + times +
                          " times atmospheric pressure? Atmospheric pressure is 101325& Pa. Density of sea water is " +
                          kit::Number(sea) + "& kg/m^3.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(d, 3) + " m").Close();
      break;
    }
    case 4: {
      const double h = Draw(2, 80, 1), mercury = Draw(40, 120, 10) + 13500;
      ctx.ProbStatement = "The density of mercury is " + kit::Number(mercury) +
                          "& kg/m^3, what is the gauge pressure, in Pascals, under " + kit::Number(h) +
                          "& m of mercury?&LF";
      ctx.ProbSolution = PascalAnswer(mercury * 9.8 * h);
      break;
    }
    case 5: {
      // Same reasoning in mercury: n = 3 and density 13600 give d ≈ 1.52 m.
      const double mercury = Draw(40, 120, 10) + 13500, d = (n - 1) * kAtmosphere / 9.8 / mercury;
      ctx.ProbStatement = "At what depth of mercury would the absolute pressure be " + times +
                          " times atmospheric pressure? Density of mercury is " + kit::Number(mercury) +
                          "& kg/m^3. Atmospheric pressure is 101325& Pa.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(d, 3) + " m").Close();
      break;
    }
    case 6: {
      const double h = Draw(2, 20, 1);
      double rho = sea;
      // The diver's water is sea water unless this coin switches it to fresh water at 1000 kg/m^3.
      if (CoinAbove(0.6)) rho = 1000;
      const bool he = CoinAbove(0.5);
      ctx.ProbStatement = std::string("My friend goes swimming at Bigwhale's deep diving pool. ") +
                          (he ? "He" : "She") + " goes down to a depth of " + kit::Number(h) +
                          "& m. Determine the gauge pressure, in Pascals, " + (he ? "he" : "she") +
                          " is experiencing. Density of water is " + kit::Number(rho) + "& kg/m^3.&LF";
      ctx.ProbSolution = PascalAnswer(rho * 9.8 * h);
      break;
    }
    default: {
      const Trench& t = kTrenches[VariantMod(9)];
      // The depth is jittered around the listed value by 10 m minus a small draw.
      const double h = t.Depth + 10 - Draw(1, 20, 1);
      // The depth to four figures, in m or km: the pressure is worked from it as printed.
      const kit::Printed depth(CoinAbove(0.6) ? kit::InUnit(h, 3, "& km") : kit::InUnit(h, 0, "& m"), 4);
      const double p = sea * 9.8 * depth.Value + kAtmosphere;
      ctx.ProbStatement = "The " + std::string(t.Name) + " Trench reaches a depth of " + depth.Text +
                          ". Determine the absolute pressure at this depth in atmospheres and Pascals. Atmospheric "
                          "pressure is 101325& Pa. Density of sea water is " +
                          kit::Number(sea) + "& kg/m^3.&LF";
      // The pressure in atmospheres is the absolute pressure divided by kAtmosphere, shown to four
      // figures beside the pascal value.
      ctx.ProbSolution =
          AnswerLine().Unlabelled(kit::Figures(p / kAtmosphere, 4) + " atm = " + kit::Figures(p, 3) + " Pa").Close();
      break;
    }
  }
}

}  // namespace earlier::din
