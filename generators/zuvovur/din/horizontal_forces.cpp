// Type 1, a block on a horizontal floor pushed by a horizontal force (without
// or with friction) or pulled at an angle (with friction): the friction, the
// acceleration, and the speed and distance after a time.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/din/din_routines.h"

namespace din {

std::string Two(double x) { return NumberMarkup(RoundAtExponent(x, -3)); }

using namespace kit;

namespace {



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
    f = a * m;
  } else if (subKind == 1) {
    key = "FueH_PlaH_Froz";
    m = WholeInRange(2, 50);
    f = WholeInRange(30, 200) / 20 * m;  // the net force
    mu = Friction();
    fr = mu * m * kG;
    // The applied force is a whole number of newtons; a follows from it.
    ft = std::floor(f + fr + 0.5);
    a = (ft - fr) / m;
  } else {
    key = "FueI_PlaH_Froz";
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
                          .Set("MU", NumberMarkup(mu))
                          .SetNumber("T", t, "& s")
                          .SetNumber("ANG", alpha, "°")
                          .SetNumberWithArticle("AAN_M1", m, true, "-kg")
                          .SetNumberWithArticle("LAAN_M1", m, false, "-kg")
                          .SetNumberWithArticle("AAN_F", f, true, "-N")
                          .SetNumberWithArticle("AAN_FT", ft, true, "-N")
                          .Apply(GetTextFIS(key));
  const std::string v = Two(t * a), s = Two(a * 0.5 * t * t);
  if (subKind == 0)
    ctx.ProbSolution = "&SP=10:&+Ba) &-B" + Two(a) + " m/s^2" + kGap + "&+Bb)&-B " + v + " m/s" + kGap + s + " m.&LF";
  else if (subKind == 1)
    ctx.ProbSolution = "&SP=10:&+Ba) &-B" + Two(fr) + " N" + kGap + "&+Bb)&-B " + Two(a) + " m/s^2" + kGap +
                       "&+Bc)&-B " + s + " m.&LF";
  else
    ctx.ProbSolution = "&SP=10:&+Ba) &-B" + Two(normal) + " N,    " + Two(fr) + " N" + kGap + "&+Bb)&-B " + Two(a) +
                       " m/s^2" + kGap + "&+Bc)&-B " + s + " m,     " + v + " m/s.&LF";
}

}  // namespace din
