// Type 7, Archimedes' principle: the buoyant force in water and in mercury,
// whether a body floats or sinks, the force that lifts a stone through water,
// a ring's density from its weights in air and in water, and a boat's mass
// from the water it displaces.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

using namespace kit;

namespace {


double Draw(double minimum, double maximum, double step = 1) { return RandomInRange(minimum, maximum, step, true); }
double MercuryDensity() { return 13500 + Draw(40, 120, 10); }

// A body of `cubicCentimetres` and density `body` held under a liquid of
// density `liquid`: the statement's weights, printed to four figures, and the
// answers worked from them (buoyant force, floats or sinks, the body's density).
void BodyInLiquid(const std::string& key, double cubicCentimetres, double body, double liquid) {
  const double v = cubicCentimetres;
  const Printed weight(body * kG * v * 0.000001, 4);
  const Printed perCubicCentimetre(liquid * kG * 0.000001, 4);  // of the liquid
  const double buoyancy = v * perCubicCentimetre.Value;
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumberWithArticle("UAAN_VCM3", v, true, "-cm^3")
                          .SetNumber("VCM3", v, "& cm^3")
                          .Set("PES2", weight.Text + "& N")
                          .Set("PES", perCubicCentimetre.Text + "& N")
                          .Apply(GetTextFIS(key));
  ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                         .Next(Figures(buoyancy, 4) + " N")
                         .Next(GetTextFIS(weight.Value > buoyancy ? "Arquim_SeHunde" : "Arquim_Flota"))
                         .Next(Figures(weight.Value / (kG * v * 0.000001), 4) + " kg/m^3")
                         .Close();
}

}  // namespace

void ArchimedesPrinciple() {
  ProblemContext& ctx = Ctx();
  switch (VariantSubKind(6)) {
    case 0: {
      const double mercury = MercuryDensity();
      const double v = Draw(10, 500, 10) / 100;
      const std::string key = DrawAbove(0.4) && v < 2 ? "Arquim_Empuje_Vol_dm3_agua" : "Arquim_Empuje_Vol_m3_agua";
      ctx.ProbStatement = PlaceholderFiller()
                              .Set("VM3", Figures(v, 3) + "& m^3")
                              .Set("VDM3", Figures(v * 1000, 3) + "& dm^3")
                              .SetNumber("DEN", mercury, "& kg/m^3")
                              .Apply(GetTextFIS(key) + " " + GetTextFIS("Arquim_Emp_Hg_DenH2O_DenHg"));
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",  ")
                             .Unlabelled(Figures(v * 1000 * kG, 4) + " N")
                             .Unlabelled(Figures(v * mercury * kG, 4) + " N")
                             .Close();
      break;
    }
    case 1: {
      const double mercury = MercuryDensity();
      const double metal = Draw(40, 120, 5) * 100;
      BodyInLiquid("Arquim_Metal_Mercurio", Draw(3, 50), metal, mercury);
      break;
    }
    case 2: {
      const double density = Draw(20, 60, 5) * 100;
      const double v = Draw(5, 500, 5);  // dm³
      const double m = std::floor(v * density / 1000 / 10) * 10;
      ctx.ProbStatement = PlaceholderFiller()
                              .SetNumber("M", m, "& kg")
                              .Set("VDM3", Figures(v, 3) + "& dm^3")
                              .Apply(GetTextFIS("Arquim_Fuer_subir_piedra_M_V_VelocCte"));
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "", LineOpening::Spaced).Unlabelled(Figures(m * kG - v * kG, 4) + " N").Close();
      break;
    }
    case 3: {
      const double petrol = 680 + Draw(10, 40);
      const double solid = DrawAbove(0.5) ? petrol + Draw(40, 100) : petrol - Draw(40, 100);
      BodyInLiquid("Arquim_Cera_Gasolina", Draw(3, 50), solid, petrol);
      break;
    }
    case 4: {
      const double density = Draw(30, 100) * 100;
      const double grams = Draw(10, 50);
      const double v = grams / 1000 / density;  // m³
      const double weight = grams / 1000 * kG, buoyancy = v * 1000 * kG;
      // The two weights are printed to four figures: the ring's volume and
      // density are worked from them.
      const Printed inAir(weight, 4), inWater(weight - buoyancy, 4);
      const double volume = (inAir.Value - inWater.Value) / (1000 * kG);  // m³
      ctx.ProbStatement = PlaceholderFiller()
                              .Set("PES", inAir.Text + "& N")
                              .Set("PENAGUA", inWater.Text + "& N")
                              .Apply(GetTextFIS("Arquim_Anillo_PairPagua"));
      ctx.ProbSolution = AnswerLine(LabelForm::Space, ",    ")
                             .Next(Figures(volume * 1000000, 4) + " cm^3")
                             .Next(Figures(inAir.Value / kG / volume, 4) + " kg/m^3")
                             .Close();
      break;
    }
    default: {
      const double v = Draw(20, 90) / 10;
      ctx.ProbStatement =
          PlaceholderFiller().Set("VM3", Figures(v, 4) + "& m^3").Apply(GetTextFIS("Arquim_Lancha_motor"));
      ctx.ProbSolution = AnswerLine().Unlabelled(Figures(v * 1000, 4) + " kg").Close();
      break;
    }
  }
}

}  // namespace din
