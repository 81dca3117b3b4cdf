// Type 1, a block on a horizontal floor pushed by a horizontal force (without
// or with friction) or pulled at an angle (with friction): the friction, the
// acceleration, and the speed and distance after a time.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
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



// The drawn coefficient is replaced by 0.2 whenever DrawAbove(0.6) returns true.
double Friction() {
  double mu = WholeInRange(15, 35) / 100;
  if (DrawAbove(0.6)) mu = 0.2;
  return mu;
}

}  // namespace

void HorizontalForces() {
  ProblemContext& ctx = Ctx();
  const double t = RandomInRange(3, 14, 2, true);  // odd seconds, 3 to 13
  const int subKind = VariantSubKind(3);
  double m = 0, f = 0, ft = 0, mu = 0, alpha = 0, a = 0, fr = 0, normal = 0;
  const char* key = "FueH_PlaH_NoFroz";
  if (subKind == 0) {
    m = WholeInRange(2, 50);
    a = WholeInRange(2, 10);
    // Without friction a is drawn first and the force follows from it, so a stays exact.
    f = a * m;
  } else if (subKind == 1) {
    key = "FueH_PlaH_Froz";
    m = WholeInRange(2, 50);
    f = WholeInRange(30, 200) / 20 * m;  // the net force
    mu = Friction();
    fr = mu * m * kG;
    // The applied force is a whole number of newtons; a follows from it.
    ft = std::floor(f + fr + 0.5);
    // For m = 10 kg, a net force of 50 N and μ = 0.2: fr = 19.6 N, the applied force rounds 69.6
    // to 70 N, and a = (70 − 19.6)/10 = 5.04 m/s² rather than 5.
    a = (ft - fr) / m;
  } else {
    key = "FueI_PlaH_Froz";
    // The angled pull lifts part of the weight, so N = m·g − F·sin α, fr = μ·N and a = (F·cos α −
    // fr)/m, redrawn until a > 2 and N > 10 N. For m = 10 kg, F = 98 N, 30° and μ = 0.2: N = 49 N,
    // fr = 9.8 N, a ≈ 7.51 m/s².
    RedrawUntil([&] {
      m = WholeInRange(5, 50);
      const double weight = m * kG;
      f = std::floor(WholeInRange(45, 130) * weight / 100 + 0.5);
      alpha = WholeInRange(25, 70);
      if (DrawAbove(0.7)) alpha = 45;
      if (DrawAbove(0.7)) alpha = 60;
      if (DrawAbove(0.7)) alpha = 30;
      mu = Friction();
      const double radians = alpha / 180 * ctx.Pi;
      normal = weight - f * std::sin(radians);
      fr = mu * normal;
      a = (f * std::cos(radians) - fr) / m;
      return a > 2 && normal > 10;
    });
  }
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("M1", m, "& kg")
                          .SetNumber("F", f, "& N")
                          .SetNumber("FT", ft, "& N")
                          .Set("MU", Number(mu))
                          .SetNumber("T", t, "& s")
                          .SetNumber("ANG", alpha, "°")
                          .SetNumberWithArticle("AAN_M1", m, true, "-kg")
                          .SetNumberWithArticle("LAAN_M1", m, false, "-kg")
                          .SetNumberWithArticle("AAN_F", f, true, "-N")
                          .SetNumberWithArticle("AAN_FT", ft, true, "-N")
                          .Apply(GetTextFIS(key));
  // Starting from rest, v = a·t and s = a·t²/2, so a = 5.04 m/s² over 5 s gives 25.2 m/s and 63 m.
  const std::string v = Decimals(t * a, 2), s = Decimals(a * 0.5 * t * t, 2);
  // Sub-kind 0 prints a, v and s, and sub-kind 1 prints the friction, a and s. The angled pull
  // prints N with the friction, then a, then s with v.
  if (subKind == 0)
    ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                           .Next(Decimals(a, 2) + " m/s^2", LabelForm::BlankInside)
                           .Next(v + " m/s")
                           .Also(s + " m")
                           .Close();
  else if (subKind == 1)
    ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                           .Next(Decimals(fr, 2) + " N", LabelForm::BlankInside)
                           .Next(Decimals(a, 2) + " m/s^2")
                           .Next(s + " m")
                           .Close();
  else
    ctx.ProbSolution = AnswerLine(LabelForm::Space, kGap)
                           .Next(Decimals(normal, 2) + " N,    " + Decimals(fr, 2) + " N", LabelForm::BlankInside)
                           .Next(Decimals(a, 2) + " m/s^2")
                           .Next(s + " m,     " + v + " m/s")
                           .Close();
}

}  // namespace din
