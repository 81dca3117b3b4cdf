// Type 3, masses joined by a cord over pulleys: the Atwood machine asked two
// ways, a block on a table or on an incline pulled by a hanging mass, and a
// block on a table between two hanging masses.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/checked_math.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

using namespace kit;

namespace {


// Times and distances to three decimals.

}  // namespace

void ConnectedMasses() {
  ProblemContext& ctx = Ctx();
  // The statement below fills every one of these, so a value a sub-kind never draws appears there
  // as 0.
  double m1 = 0, m2 = 0, m3 = 0, alpha = 0, mu = 0, dh = 0, t = 0, s = 0, a = 0, tension = 0, fr = 0;
  // Indexed by subKind, so the five keys must stay in the order of the five sub-kinds.
  static const char* const kKeys[] = {"Atwood_m1_m2_t>A_Ten_DH", "Atwood_m1_a_dh>m2_Ten_Tiem",
                                      "Mesa_2_masas_S>Ten_A_Tiem", "PlanoInc_2_masas_S>a_Roz_Ten_tiem",
                                      "Mesa_3_masas>a_Roz_Ten"};
  const int subKind = VariantSubKind(5);
  switch (subKind) {
    case 0:
      m1 = WholeInRange(1, 9);
      m2 = m1 + WholeInRange(1, 9);
      // For the Atwood machine a = (m2 − m1)·g/(m1 + m2), and the tension comes from the lighter
      // m1 rising, T = m1·(g + a). For m1 = 2 kg and m2 = 5 kg, a = 4.2 m/s² and T = 28 N.
      a = (m2 - m1) * kG / (m2 + m1);
      tension = (a + kG) * m1;
      dh = RandomInRange(6, 80, 2, true);
      // Each mass moves DH / 2, so they are DH apart after sqrt(DH / a).
      t = CheckedSqrt(dh / a);
      ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                             .Next(Decimals(a, 2) + " m/s^2", LabelForm::BlankInside)
                             .Next(Decimals(tension, 2) + " N")
                             .Next(Decimals(t, 3) + " s")
                             .Close();
      break;
    case 1:
      m1 = WholeInRange(1, 20);
      a = WholeInRange(4, 14) / 2;
      tension = (a + kG) * m1;
      // Works the machine backwards: T = m1·(g + a) from the rising mass, then m2 = T/(g − a) from
      // the falling one. m1 = 4 kg with a = 2 m/s² gives T = 47.2 N and m2 ≈ 6.05 kg.
      m2 = tension / (kG - a);
      t = WholeInRange(3, 12);
      // dh = a·t² is the final separation, since each mass moves a·t²/2, and the solution prints
      // that as dh/2. t = 3 s with a = 2 m/s² gives 18 m and 9 m.
      dh = t * a * t;
      ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                             .Next(Decimals(m2, 2) + " kg", LabelForm::BlankInside)
                             .Next(Decimals(tension, 2) + " N")
                             .Next(Decimals(dh / 2, 3) + " m")
                             .Close();
      break;
    case 2:
    case 3:
      // Requiring a > 1 m/s² also keeps the division and square root for t below on a positive
      // value.
      RedrawUntil([&] {
        m1 = WholeInRange(1, 9);
        if (subKind == 2) {
          m2 = m1 + WholeInRange(3, 9);
          mu = WholeInRange(15, 35) / 100;
          fr = mu * m1 * kG;
          a = (m2 * kG - fr) / (m2 + m1);
        } else {
          m2 = m1 + WholeInRange(3, 15);
          alpha = WholeInRange(20, 60);
          // Each later draw overrides the earlier ones, so whenever the last draw succeeds the
          // angle is 30° whatever came before.
          if (DrawAbove(0.7)) alpha = 60;
          if (DrawAbove(0.7)) alpha = 45;
          if (DrawAbove(0.7)) alpha = 30;
          mu = WholeInRange(15, 35) / 100;
          const double radians = alpha * ctx.Pi / 180;
          fr = mu * m1 * kG * std::cos(radians);
          // On the incline friction uses the normal force m1·g·cos α, and m1·g·sin α also opposes
          // m2's weight.
          a = (m2 * kG - fr - m1 * kG * std::sin(radians)) / (m2 + m1);
        }
        return a > 1;
      });
      // On the table the cord pulls m1 against friction, T = m1·a + fr; on the incline T is taken
      // from the hanging m2, T = m2·(g − a).
      tension = subKind == 2 ? m1 * a + fr : m2 * (kG - a);
      s = RandomInRange(6, 80, 2, true);
      // This comes from s = a·t²/2 starting at rest, so s = 8 m at a = 4 m/s² gives t = 2 s.
      t = CheckedSqrt(2 * s / a);
      ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                             .Next(Decimals(a, 2) + " m/s^2", LabelForm::BlankInside)
                             .Also(Decimals(fr, 2) + " N")
                             .Next(Decimals(tension, 2) + " N")
                             .Next(Decimals(t, 3) + " s")
                             .Close();
      break;
    default: {
      RedrawUntil([&] {
        m1 = WholeInRange(1, 9);
        m2 = WholeInRange(2, 9);
        m3 = m1 + m2 + WholeInRange(3, 9);
        mu = WholeInRange(15, 35) / 100;
        fr = mu * m2 * kG;
        // m3's weight drives the system, while m1's weight and the friction on m2 resist, and all
        // three masses share a.
        a = (m3 * kG - fr - m1 * kG) / (m1 + m2 + m3);
        return a > 1;
      });
      // t1 is the cord lifting m1, m1·(a + g), and t2 the cord holding back m3, m3·(g − a).
      const double t1 = m1 * (a + kG), t2 = m3 * (kG - a);
      ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                             .Next(Decimals(fr, 2) + " N", LabelForm::BlankInside)
                             .Next(Decimals(a, 2) + " m/s^2")
                             .Next(Decimals(t1, 2) + " N")
                             .Also(Decimals(t2, 2) + " N")
                             .Close();
      break;
    }
  }
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("M1", m1, "& kg")
                          .SetNumber("M2", m2, "& kg")
                          .SetNumber("M3", m3, "& kg")
                          .SetNumber("ANG", alpha, "°")
                          .Set("MU", Number(mu))
                          .SetNumber("DH", dh, "& m")
                          .SetNumber("DH2", dh / 2, "& m")
                          .SetNumber("T", t, "& s")
                          .SetNumber("S", s, "& m")
                          .SetNumber("A", a, "& m/s^2")
                          .Apply(GetTextFIS(kKeys[subKind]));
}

}  // namespace din
