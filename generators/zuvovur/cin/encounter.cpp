// Type 11: two moving bodies A and B meet; when, and how far from A's start.
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

using namespace kit;

void Encounter() {
  const int k = VariantSubKind(3);
  double vA = 0, vB = 0, t = 0, d = 0, sA = 0, delay = 0, a = 0;
  if (k == 0) {
    // Towards each other, setting off together.
    RedrawUntil([&] {
      vA = RandomInRange(15, 50, 5, true);
      vB = RandomInRange(15, 50, 5, true);
      if (vB == vA) vB = vA + 5;
      t = RandomInRange(30, 600, 2, true);
      d = (vA + vB) * t;
      sA = vA * t;
      return d > 500 && d < 15000;
    });
  } else if (k == 1) {
    // Towards each other, the faster B setting off a delay after A.
    RedrawUntil([&] {
      vA = RandomInRange(15, 45, 5, true);
      vB = vA + RandomInRange(5, 25, 5, true);
      delay = RandomInRange(10, 50, 2, true);
      t = RandomInRange(30, 600, 2, true) + delay;
      d = (t - delay) * vB + t * vA;
      sA = vA * t;
      return d < 10000 && vA * delay < d;
    });
  } else {
    // B starts from rest with acceleration a as A passes it, and catches A.
    RedrawUntil([&] {
      a = RandomInRange(4, 12, 1, true) / 2;
      t = RandomInRange(5, 45, 1, true);
      vA = a * t / 2;
      sA = vA * t;
      return sA < 10000;
    });
  }
  std::string speedA = Number(vA) + "& m/s", speedB = Number(vB) + "& m/s";
  if (k == 2) {
    speedB = "";
  } else if (DrawAbove(0.4)) {
    speedA = Number(vA * 3.6) + "& km/h";
    speedB = Number(vB * 3.6) + "& km/h";
  }
  static const char* const kKeys[] = {"Dis_VA_VB>t_SA", "Dis_VA_VB_dtB>t_SA", "VA_AcelB>t_SA"};
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("D", d, "& m")
                          .Set("VA", speedA)
                          .Set("VB", speedB)
                          .SetNumber("AC", a, "& m/s^2")
                          .SetNumber("DT", delay)
                          .Apply(GetTextFIS(kKeys[k]));
  ctx.ProbSolution = AnswerLine(LabelForm::Space, ",      ")
                         .Next(Number(t) + " s", k == 0 ? LabelForm::FixedSpace : LabelForm::Space)
                         .Next(Number(sA) + " m")
                         .Close();
}

}  // namespace cin
