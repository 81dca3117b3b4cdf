// Type 6, the same pressure on both pistons of a hydraulic lift or press;
// type 7, upthrust on submerged and floating bodies.
#include "core/services/checked_math.h"
#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/din/din_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/printed.h"

namespace earlier::din {

using kit::AnswerLine;
using kit::LabelForm;
using kit::LineOpening;

namespace {

// Words for the area ratio n. Only indices 3 to 8 hold text, so any n used must stay in that
// range.
const char* const kTimesLarger[] = {"", "", "", "three", "four", "five", "six", "seven", "eight"};

// An area drawn in m^2, shown in cm^2 on a coin.
struct ShownArea {
  double Value;
  std::string Unit;
  // Each ShownArea tosses its own coin; on a hit, the m² value is scaled by 10000 to cm².
  explicit ShownArea(double squareMetres) : Value(squareMetres), Unit("& m^2") {
    if (CoinAbove(0.5)) {
      Value *= 10000;
      Unit = "& cm^2";
    }
  }
};

// A block of volume vc cm^3 weighing wb in a liquid whose cm^3 weighs `per`:
// the displaced weight, sink or float, and the density. Both weights are
// printed to four figures and the answers are worked from them.
struct BlockInLiquid {
  std::string Statement, Solution;
  // per is the liquid's weight per cm³, so the displaced weight is simply vc·per.
  BlockInLiquid(double vc, const std::string& block, double wb, const std::string& liquid,
                const std::string& container, double per) {
    const kit::Printed weight(wb, 4), perCubicCentimetre(per, 4);
    Statement = ArticleForNumber(vc, true) + kit::Number(vc) + "-cm^3 block of " + block + " weighs " + weight.Text +
                "& N. The " + block + " is submerged in " + container + " of " + liquid + ". One cm^3 of " + liquid +
                " weighs " + perCubicCentimetre.Text + "& N." +
                kit::LetteredQuestions(" ", "& ")
                    .Ask("What is the weight of the " + liquid + " displaced by the " +
                         (block == "metal" ? "block of metal" : block) + "?")
                    .Ask("Will the block sink or float in the " + liquid + "?")
                    .Ask("Find the density of the block.")
                    .Close();
    // A 10 cm³ block in mercury at 13600 kg/m³ gets per = 0.13328 N, so the displaced weight is
    // 1.3328 N.
    const double displaced = vc * perCubicCentimetre.Value;
    Solution = AnswerLine(LabelForm::Space, ",    ")
                   .Next(kit::Figures(displaced, 4) + " N")
                   .Next(weight.Value > displaced ? "Sink" : "Float")
                   .Next(kit::Figures(weight.Value / (vc * 1e-6 * 9.8), 4) + " kg/m^3")
                   .Close();
  }
};

}  // namespace

// Variants 0 and 2 share areas and forces and ask for the force or the area. Variant 1 uses a
// whole-number area ratio, and variant 3 a press given by radii.
void HydraulicLift() {
  ProblemContext& ctx = Ctx();
  const int r = VariantMod(4);
  if (r == 0 || r == 2) {
    const double a1 = Draw(1, 12, 1) / 100, a2 = Draw(40, 95, 1) / 100, f1 = Draw(50, 600, 10);
    // Equal pressure gives F2 = F1·A2/A1; A1 = 0.05 m², A2 = 0.5 m² and F1 = 100 N give 1000 N.
    const double f2 = a2 * f1 / a1;
    // The two areas toss separate coins, so they may print in different units. f2 was worked from
    // the m² values either way.
    const ShownArea first(a1), second(a2);
    ctx.ProbStatement = "In a hydraulic lift a force F_1 = " + kit::Number(f1) +
                        "& N is applied to a piston with area A_1 = " + kit::Number(first.Value) + first.Unit;
    if (r == 0) {
      ctx.ProbStatement += ". If the area of the other piston is " + kit::Number(second.Value) + second.Unit +
                           " find the force on the other piston.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(f2, 4) + " N").Close();
    } else {
      // f2 is printed to four figures, and the answer is the second area in its shown unit.
      ctx.ProbStatement += ". If the force on the other piston is " + kit::Figures(f2, 4) +
                           "& N find the area of the other piston in" + second.Unit + ".&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(second.Value) + second.Unit).Close();
    }
  } else if (r == 1) {
    // n indexes kTimesLarger, so it must stay within the entries that hold words.
    const int n = static_cast<int>(Draw(3, 8, 1));
    // The force scales by the same factor n as the area.
    const double small = Draw(20, 150, 5), large = n * small;
    ctx.ProbStatement = std::string("If in a hydraulic lift, one of the areas is ") + kTimesLarger[n] +
                        " times larger than the other and a force of ";
    if (CoinAbove(0.4)) {
      ctx.ProbStatement += kit::Number(small) +
                           "& N is applied to the smaller area, what force will be measured at the "
                           "larger area?&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(large) + " N").Close();
    } else {
      ctx.ProbStatement += kit::Number(large) +
                           "& N is applied to the larger area, what force will be measured at the "
                           "smaller area?&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(small) + " N").Close();
    }
  } else {
    const double rs = Draw(1, 12, 1), rl = Draw(40, 95, 1), f = Draw(50, 600, 10);
    // Area goes with radius squared, so out = f·(rl/rs)², and the centimetres cancel in the ratio.
    // rs = 2, rl = 50 and f = 100 give 62500 N.
    const double out = rl * (f * rl) / rs / rs;
    ctx.ProbStatement =
        "We want to build a hydraulic press to be able to squeeze metal bars down to thin metal "
        "disks. The small piston has a radius of " +
        kit::Number(rs) + "& cm and we will be able to exert a force of " + kit::Number(f) +
        "& N on it. If the large piston has a radius of " + kit::Number(rl) +
        "& cm determine the force against the metal bars.&LF";
    ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(out, 4) + " N").Close();
  }
}

