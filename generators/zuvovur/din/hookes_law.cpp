// Type 8, Hooke's law: a spring stretched by forces or hanging masses; the
// spring constant, an elongation, the natural length, or the force or mass
// that gives a second elongation.
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/printed.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/kit/unit_prefix.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

using namespace kit;

namespace {


double Draw(double minimum, double maximum, double step = 1) { return RandomInRange(minimum, maximum, step, true); }

// An elongation in m, printed in cm below 1 m.
Printed Elongation(double dx, int figures) {
  return Printed(UnitPrefixChooser("& m").Range(Below(1), -2, "& cm").Choose(dx), figures);
}

const char* const kKeys[] = {"Hooke_Peso1_dx1_K_F2_dx2_F12_dx12", "Hooke_Masa1_dx1_K_M2_dx2_M12_dx12",
                             "Hooke_F1_x1_F2_x2_K_F0_X0",         "Hooke_M1_x1_M2_x2_K_M0_X0",
                             "Hooke_F1_dx1_k_dx2_F2",             "Hooke_M1_dx1_k_dx2_M2",
                             "Hooke_K_dx1_F1_F2_dx2"};

}  // namespace

void HookesLaw() {
  const int subKind = VariantSubKind(7);
  const bool masses = subKind == 1 || subKind == 3 || subKind == 5;
  const bool naturalLength = subKind == 2 || subKind == 3;
  double f1 = 0, f2 = 0, m1 = 0, m2 = 0, k = 0, dx1 = 0, dx2 = 0, dx12 = 0, x0 = 0, x1 = 0, x2 = 0;
  RedrawUntil([&] {
    if (masses) {
      m1 = Draw(2, 99);
      m2 = Draw(2, 99);
      if (m1 == m2) m2 += 3;
    } else {
      f1 = Draw(2, 190);
      f2 = Draw(2, 190);
      if (f1 == f2) f2 += 3;
    }
    if (naturalLength) x0 = Draw(1, 30) / 10;
    k = Draw(20, 1800, 10);
    // The masses' weights stretch the spring; sub-kind 5 keeps F1 and F2 at 0.
    const double load1 = masses ? m1 * kG : f1, load2 = masses ? m2 * kG : f2;
    if (masses && subKind != 5) {
      f1 = load1;
      f2 = load2;
    }
    dx1 = load1 / k;
    dx2 = load2 / k;
    dx12 = dx1 + dx2;
    const auto within = [](double dx) { return dx >= 0.1 && dx <= 2; };
    if (!within(dx1) || !within(dx2)) return false;
    if (subKind <= 1 && !within(dx12)) return false;
    return !naturalLength || dx12 / x0 <= 0.6;
  });
  if (naturalLength) {
    x1 = x0 + dx1;
    x2 = x0 + dx12;
  }
  // The first elongation is printed to four figures: the spring constant is
  // worked from it, and the elongations of sub-kinds 0 and 1 from that.
  const double w1 = masses ? m1 * kG : f1, w2 = masses ? m2 * kG : f2;
  const Printed elongation1 = Elongation(dx1, 4);
  const double stretchedK = w1 / elongation1.Value;
  const Printed printedX1(x1, 4), printedX2(x2, 4);
  const std::string stretchedAnswer = Figures(stretchedK, 3) + " N/m";
  AnswerLine solution(LabelForm::Space, "    ");
  switch (subKind) {
    case 0:
    case 1:
      solution.Next(stretchedAnswer)
          .Next(Figures(w2 / stretchedK, 3) + " m")
          .Next(Figures((w1 + w2) / stretchedK, 3) + " m");
      break;
    case 2:
    case 3: {
      // The two lengths are printed to four figures: the spring constant and
      // the natural length are worked from them, k = F2 / (x2 - x1).
      const double stiffness = w2 / (printedX2.Value - printedX1.Value);
      solution.Next(Figures(stiffness, 3) + " N/m").Next(Figures(printedX1.Value - w1 / stiffness, 3) + " m");
      break;
    }
    case 4: solution.Next(stretchedAnswer).Next(Number(f2) + " N"); break;
    case 5: solution.Next(stretchedAnswer).Next(Number(m2) + " kg"); break;
    default: solution.Next(Number(f1) + " N").Next(Elongation(dx2, 3).Text); break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("K", k, "& N/m")
                          .Set("X1", printedX1.Text + "& m")
                          .Set("X2", printedX2.Text + "& m")
                          .Set("M1", Figures(m1, 3) + "& kg")
                          .Set("M2", Figures(m2, 3) + "& kg")
                          .Set("F1", Figures(f1, 3) + "& N")
                          .Set("F2", Figures(f2, 3) + "& N")
                          .Set("DX1", elongation1.Text)
                          .Set("DX2", Elongation(dx2, 4).Text)
                          .Apply(GetTextFIS(kKeys[subKind]));
  ctx.ProbSolution = solution.Close();
}

}  // namespace din
