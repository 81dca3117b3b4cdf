// Type 5, hydrostatic pressure: gauge and absolute pressure at a depth in
// fresh water, sea water, mercury and a swimming pool, the depth at which the
// pressure is a number of atmospheres, and the pressure at the bottom of an
// ocean trench from the texts' list.
#include <string>

#include "core/generation/generator_failure.h"
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "core/text/text_util.h"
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

constexpr double kAtmosphere = 101325;  // Pa

double Draw(double minimum, double maximum) { return RandomInRange(minimum, maximum, 1, true); }
double MercuryDensity() { return 13500 + RandomInRange(40, 120, 10, true); }

struct Trench {
  std::string Name;
  double Depth;  // m
};

// A trench of the list, "name#depth in metres". A variant without "#" has
// no depth to give: it is a fault of the texts, shown as the error markup.
Trench DrawTrench() {
  const std::string text = GetTextFIS("Lista_Fosas");
  const size_t mark = text.find('#');
  if (mark == std::string::npos)
    throw GeneratorFailure(failure::kInternal, "The key Lista_Fosas holds a trench without its depth: " + text);
  return {text.substr(0, mark), txt::Val(text.substr(mark + 1))};
}

}  // namespace

void HydrostaticPressure() {
  double density = 1000 + Draw(22, 44);  // sea water
  const int n = static_cast<int>(Draw(3, 8));
  const std::string times = GetTextFIS(std::to_string(n) + "_veces");
  double h = 0, p = 0;
  std::string key, trench;
  const int subKind = VariantSubKind(8);
  switch (subKind) {
    case 0:
      key = "Presion_manom_a_profund_Agua_dulce";
      h = Draw(2, 200);
      density = 1000;
      p = h * 9800;
      break;
    case 1:
    case 2:
      key = subKind == 1 ? "Presion_manom_a_profund_Mar" : "Presion_abs_a_profund_Mar";
      h = Draw(2, 200);
      p = density * kG * h + (subKind == 2 ? kAtmosphere : 0);
      break;
    case 3:
    case 5:
      key = subKind == 3 ? "Profund_H2O_N*Patm" : "Profund_Hg_N*Patm";
      if (subKind == 5) density = MercuryDensity();
      p = (n - 1) * kAtmosphere;
      h = p / kG / density;
      break;
    case 4:
      key = "Presion_manom_a_profund_Hg";
      h = Draw(2, 80);
      density = MercuryDensity();
      p = density * kG * h;
      break;
    case 6:
      key = "Pmanom_piscina";
      h = Draw(2, 20);
      if (DrawAbove(0.6)) density = 1000;
      p = density * kG * h;
      break;
    default: {
      const Trench t = DrawTrench();
      trench = t.Name;
      h = t.Depth + 10 - Draw(1, 20);
      // A depth of five figures is printed to four: the pressure is worked from it.
      p = density * kG * Printed(h, 4).Value + kAtmosphere;
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  const std::string text =
      subKind == 7 ? GetTextFIS("La_fosa_X_profun_es") + " " + GetTextFIS("Hallar_Pabs_fosa") : GetTextFIS(key);
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("DEN", density, "& kg/m^3")
                          .Set("HM", Figures(h, 4) + "& m")
                          .Set("HKM", Figures(h / 1000, 4) + "& km")
                          .Set("NV", times)
                          .Set("FOSA", trench)
                          .Apply(text);
  std::string answer;
  if (subKind == 3 || subKind == 5) answer = Figures(h, 4) + " m";
  else if (subKind == 7) answer = Figures(p / kAtmosphere, 4) + " atm = " + Figures(p, 4) + " Pa";
  else answer = Figures(p, 4) + " Pa";
  ctx.ProbSolution = AnswerLine().Unlabelled(answer).Close();
}

}  // namespace din
