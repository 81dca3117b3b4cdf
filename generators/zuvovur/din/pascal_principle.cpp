// Type 6, the hydraulic press (F1 / A1 = F2 / A2): the large force from both
// areas, a force when one area is a number of times the other, the large
// piston's area, and the large force from the pistons' radii.
#include <string>

#include "core/generation/problem_context.h"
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

double Draw(double minimum, double maximum, double step) { return RandomInRange(minimum, maximum, step, true); }

}  // namespace

void PascalPrinciple() {
  // Forces in N, areas in m², radii in cm; what a sub-kind does not draw stays 0.
  double f1 = 0, f2 = 0, a1 = 0, a2 = 0, r1 = 0, r2 = 0;
  std::string key, solution, times;
  const int subKind = VariantSubKind(4);
  switch (subKind) {
    case 0:
    case 2:
      a1 = Draw(1, 12, 1) / 100;
      a2 = Draw(40, 95, 1) / 100;
      f1 = Draw(50, 600, 10);
      f2 = f1 * a2 / a1;
      if (subKind == 0) {
        key = "PrinPasc_F1_A1_A2>F2";
        solution = Figures(f2, 4) + " N";
      } else {
        key = "PrinPasc_F1_F2_A1>A2";
        solution = Number(a2) + " m^2 = " + Number(a2 * 10000) + " cm^2";
      }
      break;
    case 1: {
      const double n = Draw(3, 8, 1);
      times = GetTextFIS(std::to_string(static_cast<int>(n)) + "_veces");
      f1 = Draw(20, 150, 5);
      f2 = n * f1;
      // The large force in about three problems out of five.
      const bool large = DrawAbove(0.4);
      key = large ? "PrinPasc_F1_A2/A1>F2" : "PrinPasc_F2_A2/A1>F1";
      solution = Number(large ? f2 : f1) + " N";
      break;
    }
    default:
      r1 = Draw(1, 12, 1);
      r2 = Draw(40, 95, 1);
      f1 = Draw(50, 600, 10);
      f2 = r2 * (f1 * r2) / r1 / r1;
      key = "PrinPasc_R1_R2_F1>F2";
      solution = Figures(f2, 4) + " N";
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = GetTextFIS(key);
  // Both areas in the same unit.
  const bool squareCentimetres = !DrawAbove(0.5);
  const auto area = [squareCentimetres](double a) {
    return squareCentimetres ? Number(a * 10000) + "& cm^2" : Number(a) + "& m^2";
  };
  ctx.ProbStatement = PlaceholderFiller()
                          .Set("NV", times)
                          .SetNumber("R1", r1, "& cm")
                          .SetNumber("R2", r2, "& cm")
                          .SetNumber("F1", f1, "& N")
                          .Set("F2", Figures(f2, 4) + "& N")
                          .Set("A1", area(a1))
                          .Set("A2", area(a2))
                          .Apply(ctx.ProbStatement);
  ctx.ProbSolution = AnswerLine().Unlabelled(solution).Close();
}

}  // namespace din