// Six variants, all with g = 9.8 and water at 1000 kg/m³.
void Buoyancy() {
  ProblemContext& ctx = Ctx();
  switch (VariantMod(6)) {
    case 0: {
      const double mercury = Draw(40, 120, 10) + 13500, v = Draw(10, 500, 10) / 100;
      // Upthrust = ρ·V·g; v = 0.5 m³ gives 4900 N in water and 66640 N at 13600 kg/m³.
      const double water = v * 1000 * 9.8, inMercury = v * mercury * 9.8;
      std::string shown = kit::Figures(v, 3) + "& m^3";
      // dm³ is used only for volumes under 2 m³, scaled by 1000; the answers still come from v in
      // m³.
      if (CoinAbove(0.4) && v < 2) shown = kit::Figures(v * 1000, 3) + "& dm^3";
      ctx.ProbStatement = "Find the upthrust on an object of volume " + shown +
                          " submerged in water. What would it be if it were submerged in mercury? Density of water "
                          "is " +
                          kit::Number(1000) + "& kg/m^3 and density of mercury is " + kit::Number(mercury) +
                          "& kg/m^3.&LF";
      ctx.ProbSolution =
          AnswerLine().Unlabelled(kit::Figures(water, 4) + " N,  " + kit::Figures(inMercury, 4) + " N").Close();
      break;
    }
    case 1: {
      const double mercury = Draw(40, 120, 10) + 13500, rho = Draw(40, 120, 5) * 100, vc = Draw(3, 50, 1);
      // Weight is ρ·g·V with V in cm³ times 1e-6; per is mercury's weight per cm³, worked the same
      // way.
      const BlockInLiquid block(vc, "metal", vc * (rho * 9.8) * 0.000001, "mercury", "a tank",
                                mercury * 9.8 * 0.000001);
      ctx.ProbStatement = block.Statement;
      ctx.ProbSolution = block.Solution;
      break;
    }
    case 2: {
      const double rho = Draw(20, 60, 5) * 100, vd = Draw(5, 500, 5);
      // The force uses the printed mass m, which is rounded to tens of kilograms, not vd·rho. vd
      // dm³ of fresh water has a mass of vd kg, so force = (m − vd)·g. rho = 3000 and vd = 100
      // give m = 300 kg and 1960 N.
      const double m = Int(vd * rho / 1000 / 10) * 10, force = m * 9.8 - vd * 1000 / 1000 * 9.8;
      ctx.ProbStatement = "A rock with a mass of " + kit::Number(m) + "& kg and a volume of " + kit::Number(vd) +
                          "& dm^3 lies at the bottom of a freshwater lake. How much force is needed to lift it at "
                          "constant velocity?&LF";
      ctx.ProbSolution =
          AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(kit::Figures(force, 4) + " N").Close();
      break;
    }
    case 3: {
      const double gasoline = Draw(10, 40, 1) + 680;
      // An even coin makes the wax denser or lighter than the gasoline, so either the sink or the
      // float answer can come up.
      const double wax = CoinAbove(0.5) ? gasoline + Draw(40, 100, 1) : gasoline - Draw(40, 100, 1);
      const double vc = Draw(3, 50, 1);
      const BlockInLiquid block(vc, "wax", vc * (wax * 9.8) * 0.000001, "gasoline", "a container",
                                gasoline * 9.8 * 0.000001);
      ctx.ProbStatement = block.Statement;
      ctx.ProbSolution = block.Solution;
      break;
    }
    case 4: {
      // The mass is drawn in grams and divided by 1000 into kg; v is then in m³.
      const double rho = Draw(30, 100, 1) * 100, m = Draw(10, 50, 1) / 1000, v = m / rho;
      const double air = m * 9.8;
      // The submerged weight is the air weight less the water's upthrust.
      const kit::Printed inAir(air, 4), inWater(air - v * 1000 * 9.8, 4);
      ctx.ProbStatement = "A ring weighs " + inAir.Text + "& N in air and " + inWater.Text +
                          "& N when submerged in water." +
                          kit::LetteredQuestions(" ", "& ")
                              .Ask("What is the volume of the ring?")
                              .Ask("What is the density of the ring?")
                              .Close();
      // From the two weights as printed: the water pushed aside weighs their difference.
      const double volume = (inAir.Value - inWater.Value) / (1000 * 9.8);
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(kit::Figures(volume * 1000000, 4) + " cm^3")
                             .Next(kit::Figures(inAir.Value / 9.8 / volume, 4) + " kg/m^3")
                             .Close();
      break;
    }
    default: {
      const double v = Draw(20, 90, 1) / 10;
      ctx.ProbStatement =
          "A motor boat is being launched at a freshwater lake. When it is placed in the water, it "
          "sinks into the water enough to displace " +
          kit::Figures(v, 4) +
          "& m^3 of water. Assuming that this is enough for the boat to float, determine the mass of "
          "the motor boat.&LF";
      // A floating boat's mass equals the mass of the water it displaces, 1000·v kg.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(v * 1000, 4) + " kg").Close();
      break;
    }
  }
}

}  // namespace earlier::din
