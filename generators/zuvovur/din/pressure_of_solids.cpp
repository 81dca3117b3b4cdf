// Type 4, pressure as force over area: a person standing, a milking stool,
// shoes, a box, a chair, a kilogram of metal and car tyres, and the force the
// atmosphere exerts on a car window, a wall and a hand.
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

using namespace kit;

namespace {

// Standard atmospheric pressure in pascals; sub-kinds 3 and 8 and the last one multiply it by an
// area in m² to get the force of the air.
constexpr double kAtmosphere = 101325;  // Pa

// Both helpers close a one-answer line with the result to three figures and no label; cases with
// two answers or other figures build their own line.
std::string Pascals(double p) { return AnswerLine().Unlabelled(Figures(p, 3) + " Pa").Close(); }
std::string Newtons(double f) { return AnswerLine().Unlabelled(Figures(f, 3) + " N").Close(); }

}  // namespace

// Each case picks its text key, loads its placeholders into fill and writes the solution; the
// statement is filled only after the switch, so every case must set key.
void PressureOfSolids() {
  ProblemContext& ctx = Ctx();
  PlaceholderFiller fill;
  std::string key;
  switch (VariantSubKind(10)) {
    case 0: {
      key = "Pres_masa_area_pies";
      // The sole area is drawn in cm² and divided by 10000 to get m², so 300 cm² becomes 0.03 m²
      // and p = m·kG / 0.03.
      const double m = WholeInRange(45, 99), area = RandomInRange(150, 600, 5, true);
      const double p = m * kG / (area / 10000);
      fill.SetNumber("M", m, "& kg").Set("S", Figures(area, 3) + "& cm^2");
      ctx.ProbSolution = AnswerLine().Unlabelled(Figures(p, 3) + " N/m^2 = " + Figures(p, 3) + " Pa").Close();
      break;
    }
    case 1: {
      key = "Pres_taburete_ordenyar";
      const double m1 = WholeInRange(45, 99), m2 = WholeInRange(3, 10), d = WholeInRange(1, 5);
      // Each leg of diameter d cm has πd²/4 cm²; d = 2 gives π cm² per leg, about 9.42 cm² or
      // 0.000942 m² for all three legs.
      const double area = ctx.Pi * d * d / 4 / 10000 * 3;  // three legs, m²
      const double p = (m1 + m2) * kG / area;
      fill.SetNumber("M", m1, "& kg").SetNumber("M2", m2, "& kg").SetNumber("D", d, "& cm");
      ctx.ProbSolution = AnswerLine().Unlabelled(Figures(p, 3) + " N/m^2 = " + Figures(p, 3) + " Pa").Close();
      break;
    }
    case 2: {
      key = "Pres_zapatos_rectang";
      const double m = WholeInRange(45, 99), b = WholeInRange(14, 28), a = WholeInRange(6, 12);
      const double p = m * kG / (a * 2 * b / 10000);  // on both soles
      fill.SetNumberWithArticle("AAN_M", m, true, "-kg").SetNumber("M", m, "& kg").SetNumber("A", a, "& cm")
          .SetNumber("B", b, "& cm");
      // The second answer, 2p, is the pressure on a single sole, whose area is half the one used
      // above.
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                             .Next(Figures(p, 3) + " Pa", LabelForm::BlankInside)
                             .Next(Figures(2 * p, 3) + " Pa")
                             .Close();
      break;
    }
    case 3: {
      key = "Presion_cristal_coche";
      const double b = WholeInRange(35, 70), a = WholeInRange(35, 70);
      fill.SetNumber("A", a, "& cm").SetNumber("B", b, "& cm");
      // A 50 cm by 40 cm window is 2000 cm², or 0.2 m², so the air pushes on it with 0.2 × 101325
      // = 20265 N.
      ctx.ProbSolution = Newtons(b * a / 10000 * kAtmosphere);
      break;
    }
    case 4: {
      key = "Area_ruedas_coche";
      const double m = RandomInRange(800, 2500, 10, true), kpa = RandomInRange(100, 300, 10, true);
      // The weight is shared by four tyres; at P kPa each tyre needs perWheel / (P·1000) m², so
      // 2000 N at 200 kPa needs 0.01 m², printed as 100 cm².
      const double perWheel = m * kG / 4;
      fill.SetNumberWithArticle("AAN_M", m, true, "& kg").SetNumber("M", m, "& kg").SetNumber("P", kpa, "& kPa");
      ctx.ProbSolution = AnswerLine().Unlabelled(Figures(perWheel * 10000 / (kpa * 1000), 3) + " cm^2").Close();
      break;
    }
    case 5: {
      key = "Presion_1kg_metal";
      const std::string metal = GetTextFIS("Selec_metal");
      const double area = RandomInRange(100, 400, 10, true);
      fill.Set("MET", metal).SetNumber("S", area, "& cm^2");
      ctx.ProbSolution = Pascals(kG / (area / 10000));
      break;
    }
    case 6: {
      key = "Presion_caja_peso_areabase";
      const double a = WholeInRange(20, 90), b = WholeInRange(20, 90), f = RandomInRange(20, 600, 10, true);
      fill.SetNumberWithArticle("AAN_F", f, false, "& N").SetNumber("F", f, "& N").SetNumber("A", b, "& cm")
          .SetNumber("B", a, "& cm");
      ctx.ProbSolution = Pascals(f / (a * b / 10000));
      break;
    }
    case 7: {
      key = "Presion_hombre_silla";
      const double a = WholeInRange(1, 5), b = WholeInRange(1, 5), m = RandomInRange(45, 99, 10, true);
      fill.SetNumberWithArticle("AAN_M", m, false, "& kg").SetNumber("M", m, "& kg").SetNumber("A", b, "& cm")
          .SetNumber("B", a, "& cm");
      ctx.ProbSolution = Pascals(m * kG / (a * 4 * b / 10000));  // four legs
      break;
    }
    case 8: {
      key = "Presion_muro";
      const double a = WholeInRange(4, 70), b = WholeInRange(2, 9);
      fill.SetNumberWithArticle("AAN_A", b, false, "& m").SetNumber("A", b, "& m").SetNumber("B", a, "& m");
      // The wall's sides are already in metres, so there is no conversion: 10 m by 3 m gives 30 ×
      // 101325 = 3039750 N.
      ctx.ProbSolution = Newtons(a * b * kAtmosphere);
      break;
    }
    default: {
      key = "Presion_mano_humana";
      // The hand is 90 cm² plus a drawn 1 to 30; unlike the other answers, its force is printed to
      // four figures.
      const double area = 90 + WholeInRange(1, 30);
      fill.SetNumber("S", area, "& cm^2");
      ctx.ProbSolution = AnswerLine().Unlabelled(Figures(area * kAtmosphere / 10000, 4) + " N").Close();
      break;
    }
  }
  ctx.ProbStatement = fill.Apply(GetTextFIS(key));
}

}  // namespace din
