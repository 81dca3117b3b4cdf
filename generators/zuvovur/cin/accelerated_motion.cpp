// Type 2: uniformly accelerated straight-line motion, braking to rest,
// vertical launches, free fall and the rock in a well, nine sub-kinds spread
// over the problems of a group.
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/common/well_echo.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

using namespace kit;

namespace {

// Alone: 1-9 by the variant; a pair: 1-4 then 5-9; larger groups by thirds.
const GroupSpread kSpread{{1, 9}, {1, 4}, {5, 5}, {{1, 3}, {4, 3}, {7, 3}}};

// Indexed by the sub-kind k. Entry 0 is never chosen. Entries 7 and 8 stay empty because free fall
// builds its statement from two keys and the well problem writes its own.
const char* const kStatementKeys[] = {"",
                                      "MRUA_V0_a_t>V_S",
                                      "MRUA_v0_v_t>a_S",
                                      "MRUA_v0_v_s>a_t",
                                      "MRUD_v0_t>a_s",
                                      "MRUD_V0_s>a_t",
                                      "TiroVsuelo_v0>Ymax_tymax",
                                      "",
                                      "",
                                      "TiroV_y0_v0>Ymax_tymax"};

std::string WithUnit(double x, const char* unit) { return Number(x) + unit; }

}  // namespace

void AcceleratedMotion() {
  const int k = SubKindOverGroup(kSpread);
  // All quantities start at zero, so any quantity a sub-kind does not draw reaches the
  // placeholders as 0.
  double v0 = 0, a = 0, v = 0, t = 0, s = 0, y0 = 0;
  switch (k) {
    case 1:
    case 2:
    case 3:
      // Cases 1 to 3 share one drawn motion, with v = v0 + a t and s = v0 t + a t²/2. For example,
      // v0 10, a 2 and t 3 give v 16 and s 39.
      v0 = RandomInRange(10, 400, 5, true);
      a = RandomInRange(2, 16, 2, true);
      t = RandomInRange(3, 15, 1, true);
      v = v0 + a * t;
      s = v0 * t + a * t * t / 2;
      break;
    case 4:
    case 5:
      // Braking: v0 = -a t makes the body stop exactly at t, so s = v0 t / 2 and v stays 0. For
      // example, a = -4 and t = 5 give v0 20 and s 50.
      a = -RandomInRange(2, 16, 1, true);
      t = RandomInRange(3, 25, 1, true);
      v0 = -a * t;
      s = v0 * t / 2;
      break;
    case 6:
      // Vertical launch from the ground. v0 = 9.8 t makes t the time to the top and s the maximum
      // height. For example, t = 2 gives v0 19.6 and s 19.6.
      a = -9.8;
      t = RandomInRange(2, 25, 1, true);
      v0 = 9.8 * t;
      s = v0 * t / 2;
      break;
    case 7:
      v0 = RandomInRange(7, 45, 1, true);
      if (DrawAbove(0.7)) v0 = 0;
      a = 9.8;
      t = RandomInRange(2, 25, 1, true);
      v = v0 + 9.8 * t;
      s = v0 * t + 9.8 * t * t / 2;
      break;
    // This is case 6 launched from height y0, so the maximum height above the ground is y0 + v0 t
    // / 2.
    case 9:
      a = -9.8;
      t = RandomInRange(2, 25, 1, true);
      y0 = RandomInRange(5, 120, 5, true);
      v0 = 9.8 * t;
      s = v0 * t / 2 + y0;
      break;
    // Sub-kind 8 draws nothing here, because the well problem draws its own values.
    default:
      break;
  }

  ProblemContext& ctx = Ctx();
  const std::string object = GetTextFIS("Lista_moviles");
  AnswerLine line(LabelForm::FixedSpace, "      ");
  // Each sub-kind answers two of its unknowns, in the order the labels show.
  switch (k) {
    case 1: line.Next(WithUnit(v, " m/s")).Next(WithUnit(s, " m")); break;
    case 2:
    case 4: line.Next(WithUnit(a, " m/s^2")).Next(WithUnit(s, " m")); break;
    case 3:
    case 5: line.Next(WithUnit(a, " m/s^2")).Next(WithUnit(t, " s")); break;
    case 6:
    case 9: line.Next(WithUnit(t, " s")).Next(WithUnit(s, " m")); break;
    case 7: line.Next(WithUnit(t, " s")).Next(WithUnit(v, " m/s")); break;
    default: break;
  }
  if (k == 8) {
    // The well routine writes the problem itself. The placeholder pass below still runs over
    // whatever ProbStatement holds afterwards.
    common::WellEchoProblem();
  } else if (k == 7) {
    ctx.ProbStatement = GetTextFIS(v0 == 0 ? "Caida_libre_v0nula_Y0" : "Caida_libre_v0NOnula_Y0") + " " +
                        GetTextFIS("Caida_libre>tsuelo_Vsuelo");
    ctx.ProbSolution = line.Close();
  } else {
    ctx.ProbStatement = GetTextFIS(kStatementKeys[k]);
    ctx.ProbSolution = line.Close();
  }
  // Every sub-kind goes through this one filler, so all quantity keys are set whether or not the
  // chosen text uses them.
  ctx.ProbStatement = PlaceholderFiller()
                          .SetCapitalized("UOBJ", object)
                          .Set("OBJ", object)
                          .SetNumber("Y0", y0, "& m")
                          .SetNumber("V0", v0, "& m/s")
                          .SetNumber("VF", v, "& m/s")
                          .SetNumber("T", t, "& s")
                          .SetNumber("A", a, "& m/s^2")
                          .SetNumber("S", s, "& m")
                          .Apply(ctx.ProbStatement);
}

}  // namespace cin
